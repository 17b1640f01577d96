#include "databasesaver.h"

#include <QtEndian>
#include <algorithm>
#include <array>

#include "databasemessages.h"

namespace brodelia {

qint16 DatabaseSaver::save(const QByteArray& file, const QString& fileName,
                           const std::function<bool()>& beforeOpen) {
    const qint16 recipeCount = qFromLittleEndian<qint16>(file.constData());
    m_fileName = fileName;
    const auto open = [&] { return (!beforeOpen || beforeOpen()) && m_writer.open(fileName); };
    if (runStep(open) != StepOutcome::Done) return abort();

    const bool countFirst = !m_writer.writesInPlace();
    const auto count = [&] {
        return writeCount(countFirst ? recipeCount : std::min(recipeCount, wholeRecordsWritten()));
    };
    if (countFirst && runStep(count) == StepOutcome::Aborted) return abort();
    if (!writeRecords(file, recipeCount)) return abort();
    if (!countFirst && runStep(count) == StepOutcome::Aborted) return abort();

    const auto close = [&] { return settleCount() && m_writer.close(); };
    const StepOutcome closed = runStep(close);
    if (closed == StepOutcome::Aborted) return abort();
    // A skipped close leaves the file as it was before the save.
    if (closed == StepOutcome::Skipped) m_writer.discard();
    return 0;
}

// Returns false when the user chose Abort.
bool DatabaseSaver::writeRecords(const QByteArray& file, qint16 count) {
    for (int k = 1; k <= count; ++k) {
        const auto writeRecord = [&] {
            return m_writer.writeAt(RecordFileOffset(k), file.constData() + RecordFileOffset(k),
                                    kRecordWidth);
        };
        if (runStep(writeRecord) == StepOutcome::Aborted) return false;
    }
    return true;
}

bool DatabaseSaver::writeCount(qint16 count) {
    std::array<char, 2> bytes;
    qToLittleEndian<qint16>(count, bytes.data());
    return m_writer.writeAt(0, bytes.data(), bytes.size());
}

qint16 DatabaseSaver::wholeRecordsWritten() const {
    const qint64 size = m_writer.size();
    if (size < RecordFileOffset(1)) return 0;
    return qint16(std::min<qint64>(kTablePositions, (size - RecordFileOffset(1)) / kRecordWidth));
}

// Lowers the count to the whole records present when skipped steps left fewer.
bool DatabaseSaver::settleCount() {
    if (!m_writer.isOpen()) return true;
    std::array<char, 2> bytes;
    const qint16 whole = wholeRecordsWritten();
    if (m_writer.readAt(0, bytes.data(), bytes.size()) == qsizetype(bytes.size())) {
        const qint16 count = qFromLittleEndian<qint16>(bytes.data());
        if (count >= 0 && count <= whole) return true;
    }
    return writeCount(whole);
}

DatabaseSaver::StepOutcome DatabaseSaver::runStep(const std::function<bool()>& step) {
    while (!step()) {
        const MessageAnswer answer = m_box.ask(WriteErrorPrompt(m_fileName), kWriteErrorTitle,
                                               MessageButtons::AbortRetryIgnore, MessageIcon::None);
        if (answer == MessageAnswer::Ignore) return StepOutcome::Skipped;
        // Any answer but Retry and Ignore ends the save, so a box closed some
        // other way can never make the save loop for ever.
        if (answer != MessageAnswer::Retry) return StepOutcome::Aborted;
    }
    return StepOutcome::Done;
}

qint16 DatabaseSaver::abort() {
    m_writer.discard();
    return 1;
}

}  // namespace brodelia
