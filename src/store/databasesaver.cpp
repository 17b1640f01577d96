#include "databasesaver.h"

#include <QtEndian>
#include <algorithm>
#include <array>

#include "databasemessages.h"

namespace brodelia {

qint16 DatabaseSaver::save(const QByteArray& file, const QString& fileName,
                           const std::function<bool()>& beforeOpen) {
    const auto recipeCount = qFromLittleEndian<qint16>(file.constData());
    m_fileName = fileName;
    m_replaced = false;
    m_exact = true;
    // The new file starts empty: of the old one it keeps only what this save
    // does not write, the steps skipped and the old records after the last.
    const auto open = [&] { return (!beforeOpen || beforeOpen()) && m_writer.open(fileName, 0); };
    if (runStep(open) != StepOutcome::Done) return abort();
    m_exact = !m_writer.writesInPlace();

    const bool countFirst = !m_writer.writesInPlace();
    const auto count = [&] {
        return writeCount(countFirst ? recipeCount : std::min(recipeCount, wholeRecordsWritten()));
    };
    const Span countBytes{0, RecordFileOffset(1)};
    if (countFirst && runStep(count, countBytes) == StepOutcome::Aborted) return abort();
    if (!writeRecords(file, recipeCount)) return abort();
    if (!countFirst && runStep(count, countBytes) == StepOutcome::Aborted) return abort();
    const auto oldRecords = [&] { return m_writer.keepOldBytes(file.size(), kDatabaseBytes); };
    if (runStep(oldRecords) == StepOutcome::Aborted) return abort();

    if (m_writer.size() != file.size()) m_exact = false;
    const StepOutcome closed = closeFile(file);
    if (closed == StepOutcome::Aborted) return abort();
    if (closed == StepOutcome::Skipped && !m_writer.wroteTarget()) {
        m_writer.discard();
        m_box.ask(LeftAsItWasPrompt(fileName), kNoticeTitle, MessageButtons::Ok,
                  MessageIcon::Exclamation);
        return 0;
    }
    m_writer.discard();
    m_replaced = true;
    return 0;
}

DatabaseSaver::StepOutcome DatabaseSaver::closeFile(const QByteArray& file) {
    const auto close = [&] {
        if (m_writer.syncFailed() && !m_writer.writeAt(0, file.constData(), file.size()))
            return false;
        return settleCount() && m_writer.close();
    };
    while (!close()) {
        if (m_writer.replacedTarget()) {
            m_box.ask(FolderNotFlushedPrompt(m_fileName), kNoticeTitle, MessageButtons::Ok,
                      MessageIcon::Exclamation);
            m_writer.discard();
            return StepOutcome::Done;
        }
        const MessageAnswer answer = askWriteError();
        if (answer == MessageAnswer::Ignore) {
            m_exact = false;
            return StepOutcome::Skipped;
        }
        if (answer != MessageAnswer::Retry) return StepOutcome::Aborted;
    }
    return StepOutcome::Done;
}

// Returns false when the user chose Abort. All records go in one write; only
// when that fails are they written one step each, so that the failing record
// gets its own box.
bool DatabaseSaver::writeRecords(const QByteArray& file, qint16 count) {
    const qint64 first = RecordFileOffset(1);
    if (m_writer.writeAt(first, file.constData() + first, RecordFileOffset(count + 1) - first))
        return true;
    for (int k = 1; k <= count; ++k) {
        const auto writeRecord = [&] {
            return m_writer.writeAt(RecordFileOffset(k), file.constData() + RecordFileOffset(k),
                                    kRecordWidth);
        };
        const Span bytes{RecordFileOffset(k), RecordFileOffset(k + 1)};
        if (runStep(writeRecord, bytes) == StepOutcome::Aborted) return false;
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
        const auto count = qFromLittleEndian<qint16>(bytes.data());
        if (count >= 0 && count <= whole) return true;
    }
    return writeCount(whole);
}

DatabaseSaver::StepOutcome DatabaseSaver::runStep(const std::function<bool()>& step, Span span) {
    while (!step()) {
        const MessageAnswer answer = askWriteError();
        if (answer == MessageAnswer::Ignore) {
            m_exact = false;
            if (span.to > span.from) m_writer.keepOldBytes(span.from, span.to);
            return StepOutcome::Skipped;
        }
        // Any answer but Retry and Ignore ends the save, so a box closed some
        // other way can never make the save loop for ever.
        if (answer != MessageAnswer::Retry) return StepOutcome::Aborted;
    }
    return StepOutcome::Done;
}

MessageAnswer DatabaseSaver::askWriteError() {
    return m_box.ask(WriteErrorPrompt(m_fileName), kWriteErrorTitle,
                     MessageButtons::AbortRetryIgnore, MessageIcon::None);
}

qint16 DatabaseSaver::abort() {
    m_writer.discard();
    return 1;
}

}  // namespace brodelia
