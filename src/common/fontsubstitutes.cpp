/*
 * Maps the design's font names to available families in two ways from one table: through Qt's own
 * substitution lists, and through a lookup that returns a family name directly. The lookup
 * resolves the table once and keeps the answers.
 */
#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>

namespace brodelia {
namespace {

struct DesignFontSubstitutes {
    const char16_t* designFamily;
    std::array<const char16_t*, 2> substitutes;
};

// The order is the preference: the first installed name wins, and nullptr fills an unused second
// place.
constexpr std::array<DesignFontSubstitutes, 9> kSubstitutes{{
    {u"ＭＳ 明朝", {u"IPAMincho", nullptr}},
    {u"ＭＳ Ｐ明朝", {u"IPAPMincho", u"IPAMincho"}},
    {u"ＭＳ ゴシック", {u"IPAGothic", nullptr}},
    {u"ＭＳ Ｐゴシック", {u"IPAPGothic", u"IPAGothic"}},
    {u"Times New Roman", {u"Liberation Serif", u"DejaVu Serif"}},
    {u"Century Gothic", {u"DejaVu Sans", u"Liberation Sans"}},
    {u"Britannic Bold", {u"DejaVu Sans", u"Liberation Sans"}},
    {u"Braggadocio", {u"DejaVu Serif", u"Liberation Serif"}},
    {u"Matura MT Script Capitals", {u"DejaVu Serif", u"Liberation Serif"}},
}};

QStringList Substitutes(const DesignFontSubstitutes& entry) {
    QStringList families;
    for (const char16_t* family : entry.substitutes) {
        if (family) families.append(QString::fromUtf16(family));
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
                // With IPAMincho installed but not IPAPMincho, "ＭＳ Ｐ明朝" maps to IPAMincho; with
                // neither, it gets no entry.
                resolved.insert(QString::fromUtf16(entry.designFamily), family);
                break;
            }
        }
    }
    return resolved;
}

}  // namespace

void RegisterFontSubstitutes() {
    for (const DesignFontSubstitutes& entry : kSubstitutes) {
        QFont::insertSubstitutions(QString::fromUtf16(entry.designFamily), Substitutes(entry));
    }
}

QString InstalledFamily(const QString& designFamily) {
    // Filled on the first call, so the font database must be usable by then, and fonts installed
    // later are not noticed.
    static const QHash<QString, QString> resolved = ResolveDesignFamilies();
    // A name without an entry comes back unchanged.
    return resolved.value(designFamily, designFamily);
}

}  // namespace brodelia
