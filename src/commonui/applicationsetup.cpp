#include "applicationsetup.h"

#include <QApplication>

#include "common/qtjapanese.h"
#include "designfamilies.h"
#include "designfont.h"
#include "designpalette.h"
#include "fontsubstitutes.h"
#include "picturefreestyle.h"

namespace brodelia {

void PrepareApplication() {
    RegisterFontSubstitutes();
    // Without Qt's translation installed, Qt's own texts stay in English.
    InstallQtJapanese();
    // The program's own style and palette, whatever the desktop asks for: the
    // message boxes and every other window take them from the application.
    UsePictureFreeStyle();
    UseHighContrast(HighContrastRequested(QProcessEnvironment::systemEnvironment()));
    QApplication::setPalette(ProgramPalette());
    // The font of the texts no window sets its own font for (the message
    // boxes'), not the desktop's.
    QApplication::setFont(DesignFont(kPGothic, 9));
}

}  // namespace brodelia
