#include "calcwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "calcengine.h"
#include "calckeymap.h"
#include "calcnumbers.h"
#include "calctexts.h"
#include "common/screentext.h"
#include "commonui/centeronscreen.h"
#include "commonui/designfamilies.h"
#include "commonui/designfont.h"
#include "commonui/designpalette.h"
#include "commonui/twipslayout.h"

namespace brodelia {

namespace {

// The window's fixed texts.
const QString kReadoutDesignText = QStringLiteral("0.");
const QString kDecimalDesignCaption = QStringLiteral(".");
const QString kCancelCaption = QStringLiteral("C");
const QString kCancelEntryCaption = QStringLiteral("CE");
// The transfer buttons and OK show their access keys Alt+N, E, T and O, which
// reach screen readers as the buttons' key bindings.
const std::array<QString, 4> kCmdCalcCaptions = {
    QStringLiteral("熱 量(&N)"), QStringLiteral("塩 分(&E)"), QStringLiteral("単 位(&T)"),
    QStringLiteral("OK(&O)")};
const std::array<QString, 4> kCmdCalcDescriptions = {
    QStringLiteral("表示の値を熱量の欄へ入れます"), QStringLiteral("表示の値を塩分の欄へ入れます"),
    QStringLiteral("表示の値をDM単位の欄へ入れます"), QStringLiteral("電卓を閉じます")};
const QString kReadoutName = QStringLiteral("電卓の表示");

constexpr int kClientWidth = 3264;
constexpr int kClientHeight = 2376;
constexpr int kTransferCount = 3;
constexpr int kOkIndex = 3;
// The boxes the transfer buttons 熱 量, 塩 分 and 単 位 fill, in button order.
constexpr std::array<ScreenBox, kTransferCount> kTransferBoxes = {
    ScreenBox::Calories, ScreenBox::Salt, ScreenBox::Units};

// clang-format off
const TwipsPlace kLayout[] = {
    {"Readout", 120, 120, 3000, 372},
    {"cmdCalc(0)", 120, 600, 972, 252},
    {"cmdCalc(1)", 1200, 600, 852, 252},
    {"cmdCalc(2)", 2160, 600, 972, 252},
    {"Number(7)", 120, 960, 480, 252},
    {"Number(8)", 720, 960, 480, 252},
    {"Number(9)", 1320, 960, 480, 252},
    {"Cancel", 2040, 960, 480, 252},
    {"CancelEntry", 2640, 960, 480, 252},
    {"Number(4)", 120, 1320, 480, 252},
    {"Number(5)", 720, 1320, 480, 252},
    {"Number(6)", 1320, 1320, 480, 252},
    {"Operator(0)", 2040, 1320, 480, 252},
    {"Operator(3)", 2640, 1320, 480, 252},
    {"Number(1)", 120, 1680, 480, 252},
    {"Number(2)", 720, 1680, 480, 252},
    {"Number(3)", 1320, 1680, 480, 252},
    {"Operator(2)", 2040, 1680, 480, 252},
    {"Percent", 2640, 1680, 480, 252},
    {"Number(0)", 120, 2040, 492, 252},
    {"Decimal", 720, 2040, 480, 252},
    {"Operator(4)", 1320, 2040, 480, 252},
    {"Operator(1)", 2040, 2040, 492, 252},
    {"cmdCalc(3)", 2640, 2040, 492, 252},
};
// clang-format on

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A calculator button: never the dialog's default button, so Enter presses nothing.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFont(font);
    return button;
}

bool IsKeyEvent(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

bool IsFocusKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

}  // namespace

CalcWindow::CalcWindow(CalcEngine& engine, ScreenText& target, MessageBox& box, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_target(target), m_box(box) {
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(kCalculatorTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    setFont(DesignFont(kGothic, 9.6));
    // The design's light grey behind the light buttons, whatever the desktop's theme.
    QPalette palette = ProgramPalette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    setAutoFillBackground(true);

    createControls();
    placeControls();
    connectControls();
    orderTabs();
    qApp->installEventFilter(this);

    initialiseCalculator();
    m_number[0]->setFocus();
}

CalcWindow::~CalcWindow() { qApp->removeEventFilter(this); }

void CalcWindow::createControls() {
    m_readout = new QLabel(kReadoutDesignText, this);
    m_readout->setObjectName(QStringLiteral("Readout"));
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_readout->setLineWidth(1);
    m_readout->setFont(DesignFont(kGothic, 12));
    QPalette readoutPalette = m_readout->palette();
    readoutPalette.setColor(QPalette::Window, QColor(255, 255, 192));
    readoutPalette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    m_readout->setPalette(readoutPalette);
    m_readout->setAutoFillBackground(true);
    // Named for what it is; the value it shows is its description.
    m_readout->setAccessibleName(kReadoutName);

    const QFont keyFont = DesignFont(kGothic, 9);
    for (int i = 0; i < int(m_number.size()); ++i) {
        m_number[size_t(i)] = MakeButton(this, Indexed("Number", i), QString::number(i), keyFont);
    }
    m_decimal = MakeButton(this, QStringLiteral("Decimal"), kDecimalDesignCaption, keyFont);
    for (int i = 0; i < CalcEngine::kOperatorCount; ++i) {
        m_operator[size_t(i)] = MakeButton(this, Indexed("Operator", i),
                                           CalcEngine::kOperatorCaptions[size_t(i)], keyFont);
    }
    m_percent = MakeButton(this, QStringLiteral("Percent"), CalcEngine::kPercent, keyFont);
    m_cancelEntry = MakeButton(this, QStringLiteral("CancelEntry"), kCancelEntryCaption, keyFont);
    m_cancel = MakeButton(this, QStringLiteral("Cancel"), kCancelCaption, keyFont);

    const QFont transferFont = DesignFont(kMincho, 7.8);
    for (int i = 0; i < kTransferCount; ++i) {
        m_cmdCalc[size_t(i)] =
            MakeButton(this, Indexed("cmdCalc", i), kCmdCalcCaptions[size_t(i)], transferFont);
    }
    m_cmdCalc[kOkIndex] = MakeButton(this, Indexed("cmdCalc", kOkIndex), kCmdCalcCaptions[kOkIndex],
                                     DesignFont(kGothic, 7.8));
    for (std::size_t i = 0; i < m_cmdCalc.size(); ++i)
        m_cmdCalc[i]->setAccessibleDescription(kCmdCalcDescriptions[i]);
}

void CalcWindow::placeControls() { ApplyTwipsLayout(*this, kLayout); }

void CalcWindow::connectControls() {
    for (int i = 0; i < int(m_number.size()); ++i) {
        connect(m_number[size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_engine.enterDigit(QString::number(i));
            showDisplay();
        });
    }
    connect(m_decimal, &QPushButton::clicked, this, [this] {
        m_engine.enterPoint();
        showDisplay();
    });
    for (int i = 0; i < CalcEngine::kOperatorCount; ++i) {
        connect(m_operator[size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_engine.applyOperator(i, m_box);
            showDisplay();
        });
    }
    connect(m_percent, &QPushButton::clicked, this, [this] {
        m_engine.applyPercent(m_box);
        showDisplay();
    });
    connect(m_cancelEntry, &QPushButton::clicked, this, [this] {
        m_engine.clearEntry();
        showDisplay();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { clearAll(); });
    for (int i = 0; i < int(m_cmdCalc.size()); ++i) {
        connect(m_cmdCalc[size_t(i)], &QPushButton::clicked, this,
                [this, i] { transferDisplay(i); });
    }
}

// The focus moves in the design's tab order; Number(0) comes first, so it has
// the focus when the window opens.
void CalcWindow::orderTabs() {
    const std::array<QWidget*, 23> order = {
        m_number[0],   m_number[1],   m_number[2],   m_number[3],   m_number[4],   m_number[5],
        m_number[6],   m_number[7],   m_number[8],   m_number[9],   m_cancel,      m_cancelEntry,
        m_operator[1], m_operator[3], m_operator[2], m_operator[0], m_operator[4], m_percent,
        m_decimal,     m_cmdCalc[0],  m_cmdCalc[1],  m_cmdCalc[2],  m_cmdCalc[3],
    };
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each opening starts from the zero text with no pending operation; the window
// centres itself when it is shown, and again once the window manager has
// framed it.
void CalcWindow::initialiseCalculator() {
    m_engine.initialiseCalculator();
    showDecimalSeparator();
    showDisplay();
}

void CalcWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) CenterOnScreenWhenFramed(*this);
}

// C initialises the calculator again, so the window goes back to the centre.
void CalcWindow::clearAll() {
    m_engine.clearAll();
    CenterOnScreen(*this);
    showDecimalSeparator();
    showDisplay();
}

void CalcWindow::showDecimalSeparator() { m_decimal->setText(DecimalSeparator()); }

void CalcWindow::showDisplay() {
    m_readout->setText(m_engine.displayText());
    m_readout->setAccessibleDescription(m_engine.displayText());
}

void CalcWindow::transferDisplay(int index) {
    if (index == kOkIndex) {
        accept();
        return;
    }
    if (index < 0 || index >= kTransferCount) return;
    m_target.setBoxText(kTransferBoxes[std::size_t(index)], m_engine.displayText());
}

bool CalcWindow::isOwnKeyEvent(QObject* watched, QEvent* event) const {
    if (!IsKeyEvent(event) || !watched->isWidgetType()) return false;
    return static_cast<QWidget*>(watched)->window() == this;
}

// Sees every key meant for this window before the focused control does and
// consumes it: a typed character acts only through the key mapping, and the
// access keys of the transfer buttons and OK click them. Tab and Shift+Tab are
// left to move the focus.
bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!isOwnKeyEvent(watched, event)) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsFocusKey(key)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting claims the key for this window, so no shortcut takes it
        // and it arrives here as a key press.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (const int transfer = TransferAccessKey(key->key(), key->modifiers()); transfer >= 0) {
            m_cmdCalc[size_t(transfer)]->click();
        } else {
            pressKey(MapTypedCharacter(key->text()));
        }
    }
    return true;
}

// A key has exactly the effect of a click on its button.
void CalcWindow::pressKey(const CalcKey& key) {
    QPushButton* button = nullptr;
    switch (key.kind) {
        case CalcKey::Kind::Operator:
            button = m_operator[size_t(key.index)];
            break;
        case CalcKey::Kind::Digit:
            button = m_number[size_t(key.index)];
            break;
        case CalcKey::Kind::Point:
            button = m_decimal;
            break;
        case CalcKey::Kind::Percent:
            button = m_percent;
            break;
        case CalcKey::Kind::ClearEntry:
            button = m_cancelEntry;
            break;
        case CalcKey::Kind::ClearAll:
            button = m_cancel;
            break;
        case CalcKey::Kind::None:
            break;
    }
    if (button) button->click();
}

}  // namespace brodelia
