/* datafolder.cpp - the data folder: the user's own (made and filled from the installed
 * data), one given with --data, the writability check, and the texts that tell the user
 * what is wrong with it. */
#include "shell/datafolder.h"

#include <cstdio>
#include <cstring>

#include "carddb/carddata.h"
#include "paths.h"
#include "shell/commands.h"
#include "common/globals.h"

/* How start-up found the data folder. */
enum DataFolderState {
    DF_GIVEN,            /* chosen as it is (--data, or by a test) */
    DF_GIVEN_MISSING,    /* --data names no folder */
    DF_NO_USER_FOLDER,   /* the user's data folder cannot be told: the current one is used */
    DF_NOT_CREATED,      /* the user's data folder could not be made */
    DF_NOT_SEEDED,       /* no installed data was found to fill it from */
    DF_SEED_FAILED,      /* a file could not be copied from the installed data */
    DF_SEEDED            /* made and filled from the installed data */
};

static int s_state = DF_GIVEN;
static int s_fWritable = 1;                    /* a file could be made in the data folder */
static DWORD s_dwError = ERROR_SUCCESS;        /* DF_NOT_CREATED, DF_SEED_FAILED */
static char s_szInstalled[MAX_PATH + 1] = "";  /* the installed data folder looked for */
static char s_szFailed[MAX_PATH + 1] = "";     /* DF_SEED_FAILED: the file not copied */

/* The user's own data folder (see datafolder.h). */
int GetUserDataFolder(char *out, size_t cchOut)
{
    char szBase[MAX_PATH + 1];
    if (FAILED(SHGetFolderPathA(NULL, CSIDL_APPDATA, NULL, SHGFP_TYPE_CURRENT, szBase)) ||
        !JoinPath(out, cchOut, szBase, USER_DATA_FOLDER_NAME)) {
        if (cchOut)
            out[0] = '\0';
        return 0;
    }
    return 1;
}

/* Makes dir the data folder (see datafolder.h). */
int SetDataFolder(const char *dir)
{
    s_state = DF_GIVEN;
    s_fWritable = 1;
    DWORD n = GetFullPathNameA(dir, sizeof g_szAppDir, g_szAppDir, NULL);
    int fOk = n > 0 && n < sizeof g_szAppDir;
    if (!fOk) {
        n = GetCurrentDirectoryA(sizeof g_szAppDir, g_szAppDir);
        if (n == 0 || n >= sizeof g_szAppDir)
            strcpy(g_szAppDir, ".");
    }
    /* "/data/" and "/data" are the same folder; the root keeps its separator */
    size_t len = strlen(g_szAppDir);
    if (len > 1 && g_szAppDir[len - 1] == QV_PATH_SEP)
        g_szAppDir[len - 1] = '\0';
    if (!JoinPath(g_szIniFile, sizeof g_szIniFile, g_szAppDir, INI_FILE_NAME))
        strcpy(g_szIniFile, INI_FILE_NAME);
    return fOk;
}

/* Whether a file name ends in ".dat", the spoiler files' extension (case ignored). */
static int IsSpoilerFileName(const char *name)
{
    size_t n = strlen(name);
    return n > 4 && lstrcmpiA(name + n - 4, ".dat") == 0;
}

/* Copies one installed file when the data folder lacks it or holds an older copy.
 * Returns 1 (with *pfCopied) or 0 with the last error. */
static int SeedOneFile(const char *pszFrom, const char *pszTo, const WIN32_FIND_DATAA *pfd, int *pfCopied)
{
    char szSrc[MAX_PATH + 1], szDst[MAX_PATH + 1];
    *pfCopied = 0;
    if (!JoinPath(szSrc, sizeof szSrc, pszFrom, pfd->cFileName) ||
        !JoinPath(szDst, sizeof szDst, pszTo, pfd->cFileName)) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    FILETIME ftDst;
    int fHave = GetFileWriteTime(szDst, &ftDst);
    if (fHave && CompareFileTime(&pfd->ftLastWriteTime, &ftDst) <= 0)
        return 1;
    if (!CopyFileA(szSrc, szDst, FALSE))
        return 0;
    *pfCopied = 1;
    if (fHave && IsSpoilerFileName(pfd->cFileName)) {
        /* the new spoiler file may be older than the card data built from the old one */
        char szData[MAX_PATH + 32];
        if (JoinPath(szData, sizeof szData, pszTo, CARD_DATA_FILE_NAME))
            DeleteFileA(szData);
    }
    return 1;
}

