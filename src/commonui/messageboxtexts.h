#pragma once

#include <QString>

// The captions of the message boxes' buttons, as a Japanese desktop program
// shows them; "&" marks the letter that is underlined and presses the button.
namespace brodelia::messageboxtexts {

inline const QString kOk = QStringLiteral("OK");
inline const QString kYes = QStringLiteral("はい(&Y)");
inline const QString kNo = QStringLiteral("いいえ(&N)");
inline const QString kAbort = QStringLiteral("中止(&A)");
inline const QString kRetry = QStringLiteral("再試行(&R)");
inline const QString kIgnore = QStringLiteral("無視(&I)");
inline const QString kSalvage = QStringLiteral("修復して取り込む(&S)");
inline const QString kImport = QStringLiteral("取り込む(&I)");

}  // namespace brodelia::messageboxtexts
