/* rcparse.cpp - reading a resource script from the token list of rclex into the tables of
 * rcscript.h: the parser's helpers and numeric expressions, the ICON, BITMAP and
 * STRINGTABLE statements, and the script's top level.  LANGUAGE, VERSIONINFO and the
 * editor's own blocks are read over without effect.  Dialogs are in rcdialog.cpp, menus
 * and accelerators in rcmenu.cpp. */
#include <cctype>
#include <functional>
#include "rcparser.h"
#include "../../platform/win32.h"

namespace rcc {

// Turns the token list into script tables by recursive descent with at most one token of
// lookahead. ParseScript takes a statement's id or name, then its type word, and hands control to
// the matching reader, which appends its result to the RcsScript behind p.out. The shared state is
// the Parser: its index moves forward as helpers consume tokens, and a helper that declines leaves
// it in place. Cur does no bounds check, so the list must finish with an RCT_END token and loops
// must test for it. Faults leave by exception and are turned into an RcsError in Run.
const RcToken &Cur(Parser &p) { return p.t.toks[p.i]; }
const RcToken &Ahead(Parser &p, size_t n)
{
    // Clamped to the last token, so looking past the end gives that token instead of reading
    // outside the vector.
    size_t k = p.i + n;
    return k < p.t.toks.size() ? p.t.toks[k] : p.t.toks.back();
}

[[noreturn]] void FailAt(Parser &p, const RcToken &tok, const std::string &msg)
{
    // tok.file is an index into the tokenizer's file list, so the fault names the file this token
    // came from. Pass the token the message is about, since the parser may already have moved on.
    throw RcFault{p.t.files[tok.file], tok.line, msg};
}

std::string Describe(const RcToken &tok)
{
    switch (tok.kind) {
    case RCT_END: return "end of file";
    // Double quotes and the word "string" keep a literal apart from a bare word in messages:
    // string "BEGIN" against 'BEGIN'.
    case RCT_STRING: return "string \"" + tok.text + "\"";
    default: return "'" + tok.text + "'";
    }
}

std::string Upper(std::string s)
{
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    for (char &c : s)
        c = (char)std::toupper((unsigned char)c);
    return s;
}

/* Keywords of the script are not case-sensitive. */
bool IsWord(const RcToken &tok, const char *word)
{
    if (tok.kind != RCT_IDENT)
        return false;
    const std::string &s = tok.text;
    // Only the token's side is upper-cased, so word must be passed in capitals. The final length
    // test demands a whole match: "MENU" does not match the token MENUEX.
    size_t n = 0;
    for (; word[n]; n++)
        if (n >= s.size() || std::toupper((unsigned char)s[n]) != word[n])
            return false;
    return n == s.size();
}

bool IsPunct(const RcToken &tok, const char *p) { return tok.kind == RCT_PUNCT && tok.text == p; }

bool Accept(Parser &p, const char *punct)
{
    if (IsPunct(Cur(p), punct)) {
        p.i++;
        return true;
    }
    return false;
}

void Expect(Parser &p, const char *punct)
{
    if (!Accept(p, punct))
        FailAt(p, Cur(p), std::string("'") + punct + "' expected, found " + Describe(Cur(p)));
}

bool IsBegin(const RcToken &tok) { return IsWord(tok, "BEGIN") || IsPunct(tok, "{"); }
bool IsEnd(const RcToken &tok) { return IsWord(tok, "END") || IsPunct(tok, "}"); }

void ExpectBegin(Parser &p)
{
    if (!IsBegin(Cur(p)))
        FailAt(p, Cur(p), "BEGIN expected, found " + Describe(Cur(p)));
    p.i++;
}

std::string ExpectString(Parser &p, const char *what)
{
    if (Cur(p).kind != RCT_STRING)
        FailAt(p, Cur(p), std::string(what) + " expected, found " + Describe(Cur(p)));
    // Reads the token and steps past it in one expression; an empty string literal is accepted
    // like any other.
    return p.t.toks[p.i++].text;
}

/* ---- numeric expressions: | & + - * / unary - ~ and parentheses ------------------------ */

int64_t ParseOr(Parser &p);

// The tightest level of the grammar. Signs and ~ recurse here and so bind before any binary
// operator: -2 + 5 is 3, not -7. A parenthesis restarts at the loosest level, ParseOr.
int64_t ParsePrimary(Parser &p)
{
    // Still the current token in the tests further down, because Accept moves the index only when
    // it matches.
    const RcToken &tok = Cur(p);
    if (Accept(p, "-"))
        return -ParsePrimary(p);
    if (Accept(p, "~"))
        return ~ParsePrimary(p);
    if (Accept(p, "+"))
        return ParsePrimary(p);
    if (Accept(p, "(")) {
        int64_t v = ParseOr(p);
        Expect(p, ")");
        return v;
    }
    if (tok.kind == RCT_NUMBER) {
        p.i++;
        return tok.number;
    }
    if (tok.kind == RCT_IDENT) {
        uint32_t v;
        if (RcsLookupConstant(tok.text, &v)) {
            p.i++;
            // Sign-extended through int32_t, so a constant with its top bit set turns negative:
            // 0x80000000 becomes -2147483648. Casting back to 32 bits in ParseInt or ParseStyle
            // restores the same bit pattern.
            return (int64_t)(int32_t)v;
        }
        FailAt(p, tok, "undefined name '" + tok.text + "'");
    }
    FailAt(p, tok, "number expected, found " + Describe(tok));
}

int64_t ParseMul(Parser &p)
{
    int64_t v = ParsePrimary(p);
    // Loops rather than recursing on the right, which makes the operators group from the left: 7 /
    // 2 * 2 is 3 * 2 = 6, with the quotient truncated toward zero.
    for (;;) {
        if (Accept(p, "*")) {
            v *= ParsePrimary(p);
        } else if (IsPunct(Cur(p), "/")) {
            // The slash is kept so that a zero divisor is reported at the operator, not at
            // whatever follows the divisor.
            const RcToken &op = Cur(p);
            p.i++;
            int64_t r = ParsePrimary(p);
            if (r == 0)
                FailAt(p, op, "division by zero");
            v /= r;
        } else {
            return v;
        }
    }
}

int64_t ParseAdd(Parser &p)
{
    // Operands come from ParseMul, so products are complete before they are added; 10 - 3 - 2
    // gives 5.
    int64_t v = ParseMul(p);
    for (;;) {
        if (Accept(p, "+"))
            v += ParseMul(p);
        else if (Accept(p, "-"))
            v -= ParseMul(p);
        else
            return v;
    }
}

int64_t ParseAnd(Parser &p)
{
    // & binds looser than + and tighter than |. In 1 | 2 & 3 + 1 the sum is 4, 2 & 4 is 0, and the
    // result is 1.
    int64_t v = ParseAdd(p);
    while (Accept(p, "&"))
        v &= ParseAdd(p);
    return v;
}

int64_t ParseOr(Parser &p)
{
    int64_t v = ParseAnd(p);
    while (Accept(p, "|"))
        v |= ParseAnd(p);
    return v;
}

int ParseInt(Parser &p)
{
    // Held from before the expression is read, so a range error points at its first token.
    const RcToken &at = Cur(p);
    int64_t v = ParseOr(p);
    // Both signed and unsigned 32-bit spellings are accepted, from -2147483648 to 4294967295. The
    // upper half wraps on return: 4294967295 comes back as -1 with the same bits.
    if (v < INT32_MIN || v > (int64_t)UINT32_MAX)
        FailAt(p, at, "number out of range");
    return (int)(int32_t)(uint32_t)(v & 0xffffffff);
}

/* A style: terms joined by '|', each optionally preceded by NOT, which clears its bits.
 * The terms apply in order to the statement's default style. */
uint32_t ParseStyle(Parser &p, uint32_t style)
{
    do {
        bool clear = false;
        if (IsWord(Cur(p), "NOT")) {
            clear = true;
            p.i++;
        }
        // ParseAnd, not ParseOr: the '|' must be left for this loop, or one NOT would cover the
        // whole remaining list. Starting from 0x50000000, "NOT 0x10000000 | 2" first gives
        // 0x40000000, then 0x40000002.
        uint32_t v = (uint32_t)ParseAnd(p);
        style = clear ? (style & ~v) : (style | v);
    } while (Accept(p, "|"));
    return style;
}

/* The start of an expression: a number, a known constant, a sign or a parenthesis. */
bool StartsNumber(const RcToken &tok)
{
    uint32_t v;
    if (tok.kind == RCT_NUMBER)
        return true;
    // The value looked up is discarded; what counts is whether the name is known.
    if (tok.kind == RCT_IDENT)
        return IsWord(tok, "NOT") || RcsLookupConstant(tok.text, &v);
    return IsPunct(tok, "(") || IsPunct(tok, "-") || IsPunct(tok, "~") || IsPunct(tok, "+");
}

/* ---- common pieces ------------------------------------------------------------------ */

const char *const kMemoryOptions[] = {
    "PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE",
    "SHARED", "NONSHARED",
};

void SkipMemoryOptions(Parser &p)
{
    // The list is searched afresh after each match, so options may come in any order and repeat.
    // Finding none is not an error.
    for (;;) {
        bool any = false;
        for (const char *w : kMemoryOptions) {
            if (IsWord(Cur(p), w)) {
                p.i++;
                any = true;
                break;
            }
        }
        if (!any)
            return;
    }
}

/* Reads over a BEGIN ... END block, nested blocks included. */
void SkipBlock(Parser &p)
{
    ExpectBegin(p);
    // Counts openers against closers, with BEGIN and { interchangeable. The opening token is
    // already consumed, hence the start at 1; the closer that brings depth to 0 is consumed as
    // well.
    int depth = 1;
    while (depth > 0) {
        const RcToken &tok = Cur(p);
        if (tok.kind == RCT_END)
            FailAt(p, tok, "END expected before end of file");
        if (IsBegin(tok))
            depth++;
        else if (IsEnd(tok))
            depth--;
        p.i++;
    }
}

/* Optional statements before a block (LANGUAGE, CHARACTERISTICS, VERSION) have no effect
 * on the tables; their arguments are read and dropped. */
bool SkipCommonOption(Parser &p)
{
    // A false result consumes nothing, so callers can loop on this function until it declines.
    if (IsWord(Cur(p), "LANGUAGE")) {
        p.i++;
        ParseInt(p);
        Expect(p, ",");
        ParseInt(p);
        return true;
    }
    if (IsWord(Cur(p), "CHARACTERISTICS") || IsWord(Cur(p), "VERSION")) {
        p.i++;
        ParseInt(p);
        return true;
    }
    return false;
}

std::string IdText(const ResId &r)
{
    // An empty name is what marks a resource as numbered.
    return r.name.empty() ? std::to_string(r.id) : r.name;
}

/* A control's text or image: a string, or a number/name standing for a resource. */
std::string ParseTextOrId(Parser &p)
{
    if (Cur(p).kind == RCT_STRING)
        return p.t.toks[p.i++].text;
    // Must come before ParseInt, which fails on names it does not know. Such a name is upper-cased
    // as ParseScript does with resource names, so the two spellings agree. Numeric forms are
    // evaluated first: (2 + 3) yields "5".
    if (Cur(p).kind == RCT_IDENT && !StartsNumber(Cur(p)))
        return Upper(p.t.toks[p.i++].text);
    return std::to_string(ParseInt(p));
}

} // namespace rcc

