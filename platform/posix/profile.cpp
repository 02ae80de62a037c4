/* profile.cpp - the private-profile (INI file) functions: GetPrivateProfileStringA,
 * GetPrivateProfileIntA and WritePrivateProfileStringA, with Windows' rules.  A file is a
 * list of lines; "[name]" starts a section, "key=value" is an entry, a line starting with
 * ';' is a comment.  Section and key names compare without regard to case.  A write
 * changes only the line it concerns and keeps every other byte of the file as it was.
 *
 * A file is read from the disk once, at its first use, and kept: every later read is
 * answered from memory (Windows reads the file again for each call; the program's settings
 * file is its own while it runs, and a large one must not make every read slow).  Writes
 * change the kept lines at once and are remembered as edits; they reach the disk when the
 * file is flushed: by the call with all three names NULL, before another file is written,
 * and at the end of the process.  The flush reads the file again, makes the remembered
 * edits to it, and writes it whole through the safe save of safesave.h, so a key another
 * process wrote meanwhile is kept unless this process changed it too.  A write that
 * changes nothing (the key holds that value already) is no edit. */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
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

/* One change the process made to a file: a key set (value) or deleted (no value), or a
 * whole section deleted (no key).  Kept until the flush, which makes the same changes to
 * the file as it is on the disk then. */
struct IniEdit {
    std::string app;
    std::string key;
    std::string value;
    bool hasKey = true;
    bool hasValue = true;
};

/* A file as this process knows it.  It is read from the disk once, at its first use;
 * afterwards every read is answered from here (the program's settings file is its own
 * while it runs).  Writes change file and are remembered as edits until the flush. */
struct ProfileFile {
    std::string path;          /* as the calls named it */
    IniFile onDisk;            /* as last read from or written to the disk */
    IniFile file;              /* onDisk with the edits made */
    std::vector<IniEdit> edits;
};
std::list<ProfileFile> g_files;   /* a list: a file keeps its place while others come */

bool LoadFromDisk(const char *path, IniFile *f);

ProfileFile *FindFile(const char *path)
{
    for (ProfileFile &pf : g_files)
        if (pf.path == path)
            return &pf;
    return nullptr;
}

/* The file whose edits wait for a flush, or NULL. */
ProfileFile *PendingFile(void)
{
    for (ProfileFile &pf : g_files)
        if (!pf.edits.empty())
            return &pf;
    return nullptr;
}

/* The file as this process knows it, read from the disk at its first use; a missing file
 * is an empty one (exists = false).  NULL only when the file exists but cannot be read
 * (nothing is kept then, so a later call tries again). */
ProfileFile *UseFile(const char *path)
{
    if (ProfileFile *pf = FindFile(path))
        return pf;
    ProfileFile pf;
    pf.path = path;
    if (!LoadFromDisk(path, &pf.onDisk))
        return nullptr;
    pf.file = pf.onDisk;
    g_files.push_back(std::move(pf));
    return &g_files.back();
}

/* The lines of path for a read: those kept in memory; an unreadable file reads as empty. */
const IniFile &LoadIni(const char *path)
{
    static const IniFile kEmpty;
    ProfileFile *pf = path ? UseFile(path) : nullptr;
    return pf ? pf->file : kEmpty;
}

bool LoadFromDisk(const char *path, IniFile *f)
{
    f->lines.clear();
    f->exists = false;
    if (QvFileCallFails(QV_FILE_READ, path))
        return false;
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
 * permissions) only when the new one is whole.  Returns what SafeSaveFile returns, with
 * the last error set when the file is not on the disk for sure. */
int SaveIni(const char *path, const IniFile &f)
{
    std::string data;
    for (const IniLine &l : f.lines) {
        data += l.text;
        data += l.eol;
    }
    return SafeSaveFile(path, data.data(), data.size(), NULL);
}

bool EntryLine(const char *key, const char *value, const std::string &eol, IniLine *l)
{
    l->text = std::string(key) + "=" + value;
    l->eol = eol;
    Classify(*l);
    return true;
}

/* Makes one change to the lines of a file, by the rules of WritePrivateProfileStringA.
 * Returns whether any line changed. */
