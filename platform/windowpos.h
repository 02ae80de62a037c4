/* windowpos.h - whether the desktop tells the program where its windows are.  Windows always
 * does; a Wayland compositor never does (it places every window itself and tells a program
 * only its windows' sizes), so there a window's position as the program reads it is not
 * where the window is, and a position the program gives is not honoured. */
#ifndef QV_PLATFORM_WINDOWPOS_H
#define QV_PLATFORM_WINDOWPOS_H

/* 1 when GetWindowRect gives a top-level window's true place on the desktop (Windows, X11,
 * the offscreen platform of tests); 0 when only its size is true (Wayland). */
int WindowPositionsKnown(void);

#endif /* QV_PLATFORM_WINDOWPOS_H */
