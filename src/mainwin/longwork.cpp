#include "longwork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <memory>

#include "collectiontexts.h"
#include "commonui/modalrunner.h"
#include "dialogframe.h"

namespace brodelia {

namespace texts = collectiontexts;

namespace {

constexpr std::chrono::milliseconds kProgressInterval{100};
// How often a wait looks whether the thread has ended. QThread::finished comes
// before isFinished() holds, so a wait that began between the two would miss
// the signal; looking now and then cannot miss the end.
constexpr std::chrono::milliseconds kEndInterval{10};

// Runs events, apart from the user's input, until the thread has ended or
// (when given) the time is up.
void WaitFor(QThread& thread, std::optional<std::chrono::milliseconds> limit = std::nullopt) {
    QEventLoop loop;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, &loop, [&loop, &thread] {
        if (thread.isFinished()) loop.quit();
    });
    looking.start(kEndInterval);
    if (limit) QTimer::singleShot(*limit, &loop, &QEventLoop::quit);
    if (!thread.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The dialog of work that goes on: the bar follows the work's progress, a
// cancel asks the work to stop, and the dialog closes once the work has ended.
class ProgressDialog : public QProgressDialog {
public:
    ProgressDialog(const QString& label, QThread& thread, WorkControl& control, QWidget* owner)
        : QProgressDialog(label, texts::kCancel, 0, 0, owner, kCommandDialogFlags),
          m_control(control) {
        setObjectName(QStringLiteral("LongWorkProgress"));
        setWindowTitle(texts::kWorkCaption);
        setWindowModality(Qt::ApplicationModal);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        setMinimumWidth(360);
        auto* cancel = new QPushButton(texts::kCancel, this);
        cancel->setObjectName(QStringLiteral("LongWorkCancel"));
        setCancelButton(cancel);
        connect(this, &QProgressDialog::canceled, this, [this, cancel] {
            m_control.cancel();
            setLabelText(texts::kCancelling);
            cancel->setEnabled(false);
        });
        connect(&thread, &QThread::finished, this, &QDialog::accept);
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, &thread] {
            if (thread.isFinished()) {
                accept();
                return;
            }
            showProgress();
        });
        poll->start(kProgressInterval);
    }

private:
    void showProgress() {
        const int total = m_control.total();
        if (maximum() != total) setMaximum(total);
        if (total > 0) setValue(m_control.done());
    }

    WorkControl& m_control;
};

}  // namespace

bool LongWork::runOffThread(const QString& label, const std::function<void(WorkControl&)>& body) {
    WorkControl control;
    const std::unique_ptr<QThread> thread(QThread::create([&body, &control] { body(control); }));
    thread->start();
    WaitFor(*thread, kProgressDelay);
    if (!thread->isFinished()) {
        ProgressDialog progress(label, *thread, control, m_owner);
        m_modalRunner.run(progress);
        // A dialog closed any other way than by the end of the work cancels it.
        if (!thread->isFinished()) control.cancel();
        WaitFor(*thread);
    }
    thread->wait();
    return !control.cancelled();
}

}  // namespace brodelia
