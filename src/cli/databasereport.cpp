/*
 * Puts scan results, lock refusals, leftover files and record names into words for the commands to
 * print. File problems come in two layers: AccessProblem speaks for a file that was not read,
 * DamageReasons for one that was read but is not loadable. CollectionProblem joins them into one
 * text, and an empty text tells the caller to go on.
 */
#include "databasereport.h"

#include <QFileInfo>

#include "clitexts.h"
#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "exchange/recipetexts.h"
#include "language.h"

namespace brodelia::cli {

QStringList DamageReasons(const DatabaseScan& scan) {
    QStringList reasons;
    if (scan.access != DatabaseScan::Access::Read || scan.loadable()) return reasons;
    // Without a count there is nothing for the checks below to compare, so this reason stands
    // alone.
    if (!scan.hasCount) {
        reasons.append(Local(texts::kTooShortForCount, scan.size));
        return reasons;
    }
    if (scan.count < 0) reasons.append(Local(texts::kNegativeCount).arg(scan.count));
    if (scan.count > kTablePositions) {
        reasons.append(Local(texts::kCountAboveTable).arg(scan.count).arg(kTablePositions));
    }
    // Checked apart from the table's limit, so one count can give both reasons. A count of 5 over
    // 3 whole records gives this one.
    if (scan.count > scan.wholeRecords) {
        reasons.append(Local(texts::kCountSays, scan.count) +
                       Local(texts::kOnlyWholeRecords, scan.wholeRecords));
    }
    return reasons;
}

QString AccessProblem(const DatabaseScan& scan) {
    switch (scan.access) {
        case DatabaseScan::Access::Read:
            return {};
        case DatabaseScan::Access::Missing:
            return Local(kNoSuchFile);
        case DatabaseScan::Access::NotRegularFile:
            return Local(kNotARegularFile);
        case DatabaseScan::Access::Unreadable:
            return scan.error;
    }
    return {};
}

QString CollectionProblem(const DatabaseScan& scan) {
    // Access comes first: DamageReasons is empty for a file that was not read, which alone would
    // look like no problem.
    if (const QString problem = AccessProblem(scan); !problem.isEmpty()) return problem;
    return DamageReasons(scan).join(Local(texts::kListSeparator));
}

bool IsDamaged(const DatabaseScan& scan) {
    return AccessProblem(scan).isEmpty() && !DamageReasons(scan).isEmpty();
}

QString LockRefusal(const FolderLock::Taken& taken) {
    switch (taken.refusal) {
        case FolderLock::Refusal::None:
            break;
        case FolderLock::Refusal::InUse:
            return Local(texts::kOpenInWindow).arg(taken.folder);
        case FolderLock::Refusal::SameFile:
            // Both names go in with one arg() call, so a "%1" or "%2" inside a file name is not
            // taken for a place.
            return Local(texts::kSameFile).arg(taken.name, taken.otherName);
        case FolderLock::Refusal::CannotLock:
            return Local(texts::kCannotLock).arg(taken.name, taken.folder);
    }
    return {};
}

QStringList LeftoverLines(const QString& fileName) {
    QStringList lines;
    for (const QString& leftover : LeftoverNewFiles(fileName)) {
        lines.append(Local(texts::kLeftover)
                         .arg(leftover, Local(texts::kBytes, QFileInfo(leftover).size())));
    }
    return lines;
}

QString RecordLabel(const RecipeTable& table, int k) {
    const QString name = ShortFieldText(table.fieldView(k, RecipeField::Name));
    // The name goes in last, so a "%1" in a recipe's name is left as it is.
    return name.isEmpty() ? Local(texts::kRecordLabel).arg(k)
                          : Local(texts::kNamedRecordLabel).arg(k).arg(name);
}

QString LocalFieldName(RecipeField field) {
    return InJapanese() ? FieldCaption(field) : FieldName(field);
}

}  // namespace brodelia::cli
