/* ctl_listbox_p.h - the LISTBOX class's own record: rows kept as the program's Windows-1252
 * bytes in one text pool with their item data and selection flags, the top index, caret,
 * anchor and selection, and the painted widget that shows them.  Shared by the message
 * procedure (ctl_listbox.cpp), the user's keys and mouse (ctl_listbox_input.cpp) and the
 * widget (ctl_listbox_view.cpp). */
#ifndef QV_PLATFORM_CTL_LISTBOX_P_H
#define QV_PLATFORM_CTL_LISTBOX_P_H

#include <QAbstractScrollArea>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>
#include "layer_p.h"

/* One row: where its bytes lie in the text pool (NUL-terminated there; its length is
 * counted when it is needed, at painting a few dozen rows).  Item data and selection flags
 * live in arrays of their own, made only once a row has any, so that filling a list writes
 * four bytes per row besides its text. */
struct QvLbRow {
    uint32_t off;
};

/* A block of bytes that grows keeping its contents.  A small one is the C library's; from
 * 256 KB on it is pages of its own, grown by remapping (never copied) and given back to
 * the system the moment the list lets it go, so that a list of a million rows leaves no
 * memory behind it.  The room it keeps ahead is never written, so it costs address space
 * only; it is left in small pages (a large page would be whole however little of it the
 * rows use, up to 2 MB each for the pool and the row array). */
struct QvLbPool {
    char *p = nullptr;
    size_t cap = 0;
    QvLbPool() = default;
    QvLbPool(const QvLbPool &) = delete;
    QvLbPool &operator=(const QvLbPool &) = delete;
    ~QvLbPool() { Release(); }
    /* Room for at least want bytes, the first used of them kept; false when memory is
     * short (the block is then as it was). */
    bool Grow(size_t want, size_t used);
    /* Whether p is pages of its own (it is from 256 KB on). */
    bool Mapped(void) const;
    void Release(void);
    void Swap(QvLbPool &o);
};

/* Memory for the row arrays: from 256 KB on, pages of their own (see QvLbPool). */
void *QvLbAllocate(size_t cb);
void QvLbFree(void *p, size_t cb);
template <class T> struct QvLbAllocator {
    using value_type = T;
    QvLbAllocator() = default;
    template <class U> QvLbAllocator(const QvLbAllocator<U> &) {}
    T *allocate(size_t n)
    {
        void *p = n <= SIZE_MAX / sizeof(T) ? QvLbAllocate(n * sizeof(T)) : nullptr;
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t n) { QvLbFree(p, n * sizeof(T)); }
    template <class U> bool operator==(const QvLbAllocator<U> &) const { return true; }
    template <class U> bool operator!=(const QvLbAllocator<U> &) const { return false; }
};
typedef std::vector<QvLbRow, QvLbAllocator<QvLbRow>> QvLbRows;

/* The list box's state.  Indices are row numbers; -1 means none. */
struct QvListBox {
    QvWnd *wnd = nullptr;
    QvLbPool text;                 /* the pool: every row's bytes, each followed by a NUL;
                                      kept from one fill to the next unless it is large */
    size_t textUsed = 0;           /* bytes of the pool in use */
    size_t deadBytes = 0;          /* bytes of deleted rows still in the pool */
    QvLbRows rows;
    std::vector<LPARAM> data;      /* item data of the first data.size() rows (every row
                                      behind them has 0); empty while every row's is 0 */
    std::vector<uint8_t> sel;      /* multiple selection: 1 = selected; empty = none */
    int top = 0;                   /* first row shown */
    int cur = -1;                  /* single selection: the selected row */
    int caret = -1;                /* the row with the focus rectangle */
    int anchor = -1;               /* extended selection: where a Shift range starts */
    bool tracking = false;         /* the left button went down on the list and is held */
    bool trackHit = false;         /* ... and has selected a row since */
    int wheelRest = 0;             /* wheel movement short of a whole notch */
    int rowHeight = 0;             /* 0 = measure again from the font */
};

/* The length of row i's text. */
inline size_t QvLbRowLen(const QvListBox &lb, int i) { return strlen(lb.text.p + lb.rows[(size_t)i].off); }

/* The painted widget: rows are drawn through the layer's DC, so they appear in the drawing
 * record, and only the rows in view are converted to Unicode (by the text calls). */
class QvListBoxWidget : public QAbstractScrollArea {
public:
    QvListBoxWidget(QvWnd *w, QWidget *parent);
    QvListBox lb;
    QvWnd *wnd(void) const { return lb.wnd; }
    int RowHeight(void);
    int VisibleRows(void);              /* whole rows that fit, at least 1 */
    int MaxTop(void);
    void SetTop(int i);                 /* clamped; repaints */
    void ScrollIntoView(int i);
    void SyncScrollBar(void);           /* range, page and position from the state */
    void Repaint(void);                 /* the rows in view, unless redrawing is off */
    int RowAt(int y);                   /* row under a client y, -1 below the last row */
protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
private:
    bool m_syncing = false;
};

QvListBoxWidget *QvListBoxOf(QvWnd *w);         /* NULL if w is no list box */

/* selection kinds */
inline bool QvLbMultiSel(QvWnd *w) { return (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
inline bool QvLbExtended(QvWnd *w) { return (w->style & LBS_EXTENDEDSEL) != 0; }
inline bool QvLbNoSel(QvWnd *w) { return (w->style & LBS_NOSEL) != 0; }
bool QvLbIsSelected(const QvListBox &lb, int i);
/* Multiple-selection lists: selects or clears row i. */
void QvLbSetRowSel(QvListBox &lb, int i, bool on);
/* Multiple-selection lists: every row off, then rows a..b (either order) on. */
void QvLbSelectRange(QvListBox &lb, int a, int b);
/* Finds the next row after start (wrapping; start -1 = from the top) whose text begins
 * with s (or equals it when exact), ignoring case; LB_ERR when none. */
int QvLbFind(const QvListBox &lb, int start, const char *s, int len, bool exact);

/* The tab stops of an LBS_USETABSTOPS list in pixels of dev: *every a repeating distance
 * (the default stops, or one stop given), else the positions in out. */
void QvLbTabStops(QvWnd *w, QPaintDevice *dev, std::vector<int> *out, int *every);
/* The x where the text of a row is painted from (tabs count from it). */
#define QV_LB_TEXT_X 2

/* The user's keys and mouse (WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN/DBLCLK/UP, WM_MOUSEMOVE,
 * WM_MOUSEWHEEL): returns false for other messages. */
bool QvListBoxInput(QvListBoxWidget *lw, UINT msg, WPARAM wp, LPARAM lp);

#endif /* QV_PLATFORM_CTL_LISTBOX_P_H */
