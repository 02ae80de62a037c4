/* deckrecovery.cpp - the recovery copy of a modified deck (see deckrecovery.h): this run's
 * copy and lock in the state folder, the timer that keeps the copy current, and the offer
 * of copies left behind by runs that did not end cleanly.
 *
 * Each run has a session name; its copy is "<session>.deck" (a deck file whose header also
 * carries the deck's own file, hex-encoded, in a RECOVERYOF item) and its lock
 * "<session>.lock", held locked for as long as the run has a copy.  A copy whose lock can be
 * taken belongs to a run that is gone. */
#include "decks/deckrecovery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "carddb/cardtable.h"
#include "decks/deckfile_state.h"
#include "decks/deckfiles.h"
#include "decks/deckhistory.h"
#include "filebytes.h"
#include "paths.h"
#include "common/filemessages.h"
#include "common/savefailure.h"
#include "resource.h"
#include "common/globals.h"

#define RECOVERY_HEADER_ITEM ";RECOVERYOF="
#define RECOVERY_PATTERN "session-*.deck"

static std::string s_session;                 /* this run's folder + session name; "" before the first copy */
static HANDLE s_hLock = INVALID_HANDLE_VALUE; /* this run's lock file, locked */
static int s_fCopy = 0;                       /* the copy exists */
static uint64_t s_fpCopy = 0;                 /* fingerprint of the deck the copy holds */
static int s_fPending = 0;                    /* a change not yet in the copy was seen */
static uint64_t s_fpPending = 0;              /* fingerprint seen at the last tick */
static DWORD s_dwPendingSince = 0;            /* tick count of the first change not in the copy */
static int s_fReported = 0;                   /* a failed copy was reported this run */
static int s_fBusy = 0;                       /* inside a tick (a message box runs a loop) */

/* ---- the fingerprint ------------------------------------------------------------------- */

static void Mix(uint64_t *h, const void *data, size_t n)
{
    const unsigned char *p = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < n; i++) {
        *h ^= p[i];
        *h *= 1099511628211ull;
    }
}

/* FNV-1a over every slot with a quantity, the header settings, the deck's file and notes. */
uint64_t DeckFingerprint(void)
{
    uint64_t h = 14695981039346656037ull;
    for (int k = 0; k < g_nCards; k++) {
        const CardSlot &s = g_pSlots[k];
        if (s.nDeckQty == 0 && s.nOwnQty == 0)
            continue;
        int item[4] = {k, s.iCard, s.nDeckQty, s.nOwnQty};
        Mix(&h, item, sizeof item);
    }
    int flags[3] = {g_fCombineWB, g_fExLight, g_fExDark};
    Mix(&h, flags, sizeof flags);
    Mix(&h, g_szDeckPath, strlen(g_szDeckPath) + 1);
    std::string notes = GetDeckNotesForFile();
    Mix(&h, notes.data(), notes.size());
    return h;
}

/* ---- folder, session and copy ------------------------------------------------------------ */

int GetRecoveryFolder(char *out, size_t cchOut, int fCreate)
{
    char szBase[MAX_PATH + 1];
    int csidl = CSIDL_LOCAL_APPDATA | (fCreate ? CSIDL_FLAG_CREATE : 0);
    if (FAILED(SHGetFolderPathA(NULL, csidl, NULL, SHGFP_TYPE_CURRENT, szBase)))
        return 0;
    if (!JoinPath(out, cchOut, szBase, RECOVERY_FOLDER_NAME))
        return 0;
    if (fCreate && !CreateDirectoryA(out, NULL) && GetLastError() != ERROR_ALREADY_EXISTS)
        return 0;
    DWORD attrs = GetFileAttributesA(out);
    return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY);
}

/* Makes this run's session: its name and its lock file, locked.  Returns 1, or 0 with the
 * last error. */
static int EnsureSession(void)
{
    if (s_hLock != INVALID_HANDLE_VALUE)
        return 1;
    char szFolder[MAX_PATH + 64];
    if (!GetRecoveryFolder(szFolder, sizeof szFolder, 1)) {
        if (GetLastError() == ERROR_SUCCESS)
            SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    char szName[64];
    snprintf(szName, sizeof szName, "session-%lu-%08lx", (unsigned long)GetCurrentProcessId(),
             (unsigned long)GetTickCount());
    char szSession[MAX_PATH + 128];
    if (!JoinPath(szSession, sizeof szSession, szFolder, szName)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string lock = std::string(szSession) + ".lock";
    HANDLE h = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    OVERLAPPED ov;
    memset(&ov, 0, sizeof ov);
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov)) {
        DWORD e = GetLastError();
        CloseHandle(h);
        DeleteFileA(lock.c_str());
        SetLastError(e);
        return 0;
    }
    s_session = szSession;
    s_hLock = h;
    return 1;
}

