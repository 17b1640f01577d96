/*
 * Replays the files of two directories through the load checker, one parameterized test per file.
 * ReplayInputs lists both directories when the tests are registered, gives each file a unique test
 * name and, for seeds only, derives the expected outcome from the file name. LoadKeepsItsPromises
 * then reads the bytes, requires an empty violation and compares the outcome where one is
 * expected. A separate test lists the inputs again and counts the seeds of both kinds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "loadchecker.h"

namespace brodelia {
namespace {

// One file to replay. Seeds say in their name what a load must do with them:
// ok-* must load, bad-* must be refused. Inputs the fuzzer kept promise nothing
// beyond the checks themselves.
struct ReplayInput {
    QString path;
    std::string testName;
    std::optional<bool> mustLoad;
};

// Names the input by its file in test listings.
void PrintTo(const ReplayInput& input, std::ostream* out) {
    *out << QFileInfo(input.path).fileName().toStdString();
}

std::optional<bool> SeedExpectation(const QString& fileName) {
    if (fileName.startsWith(QStringLiteral("ok-"))) return true;
    if (fileName.startsWith(QStringLiteral("bad-"))) return false;
    return std::nullopt;
}

// GoogleTest accepts only letters, digits and underscores in these names, and no duplicates. Seeds
// ok-a.dat and ok_a.dat both become seed_ok_a_dat, so the later one gets seed_ok_a_dat_2.
std::string TestName(const QString& prefix, const QString& fileName, std::set<std::string>& taken) {
    std::string name = (prefix + fileName).toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    const std::string base = name;
    for (int n = 2; !taken.insert(name).second; ++n) name = base + "_" + std::to_string(n);
    return name;
}

std::vector<ReplayInput> ReplayInputs() {
    std::vector<ReplayInput> inputs;
    std::set<std::string> taken;
    const auto add = [&](const QString& dir, const QString& prefix, bool seeds) {
        for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
            inputs.push_back({info.filePath(), TestName(prefix, info.fileName(), taken),
                              seeds ? SeedExpectation(info.fileName()) : std::nullopt});
        }
    };
    add(QStringLiteral(BRODELIA_SEED_CORPUS), QStringLiteral("seed_"), true);
    add(QStringLiteral(BRODELIA_FOUND_INPUTS), QStringLiteral("found_"), false);
    return inputs;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // ADD_FAILURE marks the test failed without leaving the function, so the checker still runs,
    // on an empty array.
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

class LoadReplay : public ::testing::TestWithParam<ReplayInput> {};

TEST_P(LoadReplay, LoadKeepsItsPromises) {
    fuzz::LoadChecker checker;
    const fuzz::LoadVerdict verdict = checker.check(ReadAll(GetParam().path));

    EXPECT_TRUE(verdict.violation.isEmpty()) << verdict.violation.toStdString();
    // Asks whether an expectation exists, not what it is: a bad-* seed holds false and must still
    // be compared.
    if (GetParam().mustLoad) {
        EXPECT_EQ(verdict.loaded, *GetParam().mustLoad);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, LoadReplay, ::testing::ValuesIn(ReplayInputs()),
                         [](const ::testing::TestParamInfo<ReplayInput>& caseInfo) {
                             return caseInfo.param.testName;
                         });

// A wrong corpus path would otherwise replay nothing and pass.
TEST(SeedCorpus, HoldsFilesToLoadAndFilesToRefuse) {
    int ok = 0;
    int bad = 0;
    for (const ReplayInput& input : ReplayInputs()) {
        if (input.mustLoad) ++(*input.mustLoad ? ok : bad);
    }
    EXPECT_GE(ok, 5);
    EXPECT_GE(bad, 5);
}

}  // namespace
}  // namespace brodelia
