/* rcmenu.cpp - the MENU and MENUEX statements (flattened into items with their nesting
 * level) and the ACCELERATORS statement. */
#include <cctype>
#include "rcparser.h"
#include "../../platform/win32.h"

namespace rcc {

namespace {

/* ---- MENU and MENUEX ---------------------------------------------------------------- */

struct MenuOption {
    const char *word;
    uint32_t flags;
};

const MenuOption kMenuOptions[] = {
    {"CHECKED", MF_CHECKED}, {"GRAYED", MF_GRAYED}, {"INACTIVE", MF_DISABLED},
    {"HELP", MF_HELP}, {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK},
};

/* Options after a MENU item, separated by commas or blanks. */
uint32_t ParseMenuOptions(Parser &p)
{
    uint32_t flags = 0;
    for (;;) {
        bool comma = Accept(p, ",");
        const MenuOption *opt = nullptr;
        for (const MenuOption &o : kMenuOptions)
            if (IsWord(Cur(p), o.word))
                opt = &o;
        if (!opt) {
            if (comma)
                FailAt(p, Cur(p), "menu option expected, found " + Describe(Cur(p)));
            return flags;
        }
        flags |= opt->flags;
        p.i++;
    }
}

// Reads one block from its BEGIN to its END and calls itself for each popup. A popup holding one
// item, followed by a plain item, gives the levels 0, 1, 0.
void ParseMenuItems(Parser &p, RcsMenu *m, int level)
{
    ExpectBegin(p);
    while (!IsEnd(Cur(p))) {
        const RcToken &tok = Cur(p);
        // Must be tested before stepping on, since RCT_END is the last token in the list and p.i
        // would run past it.
        if (tok.kind == RCT_END)
            FailAt(p, tok, "END expected before end of file");
        p.i++;
        RcsMenuItem it;
        it.level = level;
        if (IsWord(tok, "MENUITEM")) {
            if (IsWord(Cur(p), "SEPARATOR")) {
                p.i++;
                it.flags = MF_SEPARATOR;
                m->items.push_back(it);
                continue;
            }
            it.text = ExpectString(p, "menu item text");
            Expect(p, ",");
            it.id = ParseInt(p);
            it.flags = MF_STRING | ParseMenuOptions(p);
            m->items.push_back(it);
        } else if (IsWord(tok, "POPUP")) {
            it.text = ExpectString(p, "popup text");
            it.flags = MF_POPUP | ParseMenuOptions(p);
            // The popup goes in ahead of its children; the flat list shows the nesting only
            // through this order and the levels.
            m->items.push_back(it);
            ParseMenuItems(p, m, level + 1);
        } else {
            FailAt(p, tok, "MENUITEM or POPUP expected, found " + Describe(tok));
        }
    }
    p.i++;
}

/* Extended item type and state bits turned into the flags the layer reads. */
uint32_t MenuExFlags(uint32_t type, uint32_t state)
{
    uint32_t f = 0;
    if (type & 0x800u) f |= MF_SEPARATOR;
    if (type & 0x20u) f |= MF_MENUBARBREAK;
    if (type & 0x40u) f |= MF_MENUBREAK;
    if (type & 0x4000u) f |= MF_HELP;
    if (state & 0x1u) f |= MF_GRAYED;
    if (state & 0x2u) f |= MF_DISABLED;
    if (state & 0x8u) f |= MF_CHECKED;
    return f;
}

void ParseMenuExItems(Parser &p, RcsMenu *m, int level)
{
    ExpectBegin(p);
    while (!IsEnd(Cur(p))) {
        const RcToken &tok = Cur(p);
        if (tok.kind == RCT_END)
            FailAt(p, tok, "END expected before end of file");
        p.i++;
        bool popup = IsWord(tok, "POPUP");
        if (!popup && !IsWord(tok, "MENUITEM"))
            FailAt(p, tok, "MENUITEM or POPUP expected, found " + Describe(tok));
        RcsMenuItem it;
        it.level = level;
        if (!popup && IsWord(Cur(p), "SEPARATOR")) {
            p.i++;
            it.flags = MF_SEPARATOR;
            m->items.push_back(it);
            continue;
        }
        it.text = ExpectString(p, "menu item text");
        uint32_t type = 0, state = 0;
        int id = 0;
        // The fields go by position and each may be left empty, which keeps its 0. In MENUITEM
        // "A", 5, , 0x8 the id is 5, the type stays 0 and the state 8 becomes MF_CHECKED.
        if (Accept(p, ",")) {
            if (!IsPunct(Cur(p), ","))
                id = ParseInt(p);
            if (Accept(p, ",")) {
                if (!IsPunct(Cur(p), ","))
                    type = (uint32_t)ParseOr(p);
                if (Accept(p, ",")) {
                    if (!IsPunct(Cur(p), ","))
                        state = (uint32_t)ParseOr(p);
                    // Only popups have this fourth field. Its value is read to get past it and is
                    // not stored.
                    if (popup && Accept(p, ","))
                        ParseInt(p); /* help id */
                }
            }
        }
        it.flags = MenuExFlags(type, state);
        // An id given for a popup is read above but not kept in the item.
        if (popup) {
            it.flags |= MF_POPUP;
            m->items.push_back(it);
            ParseMenuExItems(p, m, level + 1);
        } else {
            // A separator made through the type bit loses its id and text, so it looks like one
            // written with the word SEPARATOR.
            it.id = (it.flags & MF_SEPARATOR) ? 0 : id;
            if (it.flags & MF_SEPARATOR)
                it.text.clear();
            m->items.push_back(it);
        }
    }
    p.i++;
}

} // namespace

/* Reads a menu after its MENU or MENUEX keyword. */
void ParseMenu(Parser &p, const ResId &rid, const RcToken &at, bool extended)
{
    // Built locally and moved into the output at the very end, so a fault on the way leaves no
    // half-read menu there.
    RcsMenu m;
    m.id = rid.id;
    m.name = rid.name;
    SkipMemoryOptions(p);
    while (SkipCommonOption(p)) {
    }
    if (extended)
        ParseMenuExItems(p, &m, 0);
    else
        ParseMenuItems(p, &m, 0);
    // Both id and name must agree for a clash. The message points at the token passed in as at,
    // not at the end of the block just read.
    for (const RcsMenu &o : p.out->menus)
        if (o.id == m.id && o.name == m.name)
            FailAt(p, at, "menu " + IdText(rid) + " defined twice");
    p.out->menus.push_back(std::move(m));
}

/* ---- ACCELERATORS ------------------------------------------------------------------- */

/* Reads an accelerator table after its ACCELERATORS keyword. */
void ParseAccelerators(Parser &p, const ResId &rid, const RcToken &at)
{
    RcsAccelTable a;
    a.id = rid.id;
    a.name = rid.name;
    SkipMemoryOptions(p);
    while (SkipCommonOption(p)) {
    }
    ExpectBegin(p);
    while (!IsEnd(Cur(p))) {
        const RcToken &ev = Cur(p);
        if (ev.kind == RCT_END)
            FailAt(p, ev, "END expected before end of file");
        bool isString = ev.kind == RCT_STRING;
        std::string keyText;
        int keyNum = 0;
        if (isString) {
            keyText = ev.text;
            p.i++;
            // Counts decoded bytes, so an escape such as "\t" is one character. Two are accepted
            // only when the first is '^'.
            if (keyText.empty() || keyText.size() > 2 || (keyText.size() == 2 && keyText[0] != '^'))
                FailAt(p, ev, "accelerator key must be one character or ^ and a letter");
        } else {
            keyNum = ParseInt(p);
        }
        Expect(p, ",");
        RcsAccel acc;
        acc.cmd = (uint16_t)ParseInt(p);
        bool virtKey = false, ascii = false;
        uint8_t mods = 0;
        /* Options follow, separated by commas or blanks; the next entry starts with
         * anything that is not an option word. */
        for (;;) {
            bool comma = Accept(p, ",");
            const RcToken &o = Cur(p);
            if (IsWord(o, "VIRTKEY")) virtKey = true;
            else if (IsWord(o, "ASCII")) ascii = true;
            else if (IsWord(o, "SHIFT")) mods |= FSHIFT;
            else if (IsWord(o, "CONTROL")) mods |= FCONTROL;
            else if (IsWord(o, "ALT")) mods |= FALT;
            else if (IsWord(o, "NOINVERT")) mods |= FNOINVERT;
            else if (comma) FailAt(p, o, "accelerator option expected, found " + Describe(o));
            else break;
            p.i++;
        }
        // These checks wait until all options are read, because the words may come in any order.
        if (virtKey && ascii)
            FailAt(p, ev, "accelerator cannot be both VIRTKEY and ASCII");
        // A quoted key needs neither word; without VIRTKEY it is stored as a character code.
        if (!isString && !virtKey && !ascii)
            FailAt(p, ev, "accelerator with a numeric key needs VIRTKEY or ASCII");
        // ALT and NOINVERT are not tested here, so they may go with a character key.
        if (!virtKey && (mods & (FSHIFT | FCONTROL)))
            FailAt(p, ev, "SHIFT and CONTROL need a VIRTKEY accelerator");
        if (isString) {
            if (keyText.size() == 2) {
                // "^c" and "^C" are the same key: C is 67 and '@' is 64, so the stored code is 3.
                // The range check below keeps the result between 0 and 31.
                char c = (char)std::toupper((unsigned char)keyText[1]);
                if (virtKey)
                    FailAt(p, ev, "a \"^x\" control character cannot be a VIRTKEY accelerator");
                if (c < '@' || c > '_')
                    FailAt(p, ev, "\"^\" must be followed by a letter");
                acc.key = (uint16_t)(c - '@');
            } else if (virtKey) {
                /* A virtual key named by a character is that key's upper-case letter. */
                acc.key = (uint16_t)std::toupper((unsigned char)keyText[0]);
            } else {
                // The cast through unsigned char stops sign extension where char is signed: byte
                // 0xE9 is stored as 233.
                acc.key = (uint16_t)(unsigned char)keyText[0];
            }
        } else {
            acc.key = (uint16_t)keyNum;
        }
        acc.fVirt = (uint8_t)(mods | (virtKey ? FVIRTKEY : 0));
        a.items.push_back(acc);
    }
    p.i++;
    for (const RcsAccelTable &o : p.out->accels)
        if (o.id == a.id && o.name == a.name)
            FailAt(p, at, "accelerator table " + IdText(rid) + " defined twice");
    p.out->accels.push_back(std::move(a));
}

} // namespace rcc
