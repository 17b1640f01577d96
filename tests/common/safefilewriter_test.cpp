// The system calls that make a write crash-safe, in their order, as the test
// support records them: the new file made beside the target with O_EXCL, so a
// file or a link already at its name is never written through; flushed before
// the rename, so the name never leads to bytes not yet on the disk; the folder
// flushed after it, so the rename itself lasts through a power cut.

#include "common/safefilewriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <string>
#include <vector>

#include "filefaults.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using test::RecordedCall;

const QString kTarget = QStringLiteral("recipes.json");

std::string BaseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsNewFile(const std::string& path) {
    return BaseOf(path).rfind(NewFileNamePrefix(kTarget.toUtf8()).toStdString(), 0) == 0;
}

std::string OpenFlags(int flags) {
    std::string named;
    if (flags & O_CREAT) named += " O_CREAT";
    if (flags & O_EXCL) named += " O_EXCL";
    return named;
}

// The calls about the target, its new file and its folder, each as a line.
std::vector<std::string> Steps(const std::vector<RecordedCall>& calls) {
    const std::string folder = QDir::current().canonicalPath().toStdString();
    std::vector<std::string> steps;
    for (const RecordedCall& call : calls) {
        const bool newFile = IsNewFile(call.path);
        const bool target = BaseOf(call.path) == kTarget.toStdString();
        switch (call.kind) {
            case RecordedCall::Kind::Open:
                if (newFile) steps.push_back("open the new file" + OpenFlags(call.flags));
                if (target) steps.push_back("open the old file");
                break;
            case RecordedCall::Kind::FileSync:
                if (newFile) steps.push_back("flush the new file");
                break;
            case RecordedCall::Kind::Rename:
                if (newFile && BaseOf(call.to) == kTarget.toStdString())
                    steps.push_back("rename the new file over the old");
                break;
            case RecordedCall::Kind::FolderSync:
                if (call.path == folder) steps.push_back("flush the folder");
                break;
        }
    }
    return steps;
}

struct WriteCase {
    const char* what;
    bool (*write)(const QByteArray& bytes);
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.what; }

bool WholeFile(const QByteArray& bytes) { return SafeFileWriter().replaceWith(kTarget, bytes); }

bool StepByStep(const QByteArray& bytes) {
    SafeFileWriter writer;
    return writer.open(kTarget, 0) && writer.writeAt(0, bytes.constData(), bytes.size()) &&
           writer.close();
}

class SafeWriteCalls : public ::testing::TestWithParam<WriteCase> {};

// Neither way reads the old file: the whole-file mode has no use for its
// bytes, and the other starts empty when told so.
TEST_P(SafeWriteCalls, MakeTheNewFileFlushItRenameItThenFlushTheFolder) {
    test::TempWorkDir dir;
    dir.write(kTarget, "the bytes of an earlier, longer export");
    std::vector<RecordedCall> calls;
    {
        test::CallRecording recording;
        ASSERT_TRUE(GetParam().write("new bytes"));
        calls = recording.calls();
    }
    EXPECT_EQ(dir.read(kTarget).toStdString(), "new bytes");
    EXPECT_EQ(Steps(calls), (std::vector<std::string>{
                                "open the new file O_CREAT O_EXCL",
                                "flush the new file",
                                "rename the new file over the old",
                                "flush the folder",
                            }));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kTarget});
}

INSTANTIATE_TEST_SUITE_P(Ways, SafeWriteCalls,
                         ::testing::Values(WriteCase{"WholeFile", WholeFile},
                                           WriteCase{"StepByStep", StepByStep}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A failed whole-file write leaves the old file and nothing beside it, and
// says why.
TEST(SafeFileWriterWholeFile, AFailedFlushLeavesTheOldFileAndNothingBeside) {
    test::TempWorkDir dir;
    dir.write(kTarget, "old");
    {
        test::InjectedFault fault(test::SyscallFault::FileSync);
        EXPECT_FALSE(SafeFileWriter().replaceWith(kTarget, "new bytes"));
        EXPECT_EQ(errno, EIO);
    }
    EXPECT_EQ(dir.read(kTarget).toStdString(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kTarget});
}

}  // namespace
}  // namespace brodelia
