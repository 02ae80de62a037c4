/* rc_parse_test.cpp - the resource compiler's reading of scripts: control statements and
 * their default styles, dialog options, string escapes, menus, accelerators, the
 * preprocessor, embedded images, skipped blocks, and faults reported with file and line. */
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include "rcscript.h"
#include "win32.h"

namespace {

std::string DataDir()
{
    const char *d = std::getenv("QV_TEST_DATA");
    return std::string(d ? d : ".") + "/rc";
}

/* Reads text as if it were the file tests/data/rc/inline.rc. */
RcsScript Parse(const std::string &text)
{
    RcsScript s;
    RcsError err;
    bool ok = RcsParseText(text, DataDir() + "/inline.rc", &s, &err);
    EXPECT_TRUE(ok) << RcsFormatError(err) << "\n--- script:\n" << text;
    return s;
}

RcsError ParseFail(const std::string &text)
{
    RcsScript s;
    RcsError err;
    bool ok = RcsParseText(text, DataDir() + "/inline.rc", &s, &err);
    EXPECT_FALSE(ok) << "script was accepted:\n" << text;
    return err;
}

const uint32_t kChild = WS_CHILD | WS_VISIBLE;

struct ControlCase {
    const char *statement;
    const char *className;
    const char *text;
    int id;
    uint32_t style;
    uint32_t exStyle;
};

} // namespace

