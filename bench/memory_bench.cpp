// Peak memory of the program with its main window open, on an empty table and
// on 1000 recipes full of full-width text, beside the minimal Qt window that
// shows one Japanese label. Each figure comes from a fresh process, since a
// peak can only be read off one: brodelia_memprobe for the program,
// brodelia_minimalwindow --peak for the yardstick, both in the same run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "fullwidthstore.h"

extern char** environ;

namespace brodelia {
namespace {

// Runs `program` with `argument` without a shell and returns its answer in KiB,
// or -1 when it failed.
long ProbePeakKiB(const char* program, const QByteArray& argument) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path(program);
    char* argv[] = {path.data(), const_cast<char*>(argument.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string answer;
    char chunk[64];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) answer.append(chunk, size_t(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::stol(answer);
}

double MiB(long kib) { return double(kib) / 1024.0; }

void BM_PeakMemoryWithWindowOpen(benchmark::State& state) {
    const int recipes = int(state.range(0));
    QTemporaryDir folder;
    if (!WriteFullWidthDatabase(recipes, folder.filePath(QStringLiteral("brodelia.dat")))) {
        state.SkipWithError("the database could not be written");
        return;
    }
    long peakKiB = 0;
    long minimalKiB = 0;
    for (auto _ : state) {
        peakKiB = ProbePeakKiB(BRODELIA_MEMPROBE, QFile::encodeName(folder.path()));
        minimalKiB = ProbePeakKiB(BRODELIA_MINIMALWINDOW, QByteArrayLiteral("--peak"));
        if (peakKiB < 0 || minimalKiB < 0) state.SkipWithError("a memory probe failed");
    }
    state.counters["recipes"] = recipes;
    state.counters["peak_MiB"] = MiB(peakKiB);
    state.counters["minimal_MiB"] = MiB(minimalKiB);
    state.counters["over_minimal_MiB"] = MiB(peakKiB - minimalKiB);
}
BENCHMARK(BM_PeakMemoryWithWindowOpen)
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brodelia
