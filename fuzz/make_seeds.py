#!/usr/bin/env python3
"""make_seeds.py - writes the large and deep starting inputs of the fuzz targets, which are
made here rather than kept in the repository: make_seeds.py <folder> writes
<folder>/<reader>/<name> for each target (decks of thousands of lines with long notes, help
files of nested markup and many images, bitmaps of every header variant, ...).  The output
is the same on every run."""
import os
import random
import struct
import sys

NAMES = ["Kell Ardan", "Quick Trick", "Ice Cave", "Charlie Trick", "Echo Officer", "Golf Cruiser",
         "Alpha Pilot", "Nalra Saltfield", "Tidan Ironholt", "B9-64 Surgeon Unit"]
SETS = "phUdjE"


def put(root, reader, name, data):
    folder = os.path.join(root, reader)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def decks(root, rnd):
    header = "GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=%s;SIDEEXC=%s\n"
    lines = [header % ("TRUE", "l")]
    for i in range(5000):
        name = NAMES[i % len(NAMES)] + ("" if i < len(NAMES) else " %d" % i)
        lines.append("%s;%s;%s;%d;%d;%d\n" % (name, "ld"[i % 2], SETS[i % len(SETS)], rnd.randrange(0, 100),
                                            rnd.randrange(0, 10), i % 2))
    lines.append("ENDCARDS\n")
    notes = "".join("Note line %d: %s\n" % (i, "long words " * 20) for i in range(600))
    put(root, "deckfile", "thousands.deck", "".join(lines) + notes)
    put(root, "deckfile", "thousands_crlf.deck", ("".join(lines) + notes).replace("\n", "\r\n"))
    long_name = header % ("FALSE", "d") + "N" * 9000 + ";l;p;1;0;0\n" + "Kell Ardan;l;p;" + "9" * 400 + ";0;0\nENDCARDS\n" + "x" * 70000
    put(root, "deckfile", "long_lines.deck", long_name)


def deck_lists(root, rnd):
    forms = ["%d %s", "%dx %s", "%s x%d", "%s (%d)", "%d %s (Unlimited Premiere)", "%s [p] x%d"]
    lines = ["Light Side (2000)"]
    for i in range(2000):
        name = NAMES[i % len(NAMES)] + ("" if i % 3 else " %d" % i)
        form = forms[i % len(forms)]
        qty = rnd.randrange(0, 120000) if i % 50 == 0 else rnd.randrange(1, 5)
        lines.append(form % ((qty, name) if form.startswith("%d") else (name, qty)))
        if i % 400 == 0:
            lines.append("Dark Side:" if i % 800 else "Characters (12)")
    put(root, "decklist", "thousands.txt", "\r\n".join(lines) + "\r\n")
    put(root, "decklist", "long_lines.txt", "q" * 100000 + "\n2 Kell Ardan\n" + "9" * 100000 + " Ice Cave\n" +
        "Kell Ardan (" * 2000 + "\n")


def price_guide(root, rnd):
    lines = ["Spring list\n"]
    for i in range(5000):
        lines.append("%s %d;%s;%s;%d.%02d\n" % (NAMES[i % len(NAMES)], i, "ld"[i % 2], SETS[i % len(SETS)],
                                              rnd.randrange(0, 10000), rnd.randrange(0, 100)))
    lines.append("ENDCARDS\n")
    lines.append("Collected by hand. " * 3000 + "\n")
    put(root, "priceguide", "thousands.txt", "".join(lines))


def settings(root, rnd):
    out = []
    for s in range(200):
        out.append("[Section %d]\r\n" % s)
        for k in range(20):
            out.append("Key%d=%d\r\n" % (k, rnd.randrange(-2**31, 2**31)))
    out.append("[View]\r\nColor=1\r\nNoUnlimited=1\r\n[Sort]\r\nCustomKey=YZR2V\r\n")
    out.append("[Long]\r\nValue=" + "v" * 20000 + "\r\n; a comment\r\n")
    put(root, "settings", "sections.ini", "".join(out))


def set_list(root, rnd):
    rows = ["%s%s\n" % (chr(ord("0") + (i % 75)), ("Set name %d " % i) * 8) for i in range(400)]
    put(root, "setlist", "rows.txt", "".join(rows))


def spoiler(root, rnd):
    seed = open(os.path.join(os.path.dirname(__file__), "seeds", "spoiler", "long_line.dat"), "rb").read()
    lines = [l for l in seed.split(b"\n") if l.count(b";") > 5]
    out = [b"\n== Seed ==\n\n"]
    for i in range(2000):
        line = lines[i % len(lines)][:160]
        fields = line.split(b";")
        if len(fields) > 5:
            fields[5] = fields[5] + b" %d" % i
        fields[-1] = fields[-1] + b" More game text." * (i % 8)
        out.append(b";".join(fields) + b"\n")
    put(root, "spoiler", "thousands.dat", b"".join(out))


