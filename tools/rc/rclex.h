/* rclex.h - the resource compiler's preprocessor and tokenizer: turns a script and the
 * headers it #includes into one list of tokens, with #define macros expanded and #if
 * blocks resolved, each token remembering the file and line it came from. */
#ifndef QV_TOOLS_RC_RCLEX_H
#define QV_TOOLS_RC_RCLEX_H

#include <cstdint>
#include <string>
#include <vector>

enum RcTokKind { RCT_END, RCT_IDENT, RCT_NUMBER, RCT_STRING, RCT_PUNCT };

struct RcToken {
    RcTokKind kind = RCT_END;
    std::string text;      /* identifier, punctuation, or the decoded string bytes */
    uint32_t number = 0;   /* RCT_NUMBER */
    int file = 0;          /* index into RcTokens::files */
    int line = 0;
    bool spaced = true;    /* blanks, a comment or a line break come before it */
};

struct RcTokens {
    std::vector<RcToken> toks;      /* always ends with an RCT_END token */
    std::vector<std::string> files; /* paths as opened, for messages and relative paths */
};

/* Thrown inside the compiler on the first fault; caught by the entry points. */
struct RcFault {
    std::string file;
    int line;
    std::string message;
};

/* Preprocesses and tokenizes text (read from fileName).  Throws RcFault. */
void RcTokenize(const std::string &text, const std::string &fileName, RcTokens *out);

/* Reads a whole file into *data; false when it cannot be read. */
bool RcReadFile(const std::string &path, std::string *data);

/* The folder part of a path ("" when none), and a path joined to it. */
std::string RcDirName(const std::string &path);
std::string RcResolvePath(const std::string &baseFile, const std::string &name);

#endif /* QV_TOOLS_RC_RCLEX_H */
