// Export and import of a full table of 1000 full-width recipes in every
// exchange format: the whole collection to bytes, and those bytes back to
// recipes appended to an empty collection; 1000 MealMaster recipes of other
// programs imported; and the import of a large saved web page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/outputfile.h"
#include "exchange/collectionappender.h"
#include "exchange/csvformat.h"
#include "exchange/importformat.h"
#include "exchange/jsonformat.h"
#include "exchange/mealmasterformat.h"
#include "exchange/textformat.h"
#include "fullwidthstore.h"
#include "pdf/cookbookpdf.h"
#include "pdf/exportformat.h"
#include "store/databasefile.h"

namespace brodelia {
namespace {

class SilentBox : public MessageBox {
public:
    MessageAnswer ask(const QString&, const QString&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Abort;
    }
};

// A full database file of full-width recipes as export reads it: every field
// holds what its bytes keep of the full-width text, half its width in characters.
std::unique_ptr<RecipeStore> LoadedCollection() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("brodelia.dat"));
    SilentBox box;
    SaveDatabase(*FullWidthStore(kTablePositions), fileName, box);
    auto store = std::make_unique<RecipeStore>();
    LoadDatabase(*store, fileName, box);
    return store;
}

const RecipeStore& Collection() {
    static const std::unique_ptr<RecipeStore> store = LoadedCollection();
    return *store;
}

