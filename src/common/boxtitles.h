#pragma once

#include <QString>

namespace brodelia {

// The titles that the boxes of several subsystems share.
inline const QString kWriteErrorTitle = QStringLiteral("Write ERROR");
inline const QString kNoticeTitle = QStringLiteral("お知らせ");

}  // namespace brodelia
