/* pagealloc.h - a standard allocator over blocks of the system's pages (VirtualAlloc), for
 * the buffers of a row or an entry per card that one step fills at once (a sort, a view of
 * every visible card): a block of megabytes is then filled in large pages where the layer
 * gives them, instead of taking a page fault every 4 KB. */
#ifndef QV_CARDDB_PAGEALLOC_H
#define QV_CARDDB_PAGEALLOC_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>
#include "win32.h"

/* A zero-filled block of n elements of cb bytes (one element for n = 0); NULL when memory is
 * short or n * cb does not fit. */
inline void *AllocPageArray(size_t n, size_t cb)
{
    if (n == 0)
        n = 1;
    return n <= SIZE_MAX / cb ? VirtualAlloc(NULL, n * cb, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE) : NULL;
}

/* Gives a block of AllocPageArray back; NULL is nothing. */
inline void FreePageArray(void *p)
{
    if (p)
        VirtualFree(p, 0, MEM_RELEASE);
}

template <class T> struct PageAllocator {
    using value_type = T;
    PageAllocator() = default;
    template <class U> PageAllocator(const PageAllocator<U> &) {}
    T *allocate(size_t n)
    {
        void *p = AllocPageArray(n, sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t) { FreePageArray(p); }
    template <class U> bool operator==(const PageAllocator<U> &) const { return true; }
    template <class U> bool operator!=(const PageAllocator<U> &) const { return false; }
};

/* A vector whose elements live in such a block. */
template <class T> using PageVector = std::vector<T, PageAllocator<T>>;

/* An array of n elements of T in such a block, not written on allocation (its pages read
 * as zero until they are), given back to the system when it goes out of scope.  data() is
 * NULL when memory is short. */
template <class T> class PageArray {
public:
    explicit PageArray(size_t n) : m_p(AllocPageArray(n, sizeof(T))) {}
    ~PageArray() { FreePageArray(m_p); }
    PageArray(const PageArray &) = delete;
    PageArray &operator=(const PageArray &) = delete;
    T *data(void) const { return static_cast<T *>(m_p); }
private:
    void *m_p;
};

#endif /* QV_CARDDB_PAGEALLOC_H */
