/* rects.cpp - the rectangle helpers (SetRect, OffsetRect, IntersectRect, ...) with Windows'
 * rules: right and bottom are exclusive, an empty rectangle has no area. */
#include "win32.h"

BOOL SetRect(LPRECT r, int l, int t, int rt, int b)
{
    if (!r)
        return FALSE;
    r->left = l, r->top = t, r->right = rt, r->bottom = b;
    return TRUE;
}
BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }
BOOL CopyRect(LPRECT d, const RECT *s)
{
    if (!d || !s)
        return FALSE;
    *d = *s;
    return TRUE;
}
BOOL OffsetRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left += dx, r->right += dx, r->top += dy, r->bottom += dy;
    return TRUE;
}
BOOL InflateRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left -= dx, r->right += dx, r->top -= dy, r->bottom += dy;
    return TRUE;
}
BOOL IsRectEmpty(const RECT *r) { return !r || r->right <= r->left || r->bottom <= r->top; }
/* IntersectRect: the common part; an empty result sets the destination to all zeros. */
BOOL IntersectRect(LPRECT d, const RECT *a, const RECT *b)
{
    if (!d || !a || !b)
        return FALSE;
    RECT r = {a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
              a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(d);
        return FALSE;
    }
    *d = r;
    return TRUE;
}
/* UnionRect: the smallest rectangle holding both; empty inputs are ignored. */
BOOL UnionRect(LPRECT d, const RECT *a, const RECT *b)
{
    if (!d || !a || !b)
        return FALSE;
    if (IsRectEmpty(a) && IsRectEmpty(b)) {
        SetRectEmpty(d);
        return FALSE;
    }
    if (IsRectEmpty(a)) {
        *d = *b;
        return TRUE;
    }
    if (IsRectEmpty(b)) {
        *d = *a;
        return TRUE;
    }
    RECT r = {a->left < b->left ? a->left : b->left, a->top < b->top ? a->top : b->top,
              a->right > b->right ? a->right : b->right, a->bottom > b->bottom ? a->bottom : b->bottom};
    *d = r;
    return TRUE;
}
BOOL PtInRect(const RECT *r, POINT p)
{
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
BOOL EqualRect(const RECT *a, const RECT *b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
