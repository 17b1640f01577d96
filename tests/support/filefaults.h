#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace brodelia::test {

// Lets the process extend files only up to `bytes`, so that a write beyond
// that fails with EFBIG, as on a full disk or quota; restores the old limit
// when it ends. SIGXFSZ is left as it is: the program's writer ignores it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void lift();

private:
    rlimit m_previous{};
};

// How a child process ended.
struct ChildEnd {
    bool exited = false;  // by itself, with `code`; otherwise killed by `signal`
    int code = -1;
    int signal = 0;
};

// Runs `body` in a child process of its own and waits for it; its return
// value is the child's exit status.
ChildEnd RunInChild(const std::function<int()>& body);

// A child process that runs `body` until it is killed.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // SIGKILL, then waits for it to be gone.
    ChildEnd kill();

private:
    pid_t m_pid = -1;
};

// Faults of the system calls that end a save, injected into this process:
// while an InjectedFault lives, the next `count` calls of its kind fail with
// EIO. A failed flush of a file loses its bytes as a failed write-back does
// (Linux reports the error once and takes the pages as written), so only a
// writer that writes them again before it flushes again keeps them.
enum class SyscallFault { FileSync, FolderSync, Rename };

class InjectedFault {
public:
    explicit InjectedFault(SyscallFault fault, int count = 1);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

    // How many of the faults have not happened yet.
    int left() const;

private:
    SyscallFault m_fault;
};

// The system calls that make, flush and place a file, as this process makes
// them while a CallRecording lives, in their order: every open (the path as
// given and the flags), every flush (the path of what the descriptor leads to,
// a file or a folder) and every rename.
struct RecordedCall {
    enum class Kind { Open, FileSync, FolderSync, Rename };
    Kind kind;
    std::string path;  // what was opened or flushed, or what was renamed
    std::string to;    // for a rename, the new name
    int flags = 0;     // for an open
};

class CallRecording {
public:
    CallRecording();
    ~CallRecording();
    CallRecording(const CallRecording&) = delete;
    CallRecording& operator=(const CallRecording&) = delete;

    std::vector<RecordedCall> calls() const;
};

// The same faults in a child program: the environment it must be started
// with (LD_PRELOAD of the fault library, which faults, and in a build with
// AddressSanitizer the leave for the preloaded library to come before its
// runtime), as NAME=value.
struct FaultEnvironment {
    const char* preload;
    const char* faults;
    const char* sanitizer;
};
// `faults` as "file-sync=1,folder-sync=2,rename=1".
FaultEnvironment FaultsForChild(const char* faults);

// The user and group "nobody" (65534), for a child that must meet the file
// permissions a normal user meets; only a process run as root can take them.
bool CanDropToNobody();
void DropToNobody();

}  // namespace brodelia::test
