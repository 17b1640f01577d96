/*
 * Gathers the wording of the export, printing and progress dialogs in one place, so a text is
 * changed here and not where it is shown. Texts without values are shared constants. Texts with
 * one value keep a %1 marker that the caller must fill with arg(), while the inline functions
 * build those that carry a file name. An & before a letter marks the key that picks that choice.
 */
#pragma once

#include <QString>

// The fixed texts of the collection's export and printing and of the progress
// of long work.
namespace brodelia::collectiontexts {

inline const QString kCancel = QStringLiteral("キャンセル");

// The export's dialogs.
inline const QString kExportCaption = QStringLiteral("書き出し");
inline const QString kExportQuestion =
    QStringLiteral("%1品のレシピを書き出す形式を選んでください。");
inline const QString kExportNext = QStringLiteral("次へ(&N)…");
inline const QString kSaveCaption = QStringLiteral("書き出し先");
inline const QString kSaveButton = QStringLiteral("書き出す");
// %1 stands after the dot, so the value filled in needs no dot of its own: txt gives
// brodelia-recipes.txt.
inline const QString kSaveFileName = QStringLiteral("brodelia-recipes.%1");
inline const QString kAllFilesFilter = QStringLiteral("すべてのファイル (*)");

// The export's boxes.
inline QString ReplaceQuestion(const QString& fileName) {
    return u'\'' + fileName +
           QStringLiteral("' はすでにあります。書き出したレシピで置き換えますか？");
}
inline QString CollectionTargetPrompt(const QString& fileName) {
    return u'\'' + fileName +
           QStringLiteral(
               "' はこのフォルダのレシピそのもののファイルなので、書き出し先に"
               "はできません。別の名前を選んでください。");
}
// The name and the reason are joined with +, not arg(), so a percent sign in either stays as it
// is.
inline QString ExportFailedPrompt(const QString& fileName, const QString& reason) {
    return u'\'' + fileName + QStringLiteral("' に書き出せませんでした。\n") + reason +
           QStringLiteral("\n元のファイルはそのままです。");
}
inline QString ExportedPrompt(int recipes, const QString& fileName) {
    // The count goes in first and the name last: with 12 and a%1.txt, arg(12) has already used up
    // %1, so the name's own %1 is kept.
    return QStringLiteral("%1品のレシピを '%2' に書き出しました。").arg(recipes).arg(fileName);
}

// Printing.
inline const QString kPrintCaption = QStringLiteral("印刷");
inline const QString kPrintQuestion = QStringLiteral("印刷するものを選んでください。");
inline const QString kPrintScreen = QStringLiteral("画面のレシピ(&S)：%1");
inline const QString kPrintScreenEmpty =
    QStringLiteral("画面のレシピ(&S)（画面に料理名がありません）");
inline const QString kPrintCookbook = QStringLiteral("料理帳全体(&W)：%1品（表紙と目次付き）");
inline const QString kPrintNext = QStringLiteral("印刷(&P)…");
inline const QString kPrintDocument = QStringLiteral("Brodelia レシピ集");
inline const QString kNothingToPrint = QStringLiteral(
    "印刷するレシピがありません。画面に料理名を入れるか、レシピを登録してください。");
inline QString PrintFailedPrompt(const QString& fileName, const QString& reason) {
    return u'\'' + fileName + QStringLiteral("' に印刷できませんでした。\n") + reason;
}
inline const QString kPrinterFailed = QStringLiteral("プリンターに印刷できませんでした。");

// The progress of long work.
inline const QString kWorkCaption = QStringLiteral("お待ちください");
inline const QString kExportProgress = QStringLiteral("レシピを書き出しています…");
inline const QString kPrintProgress = QStringLiteral("印刷するページを作っています…");
inline const QString kCancelling = QStringLiteral("キャンセルしています…");

}  // namespace brodelia::collectiontexts
