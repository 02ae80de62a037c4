/* ctl_edit.cpp - the EDIT class over QLineEdit (single line) and QPlainTextEdit (ES_MULTILINE):
 * typing arrives as WM_CHAR (ES_NUMBER refuses non-digits, ES_UPPERCASE/ES_LOWERCASE convert,
 * the text limit refuses more and sends EN_MAXTEXT), editing keys as WM_KEYDOWN; text crosses
 * the API with CR LF line ends; positions count CR LF as two characters as Windows does.
 * EN_CHANGE follows every change except WM_SETTEXT on a multi-line edit (as documented).
 * Characters that Windows-1252 lacks, which only the user's input can bring (typed, pasted,
 * dropped, composed), are not taken: the parent is told with EN_CHARSREFUSED (textconv.h). */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include "layer_p.h"
#include "textconv.h"

bool QvControlFont(QvWnd *w, UINT msg, WPARAM wp, LPARAM lp, LRESULT *res);

static const int kDefaultLimit = 32767;

static bool Multi(QvWnd *w) { return (w->style & ES_MULTILINE) != 0; }

static QString QtText(QvWnd *w)
{
    if (QLineEdit *e = qobject_cast<QLineEdit *>(w->client))
        return e->text();
    if (QPlainTextEdit *e = qobject_cast<QPlainTextEdit *>(w->client))
        return e->toPlainText();
    return QString();
}

/* Windows length of the text: CR LF counts two. */
static int WinLength(QvWnd *w)
{
    QString t = QtText(w);
    return (int)t.size() + (Multi(w) ? (int)t.count('\n') : 0);
}

static int WinToQt(QvWnd *w, int pos)
{
    if (!Multi(w))
        return pos;
    QString t = QtText(w);
    int win = 0;
    for (int i = 0; i < t.size(); i++) {
        if (win >= pos)
            return i;
        win += t[i] == '\n' ? 2 : 1;
    }
    return (int)t.size();
}

static int QtToWin(QvWnd *w, int pos)
{
    if (!Multi(w))
        return pos;
    QString t = QtText(w);
    int win = 0;
    for (int i = 0; i < pos && i < t.size(); i++)
        win += t[i] == '\n' ? 2 : 1;
    return win;
}

static void GetSel(QvWnd *w, int *s, int *e)
{
    if (QLineEdit *le = qobject_cast<QLineEdit *>(w->client)) {
        if (le->hasSelectedText()) {
            *s = le->selectionStart();
            *e = *s + (int)le->selectedText().size();
        } else
            *s = *e = le->cursorPosition();
        return;
    }
    QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client);
    QTextCursor c = pe->textCursor();
    *s = QtToWin(w, c.selectionStart());
    *e = QtToWin(w, c.selectionEnd());
}

static int SelLength(QvWnd *w)
{
    int s, e;
    GetSel(w, &s, &e);
    return e - s;
}

/* The spans of t that hold characters Windows-1252 lacks; each such character is kept once
 * for RefusedEditText. */
struct Span { int pos, len; };
static std::vector<Span> FindRefused(QvWnd *w, const QString &t)
{
    std::vector<Span> spans;
    for (int i = 0; i < t.size();) {
        int len = t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate() ? 2 : 1;
        char32_t u = len == 2 ? QChar::surrogateToUcs4(t[i], t[i + 1]) : t[i].unicode();
        if (!QvIn1252(u)) {
            spans.push_back({i, len});
            QString ch = t.mid(i, len);
            if (!w->editRefused.split(' ').contains(ch))
                w->editRefused += (w->editRefused.isEmpty() ? QString() : QStringLiteral(" ")) + ch;
        }
        i += len;
    }
    return spans;
}

/* Characters were refused: a beep, and EN_CHARSREFUSED posted to the parent unless one is
 * on its way (posted, so the parent answers once the input is done). */
static void TellRefused(QvWnd *w)
{
    MessageBeep(MB_ICONWARNING);
    if (!w->editRefusedPosted && w->parent) {
        w->editRefusedPosted = true;
        PostMessageA(QvH(w->parent), WM_COMMAND, MAKEWPARAM((WORD)w->id, (WORD)EN_CHARSREFUSED), (LPARAM)QvH(w));
    }
}

