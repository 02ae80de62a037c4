/* filemap.cpp - read-only file mappings: GetFileSizeEx, CreateFileMappingA,
 * MapViewOfFile and UnmapViewOfFile over mmap, and the closing of a mapping object's handle
 * (CloseHandle passes it here).
 *
 * As on Windows, a view stays readable after the mapping object's handle and the file's
 * handle are closed, until UnmapViewOfFile; its pages are the file's own pages in the
 * system's file cache, so mapping a file copies nothing.  Where ours differs from Windows:
 * only read-only mappings of files exist (PAGE_READONLY, FILE_MAP_READ); objects have no
 * names; a view asked to reach beyond the mapping fails with ERROR_INVALID_PARAMETER.  A
 * file shortened by another program while it is mapped is not guarded against (Windows
 * refuses to shorten a mapped file); the program's own saves replace files whole, which
 * leaves a mapped old file as it was. */
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include "files_p.h"
#include "win32.h"

namespace {

/* The record behind a mapping object's handle: its own descriptor of the file (the file's
 * handle may be closed first) and the mapping's size. */
struct QvMapping {
    int fd;
    uint64_t size;
};

std::unordered_set<QvMapping *> g_mappings;
std::map<const void *, size_t> g_views;     /* base address -> length of every view */

/* Windows hands out views at multiples of this. */
constexpr uint64_t kAllocationGranularity = 65536;

QvMapping *MappingOf(HANDLE h)
{
    QvMapping *m = static_cast<QvMapping *>(h);
    if (!h || h == INVALID_HANDLE_VALUE || !g_mappings.count(m))
        return nullptr;
    return m;
}

/* The size of the open file behind fd, or -1 with the error set. */
int64_t SizeOf(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0) {
        QvSetErrno(errno);
        return -1;
    }
    return (int64_t)st.st_size;
}

} // namespace

/* Windows' GetFileSizeEx: the size of an open file in bytes. */
BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize)
{
    int fd = QvFileDescriptorOf(hFile);
    if (fd < 0)
        return FALSE;
    if (!lpFileSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t size = SizeOf(fd);
    if (size < 0)
        return FALSE;
    lpFileSize->QuadPart = size;
    return TRUE;
}

/* Windows' CreateFileMappingA for a file opened with GENERIC_READ and PAGE_READONLY: the
 * mapping covers dwMaximumSize bytes, or the whole file when both halves are 0.  An empty
 * file cannot be mapped whole (ERROR_FILE_INVALID), and a read-only mapping cannot be
 * larger than its file.  Returns NULL with the error on failure (not
 * INVALID_HANDLE_VALUE, as documented). */
HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES lpFileMappingAttributes, DWORD flProtect,
                          DWORD dwMaximumSizeHigh, DWORD dwMaximumSizeLow, LPCSTR lpName)
{
    (void)lpFileMappingAttributes;
    int fd = QvFileDescriptorOf(hFile);
    if (fd < 0)
        return NULL;
    if (flProtect != PAGE_READONLY || lpName != NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    int mode = fcntl(fd, F_GETFL);
    if (mode < 0 || (mode & O_PATH) || ((mode & O_ACCMODE) != O_RDONLY && (mode & O_ACCMODE) != O_RDWR)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    int64_t fileSize = SizeOf(fd);
    if (fileSize < 0)
        return NULL;
    uint64_t size = ((uint64_t)dwMaximumSizeHigh << 32) | dwMaximumSizeLow;
    if (size == 0) {
        if (fileSize == 0) {
            SetLastError(ERROR_FILE_INVALID);
            return NULL;
        }
        size = (uint64_t)fileSize;
    } else if (size > (uint64_t)fileSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        QvSetErrno(errno);
        return NULL;
    }
    QvMapping *m = new QvMapping{own, size};
    g_mappings.insert(m);
    SetLastError(ERROR_SUCCESS);
    return static_cast<HANDLE>(m);
}

/* Windows' MapViewOfFile with FILE_MAP_READ: dwNumberOfBytesToMap bytes of the mapping from
 * the offset (a multiple of 64 KB, the allocation granularity; else ERROR_MAPPED_ALIGNMENT),
 * or all of it from there when 0.  Every page of the view is read in and mapped before the
 * call returns.  Returns the view's first byte, NULL
 * with the error on failure (ERROR_NOT_ENOUGH_MEMORY when no address space is left). */
LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                     DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap)
{
    QvMapping *m = MappingOf(hFileMappingObject);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return NULL;
    }
    if (dwDesiredAccess != FILE_MAP_READ) {
        SetLastError(ERROR_ACCESS_DENIED);
        return NULL;
    }
    uint64_t offset = ((uint64_t)dwFileOffsetHigh << 32) | dwFileOffsetLow;
    if (offset % kAllocationGranularity != 0) {
        SetLastError(ERROR_MAPPED_ALIGNMENT);
        return NULL;
    }
    if (offset >= m->size || dwNumberOfBytesToMap > m->size - offset) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    uint64_t length = dwNumberOfBytesToMap ? (uint64_t)dwNumberOfBytesToMap : m->size - offset;
    if (length > SIZE_MAX) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    /* The usual reader goes through the whole view at once: its pages are all mapped now,
     * in one call, instead of a fault every few pages as they are first read. */
    void *p = mmap(nullptr, (size_t)length, PROT_READ, MAP_SHARED | MAP_POPULATE, m->fd, (off_t)offset);
    if (p == MAP_FAILED) {
        SetLastError(errno == ENOMEM ? ERROR_NOT_ENOUGH_MEMORY : QvErrorFromErrno(errno));
        return NULL;
    }
    g_views[p] = (size_t)length;
    SetLastError(ERROR_SUCCESS);
    return p;
}

/* Windows' UnmapViewOfFile: the view that starts at lpBaseAddress goes; any other address
 * fails with ERROR_INVALID_ADDRESS. */
BOOL UnmapViewOfFile(LPCVOID lpBaseAddress)
{
    auto it = lpBaseAddress ? g_views.find(lpBaseAddress) : g_views.end();
    if (it == g_views.end()) {
        SetLastError(ERROR_INVALID_ADDRESS);
        return FALSE;
    }
    munmap(const_cast<void *>(it->first), it->second);
    g_views.erase(it);
    return TRUE;
}

/* CloseHandle of a mapping object: its views stay until they are unmapped.  False when h is
 * no mapping object's handle. */
bool QvCloseMappingHandle(HANDLE h)
{
    QvMapping *m = MappingOf(h);
    if (!m)
        return false;
    g_mappings.erase(m);
    close(m->fd);
    delete m;
    return true;
}
