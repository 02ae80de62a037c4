"""pool.py - the invented card pool: word lists, name makers and the text templates that
make_data.py turns into spoiler lines.  The setting is the Veil Drift, a frontier of
wandering worlds where the Lantern Accord (light side) stands against the Iron Hegemony
and the Crown Syndicate (dark side)."""

SYL_A = ['va', 'ke', 'ro', 'ti', 'sa', 'mo', 'dre', 'lun', 'ash', 'or', 'qui', 'fen', 'tal', 'bri',
         'cor', 'ely', 'ha', 'ix', 'jor', 'nal', 'pe', 'ry', 'sel', 'to', 'ul', 'vor', 'wen', 'za']
SYL_B = ['ssa', 'rin', 'ven', 'lo', 'dan', 'mir', 'tha', 'rek', 'sul', 'vi', 'nor', 'cai', 'bel',
         'zar', 'quin', 'dra', 'lis', 'mon', 'ra', 'tis', 'wyn', 'xa', 'gar', 'ette']
LAST_A = ['Rune', 'Ash', 'Cold', 'Star', 'Iron', 'Grey', 'Vel', 'Thorn', 'Dusk', 'Salt', 'Brand',
          'Quill', 'Marrow', 'Hollow', 'Keel', 'Flint', 'Lark', 'Mire', 'Storm', 'Wick']
LAST_B = ['claw', 'well', 'water', 'mark', 'vane', 'holt', 'rider', 'wood', 'fall', 'crest',
          'ward', 'stone', 'gate', 'wright', 'more', 'shade', 'field', 'song', 'reach', 'bane']
PLANET_A = ['Ke', 'O', 'Sal', 'Mir', 'Tes', 'Quo', 'Hal', 'Dre', 'Ash', 'Lu', 'Vor', 'Ne', 'Cy',
            'Ba', 'Ith', 'Zan', 'Pel', 'Ro']
PLANET_B = ['thra', 'run', 'lowen', 'rowen', 'saly', 'rn', 'cyra', 'vos', 'mire', 'menor', 'dane',
            'thys', 'rell', 'quor', 'dara', 'sket', 'vantis', 'loom']
PLANET_C = ['', '', '', ' Prime', ' Minor', ' IV', ' Deep', ' Reach']
PLACES = ['Salt Flats', 'Lantern Hangar', 'Docking Ring', 'Ember Market', 'Signal Spire',
          'Cistern Vaults', 'Glass Dunes', 'Old Quarry', 'Listening Post', 'Throne Gallery',
          'Shipwright Yard', 'Sunken Garden', 'Ice Ridge', 'Pilgrim Road', 'Reactor Walk',
          'Cargo Maze', 'Watchtower', 'Orchard Terraces', 'Breaker Yard', 'Grand Stair',
          'Copper Mines', 'Mist Caverns', 'Council Hall', 'Beacon Island', 'Ferry Landing']
SECTORS = ['Shattered Belt', 'Cinder Drift', 'Pale Expanse', 'Gull Nebula', 'Broken Corridor',
           'Quiet Shoals', 'Ember Lanes', 'Widow Cloud', 'Saltwind Reach', 'Copper Rift',
           'Lantern Straits', 'Hollow Deep', 'Thornfield Cluster', 'Mirror Gulf', 'Ashen Shelf',
           'Kestrel Run']
SPECIES = ['Thrann', 'Oskari', 'Vell', 'Murrow', 'Quillan', 'Sabrat', 'Iskelt', 'Dunmar']
TRADES = ['Scout', 'Courier', 'Smuggler', 'Medic', 'Gunner', 'Tracker', 'Broker', 'Navigator',
          'Sentry', 'Engineer', 'Envoy', 'Forager']
LIGHT_RANKS = ['Captain', 'Commander', 'Lieutenant', 'Warden', 'Elder', 'Pilot']
DARK_RANKS = ['Admiral', 'Overseer', 'Prefect', 'Marshal', 'Inquisitor', 'Colonel']
LIGHT_UNITS = ['Accord', 'Lantern', 'Highland', 'Ridge', 'Harbor', 'Orchard', 'Free Drift']
LIGHT_ROLES = ['Ranger', 'Sentinel', 'Sapper', 'Militia', 'Signaller', 'Outrider', 'Quartermaster',
               'Sniper', 'Medic', 'Lookout', 'Deckhand', 'Volunteer', 'Runner', 'Gunner']
