#include "EndToEndTest.h"

#include "Kit/Theme.h"
#include "Program.h"
#include "Support/TestApplication.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Sorvane::Program::QuietenQtLogging();
    // The program's window on the real display. Without one, Qt falls back to the offscreen
    // platform and the tests say that they need a display.
    const auto application = Sorvane::Testing::MakeTestApplication(argc, argv, "xcb;offscreen");
    if (!application)
        return 1;
    Sorvane::Testing::EndToEndEnvironment::hasDisplay =
        QGuiApplication::platformName() == QStringLiteral("xcb");
    Sorvane::ApplyTheme(*application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
