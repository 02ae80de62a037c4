/* access_items.cpp - the painted items of a widget as a screen reader sees them: one small
 * interface per item a client asks for (a row of a list, a text field of a page), named,
 * placed and marked selected or focused by the widget's host interface, and kept only for
 * the last QvItemHost::kKept items asked for, so no interface per row piles up however
 * many rows a client walks. */
#include <QWidget>
#include <QWindow>
#include "access_p.h"

namespace {

/* One item: the host's widget and the item's number.  It asks the host for everything
 * each time, so it reads what is painted now. */
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(QWidget *host, int index) : m_host(host), m_index(index) { s_live++; }
    ~ItemAccessible() override { s_live--; }
    static int s_live;
    bool isValid() const override
    {
        QvItemHost *h = Host();
        return h && m_index < h->ItemCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QWidget *w = m_host ? m_host->window() : nullptr;
        return w ? w->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return Host(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        QvItemHost *h = Host();
        if (!h || m_index >= h->ItemCount())
            return QString();
        return t == QAccessible::Name ? h->ItemName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QvItemHost *h = Host();
        if (!h || m_index >= h->ItemCount())
            return QRect();
        QRect r = h->ItemRect(m_index);
        QWidget *area = h->ItemArea();
        if (r.isEmpty() || !area)
            return QRect();
        return QRect(area->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        QvItemHost *h = Host();
        return h && m_index < h->ItemCount() ? h->ItemRole(m_index) : QAccessible::ListItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QvItemHost *h = Host();
        if (!h || m_index >= h->ItemCount()) {
            s.invisible = true;
            return s;
        }
        s = h->ItemState(m_index);
        QWidget *area = h->ItemArea();
        QRect r = h->ItemRect(m_index);
        if (r.isEmpty() || !area || !area->rect().intersects(r))
            s.offscreen = true;
        if (h->FocusItem() == m_index && h->KeyboardFocus())
            s.focused = true;
        if (m_host && !m_host->isEnabled())
            s.disabled = true;
        return s;
    }
    int Index() const { return m_index; }
    QWidget *HostWidget() const { return m_host; }

private:
    QvItemHost *Host() const { return m_host ? QvItemHostOf(m_host) : nullptr; }
    QPointer<QWidget> m_host;
    int m_index;
};

int ItemAccessible::s_live = 0;

} // namespace

int QvLiveItemAccessibles(void) { return ItemAccessible::s_live; }

QvItemHost *QvItemHostOf(QWidget *w)
{
    if (!w)
        return nullptr;
    return dynamic_cast<QvItemHost *>(QAccessible::queryAccessibleInterface(w));
}

/* The item interfaces go with their host (Qt deletes the host's interface with its
 * widget, and every interface when the program ends, in any order: an id already gone is
 * left alone). */
QvItemHost::~QvItemHost()
{
    for (auto &p : m_ids)
        QAccessible::deleteAccessibleInterface(p.second);
}

QAccessibleInterface *QvItemHost::Item(int i) const
{
    auto it = m_ids.find(i);
    if (it != m_ids.end()) {
        if (QAccessibleInterface *iface = QAccessible::accessibleInterface(it->second)) {
            m_order.remove(i);
            m_order.push_back(i);
            return iface;
        }
        m_ids.erase(it);
        m_order.remove(i);
    }
    while (m_order.size() >= kKept) {
        int old = m_order.front();
        m_order.pop_front();
        auto o = m_ids.find(old);
        if (o != m_ids.end()) {
            QAccessible::deleteAccessibleInterface(o->second);
            m_ids.erase(o);
        }
    }
    ItemAccessible *iface = new ItemAccessible(widget(), i);
    m_ids[i] = QAccessible::registerAccessibleInterface(iface);
    m_order.push_back(i);
    return iface;
}

bool QvItemHost::KeyboardFocus() const
{
    QvWnd *w = QvWndFromWidget(widget());
    return w && w == g_qvFocus;
}

int QvItemHost::IndexOfItem(const QAccessibleInterface *iface) const
{
    const ItemAccessible *item = dynamic_cast<const ItemAccessible *>(iface);
    if (!item || item->HostWidget() != widget())
        return -1;
    return item->Index();
}
