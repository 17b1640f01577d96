#include "filefaults.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace brodelia::test {

namespace {

ChildEnd WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    ChildEnd end;
    end.exited = WIFEXITED(status);
    if (end.exited) end.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { lift(); }

void FileSizeLimit::lift() { setrlimit(RLIMIT_FSIZE, &m_previous); }

ChildEnd RunInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return WaitFor(pid);
}

ChildProcess::ChildProcess(const std::function<void()>& body) : m_pid(::fork()) {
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
    m_pid = -1;
    return end;
}

bool CanDropToNobody() { return ::geteuid() == 0; }

void DropToNobody() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
        std::_Exit(99);
}

}  // namespace brodelia::test
