/* rclex.cpp - preprocessing and tokenizing of resource scripts: comments, #include,
 * #define/#undef (object-like macros), #if/#ifdef/#ifndef/#elif/#else/#endif, string
 * literals with the script's escapes, numbers and punctuation. */
#include "rclex.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

/* Headers of the Windows SDK that scripts include for the names of styles and keys; the
 * compiler knows those names itself, so these includes are accepted and skipped. */
const char *const kSystemHeaders[] = {
    "windows.h", "winres.h", "afxres.h", "winresrc.h", "winuser.h", "commctrl.h",
    "winver.h", "richedit.h", "dlgs.h", "winnt.h", "wingdi.h", "prsht.h", "winuser.rh",
    "commctrl.rh", "winver.rh", "afxres.rh",
};

// Limits how many files may be open inside each other, so a header that includes itself without a
// guard ends in a fault instead of using up the stack.
const int kMaxIncludeDepth = 32;

// A read position in one text. The text is borrowed and must outlive the Src. Code that steps over
// a line break has to raise line itself, or later messages point at the wrong place.
struct Src {
    const std::string *text;
    size_t pos;
    int line;
    int file;
};

// One entry for each #if, #ifdef or #ifndef still open in a file, innermost last. parentActive
// keeps every branch of a block nested in skipped text switched off, whatever its own condition
// says.
struct Cond {
    bool active;      /* this branch is being read */
    bool parentActive;
    bool taken;       /* some branch of this #if has been read */
    bool sawElse;
    int line;
};

// State shared by a script and its headers during one RcTokenize call. Because there is one macro
// table, a name defined in a header is known to the including file from that point on.
struct PpState {
    RcTokens *out;
    std::map<std::string, std::vector<RcToken>> macros;
    int depth = 0;
};

// Copies the file name out of the list, so the fault stays valid after the token list is gone. The
// file index must already have its entry in files.
[[noreturn]] void Fail(const RcTokens *out, int file, int line, const std::string &msg)
{
    throw RcFault{out->files[file], line, msg};
}

bool IsIdentStart(int c) { return std::isalpha(c) || c == '_'; }
// The dot counts as part of a name, so an unquoted file name such as app.ico becomes one
// identifier. Callers pass an unsigned char value, since isalnum is undefined for negative ones.
bool IsIdentChar(int c) { return std::isalnum(c) || c == '_' || c == '.'; }

std::string Lower(std::string s)
{
    for (char &c : s)
        c = (char)std::tolower((unsigned char)c);
    return s;
}

// Gives '\0' past the end, so looking ahead needs no bounds check. A zero byte in the text looks
// the same, which is why loops that must find the real end ask AtEnd.
char Peek(const Src &s, size_t ahead = 0)
{
    size_t p = s.pos + ahead;
    return p < s.text->size() ? (*s.text)[p] : '\0';
}

bool AtEnd(const Src &s) { return s.pos >= s.text->size(); }

/* Skips blanks and comments.  With stopAtNewline it stops in front of a line break (used
 * inside directive lines, which are lexed separately); otherwise newlines are skipped and
 * *sawNewline reports whether any was passed. */
void SkipSpace(Src &s, const RcTokens *out, bool *sawNewline)
{
    while (!AtEnd(s)) {
        char c = Peek(s);
        if (c == '\n') {
            // A null sawNewline is what selects stopping at the line break. The break is then left
            // unread for the caller.
            if (!sawNewline)
                return;
            *sawNewline = true;
            s.line++;
            s.pos++;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            s.pos++;
        } else if (c == '/' && Peek(s, 1) == '/') {
            // Stops in front of the line break, so the branch above counts and reports it.
            while (!AtEnd(s) && Peek(s) != '\n')
                s.pos++;
        } else if (c == '/' && Peek(s, 1) == '*') {
            int startLine = s.line;
            s.pos += 2;
            while (!AtEnd(s) && !(Peek(s) == '*' && Peek(s, 1) == '/')) {
                // Breaks inside a block comment raise the line count but are not reported through
                // sawNewline, because a comment counts as a blank. A '#' after a comment that
                // began behind other text therefore starts no directive.
                if (Peek(s) == '\n')
                    s.line++;
                s.pos++;
            }
            if (AtEnd(s))
                Fail(out, s.file, startLine, "unterminated comment");
            s.pos += 2;
        } else {
            return;
        }
    }
}

