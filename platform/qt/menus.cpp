/* menus.cpp - menus: LoadMenuA from the compiled tables, menu bars on top-level windows
 * (QMenuBar) and pop-ups (QMenu), item state (CheckMenuItem, EnableMenuItem, GetMenuState,
 * ...), editing (AppendMenuA, ModifyMenuA, DeleteMenu), TrackPopupMenu (scripted in tests).
 * Choosing an item posts WM_COMMAND with the item id to the window, as the menu loop does;
 * WM_INITMENUPOPUP is sent before a pop-up opens. */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <unordered_set>
#include "layer_p.h"

static std::unordered_set<QvMenu *> &g_menus = *new std::unordered_set<QvMenu *>;  /* lives as long as the process */
static std::deque<int> g_popupAnswers;

QvMenu *QvM(HMENU h)
{
    QvMenu *m = (QvMenu *)h;
    if (!m || !g_menus.count(m) || !m->alive)
        return nullptr;
    return m;
}

static QvMenu *NewMenu(bool bar)
{
    QvMenu *m = new QvMenu;
    m->isBar = bar;
    g_menus.insert(m);
    return m;
}

HMENU CreateMenu(void) { return (HMENU)NewMenu(true); }
HMENU CreatePopupMenu(void) { return (HMENU)NewMenu(false); }

/* LoadMenuA: builds the menu from the flattened table (a POPUP's items follow it one level
 * deeper). */
HMENU LoadMenuA(HINSTANCE inst, LPCSTR name)
{
    const RcModule *mod = inst ? (const RcModule *)inst : (const RcModule *)GetModuleHandleA(nullptr);
    const RcMenu *rm = RcFindMenu(mod, name);
    if (!rm)
        return nullptr;
    QvMenu *root = NewMenu(true);
    std::vector<QvMenu *> stack{root};
    for (int i = 0; i < rm->nItems; i++) {
        const RcMenuItem &ri = rm->items[i];
        int lvl = std::max(0, ri.level);
        while ((int)stack.size() > lvl + 1)
            stack.pop_back();
        if ((int)stack.size() < lvl + 1)
            continue; /* malformed nesting: skip */
        QvMenuItem it;
        it.flags = ri.flags & ~MF_END;
        it.id = ri.id;
        it.text = ri.text ? ri.text : "";
        if (ri.flags & MF_POPUP) {
            it.sub = NewMenu(false);
            it.id = (UINT)-1;
            stack.back()->items.push_back(it);
            stack.push_back(it.sub);
        } else
            stack.back()->items.push_back(it);
    }
    return (HMENU)root;
}

static void SyncAction(QvMenuItem &it)
{
    if (!it.action)
        return;
    it.action->setEnabled(!(it.flags & (MF_GRAYED | MF_DISABLED)));
    /* an unchecked item is drawn as one never checked: no empty check box */
    bool checked = (it.flags & MF_CHECKED) != 0;
    it.action->setCheckable(checked);
    it.action->setChecked(checked);
}

static void BuildInto(QvMenu *m, QWidget *target, HWND owner);

static QString ItemText(const QvMenuItem &it) { return QvFromAnsi(it.text.c_str()); }

/* Fills a QMenu or QMenuBar with m's items; choosing one posts WM_COMMAND to owner. */
static void BuildInto(QvMenu *m, QWidget *target, HWND owner)
{
    m->owner = owner;
    QMenu *qm = qobject_cast<QMenu *>(target);
    QMenuBar *qb = qobject_cast<QMenuBar *>(target);
    if (qm)
        qm->clear();
    if (qb)
        qb->clear();
    for (size_t i = 0; i < m->items.size(); i++) {
        QvMenuItem &it = m->items[i];
        QAction *a;
        if (it.flags & MF_SEPARATOR) {
            a = qm ? qm->addSeparator() : qb->addSeparator();
        } else if (it.sub) {
            QMenu *sub = new QMenu(ItemText(it), target);
            it.sub->qmenu = sub;
            BuildInto(it.sub, sub, owner);
            HMENU hSub = (HMENU)it.sub;
            int pos = (int)i;
            QObject::connect(sub, &QMenu::aboutToShow, [hSub, owner, pos]() {
                QvMenu *subRec = QvM(hSub);
                if (subRec && QvW(owner)) {
                    SendMessageA(owner, WM_INITMENUPOPUP, (WPARAM)subRec, MAKELPARAM(pos, 0));
                    for (QvMenuItem &x : subRec->items)
                        SyncAction(x);
                }
            });
            a = qm ? qm->addMenu(sub) : qb->addMenu(sub);
        } else {
            a = qm ? qm->addAction(ItemText(it)) : qb->addAction(ItemText(it));
            UINT id = it.id;
            HMENU hRec = (HMENU)m;
            QObject::connect(a, &QAction::triggered, [hRec, id, owner]() {
                if (QvMenu *rec = QvM(hRec))
                    for (QvMenuItem &x : rec->items)
                        if (x.id == id)
                            SyncAction(x); /* Qt toggles checkable actions; the program decides */
                if (QvW(owner))
                    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
            });
        }
        a->setProperty("qvmenuitem", true); /* a screen reader reads it through access_menus.cpp */
        it.action = a;
        SyncAction(it);
    }
}

