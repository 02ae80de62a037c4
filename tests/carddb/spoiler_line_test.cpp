/* spoiler_line_test.cpp - one spoiler line into a card record: fields, stats, code lines,
 * names and the composed lore and game texts. */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "carddb/spoiler.h"

static std::string Field(int n, const std::string &line)
{
    static char out[SPOILER_TEXT_MAX];
    GetSpoilerField(n, line.c_str(), out);
    return out;
}

TEST(SpoilerField, ExtractsAndBlanksOddBytes)
{
    struct Case { const char *line; int n; const char *want; } cases[] = {
        {"l;c;R;p", 1, "l"},
        {"l;c;R;p", 4, "p"},
        {"l;c;R;p", 5, ""},            /* beyond the last field */
        {"l;c;R;p", 40, ""},
        {"a;;c", 2, ""},               /* starts on a separator */
        {"a;b;", 3, ""},               /* starts at the end */
        {"a;x\ty;c", 2, "x y"},        /* tab */
        {"a;x~y;c", 2, "x y"},         /* above "}" */
        {"a;x}y", 2, "x}y"},
        {"a;Name\xb7;c", 2, "Name "},  /* high bytes */
        {"a;last\n", 2, "last "},      /* the line break of the last field */
        {";;;;", 3, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Field(c.n, c.line), c.want) << c.line << " field " << c.n;
}

TEST(SpoilerField, StatCharTakesLastOccurrenceWithValue)
{
    struct Case { char letter; const char *text; char want; } cases[] = {
        {'P', "P:5", '5'},
        {'P', "P:5 P:7", '7'},
        {'P', "P:5 P:", '5'},    /* the last "P" has nothing two places behind */
        {'P', "P", 0},
        {'P', "p:5", 0},         /* case-sensitive */
        {'D', "POWER 3 D:4", '4'},
        {'F', "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetStatChar(c.letter, c.text), c.want) << c.letter << " in " << c.text;
}

static std::string Code(const std::string &line, int iSet = 0, int *pMore = nullptr)
{
    char code[32];
    memset(code, 'x', sizeof code);
    int more = BuildCodeLine(line.c_str(), code, iSet);
    if (pMore)
        *pMore = more;
    return code;
}

TEST(SpoilerCodeLine, KnownLines)
{
    struct Case { const char *what, *line, *want; } cases[] = {
        {"character stats P:5 A:3 D:4 F:2, pilot and warrior",
         "l;c;r;p;*;Vessa Runeclaw;R1;2;P:5 A:3 D:4 F:2;;Pilot and warrior;Lore.;Text.",
         "2CR4253YYR1pl00N0"},
        {"droid armor, astromech",
         "d;c;d;h;;KR-7 Droid;C2;3;P:1 R:4 D:2 F:1;;Astromech;;",
         "3CD211400C2hdY0N0"},
        {"spoiler subtype R: alien with marker R",
         "l;c;R;j;;Old Envoy;U;1;P:2 A:2 D:5 F:4;;;;",
         "1CA542200U0jl0RN0"},
        {"leader overrides bounty hunter",
         "d;c;a;c;;Grell;R2;2;;;;Bounty hunter. {Leader};",
         "2CA000000R2cd0LN0"},
        {"permanent weapon",
         "l;c;r;c;;Duelist;R1;1;;;Permanent weapon is a blade.;;",
         "1CR000000R1cl0pN0"},
        {"starship named Executor",
         "d;s;c;U;*;Executor Mk II;R2;4;P:9 A:8 D:12 F:9 H:3;;pilot;Lore;Text",
         "4SC?9<<3YR2Ud00N0"},
        {"starship scomp link, independent wins",
         "l;s;f;a;;Skiff;U1;2;P:2 M:3 D:2 F:3 H:4;;Scomp link, independent;;",
         "2SF232340U1al0IN0"},
        {"vehicle enclosed",
         "d;v;t;h;;Crawler;C1;1;P:3 A:4 D:3 F:2 L:2;;driver;Enclosed.;",
         "1VT323420C1hd0EN0"},
        {"weapon death star",
         "d;w;D;z;;Planet Beam;R1;6;D:7 F:0;;;",
         "6WD700000R1zd00N0"},
        {"location named exactly Death Star, no digit",
         "d;l;S;z;;Death Star;R1;;Mobile system;1;x;2;dark text",
         "0LM0012X0R1zd0000"},
        {"location named Death Star with a digit",
         "d;l;S;z;;Death Star;R1;8;Mobile system;1;x;2;dark text",
         "0LM00128 0R1zd0000"},
        {"site: interior, scomp link",
         "l;l;s;h;;Ice Cave;C1;3;Interior site, scomp link;2;ls text;0;ds text",
         "0LT002030C1hlSN00"},
        {"site with empty force fields",
         "l;l;s;h;;Ice Cave;C1;3;Exterior site;;ls;;ds",
         "0LT000030C1hl0X00"},
        {"sandcrawler mobile site, two digits in field 8",
         "l;l;s;p;;Sandcrawler: Hold;R2;1 4;Interior;1;a;1;b",
         "0LV001140R2pl0N00"},
        {"holotable",
         "d;l;s;p;;Imperial Holotable;R1;;site;0;;1;",
         "0LT000100R1pd0D00"},
        {"destiny p",
         "l;i;u;h;;Quick Trick;C2;p;lore;game",
         "3IU000000C2hl0PN0"},
        {"destiny 2/4",
         "d;e;i;a;;Long Shadow;U1;2/4;lore;game",
         "2EI000000U1ad0040"},
        {"destiny .",
         "l;d;;p;;Gadget;F;.;x;x;lore;gt",
         "0D0000000F0pl00N0"},
        {"destiny field without a later digit",
         "l;d;;p;;Gadget;F;1x;x;x;lore;gt",
         "1D0000000F0pl0000"},
        {"effect hologram",
         "l;e;u;p;;Moving Picture;U2;5;A dejarik piece;;",
         "5EU000000U2pl0DN0"},
        {"unknown rarity and type",
         "l;q;x;p;;Mystery;X9;4;;",
         "400000000NApl00N0"},
        {"empty rarity, empty set field",
         "d;j;;;;Trial;;5;lore;text",
         "5J0000000NA0d00N0"},
    };
    for (const Case &c : cases) {
        std::string want = c.want;
        want.erase(std::remove(want.begin(), want.end(), ' '), want.end());
        EXPECT_EQ(Code(c.line), want) << c.what;
    }
}

TEST(SpoilerCodeLine, EveryPrintingOfTheSetField)
{
    const std::string line = "l;c;r;aA;;Kell Ardan;R1;2;P:3;;;;";
    int more = -1;
    std::string first = Code(line, 0, &more);
    EXPECT_EQ(first[11], 'a');
    EXPECT_EQ(first[16], '0');
    EXPECT_NE(more, 0);
    std::string second = Code(line, 1, &more);
    EXPECT_EQ(second[11], 'A');
    EXPECT_EQ(second[16], 'a');
    EXPECT_EQ(more, 0);

    /* an empty set field still gives one 17-character line and no further printing */
    std::string none = Code("l;c;r;;;Kell Ardan;R1;2;P:3;;;;", 0, &more);
    EXPECT_EQ(none.size(), 17u);
    EXPECT_EQ(none[11], '0');
    EXPECT_EQ(more, 0);
}

static std::string Name(const std::string &line)
{
    static char out[SPOILER_TEXT_MAX];
    BuildCardName(line.c_str(), out);
    return out;
}

TEST(SpoilerName, MarksBecomeBytes)
{
    struct Case { const char *marks, *want; } cases[] = {
        {"", "Toma Vey "},
        {"*", "Toma Vey \xb7"},
        {"**", "Toma Vey \xb7\xb7"},
        {"<>", "Toma Vey \xd7"},
        {"<", "Toma Vey \xd7"},
        {"*<3*", "Toma Vey \xb7\xd7\xb7"},
        {"abc", "Toma Vey abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Name(std::string("l;c;r;p;") + c.marks + ";Toma Vey;R1;2"), c.want) << c.marks;
    /* the marks field is cut at 31 characters */
    std::string many(40, '*');
    EXPECT_EQ(Name("l;c;r;p;" + many + ";T;R1"), "T " + std::string(31, '\xb7'));
}

static std::pair<std::string, std::string> Texts(const std::string &line)
{
    static char lore[SPOILER_TEXT_MAX], text[SPOILER_TEXT_MAX];
    BuildCardLore(line.c_str(), lore);
    BuildGameText(line.c_str(), text);
    return {lore, text};
}

TEST(SpoilerTexts, CompositionByType)
{
    struct Case { const char *line, *lore, *text; } cases[] = {
        {"l;c;r;p;;A;R1;1;stats;x;chars;the lore;the text", "the lore", "the text"},
        {"l;w;c;p;;A;R1;1;stats;x;the lore;the text", "the lore", "the text"},
        {"l;i;u;p;;A;R1;1;the lore;the text", "the lore", "the text"},
        {"l;i;u;p;;A;R1;1;;", "", ""},
        {"l;O;;p;;A;R1;1;front;back", "First Side Text: front", "Second Side Text: back"},
        {"l;O;;p;;A;R1;1;;", "First Side Text: none", "Second Side Text: none"},
        {"l;l;s;p;;Site;R1;1;chars;1;light words;2;dark words",
         "Dark Side Text: dark words ", "Light Side Text: light words "},
        {"d;l;s;p;;Site;R1;1;chars;1;light words;2;dark words",
         "Light Side Text: light words ", "Dark Side Text: dark words "},
        {"d;l;s;p;;Site;R1;1;chars;1;;2;", "Light Side Text: none ", "Dark Side Text: none "},
        {"l;z;;p;;A;R1;1;a;b;c;d", "Card Lore", "Game Text "},
    };
    for (const Case &c : cases) {
        auto t = Texts(c.line);
        EXPECT_EQ(t.first, c.lore) << c.line;
        EXPECT_EQ(t.second, c.text) << c.line;
    }
}
