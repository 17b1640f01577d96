// The start race: the program opening on 1000 full-width recipes, the minimal
// Qt window with one Japanese label, and, where Debian's anymeal is installed,
// that peer recipe manager on an empty database. Each start is a fresh process
// on the X display of DISPLAY (make race provides one), timed from exec to its
// first painted window; the programs take turns, and the medians and their
// ratios are the counters. BRODELIA_RACE_ROUNDS sets the starts per program
// (at least 7, 9 unless set); BRODELIA_RACE_PROGRAM races another build of the
// program instead of this one, for a before-and-after in one run.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "firstpaintclock.h"
#include "fullwidthstore.h"

namespace brodelia {
namespace {

constexpr int kLeastRounds = 7;
constexpr int kDefaultRounds = 9;

struct Racer {
    std::string name;
    StartCommand command;
    std::vector<double> times{};
};

int Rounds() {
    const int asked = qEnvironmentVariableIntValue("BRODELIA_RACE_ROUNDS");
    return asked == 0 ? kDefaultRounds : std::max(asked, kLeastRounds);
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every racer on the X platform, whatever the benchmark itself runs on.
StartCommand OnX(std::string program, const QString& folder) {
    return {.program = std::move(program),
            .arguments = {},
            .folder = Path(folder),
            .environment = {{"QT_QPA_PLATFORM", "xcb"}}};
}

// The peer keeps its database under its home folder: an empty home gives it
// an empty database, created by its first (untimed) start.
StartCommand PeerOnEmptyDatabase(const QString& program, const QString& home) {
    StartCommand command = OnX(Path(program), home);
    command.environment["HOME"] = Path(home);
    command.environment["XDG_DATA_HOME"] = Path(home + QStringLiteral("/.local/share"));
    command.environment["XDG_CONFIG_HOME"] = Path(home + QStringLiteral("/.config"));
    return command;
}

void BM_StartRace(benchmark::State& state) {
    FirstPaintClock clock;
    if (!clock.fault().empty()) {
        state.SkipWithError(clock.fault().c_str());
        return;
    }
    QTemporaryDir recipes;
    QTemporaryDir peerHome;
    if (!WriteFullWidthDatabase(kTablePositions,
                                recipes.filePath(QStringLiteral("brodelia.dat")))) {
        state.SkipWithError("the database could not be written");
        return;
    }
    const QByteArray programPath = qEnvironmentVariableIsEmpty("BRODELIA_RACE_PROGRAM")
                                       ? QByteArrayLiteral(BRODELIA_PROGRAM)
                                       : qgetenv("BRODELIA_RACE_PROGRAM");
    std::vector<Racer> racers{{"brodelia", OnX(programPath.toStdString(), recipes.path())},
                              {"minimal", OnX(BRODELIA_MINIMALWINDOW, QDir::tempPath())}};
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("anymeal"));
    if (!peer.isEmpty()) racers.push_back({"anymeal", PeerOnEmptyDatabase(peer, peerHome.path())});

    const int rounds = Rounds();
    for (auto _ : state) {
        // One untimed start each first, so every racer starts with warm caches.
        for (Racer& racer : racers) clock.timeStart(racer.command);
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t turn = 0; turn < racers.size(); ++turn) {
                Racer& racer = racers[(round + turn) % racers.size()];
                const double ms = clock.timeStart(racer.command);
                if (ms < 0) {
                    state.SkipWithError((racer.name + " painted no window").c_str());
                    return;
                }
                racer.times.push_back(ms);
            }
        }
    }
    const double program = Median(racers[0].times);
    state.counters["rounds"] = rounds;
    for (const Racer& racer : racers) state.counters[racer.name + "_ms"] = Median(racer.times);
    state.counters["vs_minimal"] = program / Median(racers[1].times);
    if (racers.size() > 2) state.counters["vs_anymeal"] = program / Median(racers[2].times);
}
BENCHMARK(BM_StartRace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brodelia
