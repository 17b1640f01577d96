#pragma once

#include <QString>
#include <QStringView>

#include "common/cp932codec.h"

namespace brodelia {

// Text from outside made to fit code page 932 with its meaning kept: each
// character code page 932 cannot hold becomes its compatibility form (NFKC:
// NBSP a space, "½" "1/2", "™" "TM") where that can be held, else the nearest
// form that can ("–" "－", "„" a straight quote, "ü" "u", "ß" "ss"). What is
// left still becomes "?" when stored.
QString NearestCp932Text(QStringView text, Cp932Codec& codec);

// The characters of a text that code page 932 cannot hold, each once, in the
// order met, as a warning names them: "😀" (U+1F600), "♥" (U+2665).
QString UnholdableCharacters(QStringView text, Cp932Codec& codec);

}  // namespace brodelia