DARK_UNITS = ['Hegemony', 'Iron', 'Crown', 'Garrison', 'Border', 'Fleet', 'Tithe']
DARK_ROLES = ['Line Trooper', 'Legionary', 'Warden', 'Enforcer', 'Gunnery Crew', 'Vanguard',
              'Debt Collector', 'Censor', 'Sentry', 'Marksman', 'Jailer', 'Assessor', 'Lancer',
              'Overseer Aide']
GRADES = ['', '', '', 'Veteran ', 'Elite ', 'Green ']
DROID_MODELS = ['KR', 'T4', 'LX', 'B9', 'QN', 'R7', 'M3', 'Z2', 'V5', 'PX']
DROID_JOBS = ['Loader', 'Astromech Unit', 'Protocol Unit', 'Sentry Unit', 'Surgeon Unit',
              'Repair Unit', 'Survey Probe', 'Mining Unit']
SHIP_A = ['Ember', 'Storm', 'Quiet', 'Iron', 'Silver', 'Lantern', 'Crimson', 'Hollow', 'Dawn',
          'Night', 'Gilded', 'Ashen', 'Frost', 'Wandering']
SHIP_B = ['Wren', 'Warden', 'Lance', 'Heron', 'Anvil', 'Comet', 'Kestrel', 'Mantle', 'Spindle',
          'Harrier', 'Sabre', 'Tide', 'Lark', 'Bastion']
CAPITAL_CLASS = ['Cruiser', 'Carrier', 'Dreadnought', 'Frigate', 'Battle Barge', 'Picket Ship']
FIGHTER_CLASS = ['Interceptor', 'Skiff', 'Strikecraft', 'Dart', 'Raider']
SQUADRONS = ['Squadron', 'Wing', 'Flight']
VEHICLES = {'a': ['Saddle Strider', 'Pack Lizard Harness', 'Riding Moa', 'War Bison'],
            'c': ['Assault Walker', 'Hover Tank', 'Tread Cannon', 'Siege Strider'],
            's': ['Courier Shuttle', 'Lift Shuttle', 'Drop Shuttle'],
            't': ['Dune Skimmer', 'Cargo Crawler', 'Ore Barge', 'Swamp Skiff', 'Ridge Hauler']}
CREATURES = ['Glass Serpent', 'Mire Stalker', 'Dune Wyrm', 'Cave Moth Swarm', 'Ridge Hound',
             'Tar Leviathan', 'Salt Crab', 'Night Kite', 'Lantern Eel', 'Ice Bear', 'Hollow Toad']
WEAPONS = {'a': ['Perimeter Turret', 'Sentry Gun Nest', 'Trip Mine Field'],
           'c': ['Arc Pistol', 'Spark Blade', 'Lance Rifle', 'Needle Carbine', 'Shock Staff',
                 'Flechette Gun', 'Heavy Repeater'],
           'r': ['Siege Mortar', 'Ion Battery', 'Rail Emplacement'],
           's': ['Turbo Lance', 'Ion Cannon Bank', 'Torpedo Rack', 'Tractor Array'],
           'v': ['Chin Cannon', 'Walker Flak Gun', 'Harpoon Launcher', 'Skimmer Autogun',
                 'Crawler Mortar', 'Pintle Repeater'],
           'D': ['Planet Breaker Beam', 'Core Lance']}
DEVICES = ['Signal Lure', 'Hull Patch Kit', 'Cipher Key', 'Grappling Line', 'Range Finder',
           'Restraining Collar', 'Jamming Beacon', 'Breath Mask', 'Glow Rod', 'Data Spike',
           'Homing Tag', 'Med Satchel']
ADJ = ['Quick', 'Silent', 'Desperate', 'Careful', 'Bold', 'Hidden', 'Sudden', 'Old', 'Clever',
       'Grim', 'Steady', 'Reckless', 'Patient', 'Last', 'Sharp', 'Loyal', 'Broken', 'Bright']
