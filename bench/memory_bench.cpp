// Peak memory of the program with its main window open: on an empty table and
// on 1000 recipes full of full-width text. Each figure comes from a fresh
// brodelia_memprobe process, reported as the counter peak_MiB.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "common/messagebox.h"
#include "fullwidthstore.h"
#include "store/databasefile.h"

extern char** environ;

namespace brodelia {
namespace {

class SilentMessageBox : public MessageBox {
public:
    MessageAnswer ask(const QString&, const QString&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Abort;
    }
};

// Runs the probe on `folder` without a shell and returns its answer in KiB, or
// -1 when it failed.
long ProbePeakKiB(const QByteArray& folder) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char probe[] = BRODELIA_MEMPROBE;
    char* argv[] = {probe, const_cast<char*>(folder.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv, environ);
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

void BM_PeakMemoryWithWindowOpen(benchmark::State& state) {
    const int recipes = int(state.range(0));
    QTemporaryDir folder;
    SilentMessageBox box;
    SaveDatabase(*FullWidthStore(recipes), folder.filePath(QStringLiteral("brodelia.dat")), box);

    long peakKiB = 0;
    for (auto _ : state) {
        peakKiB = ProbePeakKiB(QFile::encodeName(folder.path()));
        if (peakKiB < 0) state.SkipWithError("the memory probe failed");
    }
    state.counters["recipes"] = recipes;
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}
BENCHMARK(BM_PeakMemoryWithWindowOpen)->Arg(0)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brodelia
