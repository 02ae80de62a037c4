/* access_names.cpp - the names Windows gives controls for a screen reader: a control
 * without a text of its own (an edit control, a list box) is named by the static text
 * control before it in the dialog template (its creation order, which is the z-order and
 * the tab order), found as Windows' accessibility finds it; texts lose their mnemonic '&'. */
#include <QLabel>
#include "access_p.h"

QString QvStripMnemonic(const QString &s)
{
    QString o;
    o.reserve(s.size());
    for (int i = 0; i < s.size(); i++) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&'))
                o.append(QLatin1Char('&')), i++;
            continue;
        }
        o.append(s[i]);
    }
    return o;
}

/* A static control that shows text (not a picture, a rectangle or a frame). */
static bool IsStaticText(const QvWnd *c)
{
    if (c->ctlKind != QVC_STATIC)
        return false;
    DWORD t = c->style & SS_TYPEMASK;
    return t <= SS_RIGHT || t == SS_SIMPLE || t == SS_LEFTNOWORDWRAP;
}

/* Windows searches the windows before the control (GW_HWNDPREV) and stops at the first
 * static text, or at a control that starts a group and is a tab stop: the label of another
 * group of controls is never taken. */
QvWnd *QvLabelOf(QvWnd *ctl)
{
    if (!ctl || !ctl->parent)
        return nullptr;
    const std::vector<QvWnd *> &sib = ctl->parent->children;
    size_t at = 0;
    while (at < sib.size() && sib[at] != ctl)
        at++;
    while (at > 0 && at <= sib.size()) {
        QvWnd *c = sib[--at];
        if (!c->alive)
            continue;
        if (IsStaticText(c))
            return c;
        if ((c->style & (WS_GROUP | WS_TABSTOP)) == (WS_GROUP | WS_TABSTOP))
            return nullptr;
    }
    return nullptr;
}

QString QvLabelText(QvWnd *ctl)
{
    QvWnd *label = QvLabelOf(ctl);
    if (!label)
        return QString();
    QString s = QvFromAnsiDisplay(label->text.c_str());
    return (label->style & SS_NOPREFIX) ? s : QvStripMnemonic(s);
}

void QvAccLinkLabel(QvWnd *ctl)
{
    if (!ctl || !ctl->alive || ctl->ctlKind != QVC_EDIT || !ctl->client)
        return;
    QvWnd *label = QvLabelOf(ctl);
    QLabel *l = label ? qobject_cast<QLabel *>(label->client) : nullptr;
    if (!l || l->buddy() == ctl->client)
        return;
    l->setBuddy(ctl->client);
    /* a client may have read the control's name before it had its label */
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(ctl->client, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}
