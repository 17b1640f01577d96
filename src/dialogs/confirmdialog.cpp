#include "confirmdialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <utility>

#include "common/programname.h"
#include "commonui/twipslayout.h"
#include "dialogs/dialogfonts.h"

namespace brodelia {
namespace {

// Fixed texts of the window.
const QString kQuestion = QStringLiteral(" 終了してもよろしいですね。");
const QString kOk = QStringLiteral("ＯＫ");
const QString kCancel = QStringLiteral("Cancel");

// Client area and places, in twips. The question is a little wider than the
// window was first drawn with, and the window with it, so its closing "。"
// stands whole inside the border in the fonts that serve here; the buttons keep
// their places in the middle.
constexpr int kClientWidth = 2784;
constexpr int kClientHeight = 852;
constexpr std::array<TwipsPlace, 3> kLayout{{
    {"Label1", 120, 120, 2532, 252},
    {"cmdOK", 490, 480, 852, 252},
    {"cmdCancel", 1450, 480, 852, 252},
}};

// Yellow on purple inside a plain single line.
const QString kQuestionStyle = QStringLiteral(
    "QLabel#Label1 { color: rgb(255, 255, 0); background-color: rgb(128, 0, 128);"
    " border: 1px solid black; }");

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

}  // namespace

ConfirmDialog::ConfirmDialog(std::function<void()> endProcess, QWidget* parent)
    : SelfCentringDialog(QSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)), parent),
      m_endProcess(std::move(endProcess)) {
    setObjectName(QStringLiteral("frmConfirm"));
    setWindowTitle(kProgramName);
    setFont(DialogWindowFont());

    auto* question = new QLabel(kQuestion, this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setStyleSheet(kQuestionStyle);

    // Created in tab order, so "ＯＫ" is the first to take the focus and Enter
    // chooses it as soon as the dialog opens.
    QPushButton* ok = MakeButton(this, "cmdOK", kOk);
    QPushButton* cancel = MakeButton(this, "cmdCancel", kCancel);
    setTabOrder(ok, cancel);
    ok->setFocus();

    connect(ok, &QPushButton::clicked, this, [this] { m_endProcess(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    ApplyTwipsLayout(*this, kLayout);
}

}  // namespace brodelia
