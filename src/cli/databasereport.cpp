#include "databasereport.h"

#include "common/regularfile.h"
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

QString RecordLabel(const RecipeTable& table, int k) {
    const QString name = ShortFieldText(table.fieldView(k, RecipeField::Name));
    return name.isEmpty() ? QStringLiteral("record %1").arg(k)
                          : QStringLiteral("record %1 (%2)").arg(k).arg(name);
}

}  // namespace brodelia::cli
