#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

namespace brodelia::test {

// Runs every test of the binary under an `Application`: QCoreApplication for the
// tests of the parts without a screen, QGuiApplication or QApplication for those
// that paint or make widgets, on the offscreen platform unless one is set.
template <typename Application>
int RunTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace brodelia::test
