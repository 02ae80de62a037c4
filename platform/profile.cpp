/* profile.cpp - the private-profile (INI file) functions: GetPrivateProfileStringA,
 * GetPrivateProfileIntA and WritePrivateProfileStringA, with Windows' rules.  A file is a
 * list of lines; "[name]" starts a section, "key=value" is an entry, a line starting with
 * ';' is a comment.  Section and key names compare without regard to case.  A write
 * changes only the line it concerns and keeps every other byte of the file as it was.
 *
 * Writes are kept in a cache of one file, as Windows keeps one, and reach the disk when the
 * cache is flushed: by the call with all three names NULL, before another file is written,
 * and at the end of the process.  So a program that writes many keys at once (its settings
 * at exit) writes the file once, whole, through the safe save of safesave.h; reads of the
 * cached file see the cached lines. */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "filebytes.h"
#include "files_p.h"
#include "profile.h"
#include "safesave.h"
#include "win32.h"

namespace {

enum IniKind { INI_OTHER, INI_SECTION, INI_ENTRY };

/* One line of the file: its bytes without the line end, the line end as it was ("\r\n",
 * "\n" or "" for a last line without one), and what it holds. */
struct IniLine {
    std::string text;
    std::string eol;
    IniKind kind;
    std::string name;   /* section or key name, blanks trimmed */
    std::string value;  /* entry value, blanks trimmed, quotes kept */
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trim(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        b++;
    while (e > b && IsBlank(s[e - 1]))
        e--;
    return s.substr(b, e - b);
}

void Classify(IniLine &l)
{
    std::string t = Trim(l.text);
    l.kind = INI_OTHER;
    if (t.empty() || t[0] == ';')
        return;
    if (t[0] == '[') {
        size_t close = t.find(']');
        l.kind = INI_SECTION;
        l.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return;
    }
    size_t eq = t.find('=');
    l.kind = INI_ENTRY;
    if (eq == std::string::npos) {
        l.name = t; /* a key without '=' has an empty value */
        l.value.clear();
    } else {
        l.name = Trim(t.substr(0, eq));
        l.value = Trim(t.substr(eq + 1));
    }
}

struct IniFile {
    bool exists = false;
    std::vector<IniLine> lines;
};

bool LoadFromDisk(const char *path, IniFile *f);

/* The one file whose writes wait for a flush. */
struct ProfileCache {
    std::string path;     /* as the writes named it; "" when nothing waits */
    IniFile file;
};
ProfileCache g_cache;

/* Reads and splits the file, or takes the cached lines of a file whose writes wait; a
 * missing file is an empty one (exists = false).  Returns false only when the file exists
 * but cannot be read. */
bool LoadIni(const char *path, IniFile *f)
{
    if (!g_cache.path.empty() && g_cache.path == path) {
        *f = g_cache.file;
        return true;
    }
    return LoadFromDisk(path, f);
}

bool LoadFromDisk(const char *path, IniFile *f)
{
    f->lines.clear();
    f->exists = false;
    std::string data;
    if (!ReadFileBytes(path, &data)) {
        DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
    }
    f->exists = true;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        IniLine l;
        if (nl == std::string::npos) {
            l.text = data.substr(pos);
            pos = data.size();
        } else {
            size_t end = nl;
            if (end > pos && data[end - 1] == '\r')
                end--;
            l.text = data.substr(pos, end - pos);
            l.eol = data.substr(end, nl + 1 - end);
            pos = nl + 1;
        }
        Classify(l);
        f->lines.push_back(l);
    }
    return true;
}

/* Index of the first section header named app, or -1. */
int FindSection(const IniFile &f, const char *app)
{
    for (size_t i = 0; i < f.lines.size(); i++)
        if (f.lines[i].kind == INI_SECTION && lstrcmpiA(f.lines[i].name.c_str(), app) == 0)
            return (int)i;
    return -1;
}

/* One past the last line of the section whose header is at index sec. */
size_t SectionEnd(const IniFile &f, int sec)
{
    size_t i = (size_t)sec + 1;
    while (i < f.lines.size() && f.lines[i].kind != INI_SECTION)
        i++;
    return i;
}

/* Index of the first entry named key in the section at index sec, or -1. */
int FindKey(const IniFile &f, int sec, const char *key)
{
    size_t end = SectionEnd(f, sec);
    for (size_t i = (size_t)sec + 1; i < end; i++)
        if (f.lines[i].kind == INI_ENTRY && lstrcmpiA(f.lines[i].name.c_str(), key) == 0)
            return (int)i;
    return -1;
}

/* A value as the read functions return it: one pair of matching quotes around the whole
 * value (' or ") is removed. */
std::string Unquote(const std::string &v)
{
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        return v.substr(1, v.size() - 2);
    return v;
}

/* Copies one string by the rule of GetPrivateProfileStringA: cut to nSize - 1 bytes,
 * always NUL-terminated; returns the number of bytes copied. */
DWORD CopyValue(const std::string &s, LPSTR buf, DWORD nSize)
{
    if (!buf || nSize == 0)
        return 0;
    size_t n = s.size() < nSize - 1 ? s.size() : nSize - 1;
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    return (DWORD)n;
}

/* Copies a list of names, each followed by a NUL and the whole by a second NUL.  When the
 * buffer is too small the list is cut, ends with two NULs and nSize - 2 is returned, as
 * Windows does. */
DWORD CopyList(const std::vector<std::string> &names, LPSTR buf, DWORD nSize)
{
    if (!buf || nSize == 0)
        return 0;
    if (nSize == 1) {
        buf[0] = '\0';
        return 0;
    }
    std::string all;
    for (const std::string &n : names) {
        all += n;
        all += '\0';
    }
    if (all.size() + 1 <= nSize) {
        std::memcpy(buf, all.data(), all.size());
        buf[all.size()] = '\0';
        if (all.empty() && nSize >= 2)
            buf[1] = '\0';
        return (DWORD)all.size();
    }
    std::memcpy(buf, all.data(), nSize - 2);
    buf[nSize - 2] = '\0';
    buf[nSize - 1] = '\0';
    return nSize - 2;
}

/* The line end to use for lines added to the file: the file's own (CR LF when it has
 * any), CR LF for a new file, as Windows writes. */
std::string LineEndOf(const IniFile &f)
{
    for (const IniLine &l : f.lines)
        if (!l.eol.empty())
            return l.eol;
    return "\r\n";
}

/* Writes the lines to path through the safe save: the old file is replaced (keeping its
 * permissions) only when the new one is whole and on the disk.  Returns false (old file
 * untouched) on any failure, with the last error set. */
bool SaveIni(const char *path, const IniFile &f)
{
    std::string data;
    for (const IniLine &l : f.lines) {
        data += l.text;
        data += l.eol;
    }
    return SafeSaveFile(path, data.data(), data.size(), NULL) != 0;
}

/* Writes the cached file, if any, and empties the cache whatever the outcome (a failed
 * write is reported to the caller that asked for the flush; the file keeps its old
 * lines).  Returns false with the last error when the write failed. */
bool FlushCache(void)
{
    if (g_cache.path.empty())
        return true;
    ProfileCache pending;
    std::swap(pending, g_cache);
    return SaveIni(pending.path.c_str(), pending.file);
}

void FlushAtExit(void)
{
    FlushCache();
}

/* Puts the changed lines of path into the cache (writing a different cached file first).
 * The change reaches the disk with the next flush. */
BOOL KeepForFlush(const char *path, const IniFile &f)
{
    if (g_cache.path != path)
        FlushCache();
    static bool s_atExit = false;
    if (!s_atExit) {
        std::atexit(FlushAtExit);
        s_atExit = true;
    }
    g_cache.path = path;
    g_cache.file = f;
    return TRUE;
}

bool EntryLine(const char *key, const char *value, const std::string &eol, IniLine *l)
{
    l->text = std::string(key) + "=" + value;
    l->eol = eol;
    Classify(*l);
    return true;
}

} // namespace

