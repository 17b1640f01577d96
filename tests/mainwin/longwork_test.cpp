// Long work off the window's thread: the 1000-recipe cookbook exported with
// the progress dialog up and the window still painting, a cancel that writes
// nothing, and work short enough to show no dialog at all.

#include "mainwin/longwork.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "mainwinfixture.h"

namespace brodelia::test {
namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// A full collection: 1000 recipes whose ingredients, method and memo fill
// their fields, as a collection built up over the years does.
std::vector<Recipe> FullRecipes() {
    std::vector<Recipe> recipes = NumberedRecipes(1000);
    const QString line = QString::fromUtf16(u"鍋に油を熱し、牛肉と玉ねぎを炒める。\r\n");
    for (Recipe& recipe : recipes) {
        recipe.ingredients = QString::fromUtf16(u"じゃがいも　4個\r\n").repeated(25);
        recipe.method = line.repeated(1600 / line.size());
        recipe.memo = QString::fromUtf16(u"冷めても美味しい。").repeated(20);
    }
    return recipes;
}

class LongWorkTest : public MainWindowTest {
protected:
    // Exports the cookbook to `path`; `progress` acts on the progress dialog.
    // `started` runs as the work begins, when the file is named.
    void exportPdf(
        const QString& path, ScriptedModalRunner::Action progress,
        std::function<void()> started = [] {}) {
        dialogs.then([](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(u"ExportFormat_pdf"_qs)->click();
            return ClickButton("ExportNext")(dialog);
        });
        dialogs.then([path, started](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.selectFile(path);
            files.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            started();
            return files.result();
        });
        dialogs.thenProgress(std::move(progress));
        pick("mnuFE");
    }
};

TEST_F(LongWorkTest, TheThousandRecipeCookbookShowsItsProgressWhileTheWindowPaints) {
    WriteDatabase(u"brodelia.dat"_qs, FullRecipes());
    open();
    messages.clear();
    // The window is asked to repaint now and then, as an uncovered window
    // would be, all through the export.
    PaintCounter paints(*window);
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, window.get(), [this] { window->update(); });
    repaint.start(10);
    int paintsAtStart = 0;
    int paintsWhileWorking = 0;
    const auto watchProgress = [&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QProgressDialog*>(&dialog), nullptr);
        EXPECT_EQ(dialog.findChild<QPushButton*>(u"LongWorkCancel"_qs)->text(), u"キャンセル"_qs);
        EXPECT_TRUE(dialog.isModal());
        dialog.show();
        // A bound only against a hang: under the sanitizers, beside the whole suite,
        // the cookbook takes minutes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 600000));
        paintsWhileWorking = paints.count() - paintsAtStart;
        return dialog.result();
    };
    QElapsedTimer clock;
    clock.start();
    exportPdf(dir.filePath(u"cookbook.pdf"_qs), watchProgress,
              [&] { paintsAtStart = paints.count(); });
    std::cout << "1000-recipe PDF through the window: " << clock.elapsed() << " ms\n";

    EXPECT_TRUE(dialogs.shown().contains(u"LongWorkProgress"_qs))
        << dialogs.shown().join(u' ').toStdString();
    EXPECT_GE(paintsWhileWorking, 3) << "the window repaints while the cookbook is made";
    EXPECT_TRUE(dir.read(u"cookbook.pdf"_qs).startsWith("%PDF-"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].prompt.startsWith(u"1000品のレシピを"_qs));
}

TEST_F(LongWorkTest, ACancelledExportWritesNothing) {
    WriteDatabase(u"brodelia.dat"_qs, FullRecipes());
    dir.write(u"cookbook.pdf"_qs, "the old cookbook");
    open();
    messages.clear();
    messages.answer(MessageAnswer::Yes);  // replace the old cookbook
    const auto cancel = [](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QPushButton*>(u"LongWorkCancel"_qs)->click();
        // A bound only against a hang: under the sanitizers, beside the whole suite,
        // the cookbook takes minutes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 600000));
        return dialog.result();
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    exportPdf(dir.filePath(u"cookbook.pdf"_qs), cancel);

    EXPECT_TRUE(dialogs.shown().contains(u"LongWorkProgress"_qs));
    EXPECT_EQ(dir.read(u"cookbook.pdf"_qs), "the old cookbook");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(messages.shown().size(), 1) << "only the question to replace the file";
}

TEST_F(LongWorkTest, ShortWorkShowsNoDialogAndGivesItsResult) {
    open();
    LongWork work(window.get(), dialogs);
    const std::optional<int> result =
        work.run<int>(u"short"_qs, [](WorkControl&) -> std::optional<int> { return 42; });
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LongWorkTest, WorkLongerThanTheDelayRunsOffTheWindowsThread) {
    open();
    QThread* const windowThread = QThread::currentThread();
    dialogs.thenProgress([](QDialog& dialog) {
        auto& progress = static_cast<QProgressDialog&>(dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress.maximum() == 2; }, 10000));
        EXPECT_EQ(progress.value(), 1) << "the bar shows the progress the work reports";
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, 10000));
        return dialog.result();
    });
    LongWork work(window.get(), dialogs);
    const std::optional<bool> offThread =
        work.run<bool>(u"slow"_qs, [windowThread](WorkControl& control) -> std::optional<bool> {
            control.setProgress(1, 2);
            QThread::msleep(2 * LongWork::kProgressDelay.count());
            return QThread::currentThread() != windowThread;
        });
    EXPECT_EQ(offThread, true);
    EXPECT_EQ(dialogs.shown(), QStringList{u"LongWorkProgress"_qs});
}

}  // namespace
}  // namespace brodelia::test
