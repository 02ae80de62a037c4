#!/usr/bin/env python3
"""make_data.py - writes the data that ships with the program into data/: one spoiler file
("*.dat") per expansion set, filled with an invented card pool, and the ten icon strips.

Everything is generated from the word lists and templates in pool.py with a fixed seed, so
running it again gives the same files byte for byte:

    python3 tools/cardgen/make_data.py [output folder, default data/]
"""
import os
import random
import sys

import icons
import pool

# Spoiler file name, set letter of the first printing, unlimited reprint letter (or ""),
# heading, number of card lines.
SETS = [
    ('premiere.dat', 'p', 'U', 'Premiere', 170),
    ('anewhope.dat', 'a', 'A', 'A New Hope', 120),
    ('hoth.dat', 'h', 'H', 'Hoth', 110),
    ('dagobah.dat', 'd', 'D', 'Dagobah', 105),
    ('cloudcity.dat', 'c', 'C', 'Cloud City', 110),
    ('jabbaspalace.dat', 'J', 'L', "Jabba's Palace", 110),
    ('endor.dat', 'e', 'W', 'Endor', 115),
    ('deathstar.dat', 'z', 'R', 'Death Star', 100),
    ('specialedition.dat', 's', '', 'Special Edition', 80),
    ('anthology.dat', 'n', '', 'Anthology', 18),
    ('enhancedpremiere.dat', 'P', '', 'Enhanced Premiere Pack', 10),
    ('premiere2player.dat', 'i', '', 'Premiere 2-Player', 12),
    ('esb2player.dat', 'E', '', 'ESB 2-Player', 12),
    ('rebelleader.dat', 'r', '', 'Rebel Leader', 6),
    ('jedipack.dat', 'j', '', 'Jedi Pack', 10),
    ('sealeddeck.dat', 'S', '', 'Official Sealed Deck', 12),
]


def set_field(rng, first, unlimited):
    """Printings of one card: the first set, usually its unlimited reprint, and now and then
    a further reprint in a premiere pack."""
    letters = first
    if unlimited and rng.random() < 0.93:
        letters += unlimited
        if first == 'p' and rng.random() < 0.08:
            letters += rng.choice('Pi')
        if first == 'h' and rng.random() < 0.05:
            letters += 'E'
    return letters


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'data')
    os.makedirs(out, exist_ok=True)
    rng = random.Random(1977)
    names = pool.NameBook(rng)
    total = 0
    for fname, first, unlimited, heading, count in SETS:
        lines = ['== %s ==' % heading, '']
        for card in pool.set_plan(first, count, rng):
            sets = set_field(rng, first, unlimited)
            lines.append(pool.card_line(card, sets, rng, names))
            total += len(sets)
        with open(os.path.join(out, fname), 'w', newline='\n', encoding='ascii') as f:
            f.write('\n'.join(lines) + '\n')
    for fname, images in icons.strips().items():
        with open(os.path.join(out, fname), 'wb') as f:
            f.write(icons.bmp_bytes(images))
    print('%d printings written to %s' % (total, os.path.abspath(out)))


if __name__ == '__main__':
    main()
