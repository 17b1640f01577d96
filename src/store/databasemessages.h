#pragma once

#include <QString>

#include "common/boxtitles.h"

namespace brodelia {

// The boxes of the database file. The prefix is "brodelia File '" whatever file
// is named; the name is shown exactly as the caller passed it.
inline const QString kFilePromptPrefix = QStringLiteral("brodelia File '");

inline QString ReadErrorPrompt(const QString& fileName) {
    return kFilePromptPrefix + fileName + QStringLiteral("' cannot read.");
}

inline QString WriteErrorPrompt(const QString& fileName) {
    return kFilePromptPrefix + fileName + QStringLiteral("' cannot write.");
}

inline const QString kReadErrorTitle = QStringLiteral("Read ERROR");

// What the name of a file set aside says it is.
inline const QString kUnreadableLabel = QStringLiteral("unreadable");
inline const QString kKeptLabel = QStringLiteral("kept");

// The notices (kNoticeTitle) of a file set aside instead of being overwritten,
// and of a folder whose recipes another copy of the program has open. Both
// notices of a file set aside end in the same sentence.
inline QString KeptAsideSentence(const QString& fileName, const QString& asideName) {
    return u'\'' + fileName + QStringLiteral("' は上書きせず、'") + asideName +
           QStringLiteral("' という名前に変えて同じフォルダに残しました。");
}

inline QString UnreadableKeptPrompt(const QString& fileName, const QString& asideName) {
    return QStringLiteral("読み込めなかった ") + KeptAsideSentence(fileName, asideName);
}

inline QString ExitCopyKeptPrompt(const QString& fileName, const QString& asideName) {
    return QStringLiteral("起動時にレシピを読み込めなかったため、前回の終了時のコピー ") +
           KeptAsideSentence(fileName, asideName);
}

inline QString FolderInUsePrompt(const QString& folder) {
    return QStringLiteral("このフォルダのレシピは、ほかのウィンドウですでに開かれています。\n") +
           folder +
           QStringLiteral("\n同じフォルダのレシピを二つのウィンドウで開くことはできません。");
}

}  // namespace brodelia
