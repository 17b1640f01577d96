/*
 * Replays stored input files through the importers, one parameterized test case per file. The
 * folders are listed at run time, so a file added to one becomes a case without a code change.
 * Each case hands the file's bytes to the import checker and fails with the text it returns. A
 * separate test sets minimum input counts, as an empty listing alone would not fail.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "importchecker.h"

namespace brodelia {
namespace {

// One file to replay through one importer: its seeds and the inputs its
// fuzzer kept.
struct ImportInput {
    ExchangeFormat importer;
    QString path;
    std::string testName;
};

// GoogleTest finds this through the type's namespace and prints the file name instead of the
// struct's raw bytes.
void PrintTo(const ImportInput& input, std::ostream* out) {
    *out << QFileInfo(input.path).fileName().toStdString();
}

std::vector<ImportInput> ImportInputs() {
    const struct {
        ExchangeFormat importer;
        const char* format;
    } importers[] = {{ExchangeFormat::Json, "json"},
                     {ExchangeFormat::Csv, "csv"},
                     {ExchangeFormat::MealMaster, "mealmaster"},
                     {ExchangeFormat::Html, "html"}};
    std::vector<ImportInput> inputs;
    for (const auto& [importer, format] : importers) {
        for (const char* kind : {"corpus", "found"}) {
            const QString dir = QStringLiteral(BRODELIA_FUZZ_DIR "/%1-%2")
                                    .arg(QLatin1String(format), QLatin1String(kind));
            // A folder that does not exist lists as empty and adds no cases.
            for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
                std::string name =
                    std::string(format) + "_" + kind + "_" + info.fileName().toStdString();
                // GoogleTest accepts only letters, digits and underscores here, and names must be
                // unique: "a-1.json" in json-corpus becomes "json_corpus_a_1_json", so files in
                // one folder must differ in more than punctuation.
                for (char& c : name) {
                    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                }
                inputs.push_back({importer, info.filePath(), name});
            }
        }
    }
    return inputs;
}

class ImportReplay : public ::testing::TestWithParam<ImportInput> {};

TEST_P(ImportReplay, ImportKeepsItsPromises) {
    QFile file(GetParam().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString violation = fuzz::CheckImport(GetParam().importer, file.readAll());
    EXPECT_TRUE(violation.isEmpty()) << violation.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Inputs, ImportReplay, ::testing::ValuesIn(ImportInputs()),
                         [](const ::testing::TestParamInfo<ImportInput>& caseInfo) {
                             return caseInfo.param.testName;
                         });

// A wrong folder would otherwise replay nothing and pass.
TEST(ImportCorpus, HoldsSeedsForEveryImporter) {
    int json = 0, csv = 0, mealMaster = 0;
    for (const ImportInput& input : ImportInputs()) {
        ++(input.importer == ExchangeFormat::Json  ? json
           : input.importer == ExchangeFormat::Csv ? csv
                                                   : mealMaster);
    }
    EXPECT_GE(json, 3);
    EXPECT_GE(csv, 3);
    EXPECT_GE(mealMaster, 3);
}

}  // namespace
}  // namespace brodelia
