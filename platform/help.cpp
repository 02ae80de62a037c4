/* help.cpp - WinHelpA: the program's help files shown in our own viewer window (an HTML
 * browser with Contents, Back and Forward), one window per help file.
 *
 * Documented behaviour provided: WinHelp opens the named help file at its contents for
 * HELP_CONTENTS (also HELP_INDEX and HELP_CONTEXT, which we treat alike since our files
 * have no context numbers), brings an already open file's window forward, closes every
 * help window for HELP_QUIT, and returns FALSE when the file cannot be found or read.
 * Escape and Ctrl+W close a viewer window.
 * A name without a folder is looked for in the current directory, then beside the
 * executable.  Where ours differs: the files hold HTML (UTF-8) rather than the compiled
 * help format, and a file name differing only in letter case is also accepted, as it
 * would be on Windows' file systems. */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "win32.h"
#include "help_viewer.h"
#include "helpfile.h"

namespace {

struct HelpViewer {
    QPointer<QWidget> window;
    QTextBrowser *browser;
    QString path;
};

std::vector<HelpViewer> g_helpViewers;

/* Drops the viewers whose windows are gone or closed. */
void PruneHelpViewers()
{
    std::vector<HelpViewer> open;
    for (const HelpViewer &v : g_helpViewers)
        if (!v.window.isNull() && v.window->isVisible())
            open.push_back(v);
    g_helpViewers.swap(open);
}

/* The entry of dir whose name equals name exactly, else one that equals it apart from
 * letter case; empty when there is none. */
QString FindInFolder(const QString &dir, const QString &name)
{
    QDir d(dir);
    if (dir.isEmpty() || !d.exists())
        return QString();
    QFileInfo exact(d.filePath(name));
    if (exact.isFile())
        return exact.absoluteFilePath();
    const QStringList entries = d.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QFileInfo(d.filePath(entry)).absoluteFilePath();
    return QString();
}

/* Full path of help file pszHelp, or empty when it cannot be found. */
QString ResolveHelpFile(LPCSTR pszHelp)
{
    QString name = QFile::decodeName(QByteArray(pszHelp));
    if (name.isEmpty())
        return QString();
    QFileInfo fi(name);
    if (fi.isAbsolute() || name.contains(QLatin1Char('/'))) {
        if (fi.isFile())
            return fi.absoluteFilePath();
        return FindInFolder(fi.absolutePath(), fi.fileName());
    }
    QString found = FindInFolder(QDir::currentPath(), name);
    if (found.isEmpty() && QCoreApplication::instance() != nullptr)
        found = FindInFolder(QCoreApplication::applicationDirPath(), name);
    return found;
}

/* Title of a viewer: the document's own title, else the file name, then " - Help". */
void UpdateViewerTitle(QWidget *window, QTextBrowser *browser, const QString &path)
{
    QString title = browser->documentTitle();
    if (title.isEmpty())
        title = QFileInfo(path).fileName();
    window->setWindowTitle(title + QStringLiteral(" - Help"));
}

/* A viewer's window: Escape and Ctrl+W close it, as they close a document window; the
 * keys come to it when the browser or a button with the focus leaves them unused. */
class HelpWindow : public QWidget {
public:
    HelpWindow() : QWidget(nullptr, Qt::Window) {}
protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        if ((e->key() == Qt::Key_Escape && mods == Qt::NoModifier) ||
            (e->key() == Qt::Key_W && mods == Qt::ControlModifier) || e->matches(QKeySequence::Close)) {
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

/* Opens a new viewer window on path (already known to be readable). */
HelpViewer CreateHelpViewer(const QString &path)
{
    QWidget *window = new HelpWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *buttons = new QHBoxLayout();
    auto *contents = new QPushButton(QStringLiteral("&Contents"), window);
    auto *back = new QPushButton(QStringLiteral("&Back"), window);
    auto *forward = new QPushButton(QStringLiteral("&Forward"), window);
    back->setEnabled(false);
    forward->setEnabled(false);
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto *browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);
    layout->addWidget(browser, 1);

    QObject::connect(contents, &QPushButton::clicked, browser, &QTextBrowser::home);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                     [window, browser, path](const QUrl &) { UpdateViewerTitle(window, browser, path); });

    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    UpdateViewerTitle(window, browser, path);
    window->resize(720, 640);
    window->show();
    return HelpViewer{ window, browser, path };
}

/* Shows path at its contents: in its open viewer (read again and brought forward) or in a
 * new one.  Returns FALSE when the file cannot be read. */
BOOL ShowHelpContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    file.close();

    PruneHelpViewers();
    for (HelpViewer &v : g_helpViewers) {
        if (v.path == path) {
            v.browser->reload();
            v.browser->home();
            v.browser->verticalScrollBar()->setValue(0);
            v.window->raise();
            v.window->activateWindow();
            return TRUE;
        }
    }
    g_helpViewers.push_back(CreateHelpViewer(path));
    return TRUE;
}

} // namespace

/* Opens, raises or closes help windows as described at the top of this file.  hWndMain is
 * not needed: our help windows stand on their own, as Windows' help windows do. */
BOOL WinHelpA(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData)
{
    (void)hWndMain;
    (void)dwData;
    if (uCommand == HELP_QUIT) {
        QvCloseHelpViewers();
        return TRUE;
    }
    /* The viewer is a widget: without a widget application there is nothing to show it in. */
    if (lpszHelp == NULL || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return FALSE;
    QString path = ResolveHelpFile(lpszHelp);
    if (path.isEmpty())
        return FALSE;
    return ShowHelpContents(path);
}

/* The help files are shown by the viewer behind WinHelpA. */
BOOL OpenHelpContents(HWND hwndOwner, LPCSTR pszPath)
{
    return WinHelpA(hwndOwner, pszPath, HELP_CONTENTS, 0);
}

int QvHelpViewerCount(void)
{
    PruneHelpViewers();
    return (int)g_helpViewers.size();
}

std::string QvHelpViewerPath(int i)
{
    PruneHelpViewers();
    if (i < 0 || i >= (int)g_helpViewers.size())
        return std::string();
    return QFile::encodeName(g_helpViewers[(size_t)i].path).toStdString();
}

std::string QvHelpViewerTitle(int i)
{
    PruneHelpViewers();
    if (i < 0 || i >= (int)g_helpViewers.size())
        return std::string();
    return g_helpViewers[(size_t)i].window->windowTitle().toStdString();
}

std::string QvHelpViewerText(int i)
{
    PruneHelpViewers();
    if (i < 0 || i >= (int)g_helpViewers.size())
        return std::string();
    return g_helpViewers[(size_t)i].browser->toPlainText().toStdString();
}

void QvCloseHelpViewers(void)
{
    std::vector<HelpViewer> viewers;
    viewers.swap(g_helpViewers);
    for (HelpViewer &v : viewers)
        if (!v.window.isNull())
            v.window->close();
}