NOUN = ['Reflexes', 'Bargain', 'Ambush', 'Signal', 'Retreat', 'Promise', 'Gambit', 'Warning',
        'Detour', 'Stand', 'Counsel', 'Rumor', 'Reckoning', 'Favor', 'Sacrifice', 'Escape',
        'Trick', 'Vigil']
EFFECT_A = ['Supply Lines', 'Watchful Eyes', 'Long Night', 'Open Skies', 'Iron Grip',
            'Hidden Base', 'Old Debts', 'Common Cause', 'Cold Welcome', 'Shifting Loyalties',
            'Heavy Toll', 'Lantern Light', 'Crown Law', 'Drift Currents', 'Garrison Duty',
            'Harbor Watch', 'Quiet Accord', 'Tithe Ledger', 'Curfew', 'Salvage Rights',
            'Signal Fires', 'Safe Passage', 'Iron Census', 'Border Tariff', 'Night Market',
            'Borrowed Time', 'Free Drift Charter', 'Sealed Orders', 'Old Alliances', 'Field Hospital',
            'Ration Cards', 'Spotter Network', 'Dry Season', 'Tidal Lock', 'Crown Favor',
            'Lost Colony', 'Ghost Beacon', 'Weather Front', 'Festival Crowds', 'Deep Cover']
EFFECT_B = ['', '', '', '', ' Secured', ' Restored', ' Broken', ' Endures', ' Falls', ' Holds']
EPIC = ['Siege of {p}', 'Flight from {p}', 'Battle over {p}', 'Fall of the {s}', 'Raid on {p}']
TESTS = ['Trial of Stillness', 'Trial of the Quiet Flame', 'Trial of the Open Hand',
         'Trial of Letting Go', 'Trial of the Far Sight']
TWO_SIDED = [('Oath Sworn', 'Oath Broken'), ('Tide Rising', 'Tide Turning'),
             ('Bridge Held', 'Bridge Burned'), ('Beacon Lit', 'Beacon Dark'),
             ('Gate Open', 'Gate Sealed'), ('Truce Offered', 'Truce Refused'),
             ('Harvest In', 'Harvest Lost'), ('Signal Sent', 'Signal Jammed'),
             ('Crown Restored', 'Crown Shattered'), ('Fleet Gathers', 'Fleet Scatters'),
             ('Map Found', 'Map Burned'), ('Storm Breaks', 'Storm Passes'),
             ('Debt Paid', 'Debt Called'), ('Lantern Raised', 'Lantern Lowered')]

LORE_PERSON = [
    'Grew up on the salt barges of {p} and never lost the habit of counting exits.',
    'Once {trade} for hire. Signed on after a debt was forgiven without being asked.',
    'Keeps a journal in a cipher nobody else has ever read.',
    'Trusted by crews across the {sec} for fair dealing and a short temper.',
    'Speaks softly, plans loudly. Has outlived three commanders and two wars.',
    'Born during the long eclipse of {p}. Believes in signs, and in being ready for them.',
    'Served aboard the {ship} until the night it went silent.',
    'Known in the markets of {p} as someone who always pays, eventually.',
    'Learned to fly in a borrowed skiff over the dunes of {p}.',
    'A veteran of the {sec} campaign who still flinches at bright lights.',
]
LORE_GENERIC = [
    'Stationed in pairs across the {sec}. Paid on time, which is more than most can say.',
    'Trained on {p} to hold a line long after others would have run.',
    'Uniforms mended so often that no two look alike.',
    'Recruited from the mining towns of {p}. Hard to frighten, harder to move.',
]
LORE_PLACE = [
    'Wind carries fine grit through every door. Locals seal their water twice.',
    'Lantern light reflects off the walls for kilometres, visible from orbit at dusk.',
    'Built over older ruins that nobody agrees on dating.',
    'Patrolled at odd hours so the schedule cannot be learned.',
    'Traders gather here at the turn of each tide to swap news and parts.',
]
LORE_SHIP = [
    'Fast enough to matter, small enough to hide in an asteroid shadow.',
    'Its hull still carries scorch marks from the {sec} crossing.',
    'Designed by shipwrights on {p} who trusted armor more than engines.',
    'Crewed by volunteers who each painted one stripe on the bridge wall.',
]
LORE_THING = [
    'Standard issue across the {sec}, and standard complaint too.',
    'Built to last a season. Most last far longer out of sheer stubbornness.',
    'Traded hand to hand along the {sec} trade lanes.',
    'Small enough to carry, loud enough to regret.',
]
LORE_EVENT = [
    'Every plan survives until the first surprise. This was the first surprise.',
    'Some choices are made in a heartbeat and paid for over years.',
    'The Accord teaches patience. The Hegemony teaches that patience is expensive.',
    'Word travels faster than ships in the {sec}, and it is rarely kind.',
    'Nobody remembers who gave the order. Everybody remembers what happened next.',
]

