"""icons.py - draws the ten 16-pixel icon strips the program loads from its data folder
(generic, destiny, types, icons, rarity, sets, force, deploy, forfeit, backs) and writes them
as 24-bit BMP files.  The top-left pixel of every image is the background colour, which the
program shows as transparent."""
import struct

BG = (255, 0, 255)          # made transparent by the program (top-left pixel)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT = (200, 200, 200)
RED = (190, 20, 20)
DARKRED = (120, 0, 0)
BLUE = (20, 60, 190)
NAVY = (0, 30, 110)
GREEN = (20, 120, 40)
GOLD = (210, 160, 20)
PURPLE = (110, 30, 140)
BROWN = (120, 70, 30)
TEAL = (0, 120, 120)
ORANGE = (220, 110, 0)
SKY = (150, 200, 240)

# 5x7 glyphs, one string of five characters per row ("#" = ink)
FONT = {
    '0': [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    '1': ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    '2': [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    '3': ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    '4': ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    '5': ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    '6': ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    '7': ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    '8': [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    '9': [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'C': [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    'D': ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'F': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    'G': [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    'H': ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'I': [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    'J': ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    'K': ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'M': ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    'N': ["#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'P': ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    'Q': [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'T': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'U': ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'W': ["#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "],
    'X': ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    'Y': ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    'Z': ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    '?': [" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "],
    '*': ["     ", "  #  ", "# # #", " ### ", "# # #", "  #  ", "     "],
    '+': ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    '-': ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    'p': ["     ", "#####", " # # ", " # # ", " # # ", " # # ", "##  #"],   # pi
}


class Icon:
    """One 16x16 image, filled with the background colour."""

    def __init__(self):
        self.px = [[BG] * 16 for _ in range(16)]

    def set(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(16):
            for x in range(16):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r, c):
        for y in range(16):
            for x in range(16):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if (r - 1) ** 2 < d <= r * r:
                    self.set(x, y, c)

    def diamond(self, c):
        for y in range(16):
            for x in range(16):
                if abs(x - 7.5) + abs(y - 7.5) <= 8:
                    self.set(x, y, c)

    def badge(self, fill, border):
        """A rounded square filling the image (corners stay background)."""
        self.rect(1, 0, 14, 15, fill)
        self.rect(0, 1, 15, 14, fill)
        for x in range(1, 15):
            self.set(x, 0, border)
            self.set(x, 15, border)
        for y in range(1, 15):
            self.set(0, y, border)
            self.set(15, y, border)

    def text(self, s, c, y=4):
        """Centred text of up to two glyphs."""
        w = len(s) * 6 - 1
        x = (16 - w) // 2
        for ch in s:
            for row, bits in enumerate(FONT[ch]):
                for col, b in enumerate(bits):
                    if b == '#':
                        self.set(x + col, y + row, c)
            x += 6


def badge(text, fill, ink, border=None):
    ic = Icon()
    ic.badge(fill, border or fill)
    ic.text(text, ink)
    return ic


def circle(text, fill, ink, ring=None):
    ic = Icon()
    ic.disc(7.5, 7.5, 7.6, fill)
    if ring:
        ic.ring(7.5, 7.5, 7.6, ring)
    ic.text(text, ink)
    return ic


def diamond(text, fill, ink):
    ic = Icon()
    ic.diamond(fill)
    ic.text(text, ink)
    return ic


def dots(n, fill, edge):
    """1 to 3 force icons in a row; 0 draws an empty outline."""
    ic = Icon()
    if n == 0:
        ic.ring(7.5, 7.5, 5, GREY)
        return ic
    xs = {1: [7.5], 2: [4, 11], 3: [2.5, 7.5, 12.5]}[n]
    for cx in xs:
        ic.disc(cx, 7.5, 2.6, fill)
        ic.ring(cx, 7.5, 2.6, edge)
    return ic


def card_back(fill, emblem):
    ic = Icon()
    ic.rect(3, 1, 12, 14, fill)
    ic.frame(2, 0, 13, 15, BLACK)
    ic.set(2, 0, BG)
    ic.set(13, 0, BG)
    ic.set(2, 15, BG)
    ic.set(13, 15, BG)
    ic.disc(7.5, 7.5, 3.2, emblem)
    ic.rect(7, 3, 8, 12, emblem)
    return ic


def cloud_star():
    """Variable destiny and the Cloud City set share this image: a cloud with a star."""
    ic = Icon()
    for cx, cy, r in ((5, 9, 4.2), (10, 8, 5), (8, 11, 4)):
        ic.disc(cx, cy, r, SKY)
    ic.text('*', NAVY, y=5)
    return ic


def strips():
    """The images of each list, by file name, in image-index order."""
    s = {}
    s['generic.bmp'] = [badge('?', LIGHT, BLACK, GREY), card_back(WHITE, GREY), dots(1, WHITE, GREY),
                        dots(1, DARKRED, BLACK)]
    s['destiny.bmp'] = ([circle('-', LIGHT, BLACK, GREY)] +
                        [circle(str(d), WHITE, BLACK, BLACK) for d in range(8)] +
                        [circle('p', GOLD, BLACK, BLACK)])
    types = [
        ('SY', BLUE, WHITE, circle), ('MS', GREEN, WHITE, badge), ('XS', GREEN, WHITE, badge),
        ('MY', TEAL, WHITE, circle), ('HO', PURPLE, WHITE, circle), ('RE', RED, WHITE, badge),
        ('IM', BLACK, WHITE, badge), ('DR', GREY, WHITE, badge), ('AL', BROWN, WHITE, badge),
        ('CR', GREEN, WHITE, circle), ('VE', BROWN, WHITE, circle), ('SH', NAVY, WHITE, circle),
        ('EF', PURPLE, WHITE, badge), ('WE', DARKRED, WHITE, circle), ('DE', TEAL, WHITE, badge),
        ('EP', GOLD, BLACK, diamond), ('2S', ORANGE, BLACK, badge), ('JT', GOLD, BLACK, circle),
        ('JM', GOLD, BLACK, badge), ('ST', BLUE, WHITE, badge), ('SC', SKY, BLACK, circle),
        ('IN', ORANGE, BLACK, circle),
    ]
    s['types.bmp'] = [f(t, fill, ink) for t, fill, ink, f in types]
    extras = ['PI', 'AS', 'WA', 'SL', 'SP', 'LE', 'BH', 'EN', 'PW', 'IN', 'UL', 'UT', 'IM', 'LO', 'MO']
    s['icons.bmp'] = [badge(t, WHITE, BLACK, BLACK) for t in extras]
    rarity = [('R1', RED), ('R2', RED), ('R', RED), ('U1', GREY), ('U2', GREY), ('U', GREY),
              ('C1', BLACK), ('C2', BLACK), ('C3', BLACK), ('C', BLACK), ('NA', ORANGE), ('F', BLUE)]
    s['rarity.bmp'] = [circle(t, c, WHITE) for t, c in rarity]
    # limited printings: black badge; unlimited (white-border) printings: white badge
    sets = [('PR', 0), ('PR', 1), ('2P', 0), ('NH', 0), ('NH', 1), ('?', 0), ('HO', 0), ('HO', 1),
            ('DA', 0), ('DA', 1), (None, 0), ('CC', 1), ('JP', 0), ('JP', 1), ('EN', 0), ('EN', 1),
            ('DS', 0), ('DS', 1), ('SE', 0), ('AN', 0), ('EP', 0), ('PK', 0), ('SD', 0)]
    s['sets.bmp'] = [cloud_star() if t is None else
                     badge(t, WHITE, BLACK, BLACK) if wb else badge(t, BLACK, WHITE)
                     for t, wb in sets]
    s['force.bmp'] = ([dots(0, None, None)] + [dots(n, WHITE, BLUE) for n in (1, 2, 3)] +
                      [dots(n, DARKRED, BLACK) for n in (1, 2, 3)])
    s['deploy.bmp'] = ([badge(str(d), NAVY, WHITE) for d in range(10)] +
                       [badge('+', NAVY, WHITE), badge('?', NAVY, GOLD)])
    s['forfeit.bmp'] = ([circle(str(d), RED, WHITE) for d in range(10)] +
                        [circle('+', RED, WHITE), circle('?', RED, GOLD)])
    s['backs.bmp'] = [card_back(SKY, WHITE), card_back(BLACK, RED)]
    return s


def bmp_bytes(images):
    """A horizontal strip of 16x16 images as an uncompressed 24-bit bottom-up BMP."""
    w, h = 16 * len(images), 16
    row = w * 3
    pad = (4 - row % 4) % 4
    data = bytearray()
    for y in range(h - 1, -1, -1):
        for ic in images:
            for x in range(16):
                r, g, b = ic.px[y][x]
                data += bytes((b, g, r))
        data += b'\0' * pad
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)