/* Reads a string literal starting at the opening quote: "" stands for one quote, and the
 * escapes \t \n \r \a \\ \" \ooo \xhh are decoded; any other backslash stays a backslash. */
std::string LexString(Src &s, const RcTokens *out)
{
    int startLine = s.line;
    s.pos++; /* opening quote */
    std::string v;
    for (;;) {
        // A string has to close on the line it starts on. Checking here also ends the loop for a
        // text that stops inside a string.
        if (AtEnd(s) || Peek(s) == '\n')
            Fail(out, s.file, startLine, "unterminated string");
        char c = Peek(s);
        if (c == '"') {
            // Has to be tested before the quote is taken as the closing one: "a""b" gives a, a
            // quote and b in a single token.
            if (Peek(s, 1) == '"') {
                v += '"';
                s.pos += 2;
                continue;
            }
            s.pos++;
            return v;
        }
        if (c == '\\') {
            char e = Peek(s, 1);
            switch (e) {
            case 'n': v += '\n'; s.pos += 2; continue;
            case 't': v += '\t'; s.pos += 2; continue;
            case 'r': v += '\r'; s.pos += 2; continue;
            // Here \a yields byte 8, not the 7 it has in C.
            case 'a': v += '\x08'; s.pos += 2; continue;
            case '\\': v += '\\'; s.pos += 2; continue;
            case '"': v += '"'; s.pos += 2; continue;
            case 'x': case 'X': {
                size_t p = 2;
                int n = 0, digits = 0;
                // Takes two hex digits at most, so \x414 is the byte 0x41 followed by the
                // character 4.
                while (digits < 2 && std::isxdigit((unsigned char)Peek(s, p))) {
                    char h = Peek(s, p);
                    n = n * 16 + (std::isdigit((unsigned char)h) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    p++;
                    digits++;
                }
                // Leaves the switch, so the code below it adds the backslash alone. The x is then
                // read as an ordinary character on the next pass.
                if (digits == 0)
                    break; /* a lone \x stays as written */
                v += (char)n;
                s.pos += p;
                continue;
            }
            default:
                if (e >= '0' && e <= '7') {
                    size_t p = 1;
                    int n = 0, digits = 0;
                    // Takes up to three octal digits: \101 gives 1*64 + 0*8 + 1 = 65, the letter
                    // A. Three digits can reach 511, so the value is cut to one byte below.
                    while (digits < 3 && Peek(s, p) >= '0' && Peek(s, p) <= '7') {
                        n = n * 8 + (Peek(s, p) - '0');
                        p++;
                        digits++;
                    }
                    v += (char)(n & 0xff);
                    s.pos += p;
                    continue;
                }
                break;
            }
        }
        v += c;
        s.pos++;
    }
}

/* Whether the character before the current position ends a blank or a comment, so that
 * the next token stands apart from the one before it. */
bool IsSpaceOrCommentEnd(const Src &s)
{
    // Needs a position greater than 0; ProcessFile tests for position 0 before calling. Line
    // comments need no case of their own, as a line break follows them.
    char prev = (*s.text)[s.pos - 1];
    return prev == ' ' || prev == '\t' || prev == '\r' || prev == '\n' || prev == '\f' ||
           prev == '\v' || (prev == '/' && s.pos >= 2 && (*s.text)[s.pos - 2] == '*');
}

/* In a C header only the directives count: the rest of a line of C text is passed over,
 * with its strings and comments, without being read as script tokens. */
void SkipHeaderText(Src &s, const RcTokens *out)
{
    while (!AtEnd(s) && Peek(s) != '\n') {
        char c = Peek(s);
        if (c == '/' && (Peek(s, 1) == '*' || Peek(s, 1) == '/')) {
            // With a null flag this halts at a line break, but a block comment is passed whole
            // even over several lines. The loop then goes on with whatever follows it on its last
            // line.
            SkipSpace(s, out, nullptr);
        } else if (c == '"' || c == '\'') {
            s.pos++;
            while (!AtEnd(s) && Peek(s) != c && Peek(s) != '\n') {
                // A backslash hides the next character, so \" does not close the string. A line
                // break is not hidden, since it must stay for SkipSpace to count.
                if (Peek(s) == '\\' && Peek(s, 1) != '\n')
                    s.pos++;
                s.pos++;
            }
            if (!AtEnd(s) && Peek(s) == c)
                s.pos++;
        } else {
            s.pos++;
        }
    }
}

/* Lexes one token at a non-blank position. */
RcToken LexToken(Src &s, const RcTokens *out)
{
    RcToken t;
    t.file = s.file;
    t.line = s.line;
    char c = Peek(s);
    // The L prefix is dropped, and both forms give the same kind of token. This test comes before
    // the one for identifiers, which would otherwise take the L as a name.
    if (c == '"' || ((c == 'L' || c == 'l') && Peek(s, 1) == '"')) {
        if (c != '"')
            s.pos++;
        t.kind = RCT_STRING;
        t.text = LexString(s, out);
        return t;
    }
    // Numbers are read without a sign; a minus is a token of its own. A leading zero does not mean
    // octal, so 010 is ten.
    if (std::isdigit((unsigned char)c)) {
        size_t start = s.pos;
        uint64_t v = 0;
        if (c == '0' && (Peek(s, 1) == 'x' || Peek(s, 1) == 'X')) {
            s.pos += 2;
            if (!std::isxdigit((unsigned char)Peek(s)))
                Fail(out, s.file, s.line, "malformed number");
            while (std::isxdigit((unsigned char)Peek(s))) {
                char h = Peek(s);
                v = v * 16 + (std::isdigit((unsigned char)h) ? h - '0' : (std::tolower(h) - 'a' + 10));
                // Checked after each digit. As v was at most 0xffffffff before the step, v * 16 +
                // 15 fits easily in 64 bits and the test cannot be missed by wrapping.
                if (v > 0xffffffffull)
                    Fail(out, s.file, s.line, "number too large");
                s.pos++;
            }
        } else {
            while (std::isdigit((unsigned char)Peek(s))) {
                v = v * 10 + (uint64_t)(Peek(s) - '0');
                if (v > 0xffffffffull)
                    Fail(out, s.file, s.line, "number too large");
                s.pos++;
            }
        }
        while (Peek(s) == 'L' || Peek(s) == 'l' || Peek(s) == 'U' || Peek(s) == 'u')
            s.pos++;
        // Refuses a number that runs into a name, such as 12abc, and also 1.5, because the dot is
        // a name character. The message shows the text up to and including the first bad
        // character.
        if (IsIdentChar((unsigned char)Peek(s)))
            Fail(out, s.file, s.line, "malformed number '" + s.text->substr(start, s.pos - start + 1) + "'");
        t.kind = RCT_NUMBER;
        t.number = (uint32_t)v;
        t.text = s.text->substr(start, s.pos - start);
        return t;
    }
    if (IsIdentStart((unsigned char)c)) {
        size_t start = s.pos;
        while (IsIdentChar((unsigned char)Peek(s)))
            s.pos++;
        t.kind = RCT_IDENT;
        t.text = s.text->substr(start, s.pos - start);
        return t;
    }
    static const char *const kTwo[] = {"&&", "||", "==", "!=", "<=", ">=", "<<", ">>"};
    // Pairs are tried before single characters, otherwise "<<" would become two "<" tokens and the
    // #if evaluator would not find its operator.
    for (const char *op : kTwo) {
        if (c == op[0] && Peek(s, 1) == op[1]) {
            t.kind = RCT_PUNCT;
            t.text = op;
            s.pos += 2;
            return t;
        }
    }
    // strchr also finds the terminating zero of its list, so '\0' is excluded explicitly; a zero
    // byte in the text ends in the fault below.
    if (std::strchr(",|+-()~&*/!<>={}%^\\", c) && c != '\0') {
        t.kind = RCT_PUNCT;
        t.text = std::string(1, c);
        s.pos++;
        return t;
    }
    char buf[64];
    if ((unsigned char)c < 0x20 || (unsigned char)c >= 0x7f)
        std::snprintf(buf, sizeof buf, "unexpected character 0x%02X", (unsigned char)c);
    else
        std::snprintf(buf, sizeof buf, "unexpected character '%c'", c);
    Fail(out, s.file, s.line, buf);
}

/* Appends t to dst, replacing macro names by their bodies (recursively, never re-entering
 * a macro that is being expanded).  Expanded tokens take the position of the use. */
void Expand(PpState &st, const RcToken &t, std::vector<RcToken> *dst, std::set<std::string> *active)
{
    if (t.kind == RCT_IDENT) {
        auto it = st.macros.find(t.text);
        // A name already being expanded is passed on as it stands. With A defined as B and B as A,
        // a use of A goes to B, meets A again and yields the token A.
        if (it != st.macros.end() && !active->count(t.text)) {
            active->insert(t.text);
            // Works on a copy, so the stored body keeps its own positions. Bodies are expanded at
            // each use, not at #define: if A is B and B later becomes 5, A gives 5.
            for (RcToken b : it->second) {
                b.file = t.file;
                b.line = t.line;
                Expand(st, b, dst, active);
            }
            // Releases the name once its body is done, so the next use of the same macro is
            // expanded again.
            active->erase(t.text);
            return;
        }
    }
    dst->push_back(t);
}

/* ---- #if expressions ---------------------------------------------------------------- */

struct CondExpr {
    const std::vector<RcToken> *toks;
    size_t i;
    const RcTokens *out;
    int file, line;
};

// Steps past the token when it matches, so a successful call must not be repeated for the same
// operator.
bool CondIs(CondExpr &e, const char *p)
{
    if (e.i < e.toks->size() && (*e.toks)[e.i].kind == RCT_PUNCT && (*e.toks)[e.i].text == p) {
        e.i++;
        return true;
    }
    return false;
}

int64_t CondOr(CondExpr &e);

int64_t CondUnary(CondExpr &e)
{
    if (CondIs(e, "!")) return !CondUnary(e);
    if (CondIs(e, "~")) return ~CondUnary(e);
    if (CondIs(e, "-")) return -CondUnary(e);
    if (CondIs(e, "+")) return CondUnary(e);
    if (CondIs(e, "(")) {
        int64_t v = CondOr(e);
        if (!CondIs(e, ")"))
            Fail(e.out, e.file, e.line, "')' expected in #if expression");
        return v;
    }
    if (e.i >= e.toks->size())
        Fail(e.out, e.file, e.line, "incomplete #if expression");
    const RcToken &t = (*e.toks)[e.i++];
    // The 32-bit value is widened without a sign, so 0xffffffff is 4294967295 here and does not
    // equal -1.
    if (t.kind == RCT_NUMBER)
        return t.number;
    if (t.kind == RCT_IDENT)
        return 0; /* an undefined name counts as 0, as in C */
    Fail(e.out, e.file, e.line, "unexpected '" + t.text + "' in #if expression");
}

// Precedence climbing: kLevels runs from the loosest to the tightest operators, and each level
// reads its operands one level deeper. The loop groups from the left, so 10 - 4 - 3 goes 10, 6, 3.
// In 1 + 2 * 3 the right side of the plus comes back as 6.
int64_t CondBinary(CondExpr &e, int level)
{
    static const std::vector<std::vector<const char *>> kLevels = {
        {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
        {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"},
    };
    if (level == (int)kLevels.size())
        return CondUnary(e);
    int64_t v = CondBinary(e, level + 1);
    for (;;) {
        const char *op = nullptr;
        for (const char *o : kLevels[level]) {
            if (CondIs(e, o)) {
                op = o;
                break;
            }
        }
        if (!op)
            return v;
        // The right side is read even when the left already settles || or &&, since its tokens
        // have to be consumed.
        int64_t r = CondBinary(e, level + 1);
        std::string o = op;
        if (o == "||") v = v || r;
        else if (o == "&&") v = v && r;
        else if (o == "|") v |= r;
        else if (o == "^") v ^= r;
        else if (o == "&") v &= r;
        else if (o == "==") v = v == r;
        else if (o == "!=") v = v != r;
        else if (o == "<") v = v < r;
        else if (o == ">") v = v > r;
        else if (o == "<=") v = v <= r;
        else if (o == ">=") v = v >= r;
        else if (o == "<<") v = (r >= 0 && r < 63) ? v << r : 0;
        else if (o == ">>") v = (r >= 0 && r < 63) ? v >> r : 0;
        else if (o == "+") v += r;
        else if (o == "-") v -= r;
        else if (o == "*") v *= r;
        else {
            // Covers both / and %, as either one with a zero divisor is undefined in C++.
            if (r == 0)
                Fail(e.out, e.file, e.line, "division by zero in #if expression");
            v = (o == "/") ? v / r : v % r;
        }
    }
}

int64_t CondOr(CondExpr &e) { return CondBinary(e, 0); }

/* Evaluates the tokens of an #if or #elif line. */
bool EvalCondition(PpState &st, const std::vector<RcToken> &raw, int file, int line)
{
    std::vector<RcToken> toks;
    std::set<std::string> active;
    for (size_t i = 0; i < raw.size(); i++) {
        // Handled before expansion, because the operand is the name itself. If X is 5, expanding
        // first would turn defined(X) into defined(5).
        if (raw[i].kind == RCT_IDENT && raw[i].text == "defined") {
            bool paren = i + 1 < raw.size() && raw[i + 1].kind == RCT_PUNCT && raw[i + 1].text == "(";
            size_t n = i + (paren ? 2 : 1);
            if (n >= raw.size() || raw[n].kind != RCT_IDENT)
                Fail(st.out, file, line, "name expected after 'defined'");
            if (paren && (n + 1 >= raw.size() || raw[n + 1].text != ")"))
                Fail(st.out, file, line, "')' expected after 'defined('");
            RcToken v = raw[i];
            v.kind = RCT_NUMBER;
            v.number = st.macros.count(raw[n].text) ? 1 : 0;
            toks.push_back(v);
            // Leaves i on the last token used, and the loop's own step moves past it. For "defined
            // ( X )" that is the closing bracket, three after the start.
            i = n + (paren ? 1 : 0);
            continue;
        }
        Expand(st, raw[i], &toks, &active);
    }
    // Also reached when all the names expand to nothing: "#if RC_INVOKED" faults here, as that
    // macro has an empty body.
    if (toks.empty())
        Fail(st.out, file, line, "#if with no expression");
    CondExpr e{&toks, 0, st.out, file, line};
    int64_t v = CondOr(e);
    if (e.i != toks.size())
        Fail(st.out, file, line, "unexpected '" + toks[e.i].text + "' in #if expression");
    return v != 0;
}

/* ---- files and directives ----------------------------------------------------------- */

void ProcessFile(PpState &st, const std::string &text, int fileIdx, bool directivesOnly);

// Compares the bare file name in lower case, so sys/Windows.h matches too. A project header that
// bears one of these names is skipped as well.
bool IsSystemHeader(const std::string &name)
{
    std::string base = name;
    size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos)
        base = base.substr(slash + 1);
    base = Lower(base);
    for (const char *h : kSystemHeaders)
        if (base == h)
            return true;
    return false;
}

// Works on the raw text of the line, not on tokens: LexString would decode the \n in "res\new.h"
// as a line break. Macro names are not expanded here.
void Include(PpState &st, const std::string &rest, int fileIdx, int line)
{
    size_t p = 0;
    while (p < rest.size() && (rest[p] == ' ' || rest[p] == '\t'))
        p++;
    if (p >= rest.size() || (rest[p] != '"' && rest[p] != '<'))
        Fail(st.out, fileIdx, line, "#include expects \"file\" or <file>");
    char close = rest[p] == '"' ? '"' : '>';
    size_t end = rest.find(close, p + 1);
    if (end == std::string::npos)
        Fail(st.out, fileIdx, line, "unterminated file name in #include");
    std::string name = rest.substr(p + 1, end - p - 1);
    // RcDirName and RcResolvePath know only '/', so the separators are unified before the path is
    // built.
    for (char &c : name)
        if (c == '\\')
            c = '/';
    if (IsSystemHeader(name))
        return;
    if (st.depth >= kMaxIncludeDepth)
        Fail(st.out, fileIdx, line, "#include nested too deeply");
    // Both forms, quoted and angled, are looked up from the folder of the file holding the
    // #include; there is no search path.
    std::string path = RcResolvePath(st.out->files[fileIdx], name);
    std::string data;
    if (!RcReadFile(path, &data))
        Fail(st.out, fileIdx, line, "cannot open include file '" + name + "'");
    /* Like the standard compiler, a C header (.h, .c) contributes only its directives. */
    std::string lower = Lower(name);
    // Only endings of exactly .h or .c count. A .rh file is read in full, with its text turned
    // into tokens.
    bool cHeader = lower.size() > 2 && (lower.compare(lower.size() - 2, 2, ".h") == 0 ||
                                        lower.compare(lower.size() - 2, 2, ".c") == 0);
    // The entry is added before the file is read, as its faults and its own includes look the path
    // up by index. A file included twice gets two entries.
    st.out->files.push_back(path);
    st.depth++;
    ProcessFile(st, data, (int)st.out->files.size() - 1, cHeader);
    st.depth--;
}

/* Handles one directive line (text after '#', continuation lines joined). */
void Directive(PpState &st, std::vector<Cond> &conds, const std::string &lineText, int fileIdx, int line)
{
    // All tokens of the directive carry the line of its '#', even those from continuation lines.
    Src s{&lineText, 0, line, fileIdx};
    SkipSpace(s, st.out, nullptr);
    if (AtEnd(s))
        return; /* a lone '#' */
    if (!IsIdentStart((unsigned char)Peek(s)))
        Fail(st.out, fileIdx, line, "directive name expected after '#'");
    RcToken nameTok = LexToken(s, st.out);
    std::string name = nameTok.text;
    bool active = conds.empty() || conds.back().active;

    // Lexes the remainder only when called, so the conditions of skipped blocks are never read and
    // cannot cause a fault.
    auto restTokens = [&]() {
        std::vector<RcToken> v;
        for (;;) {
            SkipSpace(s, st.out, nullptr);
            if (AtEnd(s) || Peek(s) == '\n')
                break;
            v.push_back(LexToken(s, st.out));
        }
        return v;
    };

    if (name == "ifdef" || name == "ifndef") {
        Cond c{false, active, false, false, line};
        if (active) {
            std::vector<RcToken> v = restTokens();
            if (v.size() != 1 || v[0].kind != RCT_IDENT)
                Fail(st.out, fileIdx, line, "#" + name + " expects one name");
            bool def = st.macros.count(v[0].text) != 0;
            c.active = (name == "ifdef") ? def : !def;
            c.taken = c.active;
        }
        // Pushed in skipped text too, so that the matching #endif removes this entry and not an
        // outer one.
        conds.push_back(c);
        return;
    }
    if (name == "if") {
        Cond c{false, active, false, false, line};
        if (active) {
            c.active = EvalCondition(st, restTokens(), fileIdx, line);
            c.taken = c.active;
        }
        conds.push_back(c);
        return;
    }
    if (name == "elif") {
        if (conds.empty())
            Fail(st.out, fileIdx, line, "#elif without #if");
        Cond &c = conds.back();
        if (c.sawElse)
            Fail(st.out, fileIdx, line, "#elif after #else");
        // Once a branch was taken, later ones are off and their expressions are not evaluated.
        // After "#if 0", a first "#elif 1" is read and sets taken; a second "#elif 1" is skipped.
        if (!c.parentActive || c.taken) {
            c.active = false;
        } else {
            c.active = EvalCondition(st, restTokens(), fileIdx, line);
            c.taken = c.active;
        }
        return;
    }
    if (name == "else") {
        if (conds.empty())
            Fail(st.out, fileIdx, line, "#else without #if");
        Cond &c = conds.back();
        if (c.sawElse)
            Fail(st.out, fileIdx, line, "#else after #else");
        c.sawElse = true;
        c.active = c.parentActive && !c.taken;
        c.taken = true;
        return;
    }
    if (name == "endif") {
        if (conds.empty())
            Fail(st.out, fileIdx, line, "#endif without #if");
        conds.pop_back();
        return;
    }
    if (!active)
        return; /* other directives in a skipped block are not looked at */

    if (name == "define") {
        SkipSpace(s, st.out, nullptr);
        if (AtEnd(s) || !IsIdentStart((unsigned char)Peek(s)))
            Fail(st.out, fileIdx, line, "macro name expected after #define");
        RcToken m = LexToken(s, st.out);
        // Tested without skipping blanks, as in C: "#define F(x)" has parameters and is dropped,
        // while "#define F (1)" is a plain macro of three tokens.
        if (Peek(s) == '(')
            return; /* function-like macros have no use in a script; a use of one fails later */
        // Replaces an earlier definition without complaint. The body may be empty, in which case
        // uses of the name vanish.
        st.macros[m.text] = restTokens();
        return;
    }
    if (name == "undef") {
        std::vector<RcToken> v = restTokens();
        if (v.size() != 1 || v[0].kind != RCT_IDENT)
            Fail(st.out, fileIdx, line, "#undef expects one name");
        st.macros.erase(v[0].text);
        return;
    }
    if (name == "include") {
        Include(st, lineText.substr(s.pos), fileIdx, line);
        return;
    }
    if (name == "error")
        Fail(st.out, fileIdx, line, "#error" + lineText.substr(s.pos));
    if (name == "pragma" || name == "line" || name == "warning")
        return;
    Fail(st.out, fileIdx, line, "unknown directive #" + name);
}

void ProcessFile(PpState &st, const std::string &text, int fileIdx, bool directivesOnly)
{
    Src s{&text, 0, 1, fileIdx};
    // Belongs to this file alone, so a header can neither close nor continue an #if of the file
    // that includes it.
    std::vector<Cond> conds;
    bool atLineStart = true;
    std::set<std::string> expanding;
    for (;;) {
        bool newline = false;
        SkipSpace(s, st.out, &newline);
        if (newline)
            atLineStart = true;
        if (AtEnd(s))
            break;
        // A '#' elsewhere on a line is no directive; in a script LexToken then rejects it.
        if (Peek(s) == '#' && atLineStart) {
            int line = s.line;
            s.pos++;
            std::string lineText;
            while (!AtEnd(s) && Peek(s) != '\n') {
                if (Peek(s) == '\\' && (Peek(s, 1) == '\n' || (Peek(s, 1) == '\r' && Peek(s, 2) == '\n'))) {
                    // Three characters for backslash, CR and LF, two without the CR. The blank
                    // added below keeps the words on either side of the join apart.
                    s.pos += Peek(s, 1) == '\r' ? 3 : 2;
                    s.line++;
                    lineText += ' ';
                    continue;
                }
                lineText += Peek(s);
                s.pos++;
            }
            Directive(st, conds, lineText, fileIdx, line);
            continue;
        }
        atLineStart = false;
        if (directivesOnly) {
            SkipHeaderText(s, st.out);
            continue;
        }
        bool spaced = newline || s.pos == 0 || IsSpaceOrCommentEnd(s);
        // Tokens in a skipped block are lexed as well and then dropped, so strings and comments
        // there are stepped over properly.
        RcToken t = LexToken(s, st.out);
        t.spaced = spaced;
        if (conds.empty() || conds.back().active)
            Expand(st, t, &st.out->toks, &expanding);
    }
    // Names the line of the innermost block left open.
    if (!conds.empty())
        Fail(st.out, fileIdx, conds.back().line, "#if without #endif");
}

} // namespace

bool RcReadFile(const std::string &path, std::string *data)
{
    // Binary mode leaves CR characters in the data; the tokenizer treats them as blanks. An empty
    // file counts as read and gives an empty string.
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    if (f.bad())
        return false;
    *data = ss.str();
    return true;
}

std::string RcDirName(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// With res/app.rc as base, icons.h becomes res/icons.h. A name starting with '/' is returned
// unchanged, and ".." parts are not resolved.
std::string RcResolvePath(const std::string &baseFile, const std::string &name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    std::string dir = RcDirName(baseFile);
    return dir.empty() ? name : dir + "/" + name;
}

void RcTokenize(const std::string &text, const std::string &fileName, RcTokens *out)
{
    PpState st;
    st.out = out;
    out->toks.clear();
    out->files.clear();
    // The script must be file 0 before any reading starts, because Fail indexes this list. The
    // clearing above lets the caller reuse out.
    out->files.push_back(fileName);
    // Lets headers leave out C-only parts with #ifndef RC_INVOKED.
    st.macros["RC_INVOKED"] = {};
    ProcessFile(st, text, 0, false);
    RcToken end;
    end.kind = RCT_END;
    end.file = 0;
    // The end token takes the position of the last real token, so messages about a missing END
    // point there. After a fault no end token is present.
    end.line = out->toks.empty() ? 1 : out->toks.back().line;
    if (!out->toks.empty())
        end.file = out->toks.back().file;
    out->toks.push_back(end);
}
