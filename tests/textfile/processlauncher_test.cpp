/*
 * Checks that starting a detached program reports success for an existing program and failure for
 * a name that no program has.
 */
#include <gtest/gtest.h>

#include "textfile/launcher.h"

namespace brodelia {
namespace {

TEST(ProcessLauncherTest, ReportsWhetherTheProgramStarted) {
    ProcessLauncher launcher;
    // The `true` command ignores its argument and exits at once.
    EXPECT_TRUE(launcher.startDetached(QStringLiteral("true"), {QStringLiteral("cooking.txt")}));
    EXPECT_FALSE(launcher.startDetached(QStringLiteral("no-such-viewer-for-brodelia"),
                                        {QStringLiteral("cooking.txt")}));
}

}  // namespace
}  // namespace brodelia
