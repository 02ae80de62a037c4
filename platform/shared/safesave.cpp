/* safesave.cpp - the safe-save routine (see safesave.h), written only against the Windows
 * API so that it is the same code on every system. */
#include "safesave.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

/* Bytes gathered before they go to WriteFile. */
#define SAFE_SAVE_CHUNK 65536
/* Names tried for the temporary file before giving up. */
#define SAFE_SAVE_TRIES 64

namespace {

/* Keeps the first error of a save and makes it the last error too. */
void Fail(SafeSave *ss, DWORD error)
{
    if (ss->dwError == ERROR_SUCCESS)
        ss->dwError = error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
    SetLastError(ss->dwError);
}

bool IsSeparator(char c) { return c == QV_PATH_SEP || c == '/'; }

/* The folder of a path with its separator ("" for a bare name: the current folder). */
std::string FolderWithSeparator(const std::string &path)
{
    for (size_t i = path.size(); i-- > 0;)
        if (IsSeparator(path[i]))
            return path.substr(0, i + 1);
    return std::string();
}

/* Hands the gathered bytes to WriteFile. */
bool WriteBuffered(SafeSave *ss)
{
    if (ss->buffer.empty())
        return true;
    DWORD written = 0;
    BOOL ok = WriteFile(ss->hFile, ss->buffer.data(), (DWORD)ss->buffer.size(), &written, NULL);
    if (!ok || written != ss->buffer.size()) {
        Fail(ss, ok ? ERROR_DISK_FULL : GetLastError());
        return false;
    }
    ss->buffer.clear();
    return true;
}

/* Closes the temporary file (if open) and removes it. */
void DropTemp(SafeSave *ss)
{
    if (ss->hFile != INVALID_HANDLE_VALUE) {
        CloseHandle(ss->hFile);
        ss->hFile = INVALID_HANDLE_VALUE;
    }
    if (!ss->temp.empty()) {
        DWORD keep = GetLastError();
        DeleteFileA(ss->temp.c_str());
        SetLastError(keep);
    }
    ss->temp.clear();
    ss->buffer.clear();
}

} // namespace

SafeSave::~SafeSave()
{
    if (hFile != INVALID_HANDLE_VALUE)
        SafeSaveEnd(this, 0);
}

int SafeSaveBegin(SafeSave *ss, const char *path)
{
    ss->dwError = ERROR_SUCCESS;
    ss->buffer.clear();
    ss->temp.clear();
    ss->hFile = INVALID_HANDLE_VALUE;
    if (!path || !*path) {
        Fail(ss, ERROR_INVALID_PARAMETER);
        return 0;
    }
    ss->target = path;

    /* The file that is really replaced: an existing file by its final name (through any
     * link), which also lends the new file its attributes.  One that cannot be read is
     * still opened for its name and attributes alone. */
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE hOld = CreateFileA(path, GENERIC_READ, share, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hOld == INVALID_HANDLE_VALUE)
        hOld = CreateFileA(path, 0, share, NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hOld != INVALID_HANDLE_VALUE) {
        char szFinal[4 * MAX_PATH];
        DWORD n = GetFinalPathNameByHandleA(hOld, szFinal, sizeof szFinal, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n > 0 && n < sizeof szFinal)
            ss->target = szFinal;
        DWORD attrs = GetFileAttributesA(ss->target.c_str());
        if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
            CloseHandle(hOld);
            Fail(ss, ERROR_ACCESS_DENIED);
            return 0;
        }
    } else {
        DWORD e = GetLastError();
        if (e != ERROR_FILE_NOT_FOUND) {
            Fail(ss, e);
            return 0;
        }
    }

    /* Leftovers of saves a crash interrupted in this folder go first; then a fresh name
     * beside the file, taken only if nothing has it. */
    std::string folder = FolderWithSeparator(ss->target);
    SafeSaveSweep(folder.c_str());
    static unsigned s_nSerial = 0;
    DWORD dwSeed = GetTickCount();
    DWORD dwError = ERROR_SUCCESS;
    for (int i = 0; i < SAFE_SAVE_TRIES && ss->hFile == INVALID_HANDLE_VALUE; i++) {
        char szName[64];
        snprintf(szName, sizeof szName, ".~qv%lu-%lx%u.tmp", (unsigned long)GetCurrentProcessId(),
                 (unsigned long)dwSeed, ++s_nSerial);
        std::string temp = folder + szName;
        ss->hFile = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                hOld != INVALID_HANDLE_VALUE ? hOld : NULL);
        if (ss->hFile != INVALID_HANDLE_VALUE) {
            ss->temp = temp;
            break;
        }
        dwError = GetLastError();
        if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
            break;
    }
    if (hOld != INVALID_HANDLE_VALUE)
        CloseHandle(hOld);
    if (ss->hFile == INVALID_HANDLE_VALUE) {
        Fail(ss, dwError);
        return 0;
    }
    ss->buffer.reserve(SAFE_SAVE_CHUNK);
    return 1;
}

