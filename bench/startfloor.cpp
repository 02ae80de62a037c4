/* startfloor.cpp - the floor of the start-to-window benchmark (qv_startwindow): the least a
 * Qt 6 program does to show a window, one QWidget of the program's main window size that
 * paints a background and some lines of text, shown at once.  It ends when its window is
 * closed.
 *
 *   qv_startfloor [--size WxH] [--paint-delay MS]
 *
 * --paint-delay holds back the first paint by MS milliseconds; qv_startwindow --check uses
 * it to prove that it waits for the paint and not only for the window to be mapped. */
#include <QApplication>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class FloorWindow : public QWidget
{
public:
    explicit FloorWindow(int paintDelayMs) : delayMs(paintDelayMs) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (delayMs > 0) {
            QThread::msleep((unsigned long)delayMs);
            delayMs = 0;
        }
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        int line = p.fontMetrics().height();
        for (int y = line, k = 0; y < height(); y += line, k++)
            p.drawText(4, y, QStringLiteral("Card %1 of the start floor, a line of text").arg(k));
    }

private:
    int delayMs;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int w = 640, h = 480, delayMs = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!strcmp(argv[i], "--size") && sscanf(argv[i + 1], "%dx%d", &w, &h) != 2) {
            fprintf(stderr, "qv_startfloor: --size takes WxH\n");
            return 2;
        }
        if (!strcmp(argv[i], "--paint-delay"))
            delayMs = atoi(argv[i + 1]);
    }
    FloorWindow window(delayMs);
    window.setWindowTitle(QStringLiteral("qv start floor"));
    window.resize(w, h);
    window.show();
    return app.exec();
}