/* Windows' GetPrivateProfileStringA:
 * - lpAppName NULL: the names of all sections, as a list (each name NUL-terminated, a
 *   second NUL at the end);
 * - lpKeyName NULL: the names of all keys of the section, as a list;
 * - otherwise the key's value with its surrounding blanks, and one pair of surrounding
 *   quotes, removed; when the file, section or key is missing, lpDefault (NULL: "") with
 *   its trailing blanks removed.
 * The result is cut to nSize - 1 bytes (lists: see CopyList).  Returns the number of bytes
 * stored, the final NUL not counted.  Windows looks for a bare file name in its own folder;
 * here a name without a folder is relative to the current directory. */
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                               LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName)
{
    if (!lpReturnedString || nSize == 0)
        return 0;
    IniFile f;
    if (!lpFileName || !LoadIni(lpFileName, &f))
        f.lines.clear();
    if (!lpAppName) {
        std::vector<std::string> names;
        for (const IniLine &l : f.lines) {
            if (l.kind != INI_SECTION)
                continue;
            bool seen = false;
            for (const std::string &n : names)
                seen = seen || lstrcmpiA(n.c_str(), l.name.c_str()) == 0;
            if (!seen)
                names.push_back(l.name);
        }
        return CopyList(names, lpReturnedString, nSize);
    }
    int sec = FindSection(f, lpAppName);
    if (!lpKeyName) {
        std::vector<std::string> names;
        if (sec >= 0) {
            size_t end = SectionEnd(f, sec);
            for (size_t i = (size_t)sec + 1; i < end; i++)
                if (f.lines[i].kind == INI_ENTRY)
                    names.push_back(f.lines[i].name);
        }
        return CopyList(names, lpReturnedString, nSize);
    }
    int k = sec >= 0 ? FindKey(f, sec, lpKeyName) : -1;
    if (k >= 0)
        return CopyValue(Unquote(f.lines[(size_t)k].value), lpReturnedString, nSize);
    std::string def = lpDefault ? lpDefault : "";
    while (!def.empty() && def.back() == ' ')
        def.pop_back();
    return CopyValue(def, lpReturnedString, nSize);
}

