/* rcdialog.cpp - the DIALOG and DIALOGEX statements: the dialog's header options and its
 * control statements, each with the default style the standard compiler gives it. */
#include "rcparser.h"
#include "../../platform/win32.h"

namespace rcc {

namespace {

/* ---- DIALOG and DIALOGEX ------------------------------------------------------------- */

struct ControlKind {
    const char *keyword;
    const char *className;
    uint32_t style;  /* the statement's own default style, added to WS_CHILD | WS_VISIBLE */
    bool hasText;
};

const ControlKind kControls[] = {
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, false},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"STATE3", "BUTTON", BS_3STATE | WS_TABSTOP, true},
    {"AUTO3STATE", "BUTTON", BS_AUTO3STATE | WS_TABSTOP, true},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON | WS_TABSTOP, true},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
    {"SCROLLBAR", "SCROLLBAR", SBS_HORZ, false},
};

const char *const kControlClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

/* Trailing ", exstyle [, helpid]" of a control; the help id only in DIALOGEX. */
void ParseControlTail(Parser &p, RcsControl *c, bool extended)
{
    if (Accept(p, ",")) {
        c->exStyle = (uint32_t)ParseStyle(p, 0);
        if (extended && Accept(p, ","))
            ParseInt(p);
    }
}

void ParseRect(Parser &p, RcsControl *c)
{
    c->x = ParseInt(p);
    Expect(p, ",");
    c->y = ParseInt(p);
    Expect(p, ",");
    c->cx = ParseInt(p);
    Expect(p, ",");
    c->cy = ParseInt(p);
}

/* LTEXT "text", id, x, y, cx, cy [, style [, exstyle]] and the other fixed-class statements. */
RcsControl ParseFixedControl(Parser &p, const ControlKind &k, bool extended)
{
    RcsControl c;
    c.className = k.className;
    if (k.hasText) {
        c.text = ParseTextOrId(p);
        Expect(p, ",");
    }
    c.id = ParseInt(p);
    Expect(p, ",");
    ParseRect(p, &c);
    c.style = WS_CHILD | WS_VISIBLE | k.style;
    if (Accept(p, ",")) {
        c.style = ParseStyle(p, c.style);
        ParseControlTail(p, &c, extended);
    }
    return c;
}

/* ICON image, id, x, y [, cx, cy [, style [, exstyle]]] */
RcsControl ParseIconControl(Parser &p, bool extended)
{
    RcsControl c;
    c.className = "STATIC";
    c.text = ParseTextOrId(p);
    Expect(p, ",");
    c.id = ParseInt(p);
    Expect(p, ",");
    c.x = ParseInt(p);
    Expect(p, ",");
    c.y = ParseInt(p);
    c.style = WS_CHILD | WS_VISIBLE | SS_ICON;
    if (Accept(p, ",")) {
        c.cx = ParseInt(p);
        Expect(p, ",");
        c.cy = ParseInt(p);
        if (Accept(p, ",")) {
            c.style = ParseStyle(p, c.style);
            ParseControlTail(p, &c, extended);
        }
    }
    return c;
}

/* CONTROL text, id, class, style, x, y, cx, cy [, exstyle] */
RcsControl ParseGenericControl(Parser &p, bool extended)
{
    RcsControl c;
    c.text = ParseTextOrId(p);
    Expect(p, ",");
    c.id = ParseInt(p);
    Expect(p, ",");
    const RcToken &cls = Cur(p);
    if (cls.kind == RCT_STRING) {
        c.className = Upper(cls.text);
    } else if (cls.kind == RCT_IDENT) {
        for (const char *k : kControlClasses)
            if (IsWord(cls, k))
                c.className = k;
        if (c.className.empty())
            FailAt(p, cls, "unknown control class " + Describe(cls));
    } else {
        FailAt(p, cls, "control class expected, found " + Describe(cls));
    }
    p.i++;
    Expect(p, ",");
    c.style = ParseStyle(p, WS_CHILD | WS_VISIBLE);
    Expect(p, ",");
    ParseRect(p, &c);
    ParseControlTail(p, &c, extended);
    return c;
}

} // namespace

