#!/usr/bin/env python3
"""wayland-screen.py - what weston shows, for scripts/wayland-check.sh: the places of the
program's windows from weston's scene graph (weston-debug scene-graph on the standard
input), and the pixels of screenshots of the Xvfb that weston draws into (binary PPM, as
ImageMagick's import writes them).

  views                      the top-level windows, topmost first: "x1 y1 x2 y2<TAB>title",
                             the rectangle the window's content covers (its frame's shadow
                             and title bar left out)
  pointer                    where weston draws the pointer: "x y" of its image's corner
  spot TITLE DX DY           a point of window TITLE's content at least DX, DY in from its
                             top-left corner that no window above it covers: "x y"
  same SHOT1 SHOT2 X1 Y1 X2 Y2
                             whether two screenshots hold the same pixels in the rectangle;
                             the rows that differ are told on the standard error
  selected SHOT X1 Y1 X2 Y2  the middle row of the one highlighted (dark) band in the
                             rectangle: the selected row of a list drawn white and light grey
"""
import re
import struct
import sys


def views(text):
    """[(title, content rect, whole rect)] of the top-level windows, topmost first."""
    out = []
    title = None
    whole = None
    for line in text.splitlines():
        m = re.search(r"role xdg_toplevel.*top-level window '(.*)' of ", line)
        if m:
            title, whole = m.group(1), None
            continue
        m = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", line)
        if m and title is not None and whole is None:
            whole = tuple(int(v) for v in m.groups())
            continue
        m = re.search(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", line)
        if m and title is not None and whole is not None:
            out.append((title, tuple(int(v) for v in m.groups()), whole))
            title = None
    return out


def pointer(text):
    """The corner of the pointer's image, or None."""
    m = re.search(r"role wl_pointer-cursor.*\n\s*position: \((-?\d+), (-?\d+)\)", text)
    return (int(m.group(1)), int(m.group(2))) if m else None


def inside(x, y, r):
    return r[0] <= x < r[2] and r[1] <= y < r[3]


def spot(text, title, dx, dy):
    vs = views(text)
    for i, (t, content, _) in enumerate(vs):
        if t != title:
            continue
        above = [w for (_, _, w) in vs[:i]]
        for y in range(content[1] + dy, content[3] - 4, 8):
            for x in range(content[0] + dx, content[2] - 24, 8):
                if not any(inside(x, y, r) for r in above):
                    return x, y
    return None


class Shot:
    """A screenshot: a binary PPM file (P6, 8 bits a colour)."""

    def __init__(self, path):
        data = open(path, "rb").read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not m:
            raise SystemExit("%s: not a binary PPM file of 8-bit colours" % path)
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.stride = 3 * self.width
        self.start = m.end()
        self.data = data

    def row(self, y, x1, x2):
        at = self.start + y * self.stride
        return self.data[at + 3 * x1:at + 3 * x2]

    def luma(self, x, y):
        at = self.start + y * self.stride + 3 * x
        r, g, b = self.data[at], self.data[at + 1], self.data[at + 2]
        return (299 * r + 587 * g + 114 * b) // 1000


def clip(shot, x1, y1, x2, y2):
    return max(0, x1), max(0, y1), min(shot.width, x2), min(shot.height, y2)


def same(a, b, rect):
    x1, y1, x2, y2 = clip(a, *rect)
    differ = [y for y in range(y1, y2) if a.row(y, x1, x2) != b.row(y, x1, x2)]
    if differ:
        sys.stderr.write("%d of %d rows differ (first %d, last %d)\n" % (len(differ), y2 - y1, differ[0], differ[-1]))
    return not differ


def selected(shot, rect):
    """The middle row of the one dark band at least 10 rows high (text on it leaves gaps of
    a few rows); lines of a row or two (borders) are no band.  None unless exactly one."""
    x1, y1, x2, y2 = clip(shot, *rect)
    xs = range(x1, x2, 2)
    dark = [y for y in range(y1, y2) if sum(1 for x in xs if shot.luma(x, y) < 80) * 2 > len(xs)]
    bands = []
    for y in dark:
        if bands and y - bands[-1][1] <= 8:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    bands = [b for b in bands if b[1] - b[0] + 1 >= 10]
    return (bands[0][0] + bands[0][1]) // 2 if len(bands) == 1 else None


def main(argv):
    cmd = argv[1] if len(argv) > 1 else ""
    if cmd == "views":
        for t, c, _ in views(sys.stdin.read()):
            print("%d %d %d %d\t%s" % (c + (t,)))
        return 0
    if cmd == "pointer":
        p = pointer(sys.stdin.read())
        if not p:
            return 1
        print("%d %d" % p)
        return 0
    if cmd == "spot" and len(argv) == 5:
        p = spot(sys.stdin.read(), argv[2], int(argv[3]), int(argv[4]))
        if not p:
            return 1
        print("%d %d" % p)
        return 0
    if cmd == "same" and len(argv) == 8:
        return 0 if same(Shot(argv[2]), Shot(argv[3]), [int(v) for v in argv[4:8]]) else 1
    if cmd == "selected" and len(argv) == 7:
        y = selected(Shot(argv[2]), [int(v) for v in argv[3:7]])
        if y is None:
            return 1
        print(y)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
