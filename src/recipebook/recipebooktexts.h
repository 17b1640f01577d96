#pragma once

#include <QString>

// The fixed texts of the main window's commands that change the collection.
namespace brodelia::recipebooktexts {

// Confirmations of the three commands that change the collection.
inline const QString kRegisterPrompt =
    QStringLiteral("このお料理のデータを登録してもよろしいですね。");
inline const QString kRegisterTitle = QStringLiteral("データ登録の確認");
inline const QString kUpdatePrompt =
    QStringLiteral("このお料理のデータを更新してもよろしいですね。");
inline const QString kUpdateTitle = QStringLiteral("データ更新の確認");
inline const QString kDeletePrompt =
    QStringLiteral("このお料理のデータを削除してもよろしいですね。");
inline const QString kDeleteTitle = QStringLiteral("データ削除の確認");
inline const QString kTableFullPrompt =
    QStringLiteral("登録できるお料理は1000品までです。これ以上は登録できません。");

}  // namespace brodelia::recipebooktexts
