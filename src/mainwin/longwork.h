#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "common/workcontrol.h"

class QWidget;

namespace brodelia {

class ModalRunner;

// Runs a piece of work on a thread of its own, so that the window goes on
// painting and its clock goes on ticking. Work still running after
// kProgressDelay shows a modal progress dialog (through the modal runner) with
// the work's label, a bar of the progress it reports and a キャンセル button;
// until then the window only takes no input. A cancel asks the work to stop
// and waits for it: the caller gets nothing and must then write nothing.
//
// The work runs while the window's thread runs events, so it must not touch
// widgets, nor anything the window may change meanwhile: give it copies, or
// data nobody changes until run() returns. It reports through its WorkControl
// and looks at cancelled() wherever it can stop cleanly.
//
//     LongWork work(window, modalRunner);
//     std::optional<QByteArray> bytes = work.run<QByteArray>(
//         label, [copy](WorkControl& control) { return Build(*copy, control); });
//     if (bytes) Write(*bytes);  // on the window's thread, after the work
class LongWork {
public:
    static constexpr std::chrono::milliseconds kProgressDelay{300};

    LongWork(QWidget* owner, ModalRunner& modalRunner)
        : m_owner(owner), m_modalRunner(modalRunner) {}

    // What `work` returned, or nothing when the user cancelled.
    template <typename Result>
    std::optional<Result> run(const QString& label,
                              const std::function<std::optional<Result>(WorkControl&)>& work) {
        std::optional<Result> result;
        if (!runOffThread(label, [&](WorkControl& control) { result = work(control); })) {
            return std::nullopt;
        }
        return result;
    }

private:
    // Runs `body` on a thread of its own and returns once it has ended: false
    // when the user cancelled it.
    bool runOffThread(const QString& label, const std::function<void(WorkControl&)>& body);

    QWidget* m_owner;
    ModalRunner& m_modalRunner;
};

}  // namespace brodelia
