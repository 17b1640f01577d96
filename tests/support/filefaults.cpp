// The hooks below stand in for the C library's own functions, so no inline
// wrapper of them may come with the headers.
#undef _FORTIFY_SOURCE

#include "filefaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace brodelia::test {

namespace {

// One counter of faults still to come for each SyscallFault, indexed by its value, so a new kind
// needs a larger array.
std::atomic<int> g_faults[3];

// The hooks read this flag without the mutex; the list of calls itself is touched only under
// g_recordMutex.
std::atomic<bool> g_recording{false};
std::mutex g_recordMutex;
std::vector<RecordedCall>& Recorded() {
    // Built at the first call, so a hook may run before this file's other globals are set up.
    static std::vector<RecordedCall> calls;
    return calls;
}

bool Recording() { return g_recording.load(); }

void Record(RecordedCall call) {
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    Recorded().push_back(std::move(call));
}

// The path a descriptor leads to, as the kernel names it.
std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // readlink adds no terminating zero, so the string is made from the returned length; a failure
    // gives an empty path.
    const ssize_t length = ::readlink(link, target, sizeof target);
    return length < 0 ? std::string() : std::string(target, size_t(length));
}

std::atomic<int>& FaultsOf(SyscallFault fault) { return g_faults[int(fault)]; }

// A child program started with the fault environment arms its faults once,
// at its first call.
void ArmFromEnvironment() {
    // The initialiser of a static runs once even with several threads, so later calls cannot
    // refill counters already used up.
    static const bool armed = [] {
        const char* faults = std::getenv("BRODELIA_TEST_FAULTS");
        if (!faults) return true;
        const std::pair<const char*, SyscallFault> names[] = {
            {"file-sync=", SyscallFault::FileSync},
            {"folder-sync=", SyscallFault::FolderSync},
            {"rename=", SyscallFault::Rename}};
        for (const auto& [name, fault] : names) {
            // atoi stops at the comma: "file-sync=1,folder-sync=2" gives 1 and 2, and a rename
            // count not named stays as it was.
            if (const char* at = std::strstr(faults, name))
                FaultsOf(fault) = std::atoi(at + std::strlen(name));
        }
        return true;
    }();
    (void)armed;
}

