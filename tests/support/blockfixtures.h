#pragma once

#include <QByteArray>
#include <initializer_list>

// Recipe blocks as code page 932 bytes, written out by hand line by line.
namespace brodelia::test {

inline QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

inline QByteArray Stars(int count) { return QByteArray(count, '*'); }

inline QByteArray Spaces(int count) { return QByteArray(count, ' '); }

// Each line followed by CR LF.
inline QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The labels: full-width colon 81 46, full-width slash 81 5E, ideographic space 81 40.
inline const QByteArray kIngredientsLabel =
    Hex("8dde8140202097bf2834906c95aa298146");                       // 材　  料(4人分)：
inline const QByteArray kMethodLabel = Hex("8dec2082e82095fb8146");  // 作 り 方：
inline const QByteArray kMemoLabel = Hex("88ea8cfb838183828146");    // 一口メモ：
inline const QByteArray kGenreLabel = Hex("835783838393838b8146");   // ジャンル：
inline const QByteArray kCuisine = Hex("97bf979d");                  // 料理
inline const QByteArray kUnitsLabel = Hex("904895698cf08ab7925088ca8146");  // 食品交換単位：
inline const QByteArray kUnits = Hex("925088ca");                           // 単位
inline const QByteArray kEnergyLabel = Hex("944d97ca815e899695aa8146");     // 熱量／塩分：

// The texts of the 肉じゃが example.
inline const QByteArray kNikujaga = Hex("93f782b682e182aa");                // 肉じゃが
inline const QByteArray kWashoku = Hex("98619048");                         // 和食
inline const QByteArray kPotatoes = Hex("82b682e182aa82a282e08140348cc2");  // じゃがいも　4個
inline const QByteArray kBeef = Hex("8b8d93f7814032303067");                // 牛肉　200g
inline const QByteArray kSimmer = Hex("8dde97bf82f093e782c58ecf82e98142");  // 材料を鍋で煮る。
inline const QByteArray kTastyCold =
    Hex("97e282df82c482e094fc96a182b582a28142");  // 冷めても美味しい。

// 肉じゃが typed into the empty screen: name, genre 和食, calories 280, salt 2.1,
// units 3.5, two lines of ingredients, one of method, one of memo.
inline QByteArray NikujagaBlock() {
    return Lines({
        Stars(33) + " " + kNikujaga + " " + Stars(33),
        kIngredientsLabel,
        kPotatoes,
        kBeef,
        kMethodLabel,
        kSimmer,
        "",
        kMemoLabel + kTastyCold,
        kGenreLabel + kWashoku + kCuisine,
        kUnitsLabel + "3.5" + kUnits,
        kEnergyLabel + "280(kcal) / 2.1(g)",
        Stars(76),
        "",
    });
}

// Every box empty.
inline QByteArray EmptyBlock() {
    return Lines({
        Stars(37) + "  " + Stars(37),
        kIngredientsLabel,
        "",
        kMethodLabel,
        "",
        "",
        kMemoLabel,
        kGenreLabel + kCuisine,
        kUnitsLabel + kUnits,
        kEnergyLabel + "(kcal) / (g)",
        Stars(76),
        "",
    });
}

}  // namespace brodelia::test