/* Opens the menu-bar item a from the keyboard, as Windows does: its drop-down menu opens
 * with its first item that can be chosen highlighted, so Enter chooses it, Right opens its
 * submenu (or moves to the next menu) and Left moves to the previous menu. */
void QvOpenMenuFromKeyboard(QvWnd *top, QAction *a)
{
    if (!top || !top->menuBar || !a)
        return;
    top->menuBar->setActiveAction(a);
    QMenu *drop = a->menu();
    if (!drop || !drop->isVisible() || drop->activeAction())
        return;
    /* as Down would: the item is highlighted, a submenu it opens stays closed until Right */
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(drop, &down);
}

void QvAttachMenuBar(QvWnd *w)
{
    QvMenu *m = QvM(w->menu);
    if (!m) {
        if (w->menuBar)
            w->menuBar->hide();
        return;
    }
    if (!w->menuBar) {
        w->menuBar = new QMenuBar(w->frame);
        w->menuBar->setNativeMenuBar(false);
        w->menuBar->setFocusPolicy(Qt::NoFocus);
    }
    BuildInto(m, w->menuBar, QvH(w));
    w->menuBar->show();
}

/* GetMenu: the menu bar of a top-level window; NULL for a child window or none. */
HMENU GetMenu(HWND h)
{
    QvWnd *w = QvW(h);
    return w && !w->parent ? w->menu : nullptr;
}

/* SetMenu: replaces the window's menu bar (NULL removes it); the client area changes, so
 * WM_SIZE follows. */
BOOL SetMenu(HWND h, HMENU hm)
{
    QvWnd *w = QvW(h);
    if (!w || w->parent || (hm && !QvM(hm)))
        return FALSE;
    w->menu = hm;
    QvAttachMenuBar(w);
    QvLayoutFrame(w);
    QvSendSizeMove(w, true, false);
    return TRUE;
}

/* DrawMenuBar: shows the menu bar again after its items changed; FALSE without a bar. */
BOOL DrawMenuBar(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w || !w->menu)
        return FALSE;
    QvAttachMenuBar(w);
    QvLayoutFrame(w);
    return TRUE;
}

/* GetSubMenu: the drop-down menu opened by the item at pos; NULL when that item
 * opens none or pos is outside the menu. */
HMENU GetSubMenu(HMENU hm, int pos)
{
    QvMenu *m = QvM(hm);
    if (!m || pos < 0 || pos >= (int)m->items.size())
        return nullptr;
    return (HMENU)m->items[pos].sub;
}

/* GetMenuItemCount: the number of items, separators included; -1 for a bad handle. */
int GetMenuItemCount(HMENU hm)
{
    QvMenu *m = QvM(hm);
    return m ? (int)m->items.size() : -1;
}

/* GetMenuItemID: the command of the item at pos; -1 for an item that opens a
 * submenu, a bad position or handle (a separator gives 0, as on Windows). */
UINT GetMenuItemID(HMENU hm, int pos)
{
    QvMenu *m = QvM(hm);
    if (!m || pos < 0 || pos >= (int)m->items.size() || m->items[pos].sub)
        return (UINT)-1;
    return m->items[pos].id;
}

/* Finds an item by command (searching pop-ups too) or by position. */
static QvMenuItem *FindItem(QvMenu *m, UINT key, UINT flags, QvMenu **owner = nullptr)
{
    if (!m)
        return nullptr;
    if (flags & MF_BYPOSITION) {
        if (key >= m->items.size())
            return nullptr;
        if (owner)
            *owner = m;
        return &m->items[key];
    }
    for (QvMenuItem &it : m->items) {
        if (!it.sub && !(it.flags & MF_SEPARATOR) && it.id == key) {
            if (owner)
                *owner = m;
            return &it;
        }
        if (it.sub)
            if (QvMenuItem *r = FindItem(it.sub, key, flags, owner))
                return r;
    }
    return nullptr;
}