namespace {

using namespace rcc;

/* ---- ICON, BITMAP, STRINGTABLE ------------------------------------------------------ */

void ParseBinary(Parser &p, const ResId &rid, const RcToken &at, int type)
{
    SkipMemoryOptions(p);
    const RcToken &f = Cur(p);
    std::string name;
    if (f.kind == RCT_STRING) {
        name = f.text;
        p.i++;
    } else if (f.kind == RCT_IDENT || IsPunct(f, "/") || IsPunct(f, "\\")) {
        /* an unquoted path: the tokens written together, without blanks between them */
        do {
            name += Cur(p).text;
            p.i++;
        } while (!Cur(p).spaced && Cur(p).kind != RCT_END && Cur(p).kind != RCT_STRING);
    } else {
        FailAt(p, f, "file name expected, found " + Describe(f));
    }
    // Done after the name is assembled, so quoted and unquoted paths both get forward slashes.
    for (char &c : name)
        if (c == '\\')
            c = '/';
    RcsBinary b;
    b.id = rid.id;
    b.name = rid.name;
    b.type = type;
    // The base is the file holding the file-name token, which in an included script is not the
    // main script.
    b.path = RcResolvePath(p.t.files[f.file], name);
    std::string data;
    if (!RcReadFile(b.path, &data))
        FailAt(p, f, "cannot open file '" + name + "'");
    b.data.assign(data.begin(), data.end());
    // Type is part of the key, so icon 1 and bitmap 1 can coexist. The error is placed at the
    // resource's id rather than at its file name.
    for (const RcsBinary &o : p.out->binaries)
        if (o.type == type && o.id == b.id && o.name == b.name)
            FailAt(p, at, std::string(type == IMAGE_ICON ? "icon " : "bitmap ") + IdText(rid) + " defined twice");
    p.out->binaries.push_back(std::move(b));
}

void ParseStringTable(Parser &p)
{
    SkipMemoryOptions(p);
    while (SkipCommonOption(p)) {
    }
    ExpectBegin(p);
    while (!IsEnd(Cur(p))) {
        const RcToken &at = Cur(p);
        if (at.kind == RCT_END)
            FailAt(p, at, "END expected before end of file");
        RcsString s;
        s.id = ParseInt(p);
        // The comma is optional: 5, "Open" and 5 "Open" read the same.
        Accept(p, ",");
        s.text = ExpectString(p, "string");
        // p.out->strings gathers the entries of every STRINGTABLE in the script, so an id must be
        // unique across all of them, not just within one block.
        for (const RcsString &o : p.out->strings)
            if (o.id == s.id)
                FailAt(p, at, "string " + std::to_string(s.id) + " defined twice");
        p.out->strings.push_back(std::move(s));
    }
    p.i++;
}

/* ---- the script --------------------------------------------------------------------- */

bool IsResourceType(const RcToken &tok)
{
    // Keep in step with the type chain in ParseScript. A type handled there but absent here would
    // work after a number, yet after a bare name it would fail as an undefined name.
    static const char *const kTypes[] = {
        "DIALOG", "DIALOGEX", "MENU", "MENUEX", "ACCELERATORS", "ICON", "BITMAP",
        "VERSIONINFO", "TEXTINCLUDE", "DESIGNINFO", "RCDATA",
    };
    for (const char *w : kTypes)
        if (IsWord(tok, w))
            return true;
    return false;
}

void ParseScript(Parser &p)
{
    while (Cur(p).kind != RCT_END) {
        const RcToken &at = Cur(p);
        // Tested before any id is read, because this statement has none in front of it.
        if (IsWord(at, "STRINGTABLE")) {
            p.i++;
            ParseStringTable(p);
            continue;
        }
        if (IsWord(at, "LANGUAGE") || IsWord(at, "CHARACTERISTICS") || IsWord(at, "VERSION")) {
            SkipCommonOption(p);
            continue;
        }
        ResId rid;
        // A bare word counts as a name only when a resource type follows and it is not a known
        // constant; a known constant is evaluated as a numeric id below.
        if (at.kind == RCT_IDENT && !StartsNumber(at) && IsResourceType(Ahead(p, 1))) {
            rid.name = Upper(at.text);
            p.i++;
        } else if (at.kind == RCT_STRING) {
            rid.name = Upper(at.text);
            p.i++;
        } else if (StartsNumber(at)) {
            // The id may be an expression: in 100 + 1 MENU, ParseInt stops at MENU and the id is
            // 101.
            rid.id = ParseInt(p);
        } else if (at.kind == RCT_IDENT) {
            FailAt(p, at, "undefined name or unknown statement '" + at.text + "'");
        } else {
            FailAt(p, at, "resource statement expected, found " + Describe(at));
        }
        const RcToken &type = Cur(p);
        p.i++;
        if (IsWord(type, "DIALOG") || IsWord(type, "DIALOGEX")) {
            ParseDialog(p, rid, at, IsWord(type, "DIALOGEX"));
        } else if (IsWord(type, "MENU") || IsWord(type, "MENUEX")) {
            ParseMenu(p, rid, at, IsWord(type, "MENUEX"));
        } else if (IsWord(type, "ACCELERATORS")) {
            ParseAccelerators(p, rid, at);
        } else if (IsWord(type, "ICON")) {
            ParseBinary(p, rid, at, IMAGE_ICON);
        } else if (IsWord(type, "BITMAP")) {
            ParseBinary(p, rid, at, IMAGE_BITMAP);
        } else if (IsWord(type, "VERSIONINFO") || IsWord(type, "TEXTINCLUDE") ||
                   IsWord(type, "DESIGNINFO") || IsWord(type, "RCDATA")) {
            /* Version blocks and the resource editor's own blocks: nothing the program
             * loads.  Their leading statements run up to the block. */
            SkipMemoryOptions(p);
            // RCDATA followed by a string has no block to skip; that one token completes the
            // statement.
            if (IsWord(type, "RCDATA") && Cur(p).kind == RCT_STRING) {
                p.i++;
                continue;
            }
            // These tokens are passed over unparsed, so end of file has to be checked here to stop
            // the scan.
            while (!IsBegin(Cur(p))) {
                if (Cur(p).kind == RCT_END)
                    FailAt(p, Cur(p), "BEGIN expected before end of file");
                p.i++;
            }
            SkipBlock(p);
        } else {
            FailAt(p, type, "unknown resource type " + Describe(type));
        }
    }
}

bool Run(const std::function<void(Parser &)> &tokenize, RcsScript *out, RcsError *err)
{
    Parser p;
    // Filled locally and moved to *out only on success, so a failed run leaves the caller's script
    // as it was. On success *err is not touched.
    RcsScript script;
    p.out = &script;
    try {
        // Inside the try block so that an RcFault raised while tokenizing is reported the same way
        // as one from parsing.
        tokenize(p);
        ParseScript(p);
    } catch (const RcFault &f) {
        err->file = f.file;
        err->line = f.line;
        err->message = f.message;
        return false;
    }
    *out = std::move(script);
    return true;
}

} // namespace

bool RcsParseText(const std::string &text, const std::string &fileName, RcsScript *out, RcsError *err)
{
    return Run([&](Parser &p) { RcTokenize(text, fileName, &p.t); }, out, err);
}

bool RcsParseFile(const std::string &path, RcsScript *out, RcsError *err)
{
    std::string text;
    if (!RcReadFile(path, &text)) {
        err->file = path;
        // No line applies when the script cannot be read; RcsFormatError leaves the number out for
        // 0, giving "app.rc: cannot open the script".
        err->line = 0;
        err->message = "cannot open the script";
        return false;
    }
    return RcsParseText(text, path, out, err);
}

std::string RcsFormatError(const RcsError &err)
{
    if (err.line <= 0)
        return err.file + ": " + err.message;
    return err.file + ":" + std::to_string(err.line) + ": " + err.message;
}
