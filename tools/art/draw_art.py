#!/usr/bin/env python3
"""draw_art.py - draws the program's icon (resources/quorvalin.ico, 16x16 and 32x32), the
same icon for the desktop's icon theme (resources/icons/quorvalin-N.png at the theme's
usual sizes) and the splash picture (resources/splash.bmp, 144x136) from simple shapes: two
overlapping playing cards, one light and one dark, with a gold star between them over a
night sky.  Standard library only; run it from anywhere: python3 tools/art/draw_art.py"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources")
# the sizes of the icon theme's fixed-size folders (hicolor/NxN/apps)
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def new_canvas(w, h, rgba):
    return [[list(rgba) for _ in range(w)] for _ in range(h)]


def blend(px, rgba):
    a = rgba[3] / 255.0
    for k in range(3):
        px[k] = int(round(px[k] * (1 - a) + rgba[k] * a))
    px[3] = max(px[3], rgba[3])


def inside_rounded_rect(x, y, cx, cy, hw, hh, angle, radius):
    """Is point (x, y) inside a rectangle centred at (cx, cy), half sizes hw, hh, turned
    by angle radians, with rounded corners?"""
    dx, dy = x - cx, y - cy
    c, s = math.cos(-angle), math.sin(-angle)
    rx, ry = dx * c - dy * s, dx * s + dy * c
    qx, qy = abs(rx) - (hw - radius), abs(ry) - (hh - radius)
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - radius <= 0


def coverage(fn, x, y, n=4):
    """Fraction of the pixel (x, y) inside the shape fn, by n x n supersampling."""
    hit = 0
    for i in range(n):
        for j in range(n):
            if fn(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hit += 1
    return hit / (n * n)


def fill(canvas, fn, rgb, alpha=255):
    h, w = len(canvas), len(canvas[0])
    for y in range(h):
        for x in range(w):
            cov = coverage(fn, x, y)
            if cov > 0:
                blend(canvas[y][x], (rgb[0], rgb[1], rgb[2], int(alpha * cov)))


def star_shape(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = turn + k * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(x, y):
        crossings = False
        for i in range(len(pts)):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % len(pts)]
            if (y1 > y) != (y2 > y):
                xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                if x < xi:
                    crossings = not crossings
        return crossings
    return inside


def draw_cards(canvas, size, sx=0.0, sy=0.0, scale=1.0):
    """The motif: a dark card behind on the left, a light card in front on the right, a
    gold star where they overlap.  Coordinates are for a 32-unit square, scaled."""
    def S(v):
        return v * scale

    dark = lambda x, y: inside_rounded_rect(x, y, sx + S(12.5), sy + S(15.5), S(8), S(11.5), -0.22, S(2))
    light = lambda x, y: inside_rounded_rect(x, y, sx + S(19.5), sy + S(16.5), S(8), S(11.5), 0.22, S(2))
    fill(canvas, lambda x, y: inside_rounded_rect(x, y, sx + S(12.5), sy + S(15.5), S(8.8), S(12.3), -0.22, S(2.5)), (20, 20, 30))
    fill(canvas, dark, (40, 52, 110))
    fill(canvas, lambda x, y: inside_rounded_rect(x, y, sx + S(19.5), sy + S(16.5), S(8.8), S(12.3), 0.22, S(2.5)), (60, 50, 30))
    fill(canvas, light, (246, 238, 214))
    fill(canvas, lambda x, y: inside_rounded_rect(x, y, sx + S(19.5), sy + S(16.5), S(6.3), S(9.8), 0.22, S(1.4)) and not
         inside_rounded_rect(x, y, sx + S(19.5), sy + S(16.5), S(5.5), S(9.0), 0.22, S(1.0)), (180, 40, 40))
    fill(canvas, star_shape(sx + S(16), sy + S(16), S(6.5), S(2.7)), (120, 80, 0))
    fill(canvas, star_shape(sx + S(16), sy + S(16), S(5.5), S(2.2)), (255, 200, 40))


def icon_image(size):
    canvas = new_canvas(size, size, (0, 0, 0, 0))
    draw_cards(canvas, size, scale=size / 32.0)
    return canvas


def ico_entry_bytes(canvas):
    """One icon image: a 32-bit BGRA bitmap (bottom-up, height doubled) and its AND mask."""
    h, w = len(canvas), len(canvas[0])
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = canvas[y][x]
            pixels += bytes((b, g, r, a))
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_row)
        for x in range(w):
            if canvas[y][x][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, canvases):
    images = [ico_entry_bytes(c) for c in canvases]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        w = len(c[0])
        out += struct.pack("<BBBBHHII", w % 256, len(c) % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    write_file(path, bytes(out))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(path, canvas):
    """An 8-bit RGBA PNG, every row unfiltered, compressed at zlib's level 9: the same
    bytes on every run."""
    h, w = len(canvas), len(canvas[0])
    raw = bytearray()
    for row in canvas:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    write_file(path, b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
               png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def write_bmp(path, canvas):
    """A 24-bit bottom-up Windows bitmap."""
    h, w = len(canvas), len(canvas[0])
    row = (w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b, _ = canvas[y][x]
            line += bytes((b, g, r))
        line += bytes(row - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    write_file(path, header + info + bytes(pixels))


def write_file(path, data):
    """Writes through a temporary file so an interrupted run leaves the old picture whole."""
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def splash_image(w=144, h=136):
    canvas = new_canvas(w, h, (0, 0, 0, 255))
    for y in range(h):
        t = y / (h - 1)
        for x in range(w):
            canvas[y][x] = [int(12 + 20 * t), int(16 + 30 * t), int(48 + 60 * t), 255]
    # a fixed scatter of small stars (a simple linear congruential sequence, so the
    # picture is the same on every run)
    seed = 2026
    for _ in range(60):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % w
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % (h - 30)
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        v = 150 + seed % 106
        canvas[y][x] = [v, v, min(255, v + 20), 255]
    # ground line of a distant planet
    fill(canvas, lambda x, y: math.hypot(x - w / 2, y - (h + 260)) <= 290, (36, 60, 40))
    fill(canvas, lambda x, y: 289 <= math.hypot(x - w / 2, y - (h + 260)) <= 291, (90, 140, 100), 160)
    draw_cards(canvas, w, sx=(w - 32 * 3.6) / 2, sy=8, scale=3.6)
    return canvas


def main():
    os.makedirs(OUT, exist_ok=True)
    write_ico(os.path.join(OUT, "quorvalin.ico"), [icon_image(32), icon_image(16)])
    write_bmp(os.path.join(OUT, "splash.bmp"), splash_image())
    icons = os.path.join(OUT, "icons")
    os.makedirs(icons, exist_ok=True)
    for size in THEME_SIZES:
        write_png(os.path.join(icons, "quorvalin-%d.png" % size), icon_image(size))


if __name__ == "__main__":
    main()