void ReportSize(benchmark::State& state, const QByteArray& bytes) {
    state.counters["bytes"] = double(bytes.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

template <QByteArray (*Export)(const RecipeStore&)>
void BM_Export(benchmark::State& state) {
    QByteArray bytes;
    for (auto _ : state) {
        bytes = Export(Collection());
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportSize(state, bytes);
}

QByteArray JsonOf(const RecipeStore& store) { return ExportJson(store); }

// The JSON as `brodelia export` and 書き出し write it: each record's texts
// checked against the bytes a save would give, and those bytes kept where
// the texts alone would not give them back.
QByteArray ExportedJson(const RecipeStore& store) {
    return ExportedCollection(ExportFormat::Json, store);
}

template <QByteArray (*Export)(const RecipeStore&), ImportOutcome (*Import)(QByteArrayView)>
void BM_Import(benchmark::State& state) {
    const QByteArray bytes = Export(Collection());
    auto store = std::make_unique<RecipeStore>();
    for (auto _ : state) {
        store->recipeCount = 0;
        const ImportOutcome outcome = Import(bytes);
        CollectionAppender().append(*store, outcome.recipes);
        if (store->recipeCount != kTablePositions)
            state.SkipWithError("not every recipe came back");
    }
    ReportSize(state, bytes);
}

// 1000 recipes as other recipe managers write them: two-column ingredients
// with continuations and a group, and directions wrapped into paragraphs.
QByteArray PeerMealMasterFile() {
    QByteArray recipe =
        "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n"
        "      Title: Chiles Rellenos %1\r\n"
        " Categories: Appetizers, Main dish, Cheese, Mexican\r\n"
        "      Yield: 2 servings\r\n\r\n";
    for (int i = 0; i < 6; ++i) {
        recipe +=
            "      2    Chiles, calif.; roast & peel        1    Eggs; separated\r\n"
            "           -and seeded                           -into whites\r\n";
    }
    recipe += "\r\nMMMMM------------------------TOMATO SAUCE-----------------------------\r\n";
    for (int i = 0; i < 4; ++i) {
        recipe += "  1 1/3 sm Tomatoes; peeled                 3/16 ts Salt\r\n";
    }
    recipe += "\r\n";
    for (int i = 0; i < 4; ++i) {
        recipe +=
            "  Pour oil 1/4\" deep into large skillet. Heat oil to 365 F. Beat egg\r\n"
            "  whites in a medium bowl until stiff. Beat egg yolks lightly in a\r\n"
            "  small bowl and add all at once to beaten egg whites.\r\n\r\n";
    }
    recipe += "MMMMM\r\n\r\n";
    QByteArray file;
    for (int k = 1; k <= kTablePositions; ++k) {
        file += QByteArray(recipe).replace("%1", QByteArray::number(k));
    }
    return file;
}

void BM_ImportPeerMealMaster(benchmark::State& state) {
    const QByteArray bytes = PeerMealMasterFile();
    auto store = std::make_unique<RecipeStore>();
    for (auto _ : state) {
        store->recipeCount = 0;
        // The whole import: the format told, the recipes read and fitted to
        // the fields (their yield of 2 brought to four people), then appended.
        const ImportOutcome outcome = ImportRecipes(bytes);
        CollectionAppender().append(*store, outcome.recipes);
        if (store->recipeCount != kTablePositions)
            state.SkipWithError("not every recipe came back");
    }
    ReportSize(state, bytes);
}

// A saved recipe page of 3 MB, as large pages of recipe sites are: a real
// page's head and recipe JSON-LD, then the body a site wraps around it, cards
// of other recipes with their links, pictures and Japanese texts, and the
// inline scripts and styles between them.
QByteArray LargeSavedPage() {
    constexpr qsizetype kPageBytes = 3 * 1024 * 1024;
    QFile file(QStringLiteral(BRODELIA_PAGES_DIR "/delishkitchen-onsentamago.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray page = file.readAll();
    const QByteArray end = "  </body>\n</html>\n";
    page.chop(end.size());
    const QByteArray card =
        QStringLiteral(
            "<article class=\"recipe-card\" data-id=\"%1\"><a href=\"/recipes/%1\" "
            "class=\"recipe-card__link\"><figure class=\"recipe-card__image\"><img "
            "src=\"https://image.example.jp/recipe/%1/1.jpg?w=320\" alt=\"豚肉と野菜の炒め物\" "
            "loading=\"lazy\" width=\"320\" height=\"320\"></figure><div "
            "class=\"recipe-card__body\">"
            "<h3 class=\"recipe-card__title\">簡単！豚肉とキャベツのみそ炒め &amp; 副菜</h3>"
            "<ul class=\"recipe-card__tags\"><li>主菜</li><li>15分</li><li>&#9733; 4.5</li></ul>"
            "<p class=\"recipe-card__lead\">ご飯がすすむ甘辛味。忙しい日の晩ごはんにおすすめです。"
            "<br>冷めてもおいしいのでお弁当にも。</p></div></a></article>\n"
            "<script>window.dataLayer=window.dataLayer||[];dataLayer.push({\"event\":\"card\","
            "\"id\":%1,\"pos\":\"list\"});</script><style>.recipe-card[data-id=\"%1\"]"
            "{order:1}</style>\n")
            .toUtf8();
    for (int k = 1; page.size() < kPageBytes; ++k)
        page += QByteArray(card).replace("%1", QByteArray::number(k));
    return page + end;
}

void BM_ImportLargePage(benchmark::State& state) {
    const QByteArray page = LargeSavedPage();
    for (auto _ : state) {
        const ImportOutcome outcome = ImportRecipes(page);
        if (outcome.recipes.size() != 1) state.SkipWithError("the page's recipe did not come back");
    }
    ReportSize(state, page);
}

void BM_ExportPdf(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "brodelia_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    QByteArray bytes;
    for (auto _ : state) bytes = CookbookPdf(Collection());
    ReportSize(state, bytes);
}

// The export of the whole collection written to its file, over the file an
// earlier export left there, as `export` and the window's export write it:
// through the crash-safe writer, flushes and rename included.
void BM_ExportToFile(benchmark::State& state) {
    const QByteArray bytes = ExportJson(Collection());
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("recipes.json"));
    if (!WriteOutputFile(fileName, bytes).isEmpty()) state.SkipWithError("the first export failed");
    for (auto _ : state) {
        if (!WriteOutputFile(fileName, bytes).isEmpty()) state.SkipWithError("the export failed");
    }
    ReportSize(state, bytes);
}

BENCHMARK(BM_Export<JsonOf>)->Name("ExportJson")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<ExportedJson>)->Name("ExportJsonWithFileBytes")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<ExportCsv>)->Name("ExportCsv")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<ExportMealMaster>)->Name("ExportMealMaster")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export<ExportText>)->Name("ExportText")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import<JsonOf, ImportJson>)->Name("ImportJson")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import<ExportCsv, ImportCsv>)->Name("ImportCsv")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import<ExportMealMaster, ImportMealMaster>)
    ->Name("ImportMealMaster")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPeerMealMaster)
    ->Name("ImportMealMasterOfOtherPrograms")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportLargePage)->Name("ImportSavedPage3MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportToFile)->Name("ExportJsonToFile")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Name("ExportPdf")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace brodelia
