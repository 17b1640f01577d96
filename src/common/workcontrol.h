#pragma once

#include <atomic>

namespace brodelia {

// What work running on a thread of its own shares with the window that waits
// for it: the user's request to stop, and how far the work has got. The window
// asks to stop and reads the progress; the work reports its progress and looks
// at cancelled() wherever it can stop without leaving anything half done.
class WorkControl {
public:
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // `done` steps of `total` finished; a total of 0 is work that cannot tell.
    void setProgress(int done, int total) {
        m_total = total;
        m_done = done;
    }
    int done() const { return m_done; }
    int total() const { return m_total; }

private:
    std::atomic_bool m_cancelled = false;
    std::atomic_int m_done = 0;
    std::atomic_int m_total = 0;
};

}  // namespace brodelia
