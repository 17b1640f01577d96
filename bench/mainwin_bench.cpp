// Register, update and delete through the real main window over a table of
// 1000 recipes, each with its confirmation answered Yes, the rewrite of
// "brodelia.dat" and the rebuild of the name list; the search and the list
// pick over the same table. One frame is 16 ms.
//
// Each save ends in an fsync of the new file and of its folder, which waits
// for the disk. The edit commands run twice: on the disk ("disk", what a user
// waits for) and in /dev/shm ("memory", where an fsync costs nothing), which
// leaves the program's own work.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "common/messagebox.h"
#include "commonui/modalrunner.h"
#include "exchange/jsonformat.h"
#include "fullwidthstore.h"
#include "mainwin/cookmainwindow.h"
#include "store/databasefile.h"

namespace brodelia {
namespace {

// Answers every confirmation Yes, and the notices of the search OK when the run
// expects them; any other box ends the run with an error, since a run that
// fails a step measures nothing.
class ConfirmingMessageBox : public MessageBox {
public:
    benchmark::State* state = nullptr;
    bool noticesExpected = false;
    MessageAnswer ask(const QString& prompt, const QString&, MessageButtons buttons,
                      MessageIcon) override {
        if (buttons == MessageButtons::YesNo) return MessageAnswer::Yes;
        if (buttons == MessageButtons::Ok && noticesExpected) return MessageAnswer::Ok;
        if (state) state->SkipWithError(prompt.toStdString().c_str());
        return MessageAnswer::Abort;
    }
};

// Rejects every dialog, or accepts every one where the run asks for it.
class NoModalRunner : public ModalRunner {
public:
    bool accepts = false;
    int run(QDialog&) override { return accepts ? QDialog::Accepted : QDialog::Rejected; }
};

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "brodelia_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

// A database of `count` recipes with full-width text in the current directory;
// every field tells its recipe apart, as real recipes do.
void WriteDatabase(int count, MessageBox& box) {
    static const QString text = QString::fromUtf16(u"鶏肉と大根の煮物しょうゆみりん砂糖だし汁");
    auto store = std::make_unique<RecipeStore>();
    for (int k = 1; k <= count; ++k) {
        const QString n = QString::number(k);
        store->table.storeField(k, RecipeField::Name, text.left(12) + n);
        store->table.storeField(k, RecipeField::Genre, QStringLiteral("和食"));
        store->table.storeField(k, RecipeField::Calories, QString::number(k % 900));
        store->table.storeField(k, RecipeField::ExchangeUnits, QStringLiteral("4.0"));
        store->table.storeField(k, RecipeField::Salt, QStringLiteral("2.1"));
        store->table.storeField(k, RecipeField::Ingredients, n + text.repeated(10));
        store->table.storeField(k, RecipeField::Method, n + text.repeated(40));
        store->table.storeField(k, RecipeField::Memo, n + text.repeated(5));
    }
    store->recipeCount = qint16(count);
    SaveDatabase(*store, QStringLiteral("brodelia.dat"), box);
}

// Where the scratch folder of a run lies.
enum class Medium { Disk, Memory };

QString ScratchTemplate(Medium medium) {
    const QString base = medium == Medium::Memory ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return base + QStringLiteral("/brodelia-bench-XXXXXX");
}

// The main window opened on a database of `count` recipes in a scratch folder.
class WindowBench {
public:
    WindowBench(benchmark::State& state, int count, Medium medium = Medium::Disk)
        : m_folder(ScratchTemplate(medium)) {
        EnsureApplication();
        QDir::setCurrent(m_folder.path());
        m_box.state = &state;
        WriteDatabase(count, m_box);
        m_window = std::make_unique<CookMainWindow>(
            CookMainServices{.messageBox = m_box, .modalRunner = m_runner, .endProcess = [] {}});
        // On screen, as a user has it: the boxes of the page shown are laid out
        // at every command, the others when their page is shown.
        m_window->show();
        QCoreApplication::processEvents();
    }
    ~WindowBench() { QDir::setCurrent(QDir::tempPath()); }

