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
inline const QString kChangedLabel = QStringLiteral("changed");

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

// Another program changed the file after this one read or wrote it: its file
// is set aside, and its recipes can be appended to the collection.
inline QString ChangedOutsidePrompt(const QString& fileName, const QString& asideName) {
    return u'\'' + fileName +
           QStringLiteral(
               "' は、このプログラムが読み込んだ後にほかのプログラムによって"
               "書き換えられていました。\n") +
           KeptAsideSentence(fileName, asideName) + QStringLiteral("\nこのプログラムのレシピは '") +
           fileName +
           QStringLiteral("' に保存します。残したファイルのレシピは、コマンド「brodelia import ") +
           asideName + QStringLiteral("」で後ろに追加できます。");
}

// What the notice of a set-aside file offers: its recipes taken into the
// collection, after the recipes there.
inline QString TakeInSentence(bool salvage) {
    return salvage ? QStringLiteral(
                         "\n「修復して取り込む」で、このファイルから読める"
                         "レシピを、いまのレシピの後ろに足します。")
                   : QStringLiteral(
                         "\n「取り込む」で、このファイルのレシピを、いまの"
                         "レシピの後ろに足します。");
}

// The notices of a save's last step: Ignore after a failed flush or rename
// leaves the old file, and a folder that cannot be flushed after the rename
// leaves the new file, saved.
inline QString LeftAsItWasPrompt(const QString& fileName) {
    return u'\'' + fileName +
           QStringLiteral(
               "' は書き換えず、保存の前のまま残しました。\n"
               "この変更はウィンドウの中にだけあり、次に保存するまでファイルには入りません。");
}

inline QString FolderNotFlushedPrompt(const QString& fileName) {
    return u'\'' + fileName +
           QStringLiteral(
               "' は保存しましたが、フォルダの変更をディスクに書き出せませんでした。\n"
               "停電などがあると、保存の前の内容に戻ることがあります。");
}

// Two of the names this run writes lead to one file.
inline QString SameFilePrompt(const QString& first, const QString& second) {
    return u'\'' + first + QStringLiteral("' と '") + second +
           QStringLiteral("' は同じファイルです。\n同じファイルを二つの役に使うことはできません。");
}

// The lock of the files cannot be taken at all.
inline QString CannotLockPrompt(const QString& fileName) {
    return u'\'' + fileName +
           QStringLiteral(
               "' を一つのプログラムだけで使うための鍵をかけられません。\n"
               "フォルダを読めるようにするか、ほかのフォルダで開いてください。");
}

inline QString FolderInUsePrompt(const QString& folder) {
    return QStringLiteral("このフォルダのレシピは、ほかのウィンドウですでに開かれています。\n") +
           folder +
           QStringLiteral("\n同じフォルダのレシピを二つのウィンドウで開くことはできません。");
}

}  // namespace brodelia