TEST(RcControls, StatementsGetTheirDefaultStylesAndTheirArguments)
{
    const ControlCase cases[] = {
        {"LTEXT \"Hi\", 10, 1, 2, 30, 8", "STATIC", "Hi", 10, kChild | SS_LEFT | WS_GROUP, 0},
        {"RTEXT \"Hi\", 10, 1, 2, 30, 8", "STATIC", "Hi", 10, kChild | SS_RIGHT | WS_GROUP, 0},
        {"CTEXT \"Hi\", -1, 1, 2, 30, 8, SS_NOPREFIX", "STATIC", "Hi", -1, kChild | SS_CENTER | WS_GROUP | SS_NOPREFIX, 0},
        {"EDITTEXT 11, 1, 2, 30, 12", "EDIT", "", 11, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, 0},
        {"EDITTEXT 11, 1, 2, 30, 12, ES_NUMBER | NOT WS_BORDER", "EDIT", "", 11, kChild | ES_NUMBER | WS_TABSTOP, 0},
        {"EDITTEXT 11, 1, 2, 30, 12, ES_READONLY, WS_EX_CLIENTEDGE", "EDIT", "", 11,
         kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_READONLY, WS_EX_CLIENTEDGE},
        {"LISTBOX 12, 1, 2, 30, 40, LBS_MULTIPLESEL | WS_VSCROLL", "LISTBOX", "", 12,
         kChild | LBS_NOTIFY | WS_BORDER | LBS_MULTIPLESEL | WS_VSCROLL, 0},
        {"PUSHBUTTON \"Go\", 13, 1, 2, 30, 14", "BUTTON", "Go", 13, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {"DEFPUSHBUTTON \"OK\", IDOK, 1, 2, 30, 14", "BUTTON", "OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {"CHECKBOX \"C\", 14, 1, 2, 30, 10", "BUTTON", "C", 14, kChild | BS_CHECKBOX | WS_TABSTOP, 0},
        {"AUTOCHECKBOX \"C\", 14, 1, 2, 30, 10, BS_LEFTTEXT", "BUTTON", "C", 14,
         kChild | BS_AUTOCHECKBOX | WS_TABSTOP | BS_LEFTTEXT, 0},
        {"RADIOBUTTON \"R\", 15, 1, 2, 30, 10", "BUTTON", "R", 15, kChild | BS_RADIOBUTTON | WS_TABSTOP, 0},
        {"AUTORADIOBUTTON \"R\", 15, 1, 2, 30, 10, WS_GROUP", "BUTTON", "R", 15,
         kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0},
        {"GROUPBOX \"G\", -1, 1, 2, 30, 10", "BUTTON", "G", -1, kChild | BS_GROUPBOX, 0},
        {"SCROLLBAR 16, 1, 2, 30, 8, SBS_VERT", "SCROLLBAR", "", 16, kChild | SBS_HORZ | SBS_VERT, 0},
        {"ICON 103, 17, 5, 6", "STATIC", "103", 17, kChild | SS_ICON, 0},
        {"ICON APPICON, 17, 5, 6, 0, 0, SS_CENTERIMAGE", "STATIC", "APPICON", 17, kChild | SS_ICON | SS_CENTERIMAGE, 0},
        {"CONTROL 171, IDC_STATIC, \"Static\", SS_BITMAP, 1, 2, 3, 4", "STATIC", "171", -1, kChild | SS_BITMAP, 0},
        {"CONTROL \"x\", 18, BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, 1, 2, 3, 4, WS_EX_STATICEDGE", "BUTTON", "x", 18,
         kChild | BS_AUTOCHECKBOX | WS_TABSTOP, WS_EX_STATICEDGE},
        {"CONTROL \"\", 19, \"my_class\", NOT WS_VISIBLE | WS_BORDER, 1, 2, 3, 4", "MY_CLASS", "", 19, WS_CHILD | WS_BORDER, 0},
    };
    for (const ControlCase &c : cases) {
        SCOPED_TRACE(c.statement);
        RcsScript s = Parse(std::string("1 DIALOG 0, 0, 100, 100\nBEGIN\n    ") + c.statement + "\nEND\n");
        ASSERT_EQ(s.dialogs.size(), 1u);
        ASSERT_EQ(s.dialogs[0].items.size(), 1u);
        const RcsControl &ctl = s.dialogs[0].items[0];
        EXPECT_EQ(ctl.className, c.className);
        EXPECT_EQ(ctl.text, c.text);
        EXPECT_EQ(ctl.id, c.id);
        EXPECT_EQ(ctl.style, c.style) << std::hex << ctl.style << " vs " << c.style;
        EXPECT_EQ(ctl.exStyle, c.exStyle);
    }
}

TEST(RcControls, RectanglesAndOrderAreKept)
{
    RcsScript s = Parse("1 DIALOG 0, 0, 100, 100\nBEGIN\n"
                        "  LTEXT \"a\", 1, 1, 2, 3, 4\n"
                        "  EDITTEXT 2, (10+5)*2, 20 - 3, 40 / 2, 12\n"
                        "  ICON 5, 3, 7, 8\n"
                        "END\n");
    ASSERT_EQ(s.dialogs[0].items.size(), 3u);
    const RcsControl &a = s.dialogs[0].items[0];
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.cx, 3);
    EXPECT_EQ(a.cy, 4);
    const RcsControl &e = s.dialogs[0].items[1];
    EXPECT_EQ(e.id, 2);
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 17);
    EXPECT_EQ(e.cx, 20);
    const RcsControl &i = s.dialogs[0].items[2];
    EXPECT_EQ(i.x, 7);
    EXPECT_EQ(i.y, 8);
    EXPECT_EQ(i.cx, 0);
    EXPECT_EQ(i.cy, 0);
}

