/* rcparser.h - the parser's shared state and helpers, used by the files that read the
 * statements of a script (rcparse.cpp, rcdialog.cpp, rcmenu.cpp). */
#ifndef QV_TOOLS_RC_RCPARSER_H
#define QV_TOOLS_RC_RCPARSER_H

#include <cstdint>
#include <string>
#include "rclex.h"
#include "rcscript.h"

namespace rcc {

struct Parser {
    RcTokens t;
    size_t i = 0;
    RcsScript *out = nullptr;
};

/* A resource's number, or its name when the script gives a string. */
struct ResId {
    int id = 0;
    std::string name;
};

const RcToken &Cur(Parser &p);
const RcToken &Ahead(Parser &p, size_t n);
[[noreturn]] void FailAt(Parser &p, const RcToken &tok, const std::string &msg);
std::string Describe(const RcToken &tok);
std::string Upper(std::string s);
bool IsWord(const RcToken &tok, const char *word);
bool IsPunct(const RcToken &tok, const char *p);
bool Accept(Parser &p, const char *punct);
void Expect(Parser &p, const char *punct);
bool IsBegin(const RcToken &tok);
bool IsEnd(const RcToken &tok);
void ExpectBegin(Parser &p);
std::string ExpectString(Parser &p, const char *what);
int64_t ParseAnd(Parser &p);
int64_t ParseOr(Parser &p);
int ParseInt(Parser &p);
uint32_t ParseStyle(Parser &p, uint32_t style);
bool StartsNumber(const RcToken &tok);
void SkipMemoryOptions(Parser &p);
void SkipBlock(Parser &p);
bool SkipCommonOption(Parser &p);
std::string IdText(const ResId &r);
std::string ParseTextOrId(Parser &p);

/* The statements, each called after its type keyword has been read. */
void ParseDialog(Parser &p, const ResId &rid, const RcToken &at, bool extended);
void ParseMenu(Parser &p, const ResId &rid, const RcToken &at, bool extended);
void ParseAccelerators(Parser &p, const ResId &rid, const RcToken &at);

} // namespace rcc

#endif /* QV_TOOLS_RC_RCPARSER_H */