/* GetMenuStringA: the item's text with its '&' and tab part; returns its length. */
int GetMenuStringA(HMENU hm, UINT id, LPSTR buf, int cch, UINT flags)
{
    QvMenuItem *it = FindItem(QvM(hm), id, flags);
    if (!it)
        return 0;
    if (!buf || cch <= 0)
        return (int)it->text.size();
    return QvCopyOut(it->text, buf, cch);
}

/* GetMenuState: MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP of the item; a
 * pop-up has its item count in the high byte of the low word.  -1 if there is no such item. */
UINT GetMenuState(HMENU hm, UINT id, UINT flags)
{
    QvMenuItem *it = FindItem(QvM(hm), id, flags);
    if (!it)
        return (UINT)-1;
    UINT s = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP);
    if (it->sub)
        s |= MF_POPUP | ((UINT)it->sub->items.size() << 8);
    return s;
}

/* CheckMenuItem: returns the previous state (MF_CHECKED or MF_UNCHECKED), -1 if none. */
DWORD CheckMenuItem(HMENU hm, UINT id, UINT check)
{
    QvMenuItem *it = FindItem(QvM(hm), id, check);
    if (!it)
        return (DWORD)-1;
    DWORD old = it->flags & MF_CHECKED;
    if (check & MF_CHECKED)
        it->flags |= MF_CHECKED;
    else
        it->flags &= ~MF_CHECKED;
    SyncAction(*it);
    return old;
}

/* EnableMenuItem: MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state, -1 if
 * there is no such item. */
BOOL EnableMenuItem(HMENU hm, UINT id, UINT en)
{
    QvMenuItem *it = FindItem(QvM(hm), id, en);
    if (!it)
        return -1;
    UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (en & (MF_GRAYED | MF_DISABLED));
    SyncAction(*it);
    if (it->sub && it->action)
        it->action->setEnabled(!(it->flags & (MF_GRAYED | MF_DISABLED)));
    return (BOOL)old;
}

/* CheckMenuRadioItem: checks one item of first..last and unchecks the rest. */
BOOL CheckMenuRadioItem(HMENU hm, UINT first, UINT last, UINT check, UINT flags)
{
    QvMenu *m = QvM(hm);
    if (!m)
        return FALSE;
    bool any = false;
    if (flags & MF_BYPOSITION) {
        for (UINT p = first; p <= last && p < m->items.size(); p++) {
            CheckMenuItem(hm, p, MF_BYPOSITION | (p == check ? MF_CHECKED : MF_UNCHECKED));
            any = true;
        }
        return any;
    }
    for (UINT id = first; id <= last; id++) {
        if (FindItem(m, id, 0)) {
            CheckMenuItem(hm, id, id == check ? MF_CHECKED : MF_UNCHECKED);
            any = true;
        }
    }
    return any;
}

static void Rebuild(QvMenu *m)
{
    for (QvWnd *w : g_qvTopLevels)
        if (w->alive && w->menu) {
            QvMenu *root = QvM(w->menu);
            std::function<bool(QvMenu *)> has = [&](QvMenu *x) {
                if (x == m)
                    return true;
                for (QvMenuItem &it : x->items)
                    if (it.sub && has(it.sub))
                        return true;
                return false;
            };
            if (root && has(root))
                QvAttachMenuBar(w);
        }
}

static QvMenuItem NewItem(UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
    QvMenuItem it;
    it.flags = flags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP) {
        it.sub = QvM((HMENU)idOrSub);
        it.id = (UINT)-1;
    } else
        it.id = (UINT)idOrSub;
    if (!(flags & MF_SEPARATOR) && text)
        it.text = text;
    return it;
}

/* AppendMenuA: adds an item at the end: a string (MF_STRING), a separator (MF_SEPARATOR)
 * or a submenu (MF_POPUP, id is its handle), with MF_CHECKED/MF_GRAYED as given. */
BOOL AppendMenuA(HMENU hm, UINT flags, UINT_PTR id, LPCSTR text)
{
    QvMenu *m = QvM(hm);
    if (!m)
        return FALSE;
    m->items.push_back(NewItem(flags, id, text));
    Rebuild(m);
    return TRUE;
}