TEST(RcDialogs, HeaderOptions)
{
    RcsScript s = Parse("#include \"ids.h\"\n"
                        "IDD_FIRST DIALOG DISCARDABLE 10, 20, 150, 80\n"
                        "STYLE DS_MODALFRAME | WS_POPUP | WS_SYSMENU\n"
                        "EXSTYLE WS_EX_TOOLWINDOW\n"
                        "CAPTION \"Title\"\n"
                        "FONT 8, \"MS Sans Serif\"\n"
                        "MENU 106\n"
                        "CLASS \"MyDialogClass\"\n"
                        "BEGIN\nEND\n"
                        "202 DIALOG 0, 0, 50, 40\nBEGIN\nEND\n"
                        "SETTINGS DIALOGEX 0, 0, 60, 30, 77\n"
                        "CAPTION \"Ex\"\n"
                        "FONT 9, \"Tahoma\", 700, 1, 0\n"
                        "BEGIN\n  EDITTEXT 5, 1, 1, 10, 10, 0, 0, 99\nEND\n");
    ASSERT_EQ(s.dialogs.size(), 3u);
    const RcsDialog &d = s.dialogs[0];
    EXPECT_EQ(d.id, 201);
    EXPECT_TRUE(d.name.empty());
    EXPECT_EQ(d.x, 10);
    EXPECT_EQ(d.y, 20);
    EXPECT_EQ(d.cx, 150);
    EXPECT_EQ(d.cy, 80);
    /* CAPTION adds the title bar, FONT the font flag */
    EXPECT_EQ(d.style, (uint32_t)(DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT));
    EXPECT_EQ(d.exStyle, (uint32_t)WS_EX_TOOLWINDOW);
    EXPECT_EQ(d.caption, "Title");
    EXPECT_EQ(d.fontFace, "MS Sans Serif");
    EXPECT_EQ(d.fontPointSize, 8);
    EXPECT_EQ(d.fontWeight, 0);
    EXPECT_EQ(d.menuId, 106);
    EXPECT_EQ(d.className, "MyDialogClass");

    /* no STYLE: a pop-up with border and system menu */
    EXPECT_EQ(s.dialogs[1].style, (uint32_t)(WS_POPUP | WS_BORDER | WS_SYSMENU));
    EXPECT_EQ(s.dialogs[1].caption, "");

    const RcsDialog &x = s.dialogs[2];
    EXPECT_EQ(x.name, "SETTINGS");
    EXPECT_TRUE(x.extended);
    EXPECT_EQ(x.fontFace, "Tahoma");
    EXPECT_EQ(x.fontPointSize, 9);
    EXPECT_EQ(x.fontWeight, 700);
    EXPECT_EQ(x.style, (uint32_t)(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT));
    ASSERT_EQ(x.items.size(), 1u);
    EXPECT_EQ(x.items[0].id, 5);
}

