/* filehooks.cpp - the test hooks of the layer's file-system calls: the record of calls in
 * the order they reach the disk, and failures injected at the n-th call of a kind (a write,
 * the fsync, the rename, ...), so a test can run every save against every failure. */
#include <vector>
#include "files_p.h"

namespace {

const int kKinds = QV_FILE_READ + 1;

struct Failure {
    int countdown = 0;   /* calls of the kind left before the failing one; 0 = none */
    DWORD error = ERROR_SUCCESS;
};

bool g_recording = false;
std::vector<QvFileOp> g_record;
Failure g_failures[kKinds];

} // namespace

bool QvFileCallFails(QvFileCall call, const std::string &path, const std::string &path2)
{
    DWORD error = ERROR_SUCCESS;
    Failure &f = g_failures[call];
    if (f.countdown > 0 && --f.countdown == 0)
        error = f.error;
    if (g_recording)
        g_record.push_back(QvFileOp{call, path, path2, error});
    if (error == ERROR_SUCCESS)
        return false;
    SetLastError(error);
    return true;
}

void QvFileCallFailed(QvFileCall call, DWORD error)
{
    if (!g_recording)
        return;
    for (auto it = g_record.rbegin(); it != g_record.rend(); ++it) {
        if (it->call == call) {
            it->error = error;
            return;
        }
    }
}

void QvResetFileHooks(void)
{
    g_recording = false;
    g_record.clear();
    QvClearFileFailures();
}

void QvStartFileRecord(void)
{
    g_record.clear();
    g_recording = true;
}

void QvStopFileRecord(void) { g_recording = false; }

const std::vector<QvFileOp> &QvFileRecord(void) { return g_record; }

void QvFailFileCall(QvFileCall call, int n, DWORD error)
{
    g_failures[call].countdown = n > 0 ? n : 0;
    g_failures[call].error = error;
}

bool QvFileFailurePending(QvFileCall call) { return g_failures[call].countdown > 0; }

void QvClearFileFailures(void)
{
    for (Failure &f : g_failures)
        f = Failure();
}
