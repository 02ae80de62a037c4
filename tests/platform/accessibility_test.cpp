/* accessibility_test.cpp - the layer as a screen reader reads it through Qt's accessibility:
 * controls named by the static text before them (Windows' rule, its stops included), list
 * box rows named by the columns they show with their selection and focus, a window that
 * answers WM_QV_ACCQUERY shown as a list of its items, 100,000 rows walked without an
 * interface per row left behind, menu items without their shortcut in the name, and the
 * roles and modal state of windows and dialogs. */
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <cstring>
#include "accessible.h"
#include "platform/qt/access_p.h"
#include "platform/qt/ctl_listbox_p.h"
#include "layer_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif

namespace {

QAccessibleInterface *Iface(HWND h)
{
    QvWnd *w = QvW(h);
    return w && w->client ? QAccessible::queryAccessibleInterface(w->client) : nullptr;
}

HWND Child(HWND parent, const char *cls, const char *text, DWORD style, int id, int cx = 150, int cy = 60)
{
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, cx, cy, parent, (HMENU)(intptr_t)id,
                           TestInst(), nullptr);
}

/* The resident set of this process in bytes. */
long long ResidentBytes()
{
    long long pages = 0, resident = 0;
    FILE *f = fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    if (fscanf(f, "%lld %lld", &pages, &resident) != 2)
        resident = 0;
    fclose(f);
    return resident * 4096;
}

class AccessibilityTest : public LayerTest {
protected:
    HWND parent = nullptr;
    void SetUp() override
    {
        LayerTest::SetUp();
        RegisterLogClass();
        parent = MakeLogWindow(WS_OVERLAPPEDWINDOW);
        ASSERT_NE(parent, nullptr);
    }
};

} // namespace

/* Each case: the controls before the named one (class, text, style), and the name the
 * edit control or list box after them gets. */
struct LabelCase {
    const char *what;
    std::vector<std::tuple<const char *, const char *, DWORD>> before;
    const char *target;
    const char *name;
};

TEST_F(AccessibilityTest, ControlsAreNamedByTheStaticTextBeforeThem)
{
    const LabelCase cases[] = {
        {"label right before", {{"STATIC", "&Find what:", SS_LEFT}}, "EDIT", "Find what:"},
        {"label before a list", {{"STATIC", "Rarity", SS_LEFT}}, "LISTBOX", "Rarity"},
        {"no prefix keeps the &", {{"STATIC", "Cards & sets", SS_LEFT | SS_NOPREFIX}}, "LISTBOX", "Cards & sets"},
        {"a tab stop between", {{"STATIC", "Number", SS_LEFT}, {"BUTTON", "x", BS_PUSHBUTTON | WS_TABSTOP}}, "EDIT",
         "Number"},
        {"a new group of tab stops stops the search",
         {{"STATIC", "Old", SS_LEFT}, {"BUTTON", "Go", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP}}, "EDIT", ""},
        {"a picture is no label", {{"STATIC", "", SS_BLACKRECT}}, "EDIT", ""},
        {"nothing before", {}, "EDIT", ""},
    };
    for (const LabelCase &c : cases) {
        HWND dlg = MakeLogWindow(WS_OVERLAPPEDWINDOW);
        int id = 10;
        for (auto &[cls, text, style] : c.before)
            Child(dlg, cls, text, style, id++);
        HWND target = Child(dlg, c.target, "", WS_TABSTOP, 99);
        /* as a screen reader reaches it: through the window's children */
        QAccessibleInterface *top = Iface(dlg);
        ASSERT_EQ(top->childCount(), (int)c.before.size() + 1) << c.what;
        QAccessibleInterface *t = top->child((int)c.before.size());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->object(), QvW(target)->client) << c.what;
        EXPECT_EQ(t->text(QAccessible::Name).toStdString(), c.name) << c.what;
        DestroyWindow(dlg);
    }
}

