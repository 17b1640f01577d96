#pragma once

#include <xcb/xcb.h>

#include <map>
#include <string>
#include <vector>

namespace brodelia {

// A program to start: its path, its arguments after the name, the folder it
// starts in and the variables set over the inherited environment.
struct StartCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
    std::map<std::string, std::string> environment;
};

// Times program starts on the X display named by DISPLAY: from just before the
// exec to the first drawing into a window of the started process, as the X
// server reports it (the DAMAGE extension). Every window is watched from its
// creation, so nothing the program draws is missed, and windows of other
// clients (the window manager's frames) are told apart by their _NET_WM_PID.
class FirstPaintClock {
public:
    FirstPaintClock();
    ~FirstPaintClock();
    FirstPaintClock(const FirstPaintClock&) = delete;
    FirstPaintClock& operator=(const FirstPaintClock&) = delete;

    // Empty when the clock is ready; otherwise why it cannot run.
    const std::string& fault() const { return m_fault; }

    // Starts `command`, waits for its first painted window and ends the
    // process. Milliseconds from exec to that paint, or a negative number when
    // the program could not be started or painted nothing within ten seconds.
    double timeStart(const StartCommand& command);

private:
    bool belongsTo(xcb_window_t window, int pid);
    void discardQueuedEvents();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    int m_damageEvent = 0;
    std::string m_fault;
};

}  // namespace brodelia
