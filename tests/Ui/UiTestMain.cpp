#include "Kit/Fonts.h"
#include "Kit/Theme.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // Widget and event-loop tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!Sorvane::Fonts::RegisterEmbeddedFonts()) {
        std::fputs("The embedded fonts could not be registered.\n", stderr);
        return 1;
    }
    // Everything is tested, and drawn for the screenshots, in the program's own theme.
    Sorvane::ApplyTheme(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
