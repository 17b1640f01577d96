/*
 * Builds a fixed-size window with a name panel, a version panel and an OK button. The controls are
 * created without positions and carry object names; the layout table finds them by those names at
 * the end of the constructor.
 */
#include "aboutdialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "common/programname.h"
#include "common/programversion.h"
#include "commonui/designfamilies.h"
#include "commonui/twipslayout.h"
#include "dialogs/dialogfonts.h"

namespace brodelia {
namespace {

// Fixed texts of the window.
const QString kVersion = QStringLiteral("Version ") + kProgramVersion;
const QString kOk = QStringLiteral("OK");

// Client area and places, in twips.
constexpr int kClientWidth = 4932;
constexpr int kClientHeight = 4440;
// The names must match the object names set below. The top panel leaves equal margins: 120 on the
// left and 4932 - 120 - 4692 = 120 on the right.
constexpr std::array<TwipsPlace, 3> kLayout{{
    {"SSPanel1", 120, 120, 4692, 612},
    {"SSPanel3", 1440, 840, 1992, 300},
    {"cmdAbout", 1500, 3960, 1932, 372},
}};

// The parent owns the label, so callers can ignore the returned pointer.
QLabel* MakePanel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(font);
    return panel;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : SelfCentringDialog(QSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight)), parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(kProgramName);
    setFont(DialogWindowFont());

    MakePanel(this, "SSPanel1", kProgramName,
              DesignFont(kMaturaScript, 19.8, QFont::DemiBold, true));
    MakePanel(this, "SSPanel3", kVersion, DesignFont(kBraggadocio, 10.2));

    auto* ok = new QPushButton(kOk, this);
    ok->setObjectName(QStringLiteral("cmdAbout"));
    ok->setFont(DesignFont(kMincho, 9, QFont::Bold));
    // Closes the dialog with the accepted result.
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    ok->setFocus();

    // Has to follow the creation and naming of all three controls, or the lookup finds no child
    // and asserts.
    ApplyTwipsLayout(*this, kLayout);
}

}  // namespace brodelia
