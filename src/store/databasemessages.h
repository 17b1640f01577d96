#pragma once

#include <QString>

namespace brodelia {

// The boxes of the database file. The prefix is "brodelia File '" whatever file
// is named; the name is shown exactly as the caller passed it.
inline QString ReadErrorPrompt(const QString& fileName) {
    return QStringLiteral("brodelia File '") + fileName + QStringLiteral("' cannot read.");
}

inline QString WriteErrorPrompt(const QString& fileName) {
    return QStringLiteral("brodelia File '") + fileName + QStringLiteral("' cannot write.");
}

inline const QString kReadErrorTitle = QStringLiteral("Read ERROR");
inline const QString kWriteErrorTitle = QStringLiteral("Write ERROR");

}  // namespace brodelia
