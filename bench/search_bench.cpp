#include <benchmark/benchmark.h>

#include <QString>
#include <memory>

#include "search/criteriamatcher.h"
#include "search/searchcriteria.h"
#include "store/recipetable.h"

namespace brodelia {
namespace {

using namespace Qt::StringLiterals;

constexpr int kRecipes = 1000;

// A full table of recipes whose texts differ from record to record but share
// the fragments and numbers the criteria below look for.
std::unique_ptr<RecipeTable> FullTable() {
    auto table = std::make_unique<RecipeTable>();
    for (int i = 1; i <= kRecipes; ++i) {
        const QString n = QString::number(i);
        table->storeField(i, RecipeField::Name, u"家庭風カレー 第"_s + n + u"番"_s);
        table->storeField(i, RecipeField::Genre, u"洋食 "_s + n);
        table->storeField(i, RecipeField::Calories, u"320"_s);
        table->storeField(i, RecipeField::ExchangeUnits, u"4.0"_s);
        table->storeField(i, RecipeField::Salt, u"2.5"_s);
        table->storeField(i, RecipeField::Reserved, QString());
        table->storeField(i, RecipeField::Ingredients,
                          u"鶏もも肉 %1g\r\n玉ねぎ 2個\r\n人参 1本\r\nじゃがいも 3個\r\n"
                          u"カレールウ 1箱\r\nサラダ油 大さじ1\r\n水 800cc\r\n塩 少々"_s.arg(n));
        table->storeField(
            i, RecipeField::Method,
            QString(u"鍋に油を熱し、肉と野菜を炒める。水を加えて二十分煮込む。"_s).repeated(12) +
                u"火を止めてルウを溶かし、とろみがつくまで煮る。"_s + n);
        table->storeField(i, RecipeField::Memo, u"辛口が好みなら一味を添える。"_s + n);
    }
    return table;
}

// Where the criterion read from `box` stands among the 21.
int CriterionIndex(ScreenBox box) {
    for (int i = 0; i < kCriteriaCount; ++i)
        if (kCriteria[i].box == box) return i;
    return -1;
}

// The scan as the search runs it: the criteria prepared once, then every record.
int CountMatches(const SearchCriteria& criteria, const RecipeTable& table) {
    const CriteriaMatcher matcher(criteria);
    int matches = 0;
    for (int i = 1; i <= kRecipes; ++i)
        if (matcher.matches(table, i)) ++matches;
    return matches;
}

void RunScan(benchmark::State& state, const SearchCriteria& criteria) {
    const auto table = FullTable();
    int matches = 0;
    for (auto _ : state) {
        matches = CountMatches(criteria, *table);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
}

// Every criterion has text and every recipe passes all 21 tests, so no record
// stops early: the dearest search there is.
void BM_ScanAllCriteriaMatching(benchmark::State& state) {
    SearchCriteria criteria;
    criteria.texts = {
        u"カレー"_s, u"洋食"_s,     u"玉ねぎ"_s, u"鶏もも肉"_s, u"人参"_s,   u"じゃがいも"_s,
        u"ルウ"_s,   u"サラダ油"_s, u"水"_s,     u"塩 少々"_s,  u"とろみ"_s, u"一味"_s,
        u"320"_s,    u"2.5"_s,      u"200"_s,    u"400"_s,      u"1"_s,      u"3"_s,
        u"4"_s,      u"3"_s,        u"5"_s,
    };
    RunScan(state, criteria);
}
BENCHMARK(BM_ScanAllCriteriaMatching)->Unit(benchmark::kMicrosecond);

// One fragment of the name, found in every record.
void BM_ScanOneNameFragment(benchmark::State& state) {
    SearchCriteria criteria;
    criteria.texts[CriterionIndex(ScreenBox::Name)] = u"カレー"_s;
    RunScan(state, criteria);
}
BENCHMARK(BM_ScanOneNameFragment)->Unit(benchmark::kMicrosecond);

// One fragment of the method that no record holds, so every 1600-character
// field is read to its end.
void BM_ScanOneMissingMethodFragment(benchmark::State& state) {
    SearchCriteria criteria;
    criteria.texts[CriterionIndex(ScreenBox::Method)] = u"蒸し焼き"_s;
    RunScan(state, criteria);
}
BENCHMARK(BM_ScanOneMissingMethodFragment)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brodelia
