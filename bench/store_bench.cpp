// Load and save of a full table of full-width recipes, beside a raw read and
// write of the same 2,276,002 bytes, so that the cost of the record format and
// the code page 932 conversion can be read off as a ratio.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/messagebox.h"
#include "fullwidthstore.h"
#include "store/databasefile.h"
#include "store/databasesaver.h"
#include "store/recipetable.h"

namespace brodelia {
namespace {

// Ends the benchmark with an error instead of answering a box, since a
// benchmark run that fails a step measures nothing.
class FailingMessageBox : public MessageBox {
public:
    explicit FailingMessageBox(benchmark::State& state) : m_state(state) {}
    MessageAnswer ask(const QString& prompt, const QString&, MessageButtons, MessageIcon) override {
        m_state.SkipWithError(prompt.toStdString().c_str());
        return MessageAnswer::Abort;
    }

private:
    benchmark::State& m_state;
};

constexpr qint64 kFullFileBytes = 2 + qint64(kRecordWidth) * kTablePositions;

class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("brodelia.dat"));
        m_store = FullWidthStore(kTablePositions);
    }
    void TearDown(const benchmark::State&) override {
        m_store.reset();
        m_dir.reset();
    }

protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<RecipeStore> m_store;
};

BENCHMARK_F(StoreFixture, SaveDatabase)(benchmark::State& state) {
    FailingMessageBox box(state);
    for (auto _ : state) benchmark::DoNotOptimize(SaveDatabase(*m_store, m_path, box));
    state.SetBytesProcessed(state.iterations() * kFullFileBytes);
}

BENCHMARK_F(StoreFixture, LoadDatabase)(benchmark::State& state) {
    FailingMessageBox box(state);
    SaveDatabase(*m_store, m_path, box);
    RecipeStore loaded;
    for (auto _ : state) {
        loaded.recipeCount = 0;
        LoadDatabase(loaded, m_path, box);
        if (loaded.recipeCount != kTablePositions)
            state.SkipWithError("the load read too few records");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFullFileBytes);
}

// The bytes that SaveDatabase writes for the full table.
QByteArray SavedBytes(benchmark::State& state, const RecipeStore& store, const QString& path) {
    FailingMessageBox box(state);
    SaveDatabase(store, path, box);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read the saved file");
    QByteArray bytes = file.readAll();
    if (bytes.size() != kFullFileBytes) state.SkipWithError("the saved file has the wrong size");
    return bytes;
}

// The check a save makes before it writes: has another program changed the
// file since this run read it? A file changed in the last two seconds (the
// one a save just wrote) is read and hashed whole; an older one that its
// status proves untouched is not read.
void CheckForAnOutsideChange(benchmark::State& state, const RecipeStore& store, const QString& path,
                             bool settled) {
    FailingMessageBox box(state);
    SaveDatabase(store, path, box);
    if (settled) ::sleep(3);
    RecipeStore loaded;
    FileFingerprint read;
    LoadDatabase(loaded, path, box, &read);
    for (auto _ : state) {
        if (FileChangedSince(read, path, kDatabaseBytes))
            state.SkipWithError("the file was taken as changed");
    }
    state.SetBytesProcessed(state.iterations() * kFullFileBytes);
}

BENCHMARK_F(StoreFixture, OutsideChangeCheck)(benchmark::State& state) {
    CheckForAnOutsideChange(state, *m_store, m_path, false);
}

BENCHMARK_F(StoreFixture, OutsideChangeCheckOfASettledFile)(benchmark::State& state) {
    CheckForAnOutsideChange(state, *m_store, m_path, true);
}

BENCHMARK_F(StoreFixture, RawWrite)(benchmark::State& state) {
    const QByteArray bytes = SavedBytes(state, *m_store, m_path);
    const QByteArray path = QFile::encodeName(m_path);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0666);
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
            state.SkipWithError("raw write failed");
        }
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kFullFileBytes);
}

BENCHMARK_F(StoreFixture, RawRead)(benchmark::State& state) {
    SavedBytes(state, *m_store, m_path);
    const QByteArray path = QFile::encodeName(m_path);
    QByteArray bytes(kFullFileBytes, Qt::Uninitialized);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0 || ::read(fd, bytes.data(), size_t(bytes.size())) != bytes.size()) {
            state.SkipWithError("raw read failed");
        }
        ::close(fd);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFullFileBytes);
}

}  // namespace
}  // namespace brodelia
