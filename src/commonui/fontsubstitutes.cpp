/*
 * Maps the design's font names to substitute families from one table, in two ways.
 * RegisterFontSubstitutes hands the candidate lists to Qt's own substitution, while
 * InstalledFamily picks one installed family per name and remembers it. Both go through
 * Substitutes, so they keep the same order of preference.
 */
#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>

#include "designfamilies.h"

namespace brodelia {
namespace {

struct DesignFontSubstitutes {
    QString designFamily;
    std::array<QString, 2> substitutes;  // best first; an empty one stands for none
};

const std::array<DesignFontSubstitutes, 9> kSubstitutes{{
    {kMincho, {QStringLiteral("IPAMincho")}},
    {kPMincho, {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")}},
    {kGothic, {QStringLiteral("IPAGothic")}},
    {kPGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
    {kTimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    {kCenturyGothic, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    {kBritannicBold, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    {kBraggadocio, {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")}},
    {kMaturaScript, {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")}},
}};

QStringList Substitutes(const DesignFontSubstitutes& entry) {
    QStringList families;
    for (const QString& family : entry.substitutes) {
        // A table row with a single substitute leaves the second string empty; it must not reach
        // Qt as a family name.
        if (!family.isEmpty()) families.append(family);
    }
    return families;
}

// Every design name resolved against the installed families in one pass.
QHash<QString, QString> ResolveDesignFamilies() {
    const QStringList installedList = QFontDatabase::families();
    const QSet<QString> installed(installedList.cbegin(), installedList.cend());
    QHash<QString, QString> resolved;
    for (const DesignFontSubstitutes& entry : kSubstitutes) {
        for (const QString& family : Substitutes(entry)) {
            if (installed.contains(family)) {
                resolved.insert(entry.designFamily, family);
                // The first hit wins: with IPAPMincho missing and IPAMincho installed, kPMincho
                // resolves to IPAMincho. A name without a hit gets no entry.
                break;
            }
        }
    }
    return resolved;
}

}  // namespace

void RegisterFontSubstitutes() {
    for (const DesignFontSubstitutes& entry : kSubstitutes) {
        QFont::insertSubstitutions(entry.designFamily, Substitutes(entry));
    }
}

QString InstalledFamily(const QString& designFamily) {
    // Filled at the first call, which needs the application object to exist because it queries the
    // font database. Fonts installed later are not noticed.
    static const QHash<QString, QString> resolved = ResolveDesignFamilies();
    return resolved.value(designFamily, designFamily);
}

}  // namespace brodelia