TEST(RcStrings, EscapesAndDoubledQuotes)
{
    struct Case {
        const char *literal;
        std::string expected;
    } cases[] = {
        {"\"Keep \"\"used\"\" cards\"", "Keep \"used\" cards"},
        {"\"&Open...\\tCtrl+O\"", "&Open...\tCtrl+O"},
        {"\"line\\nnext\\r\"", "line\nnext\r"},
        {"\"back\\\\slash \\\"q\\\"\"", "back\\slash \"q\""},
        {"\"\\x41\\101\"", "AA"},
        {"\"\\q and \\x stay\"", "\\q and \\x stay"},
        {"\"\"", ""},
        {"\"caf\xE9 \xB7 \xD7\"", "caf\xE9 \xB7 \xD7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.literal);
        RcsScript s = Parse(std::string("STRINGTABLE\nBEGIN\n  7, ") + c.literal + "\nEND\n");
        ASSERT_EQ(s.strings.size(), 1u);
        EXPECT_EQ(s.strings[0].id, 7);
        EXPECT_EQ(s.strings[0].text, c.expected);
    }
}

TEST(RcMenus, NestingOptionsAndSeparators)
{
    RcsScript s = Parse("100 MENU\nBEGIN\n"
                        "  POPUP \"&File\"\n  BEGIN\n"
                        "    POPUP \"&New\"\n    BEGIN\n"
                        "      MENUITEM \"&All\", 40009, CHECKED\n"
                        "    END\n"
                        "    MENUITEM SEPARATOR\n"
                        "    MENUITEM \"E&xit\", 40005 GRAYED INACTIVE\n"
                        "  END\n"
                        "  POPUP \"&Help\", HELP\n  BEGIN\n"
                        "    MENUITEM \"&About\", 40006, MENUBARBREAK, MENUBREAK\n"
                        "  END\n"
                        "END\n");
    ASSERT_EQ(s.menus.size(), 1u);
    const std::vector<RcsMenuItem> &it = s.menus[0].items;
    struct Expect {
        int level;
        const char *text;
        int id;
        uint32_t flags;
    } expected[] = {
        {0, "&File", 0, MF_POPUP},
        {1, "&New", 0, MF_POPUP},
        {2, "&All", 40009, MF_STRING | MF_CHECKED},
        {1, "", 0, MF_SEPARATOR},
        {1, "E&xit", 40005, MF_GRAYED | MF_DISABLED},
        {0, "&Help", 0, MF_POPUP | MF_HELP},
        {1, "&About", 40006, MF_MENUBARBREAK | MF_MENUBREAK},
    };
    ASSERT_EQ(it.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < it.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(it[i].level, expected[i].level);
        EXPECT_EQ(it[i].text, expected[i].text);
        EXPECT_EQ(it[i].id, expected[i].id);
        EXPECT_EQ(it[i].flags, expected[i].flags);
    }
}

TEST(RcMenus, ExtendedMenuTypesAndStates)
{
    RcsScript s = Parse("101 MENUEX\nBEGIN\n"
                        "  POPUP \"&Edit\", 0, MFT_STRING, MFS_ENABLED, 0\n  BEGIN\n"
                        "    MENUITEM \"&Cut\", 300, MFT_STRING, MFS_GRAYED\n"
                        "    MENUITEM \"\", 0, MFT_SEPARATOR\n"
                        "    MENUITEM \"&Wrap\", 301, , MFS_CHECKED\n"
                        "    MENUITEM SEPARATOR\n"
                        "  END\n"
                        "END\n");
    const std::vector<RcsMenuItem> &it = s.menus[0].items;
    ASSERT_EQ(it.size(), 5u);
    EXPECT_EQ(it[0].flags, (uint32_t)MF_POPUP);
    EXPECT_EQ(it[1].id, 300);
    EXPECT_EQ(it[1].flags, (uint32_t)(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(it[2].flags, (uint32_t)MF_SEPARATOR);
    EXPECT_EQ(it[3].id, 301);
    EXPECT_EQ(it[3].flags, (uint32_t)MF_CHECKED);
    EXPECT_EQ(it[4].flags, (uint32_t)MF_SEPARATOR);
    EXPECT_EQ(it[4].level, 1);
}

TEST(RcAccelerators, KeysAndFlags)
{
    RcsScript s = Parse("350 ACCELERATORS\nBEGIN\n"
                        "  \"F\", 40066, VIRTKEY, CONTROL\n"
                        "  \"f\", 40067, VIRTKEY\n"
                        "  \"^C\", 40068\n"
                        "  \"a\", 40069, ASCII, ALT\n"
                        "  \"b\", 40070\n"
                        "  VK_F2, 40071, VIRTKEY\n"
                        "  VK_RETURN, 40045, VIRTKEY, SHIFT, CONTROL ALT NOINVERT\n"
                        "  65, 40072, ASCII\n"
                        "  0x70, 40073, VIRTKEY\n"
                        "END\n");
    ASSERT_EQ(s.accels.size(), 1u);
    EXPECT_EQ(s.accels[0].id, 350);
    struct Expect {
        uint8_t fVirt;
        uint16_t key;
        uint16_t cmd;
    } expected[] = {
        {FVIRTKEY | FCONTROL, 'F', 40066},
        {FVIRTKEY, 'F', 40067}, /* a virtual key named by a letter is its upper-case key */
        {0, 3, 40068},          /* ^C: the control character */
        {FALT, 'a', 40069},
        {0, 'b', 40070},
        {FVIRTKEY, VK_F2, 40071},
        {FVIRTKEY | FSHIFT | FCONTROL | FALT | FNOINVERT, VK_RETURN, 40045},
        {0, 65, 40072},
        {FVIRTKEY, 0x70, 40073},
    };
    const std::vector<RcsAccel> &a = s.accels[0].items;
    ASSERT_EQ(a.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < a.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].fVirt, expected[i].fVirt);
        EXPECT_EQ(a[i].key, expected[i].key);
        EXPECT_EQ(a[i].cmd, expected[i].cmd);
    }
}

TEST(RcPreprocessor, IncludesDefinesAndConditions)
{
    RcsScript s = Parse("#include \"ids.h\"\n"
                        "#include <windows.h>\n"
                        "#define LOCAL_ID 7 /* a comment */ // and another\n"
                        "#define WIDTH \\\n   40\n"
                        "#ifdef IDC_NAME\n"
                        "#define PICKED 1\n"
                        "#else\n"
                        "#define PICKED 2\n"
                        "#endif\n"
                        "#if defined(IDC_NAME) && IDC_SUM > 1000 && !defined NOPE\n"
                        "#define BOTH 3\n"
                        "#elif 1\n"
                        "#define BOTH 4\n"
                        "#endif\n"
                        "#ifndef NOPE\n#if 0\n#error never read\n#else\n#define DEEP 5\n#endif\n#endif\n"
                        "#undef LOCAL_ID\n"
                        "#define LOCAL_ID 8\n"
                        "#pragma code_page(1252)\n"
                        "/* a block comment\n   over lines */\n"
                        "ID_TWICE DIALOG 0, 0, WIDTH, 10\n"
                        "BEGIN\n"
                        "  LTEXT \"\", IDC_SUM, PICKED, BOTH, DEEP, LOCAL_ID\n"
                        "END\n");
    ASSERT_EQ(s.dialogs.size(), 1u);
    EXPECT_EQ(s.dialogs[0].id, 201);
    EXPECT_EQ(s.dialogs[0].cx, 40);
    const RcsControl &c = s.dialogs[0].items[0];
    EXPECT_EQ(c.id, 1005);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, 3);
    EXPECT_EQ(c.cx, 5);
    EXPECT_EQ(c.cy, 8);
}