int SafeSaveWrite(SafeSave *ss, const void *data, size_t cb)
{
    if (ss->hFile == INVALID_HANDLE_VALUE || ss->dwError != ERROR_SUCCESS)
        return 0;
    const char *p = static_cast<const char *>(data);
    while (cb > 0) {
        size_t room = SAFE_SAVE_CHUNK - ss->buffer.size();
        size_t n = cb < room ? cb : room;
        ss->buffer.insert(ss->buffer.end(), p, p + n);
        p += n;
        cb -= n;
        if (ss->buffer.size() >= SAFE_SAVE_CHUNK && !WriteBuffered(ss))
            return 0;
    }
    return 1;
}

int SafeSaveString(SafeSave *ss, const char *s)
{
    return SafeSaveWrite(ss, s, strlen(s));
}

int SafeSaveFormat(SafeSave *ss, const char *fmt, ...)
{
    char small[512];
    va_list args;
    va_start(args, fmt);
    int n = vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    if (n < 0) {
        Fail(ss, ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((size_t)n < sizeof small)
        return SafeSaveWrite(ss, small, (size_t)n);
    std::vector<char> big((size_t)n + 1);
    va_start(args, fmt);
    vsnprintf(big.data(), big.size(), fmt, args);
    va_end(args);
    return SafeSaveWrite(ss, big.data(), (size_t)n);
}

int SafeSaveEnd(SafeSave *ss, int fKeep)
{
    if (ss->hFile == INVALID_HANDLE_VALUE) {
        DropTemp(ss);
        if (ss->dwError == ERROR_SUCCESS)
            Fail(ss, ERROR_INVALID_HANDLE);
        SetLastError(ss->dwError);
        return 0;
    }
    if (!fKeep || ss->dwError != ERROR_SUCCESS) {
        DropTemp(ss);
        SetLastError(ss->dwError);
        return 0;
    }
    if (!WriteBuffered(ss) || !FlushFileBuffers(ss->hFile)) {
        if (ss->dwError == ERROR_SUCCESS)
            Fail(ss, GetLastError());
        DropTemp(ss);
        SetLastError(ss->dwError);
        return 0;
    }
    HANDLE h = ss->hFile;
    ss->hFile = INVALID_HANDLE_VALUE;
    if (!CloseHandle(h)) {
        Fail(ss, GetLastError());
        DropTemp(ss);
        SetLastError(ss->dwError);
        return 0;
    }
    if (!MoveFileExA(ss->temp.c_str(), ss->target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail(ss, GetLastError());
        /* The temporary name gone and the target there: the rename was done and only the
         * folder's flush failed.  The new file is whole in place, not yet confirmed. */
        bool fRenamed = GetFileAttributesA(ss->temp.c_str()) == INVALID_FILE_ATTRIBUTES &&
                        GetFileAttributesA(ss->target.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!fRenamed)
            DropTemp(ss);
        ss->temp.clear();
        ss->buffer.clear();
        SetLastError(ss->dwError);
        return fRenamed ? SAFE_SAVE_UNCONFIRMED : SAFE_SAVE_FAILED;
    }
    ss->temp.clear();
    ss->buffer.clear();
    return SAFE_SAVE_DONE;
}

int SafeSaveFile(const char *path, const void *data, size_t cb, DWORD *pdwError)
{
    SafeSave ss;
    int result = SafeSaveBegin(&ss, path);
    if (result)
        SafeSaveWrite(&ss, data, cb);
    if (result)
        result = SafeSaveEnd(&ss, 1);
    if (pdwError)
        *pdwError = ss.dwError;
    SetLastError(ss.dwError);
    return result;
}

namespace {

/* The process id in a name this routine gives its temporary files (".~qv<id>-<hex>.tmp"),
 * or 0 when the name is not one of them. */
DWORD TempFileProcess(const char *name)
{
    if (strncmp(name, ".~qv", 4) != 0)
        return 0;
    const char *p = name + 4;
    unsigned long long id = 0;
    const char *digits = p;
    while (*p >= '0' && *p <= '9' && id <= 0xffffffffULL)
        id = id * 10 + (unsigned)(*p++ - '0');
    if (p == digits || *p != '-' || id == 0 || id > 0xffffffffULL)
        return 0;
    const char *hex = ++p;
    while ((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f'))
        p++;
    if (p == hex || strcmp(p, ".tmp") != 0)
        return 0;
    return (DWORD)id;
}

/* Whether a process with this id runs now.  One that cannot be asked (another user's) is
 * taken as running, so its files are never touched. */
bool ProcessRuns(DWORD id)
{
    if (id == GetCurrentProcessId())
        return true;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!h)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = STILL_ACTIVE;
    BOOL ok = GetExitCodeProcess(h, &code);
    CloseHandle(h);
    return !ok || code == STILL_ACTIVE;
}

} // namespace

int SafeSaveSweep(const char *folder)
{
    std::string base = folder ? folder : "";
    if (!base.empty() && !IsSeparator(base.back()))
        base += QV_PATH_SEP;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((base + ".~qv*.tmp").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    std::vector<std::string> stale;
    do {
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            continue;
        DWORD id = TempFileProcess(fd.cFileName);
        if (id != 0 && !ProcessRuns(id))
            stale.push_back(base + fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    int removed = 0;
    for (const std::string &path : stale)
        removed += DeleteFileA(path.c_str()) ? 1 : 0;
    return removed;
}