/* ModifyMenuA: replaces an item (by command or MF_BYPOSITION) with a new one described as
 * for AppendMenuA.  A submenu the old item opened is destroyed, as Windows does, unless
 * the new item opens the same one.  A command item that stays the same command (new text
 * or state) is changed in place, in a menu on screen too, without building the menus
 * again: a program may rename an item at every key press. */
BOOL ModifyMenuA(HMENU hm, UINT pos, UINT flags, UINT_PTR id, LPCSTR text)
{
    QvMenu *owner = nullptr;
    QvMenuItem *it = FindItem(QvM(hm), pos, flags, &owner);
    if (!it)
        return FALSE;
    const UINT kinds = MF_POPUP | MF_SEPARATOR;
    if (!it->sub && !(it->flags & kinds) && !(flags & kinds) && it->action && it->id == (UINT)id) {
        QPointer<QAction> action = it->action;
        *it = NewItem(flags, id, text);
        it->action = action;
        action->setText(ItemText(*it));
        SyncAction(*it);
        return TRUE;
    }
    QvMenu *oldSub = it->sub;
    *it = NewItem(flags, id, text);
    if (oldSub && oldSub != it->sub)
        DestroyMenu((HMENU)oldSub);
    Rebuild(owner);
    return TRUE;
}

/* DeleteMenu: removes an item (by command or MF_BYPOSITION) and destroys the submenu it
 * opened. */
BOOL DeleteMenu(HMENU hm, UINT pos, UINT flags)
{
    QvMenu *owner = nullptr;
    QvMenuItem *it = FindItem(QvM(hm), pos, flags, &owner);
    if (!it)
        return FALSE;
    QvMenu *sub = it->sub;
    owner->items.erase(owner->items.begin() + (it - owner->items.data()));
    if (sub)
        DestroyMenu((HMENU)sub);
    Rebuild(owner);
    return TRUE;
}

/* DestroyMenu: destroys the menu and its submenus; the handle is dead afterwards. */
BOOL DestroyMenu(HMENU hm)
{
    QvMenu *m = QvM(hm);
    if (!m)
        return FALSE;
    for (QvMenuItem &it : m->items)
        if (it.sub)
            DestroyMenu((HMENU)it.sub);
    g_menus.erase(m);
    if (m->qmenu)
        m->qmenu->deleteLater();
    delete m;
    return TRUE;
}

void QvScriptPopupMenuAnswers(const std::vector<int> &commands) { g_popupAnswers.assign(commands.begin(), commands.end()); }

/* TrackPopupMenu: shows the pop-up at the screen point and returns when it closes.  With
 * TPM_RETURNCMD the chosen id is returned; otherwise WM_COMMAND is posted to the window and
 * the result is nonzero when something was chosen.  Tests script the choice; headless with
 * no script the menu is dismissed. */
BOOL TrackPopupMenu(HMENU hm, UINT flags, int x, int y, int, HWND h, const RECT *)
{
    QvMenu *m = QvM(hm);
    if (!m || !QvW(h))
        return FALSE;
    SendMessageA(h, WM_INITMENUPOPUP, (WPARAM)hm, 0);
    int chosen = 0;
    if (!g_popupAnswers.empty()) {
        chosen = g_popupAnswers.front();
        g_popupAnswers.pop_front();
        if (chosen) {
            QvMenuItem *it = FindItem(m, (UINT)chosen, 0);
            if (!it || (it->flags & (MF_GRAYED | MF_DISABLED)))
                chosen = 0; /* a grayed item cannot be chosen */
        }
    } else if (!g_qvHeadless) {
        QMenu menu;
        QvMenu tmp = *m;
        BuildInto(&tmp, &menu, nullptr);
        QAction *a = menu.exec(QPoint(x, y));
        if (a) {
            std::function<int(QvMenu &)> idOf = [&](QvMenu &mm) -> int {
                for (QvMenuItem &it : mm.items) {
                    if (it.action == a)
                        return (int)it.id;
                    if (it.sub) {
                        int r = idOf(*it.sub);
                        if (r)
                            return r;
                    }
                }
                return 0;
            };
            chosen = idOf(tmp);
        }
        for (QvMenuItem &it : m->items)
            it.action = nullptr;
    }
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen && !(flags & TPM_NONOTIFY))
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}

void QvResetMenus(void) { g_popupAnswers.clear(); }
