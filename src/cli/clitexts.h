/*
 * Holds the command line's messages as compile-time constants whose numbered markers are filled
 * when a message is printed. The caller fills a BilingualText with QString::arg, which replaces
 * the lowest-numbered markers left. A CountedText lists English singular, English plural and
 * Japanese; Local(text, count) picks the form and puts the count in %1, so the caller's own arg()
 * values begin at %2. Marker numbers therefore follow the call, not the reading order, and the
 * forms of one message must agree on what each number means.
 */
#pragma once

// Every text the command line prints beside the help, in English and
// Japanese; Local() (language.h) picks one by the locale.

#include "common/bilingualtext.h"

namespace brodelia::cli::texts {

// Usage errors.
inline constexpr BilingualText kUsageLabel{u"usage: ", u"使いかた: "};
// RunCommandLine chooses between this and kUnknownOption by the first character: "chek" is
// reported as a command, "--chek" as an option.
inline constexpr BilingualText kUnknownCommand{u"unknown command \"%1\"",
                                               u"「%1」というコマンドはありません"};
// The marker receives the option with its dashes: RunCommandLine passes the word as typed,
// CommandParser puts them back with Dashed().
inline constexpr BilingualText kUnknownOption{u"unknown option \"%1\"",
                                              u"「%1」というオプションはありません"};
inline constexpr BilingualText kVersionAlone{u"--version takes no arguments",
                                             u"--version には引数をつけません"};
inline constexpr BilingualText kWindowArgument{u"the window takes no argument \"%1\"",
                                               u"画面を開くときは引数「%1」をつけません"};
inline constexpr BilingualText kOptionTwice{u"%1 is given more than once", u"%1 が2回以上あります"};
inline constexpr BilingualText kOptionMissing{u"%1 is missing", u"%1 がありません"};
inline constexpr BilingualText kValueMissing{u"%1 needs a value", u"%1 のあとに値がありません"};
// For a switch written with an equals sign, such as --dry-run=yes.
inline constexpr BilingualText kValueNotTaken{u"%1 takes no value", u"%1 には値をつけません"};
inline constexpr BilingualText kTooFewArguments{u"too few arguments", u"引数が足りません"};
inline constexpr BilingualText kTooManyArguments{u"too many arguments", u"引数が多すぎます"};
inline constexpr BilingualText kUnknownFormat{u"unknown format \"%1\"",
                                              u"「%1」という形式はありません"};
inline constexpr BilingualText kNotToStandardOutput{u"%1 is not written to standard output",
                                                    u"%1 は標準出力には書き出せません"};
// OUT is the synopsis's word for the argument, not a marker. It stays the same in both languages
// so that it matches the usage line.
inline constexpr BilingualText kExportOverCollection{
    u"OUT is the collection itself; export never writes over it",
    u"OUT がレシピ集そのものです。export はレシピ集に上書きしません"};
inline constexpr BilingualText kSalvageOverFile{
    u"OUT is FILE itself; salvage never writes FILE",
    u"OUT が FILE そのものです。salvage は FILE に書きません"};

// The window's start from a terminal.
inline constexpr BilingualText kFolderNotMade{u"the recipe folder could not be made; working in %1",
                                              u"レシピのフォルダが作れませんでした。%1 で開きます"};
inline constexpr BilingualText kBroughtToFront{
    u"the recipes of %1 are open in another window, which was brought to the front",
    u"%1 のレシピはほかの画面で開かれています。その画面を前に出しました"};

// Standard output.
inline constexpr BilingualText kStandardOutputFailed{u"standard output could not be written: %1",
                                                     u"標準出力に書き込めませんでした: %1"};
// Stands in for the system's reason in kStandardOutputFailed when errno holds none.
inline constexpr BilingualText kWriteError{u"write error", u"書き込みの誤り"};
inline constexpr BilingualText kStandardOutputName{u"standard output", u"標準出力"};

// Reading and writing files.
inline constexpr BilingualText kNotReadable{u"%1: not readable: %2", u"%1: 読めません: %2"};
// Where a message takes a file name and a reason, fill both in one arg(a, b) call. With chained
// calls, a file name containing "%2" would itself receive the second value.
inline constexpr BilingualText kNotACollection{u"%1 cannot be read as a collection: %2",
                                               u"%1 はレシピ集として読めません: %2"};
inline constexpr BilingualText kCouldNotWrite{u"%1 could not be written",
                                              u"%1 に書き込めませんでした"};
inline constexpr BilingualText kCouldNotWriteBecause{u"%1 could not be written: %2",
                                                     u"%1 に書き込めませんでした: %2"};
// Opens with punctuation because it continues a message already begun; alone it would be a
// fragment.
inline constexpr BilingualText kExportWritesARegularFile{
    u"; export writes a regular file (- for standard output)",
    u"。export は通常のファイルに書き出します（標準出力には -）"};
inline constexpr BilingualText kSalvageHint{
    u"`brodelia salvage` writes its whole records to a new file.",
    u"`brodelia salvage` で、最後まで読めるレシピを新しいファイルに書き出せます。"};
// Goes between the damage reasons joined into kDamaged, so two reasons read "A; B". The reasons
// themselves therefore carry no closing punctuation.
inline constexpr BilingualText kListSeparator{u"; ", u"。"};

// Why the window would not load a file.
inline constexpr CountedText kTooShortForCount{u"the file has %1 byte, too few for the count",
                                               u"the file has %1 bytes, too few for the count",
                                               u"ファイルが %1 バイトしかなく、件数が読めません"};
inline constexpr BilingualText kNegativeCount{u"the count is negative (%1)",
                                              u"件数が負の数です（%1）"};
inline constexpr BilingualText kCountAboveTable{
    u"the count (%1) is more than the %2 recipes the table holds",
    u"件数（%1）が、表に入る %2品を超えています"};
// Half a sentence, completed by kOnlyWholeRecords. Each half has its own number to agree with,
// which one CountedText could not do: "the count says 12 records, but only 1 whole record is
// present". The trailing comma and space belong to this half.
inline constexpr CountedText kCountSays{u"the count says %1 record, ",
                                        u"the count says %1 records, ", u"件数は%1件ですが、"};
inline constexpr CountedText kOnlyWholeRecords{u"but only %1 whole record is present",
                                               u"but only %1 whole records are present",
                                               u"最後までそろっているレシピは%1件だけです"};

// The folder lock.
inline constexpr BilingualText kOpenInWindow{
    u"the recipes in %1 are open in a Brodelia window; close it and try again",
    u"%1 のレシピは Brodelia の画面で開かれています。画面を閉じてから、もう一度どうぞ"};
inline constexpr BilingualText kSameFile{u"%1 and %2 are one file", u"%1 と %2 は同じファイルです"};
inline constexpr BilingualText kCannotLock{
    u"%1 cannot be locked against a second program: its folder %2 cannot be read and the file "
    u"is not there",
    u"%1 をほかのプログラムから守れません。フォルダ %2 が読めず、ファイルもありません"};

// check.
inline constexpr BilingualText kLeftover{
    u"left over from a save that was cut short: %1 (%2; the next save removes it)",
    u"途中で止まった保存の残り: %1（%2。次の保存で消えます）"};
// A phrase to be set into another message: RunCheck passes it to kSizeLine, giving "size: 1 byte"
// or "size: 2 bytes".
inline constexpr CountedText kBytes{u"%1 byte", u"%1 bytes", u"%1 バイト"};
inline constexpr BilingualText kRecordLabel{u"record %1", u"%1 番目のレシピ"};
// The variant for a record whose name can be shown; %1 is the record's number in both labels.
inline constexpr BilingualText kNamedRecordLabel{u"record %1 (%2)", u"%1 番目のレシピ（%2）"};
// The byte count is %1 because it decides between singular and plural, although it is read last.
// RunCheck then supplies the record label as %2 and the field name as %3.
inline constexpr CountedText kForeignBytes{
    u"%2: %3 holds %1 byte that is not code page 932",
    u"%2: %3 holds %1 bytes that are not code page 932",
    u"%2: %3 に、コードページ 932 ではないバイトが %1 個あります"};
// The good outcome of a check, with the file name as %2 since the recipe count takes %1. Its
// counterpart kDamaged has no count to agree with, so there the file name is %1.
inline constexpr CountedText kLoads{u"%2: the window loads it: %1 recipe",
                                    u"%2: the window loads it: %1 recipes",
                                    u"%2: 画面で読み込めます: %1件"};
inline constexpr BilingualText kDamaged{u"%1: damaged, the window does not load it: %2",
                                        u"%1: こわれていて、画面では読み込めません: %2"};
inline constexpr BilingualText kSizeLine{u"size: %1", u"大きさ: %1"};
// The number follows a colon with no noun after it, so one English form serves for every value.
// The same holds for the two lines after this one.
inline constexpr BilingualText kCountLine{u"count: %1", u"件数: %1"};
inline constexpr BilingualText kWholeRecordsLine{u"whole records present: %1",
                                                 u"そろっているレシピ: %1"};
inline constexpr BilingualText kTrailingBytesLine{u"trailing bytes: %1",
                                                  u"後ろに余っているバイト: %1"};
// The number is how many records were examined, which is not the same figure as the stored count.
// RunCheck prints this just when the scan lists no foreign field.
inline constexpr CountedText kAllCp932{u"every field of the %1 record read is code page 932",
                                       u"every field of the %1 records read is code page 932",
                                       u"読んだ %1件のレシピの欄は、すべてコードページ 932 です"};

// salvage.
inline constexpr BilingualText kOutExists{u"%1 exists already; salvage writes a new file",
                                          u"%1 はもうあります。salvage は新しいファイルに書きます"};
// What is kept is an unbroken run from the first record, so its last number is enough to describe
// it. Keeping none would read "records 1 to 0", hence the separate kKeptNothing.
inline constexpr BilingualText kKept{u"kept: records 1 to %1 of %2, written to %3",
                                     u"残したもの: %2 の 1 から %1 番目のレシピ。%3 に書きました"};
inline constexpr BilingualText kKeptNothing{
    u"kept: no record of %1; %2 holds an empty collection",
    u"残したもの: %1 のレシピはなく、%2 は空のレシピ集です"};
// Both ends of the range are included: with a table of 1000 and 1005 records, it reads "records
// 1001 to 1005".
inline constexpr BilingualText kDroppedBeyondTable{
    u"dropped: records %1 to %2, beyond the %3 the table holds",
    u"捨てたもの: %1 から %2 番目のレシピ。表に入る %3品を超えています"};
inline constexpr CountedText kDroppedTrailing{
    u"dropped: %1 byte after the counted records, left from an earlier, longer file",
    u"dropped: %1 bytes after the counted records, left from an earlier, longer file",
    u"捨てたもの: 件数の分のレシピの後ろの %1 バイト。前の、もっと長いファイルの残りです"};
// %1 is the bytes present and %2 the length of a full record. The Japanese names the full length
// first, so the markers appear there in reverse.
inline constexpr BilingualText kDroppedCutRecord{
    u"dropped: a record cut off after %1 of its %2 bytes",
    u"捨てたもの: %2 バイトのうち %1 バイトで切れたレシピ"};

// export.
inline constexpr CountedText kExported{u"%1 recipe of %2 exported as %3 to %4",
                                       u"%1 recipes of %2 exported as %3 to %4",
                                       u"%2 の %1件を %3 で %4 に書き出しました"};

// import.
inline constexpr BilingualText kNothingImported{u"%1; nothing imported",
                                                u"%1。何も取り込みませんでした"};
inline constexpr BilingualText kCannotBeRead{u"%1: cannot be read: %2", u"%1: 読めません: %2"};
inline constexpr BilingualText kRecipeLabel{u"%1: recipe %2", u"%1: %2品目"};
// An addition to a label such as kRecipeLabel for when the line is known. The English begins with
// a space; the Japanese needs none before its full-width bracket.
inline constexpr BilingualText kOnLine{u" (line %1)", u"（%1行目）"};
inline constexpr BilingualText kSkipped{u"%1: skipped: %2", u"%1: 足しません: %2"};
inline constexpr BilingualText kAdded{u"%1: added at position %2", u"%1: %2番目に足しました"};
// The conditional twin of kAdded for a dry run, where no position has really been taken.
inline constexpr BilingualText kWouldBeAdded{u"%1: would be added at position %2",
                                             u"%1: %2番目に足します"};
inline constexpr BilingualText kNote{u"%1: note: %2", u"%1: 注意: %2"};
inline constexpr BilingualText kWarning{u"%1: warning: %2", u"%1: 警告: %2"};
inline constexpr BilingualText kReadAs{u"%1: read as %2", u"%1: %2 として読みました"};
inline constexpr BilingualText kDryRunAdded{
    u"dry run: %1 would be added, %2 skipped; nothing written",
    u"試しの実行: %1件を足し、%2件を足しません。何も書いていません"};
// Left open at the end so that kCollectionHolds can follow on the same line: "3 added, 1 skipped:
// brodelia.dat holds 13 recipes (10 before)".
inline constexpr BilingualText kImportAdded{u"%1 added, %2 skipped: ",
                                            u"%1件を足し、%2件を足しませんでした。"};
// Singular or plural goes by the new total in %1; the earlier total in %3 stands in brackets
// without a noun.
inline constexpr CountedText kCollectionHolds{u"%2 holds %1 recipe (%3 before)",
                                              u"%2 holds %1 recipes (%3 before)",
                                              u"%2 のレシピは%1件です（前は%3件）"};

}  // namespace brodelia::cli::texts
