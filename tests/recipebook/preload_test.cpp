// The start-up on a "brodelia.dat" read ahead on its own thread against the
// start-up that reads it itself: the same screen, the same boxes, and the same
// care for a file that could not be read, whatever the file holds.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "openedbook.h"
#include "qstringprinter.h"
#include "recipebook/recipebook.h"
#include "recordingtextviewer.h"
#include "scriptedmessagebox.h"
#include "store/databasefile.h"
#include "store/databasepreload.h"
#include "tempworkdir.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;

// What a start-up leaves: the screen, the boxes it showed, and the folder
// after the first register, which saves.
struct StartUp {
    QString counter;
    QString name;
    QStringList names;
    std::vector<QString> boxes{};
    QStringList folder{};
};

StartUp Start(DatabasePreload* preload) {
    test::ScriptedMessageBox messages;
    test::RecordingTextViewer viewer;
    RecipeBook book(messages, viewer);
    book.loadDatabase(preload);
    StartUp seen{.counter = book.screen().counter,
                 .name = book.screen().boxText(ScreenBox::Name),
                 .names = book.screen().nameList.entries()};
    book.screen().setBoxText(ScreenBox::Name, u"うな重"_s);
    book.registerRecipe();
    for (const test::MessageRecord& box : messages.shown()) seen.boxes.push_back(box.title);
    seen.folder = QDir::current().entryList(QDir::Files, QDir::Name);
    return seen;
}

QByteArray TwoRecipes() {
    RecipeStore store;
    test::StoreFixture(store.table, 1, {.name = u"あじの開き"_s});
    test::StoreFixture(store.table, 2, {.name = u"いかの煮付け"_s});
    store.recipeCount = 2;
    return EncodeDatabase(store);
}

struct FileCase {
    const char* name;
    QByteArray bytes;  // empty: no file
    QString counter;
    bool readError;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class PreloadTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(PreloadTest, StartsUpExactlyAsReadingTheFileItself) {
    auto startOn = [](bool preloaded) {
        test::TempWorkDir dir;
        if (!GetParam().bytes.isEmpty()) dir.write(u"brodelia.dat"_s, GetParam().bytes);
        std::unique_ptr<DatabasePreload> preload;
        if (preloaded) preload = std::make_unique<DatabasePreload>(u"brodelia.dat"_s);
        StartUp seen = Start(preload.get());
        // The name the file was set aside under carries the time; only its kind counts.
        for (QString& entry : seen.folder) entry = entry.section(u'-', 0, 1);
        return seen;
    };
    const StartUp direct = startOn(false);
    const StartUp preloaded = startOn(true);
    EXPECT_EQ(direct.counter, GetParam().counter);
    ASSERT_FALSE(direct.boxes.empty());
    EXPECT_EQ(direct.boxes.front() == u"Read ERROR"_s, GetParam().readError);
    EXPECT_EQ(preloaded.counter, direct.counter);
    EXPECT_EQ(preloaded.name, direct.name);
    EXPECT_EQ(preloaded.names, direct.names);
    EXPECT_EQ(preloaded.boxes, direct.boxes);
    EXPECT_EQ(preloaded.folder, direct.folder);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfFile, PreloadTest,
    ::testing::Values(FileCase{"TwoRecipes", TwoRecipes(), u"[0001/0002]"_s, false},
                      FileCase{"NoFile", {}, u"[0000/0000]"_s, true},
                      FileCase{"OneByte", QByteArray(1, '\x01'), u"[0000/0000]"_s, true},
                      FileCase{"CountBeyondTheRecords", QByteArray::fromHex("0300"),
                               u"[0000/0000]"_s, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace brodelia
