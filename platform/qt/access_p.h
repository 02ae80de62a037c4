/* access_p.h - the layer's side of the desktop's accessibility (AT-SPI through Qt): the
 * interfaces Qt's bridge reads our windows, controls, painted items and menu items through,
 * and what the rest of the layer calls to tell a listening screen reader of a change.
 * Nothing here does any work unless Qt's accessibility is active (a client listens). */
#ifndef QV_PLATFORM_ACCESS_P_H
#define QV_PLATFORM_ACCESS_P_H

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>
#include <list>
#include <vector>
#include "layer_p.h"

/* Installs the layer's interface factory with Qt (once; costs nothing until a client
 * asks for an interface). */
void QvInstallAccessibility(void);

/* The items a widget paints without a widget of their own (the rows of a list box, the
 * rows or fields of a window that answers WM_QV_ACCQUERY).  Item interfaces are made only
 * for the items a client asks for and at most kKept of them are kept for each widget: the
 * oldest asked for goes when one more is made, so walking a list of 100,000 rows leaves
 * no interface per row behind. */
class QvItemHost : public QAccessibleWidget {
public:
    QvItemHost(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    ~QvItemHost() override;
    virtual int ItemCount() const = 0;
    virtual QString ItemName(int i) const = 0;
    virtual QAccessible::Role ItemRole(int i) const = 0;
    /* selected and selectable; the host adds focused and offscreen */
    virtual QAccessible::State ItemState(int i) const = 0;
    virtual QRect ItemRect(int i) const = 0;   /* widget coordinates; empty: not painted */
    virtual int FocusItem() const = 0;         /* -1 for none */
    /* Whether the widget's window has the keyboard focus (GetFocus). */
    bool KeyboardFocus() const;
    /* The interface of item i (in range), made and kept as above. */
    QAccessibleInterface *Item(int i) const;
    /* Index of an item interface of this host, -1 for any other interface. */
    int IndexOfItem(const QAccessibleInterface *iface) const;
    /* The items that have an interface now (a client knows of no others). */
    std::vector<int> KeptItems() const { return std::vector<int>(m_order.begin(), m_order.end()); }
    /* The part of the widget the items are painted in (its viewport for a list box). */
    virtual QWidget *ItemArea() const { return widget(); }
    static const size_t kKept = 256;
private:
    mutable std::unordered_map<int, QAccessible::Id> m_ids;
    mutable std::list<int> m_order;   /* item numbers, the last asked for at the back */
};

/* The host interface of a widget, when it is one (NULL otherwise).  Made on the first
 * question, as Qt makes every interface. */
QvItemHost *QvItemHostOf(QWidget *w);
/* The item interfaces alive now, all hosts together (for tests). */
int QvLiveItemAccessibles(void);

/* Interfaces of the layer's widgets, made by the factory. */
QAccessibleInterface *QvNewListBoxAccessible(QWidget *list, QvWnd *w);    /* LISTBOX */
QAccessibleInterface *QvNewMenuItemAccessible(QAction *a);                /* menu item */

/* The name Windows gives a control without a text of its own (edit, list box): the text of
 * the static control before it in the dialog template, searching back until a static text
 * or a control with WS_GROUP and WS_TABSTOP; "" when none.  Its '&' marks are left out. */
QString QvLabelText(QvWnd *ctl);
/* The static control that names ctl (as QvLabelText finds it), or NULL. */
QvWnd *QvLabelOf(QvWnd *ctl);
/* Makes the static control that names edit control ctl (as QvLabelOf finds it) its label,
 * so Qt's own interface of the edit control is named by it and the label reads as its
 * label; nothing for other controls.  Done once a client reaches the control: its parent's
 * children are asked for, it gets the focus, or it is made while a client listens. */
void QvAccLinkLabel(QvWnd *ctl);
/* A text with its mnemonic marks left out ("&&" stands for '&'). */
QString QvStripMnemonic(const QString &s);

/* ---- changes told to a listening client ----------------------------------------------- */
/* The list box's selection or caret moved (from a key, a click or a message). */
void QvAccListBoxChanged(QvWnd *list);
/* The widget w took the keyboard focus: a client hears which of its items has it. */
void QvAccFocusIn(QvWnd *w);

#endif /* QV_PLATFORM_ACCESS_P_H */
