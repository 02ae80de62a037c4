/* testing.cpp - the layer's hooks for tests: headless start, pumping, reset, the drawing
 * record, painting on demand and held keys (the scripted answers live beside the functions
 * they answer for). */
#include <clocale>
#include <QApplication>
#include <QWindow>
#include "posix/files_p.h"
#include "layer_p.h"

bool g_qvRecording = false;
static std::vector<QvDrawOp> g_record;

void QvStartHeadless(int argc, char **argv)
{
    static int s_argc;
    static std::vector<char *> s_argv;
    g_qvHeadless = true;
    if (!qApp) {
        s_argc = argc;
        s_argv.assign(argv, argv + argc);
        s_argv.push_back(nullptr);
        new QApplication(s_argc, s_argv.data());
        setlocale(LC_NUMERIC, "C"); /* as the program's main() does */
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QvInstallInputFilter();
    QvIgnoreFileSizeSignal();
}

int QvPumpMessages(void)
{
    int n = 0;
    for (int round = 0; round < 1000; round++) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QvDeleteDeadWidgets();
        if (g_qvQueue.empty())
            break;
        while (!g_qvQueue.empty()) {
            MSG m = g_qvQueue.front();
            QvTakeKeyState(g_qvQueue.front());
            g_qvQueue.pop_front();
            QvDispatchLikeLoop(&m);
            n++;
        }
    }
    return n;
}

void QvResetLayer(void)
{
    g_qvDialogHook = nullptr;
    QvDestroyAll();
    g_qvQueue.clear();
    g_qvQuit = false;
    g_qvQuitCode = 0;
    QvResetMessageBoxes();
    QvResetMenus();
    QvResetCommonDialogs();
    QvResetImageLists();
    QvResetGdi();
    QvResetClasses();
    g_qvRecording = false;
    g_record.clear();
    g_qvTestKeys.clear();
    QvResetKeyState();
    QvSetScreenSize(0, 0);
    QvTestWindowPositionsUnknown(false);
    QvSetInstalledDataFolder("");
    QvResetFileHooks();
    QvDiscardProfileCache();
    SetCursor(nullptr);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QvStartDrawRecord(void)
{
    g_record.clear();
    g_qvRecording = true;
}
void QvStopDrawRecord(void) { g_qvRecording = false; }
const std::vector<QvDrawOp> &QvDrawRecord(void) { return g_record; }
void QvRecord(const QvDrawOp &op) { g_record.push_back(op); }

/* Paints now: a window of its own class gets WM_PAINT for the rectangle; a control is
 * rendered by Qt (its rows go through the layer's DC). */
void QvPaintNow(HWND h, const RECT *update)
{
    QvWnd *w = QvW(h);
    if (!w)
        return;
    if (w->ctlKind != QVC_NONE) {
        if (!w->client)
            return;
        QImage img(std::max(1, w->client->width()), std::max(1, w->client->height()), QImage::Format_RGB32);
        w->client->render(&img);
        return;
    }
    QRect r = update ? QRect(update->left, update->top, update->right - update->left, update->bottom - update->top) : QRect();
    QvInvalidate(w, r, true);
    QvDeliverPaint(w, true);
}

void QvSetKeysDown(const std::vector<int> &vkeys) { g_qvTestKeys = vkeys; }

void QvRequestClose(HWND h)
{
    QvWnd *w = QvW(h);
    if (w && !w->parent && w->frame)
        w->frame->close();
}

unsigned QvFrameButtons(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w || w->parent || !w->frame)
        return 0;
    Qt::WindowFlags f = w->frame->windowFlags();
    if (f & Qt::FramelessWindowHint)
        return 0;
    unsigned b = 0;
    if (f & Qt::WindowCloseButtonHint)
        b |= QV_FRAME_CLOSE;
    if (f & Qt::WindowMinimizeButtonHint)
        b |= QV_FRAME_MINIMIZE;
    if (f & Qt::WindowMaximizeButtonHint)
        b |= QV_FRAME_MAXIMIZE;
    return b;
}

HWND QvTransientOwner(HWND h)
{
    QvWnd *w = QvW(h);
    if (!w || w->parent || !w->frame || !w->frame->windowHandle())
        return nullptr;
    QWindow *t = w->frame->windowHandle()->transientParent();
    for (QvWnd *o : g_qvTopLevels)
        if (t && o->alive && o->frame && o->frame->windowHandle() == t)
            return QvH(o);
    return nullptr;
}

bool QvShownOnDesktop(HWND h)
{
    QvWnd *w = QvW(h);
    return w && !w->parent && w->frame && w->frame->isVisible();
}

bool QvQuitPending(void) { return g_qvQuit; }
