/* windowpos.cpp - what the desktop the layer runs on tells of window places: a Wayland
 * compositor keeps every window's position to itself (Qt reports each window at the
 * origin), X11 and the offscreen platform of tests tell it. */
#include <QGuiApplication>
#include "windowpos.h"
#include "layer_p.h"

/* Set by a test: positions unknown as on Wayland, whatever the platform. */
static bool s_testPositionsUnknown = false;

bool QvOnWayland(void)
{
    return qApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int WindowPositionsKnown(void) { return !s_testPositionsUnknown && !QvOnWayland(); }

void QvTestWindowPositionsUnknown(bool unknown) { s_testPositionsUnknown = unknown; }