TEST_F(AccessibilityTest, ListBoxRowsReadAsTheirShownColumns)
{
    Child(parent, "STATIC", "Cards: 3", SS_CENTER, 1);
    HWND lb = Child(parent, "LISTBOX", "", LBS_USETABSTOPS | LBS_NOTIFY | WS_TABSTOP, 2, 200, 100);
    /* the third row ends as a row naming a card does: eleven tabs, then the table index,
       which lies beyond the list's right edge */
    SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "Characters\t12");
    SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "\t\tEmpty first columns");
    SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM) "Admiral Larkrider\t2\t\t\t\t\t\t\t\t\t\t\t1234");
    QAccessibleInterface *list = Iface(lb);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Cards: 3");
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Characters, 12");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "Empty first columns");
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Admiral Larkrider, 2");
    EXPECT_EQ(list->child(2)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->indexOfChild(list->child(2)), 2);

    SendMessageA(lb, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
    SetFocus(lb);
    QAccessibleInterface *focus = list->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(list->indexOfChild(focus), 1);
    EXPECT_TRUE(focus->state().focused);
}

TEST_F(AccessibilityTest, MultipleSelectionListsShowEverySelectedRow)
{
    HWND lb = Child(parent, "LISTBOX", "", LBS_MULTIPLESEL | WS_TABSTOP, 2);
    for (const char *s : {"R", "R1", "U"})
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)s);
    SendMessageA(lb, LB_SETSEL, TRUE, 0);
    SendMessageA(lb, LB_SETSEL, TRUE, 2);
    QAccessibleInterface *list = Iface(lb);
    EXPECT_TRUE(list->state().multiSelectable);
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(list->child(1)->state().selected);
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_EQ(list->child(3), nullptr);
}

/* A window that paints three rows of its own and answers for them. */
static int s_sel = 1;
static LRESULT CALLBACK PaintedListProc(HWND h, UINT m, WPARAM wp, LPARAM lp)
{
    if (m != WM_QV_ACCQUERY)
        return DefWindowProcA(h, m, wp, lp);
    switch (wp) {
    case QVACC_COUNT: return 3;
    case QVACC_ROLE: return ROLE_SYSTEM_LIST;
    case QVACC_FOCUS: return s_sel;
    case QVACC_HITTEST: return ((const POINT *)lp)->y / 20;
    case QVACC_ITEM: {
        QVACCITEM *it = (QVACCITEM *)lp;
        snprintf(it->pszName, (size_t)it->cchName, "row %d", it->iItem);
        it->dwRole = ROLE_SYSTEM_LISTITEM;
        it->dwState = it->iItem == s_sel ? STATE_SYSTEM_SELECTED : 0;
        SetRect(&it->rcItem, 0, it->iItem * 20, 100, it->iItem * 20 + 20);
        return TRUE;
    }
    }
    return 0;
}

TEST_F(AccessibilityTest, AWindowThatAnswersIsAListOfItsItems)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PaintedListProc;
    wc.lpszClassName = "QvPaintedList";
    wc.hInstance = TestInst();
    ASSERT_TRUE(RegisterClassExA(&wc));
    HWND h = CreateWindowExA(0, "QvPaintedList", "Cards", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                             nullptr, TestInst(), nullptr);
    QAccessibleInterface *list = Iface(h);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Cards");
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), "row 2");
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_TRUE(list->child(1)->state().selectable);
    SetFocus(h);
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "row 1");
    QPoint g = QvW(h)->client->mapToGlobal(QPoint(5, 45));
    ASSERT_NE(list->childAt(g.x(), g.y()), nullptr);
    EXPECT_EQ(list->childAt(g.x(), g.y())->text(QAccessible::Name), "row 2");
    /* the frame around it is a frame; a window that does not answer shows no items */
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(QvW(h)->frame);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(Iface(parent)->childCount(), 0);
    EXPECT_EQ(Iface(parent)->role(), QAccessible::Client);
    DestroyWindow(h);
    UnregisterClassA("QvPaintedList", TestInst());
}