/* Input the layer inserts itself (typed, pasted): what Windows-1252 lacks is left out before
 * it goes in, so Undo takes back the input as it was taken. */
static void LeaveOutRefused(QvWnd *w, QString *s)
{
    std::vector<Span> spans = FindRefused(w, *s);
    if (spans.empty())
        return;
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        s->remove(it->pos, it->len);
    TellRefused(w);
}

/* Text that reached the widget itself (dropped, composed by an input method, pasted with
 * the middle button): every character Windows-1252 lacks is taken out of the control's text
 * again.  Text set through the API is Windows-1252, so only such input is ever taken out;
 * the caret stays after what was taken. */
static void RefuseNon1252(QvWnd *w)
{
    QLineEdit *le = qobject_cast<QLineEdit *>(w->client);
    QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client);
    const QString t = le ? le->text() : pe ? pe->toPlainText() : QString();
    std::vector<Span> spans = FindRefused(w, t);
    if (spans.empty())
        return;
    w->programmatic = true;
    if (le) {
        QString kept = t;
        int caret = le->cursorPosition();
        for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
            kept.remove(it->pos, it->len);
            if (caret > it->pos)
                caret -= std::min(caret - it->pos, it->len);
        }
        le->setText(kept);
        le->setCursorPosition(caret);
        le->setModified(true);
    } else if (pe) {
        QTextCursor c(pe->document());
        c.beginEditBlock();
        for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
            c.setPosition(it->pos);
            c.setPosition(it->pos + it->len, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.endEditBlock();
    }
    w->programmatic = false;
    TellRefused(w);
}

/* The user's text changed: what Windows-1252 cannot hold is taken out, then the parent
 * hears of the change. */
static void OnUserTextChange(QvWnd *w)
{
    if (!w->alive || w->programmatic)
        return;
    RefuseNon1252(w);
    QvNotifyParent(w, EN_CHANGE);
}

static long Limit(QvWnd *w) { return w->editLimit == 0 ? kDefaultLimit : (w->editLimit < 0 ? 0x7FFFFFFF : w->editLimit); }

/* Inserts text at the selection as typing or pasting does, within the text limit. */
static void InsertTyped(QvWnd *w, QString s)
{
    if (w->style & ES_READONLY)
        return;
    LeaveOutRefused(w, &s);
    if (s.isEmpty())
        return;
    int room = (int)(Limit(w) - (WinLength(w) - SelLength(w)));
    int need = (int)s.size() + (Multi(w) ? (int)s.count('\n') : 0);
    if (need > room) {
        QvNotifyParent(w, EN_MAXTEXT);
        if (room <= 0)
            return;
        /* what fits, a line break taking two of the limit's characters (CR LF) */
        int keep = 0, used = 0;
        for (; keep < (int)s.size(); keep++) {
            int cost = Multi(w) && s[keep] == '\n' ? 2 : 1;
            if (used + cost > room)
                break;
            used += cost;
        }
        s = s.left(keep);
    }
    if (QLineEdit *le = qobject_cast<QLineEdit *>(w->client))
        le->insert(s);
    else if (QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client))
        pe->insertPlainText(s);
}

