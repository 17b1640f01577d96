// The saved pages of 40 recipe sites (webpages.tar.xz, kept beside the
// project's clone, not in it) against what a widely used scraping library reads
// from each: the name, every ingredient line and every step must arrive from
// at least 95 % of the pages, and the calories where the page states them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "exchange/htmldocument.h"
#include "exchange/htmlpage.h"
#include "exchangefixtures.h"

namespace brodelia {
namespace {

using test::FieldOf;

// Pages whose markup does not hold what the library reads from the site's own
// markup, and why.
const QMap<QString, QString> kPagesBeyondSchemaOrg = {
    {QStringLiteral("10-mollybaz.com.html"),
     QStringLiteral("no schema.org Recipe, and no class or heading names its ingredients")},
    {QStringLiteral("24-pickuplimes.com.html"),
     QStringLiteral("the JSON-LD states other ingredients than the page shows")},
};

QString Archive() {
    for (const char* path : {BRODELIA_SHARED_DIR "/webpages.tar.xz"}) {
        if (QFile::exists(QString::fromUtf8(path))) return QString::fromUtf8(path);
    }
    return {};
}

// A text as a reader sees it: entities decoded, tags left out, then only its
// words and numbers, in lower case: the library the expected texts come from
// reads some sites' own markup, which words a line slightly otherwise
// ("butter softened" for "butter (softened)", a check box "▢" before it), and
// in their compatibility forms, as the page's own markup may write "½" where
// its JSON-LD writes "1/2".
QString Folded(const QString& text) {
    const QByteArray page = "<body><p>" + text.toUtf8() + "</p></body>";
    const HtmlDocument document = HtmlDocument::fromUtf8(page);
    QString words = (document.root() ? RawText(document.root()) : text)
                        .normalized(QString::NormalizationForm_KC);
    for (QChar& c : words) {
        if (!c.isLetterOrNumber()) c = u' ';
    }
    return words.simplified().toLower();
}

QStringList FoldedLines(const QString& field) {
    QStringList lines;
    for (const QString& line : field.split(QStringLiteral("\r\n"))) {
        const QString folded = Folded(line);
        if (!folded.isEmpty()) lines.append(folded);
    }
    return lines;
}

QStringList FoldedList(const QJsonValue& list) {
    QStringList lines;
    for (const QJsonValue& item : list.toArray()) {
        const QString folded = Folded(item.toString());
        if (!folded.isEmpty()) lines.append(folded);
    }
    return lines;
}

// The words of a line in their order of spelling: some sites' JSON-LD puts
// the amount after the ingredient ("múka hladká, 460 g").
QString WordSet(const QString& line) {
    QStringList words = line.split(u' ');
    words.sort();
    return words.join(u' ');
}

// Every expected ingredient among ours, in its order; ours may hold more
// (group headings).
QString MissingIngredient(const QStringList& ours, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : expected) {
        while (at < ours.size() && WordSet(ours[at]) != WordSet(line)) ++at;
        if (at == ours.size()) return line;
        ++at;
    }
    return {};
}

// Every expected step's text in our method, in its order; a page's JSON-LD
// may cut its steps otherwise than its markup shows them, and ours holds the
// section headings too.
QString MissingStep(const QStringList& ours, const QStringList& expected) {
    const QString method = ours.join(u' ');
    qsizetype at = 0;
    for (const QString& step : expected) {
        const qsizetype found = method.indexOf(step, at);
        if (found < 0) return step;
        at = found + step.size();
    }
    return {};
}

// Why the page's recipe does not match what the expected file says, or empty.
QString Mismatch(const QString& page, const QJsonObject& expected) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
    const ImportOutcome outcome = ImportHtml(file.readAll());
    if (outcome.error) return outcome.error->what.english;
    const QString title = Folded(expected.value(QStringLiteral("title")).toString());
    const auto recipe = std::find_if(
        outcome.recipes.begin(), outcome.recipes.end(),
        [&](const ImportedRecipe& r) { return Folded(FieldOf(r, RecipeField::Name)) == title; });
    if (recipe == outcome.recipes.end()) {
        return QStringLiteral("no recipe named \"%1\" (first: \"%2\")")
            .arg(title, Folded(FieldOf(outcome.recipes.first(), RecipeField::Name)));
    }
    const QString ingredient =
        MissingIngredient(FoldedLines(FieldOf(*recipe, RecipeField::Ingredients)),
                          FoldedList(expected.value(QStringLiteral("ingredients"))));
    if (!ingredient.isNull()) return QStringLiteral("ingredient missing: ") + ingredient;
    const QString step =
        MissingStep(FoldedLines(FieldOf(*recipe, RecipeField::Method)),
                    FoldedList(expected.value(QStringLiteral("instructions_list"))));
    if (!step.isNull()) return QStringLiteral("step missing: ") + step;
    const bool statesCalories =
        expected.value(QStringLiteral("nutrients")).toObject().contains(QStringLiteral("calories"));
    if (statesCalories && FieldOf(*recipe, RecipeField::Calories).isEmpty()) {
        return QStringLiteral("calories missing");
    }
    return {};
}

TEST(SavedPages, NameIngredientsStepsAndCaloriesArriveWhereTheMarkupHoldsThem) {
    const QString archive = Archive();
    if (archive.isEmpty()) GTEST_SKIP() << "webpages.tar.xz not found beside the project";
    QTemporaryDir dir;
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"),
                                {QStringLiteral("xJf"), archive, QStringLiteral("-C"), dir.path()}),
              0);
    QDir pages(dir.path());
    if (pages.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1) {
        pages.cd(pages.entryList(QDir::Dirs | QDir::NoDotAndDotDot).first());
    }
    const QStringList names = pages.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    int passed = 0;
    for (const QString& name : names) {
        QFile expectedFile(pages.filePath(
            QString(name).replace(QStringLiteral(".html"), QStringLiteral(".expected.json"))));
        ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString why = Mismatch(pages.filePath(name),
                                     QJsonDocument::fromJson(expectedFile.readAll()).object());
        if (why.isEmpty()) {
            ++passed;
        } else if (kPagesBeyondSchemaOrg.contains(name)) {
            std::printf("  %s: %s (%s)\n", qPrintable(name), qPrintable(why),
                        qPrintable(kPagesBeyondSchemaOrg.value(name)));
        } else {
            ADD_FAILURE() << name.toStdString() << ": " << why.toStdString();
        }
    }
    std::printf("%d of %lld saved pages arrive whole\n", passed,
                static_cast<long long>(names.size()));
    EXPECT_GE(passed * 100, names.size() * 95) << "fewer than 95 % of the pages arrive whole";
}

}  // namespace
}  // namespace brodelia