TEXT_CHARACTER = [
    'Adds {n} to power of anything {he} pilots. When in a battle at a site, may draw one battle destiny if unable to otherwise.',
    'Deploys free to {p}. Once per turn, may peek at the top card of your Reserve Deck.',
    'While at a site with another of your characters, {he} is power +{n}.',
    'Once per battle, may add {n} to your total battle destiny. Immune to attrition < {m}.',
    'If present at a battleground site, opponent may not cancel your destiny draws there.',
    'Forfeit +{n} while at a system. May move as a react to any site you occupy.',
    'When {he} deploys, may take one weapon into hand from your Reserve Deck, then reshuffle.',
    'Opponent must use {n} Force to initiate a battle where {he} is present.',
    'May not be targeted by weapons during the first turn {he} is in play.',
]
TEXT_SHIP = [
    'May add {n} pilots and {m} passengers. Has ship-docking capability.',
    'Power +{n} when at a system you control. Immune to attrition < {m}.',
    'May move as a react. Adds one destiny to total power while piloted.',
    'Permanent pilot provides ability of {n}. Draws one battle destiny if unable to otherwise.',
    'May deploy to any system where you have a site. Maneuver +{n} when alone.',
]
TEXT_VEHICLE = [
    'May carry {n} passengers. Moves {m} sites per turn regardless of landspeed.',
    'While at an exterior site, adds {n} to power of your characters there.',
    'Immune to attrition < {n} while a driver aboard. May not move into interior sites.',
]
TEXT_CREATURE = [
    'Habitat: exterior sites. Attacks a random character present each turn it is not fed.',
    'Habitat: any swamp or cave site. Opponent must lose {n} Force to move past it.',
    'Habitat: sites on {p}. Ferocity +{n} at night (while opponent has no lantern device).',
]
TEXT_WEAPON = [
    'Use {n} Force to fire. Targets a character or creature. Draw destiny. Hit if destiny +{n} > defense value.',
    'Deploy on your warrior. May target a character present. Draw two destiny and use the highest.',
    'Fire at a starship. Draw destiny. If destiny > armor, target is lost. Use {n} Force each time.',
    'Deploy on a battleground site. Once per turn, may fire at a vehicle there for free.',
]
TEXT_DEVICE = [
    'Deploy on your character. Once per turn, may reveal the top card of your Reserve Deck.',
    'Deploy on a site. Your characters there may move as a react for free.',
    'Deploy on your starship. Adds {n} to its maneuver and hyperspeed.',
    'Use {n} Force to cancel a destiny draw just drawn by the character carrying this device.',
]
TEXT_INTERRUPT = [
    'Cancel an attempt to move a character to a site you control. OR Take one card just lost into hand.',
    'During a battle, add {n} to your total power. If you win, opponent loses {m} additional Force.',
    'Use {n} Force to take any one location into hand from your Reserve Deck. Reshuffle.',
    'If opponent just drew a destiny of {n} or less, it is cancelled and redrawn.',
    'Choose one character present at a battle. That character is power -{n} for the remainder of the battle.',
    'Retrieve {n} Force. OR Place one card from your Lost Pile on the bottom of your Used Pile.',
    'Target one starship at a system. Draw destiny. If destiny > maneuver, target is lost.',
    'Play only at the start of your turn. Your next battle this turn draws one extra destiny.',
]
TEXT_EFFECT = [
    'Deploy on table. Each time opponent initiates a battle at a site you occupy, they lose {n} Force.',
    'Deploy on a site. Your characters there are forfeit +{n}. Lost if you do not occupy the site.',
    'Deploy on table. Once per turn, you may draw the top card of your Reserve Deck into hand.',
    'Deploy on your side of table. While you control {n} systems, your starships are power +1.',
    'Deploy on any site. Opponent may not deploy characters there unless they use {n} additional Force.',
    'Deploy on table. Whenever a card is placed in your Lost Pile from hand, you may activate one Force.',
]
TEXT_EPIC = [
    'Deploy on table. If you control {p} and two of its sites, opponent loses {n} Force each turn. Flip to continue the fight.',
    'Deploy on table. When completed, retrieve {n} Force and place this card out of play.',
]
TEXT_TEST = [
    'Deploy on your Veilwarden apprentice. Complete when the apprentice is at a site alone for a whole turn.',
    'Deploy on your apprentice after the previous test is complete. Apprentice is power +{n} while this test is in play.',
    'Complete when you have drawn a destiny of exactly {n}. Your apprentice becomes a Veilwarden.',
]
TEXT_LOCATION = [
    'If you control, opponent loses {n} Force when deploying a character here.',
    'Your starships here are power +{n}.',
    'Force drain +{n} here.',
    'Once per turn, may deploy one vehicle here for free.',
    'Your characters here are immune to attrition < {n}.',
    'Opponent may not force drain here while you have a character present.',
    'Each creature here is ferocity +{n}.',
    '',
]


