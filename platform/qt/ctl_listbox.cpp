/* ctl_listbox.cpp - the LISTBOX class's messages: rows of Windows-1252 bytes with item data
 * kept in a plain array (LB_ADDSTRING with LBS_SORT, LB_INSERTSTRING, LB_DELETESTRING,
 * LB_RESETCONTENT, text and data queries, searches), single, multiple (LBS_MULTIPLESEL) and
 * extended (LBS_EXTENDEDSEL) selection, none at all with LBS_NOSEL, the top index, tab stops
 * (LBS_USETABSTOPS: every 32 dialog units by default, LB_SETTABSTOPS in quarters of the
 * average character width) and WM_SETREDRAW.  The program's own messages never notify;
 * LBN_SELCHANGE and LBN_DBLCLK come from the user's keys and mouse (ctl_listbox_input.cpp).
 * Adding a row copies its bytes into one pool: nothing is converted or laid out until the
 * rows in view are painted, so refilling a list of 100,000 rows costs a few milliseconds.
 * Item data is kept for the rows up to the last that has any, so marking the first row of
 * a long list costs one number. */
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include "access_p.h"
#include "ctl_listbox_p.h"

bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res);

/* The widget (and so the rows) of a list box window; NULL for any other window. */
QvListBoxWidget *QvListBoxOf(QvWnd *w)
{
    if (!w || w->ctlKind != QVC_LISTBOX || !w->client)
        return nullptr;
    return static_cast<QvListBoxWidget *>(w->client);
}

/* Case folding of each Windows-1252 byte as its Unicode letter, so that comparisons ignore
 * case for accented letters too and order rows by Unicode value. */
static const uint16_t *FoldTable(void)
{
    static uint16_t fold[256];
    static bool made = false;
    if (!made) {
        for (int b = 0; b < 256; b++) {
            char c = (char)b;
            QString s = QvFromAnsi(&c, 1);
            fold[b] = s.isEmpty() ? (uint16_t)b : s.at(0).toCaseFolded().unicode();
        }
        made = true;
    }
    return fold;
}

/* The bytes of row i (in range), NUL-terminated. */
static const char *RowText(const QvListBox &lb, int i) { return lb.text.p + lb.rows[i].off; }