    CookMainWindow& window() { return *m_window; }
    // The recipe at `index` picked from the name list, as a user picks it.
    void show(int index) {
        auto* list = m_window->findChild<QComboBox*>(QStringLiteral("cboNameSearch"));
        list->activated(
            list->findText(m_window->store().table.readField(index, RecipeField::Name)));
    }
    void expectNotices() { m_box.noticesExpected = true; }
    void acceptDialogs() { m_runner.accepts = true; }

private:
    QTemporaryDir m_folder;
    ConfirmingMessageBox m_box;
    NoModalRunner m_runner;
    std::unique_ptr<CookMainWindow> m_window;
};

void BM_RegisterRecipe(benchmark::State& state, Medium medium) {
    WindowBench bench(state, 999, medium);
    for (auto _ : state) {
        bench.window().runCommand(Command::RegisterRecipe);
        state.PauseTiming();
        bench.window().runCommand(Command::DeleteRecipe);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_RegisterRecipe, disk, Medium::Disk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterRecipe, memory, Medium::Memory)->Unit(benchmark::kMillisecond);

void BM_UpdateRecipe(benchmark::State& state, Medium medium) {
    WindowBench bench(state, 1000, medium);
    bench.show(500);
    for (auto _ : state) bench.window().runCommand(Command::UpdateRecipe);
}
BENCHMARK_CAPTURE(BM_UpdateRecipe, disk, Medium::Disk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpdateRecipe, memory, Medium::Memory)->Unit(benchmark::kMillisecond);

// Deleting the first recipe moves the other 999 down one position.
void BM_DeleteRecipe(benchmark::State& state, Medium medium) {
    WindowBench bench(state, 1000, medium);
    for (auto _ : state) {
        state.PauseTiming();
        bench.show(1);
        state.ResumeTiming();
        bench.window().runCommand(Command::DeleteRecipe);
        state.PauseTiming();
        bench.window().runCommand(Command::RegisterRecipe);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_DeleteRecipe, disk, Medium::Disk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteRecipe, memory, Medium::Memory)->Unit(benchmark::kMillisecond);

// Paging to the next recipe: the display part of register and delete.
void BM_MoveNext(benchmark::State& state) {
    WindowBench bench(state, 1000);
    for (auto _ : state) bench.window().runCommand(Command::MoveNext);
}
BENCHMARK(BM_MoveNext)->Unit(benchmark::kMillisecond);

// The name-list part of every command alone: the list refilled with 1000
// names, each at its sorted place, and shown in the window's list.
void BM_NameListRebuild(benchmark::State& state) {
    WindowBench bench(state, 1000);
    CookMainWindow& window = bench.window();
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cboNameSearch"));
    ScreenList& nameList = window.book().screen().nameList;
    for (auto _ : state) {
        QStringList names;
        for (int p = 1; p <= window.store().recipeCount; ++p) {
            names.append(window.store().table.readField(p, RecipeField::Name));
        }
        nameList.setAll(std::move(names));
        list->clear();
        list->addItems(nameList.entries());
    }
}
BENCHMARK(BM_NameListRebuild)->Unit(benchmark::kMillisecond);

// A search with every criterion empty over 1000 recipes: all of them match,
// and each name goes to its sorted place in the result list, which the clear
// before each run empties again.
void BM_SearchMatchingEveryRecipe(benchmark::State& state) {
    WindowBench bench(state, 1000);
    bench.expectNotices();
    CookMainWindow& window = bench.window();
    for (auto _ : state) {
        state.PauseTiming();
        window.runCommand(Command::ClearScreen);
        state.ResumeTiming();
        window.runCommand(Command::RunSearch);
    }
    if (window.book().screen().resultList.count() != 1000)
        state.SkipWithError("not every recipe matched");
}
BENCHMARK(BM_SearchMatchingEveryRecipe)->Unit(benchmark::kMillisecond);

// Picking a name in the list of all 1000: the pass over every name and the
// move to the recipe found.
void BM_PickFromNameList(benchmark::State& state) {
    WindowBench bench(state, 1000);
    auto* list = bench.window().findChild<QComboBox*>(QStringLiteral("cboNameSearch"));
    int entry = 0;
    for (auto _ : state) {
        list->activated(entry);
        entry = (entry + 1) % list->count();
    }
}
BENCHMARK(BM_PickFromNameList)->Unit(benchmark::kMillisecond);

// レシピファイル開く on a recipe text file of about 1 MB (some 500 exports of a
// recipe from the table): the read, the decoding, the viewer's text laid out
// and its window painted.
void BM_OpenRecipeTextOfOneMegabyte(benchmark::State& state) {
    WindowBench bench(state, 1000);
    CookMainWindow& window = bench.window();
    bench.show(500);
    while (QFileInfo(QStringLiteral("cooking.txt")).size() < 1024 * 1024) {
        window.runCommand(Command::ExportRecipe);
    }
    for (auto _ : state) {
        window.runCommand(Command::OpenRecipeText);
        window.recipeTextWindow()->repaint();
        state.PauseTiming();
        window.recipeTextWindow()->close();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFileInfo(QStringLiteral("cooking.txt")).size());
}
BENCHMARK(BM_OpenRecipeTextOfOneMegabyte)->Unit(benchmark::kMillisecond);

// レシピの取り込み of this program's JSON of 1000 full-width recipes into an
// empty collection through the window: the file read, the recipes read and
// checked, the preview dialog built, then 取り込む: the table filled, the name
// list and the counter refreshed and brodelia.dat saved.
void BM_ImportThousandRecipesThroughTheWindow(benchmark::State& state) {
    QTemporaryDir source;
    const QString json = source.filePath(QStringLiteral("recipes.json"));
    QFile file(json);
    if (!file.open(QIODevice::WriteOnly) || file.write(ExportJson(*FullWidthStore(1000))) < 0) {
        state.SkipWithError("the JSON could not be written");
        return;
    }
    file.close();
    for (auto _ : state) {
        state.PauseTiming();
        WindowBench bench(state, 0);
        bench.acceptDialogs();
        state.ResumeTiming();
        bench.window().importCollection(json);
        if (bench.window().store().recipeCount != 1000) state.SkipWithError("not all imported");
    }
}
BENCHMARK(BM_ImportThousandRecipesThroughTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brodelia