class NameBook:
    """Makes names and remembers them, so that no title repeats by accident."""

    def __init__(self, rng):
        self.rng = rng
        self.used = set()
        self.planets = []
        for _ in range(22):
            self.planets.append(self.fresh(lambda: rng.choice(PLANET_A) + rng.choice(PLANET_B) +
                                           rng.choice(PLANET_C)))

    def fresh(self, make, tries=60):
        for _ in range(tries):
            name = make()
            if name not in self.used:
                self.used.add(name)
                return name
        name = make() + ' ' + str(len(self.used) % 97 + 2)
        self.used.add(name)
        return name

    def person(self, side):
        r = self.rng
        first = lambda: (r.choice(SYL_A) + r.choice(SYL_B)).capitalize()
        last = lambda: r.choice(LAST_A) + r.choice(LAST_B)
        if r.random() < 0.25:
            rank = r.choice(LIGHT_RANKS if side == 'l' else DARK_RANKS)
            return self.fresh(lambda: rank + ' ' + last())
        return self.fresh(lambda: first() + ' ' + last())

    def planet(self):
        return self.rng.choice(self.planets)


def fill(template, rng, names, **extra):
    trade = rng.choice(TRADES).lower()
    values = dict(p=names.planet(), sec=rng.choice(SECTORS),
                  trade=('an ' if trade[0] in 'aeiou' else 'a ') + trade,
                  ship=rng.choice(SHIP_A) + ' ' + rng.choice(SHIP_B), n=rng.randint(1, 3),
                  m=rng.randint(2, 5), he=rng.choice(['he', 'she']), s=rng.choice(SHIP_B))
    values.update(extra)
    return template.format(**values)


# Weights of the card types in an ordinary set.
TYPE_WEIGHTS = [('c', 30), ('l', 14), ('s', 8), ('v', 5), ('r', 3), ('i', 16), ('e', 12),
                ('w', 5), ('d', 4), ('E', 1), ('O', 1)]
SUBTYPES = {'c': None, 'l': 'Sse', 's': 'cfs', 'v': 'acst', 'w': 'acrsv', 'e': ['', 'i', 'm', 'u', ''],
            'i': 'Olou', 'd': [''], 'r': [''], 'E': [''], 'O': [''], 'j': ['']}


