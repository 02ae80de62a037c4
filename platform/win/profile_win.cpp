/* profile_win.cpp - the profile functions of the Windows program: Windows' own, with what
 * the layer's profile cache (profile.cpp) adds.  A write that changes nothing this process
 * knows of (the value it last read or wrote for the key) is left out, so a setting another
 * copy of the program changed meanwhile is kept unless this copy changed it too; and
 * FlushProfileFile (profile.h): the documented flush of the profile cache, whose result
 * says nothing (it is 0 after every flush), then the settings file flushed to the disk, as
 * the layer's flush leaves it.  Windows writes each change to the file at once. */
#define QV_PROFILE_WIN_IMPL
#include "win32.h"
#include "profile.h"

#include <map>
#include <string>

namespace {

/* What this process knows of each key: the value it last read or wrote, or that the key
 * was missing.  Keyed by file, section and key, the names compared without regard to
 * case as Windows compares them. */
struct KnownValue {
    bool present;
    std::string value;
};
std::map<std::string, KnownValue> g_known;

std::string Lower(const char *s)
{
    std::string out(s);
    if (!out.empty())
        CharLowerBuffA(&out[0], (DWORD)out.size());
    return out;
}

std::string KnownKey(LPCSTR file, LPCSTR app, LPCSTR key)
{
    return Lower(file) + '\n' + Lower(app) + '\n' + Lower(key);
}

/* Reads the key from the file and remembers what it holds.  A value too long for the
 * buffer is not remembered (its writes are never left out). */
void Learn(LPCSTR app, LPCSTR key, LPCSTR file)
{
    if (!app || !key || !file)
        return;
    /* a default no value can be: a value is never read with a NUL in it */
    static const char kMissing[] = "\x01\x02missing\x03";
    char buf[4096];
    DWORD n = GetPrivateProfileStringA(app, key, kMissing, buf, (DWORD)sizeof buf, file);
    std::string k = KnownKey(file, app, key);
    if (n >= sizeof buf - 1) {
        g_known.erase(k);
        return;
    }
    bool present = lstrcmpA(buf, kMissing) != 0;
    g_known[k] = KnownValue{present, present ? std::string(buf, n) : std::string()};
}

/* Forgets what is known of a section of a file (it was deleted), or of the whole file. */
void Forget(LPCSTR file, LPCSTR app)
{
    std::string prefix = Lower(file) + '\n' + (app ? Lower(app) + '\n' : std::string());
    for (auto it = g_known.lower_bound(prefix); it != g_known.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = g_known.erase(it);
}

} // namespace

DWORD QvGetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                                 DWORD nSize, LPCSTR lpFileName)
{
    Learn(lpAppName, lpKeyName, lpFileName);
    return GetPrivateProfileStringA(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, lpFileName);
}

UINT QvGetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName)
{
    Learn(lpAppName, lpKeyName, lpFileName);
    return GetPrivateProfileIntA(lpAppName, lpKeyName, nDefault, lpFileName);
}

BOOL QvWritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (!lpAppName || !lpKeyName || !lpFileName) {
        /* the flush, or a whole section deleted: Windows does it, and what was known of
           the section (or, for an unnamed file, of every file) is no longer so */
        BOOL ok = WritePrivateProfileStringA(lpAppName, lpKeyName, lpString, lpFileName);
        if (lpAppName && lpFileName)
            Forget(lpFileName, lpAppName);
        return ok;
    }
    std::string k = KnownKey(lpFileName, lpAppName, lpKeyName);
    auto it = g_known.find(k);
    if (it != g_known.end() &&
        (lpString ? it->second.present && it->second.value == lpString : !it->second.present))
        return TRUE; /* nothing changed: nothing to write */
    BOOL ok = WritePrivateProfileStringA(lpAppName, lpKeyName, lpString, lpFileName);
    if (ok)
        g_known[k] = KnownValue{lpString != NULL, lpString ? std::string(lpString) : std::string()};
    else
        g_known.erase(k);
    return ok;
}

BOOL FlushProfileFile(LPCSTR lpFileName)
{
    WritePrivateProfileStringA(NULL, NULL, NULL, lpFileName);
    if (!lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    /* Every write already reached the file or reported its failure; what is left is to
     * have the file on the disk.  A file that was never written has nothing to flush. */
    HANDLE h = CreateFileA(lpFileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND ? TRUE : FALSE;
    BOOL ok = FlushFileBuffers(h);
    DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    CloseHandle(h);
    SetLastError(error);
    return ok;
}