TEST(RcImages, FilesAreEmbeddedRelativeToTheScript)
{
    RcsScript s = Parse("103 ICON \"pics/tiny.ico\"\n"
                        "171 BITMAP DISCARDABLE \"pics\\\\tiny.bmp\"\n"
                        "SPLASH BITMAP pics/tiny.bmp\n");
    ASSERT_EQ(s.binaries.size(), 3u);
    EXPECT_EQ(s.binaries[0].id, 103);
    EXPECT_EQ(s.binaries[0].type, IMAGE_ICON);
    EXPECT_EQ(std::string(s.binaries[0].data.begin(), s.binaries[0].data.end()), std::string("\0\0\1\0ICON", 8));
    EXPECT_EQ(s.binaries[1].id, 171);
    EXPECT_EQ(s.binaries[1].type, IMAGE_BITMAP);
    EXPECT_EQ(std::string(s.binaries[1].data.begin(), s.binaries[1].data.end()), std::string("BM\1\2\3\0\xff", 7));
    EXPECT_EQ(s.binaries[2].name, "SPLASH");
    EXPECT_EQ(s.binaries[2].data.size(), 7u);
}

TEST(RcSkipped, LanguageVersionInfoAndEditorBlocks)
{
    RcsScript s = Parse("LANGUAGE 9, 1\n"
                        "1 VERSIONINFO\n FILEVERSION 3,5,0,0\n PRODUCTVERSION 3,5,0,0\n FILEFLAGSMASK 0x3fL\n"
                        "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904b0\"\n    BEGIN\n"
                        "      VALUE \"FileVersion\", \"3.5\"\n    END\n  END\n"
                        "  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n"
                        "1 TEXTINCLUDE\nBEGIN\n  \"resource.h\\0\"\nEND\n"
                        "5 DIALOG 0, 0, 10, 10\nLANGUAGE 9, 1\nBEGIN\nEND\n");
    EXPECT_TRUE(s.menus.empty());
    ASSERT_EQ(s.dialogs.size(), 1u);
    EXPECT_EQ(s.dialogs[0].id, 5);
}