/* Reads a dialog template after its DIALOG or DIALOGEX keyword. */
void ParseDialog(Parser &p, const ResId &rid, const RcToken &at, bool extended)
{
    RcsDialog d;
    d.id = rid.id;
    d.name = rid.name;
    d.extended = extended;
    SkipMemoryOptions(p);
    d.x = ParseInt(p);
    Expect(p, ",");
    d.y = ParseInt(p);
    Expect(p, ",");
    d.cx = ParseInt(p);
    Expect(p, ",");
    d.cy = ParseInt(p);
    if (extended && Accept(p, ","))
        ParseInt(p); /* help id */

    bool hasStyle = false, hasCaption = false, hasFont = false;
    uint32_t style = 0;
    while (!IsBegin(Cur(p))) {
        const RcToken &tok = Cur(p);
        if (IsWord(tok, "STYLE")) {
            p.i++;
            style = ParseStyle(p, 0);
            hasStyle = true;
        } else if (IsWord(tok, "EXSTYLE")) {
            p.i++;
            d.exStyle = ParseStyle(p, d.exStyle);
        } else if (IsWord(tok, "CAPTION")) {
            p.i++;
            d.caption = ExpectString(p, "caption text");
            hasCaption = true;
        } else if (IsWord(tok, "FONT")) {
            p.i++;
            d.fontPointSize = ParseInt(p);
            Expect(p, ",");
            d.fontFace = ExpectString(p, "font face name");
            if (extended && Accept(p, ",")) {
                d.fontWeight = ParseInt(p);
                if (Accept(p, ",")) {
                    ParseInt(p); /* italic */
                    if (Accept(p, ","))
                        ParseInt(p); /* character set */
                }
            }
            hasFont = true;
        } else if (IsWord(tok, "MENU")) {
            p.i++;
            if (Cur(p).kind == RCT_IDENT && !StartsNumber(Cur(p)))
                FailAt(p, Cur(p), "undefined name '" + Cur(p).text + "' as dialog menu");
            d.menuId = ParseInt(p);
        } else if (IsWord(tok, "CLASS")) {
            p.i++;
            d.className = ParseTextOrId(p);
        } else if (!SkipCommonOption(p)) {
            FailAt(p, tok, "unknown dialog option " + Describe(tok));
        }
    }
    /* Without STYLE a dialog is a pop-up with a border and system menu; a caption brings
     * its title bar and a FONT statement the flag that says the template has a font. */
    d.style = hasStyle ? style : (WS_POPUP | WS_BORDER | WS_SYSMENU);
    if (hasCaption)
        d.style |= WS_CAPTION;
    if (hasFont)
        d.style |= DS_SETFONT;

    ExpectBegin(p);
    while (!IsEnd(Cur(p))) {
        const RcToken &tok = Cur(p);
        if (tok.kind == RCT_END)
            FailAt(p, tok, "END expected before end of file");
        p.i++;
        if (IsWord(tok, "CONTROL")) {
            d.items.push_back(ParseGenericControl(p, extended));
            continue;
        }
        if (IsWord(tok, "ICON")) {
            d.items.push_back(ParseIconControl(p, extended));
            continue;
        }
        const ControlKind *kind = nullptr;
        for (const ControlKind &k : kControls)
            if (IsWord(tok, k.keyword))
                kind = &k;
        if (!kind)
            FailAt(p, tok, "unknown control statement " + Describe(tok));
        d.items.push_back(ParseFixedControl(p, *kind, extended));
    }
    p.i++;
    for (const RcsDialog &o : p.out->dialogs)
        if (o.id == d.id && o.name == d.name)
            FailAt(p, at, "dialog " + IdText(rid) + " defined twice");
    p.out->dialogs.push_back(std::move(d));
}

} // namespace rcc