TEST_F(AccessibilityTest, WalkingAHundredThousandRowsKeepsNoInterfacePerRow)
{
    HWND lb = Child(parent, "LISTBOX", "", WS_TABSTOP, 2);
    SendMessageA(lb, WM_SETREDRAW, FALSE, 0);
    char row[32];
    for (int i = 0; i < 100000; i++) {
        snprintf(row, sizeof row, "card %d", i);
        SendMessageA(lb, LB_ADDSTRING, 0, (LPARAM)row);
    }
    SendMessageA(lb, WM_SETREDRAW, TRUE, 0);
    QAccessibleInterface *list = Iface(lb);
    ASSERT_EQ(list->childCount(), 100000);
    const int before = QvLiveItemAccessibles();
    /* a first walk makes the kept interfaces; the memory after it is the baseline */
    for (int i = 0; i < 1000; i++)
        list->child(i)->text(QAccessible::Name);
    const long long rss = ResidentBytes();
    for (int i = 0; i < 100000; i++) {
        QAccessibleInterface *c = list->child(i);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(list->indexOfChild(c), i);
        if (i % 997 == 0) {
            ASSERT_EQ(c->text(QAccessible::Name), QString("card %1").arg(i));
        }
    }
    EXPECT_LE(QvLiveItemAccessibles() - before, (int)QvItemHost::kKept);
#if !defined(__SANITIZE_ADDRESS__)
    /* (AddressSanitizer keeps freed memory in quarantine: there the count above tells) */
    EXPECT_LT(ResidentBytes() - rss, 4LL << 20) << "walking the rows left memory behind";
#else
    (void)rss;
#endif
    DestroyWindow(lb);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QvLiveItemAccessibles(), before) << "the rows go with their list";
}

TEST_F(AccessibilityTest, MenuItemsAreNamedWithoutTheirShortcut)
{
    HWND h = MakeLogWindow(WS_OVERLAPPEDWINDOW, nullptr, LoadMenuA(TestInst(), MAKEINTRESOURCEA(TMENU_MAIN)));
    QMenuBar *bar = QvW(h)->menuBar;
    ASSERT_NE(bar, nullptr);
    QMenu *file = bar->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    struct Expect {
        int pos;
        const char *name, *keys;
        bool checked, disabled;
    };
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(file);
    ASSERT_NE(menu, nullptr);
    for (const Expect &e : {Expect{0, "Open...", "Ctrl+O", false, false}, Expect{1, "Save", "", false, true}}) {
        QAccessibleInterface *item = menu->child(e.pos);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), e.name);
        EXPECT_EQ(item->text(QAccessible::Accelerator).toStdString(), e.keys);
        EXPECT_EQ(item->state().disabled, e.disabled) << e.name;
        QAccessibleActionInterface *act = item->actionInterface();
        ASSERT_NE(act, nullptr);
        QStringList keys = act->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(keys.join(";").toStdString(), e.keys);
        EXPECT_EQ(item->parent()->object(), file);
    }
    QMenu *options = file->actions().at(3)->menu();
    ASSERT_NE(options, nullptr);
    QAccessibleInterface *bold = QAccessible::queryAccessibleInterface(options)->child(0);
    EXPECT_EQ(bold->text(QAccessible::Name), "Bold");
    EXPECT_TRUE(bold->state().checked);
    /* choosing it through the interface is a click: the window gets the command */
    g_log.clear();
    menu->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    MSG m;
    bool got = false;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        got |= m.message == WM_COMMAND && LOWORD(m.wParam) == CMD_OPEN;
    EXPECT_TRUE(got);
}

TEST_F(AccessibilityTest, DialogsAreDialogsAndModalWhileTheirLoopRuns)
{
    HWND modeless = CreateDialogParamA(TestInst(), MAKEINTRESOURCEA(TDLG_MODELESS), parent, nullptr, 0);
    ASSERT_NE(modeless, nullptr);
    QAccessibleInterface *d = QAccessible::queryAccessibleInterface(QvW(modeless)->frame);
    EXPECT_EQ(d->role(), QAccessible::Dialog);
    EXPECT_FALSE(d->state().modal);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QvW(parent)->frame)->role(), QAccessible::Window);

    bool seen = false, modal = false;
    QString name;
    QvSetDialogHook([&](HWND dlg, int) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(QvW(dlg)->frame);
        seen = i->role() == QAccessible::Dialog;
        modal = i->state().modal;
        name = i->text(QAccessible::Name);
        EndDialog(dlg, IDOK);
    });
    DialogBoxParamA(TestInst(), MAKEINTRESOURCEA(TDLG_PLAIN), parent, nullptr, 0);
    QvSetDialogHook(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(modal);
    EXPECT_EQ(name, "Plain");
}