/* Brings pszTo up to date from pszFrom (see datafolder.h). */
int SeedDataFolder(const char *pszFrom, const char *pszTo, int *pnCopied, char *pszFailed, size_t cchFailed)
{
    if (pnCopied)
        *pnCopied = 0;
    if (pszFailed && cchFailed)
        pszFailed[0] = '\0';
    char szPattern[MAX_PATH + 1];
    if (!JoinPath(szPattern, sizeof szPattern, pszFrom, "*")) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(szPattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;   /* an empty folder: nothing to copy */
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        int fCopied;
        if (!SeedOneFile(pszFrom, pszTo, &fd, &fCopied)) {
            DWORD dwError = GetLastError();
            if (pszFailed && cchFailed)
                snprintf(pszFailed, cchFailed, "%s", fd.cFileName);
            FindClose(h);
            SetLastError(dwError);
            return 0;
        }
        if (fCopied && pnCopied)
            (*pnCopied)++;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return 1;
}

/* Whether a file can be made in the folder (see datafolder.h). */
int IsFolderWritable(const char *pszDir)
{
    char szProbe[MAX_PATH + 32];
    if (!JoinPath(szProbe, sizeof szProbe, pszDir, ".quorvalin-write-test"))
        return 0;
    remove(szProbe);   /* one left behind by a run that was stopped right here */
    /* "x": never opens a file that is already there */
    FILE *fp = fopen(szProbe, "wx");
    if (!fp)
        return 0;
    fclose(fp);
    remove(szProbe);
    return 1;
}

/* Whether the folder holds a file of that name or pattern. */
static int HasFile(const char *pszDir, const char *pszName)
{
    char szPath[MAX_PATH + 32];
    return JoinPath(szPath, sizeof szPath, pszDir, pszName) && GetFileWriteTime(szPath, NULL);
}


/* Makes the user's data folder the data folder: made when missing, then filled from the
 * installed data. */
static void PrepareUserDataFolder(void)
{
    char szDir[MAX_PATH + 1];
    if (!GetUserDataFolder(szDir, sizeof szDir)) {
        SetDataFolder(".");
        s_state = DF_NO_USER_FOLDER;
        return;
    }
    SetDataFolder(szDir);
    int err = SHCreateDirectoryExA(NULL, g_szAppDir, NULL);
    if (err != ERROR_SUCCESS && err != ERROR_ALREADY_EXISTS) {
        s_state = DF_NOT_CREATED;
        s_dwError = (DWORD)err;
        return;
    }
    if (!GetInstalledDataFolder(s_szInstalled, sizeof s_szInstalled)) {
        /* filled before by other means (an older install, a copy by hand) */
        s_state = HasFile(g_szAppDir, SPOILER_PATTERN) ? DF_SEEDED : DF_NOT_SEEDED;
        return;
    }
    if (SeedDataFolder(s_szInstalled, g_szAppDir, NULL, s_szFailed, sizeof s_szFailed)) {
        s_state = DF_SEEDED;
    } else {
        s_state = DF_SEED_FAILED;
        s_dwError = GetLastError();
    }
}

/* Start-up's choice of the data folder (see datafolder.h). */
void PrepareDataFolder(const char *pszGiven)
{
    s_dwError = ERROR_SUCCESS;
    s_szInstalled[0] = s_szFailed[0] = '\0';
    if (pszGiven && *pszGiven) {
        SetDataFolder(pszGiven);
        DWORD attrs = GetFileAttributesA(g_szAppDir);
        if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
            s_state = DF_GIVEN_MISSING;
            return;
        }
    } else {
        PrepareUserDataFolder();
        if (s_state == DF_NO_USER_FOLDER || s_state == DF_NOT_CREATED)
            return;
    }
    s_fWritable = IsFolderWritable(g_szAppDir);
    /* the card list is loaded from the spoiler files, through the card data file built
       from them: a folder that cannot give it ends in the data error box, which explains
       why; what follows is for a folder the program runs on */
    if (!HasFile(g_szAppDir, SPOILER_PATTERN) || (!s_fWritable && CardDataOutdated()))
        return;
    char szText[3 * MAX_PATH + 512];
    if (!s_fWritable) {
        snprintf(szText, sizeof szText,
                 "Quorvalin cannot write to its data folder:\n%s\n\n"
                 "The program runs, but your settings, card values and a rebuilt card list "
                 "cannot be saved there. Make the folder writable, or start Quorvalin with "
                 "--data and a folder of your own.",
                 g_szAppDir);
        MessageBoxA(NULL, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
    } else if (s_state == DF_SEED_FAILED) {
        char szReason[256];
        GetErrorReason(s_dwError, szReason, sizeof szReason);
        snprintf(szText, sizeof szText,
                 "Quorvalin could not bring its data folder up to date:\n%s\n\n"
                 "The file \"%s\" could not be copied there from the data installed with it "
                 "(%s). %s The program runs on the data the folder holds.",
                 g_szAppDir, s_szFailed, s_szInstalled, szReason);
        MessageBoxA(NULL, szText, APP_TITLE, MB_OK | MB_ICONWARNING);
    }
}

/* Why the data folder gave no card data (see datafolder.h). */
void DescribeMissingCardData(char *out, size_t cchOut)
{
    static const char kUseData[] = "start Quorvalin with --data and a folder that holds the card data.";
    if (HasFile(g_szAppDir, SPOILER_PATTERN)) {
        /* the spoiler files are there: the card list could not be built from them */
        snprintf(out, cchOut, "The card list could not be built from the spoiler files in the data folder:\n%s\n\n%s",
                 g_szAppDir, s_fWritable
                     ? "Check that the disk has room and that the spoiler files can be read."
                     : "Quorvalin cannot write to this folder. Make the folder writable, or start "
                       "Quorvalin with --data and a folder of your own.");
        return;
    }
    if (HasFile(g_szAppDir, CARD_DATA_FILE_NAME)) {
        /* the card list alone is not enough: it is built from the spoiler files, which are
           read at every start to see whether it must be built anew */
        snprintf(out, cchOut, "The data folder holds the card list \"" CARD_DATA_FILE_NAME "\" but not the "
                 "spoiler files (\"" SPOILER_PATTERN "\") it is built from:\n%s\n\n"
                 "Copy the spoiler files into this folder, or start Quorvalin %s",
                 g_szAppDir, s_state == DF_GIVEN ? "without --data to use your own data folder, which it "
                 "fills from the data installed with it." : "with --data and a folder that holds them.");
        return;
    }
    int n = snprintf(out, cchOut, "No card data was found in the data folder:\n%s\n\n", g_szAppDir);
    if (n < 0 || (size_t)n >= cchOut)
        return;
    out += n;
    cchOut -= (size_t)n;
    char szReason[256];
    GetErrorReason(s_dwError, szReason, sizeof szReason);
    switch (s_state) {
    case DF_GIVEN_MISSING:
        snprintf(out, cchOut, "This folder, given with --data, does not exist. Start Quorvalin without "
                 "--data to use your own data folder, or %s", kUseData);
        break;
    case DF_NO_USER_FOLDER:
        snprintf(out, cchOut, "Quorvalin could not tell where your own data folder is (no home folder is "
                 "set), so it looked in the current folder. Set one, or %s", kUseData);
        break;
    case DF_NOT_CREATED:
        snprintf(out, cchOut, "Quorvalin could not create this folder. %s Check that you may write to "
                 "the folder above it, or %s", szReason, kUseData);
        break;
    case DF_NOT_SEEDED:
        snprintf(out, cchOut, "Quorvalin fills this folder from the data installed with it, and none "
                 "was found in %s. Install Quorvalin again, or %s",
                 s_szInstalled[0] ? s_szInstalled : "the program's folder", kUseData);
        break;
    case DF_SEED_FAILED:
        snprintf(out, cchOut, "Quorvalin could not copy the file \"%s\" there from the data installed "
                 "with it (%s). %s %s",
                 s_szFailed, s_szInstalled, szReason,
                 s_fWritable ? "Install Quorvalin again, or " : "Make the folder writable, or ");
        strncat(out, kUseData, cchOut - strlen(out) - 1);
        break;
    case DF_SEEDED:
        snprintf(out, cchOut, "The data installed with Quorvalin (%s) holds no card data either. "
                 "Install Quorvalin again, or %s",
                 s_szInstalled[0] ? s_szInstalled : "not found", kUseData);
        break;
    default:
        snprintf(out, cchOut, "Quorvalin builds its card list (\"" CARD_DATA_FILE_NAME "\") from the spoiler "
                 "files (\"" SPOILER_PATTERN "\") of its data folder and keeps its settings there. "
                 "Put the card data into this folder, or start Quorvalin without --data: it then "
                 "uses your own data folder, which it fills from the data installed with it.");
        break;
    }
}
