/* process.cpp - handles of other processes: OpenProcess, GetExitCodeProcess, and their
 * CloseHandle.  The program only asks whether a process with a given id still runs (to
 * tell a save in progress from one a crash left behind).
 *
 * Where ours differs from Windows: a handle holds only the id, so it does not keep the
 * process's exit code once the process is gone, and the desired access is not checked. */
#include <cerrno>
#include <csignal>
#include <mutex>
#include <sys/types.h>
#include <unordered_set>
#include "files_p.h"
#include "win32.h"

namespace {

struct QvProcess {
    pid_t pid;
};

std::mutex g_lock;
std::unordered_set<QvProcess *> g_processes;

QvProcess *ProcessOf(HANDLE h)
{
    std::lock_guard<std::mutex> guard(g_lock);
    QvProcess *p = static_cast<QvProcess *>(h);
    return h && g_processes.count(p) ? p : nullptr;
}

/* Whether a process with this id exists now: 1 yes, 0 no, -1 cannot tell (no right to
 * signal it, so it exists and belongs to someone else). */
int ProcessExists(pid_t pid)
{
    if (kill(pid, 0) == 0)
        return 1;
    return errno == EPERM ? -1 : 0;
}

} // namespace

/* Windows' OpenProcess: a handle of the process with this id, or NULL with
 * ERROR_INVALID_PARAMETER when no such process runs, ERROR_ACCESS_DENIED when it belongs
 * to another user. */
HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId)
{
    (void)dwDesiredAccess;
    (void)bInheritHandle;
    pid_t pid = (pid_t)dwProcessId;
    if (dwProcessId == 0 || (DWORD)pid != dwProcessId || pid <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    int exists = ProcessExists(pid);
    if (exists == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    if (exists < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    QvProcess *p = new QvProcess{pid};
    std::lock_guard<std::mutex> guard(g_lock);
    g_processes.insert(p);
    return p;
}

/* Windows' GetExitCodeProcess: STILL_ACTIVE while the process runs.  Once it has ended the
 * code is not known here and 0 is reported. */
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode)
{
    QvProcess *p = ProcessOf(hProcess);
    if (!p || !lpExitCode) {
        SetLastError(p ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *lpExitCode = ProcessExists(p->pid) != 0 ? STILL_ACTIVE : 0;
    return TRUE;
}

bool QvCloseProcessHandle(HANDLE h)
{
    std::lock_guard<std::mutex> guard(g_lock);
    QvProcess *p = static_cast<QvProcess *>(h);
    if (!h || !g_processes.count(p))
        return false;
    g_processes.erase(p);
    delete p;
    return true;
}
