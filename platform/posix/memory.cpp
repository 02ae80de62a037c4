/* memory.cpp - global memory blocks (GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree,
 * GlobalSize), used by the program for clipboard data. */
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include "win32.h"

namespace {

struct GlobalBlock {
    void *data;
    size_t size;
    UINT flags;
    int locks;
};

/* Every live block by its handle.  A fixed block's handle is its memory, as in Windows;
 * a movable block's handle is a separate token that GlobalLock turns into the memory. */
std::unordered_map<HGLOBAL, GlobalBlock> &Blocks()
{
    /* lives as long as the process: blocks still owned at exit (the clipboard's) stay owned */
    static std::unordered_map<HGLOBAL, GlobalBlock> &blocks = *new std::unordered_map<HGLOBAL, GlobalBlock>;
    return blocks;
}

std::mutex g_globalMutex;

} // namespace

/* Allocates dwBytes (GMEM_ZEROINIT: zero-filled).  GMEM_FIXED gives a handle that is the
 * memory itself; GMEM_MOVEABLE a handle to lock first.  NULL with ERROR_NOT_ENOUGH_MEMORY
 * when there is no memory. */
HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes)
{
    void *data = (uFlags & GMEM_ZEROINIT) ? std::calloc(dwBytes ? dwBytes : 1, 1)
                                          : std::malloc(dwBytes ? dwBytes : 1);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    HGLOBAL h = data;
    if (uFlags & GMEM_MOVEABLE) {
        h = std::malloc(1); /* a unique token, never handed out as memory */
        if (!h) {
            std::free(data);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    std::lock_guard<std::mutex> lock(g_globalMutex);
    Blocks()[h] = GlobalBlock{data, dwBytes, uFlags, 0};
    return h;
}

/* Returns the block's memory (counting a lock for a movable block); NULL with
 * ERROR_INVALID_HANDLE for an unknown handle. */
LPVOID GlobalLock(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(g_globalMutex);
    auto it = Blocks().find(hMem);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (it->second.flags & GMEM_MOVEABLE)
        it->second.locks++;
    return it->second.data;
}

/* Takes back one lock.  Returns nonzero while the block stays locked; 0 with NO_ERROR
 * when the last lock went, 0 with ERROR_NOT_LOCKED when it was not locked (a fixed block
 * is never locked), as Windows reports. */
BOOL GlobalUnlock(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(g_globalMutex);
    auto it = Blocks().find(hMem);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (it->second.locks <= 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--it->second.locks > 0)
        return TRUE;
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

/* Frees the block.  Returns NULL on success, or the handle with ERROR_INVALID_HANDLE when
 * it is not a live block (freeing twice is caught, not a crash). */
HGLOBAL GlobalFree(HGLOBAL hMem)
{
    if (!hMem)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_globalMutex);
    auto it = Blocks().find(hMem);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return hMem;
    }
    bool moveable = (it->second.flags & GMEM_MOVEABLE) != 0;
    std::free(it->second.data);
    if (moveable)
        std::free(hMem);
    Blocks().erase(it);
    return nullptr;
}

/* The size asked for when the block was allocated; 0 for an unknown handle. */
size_t GlobalSize(HGLOBAL hMem)
{
    std::lock_guard<std::mutex> lock(g_globalMutex);
    auto it = Blocks().find(hMem);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return it->second.size;
}
