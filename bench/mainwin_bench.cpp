// Register, update and delete through the real main window over a table of
// 1000 recipes, each with its confirmation answered Yes, the rewrite of
// "brodelia.dat" and the rebuild of the name list. One frame is 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "common/messagebox.h"
#include "common/modalrunner.h"
#include "mainwin/cookmainwindow.h"
#include "mainwin/recorddisplay.h"
#include "store/databasefile.h"

namespace brodelia {
namespace {

// Answers every confirmation Yes; any other box ends the run with an error,
// since a run that fails a step measures nothing.
class ConfirmingMessageBox : public MessageBox {
public:
    benchmark::State* state = nullptr;
    MessageAnswer ask(const QString& prompt, const QString&, MessageButtons buttons,
                      MessageIcon) override {
        if (buttons == MessageButtons::YesNo) return MessageAnswer::Yes;
        if (state) state->SkipWithError(prompt.toStdString().c_str());
        return MessageAnswer::Abort;
    }
};

class NoModalRunner : public ModalRunner {
public:
    int run(QDialog&) override { return 0; }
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
    store->RecipeCount = qint16(count);
    SaveDatabase(*store, QStringLiteral("brodelia.dat"), box);
}

// The main window opened on a database of `count` recipes in a scratch folder.
class WindowBench {
public:
    WindowBench(benchmark::State& state, int count) {
        EnsureApplication();
        QDir::setCurrent(m_folder.path());
        m_box.state = &state;
        WriteDatabase(count, m_box);
        m_window = std::make_unique<CookMainWindow>(
            CookMainServices{.messageBox = m_box, .modalRunner = m_runner, .endProcess = [] {}});
    }
    ~WindowBench() { QDir::setCurrent(QDir::tempPath()); }

    CookMainWindow& window() { return *m_window; }
    void show(int index) { m_window->setPositionValue(index); }

private:
    QTemporaryDir m_folder;
    ConfirmingMessageBox m_box;
    NoModalRunner m_runner;
    std::unique_ptr<CookMainWindow> m_window;
};

void BM_RegisterRecipe(benchmark::State& state) {
    WindowBench bench(state, 999);
    for (auto _ : state) {
        bench.window().runCommand(Command::RegisterRecipe);
        state.PauseTiming();
        bench.window().runCommand(Command::DeleteRecipe);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterRecipe)->Unit(benchmark::kMillisecond);

void BM_UpdateRecipe(benchmark::State& state) {
    WindowBench bench(state, 1000);
    bench.show(500);
    for (auto _ : state) bench.window().runCommand(Command::UpdateRecipe);
}
BENCHMARK(BM_UpdateRecipe)->Unit(benchmark::kMillisecond);

// Deleting the first recipe moves the other 999 down one position.
void BM_DeleteRecipe(benchmark::State& state) {
    WindowBench bench(state, 1000);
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
BENCHMARK(BM_DeleteRecipe)->Unit(benchmark::kMillisecond);

// Paging to the next recipe: the display part of register and delete.
void BM_MoveNext(benchmark::State& state) {
    WindowBench bench(state, 1000);
    for (auto _ : state) bench.window().runCommand(Command::MoveNext);
}
BENCHMARK(BM_MoveNext)->Unit(benchmark::kMillisecond);

// The name-list part of every command alone: the list emptied and refilled
// with 1000 names, each at its sorted place.
void BM_NameListRebuild(benchmark::State& state) {
    WindowBench bench(state, 1000);
    CookMainWindow& window = bench.window();
    for (auto _ : state) {
        window.clearNameList();
        for (int p = 1; p <= window.store().RecipeCount; ++p) {
            window.addToNameList(window.store().table.readField(p, RecipeField::Name));
        }
    }
}
BENCHMARK(BM_NameListRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brodelia