/* path as hex digits, two per byte (any byte of a file name survives a header line). */
static std::string HexOf(const char *s)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (; *s; s++) {
        out += kHex[(unsigned char)*s >> 4];
        out += kHex[(unsigned char)*s & 15];
    }
    return out;
}

static int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/* Writes the copy.  Returns 1, or 0 with the last error. */
static int WriteCopy(uint64_t fp)
{
    if (!EnsureSession())
        return 0;
    std::string extra = RECOVERY_HEADER_ITEM + HexOf(g_szDeckPath);
    std::string copy = s_session + ".deck";
    if (!WriteDeckFileWithHeader(copy.c_str(), extra.c_str()))
        return 0;
    s_fCopy = 1;
    s_fpCopy = fp;
    return 1;
}

void DiscardDeckRecovery(void)
{
    if (s_fCopy)
        DeleteFileA((s_session + ".deck").c_str());
    s_fCopy = 0;
    s_fPending = 0;
}

void StartDeckRecovery(HWND hwndMain)
{
    SetTimer(hwndMain, RECOVERY_TIMER_ID, RECOVERY_TICK_MS, NULL);
}

void OnDeckRecoveryTimer(void)
{
    if (s_fBusy)
        return;
    if (!g_bDeckModified) {
        if (s_fCopy)
            DiscardDeckRecovery();
        s_fPending = 0;
        return;
    }
    uint64_t fp = DeckFingerprint();
    if (s_fCopy && fp == s_fpCopy) {
        s_fPending = 0;
        return;
    }
    DWORD now = GetTickCount();
    if (!s_fPending || fp != s_fpPending) {
        /* still changing: wait for a tick without change, but not for ever */
        if (!s_fPending)
            s_dwPendingSince = now;
        s_fPending = 1;
        s_fpPending = fp;
        if (now - s_dwPendingSince < RECOVERY_MAX_WAIT_MS)
            return;
    }
    s_fPending = 0;
    if (WriteCopy(fp))
        return;
    DWORD dwError = GetLastError();
    if (s_fReported)
        return;
    s_fReported = 1;
    s_fBusy = 1;
    std::string where = s_session.empty() ? std::string(RECOVERY_FOLDER_NAME) : s_session + ".deck";
    ShowFileError(g_hMainWnd, "Could not write the recovery copy %s!", where.c_str(), dwError);
    s_fBusy = 0;
}

void EndDeckRecovery(HWND hwndMain)
{
    KillTimer(hwndMain, RECOVERY_TIMER_ID);
    DiscardDeckRecovery();
    if (s_hLock != INVALID_HANDLE_VALUE) {
        OVERLAPPED ov;
        memset(&ov, 0, sizeof ov);
        UnlockFileEx(s_hLock, 0, 1, 0, &ov);
        CloseHandle(s_hLock);
        DeleteFileA((s_session + ".lock").c_str());
        s_hLock = INVALID_HANDLE_VALUE;
    }
    s_session.clear();
    s_fPending = 0;
}

int KeepDeckRecoveryAtSessionEnd(HWND hwndMain)
{
    KillTimer(hwndMain, RECOVERY_TIMER_ID);
    if (!g_bDeckModified) {
        EndDeckRecovery(hwndMain);
        return 1;
    }
    uint64_t fp = DeckFingerprint();
    if ((s_fCopy && fp == s_fpCopy) || WriteCopy(fp))
        return 1;
    DWORD dwError = GetLastError();
    std::string where = s_session.empty() ? std::string(RECOVERY_FOLDER_NAME) : s_session + ".deck";
    ReportAtSessionEnd("Could not write the recovery copy %s!", where.c_str(), dwError);
    return 0;
}

/* ---- copies left behind ------------------------------------------------------------------ */

