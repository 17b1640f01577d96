/*
 * Starts a program and measures the milliseconds until one of its windows is first drawn into. The
 * constructor prepares one X connection: it checks for DAMAGE, asks for creation events on the
 * root window and looks up the process id property. timeStart then empties the event queue, spawns
 * the command and reads events, attaching a damage watch to each window reported as created and
 * matching each damage notice to the process id. The process is killed and reaped before the
 * result is returned, whether or not it painted.
 */
#include "firstpaintclock.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace brodelia {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPaintTimeout = std::chrono::seconds(10);

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of an xcb reply, which is allocated with malloc and so needs free, not delete. A
// null reply is fine, since unique_ptr skips the deleter then.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The inherited environment with `overrides` put over it, as "NAME=value" texts.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        // An overridden name is dropped here and added once below: with LANG=C as override, an
        // inherited LANG=ja_JP is left out, so the child sees a single LANG.
        if (!overrides.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into `texts`, which must outlive them and stay unmodified until the spawn is
// done.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the command without a shell; the process id, or -1.
pid_t Spawn(const StartCommand& command) {
    std::vector<std::string> argumentTexts{command.program};
    argumentTexts.insert(argumentTexts.end(), command.arguments.begin(), command.arguments.end());
    std::vector<std::string> environmentTexts = EnvironmentWith(command.environment);
    std::vector<char*> argv = NullTerminated(argumentTexts);
    std::vector<char*> envp = NullTerminated(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder change happens in the child before the exec, so a relative program path is
    // resolved against `command.folder`.
    posix_spawn_file_actions_addchdir_np(&actions, command.folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, command.program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// The wait after the kill reaps the child, so repeated starts leave no zombies behind.
void EndProcess(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

FirstPaintClock::FirstPaintClock() {
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_fault = "no X display (set DISPLAY, or use make race)";
        return;
    }
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        m_fault = "the X server has no DAMAGE extension";
        return;
    }
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The DAMAGE extension requires the version exchange before its other requests; the reply
    // itself is not needed and is freed at once.
    Owned(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                         nullptr));

    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Reports the creation of direct children of the root, which is where top-level windows start
    // out.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);

    constexpr std::string_view kPidName = "_NET_WM_PID";
    auto atom = Owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, kPidName.size(), kPidName.data()), nullptr));
    if (atom) m_pidAtom = atom->atom;
    xcb_flush(m_connection);
}

FirstPaintClock::~FirstPaintClock() { xcb_disconnect(m_connection); }

// Waits for a server round trip. A window without the property yields a length of 0 and does not
// match; one 32-bit value gives the expected 4 bytes.
bool FirstPaintClock::belongsTo(xcb_window_t window, int pid) {
    auto reply = Owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == uint32_t(pid);
}

// Drains the events already queued, so a window of an earlier start is not
// taken for one of the next.
void FirstPaintClock::discardQueuedEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) std::free(event);
}

double FirstPaintClock::timeStart(const StartCommand& command) {
    if (!m_fault.empty()) return -1;
    discardQueuedEvents();
    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(command);
    if (pid < 0) return -1;

    double elapsed = -1;
    pollfd connection{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN, .revents = 0};
    while (elapsed < 0 && Clock::now() - started < kPaintTimeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event) {
            if (xcb_connection_has_error(m_connection)) break;
            // Waits at most 100 ms, so the loop rechecks the deadline even when no event arrives.
            poll(&connection, 1, 100);
            continue;
        }
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation: the first drawing into it raises one notice.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            // Requests are buffered by xcb; unflushed, the watch could stay unsent while poll
            // waits.
            xcb_flush(m_connection);
        } else if (type == m_damageEvent) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            // Taken before belongsTo, whose round trip would otherwise be counted in the result.
            const Clock::time_point painted = Clock::now();
            if (belongsTo(damaged->drawable, pid)) {
                elapsed = std::chrono::duration<double, std::milli>(painted - started).count();
            }
        }
        std::free(event);
    }
    EndProcess(pid);
    return elapsed;
}

}  // namespace brodelia