/* Compares two byte strings without case: <0, 0 or >0. */
static int CompareNoCase(const char *a, int na, const char *b, int nb)
{
    const uint16_t *f = FoldTable();
    int n = na < nb ? na : nb;
    for (int k = 0; k < n; k++) {
        uint16_t x = f[(unsigned char)a[k]], y = f[(unsigned char)b[k]];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

/* Whether row i is selected: the single selection, or the row's flag in a multiple-selection
 * list; never in an LBS_NOSEL list or for a row that does not exist. */
bool QvLbIsSelected(const QvListBox &lb, int i)
{
    if (i < 0 || i >= (int)lb.rows.size())
        return false;
    if (QvLbNoSel(lb.wnd))
        return false;
    return QvLbMultiSel(lb.wnd) ? (!lb.sel.empty() && lb.sel[i]) : i == lb.cur;
}

/* Sets row i's flag (i in range), making the flags array on the first selection. */
void QvLbSetRowSel(QvListBox &lb, int i, bool on)
{
    if (lb.sel.empty()) {
        if (!on)
            return;
        lb.sel.assign(lb.rows.size(), 0);
    }
    lb.sel[i] = on;
}

/* Rows a..b (either order) selected, every other row not. */
void QvLbSelectRange(QvListBox &lb, int a, int b)
{
    if (a > b)
        std::swap(a, b);
    int n = (int)lb.rows.size();
    lb.sel.assign(n, 0);
    for (int k = std::max(a, 0); k <= b && k < n; k++)
        lb.sel[k] = 1;
}

/* LB_FINDSTRING / LB_FINDSTRINGEXACT: the first row after start (wrapping round to start
 * itself; -1 or an index past the end searches from the top) that begins with the len bytes
 * of s, or equals them when exact, ignoring case; LB_ERR when none or the list is empty. */
int QvLbFind(const QvListBox &lb, int start, const char *s, int len, bool exact)
{
    int n = (int)lb.rows.size();
    if (n == 0 || !s)
        return LB_ERR;
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; k++) {
        int i = (first + k) % n;
        int rl = (int)QvLbRowLen(lb, i);
        if (exact ? rl != len : rl < len)
            continue;
        if (CompareNoCase(RowText(lb, i), len, s, len) == 0)
            return i;
    }
    return LB_ERR;
}

/* From this size on a pool or row array is pages of its own. */
#define MAPPED_BYTES ((size_t)256 << 10)

static size_t RoundToPages(size_t cb)
{
    const size_t kPage = 4096;
    return cb > SIZE_MAX - kPage ? 0 : (cb + kPage - 1) & ~(kPage - 1);
}

/* len bytes of pages of their own (len a whole number of pages); NULL when memory is
 * short or len is 0. */
static void *MapPages(size_t len)
{
    void *p = len ? mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    return p == MAP_FAILED ? nullptr : p;
}

void *QvLbAllocate(size_t cb)
{
    return cb < MAPPED_BYTES ? malloc(cb ? cb : 1) : MapPages(RoundToPages(cb));
}

void QvLbFree(void *p, size_t cb)
{
    if (!p)
        return;
    if (cb < MAPPED_BYTES)
        free(p);
    else
        munmap(p, RoundToPages(cb));
}

bool QvLbPool::Mapped(void) const
{
    return cap >= MAPPED_BYTES;
}

bool QvLbPool::Grow(size_t want, size_t used)
{
    if (want <= cap)
        return true;
    if (want < MAPPED_BYTES) {
        char *q = (char *)realloc(p, want);
        if (!q)
            return false;
        p = q;
        cap = want;
        return true;
    }
    const size_t len = RoundToPages(want);
    void *q;
    if (Mapped()) {
        q = len ? mremap(p, cap, len, MREMAP_MAYMOVE) : MAP_FAILED;
        if (q == MAP_FAILED)
            return false;
    } else {
        q = MapPages(len);
        if (!q)
            return false;
        if (used)
            memcpy(q, p, used);
        free(p);
    }
    p = (char *)q;
    cap = len;
    return true;
}

void QvLbPool::Release(void)
{
    QvLbFree(p, cap);
    p = nullptr;
    cap = 0;
}

void QvLbPool::Swap(QvLbPool &o)
{
    std::swap(p, o.p);
    std::swap(cap, o.cap);
}

/* Drops the bytes of deleted rows once they are most of the pool. */
static void CompactText(QvListBox &lb)
{
    if (lb.deadBytes < 65536 || lb.deadBytes < lb.textUsed / 2)
        return;
    QvLbPool fresh;
    if (!fresh.Grow(std::max<size_t>(lb.textUsed - lb.deadBytes, 1), 0))
        return;
    size_t used = 0;
    for (QvLbRow &r : lb.rows) {
        const size_t len = strlen(lb.text.p + r.off);
        memcpy(fresh.p + used, lb.text.p + r.off, len + 1);
        r.off = (uint32_t)used;
        used += len + 1;
    }
    lb.text.Swap(fresh);
    lb.textUsed = used;
    lb.deadBytes = 0;
}

/* Copies a row's bytes and NUL to the end of the pool, growing it when they do not fit;
 * returns the row's length, or -1 when memory runs out or the pool would pass 4 GB. */
static long long AppendText(QvListBox &lb, const char *s)
{
    size_t used = lb.textUsed, avail = lb.text.cap - used;
    /* one pass over the bytes while they fit in the room left (the usual case) */
    const char *end = avail ? (const char *)memccpy(lb.text.p + used, s, 0, avail) : nullptr;
    size_t len;
    if (end)
        len = (size_t)(end - (lb.text.p + used)) - 1;
    else {
        len = strlen(s);
        if (len >= UINT32_MAX - used)
            return -1;
        if (!lb.text.Grow(std::max(used + len + 1, lb.text.cap * 2 + 4096), used))
            return -1;
        memcpy(lb.text.p + used, s, len + 1);
    }
    if (used + len + 1 > UINT32_MAX)
        return -1;
    lb.textUsed = used + len + 1;
    return (long long)len;
}

/* Makes room for more elements, doubling so that filling a list stays linear; throws
 * std::bad_alloc. */
template <class V> static void Reserve(V &v, size_t more)
{
    if (v.size() + more <= v.capacity())
        return;
    v.reserve(std::max(v.size() + more, v.capacity() * 2 + 16));
}

/* Puts a row at index at (0..count) and moves the selection, caret and anchor with the rows
 * they mark.  Returns at, or LB_ERRSPACE when memory runs out. */
static LRESULT InsertRow(QvListBoxWidget *lw, int at, const char *s)
{
    QvListBox &lb = lw->lb;
    if (!s)
        s = "";
    if (lb.rows.size() >= (size_t)INT_MAX - 1)
        return LB_ERRSPACE;
    try {
        Reserve(lb.rows, 1);
        if (at < (int)lb.data.size())
            Reserve(lb.data, 1);
        if (!lb.sel.empty())
            Reserve(lb.sel, 1);
    } catch (const std::bad_alloc &) {
        return LB_ERRSPACE;
    }
    uint32_t off = (uint32_t)lb.textUsed;
    long long len = AppendText(lb, s);
    if (len < 0)
        return LB_ERRSPACE;
    /* nothing below allocates */
    QvLbRow r{off};
    if (at == (int)lb.rows.size())
        lb.rows.push_back(r);
    else
        lb.rows.insert(lb.rows.begin() + at, r);
    if (at < (int)lb.data.size())
        lb.data.insert(lb.data.begin() + at, 0);
    if (!lb.sel.empty())
        lb.sel.insert(lb.sel.begin() + at, 0);
    if (lb.cur >= at)
        lb.cur++;
    if (lb.caret >= at)
        lb.caret++;
    if (lb.anchor >= at)
        lb.anchor++;
    if (lw->wnd()->redraw) {
        lw->SyncScrollBar();
        if (at < lb.top + lw->VisibleRows() + 1)
            lw->Repaint();
    }
    return at;
}

/* The index at which LBS_SORT puts a new row: after every row that does not sort after it. */
static int SortedPlace(const QvListBox &lb, const char *s)
{
    int len = s ? (int)strlen(s) : 0;
    int lo = 0, hi = (int)lb.rows.size();
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (CompareNoCase(RowText(lb, mid), (int)QvLbRowLen(lb, mid), s ? s : "", len) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

/* LB_DELETESTRING: the row goes; a deleted selection or caret leaves none (the caret stays
 * on a row if any is left), marks after it move up.  Returns the rows left. */
static LRESULT DeleteRow(QvListBoxWidget *lw, int i)
{
    QvListBox &lb = lw->lb;
    int n = (int)lb.rows.size();
    if (i < 0 || i >= n)
        return LB_ERR;
    lb.deadBytes += QvLbRowLen(lb, i) + 1;
    lb.rows.erase(lb.rows.begin() + i);
    if (i < (int)lb.data.size())
        lb.data.erase(lb.data.begin() + i);
    if (!lb.sel.empty())
        lb.sel.erase(lb.sel.begin() + i);
    n--;
    if (lb.cur == i)
        lb.cur = -1;
    else if (lb.cur > i)
        lb.cur--;
    if (lb.caret > i || lb.caret >= n)
        lb.caret--;
    if (lb.anchor == i)
        lb.anchor = -1;
    else if (lb.anchor > i)
        lb.anchor--;
    if (lb.top > i)
        lb.top--;
    if (n == 0) {
        lb.textUsed = 0;
        lb.deadBytes = 0;
    } else
        CompactText(lb);
    lw->SetTop(lb.top);
    return n;
}

/* LB_RESETCONTENT: no rows, no selection, the top index back to 0. */
static void ResetRows(QvListBoxWidget *lw)
{
    QvListBox &lb = lw->lb;
    lb.rows.clear();
    lb.data.clear();
    lb.sel.clear();
    /* the memory of a large list goes back (its pool is pages of its own); a small one is
     * kept for the next fill */
    if (lb.text.Mapped()) {
        lb.text.Release();
        QvLbRows().swap(lb.rows);
    }
    lb.textUsed = 0;
    lb.deadBytes = 0;
    lb.cur = lb.caret = lb.anchor = -1;
    lb.tracking = false;
    lb.top = 0;
    lw->SyncScrollBar();
    lw->Repaint();
}

/* LB_SETCURSEL (single selection): selects row i and scrolls it into view; -1 removes the
 * selection and answers LB_ERR, as documented, and so does a row that does not exist.
 * LB_ERR without a change in multiple-selection and LBS_NOSEL lists. */
static LRESULT SetCurSel(QvListBoxWidget *lw, int i)
{
    QvListBox &lb = lw->lb;
    if (QvLbMultiSel(lw->wnd()) || QvLbNoSel(lw->wnd()))
        return LB_ERR;
    if (i < 0 || i >= (int)lb.rows.size()) {
        lb.cur = -1;
        lw->Repaint();
        return LB_ERR;
    }
    lb.cur = lb.caret = i;
    lw->ScrollIntoView(i);
    lw->Repaint();
    QvAccListBoxChanged(lw->wnd());
    return i;
}

/* LB_SETSEL (multiple selection): selects or clears row i, or every row for -1. */
static LRESULT SetSel(QvListBoxWidget *lw, bool on, int i)
{
    QvListBox &lb = lw->lb;
    if (!QvLbMultiSel(lw->wnd()) || QvLbNoSel(lw->wnd()))
        return LB_ERR;
    int n = (int)lb.rows.size();
    if (i == -1) {
        if (on)
            lb.sel.assign(n, 1);
        else
            lb.sel.clear();
    } else if (i < 0 || i >= n)
        return LB_ERR;
    else
        QvLbSetRowSel(lb, i, on);
    lw->Repaint();
    return 0;
}

/* LB_GETSELITEMS: up to max selected row numbers, in order, into out; their count.
 * LB_ERR for a single-selection list. */
static LRESULT GetSelItems(QvListBoxWidget *lw, int max, int *out)
{
    const QvListBox &lb = lw->lb;
    if (!QvLbMultiSel(lw->wnd()))
        return LB_ERR;
    int c = 0, n = (int)lb.rows.size();
    for (int k = 0; k < n && c < max && out && !lb.sel.empty(); k++)
        if (lb.sel[k])
            out[c++] = k;
    return c;
}

/* LB_SETTABSTOPS: the stops, in dialog units, used from the next painting on.  No stops
 * brings back the default of every 32 dialog units (Windows documents 2 for that case; the
 * program never sets stops, and 32 is the layout a list without stops has). */
static LRESULT SetTabStops(QvListBoxWidget *lw, int count, const INT *stops)
{
    QvWnd *w = lw->wnd();
    w->tabStops.clear();
    for (int k = 0; stops && k < count; k++)
        w->tabStops.push_back(stops[k]);
    lw->Repaint();
    return TRUE;
}

/* WM_SETREDRAW: while off, rows change without any painting or scroll-bar work; turning it
 * on brings the scroll bar up to date and repaints once. */
static void SetRedraw(QvListBoxWidget *lw, bool on)
{
    QvWnd *w = lw->wnd();
    w->redraw = on;
    lw->setUpdatesEnabled(on);
    if (on) {
        lw->SyncScrollBar();
        lw->viewport()->update();
    }
}

/* LB_GETTEXT: row i's bytes and NUL into out; their length, LB_ERR for no such row. */
static LRESULT GetText(const QvListBox &lb, int i, char *out)
{
    if (i < 0 || i >= (int)lb.rows.size() || !out)
        return LB_ERR;
    const size_t len = QvLbRowLen(lb, i);
    memcpy(out, RowText(lb, i), len + 1);
    return (LRESULT)len;
}

/* The list box window procedure.  Where ours differs from Windows: LBS_NOINTEGRALHEIGHT is
 * how every list behaves (a list is never shortened to whole rows), a typed letter searches
 * by its first letter only, and neither WM_CTLCOLORLISTBOX nor WM_VKEYTOITEM is sent. */
LRESULT CALLBACK QvListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LRESULT res;
    QvListBoxWidget *lw = QvListBoxOf(w);
    if (QvControlFont(w, msg, wp, lp, &res)) {
        if (msg == WM_SETFONT && lw) {
            lw->lb.rowHeight = 0;
            lw->SetTop(lw->lb.top);
        }
        return res;
    }
    if (!lw)
        return DefWindowProcA(h, msg, wp, lp);
    QvListBox &lb = lw->lb;
    int n = (int)lb.rows.size();
    switch (msg) {
    case LB_ADDSTRING:
        return InsertRow(lw, (w->style & LBS_SORT) ? SortedPlace(lb, (const char *)lp) : n, (const char *)lp);
    case LB_INSERTSTRING: {
        int at = (int)(intptr_t)wp;
        if (at == -1)
            at = n;
        if (at < 0 || at > n)
            return LB_ERR;
        return InsertRow(lw, at, (const char *)lp);
    }
    case LB_DELETESTRING:
        return DeleteRow(lw, (int)(intptr_t)wp);
    case LB_RESETCONTENT:
        ResetRows(lw);
        return 0;
    case LB_GETCOUNT:
        return n;
    case LB_GETTEXT:
        return GetText(lb, (int)(intptr_t)wp, (char *)lp);
    case LB_GETTEXTLEN: {
        int i = (int)(intptr_t)wp;
        return (i < 0 || i >= n) ? LB_ERR : (LRESULT)QvLbRowLen(lb, i);
    }
    case LB_SETCURSEL:
        return SetCurSel(lw, (int)(intptr_t)wp);
    case LB_GETCURSEL:
        if (QvLbMultiSel(w))
            return lb.caret >= 0 ? lb.caret : (n ? 0 : LB_ERR);
        return lb.cur >= 0 ? lb.cur : LB_ERR;
    case LB_SETSEL:
        return SetSel(lw, wp != 0, (int)(intptr_t)lp);
    case LB_GETSEL: {
        int i = (int)(intptr_t)wp;
        return (i < 0 || i >= n) ? LB_ERR : (QvLbIsSelected(lb, i) ? 1 : 0);
    }
    case LB_GETSELCOUNT: {
        if (!QvLbMultiSel(w))
            return LB_ERR;
        int c = 0;
        for (uint8_t f : lb.sel)
            c += f;
        return c;
    }
    case LB_GETSELITEMS:
        return GetSelItems(lw, (int)wp, (int *)lp);
    case LB_GETTOPINDEX:
        return lb.top;
    case LB_SETTOPINDEX: {
        int i = (int)(intptr_t)wp;
        if (i < 0 || (i >= n && n > 0))
            return LB_ERR;
        lw->SetTop(i);
        return 0;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        const char *s = (const char *)lp;
        return QvLbFind(lb, (int)(intptr_t)wp, s, s ? (int)strlen(s) : 0, msg == LB_FINDSTRINGEXACT);
    }
    case LB_SELECTSTRING: {
        const char *s = (const char *)lp;
        int i = QvLbFind(lb, (int)(intptr_t)wp, s, s ? (int)strlen(s) : 0, false);
        if (i == LB_ERR || QvLbMultiSel(w))
            return LB_ERR;
        return SetCurSel(lw, i);
    }
    case LB_SETITEMDATA: {
        int i = (int)(intptr_t)wp;
        if (i < 0 || i >= n)
            return LB_ERR;
        if (i >= (int)lb.data.size()) {
            if (lp == 0)
                return 0;
            try {
                lb.data.resize((size_t)i + 1, 0);
            } catch (const std::bad_alloc &) {
                return LB_ERRSPACE;
            }
        }
        lb.data[i] = lp;
        return 0;
    }
    case LB_GETITEMDATA: {
        int i = (int)(intptr_t)wp;
        return (i < 0 || i >= n) ? LB_ERR : (i < (int)lb.data.size() ? lb.data[i] : 0);
    }
    case LB_SETTABSTOPS:
        return SetTabStops(lw, (int)wp, (const INT *)lp);
    case WM_SETREDRAW:
        SetRedraw(lw, wp != 0);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        lw->Repaint(); /* the focus rectangle */
        if (w->style & LBS_NOTIFY)
            QvNotifyParent(w, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    }
    if (QvListBoxInput(lw, msg, wp, lp))
        return 0;
    return DefWindowProcA(h, msg, wp, lp);
}