def set_plan(first, count, rng):
    """The cards of one set as (side, type, subtype, special) in file order."""
    plan = []
    if first == 'p':
        # every type and subtype at least once, on both sides
        for side in 'ld':
            for sub in 'Rdijra':
                plan.append((side, 'c', sub, ''))
            for t, subs in (('l', 'Sse'), ('s', 'cfs'), ('v', 'acst'), ('w', 'acrsv'),
                            ('e', ['', 'i', 'm', 'u']), ('i', 'Olou')):
                for sub in subs:
                    plan.append((side, t, sub, ''))
            for t in 'drEO':
                plan.append((side, t, '', ''))
        plan.append(('l', 'l', 's', 'sandcrawler'))
    if first == 'd':
        for k in range(1, 6):
            plan.append(('l', 'j', '', 'test%d' % k))
    if first == 'z':
        plan.append(('d', 'l', 'S', 'deathstar'))
        plan.append(('d', 'l', 's', 'holotable'))
        plan.append(('d', 's', 'c', 'executor'))
        plan.append(('d', 'w', 'D', ''))
    kinds = [t for t, w in TYPE_WEIGHTS for _ in range(w)]
    while len(plan) < count:
        side = 'l' if len(plan) % 2 == 0 else 'd'
        t = rng.choice(kinds)
        if t == 'c':
            sub = rng.choice(('r' if side == 'l' else 'i') * 5 + 'aaadd' + ('j' if side == 'l' else 'a') + 'R')
        else:
            sub = rng.choice(SUBTYPES[t])
        plan.append((side, t, sub, ''))
    return plan[:max(count, len(plan))]


def rarity(rng, t):
    if rng.random() < 0.02:
        return 'PM'          # promotional: not one of the four rarities
    return rng.choice(['C1', 'C2', 'C3', 'C', 'U1', 'U2', 'U', 'R1', 'R2', 'R', 'F'] if t != 'l' else
                      ['C', 'U1', 'U2', 'R1', 'R2'])


def destiny(rng):
    r = rng.random()
    if r < 0.03:
        return 'p'
    if r < 0.05:
        return '*'
    if r < 0.09:
        return rng.choice(['2/4', '1/6', '3/5', '0/7'])
    return str(rng.choice([0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 7]))


def marks(rng, unique):
    if not unique:
        return ''
    r = rng.random()
    if r < 0.05:
        return '<>'
    if r < 0.1:
        return '**'
    if r < 0.13:
        return '***'
    return '*'


