/* virtualmem.cpp - pages of memory for the program's large tables: VirtualAlloc (reserved
 * and committed at once, read-write, zero-filled) and VirtualFree (MEM_RELEASE) over
 * anonymous mmap.
 *
 * As on Windows, a page costs memory only once it is written.  A block of 2 MB or more is
 * placed on a 2 MB boundary and asks the system for large pages (transparent huge pages),
 * so that filling a table of many megabytes takes a few page faults instead of one per
 * 4 KB page (on a virtual machine each fault costs microseconds; filling the card table of
 * 100,000 cards took some 40 ms in small pages).  Where ours differs from Windows: only
 * MEM_COMMIT | MEM_RESERVE at an address of the system's choosing and PAGE_READWRITE are
 * provided; a block is released whole. */
#include <cerrno>
#include <cstdint>
#include <map>
#include <sys/mman.h>
#include "files_p.h"
#include "win32.h"

namespace {

struct Mapping {
    void *base;       /* what mmap returned */
    size_t length;    /* and its length */
};
std::map<void *, Mapping> g_blocks;    /* by the address handed out */

constexpr size_t kLargePage = 2u << 20;

} // namespace

/* Windows' VirtualAlloc for new blocks: lpAddress NULL, MEM_COMMIT (with or without
 * MEM_RESERVE), PAGE_READWRITE.  Returns the block's first byte, zero-filled; NULL with
 * ERROR_NOT_ENOUGH_MEMORY when no memory is left, ERROR_INVALID_PARAMETER for anything
 * else. */
LPVOID VirtualAlloc(LPVOID lpAddress, SIZE_T dwSize, DWORD flAllocationType, DWORD flProtect)
{
    if (lpAddress || dwSize == 0 || !(flAllocationType & MEM_COMMIT) ||
        (flAllocationType & ~(DWORD)(MEM_COMMIT | MEM_RESERVE)) || flProtect != PAGE_READWRITE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    const bool large = dwSize >= kLargePage;
    if (dwSize > SIZE_MAX - kLargePage) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    size_t length = large ? dwSize + kLargePage : dwSize;
    void *base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        SetLastError(errno == ENOMEM ? ERROR_NOT_ENOUGH_MEMORY : QvErrorFromErrno(errno));
        return NULL;
    }
    char *p = static_cast<char *>(base);
    if (large) {
        p = reinterpret_cast<char *>(((uintptr_t)base + kLargePage - 1) & ~(uintptr_t)(kLargePage - 1));
        madvise(p, dwSize, MADV_HUGEPAGE);
    }
    g_blocks[p] = Mapping{base, length};
    SetLastError(ERROR_SUCCESS);
    return p;
}

/* Windows' VirtualFree with MEM_RELEASE and dwSize 0: the block VirtualAlloc returned at
 * lpAddress goes, pages and all.  Anything else: ERROR_INVALID_PARAMETER. */
BOOL VirtualFree(LPVOID lpAddress, SIZE_T dwSize, DWORD dwFreeType)
{
    auto it = lpAddress ? g_blocks.find(lpAddress) : g_blocks.end();
    if (it == g_blocks.end() || dwSize != 0 || dwFreeType != MEM_RELEASE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    munmap(it->second.base, it->second.length);
    g_blocks.erase(it);
    return TRUE;
}
