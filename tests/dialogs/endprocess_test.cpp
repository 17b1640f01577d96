#include "dialogs/endprocess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brodelia {
namespace {

// Where the exit handler of the child process leaves its mark. The death test forks,
// so the child sees the path the parent set.
std::string g_markerPath;

void LeaveMarker() {
    if (std::FILE* file = std::fopen(g_markerPath.c_str(), "w")) std::fclose(file);
}

// The real ending: the process ends with status 0 and no exit handler runs, so no
// close processing of any kind can write a file behind it.
TEST(EndProcessNowTest, EndsAtOnceWithoutRunningExitHandlers) {
    GTEST_FLAG_SET(death_test_style, "fast");
    g_markerPath =
        QDir::temp()
            .filePath(
                QStringLiteral("brodelia-endprocess-%1").arg(QCoreApplication::applicationPid()))
            .toStdString();
    std::remove(g_markerPath.c_str());

    EXPECT_EXIT(
        {
            std::atexit(LeaveMarker);
            EndProcessNow();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(g_markerPath)));

    // The fixture can see an exit handler run: an ordinary exit leaves the mark. Its
    // status is not the point (a leak checker may change it in a sanitizer build).
    EXPECT_EXIT(
        {
            std::atexit(LeaveMarker);
            std::exit(0);
        },
        [](int status) { return WIFEXITED(status); }, "");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(g_markerPath)));
    std::remove(g_markerPath.c_str());
}

}  // namespace
}  // namespace brodelia