/* Windows' GetPrivateProfileIntA: the value of the key read as a decimal number - the
 * leading digits of the value ("12abc" gives 12; a value without digits gives 0) - or
 * nDefault when the file, section or key is missing.  An optional leading minus sign is
 * honoured so that negative window coordinates the program writes read back the same
 * (the result is the value cast to UINT, as the signature has it). */
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName)
{
    if (!lpAppName || !lpKeyName || !lpFileName)
        return (UINT)nDefault;
    IniFile f;
    if (!LoadIni(lpFileName, &f))
        return (UINT)nDefault;
    int sec = FindSection(f, lpAppName);
    int k = sec >= 0 ? FindKey(f, sec, lpKeyName) : -1;
    if (k < 0)
        return (UINT)nDefault;
    std::string v = Unquote(f.lines[(size_t)k].value);
    size_t i = 0;
    while (i < v.size() && IsBlank(v[i]))
        i++;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) {
        neg = v[i] == '-';
        i++;
    }
    uint32_t n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; i++)
        n = n * 10u + (uint32_t)(v[i] - '0'); /* wraps like a 32-bit counter on overflow */
    return neg ? (UINT)(0u - n) : (UINT)n;
}

/* Windows' WritePrivateProfileStringA:
 * - lpString NULL deletes the key; lpKeyName NULL deletes the whole section (its header
 *   and every line up to the next section);
 * - otherwise the key's line becomes "key=value" (the key keeps its spelling in the file);
 *   a new key is added after the last entry of its section, a new section
 *   "[section]" at the end of the file;
 * - the file is created when it does not exist (deleting from a missing file creates
 *   nothing).  Every other line stays byte for byte as it was.
 * The change is held in the cache (see the top of this file) and written by the flush:
 * all three names NULL with lpFileName the file (or NULL: whichever file is cached).  The
 * flush writes the file beside the old one and renames it over it only when complete, so
 * a failure leaves the old file whole; the flush then returns FALSE with the error, and
 * the changes it held are dropped.  A file that exists but cannot be read fails at once. */
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (!lpAppName && !lpKeyName && !lpString) {
        if (lpFileName && !g_cache.path.empty() && g_cache.path != lpFileName)
            return TRUE;
        return FlushCache() ? TRUE : FALSE;
    }
    if (!lpAppName || !lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    IniFile f;
    if (!LoadIni(lpFileName, &f)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    int sec = FindSection(f, lpAppName);
    if (!lpKeyName) {
        if (sec < 0)
            return TRUE;
        size_t end = SectionEnd(f, sec);
        f.lines.erase(f.lines.begin() + sec, f.lines.begin() + (long)end);
        return KeepForFlush(lpFileName, f);
    }
    if (!lpString) {
        int k = sec >= 0 ? FindKey(f, sec, lpKeyName) : -1;
        if (k < 0)
            return TRUE;
        f.lines.erase(f.lines.begin() + k);
        return KeepForFlush(lpFileName, f);
    }
    std::string eol = LineEndOf(f);
    /* a last line without a line end gets one before anything is added after it */
    auto endLast = [&](size_t at) {
        if (at > 0 && f.lines[at - 1].eol.empty())
            f.lines[at - 1].eol = eol;
    };
    if (sec < 0) {
        endLast(f.lines.size());
        IniLine head;
        head.text = std::string("[") + lpAppName + "]";
        head.eol = eol;
        Classify(head);
        f.lines.push_back(head);
        IniLine entry;
        EntryLine(lpKeyName, lpString, eol, &entry);
        f.lines.push_back(entry);
        return KeepForFlush(lpFileName, f);
    }
    int k = FindKey(f, sec, lpKeyName);
    if (k >= 0) {
        IniLine &l = f.lines[(size_t)k];
        std::string newText = l.name + "=" + lpString;
        if (l.text == newText)
            return TRUE; /* unchanged: the file is not rewritten */
        l.text = newText;
        Classify(l);
        return KeepForFlush(lpFileName, f);
    }
    /* after the section's last non-blank line */
    size_t at = SectionEnd(f, sec);
    while (at > (size_t)sec + 1 && f.lines[at - 1].kind == INI_OTHER && Trim(f.lines[at - 1].text).empty())
        at--;
    endLast(at);
    IniLine entry;
    EntryLine(lpKeyName, lpString, eol, &entry);
    f.lines.insert(f.lines.begin() + (long)at, entry);
    return KeepForFlush(lpFileName, f);
}

void QvDiscardProfileCache(void)
{
    g_cache = ProfileCache();
}

/* The layer's flush returns whether the held file was saved (see profile.h). */
BOOL FlushProfileFile(LPCSTR lpFileName)
{
    return WritePrivateProfileStringA(NULL, NULL, NULL, lpFileName);
}