QWidget *QvCreateEditWidget(QvWnd *w, QWidget *parent)
{
    QString text = QvFromAnsi(QvCrLfToLf(w->text).c_str());
    bool framed = (w->style & WS_BORDER) || (w->exStyle & WS_EX_CLIENTEDGE);
    if (!Multi(w)) {
        QLineEdit *e = new QLineEdit(parent);
        e->setFrame(framed);
        if (w->style & ES_CENTER)
            e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (w->style & ES_RIGHT)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (w->style & ES_PASSWORD)
            e->setEchoMode(QLineEdit::Password);
        e->setReadOnly(w->style & ES_READONLY);
        e->setText(text);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(e, &QLineEdit::textChanged, [w]() { OnUserTextChange(w); });
        return e;
    }
    QPlainTextEdit *e = new QPlainTextEdit(parent);
    if (!framed)
        e->setFrameStyle(QFrame::NoFrame);
    e->setReadOnly(w->style & ES_READONLY);
    e->setLineWrapMode((w->style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    e->setVerticalScrollBarPolicy((w->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy((w->style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    e->setTabChangesFocus(true);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setPlainText(text);
    if (w->style & (ES_CENTER | ES_RIGHT)) {
        QTextOption o = e->document()->defaultTextOption();
        o.setAlignment((w->style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignRight);
        e->document()->setDefaultTextOption(o);
    }
    QObject::connect(e, &QPlainTextEdit::textChanged, [w]() { OnUserTextChange(w); });
    return e;
}

/* Sets the whole text (the layer's WM_SETTEXT). */
static void SetAll(QvWnd *w, const char *s)
{
    QString t = QvFromAnsi(QvCrLfToLf(s ? s : "").c_str());
    if (QLineEdit *le = qobject_cast<QLineEdit *>(w->client)) {
        le->setText(t);
        le->setModified(false);
        le->setCursorPosition(0);
    } else if (QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client)) {
        w->programmatic = true;
        pe->setPlainText(t);
        pe->document()->setModified(false);
        w->programmatic = false;
    }
}

static void SetSel(QvWnd *w, int s, int e)
{
    int len = WinLength(w);
    if (s < 0) {
        /* deselect, caret stays */
        if (QLineEdit *le = qobject_cast<QLineEdit *>(w->client))
            le->deselect();
        else if (QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client)) {
            QTextCursor c = pe->textCursor();
            c.clearSelection();
            pe->setTextCursor(c);
        }
        return;
    }
    if (e < 0 || e > len)
        e = len;
    if (s > len)
        s = len;
    if (QLineEdit *le = qobject_cast<QLineEdit *>(w->client)) {
        if (s <= e)
            le->setSelection(s, e - s);
        else
            le->setSelection(s, -(s - e));
    } else if (QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client)) {
        QTextCursor c = pe->textCursor();
        c.setPosition(WinToQt(w, s));
        c.setPosition(WinToQt(w, e), QTextCursor::KeepAnchor);
        pe->setTextCursor(c);
    }
}

static void OnChar(QvWnd *w, int c)
{
    QWidget *wid = w->client;
    switch (c) {
    case 8:
        if (!(w->style & ES_READONLY))
            QvForwardKey(wid, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        return;
    case 3:
        QvForwardKey(wid, Qt::Key_C, Qt::ControlModifier, QString(), true);
        return;
    case 0x18:
        if (!(w->style & ES_READONLY))
            QvForwardKey(wid, Qt::Key_X, Qt::ControlModifier, QString(), true);
        return;
    case 0x1A:
        if (!(w->style & ES_READONLY))
            QvForwardKey(wid, Qt::Key_Z, Qt::ControlModifier, QString(), true);
        return;
    case 1:
        SetSel(w, 0, -1);
        return;
    case 0x16: {
        QString s = QvClipboardUnicode();
        if (!Multi(w)) {
            int nl = (int)s.indexOf('\n');
            if (nl >= 0)
                s = s.left(nl);
        }
        if (w->style & ES_NUMBER)
            for (QChar ch : s)
                if (!ch.isDigit())
                    return;
        InsertTyped(w, s);
        return;
    }
    case '\r':
        if (Multi(w))
            InsertTyped(w, QStringLiteral("\n"));
        return;
    case '\t':
        if (Multi(w))
            InsertTyped(w, QStringLiteral("\t"));
        return;
    }
    if (c < 32 || c == 127)
        return;
    char b = (char)c;
    QString s = QvFromAnsi(&b, 1);
    if ((w->style & ES_NUMBER) && !(c >= '0' && c <= '9')) {
        MessageBeep(0);
        return;
    }
    if (w->style & ES_UPPERCASE)
        s = s.toUpper();
    else if (w->style & ES_LOWERCASE)
        s = s.toLower();
    InsertTyped(w, s);
}

/* Characters typed with a key that Windows-1252 lacks (a WM_CHAR cannot carry them): they
 * go in as typing does, and are refused there. */
void QvEditTypeUnicode(QvWnd *w, const QString &s)
{
    if (w && w->ctlKind == QVC_EDIT && !(w->style & ES_NUMBER))
        InsertTyped(w, s);
}

/* The edit window procedure. */
LRESULT CALLBACK QvEditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    QvWnd *w = QvW(h);
    if (!w)
        return 0;
    LRESULT res;
    if (QvControlFont(w, msg, wp, lp, &res))
        return res;
    QLineEdit *le = qobject_cast<QLineEdit *>(w->client);
    QPlainTextEdit *pe = qobject_cast<QPlainTextEdit *>(w->client);
    switch (msg) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        SetAll(w, (const char *)lp);
        return TRUE;
    case WM_GETTEXT: {
        std::string t = QvToAnsi(QtText(w));
        if (Multi(w))
            t = QvLfToCrLf(t);
        return QvCopyOut(t, (char *)lp, (int)wp);
    }
    case WM_GETTEXTLENGTH:
        return WinLength(w);
    case WM_CHAR:
        OnChar(w, (int)(unsigned char)wp);
        return 0;
    case WM_KEYDOWN: {
        int k = QvQtKeyFromVk((int)wp);
        switch (wp) {
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END:
        case VK_PRIOR: case VK_NEXT: case VK_DELETE: case VK_INSERT:
            QvForwardKey(w->client, k, QvCurrentModifiers() & (Qt::ShiftModifier | Qt::ControlModifier), QString(), true);
        }
        return 0;
    }
    case EM_SETSEL:
        SetSel(w, (int)(intptr_t)wp, (int)lp);
        return 0;
    case EM_GETSEL: {
        int s, e;
        GetSel(w, &s, &e);
        if (wp)
            *(DWORD *)wp = (DWORD)s;
        if (lp)
            *(DWORD *)lp = (DWORD)e;
        return MAKELRESULT(s, e);
    }
    case EM_REPLACESEL: {
        QString s = QvFromAnsi(QvCrLfToLf(lp ? (const char *)lp : "").c_str());
        if (le)
            le->insert(s);
        else if (pe)
            pe->insertPlainText(s);
        return 0;
    }
    case EM_LIMITTEXT:
        w->editLimit = wp ? (int)std::min<WPARAM>(wp, 0x7FFFFFFE) : -1;
        return 0;
    case EM_GETLIMITTEXT:
        return Limit(w);
    case EM_GETMODIFY:
        return le ? le->isModified() : (pe ? pe->document()->isModified() : 0);
    case EM_SETMODIFY:
        if (le)
            le->setModified(wp != 0);
        else if (pe)
            pe->document()->setModified(wp != 0);
        return 0;
    case EM_GETLINECOUNT:
        return pe ? std::max(1, pe->document()->blockCount()) : 1;
    case EM_SETREADONLY:
        if (wp)
            w->style |= ES_READONLY;
        else
            w->style &= ~ES_READONLY;
        if (le)
            le->setReadOnly(wp != 0);
        else if (pe)
            pe->setReadOnly(wp != 0);
        return TRUE;
    case EM_SCROLLCARET:
        if (pe)
            pe->ensureCursorVisible();
        return TRUE;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | 0x0008 /* DLGC_HASSETSEL */ | DLGC_WANTARROWS;
        if (Multi(w)) {
            const MSG *m = (const MSG *)lp;
            bool all = true;
            if (m && m->message == WM_KEYDOWN) {
                if (m->wParam == VK_TAB || m->wParam == VK_ESCAPE)
                    all = false;
                else if (m->wParam == VK_RETURN)
                    all = (w->style & ES_WANTRETURN) != 0;
            } else if (m && m->message == WM_CHAR) {
                if (m->wParam == '\t' || m->wParam == 27)
                    all = false;
                else if (m->wParam == '\r')
                    all = (w->style & ES_WANTRETURN) != 0;
            }
            if (all)
                code |= DLGC_WANTALLKEYS;
        }
        return code;
    }
    case WM_SETFOCUS:
        QvNotifyParent(w, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        QvNotifyParent(w, EN_KILLFOCUS);
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}
