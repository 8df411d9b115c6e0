#include "Kit/Theme.h"
#include "Support/TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget and event-loop tests never need a display.
    const auto app = Sorvane::Testing::MakeTestApplication(argc, argv);
    if (!app)
        return 1;
    // Everything is tested, and drawn for the screenshots, in the program's own theme.
    Sorvane::ApplyTheme(*app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