bool ApplyEdit(IniFile &f, const IniEdit &e)
{
    const char *app = e.app.c_str();
    const char *key = e.key.c_str();
    int sec = FindSection(f, app);
    if (!e.hasKey) {
        if (sec < 0)
            return false;
        size_t end = SectionEnd(f, sec);
        f.lines.erase(f.lines.begin() + sec, f.lines.begin() + (long)end);
        return true;
    }
    if (!e.hasValue) {
        int k = sec >= 0 ? FindKey(f, sec, key) : -1;
        if (k < 0)
            return false;
        f.lines.erase(f.lines.begin() + k);
        return true;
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
        head.text = "[" + e.app + "]";
        head.eol = eol;
        Classify(head);
        f.lines.push_back(head);
        IniLine entry;
        EntryLine(key, e.value.c_str(), eol, &entry);
        f.lines.push_back(entry);
        return true;
    }
    int k = FindKey(f, sec, key);
    if (k >= 0) {
        IniLine &l = f.lines[(size_t)k];
        std::string newText = l.name + "=" + e.value;
        if (l.text == newText)
            return false;
        l.text = newText;
        Classify(l);
        return true;
    }
    /* after the section's last non-blank line */
    size_t at = SectionEnd(f, sec);
    while (at > (size_t)sec + 1 && f.lines[at - 1].kind == INI_OTHER && Trim(f.lines[at - 1].text).empty())
        at--;
    endLast(at);
    IniLine entry;
    EntryLine(key, e.value.c_str(), eol, &entry);
    f.lines.insert(f.lines.begin() + (long)at, entry);
    return true;
}

/* Writes the edits of the file that holds any: the file is read from the disk again, the
 * edits are made to it in their order, so what another process wrote meanwhile to other
 * keys is kept, and the result replaces it in one safe save.  Whatever the outcome the
 * edits are done with: after a failure the file is known as it was on the disk before them
 * (a caller that tries again writes them again).  Returns what SafeSaveFile returns
 * (SAFE_SAVE_DONE when nothing waited), with the last error when not done. */
int FlushPending(void)
{
    ProfileFile *pf = PendingFile();
    if (!pf)
        return SAFE_SAVE_DONE;
    IniFile merged;
    int result = SAFE_SAVE_FAILED;
    DWORD error = ERROR_ACCESS_DENIED;
    if (LoadFromDisk(pf->path.c_str(), &merged)) {
        for (const IniEdit &e : pf->edits)
            ApplyEdit(merged, e);
        result = SaveIni(pf->path.c_str(), merged);
        error = GetLastError();
    }
    pf->edits.clear();
    if (result != SAFE_SAVE_FAILED) {
        merged.exists = true;
        pf->onDisk = merged;
    }
    pf->file = pf->onDisk;
    SetLastError(result == SAFE_SAVE_DONE ? ERROR_SUCCESS : error);
    return result;
}

void FlushAtExit(void)
{
    FlushPending();
}

/* Makes one change to path as this process knows it (flushing another file's edits
 * first) and remembers it for the flush.  FALSE (ERROR_ACCESS_DENIED) when the file
 * exists but cannot be read. */
BOOL EditFile(const char *path, const IniEdit &e)
{
    ProfileFile *pending = PendingFile();
    if (pending && pending->path != path)
        FlushPending();
    ProfileFile *pf = UseFile(path);
    if (!pf) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!ApplyEdit(pf->file, e))
        return TRUE; /* nothing changed: nothing to write */
    static bool s_atExit = false;
    if (!s_atExit) {
        std::atexit(FlushAtExit);
        s_atExit = true;
    }
    pf->edits.push_back(e);
    return TRUE;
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
    const IniFile &f = LoadIni(lpFileName);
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
    const IniFile &f = LoadIni(lpFileName);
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
 * The change is kept in memory (see the top of this file) and written by the flush: all
 * three names NULL with lpFileName the file (or NULL: whichever file holds edits).  The
 * flush makes the edits to the file as it is on the disk then and renames the new file
 * over it only when complete, so a failure leaves the old file whole; the flush then
 * returns FALSE with the error, and the edits it held are dropped (the file reads as it is
 * on the disk).  A file that exists but cannot be read fails at once. */
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (!lpAppName && !lpKeyName && !lpString) {
        ProfileFile *pf = PendingFile();
        if (lpFileName && pf && pf->path != lpFileName)
            return TRUE;
        return FlushPending() == SAFE_SAVE_DONE ? TRUE : FALSE;
    }
    if (!lpAppName || !lpFileName || !*lpFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    IniEdit e;
    e.app = lpAppName;
    e.hasKey = lpKeyName != NULL;
    e.key = lpKeyName ? lpKeyName : "";
    e.hasValue = lpString != NULL;
    e.value = lpString ? lpString : "";
    return EditFile(lpFileName, e);
}

void QvDiscardProfileCache(void)
{
    g_files.clear();
}

/* The layer's flush says whether the held file reached the disk (see profile.h). */
BOOL FlushProfileFile(LPCSTR lpFileName)
{
    ProfileFile *pf = PendingFile();
    if (lpFileName && pf && pf->path != lpFileName)
        return TRUE;
    return FlushPending();
}
