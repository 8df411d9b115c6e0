#include "EndToEndTest.h"

#include "Kit/Fonts.h"
#include "Kit/Theme.h"
#include "Program.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // The program's window on the real display. Without one, Qt falls back to the offscreen
    // platform and the tests say that they need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    Sorvane::Program::QuietenQtLogging();
    QApplication application(argc, argv);
    Sorvane::Testing::EndToEndEnvironment::hasDisplay =
        QGuiApplication::platformName() == QStringLiteral("xcb");
    if (!Sorvane::Fonts::RegisterEmbeddedFonts()) {
        std::fputs("The embedded fonts could not be registered.\n", stderr);
        return 1;
    }
    Sorvane::ApplyTheme(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