def card_data(root, rnd):
    seed = open(os.path.join(os.path.dirname(__file__), "seeds", "carddata", "three_cards.bin"), "rb").read()
    put(root, "carddata", "many_cards.bin", seed * 40)


def help_files(root, rnd):
    head = "<!DOCTYPE html><html><head><title>Deep help</title><style>p { margin: 2px }</style></head><body>\n"
    parts = [head, "<h1>Contents</h1>\n"]
    for i in range(35):
        parts.append('<h2><a name="s%d"></a>Section %d</h2>\n<p>Text &amp; more text &#x2014; <b>bold <i>both</i></b> '
                     '<a href="#s%d">next</a> <img src="pic.bmp"></p>\n' % (i, i, i + 1))
        parts.append("<table><tr><th>Key</th><th>What</th></tr>" +
                     "".join("<tr><td>%d</td><td>cell %d</td></tr>" % (r, r) for r in range(10)) + "</table>\n")
        parts.append("<dl><dt>Term</dt><dd>Definition</dd></dl><pre>line 1\nline 2</pre>\n")
    parts.append("<ul>" * 40 + "<li>deep list" + "</ul>" * 40)
    parts.append("<div>" * 90 + "deep but shown" + "</div>" * 90)
    parts.append('<img src="/dev/zero"><img src="../pic.bmp"><img src="pic.bmp" width="4000" height="4000">')
    parts.append("</body></html>\n")
    put(root, "helpfile", "deep.hlp", "".join(parts))
    put(root, "helpfile", "too_deep.hlp", head + "<b>" * 2000 + "deep" + "</b>" * 2000)
    put(root, "helpfile", "images.hlp", head + "".join('<p><img src="pic.bmp"> image %d</p>' % i for i in range(45)))
    put(root, "helpfile", "too_many_cells.hlp", head + "<table>" + "<tr><td>a</td><td>b</td></tr>" * 3000 + "</table>")
    put(root, "helpfile", "long_text.hlp", head + "<p>" + "words of a long paragraph " * 9000 + "</p>")


def bitmap(width, height, bpp, header, compression=0, top_down=False):
    """A Windows bitmap file with one of the header variants (12, 40, 108, 124 bytes)."""
    colours = 1 << bpp if bpp <= 8 else 0
    stride = ((width * bpp + 31) // 32) * 4
    pixels = bytearray()
    for y in range(height):
        row = bytearray((x * 7 + y * 13) & 0xFF for x in range(stride))
        pixels += row
    if compression in (1, 2):   # RLE8 / RLE4: runs of two, an end of line each row, the end
        pixels = bytearray()
        for y in range(height):
            for x in range(0, width, 2):
                pixels += bytes([2, (x + y) & 0xFF])
            pixels += b"\x00\x00"
        pixels += b"\x00\x01"
    masks = b""
    if compression == 3:
        masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F) if bpp == 16 else struct.pack("<III", 0xFF0000, 0xFF00, 0xFF)
    h = -height if top_down else height
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bpp)
        palette = b"".join(struct.pack("<BBB", i & 0xFF, (i * 3) & 0xFF, (i * 7) & 0xFF) for i in range(colours))
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, h, 1, bpp, compression, len(pixels), 2835, 2835, colours, 0)
        if header >= 108:
            extra = (struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000) + struct.pack("<I", 0x73524742) +
                     b"\x00" * 36 + b"\x00" * 12)
            if header == 124:
                extra += struct.pack("<IIII", 4, 0, 0, 0)
            info += extra
            masks = b""
        palette = b"".join(struct.pack("<BBBB", i & 0xFF, (i * 3) & 0xFF, (i * 7) & 0xFF, 0) for i in range(colours))
    offset = 14 + len(info) + len(masks) + len(palette)
    size = offset + len(pixels)
    return struct.pack("<2sIHHI", b"BM", size, 0, 0, offset) + info + masks + palette + bytes(pixels)


def bitmaps(root, rnd):
    n = 0
    for header in (12, 40, 108, 124):
        for bpp in (1, 4, 8, 16, 24, 32):
            if header == 12 and bpp in (16, 32):
                continue
            comps = [0]
            if header != 12 and bpp == 8:
                comps.append(1)
            if header != 12 and bpp == 4:
                comps.append(2)
            if header != 12 and bpp in (16, 32):
                comps.append(3)
            for comp in comps:
                for top_down in ((False, True) if header != 12 else (False,)):
                    data = bitmap(16 * 12, 16, bpp, header, comp, top_down)
                    put(root, "iconbitmap", "h%d_%dbpp_c%d%s.bmp" % (header, bpp, comp, "_td" if top_down else ""),
                        bytes([n % 10]) + data)
                    n += 1
    put(root, "iconbitmap", "wide.bmp", bytes([3]) + bitmap(16 * 400, 16, 24, 40))


def main():
    root = sys.argv[1]
    rnd = random.Random(30)
    for make in (decks, deck_lists, price_guide, settings, set_list, spoiler, card_data, help_files, bitmaps):
        make(root, rnd)


if __name__ == "__main__":
    main()
