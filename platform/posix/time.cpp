/* time.cpp - clock and calendar functions: GetTickCount, Sleep, GetLocalTime,
 * GetSystemTime, FileTimeToSystemTime and CompareFileTime.  A FILETIME counts 100 ns
 * intervals since 1 January 1601 UTC, as in Windows. */
#include <cerrno>
#include <ctime>
#include "win32.h"

namespace {

/* Days from 1970-01-01 to the given civil date's day and back (proleptic Gregorian). */
void CivilFromDays(int64_t z, int *y, unsigned *m, unsigned *d)
{
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = (unsigned)(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t yy = (int64_t)yoe + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = (int)(yy + (*m <= 2));
}

void FromTm(const struct tm &t, long nsec, LPSYSTEMTIME st)
{
    st->wYear = (WORD)(t.tm_year + 1900);
    st->wMonth = (WORD)(t.tm_mon + 1);
    st->wDayOfWeek = (WORD)t.tm_wday;
    st->wDay = (WORD)t.tm_mday;
    st->wHour = (WORD)t.tm_hour;
    st->wMinute = (WORD)t.tm_min;
    st->wSecond = (WORD)(t.tm_sec > 59 ? 59 : t.tm_sec);
    st->wMilliseconds = (WORD)(nsec / 1000000);
}

} // namespace

/* Milliseconds since the system started, wrapping after about 49.7 days like Windows. */
DWORD GetTickCount(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (DWORD)((uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u);
}

/* Suspends the thread for at least the given milliseconds (0 just gives up the slice). */
void Sleep(DWORD dwMilliseconds)
{
    struct timespec req;
    req.tv_sec = dwMilliseconds / 1000;
    req.tv_nsec = (long)(dwMilliseconds % 1000) * 1000000L;
    while (nanosleep(&req, &req) == -1 && errno == EINTR) {
    }
}

/* The current date and time in the local time zone. */
void GetLocalTime(LPSYSTEMTIME lpSystemTime)
{
    if (!lpSystemTime)
        return;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t;
    localtime_r(&ts.tv_sec, &t);
    FromTm(t, ts.tv_nsec, lpSystemTime);
}

/* The current date and time in UTC. */
void GetSystemTime(LPSYSTEMTIME lpSystemTime)
{
    if (!lpSystemTime)
        return;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t;
    gmtime_r(&ts.tv_sec, &t);
    FromTm(t, ts.tv_nsec, lpSystemTime);
}

/* Splits a FILETIME into its UTC calendar date and time, day of week included.  Fails
 * (FALSE, ERROR_INVALID_PARAMETER) for values of 0x8000000000000000 and above, which
 * Windows rejects too. */
BOOL FileTimeToSystemTime(const FILETIME *lpFileTime, LPSYSTEMTIME lpSystemTime)
{
    if (!lpFileTime || !lpSystemTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint64_t v = ((uint64_t)lpFileTime->dwHighDateTime << 32) | lpFileTime->dwLowDateTime;
    if (v >= 0x8000000000000000ull) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint64_t ms = v / 10000u;
    uint64_t secs = ms / 1000u;
    int64_t days = (int64_t)(secs / 86400u);
    uint64_t rem = secs % 86400u;
    /* 1601-01-01 is 134774 days before 1970-01-01, and was a Monday */
    int y;
    unsigned m, d;
    CivilFromDays(days - 134774, &y, &m, &d);
    lpSystemTime->wYear = (WORD)y;
    lpSystemTime->wMonth = (WORD)m;
    lpSystemTime->wDay = (WORD)d;
    lpSystemTime->wDayOfWeek = (WORD)((days + 1) % 7);
    lpSystemTime->wHour = (WORD)(rem / 3600u);
    lpSystemTime->wMinute = (WORD)(rem / 60u % 60u);
    lpSystemTime->wSecond = (WORD)(rem % 60u);
    lpSystemTime->wMilliseconds = (WORD)(ms % 1000u);
    return TRUE;
}

/* -1 when the first time is earlier, 0 when equal, 1 when later. */
LONG CompareFileTime(const FILETIME *lpFileTime1, const FILETIME *lpFileTime2)
{
    uint64_t a = ((uint64_t)lpFileTime1->dwHighDateTime << 32) | lpFileTime1->dwLowDateTime;
    uint64_t b = ((uint64_t)lpFileTime2->dwHighDateTime << 32) | lpFileTime2->dwLowDateTime;
    return a < b ? -1 : (a > b ? 1 : 0);
}