def card_line(card, sets, rng, names):
    """One spoiler line: side;type;subtype;sets;marks;title;rarity;destiny;fields 9-13."""
    side, t, sub, special = card
    f = [''] * 14
    f[1], f[2], f[3], f[4] = side, t, sub, sets
    f[7] = rarity(rng, t)
    f[8] = destiny(rng)
    lore = lambda pool_: fill(rng.choice(pool_), rng, names)
    text = lambda pool_, **kw: fill(rng.choice(pool_), rng, names, **kw)
    n = rng.randint(1, 3)
    if t == 'c':
        unique = sub not in 'aid' or rng.random() < 0.3
        if sub == 'd':
            f[6] = names.fresh(lambda: rng.choice(DROID_MODELS) + '-' + str(rng.randint(1, 99)) + ' ' +
                               rng.choice(DROID_JOBS))
            f[9] = 'P:%d R:%d D:%d F:%d' % (rng.randint(0, 3), rng.randint(2, 6), rng.randint(1, 4), rng.randint(1, 4))
            chars = 'Astromech' if 'Astromech' in f[6] or rng.random() < 0.4 else 'Labor droid'
        else:
            if unique:
                f[6] = names.person(side)
            elif sub == 'a':
                f[6] = names.fresh(lambda: rng.choice(SPECIES) + ' ' + rng.choice(TRADES))
            else:
                units, roles = (LIGHT_UNITS, LIGHT_ROLES) if side == 'l' else (DARK_UNITS, DARK_ROLES)
                f[6] = names.fresh(lambda: rng.choice(GRADES) + rng.choice(units) + ' ' + rng.choice(roles))
            f[9] = 'P:%d A:%d D:%d F:%d' % (rng.randint(1, 7), rng.randint(1, 6), rng.randint(1, 7), rng.randint(1, 7))
            traits = []
            if rng.random() < 0.35:
                traits.append('Pilot')
            if rng.random() < 0.35:
                traits.append('Warrior')
            if sub == 'j' or rng.random() < 0.04:
                traits.append('Permanent weapon is a spark blade')
            chars = ', '.join(traits) or rng.choice(['Scholar', 'Diplomat', 'Trader'])
        f[5] = marks(rng, unique)
        f[11] = chars
        body = lore(LORE_PERSON if unique else LORE_GENERIC)
        r = rng.random()
        if side == 'd' and sub == 'a' and r < 0.25:
            body = 'Bounty hunter. ' + body
        elif r < 0.12:
            body += ' {Leader}'
        elif r < 0.18:
            body += ' {Spy}'
        f[12] = body
        f[13] = text(TEXT_CHARACTER, he='it') if sub == 'd' else text(TEXT_CHARACTER)
    elif t == 'l':
        f[8] = ''
        f[5] = '*'
        planet = names.planet()
        if special == 'deathstar':
            f[6] = 'Death Star'
            f[9] = 'Mobile system. Moves one parsec each turn.'
        elif special == 'holotable':
            f[6] = 'Imperial Holotable'
            f[9] = 'Interior site. A hologram table for planning battles.'
        elif special == 'sandcrawler':
            f[6] = 'Sandcrawler: Ore Hold'
            f[9] = 'Interior mobile site. Moves with the crawler across the dunes.'
        elif sub == 'S':
            f[6] = names.fresh(lambda: names.planet() if rng.random() < 0.5 else
                               rng.choice(PLANET_A) + rng.choice(PLANET_B))
            f[8] = str(rng.randint(1, 9))
            f[9] = 'System. Parsec %s.' % f[8] + (' Scomp link.' if rng.random() < 0.2 else '')
        elif sub == 'e':
            f[6] = names.fresh(lambda: rng.choice(SECTORS) + rng.choice(['', ' Edge', ' Core', ' Verge']))
            f[9] = 'Sector. Space only.'
        else:
            f[6] = names.fresh(lambda: planet + ': ' + rng.choice(PLACES))
            f[8] = str(rng.randint(1, 9))
            f[9] = rng.choice(['Interior', 'Exterior', 'Exterior']) + ' site. ' + \
                rng.choice(['Scomp link.', 'Mountains.', 'Swamp.', 'Underground.', 'Spaceport.', 'Forest.'])
        if special and special != 'deathstar':
            f[8] = str(rng.randint(1, 9))
        f[10] = str(rng.randint(0, 3))
        f[11] = fill(rng.choice(TEXT_LOCATION), rng, names)
        f[12] = str(rng.randint(0, 3))
        f[13] = fill(rng.choice(TEXT_LOCATION), rng, names)
        if rng.random() < 0.15:
            f[10 if rng.random() < 0.5 else 12] = ''
    elif t == 's':
        if special == 'executor':
            f[6] = 'Hegemony Executor'
            f[5] = '*'
            f[9] = 'P:9 R:9 D:9 F:9 H:4'
        elif sub == 'c':
            f[6] = names.fresh(lambda: rng.choice(SHIP_A) + ' ' + rng.choice(SHIP_B) + ' ' + rng.choice(CAPITAL_CLASS))
            f[5] = marks(rng, rng.random() < 0.5)
            f[9] = 'P:%d R:%d D:%d F:%d H:%d' % (rng.randint(3, 8), rng.randint(3, 7), rng.randint(4, 9),
                                                rng.randint(4, 9), rng.randint(2, 5))
        else:
            kind = rng.choice(FIGHTER_CLASS if sub == 'f' else SQUADRONS)
            f[6] = names.fresh(lambda: rng.choice(SHIP_A) + ' ' + rng.choice(SHIP_B) + ' ' + kind)
            f[5] = marks(rng, sub == 's' or rng.random() < 0.4)
            f[9] = 'P:%d M:%d D:%d F:%d H:%d' % (rng.randint(1, 6), rng.randint(2, 6), rng.randint(1, 5),
                                                rng.randint(1, 5), rng.randint(3, 6))
        traits = []
        if rng.random() < 0.4:
            traits.append('Permanent pilot')
        if sub == 'f' and rng.random() < 0.3:
            traits.append('astromech slot')
        if sub == 'c' and rng.random() < 0.3:
            traits.append('Scomp link')
        if rng.random() < 0.12:
            traits.append('independent')
        f[11] = ', '.join(traits) or 'Nav computer'
        f[12] = lore(LORE_SHIP)
        f[13] = text(TEXT_SHIP)
    elif t == 'v':
        f[6] = names.fresh(lambda: rng.choice(SHIP_A) + ' ' + rng.choice(VEHICLES[sub]))
        f[5] = marks(rng, rng.random() < 0.3)
        f[9] = 'P:%d %s:%d D:%d F:%d L:%d' % (rng.randint(1, 6), rng.choice('AMR'), rng.randint(2, 6),
                                             rng.randint(1, 5), rng.randint(1, 5), rng.randint(1, 4))
        f[11] = rng.choice(['Permanent pilot', 'Needs a driver', 'Pilot aboard', 'Carries cargo'])
        f[12] = lore(LORE_THING) + (' Enclosed cab.' if rng.random() < 0.3 else '')
        f[13] = text(TEXT_VEHICLE)
    elif t == 'r':
        f[6] = names.fresh(lambda: rng.choice(['', 'Great ', 'Pale ', 'Striped ']) + rng.choice(CREATURES))
        f[9] = 'P:%d R:%d D:%d F:%d' % (rng.randint(1, 6), rng.randint(1, 6), rng.randint(1, 4), rng.randint(0, 3))
        f[12] = lore(LORE_THING)
        f[13] = text(TEXT_CREATURE)
    elif t == 'w':
        f[6] = names.fresh(lambda: rng.choice(WEAPONS[sub]) + ('' if rng.random() < 0.5 else ' ' +
                                                                rng.choice(['Mk II', 'Mk III', 'Prototype', 'Variant', 'Array', 'Field Model',
                                                                            'Refit', 'Pattern'])))
        f[5] = marks(rng, rng.random() < 0.2)
        f[9] = 'D:%d F:%d' % (rng.randint(1, 5), rng.randint(0, 4))
        f[11] = lore(LORE_THING)
        f[12] = text(TEXT_WEAPON)
    elif t == 'd':
        f[6] = names.fresh(lambda: rng.choice(DEVICES) + ('' if rng.random() < 0.5 else ' ' + rng.choice(['Mk II', 'Kit', 'Set'])))
        f[5] = marks(rng, rng.random() < 0.2)
        f[11] = lore(LORE_THING)
        f[12] = text(TEXT_DEVICE)
    elif t in 'ie':
        if t == 'i':
            f[6] = names.fresh(lambda: rng.choice(ADJ) + ' ' + rng.choice(NOUN))
            f[10] = text(TEXT_INTERRUPT)
        else:
            f[6] = names.fresh(lambda: rng.choice(EFFECT_A) + rng.choice(EFFECT_B))
            f[10] = text(TEXT_EFFECT)
        f[5] = marks(rng, rng.random() < 0.3)
        f[9] = lore(LORE_EVENT) + (' Shown as a flickering hologram.' if rng.random() < 0.06 else '')
    elif t == 'E':
        f[6] = names.fresh(lambda: fill(rng.choice(EPIC), rng, names))
        f[5] = '*'
        f[8] = '0'
        f[9] = lore(LORE_EVENT)
        f[10] = text(TEXT_EPIC)
    elif t == 'O':
        front, back = rng.choice(TWO_SIDED)
        f[6] = names.fresh(lambda: front + ' / ' + back + ('' if rng.random() < 0.4 else
                                                            ' (' + names.planet() + ')'))
        f[5] = '*'
        f[8] = '.'
        f[9] = text(TEXT_EFFECT)
        f[10] = text(TEXT_INTERRUPT)
    elif t == 'j':
        k = int(special[4:])
        f[6] = TESTS[k - 1]
        f[5] = '*'
        f[8] = str(k)
        f[9] = lore(LORE_EVENT)
        f[10] = fill(rng.choice(TEXT_TEST), rng, names)
    last = 13
    while last > 8 and f[last] == '':
        last -= 1
    return ';'.join(f[1:last + 1])