/* The deck file a copy belongs to, from its header; "" for an untitled deck or no copy. */
static std::string ReadCopyOrigin(const std::string &copy)
{
    FILE *fp = OpenRegularFile(copy.c_str());
    if (!fp)
        return std::string();
    std::string header;
    int c;
    while ((c = fgetc(fp)) != EOF && c != '\n' && header.size() < DECK_LINE_MAX)
        header += (char)c;
    fclose(fp);
    size_t at = header.find(RECOVERY_HEADER_ITEM);
    if (at == std::string::npos)
        return std::string();
    std::string path;
    for (size_t i = at + strlen(RECOVERY_HEADER_ITEM); i + 1 < header.size(); i += 2) {
        int hi = HexDigit(header[i]), lo = HexDigit(header[i + 1]);
        if (hi < 0 || lo < 0)
            break;
        path += (char)(hi * 16 + lo);
    }
    return path;
}

/* The file title of a path: what follows its last separator. */
static const char *TitleOf(const std::string &path)
{
    size_t at = path.find_last_of(std::string("/") + QV_PATH_SEP);
    return path.c_str() + (at == std::string::npos ? 0 : at + 1);
}

/* Reads a copy as the current deck, belonging to origin and modified.  Returns 1 when read. */
static int RestoreCopy(HWND hwndMain, const std::string &copy, const std::string &origin)
{
    if (!ReadDeckFile(hwndMain, copy.c_str())) {
        ShowFileMessage(hwndMain, "Could not read file %s!", copy.c_str());
        return 0;
    }
    if (origin.size() <= DECK_PATH_MAX && strlen(TitleOf(origin)) <= DECK_TITLE_MAX) {
        strcpy(g_szDeckPath, origin.c_str());
        strcpy(g_szDeckTitle, TitleOf(origin));
    } else {
        g_szDeckPath[0] = g_szDeckTitle[0] = '\0';
    }
    RememberDeckFileStamp(g_szDeckPath);   /* the file as it is now is the one saved over */
    ClearDeckHistory(0);   /* a deck of its own, still unsaved */
    SetDeckModified(1);
    ShowOpenedDeck(hwndMain);
    return 1;
}

/* One copy found in the folder. */
struct LeftCopy {
    std::string base;      /* folder + session name */
    FILETIME ftWrite;
};

int OfferDeckRecovery(HWND hwndMain)
{
    char szFolder[MAX_PATH + 64], szPattern[MAX_PATH + 96];
    if (!GetRecoveryFolder(szFolder, sizeof szFolder, 0) ||
        !JoinPath(szPattern, sizeof szPattern, szFolder, RECOVERY_PATTERN))
        return 0;
    std::vector<LeftCopy> copies;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(szPattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    do {
        char szBase[MAX_PATH + 128];
        size_t n = strlen(fd.cFileName);
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || n < 6 ||
            !JoinPath(szBase, sizeof szBase, szFolder, fd.cFileName))
            continue;
        szBase[strlen(szBase) - 5] = '\0';   /* without ".deck" */
        if (s_session != szBase)
            copies.push_back(LeftCopy{szBase, fd.ftLastWriteTime});
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    std::sort(copies.begin(), copies.end(), [](const LeftCopy &a, const LeftCopy &b) {
        return CompareFileTime(&a.ftWrite, &b.ftWrite) > 0;
    });

    for (const LeftCopy &left : copies) {
        std::string copy = left.base + ".deck", lock = left.base + ".lock";
        /* a copy whose lock is held belongs to a program that still runs */
        HANDLE h = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (h == INVALID_HANDLE_VALUE)
            continue;
        OVERLAPPED ov;
        memset(&ov, 0, sizeof ov);
        if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov)) {
            CloseHandle(h);
            continue;
        }
        int fRestored = 0;
        if (GetFileAttributesA(copy.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::string origin = ReadCopyOrigin(copy);
            char szText[DECK_TITLE_MAX + 200];
            snprintf(szText, sizeof szText,
                     "Quorvalin was not closed properly, and the deck %s had unsaved changes.\r\n\r\n"
                     "Restore the deck as it was then?  No discards these changes.",
                     origin.empty() ? "(untitled)" : TitleOf(origin));
            if (MessageBoxA(hwndMain, szText, APP_TITLE, MB_YESNO | MB_ICONQUESTION) == IDYES)
                fRestored = RestoreCopy(hwndMain, copy, origin);
            DeleteFileA(copy.c_str());
        }
        DeleteFileA(lock.c_str());
        UnlockFileEx(h, 0, 1, 0, &ov);
        CloseHandle(h);
        if (fRestored)
            return 1;
    }
    return 0;
}