// Takes one fault of the kind, if one is left.
bool TakeFault(SyscallFault fault) {
    ArmFromEnvironment();
    int left = FaultsOf(fault).load();
    while (left > 0) {
        // A failed exchange reloads `left`, so two threads never take the same fault and the
        // counter never falls below zero.
        if (FaultsOf(fault).compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

template <typename Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches the libraries after this one; a plain call by name would come back to the
    // hook and recurse.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

ChildEnd WaitFor(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the status is in.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    ChildEnd end;
    // The exit code means something only after a normal exit; a child ended by SIGKILL gives
    // exited false, code -1 and signal 9.
    end.exited = WIFEXITED(status);
    if (end.exited) end.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    // Only the soft limit changes. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { lift(); }

// Sets the saved limit again each time, so an early call followed by the destructor does no harm.
void FileSizeLimit::lift() { setrlimit(RLIMIT_FSIZE, &m_previous); }

ChildEnd RunInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // _exit keeps the child from running the parent's exit handlers or flushing its copied stdio
    // buffers. Only the low eight bits of the result reach the parent, so 256 arrives as 0.
    if (pid == 0) ::_exit(body());
    return WaitFor(pid);
}

ChildProcess::ChildProcess(const std::function<void()>& body) : m_pid(::fork()) {
    // The child stays inside this constructor: it runs the body and exits, and never returns into
    // the test.
    if (m_pid == 0) {
        body();
        ::_exit(0);
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) kill();
}

ChildEnd ChildProcess::kill() {
    ::kill(m_pid, SIGKILL);
    const ChildEnd end = WaitFor(m_pid);
    // Marks the child as collected, so the destructor does not signal a process number that may by
    // then belong to another process.
    m_pid = -1;
    return end;
}

InjectedFault::InjectedFault(SyscallFault fault, int count) : m_fault(fault) {
    // The count replaces what is left rather than adding to it, and the destructor sets zero, so
    // two objects of one kind must not overlap.
    FaultsOf(fault) = count;
}

InjectedFault::~InjectedFault() { FaultsOf(m_fault) = 0; }

int InjectedFault::left() const { return FaultsOf(m_fault).load(); }

CallRecording::CallRecording() {
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    // The list is shared by all recordings and emptied before the flag goes up, so a new one
    // starts without the calls of the last.
    Recorded().clear();
    g_recording = true;
}

CallRecording::~CallRecording() { g_recording = false; }

std::vector<RecordedCall> CallRecording::calls() const {
    const std::lock_guard<std::mutex> lock(g_recordMutex);
    // Returns a copy made under the lock, so hooks on other threads may go on recording meanwhile.
    return Recorded();
}

FaultEnvironment FaultsForChild(const char* faults) {
    // Static, because the returned pointers lead into these strings; they hold until the next call
    // assigns new text.
    static std::string preload;
    static std::string armed;
    preload = std::string("LD_PRELOAD=") + BRODELIA_FAULT_LIBRARY;
    armed = std::string("BRODELIA_TEST_FAULTS=") + faults;
    return {preload.c_str(), armed.c_str(), "ASAN_OPTIONS=verify_asan_link_order=0"};
}

bool CanDropToNobody() { return ::geteuid() == 0; }

void DropToNobody() {
    // The user goes last: once root is given up, the groups can no longer be changed. On failure
    // the process ends with 99 rather than going on with root's rights.
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
        std::_Exit(99);
}

}  // namespace brodelia::test

using brodelia::test::RecordedCall;
using brodelia::test::SyscallFault;

namespace {

using OpenFunction = int(const char*, int, ...);

// Records an open and makes it; the mode argument is there only when the open
// may create a file.
int OpenRecorded(OpenFunction* real, const char* path, int flags, va_list arguments) {
    // O_TMPFILE contains the bits of O_DIRECTORY, so the whole mask is compared; otherwise opening
    // a folder would read a mode that was not passed.
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? mode_t(va_arg(arguments, int)) : 0;
    // Noted before the call is made, so an open that fails is in the list too.
    if (brodelia::test::Recording() && path)
        brodelia::test::Record({RecordedCall::Kind::Open, path, {}, flags});
    return real(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    static OpenFunction* const real = brodelia::test::Real<OpenFunction>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = OpenRecorded(real, path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
    // Programs built for large files call this name instead of open; both are recorded as the same
    // kind.
    static OpenFunction* const real = brodelia::test::Real<OpenFunction>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int fd = OpenRecorded(real, path, flags, arguments);
    va_end(arguments);
    return fd;
}

// The system's own calls, seen first by the program in a test binary and in a
// child started with the fault library preloaded.
extern "C" int fsync(int fd) {
    struct stat status {};
    // A descriptor that fstat refuses counts as a file.
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    // Recorded before a fault is taken, so a flush made to fail is in the list as well.
    if (brodelia::test::Recording()) {
        brodelia::test::Record(
            {folder ? RecordedCall::Kind::FolderSync : RecordedCall::Kind::FileSync,
             brodelia::test::PathOf(fd),
             {},
             0});
    }
    if (brodelia::test::TakeFault(folder ? SyscallFault::FolderSync : SyscallFault::FileSync)) {
        // Cutting the file to nothing and growing it back keeps its size but leaves only zeros:
        // 5000 written bytes read back as 5000 zero bytes.
        if (!folder) {
            // The write-back failed: what was written never reaches the disk.
            if (::ftruncate(fd, 0) != 0 || ::ftruncate(fd, status.st_size) != 0) return -1;
        }
        errno = EIO;
        return -1;
    }
    return brodelia::test::Real<int(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (brodelia::test::Recording())
        brodelia::test::Record({RecordedCall::Kind::Rename, from, to, 0});
    // The real rename is not reached on a fault, so both names stay as they were.
    if (brodelia::test::TakeFault(SyscallFault::Rename)) {
        errno = EIO;
        return -1;
    }
    return brodelia::test::Real<int(const char*, const char*)>("rename")(from, to);
}
