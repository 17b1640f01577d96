#include "databasesaver.h"

#include <QtEndian>
#include <array>

#include "databasemessages.h"
#include "recordcodec.h"

namespace brodelia {

qint16 DatabaseSaver::save(const RecipeStore& store, const QString& fileName) {
    const auto open = [&] { return m_writer.open(fileName); };
    if (runStep(fileName, open) == StepOutcome::Aborted) return abort();

    std::array<char, 2> countBytes;
    qToLittleEndian<qint16>(store.RecipeCount, countBytes.data());
    const auto writeCount = [&] {
        return m_writer.writeAt(0, countBytes.data(), countBytes.size());
    };
    if (runStep(fileName, writeCount) == StepOutcome::Aborted) return abort();

    RecordCodec codec;
    std::array<char, kRecordWidth> recordBytes;
    for (int k = 1; k <= store.RecipeCount; ++k) {
        codec.encode(store.table.record(k), recordBytes.data());
        const auto writeRecord = [&] {
            return m_writer.writeAt(RecordFileOffset(k), recordBytes.data(), kRecordWidth);
        };
        if (runStep(fileName, writeRecord) == StepOutcome::Aborted) return abort();
    }

    const auto close = [&] { return m_writer.close(); };
    if (runStep(fileName, close) == StepOutcome::Aborted) return abort();
    return 0;
}

DatabaseSaver::StepOutcome DatabaseSaver::runStep(const QString& fileName,
                                                  const std::function<bool()>& step) {
    while (!step()) {
        const MessageAnswer answer = m_box.ask(WriteErrorPrompt(fileName), kWriteErrorTitle,
                                               MessageButtons::AbortRetryIgnore, MessageIcon::None);
        if (answer == MessageAnswer::Ignore) return StepOutcome::Skipped;
        // Any answer but Retry and Ignore ends the save, so a box closed some
        // other way can never make the save loop for ever.
        if (answer != MessageAnswer::Retry) return StepOutcome::Aborted;
    }
    return StepOutcome::Done;
}

qint16 DatabaseSaver::abort() {
    m_writer.close();
    return 1;
}

}  // namespace brodelia
