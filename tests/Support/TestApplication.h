#pragma once

#include "Kit/Fonts.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace Sorvane::Testing {

// Makes the QApplication of a test or benchmark program and registers the embedded fonts in it.
// The application runs on the platform QT_QPA_PLATFORM names or, where that is empty, on
// defaultPlatform: Qt's offscreen platform, which needs no display, unless the caller names
// another ("xcb;offscreen" prefers a display). Returns null, having said why on standard error,
// when the fonts cannot be registered. argc must outlive the application, as Qt requires; a
// program that wants the program's theme applies it to the application it gets.
inline std::unique_ptr<QApplication> MakeTestApplication(
    int& argc, char** argv, const char* defaultPlatform = "offscreen")
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", defaultPlatform);
    auto application = std::make_unique<QApplication>(argc, argv);
    if (!Fonts::RegisterEmbeddedFonts()) {
        std::fputs("The embedded fonts could not be registered.\n", stderr);
        return nullptr;
    }
    return application;
}

} // namespace Sorvane::Testing
