#include "applicationsetup.h"

#include "fontsubstitutes.h"
#include "picturefreestyle.h"
#include "qtjapanese.h"

namespace brodelia {

void PrepareApplication() {
    RegisterFontSubstitutes();
    // Without Qt's translation installed, Qt's own texts stay in English.
    InstallQtJapanese();
    UsePictureFreeStyle();
}

}  // namespace brodelia
