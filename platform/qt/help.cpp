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
 * would be on Windows' file systems.
 *
 * A help file is only data: the viewer reads nothing but regular files inside the folder of
 * the help file it was opened on (a link or an image that leads elsewhere, also through a
 * symbolic link, or to a device or a pipe, shows nothing), and reads each within a bound.
 * A help file larger than kHelpFileMax, or whose markup nests deeper than kHelpNestingMax or
 * holds more than kHelpElementsMax elements or kHelpImagesMax images, or whose tables nest
 * deeper than kHelpFrameNestingMax in the document built of it, is refused (FALSE, with
 * ERROR_FILE_TOO_LARGE or ERROR_BAD_FORMAT as the last error), as the document engine would
 * take seconds to minutes to lay it out. */
#include <cctype>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "win32.h"
#include "filebytes.h"
#include "help_viewer.h"
#include "layer_p.h"
#include "helpfile.h"

namespace {

/* The largest help file shown (the program's are under 30 KB), and the largest image or
 * style sheet one may show. */
const size_t kHelpFileMax = (size_t)256 << 10;
const size_t kHelpResourceMax = (size_t)4 << 20;
/* What the markup of a help file may hold: the document engine's layout time grows with the
 * elements (a table of thousands of cells or thousands of images takes seconds) and faster
 * than that with their nesting (200,000 nested tags take minutes).  The program's help files
 * have under 600 elements, no images, and nest a few deep. */
const int kHelpNestingMax = 100;
const int kHelpElementsMax = 2000;
const int kHelpImagesMax = 50;
/* How deep the document's frames (its tables, and tables within their cells) may nest.  The
 * document engine lays a frame inside a table cell out again for every pass over the cell
 * (finding the columns' widths, then the layout itself), so its time doubles or more with
 * every level: 16 levels of two-row tables take seconds, 15 of ten-row tables over half a
 * minute, 6 levels of tables as large as the bounds above allow a fraction of a second.
 * The program's help files have no tables. */
const int kHelpFrameNestingMax = 6;

/* True when html's markup stays within the bounds above.  Elements without an end tag, and
 * those whose end tag may be left out (a paragraph, a list item, a table cell, ...) count
 * as elements but not for the nesting, as the next one of their kind ends them. */
bool MarkupIsModest(const std::string &html)
{
    static const char *const kFlat[] = {"area", "base", "br", "col", "colgroup", "dd", "dt", "embed",
                                        "hr", "img", "input", "li", "link", "meta", "option", "p",
                                        "param", "source", "tbody", "td", "tfoot", "th", "thead", "tr", "wbr"};
    int depth = 0, elements = 0, images = 0;
    size_t pos = 0;
    while ((pos = html.find('<', pos)) != std::string::npos) {
        size_t i = pos + 1;
        bool closing = i < html.size() && html[i] == '/';
        if (closing)
            i++;
        std::string name;
        while (i < html.size() && name.size() < 16 && isalnum((unsigned char)html[i]))
            name += (char)tolower((unsigned char)html[i++]);
        size_t end = html.find('>', i);
        bool selfClosing = end != std::string::npos && end > i && html[end - 1] == '/';
        pos = end == std::string::npos ? html.size() : end + 1;
        if (name.empty())
            continue;
        if (!closing && (++elements > kHelpElementsMax || (name == "img" && ++images > kHelpImagesMax)))
            return false;
        bool flat = selfClosing;
        for (const char *f : kFlat)
            flat = flat || name == f;
        if (flat)
            continue;
        if (closing)
            depth -= depth > 0 ? 1 : 0;
        else if (++depth > kHelpNestingMax)
            return false;
    }
    return true;
}

/* How deep frame's frames nest below it (0 when it holds none), stopping once past limit. */
int FrameNesting(const QTextFrame *frame, int limit)
{
    int deepest = 0;
    const QList<QTextFrame *> children = frame->childFrames();
    for (const QTextFrame *child : children) {
        int depth = 1 + (limit > 0 ? FrameNesting(child, limit - 1) : 0);
        if (depth > deepest)
            deepest = depth;
        if (deepest > limit)
            break;
    }
    return deepest;
}

/* A document that loads nothing: the markup's structure alone, as the document engine
 * builds it. */
class StructureOnlyDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

/* True when the document the engine builds of html nests its tables at most
 * kHelpFrameNestingMax deep.  The nesting is taken from the engine's own reading of the
 * markup: an end tag it does not take (a misspelt </table>, one left out) leaves the table
 * open, and every table after it then lies in that table's last cell. */
bool TablesAreShallow(const std::string &html)
{
    StructureOnlyDocument doc;
    doc.setHtml(QString::fromUtf8(html.data(), (qsizetype)html.size()));
    return FrameNesting(doc.rootFrame(), kHelpFrameNestingMax) <= kHelpFrameNestingMax;
}

/* The bytes of the regular file path when it lies inside folder (a canonical path) and
 * holds at most maxBytes; empty (with the last error set) when not.  A help document's
 * markup must also stay within its bounds (else ERROR_BAD_FORMAT). */
bool ReadHelpResource(const QString &folder, const QString &path, size_t maxBytes, bool document, QByteArray *out)
{
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) {
        SetLastError(canonical.isEmpty() ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return false;
    }
    std::string bytes;
    if (!ReadFileBytes(QFile::encodeName(canonical).constData(), &bytes, maxBytes))
        return false;
    if (document && (!MarkupIsModest(bytes) || !TablesAreShallow(bytes))) {
        SetLastError(ERROR_BAD_FORMAT);
        return false;
    }
    *out = QByteArray(bytes.data(), (qsizetype)bytes.size());
    return true;
}

/* The viewer's browser: every page, image and style sheet comes through ReadHelpResource,
 * from the help file's folder only. */
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const QString &folder, QWidget *parent) : QTextBrowser(parent), m_folder(folder) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        QUrl url = name;
        if (url.isRelative())
            url = (source().isValid() ? source() : QUrl::fromLocalFile(m_folder + QLatin1Char('/'))).resolved(name);
        bool document = type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource;
        QByteArray bytes;
        bool read = url.isLocalFile() &&
                    ReadHelpResource(m_folder, url.toLocalFile(), document ? kHelpFileMax : kHelpResourceMax, document, &bytes);
        if (type != QTextDocument::ImageResource)
            return read ? QVariant(bytes) : QVariant();
        /* An image is decoded here, within the layer's bound on its size: for an image it
         * gets no picture of, the document engine would load the name itself, from anywhere.
         * One that is refused or cannot be decoded shows as one transparent pixel. */
        QImage image;
        if (read)
            image = QvImageFromBytes((const unsigned char *)bytes.constData(), (size_t)bytes.size());
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            image.setText(QStringLiteral("qv-refused"), QStringLiteral("1"));
        }
        return image;
    }

private:
    QString m_folder;
};

/* The canonical folder of help file path. */
QString HelpFolderOf(const QString &path)
{
    return QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
}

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

    auto *browser = new HelpBrowser(HelpFolderOf(path), window);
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
 * new one.  Returns FALSE (with the last error set) when the file cannot be read or is
 * refused. */
BOOL ShowHelpContents(const QString &path)
{
    QByteArray bytes;
    if (!ReadHelpResource(HelpFolderOf(path), path, kHelpFileMax, true, &bytes))
        return FALSE;
    bytes.clear();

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
    if (path.isEmpty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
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

bool QvHelpViewerGetsImage(int i, const std::string &url)
{
    PruneHelpViewers();
    if (i < 0 || i >= (int)g_helpViewers.size())
        return false;
    QTextDocument *doc = g_helpViewers[(size_t)i].browser->document();
    QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(url)));
    QImage image = v.value<QImage>();
    return !image.isNull() && image.text(QStringLiteral("qv-refused")).isEmpty();
}

void QvCloseHelpViewers(void)
{
    std::vector<HelpViewer> viewers;
    viewers.swap(g_helpViewers);
    for (HelpViewer &v : viewers)
        if (!v.window.isNull())
            v.window->close();
}
