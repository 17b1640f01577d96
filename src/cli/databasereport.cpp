#include "databasereport.h"

#include <QFileInfo>

#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "exchange/recipetexts.h"

namespace brodelia::cli {

QStringList DamageReasons(const DatabaseScan& scan) {
    QStringList reasons;
    if (scan.access != DatabaseScan::Access::Read || scan.loadable()) return reasons;
    if (!scan.hasCount) {
        reasons.append(
            QStringLiteral("the file has %1 bytes, too few for the count").arg(scan.size));
        return reasons;
    }
    if (scan.count < 0)
        reasons.append(QStringLiteral("the count is negative (%1)").arg(scan.count));
    if (scan.count > kTablePositions) {
        reasons.append(QStringLiteral("the count (%1) is more than the %2 recipes the table holds")
                           .arg(scan.count)
                           .arg(kTablePositions));
    }
    if (scan.count > scan.wholeRecords) {
        reasons.append(QStringLiteral("the count says %1 records, but only %2 whole records are "
                                      "present")
                           .arg(scan.count)
                           .arg(scan.wholeRecords));
    }
    return reasons;
}

QString AccessProblem(const DatabaseScan& scan) {
    switch (scan.access) {
        case DatabaseScan::Access::Read:
            return {};
        case DatabaseScan::Access::Missing:
            return kNoSuchFile;
        case DatabaseScan::Access::NotRegularFile:
            return kNotARegularFile;
        case DatabaseScan::Access::Unreadable:
            return scan.error;
    }
    return {};
}

QString LockRefusal(const FolderLock::Taken& taken) {
    switch (taken.refusal) {
        case FolderLock::Refusal::None:
            break;
        case FolderLock::Refusal::InUse:
            return QStringLiteral(
                       "the recipes in %1 are open in a Brodelia window; close it and "
                       "try again")
                .arg(taken.folder);
        case FolderLock::Refusal::SameFile:
            return QStringLiteral("%1 and %2 are one file").arg(taken.name, taken.otherName);
        case FolderLock::Refusal::CannotLock:
            return QStringLiteral(
                       "%1 cannot be locked against a second program: its folder %2 "
                       "cannot be read and the file is not there")
                .arg(taken.name, taken.folder);
    }
    return {};
}

QStringList LeftoverLines(const QString& fileName) {
    QStringList lines;
    for (const QString& leftover : LeftoverNewFiles(fileName)) {
        lines.append(QStringLiteral("left over from a save that was cut short: %1 (%2 bytes; the "
                                    "next save removes it)")
                         .arg(leftover)
                         .arg(QFileInfo(leftover).size()));
    }
    return lines;
}

QString RecordLabel(const RecipeTable& table, int k) {
    const QString name = ShortFieldText(table.fieldView(k, RecipeField::Name));
    return name.isEmpty() ? QStringLiteral("record %1").arg(k)
                          : QStringLiteral("record %1 (%2)").arg(k).arg(name);
}

}  // namespace brodelia::cli
