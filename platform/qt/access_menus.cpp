/* access_menus.cpp - the items of our menus as a screen reader sees them: named by their
 * text without the '&' and without the tab and shortcut that follow it in the menu
 * resource ("&Open...\tCtrl+O" reads "Open..."), the shortcut given as the item's key
 * binding instead; checked, grayed and submenu items as Qt's menus show them, and pressing
 * an item chooses it as a click does. */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include "access_p.h"

namespace {

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction *a) : m_action(a) {}

    /* The menu or menu bar the item is in. */
    QWidget *Owner() const
    {
        if (!m_action)
            return nullptr;
        for (QObject *o : m_action->associatedObjects()) {
            QWidget *w = qobject_cast<QWidget *>(o);
            if (w && (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w)) && w->actions().contains(m_action))
                return w;
        }
        return nullptr;
    }
    QString Label() const { return m_action ? m_action->text().section(QLatin1Char('\t'), 0, 0) : QString(); }
    QString Shortcut() const { return m_action ? m_action->text().section(QLatin1Char('\t'), 1).trimmed() : QString(); }

    bool isValid() const override { return m_action && Owner(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QWidget *o = Owner();
        return o && o->window() ? o->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        QWidget *o = Owner();
        return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
    }
    QAccessibleInterface *child(int i) const override
    {
        return i == 0 && m_action && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return m_action && m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *c) const override
    {
        return c && m_action && m_action->menu() && c->object() == m_action->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QvStripMnemonic(Label());
        case QAccessible::Accelerator: return Shortcut();
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QWidget *o = Owner();
        QRect r;
        if (QMenu *m = qobject_cast<QMenu *>(o))
            r = m->actionGeometry(m_action);
        else if (QMenuBar *b = qobject_cast<QMenuBar *>(o))
            r = b->actionGeometry(m_action);
        return o && !r.isEmpty() ? QRect(o->mapToGlobal(r.topLeft()), r.size()) : QRect();
    }
    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget *o = Owner();
        if (!m_action || !o || !o->isVisible() || !m_action->isVisible())
            s.invisible = true;
        if (!m_action)
            return s;
        s.focusable = true;
        if (QMenu *m = qobject_cast<QMenu *>(o))
            s.focused = m->activeAction() == m_action;
        else if (QMenuBar *b = qobject_cast<QMenuBar *>(o))
            s.focused = b->activeAction() == m_action;
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        if (m_action->menu())
            s.hasPopup = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!m_action || !m_action->isEnabled())
            return;
        QWidget *o = Owner();
        if (name == pressAction() && !m_action->menu())
            m_action->trigger();
        else if (name == showMenuAction() || name == pressAction()) {
            if (QMenuBar *b = qobject_cast<QMenuBar *>(o))
                b->setActiveAction(m_action);
            else if (QMenu *m = qobject_cast<QMenu *>(o))
                m->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        QString k = Shortcut();
        return name == pressAction() && !k.isEmpty() ? QStringList{k} : QStringList{};
    }

private:
    QPointer<QAction> m_action;
};

} // namespace

QAccessibleInterface *QvNewMenuItemAccessible(QAction *a) { return new MenuItemAccessible(a); }