TEST(RcErrors, FaultsAreReportedWithTheirFileAndLine)
{
    struct Case {
        const char *script;
        const char *file;  /* file name the fault is reported in ("" = the script) */
        int line;
        const char *messagePart;
    } cases[] = {
        {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_BOGUS\nBEGIN\nEND\n", "", 2, "undefined name 'WS_BOGUS'"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"open, 1, 1, 1, 1, 1\nEND\n", "", 3, "unterminated string"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 1, 1, 1\n", "", 3, "END expected"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n\n  SLIDER 1, 1, 1, 1, 1\nEND\n", "", 4, "unknown control statement"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1, 1, 1, 1\nEND\n", "", 4, "',' expected"},
        {"\n#include \"missing.h\"\n", "", 2, "cannot open include file 'missing.h'"},
        {"// first line\n#include \"broken.h\"\n", "broken.h", 4, "macro name expected"},
        {"1 DIALOG 0,0,1,1\nBEGIN\nEND\n\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n", "", 5, "dialog 1 defined twice"},
        {"#ifdef X\n1 DIALOG 0,0,1,1\nBEGIN\nEND\n", "", 1, "#if without #endif"},
        {"#endif\n", "", 1, "#endif without #if"},
        {"#if 1\n#error stop here\n#endif\n", "", 2, "#error stop here"},
        {"2 ACCELERATORS\nBEGIN\n  65, 100\nEND\n", "", 3, "needs VIRTKEY or ASCII"},
        {"2 ACCELERATORS\nBEGIN\n  \"a\", 100, SHIFT\nEND\n", "", 3, "SHIFT and CONTROL need a VIRTKEY"},
        {"2 ACCELERATORS\nBEGIN\n  \"abc\", 100\nEND\n", "", 3, "one character"},
        {"3 MENU\nBEGIN\n  MENUITEM \"x\", 1, BOLD\nEND\n", "", 3, "menu option expected"},
        {"4 FONTDIR \"x.fon\"\n", "", 1, "unknown resource type"},
        {"1 DIALOG 0, 0, 10 / 0, 10\nBEGIN\nEND\n", "", 1, "division by zero"},
        {"5 ICON \"pics/none.ico\"\n", "", 1, "cannot open file"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 1, 1, 1 @\nEND\n", "", 3, "unexpected character '@'"},
        {"1 DIALOG 0, 0, 0x, 10\n", "", 1, "malformed number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        RcsError err = ParseFail(c.script);
        std::string file = *c.file ? DataDir() + "/" + c.file : DataDir() + "/inline.rc";
        EXPECT_EQ(err.file, file);
        EXPECT_EQ(err.line, c.line);
        EXPECT_NE(err.message.find(c.messagePart), std::string::npos) << err.message;
        EXPECT_EQ(RcsFormatError(err), file + ":" + std::to_string(c.line) + ": " + err.message);
    }
}

TEST(RcErrors, MissingScriptFile)
{
    RcsScript s;
    RcsError err;
    EXPECT_FALSE(RcsParseFile(DataDir() + "/no such script.rc", &s, &err));
    EXPECT_EQ(err.file, DataDir() + "/no such script.rc");
}

TEST(RcOutput, WrittenTablesCarryEveryByteAndCount)
{
    RcsScript s = Parse("7 DIALOG 0, 0, 10, 10\nCAPTION \"a\"\"b\\\\c?\xB7\"\nBEGIN\n  LTEXT \"t\\tx\", 3, 1, 1, 1, 1\nEND\n"
                        "8 MENU\nBEGIN\n  MENUITEM \"&Go\", 9\nEND\n");
    std::string cpp = RcsWriteCpp(s, "t.rc", "testModule");
    EXPECT_NE(cpp.find("const RcModule testModule = {"), std::string::npos);
    /* quote, backslash, '?' and bytes above 0x7F are escaped so the bytes survive */
    EXPECT_NE(cpp.find("\"a\\\"b\\\\c\\077\\267\""), std::string::npos) << cpp;
    EXPECT_NE(cpp.find("\"t\\tx\""), std::string::npos);
    EXPECT_NE(cpp.find("kDialogs, 1,"), std::string::npos);
    EXPECT_NE(cpp.find("kMenus, 1,"), std::string::npos);
    EXPECT_NE(cpp.find("nullptr, 0,"), std::string::npos); /* no accelerators */
}
