/* rc_program_module_test.cpp - the program's own compiled resources (resources/quorvalin.rc
 * through qvrc): every dialog, menu and accelerator table the program opens is there, the
 * main menu holds each command under its menu with its check mark or gray state, and the
 * controls the program addresses exist in their dialogs with the right kind and text. */
#include <gtest/gtest.h>
#include <cstring>
#include <map>
#include <string>
#include "resource.h"
#include "resource_tables.h"

namespace {

/* Own look-ups over the tables, so that these tests check the compiled data alone. */
const RcDialog *Dialog(int id)
{
    for (int i = 0; i < qvProgramModule.nDialogs; i++)
        if (qvProgramModule.dialogs[i].id == id && !qvProgramModule.dialogs[i].name)
            return &qvProgramModule.dialogs[i];
    return nullptr;
}

const RcMenu *Menu(int id)
{
    for (int i = 0; i < qvProgramModule.nMenus; i++)
        if (qvProgramModule.menus[i].id == id)
            return &qvProgramModule.menus[i];
    return nullptr;
}

const RcDialogItem *Control(const RcDialog *d, int id)
{
    for (int i = 0; d && i < d->nItems; i++)
        if (d->items[i].id == id)
            return &d->items[i];
    return nullptr;
}

/* "&File/&New/&All": the path of popup texts down to an item. */
std::vector<std::string> MenuPaths(const RcMenu *m)
{
    std::vector<std::string> stack, paths;
    for (int i = 0; i < m->nItems; i++) {
        const RcMenuItem &it = m->items[i];
        stack.resize((size_t)it.level);
        std::string path;
        for (const std::string &s : stack)
            path += s + "/";
        path += (it.flags & MF_SEPARATOR) ? "-" : it.text;
        paths.push_back(path);
        if (it.flags & MF_POPUP)
            stack.push_back(it.text);
    }
    return paths;
}

} // namespace

TEST(ProgramResources, EveryDialogMenuAcceleratorAndImageExists)
{
    const int dialogs[] = {105, 108, 109, 169, 170, 171, 325, 326, 348, 349, 355, 356, 358, 359, 360, 361, 362,
                           410, 411};
    for (int id : dialogs)
        EXPECT_NE(Dialog(id), nullptr) << "dialog " << id;
    EXPECT_EQ(qvProgramModule.nDialogs, (int)(sizeof dialogs / sizeof dialogs[0]));
    EXPECT_NE(Menu(106), nullptr);
    EXPECT_NE(Menu(178), nullptr);
    ASSERT_EQ(qvProgramModule.nAccels, 1);
    EXPECT_EQ(qvProgramModule.accels[0].id, 350);
    bool icon = false, bitmap = false;
    for (int i = 0; i < qvProgramModule.nBinaries; i++) {
        const RcBinary &b = qvProgramModule.binaries[i];
        if (b.id == 103 && b.type == IMAGE_ICON)
            icon = b.size > 6 && b.data[2] == 1 && b.data[3] == 0; /* an icon file header */
        if (b.id == 171 && b.type == IMAGE_BITMAP)
            bitmap = b.size > 54 && b.data[0] == 'B' && b.data[1] == 'M';
    }
    EXPECT_TRUE(icon);
    EXPECT_TRUE(bitmap);
}

TEST(ProgramResources, MainMenuCommandsUnderTheirMenus)
{
    struct Item {
        const char *path;
        int id;
        DWORD state; /* MF_CHECKED / MF_GRAYED carried in the resource */
    } items[] = {
        {"&File/&New/&All", 40009, 0}, {"&File/&New/&Light", 40007, 0}, {"&File/&New/&Dark", 40008, 0},
        {"&File/&Open...\tCtrl+O", 40101, 0}, {"&File/Open &Binder...\tCtrl+B", 40107, 0},
        {"&File/&Save\tCtrl+S", 40102, 0}, {"&File/Save &As...", 40004, 0},
        {"&File/&Import Deck List...\tCtrl+Shift+V", 40222, 0}, {"&File/Copy Deck &List\tCtrl+Shift+C", 40223, 0},
        {"&File/&Print Deck to...", 40109, 0}, {"&File/E&xit", 40005, 0},
        {"&Edit/&Undo\tCtrl+Z", 40200, MF_GRAYED}, {"&Edit/&Redo\tCtrl+Y", 40201, MF_GRAYED},
        {"&Navigate/&Jump to Name\t/", 40067, 0}, {"&Navigate/Find...\tCtrl+F", 40066, 0},
        {"&View/Do Not Load &Unlimited", 40114, 0}, {"&View/Combine &White Border", 40090, 0},
        {"&View/&Light Only", 40103, 0}, {"&View/&Dark Only", 40104, 0},
        {"&View/&Both Light and Dark", 40105, 0},
        {"&View/F&ont/&Compressed", 40014, MF_CHECKED}, {"&View/F&ont/&Bold", 40015, MF_CHECKED},
        {"&View/&Icons/&Type", 40016, MF_CHECKED}, {"&View/&Icons/&Destiny", 40017, MF_CHECKED},
        {"&View/&Icons/&Rarity", 40018, MF_CHECKED}, {"&View/&Icons/&Set", 40019, MF_CHECKED},
        {"&View/&Icons/E&xtra", 40020, MF_CHECKED},
        {"&View/&Card Names/in &Color", 40021, MF_CHECKED},
        {"&View/&Card Names/with &Dark Shaded", 40022, MF_CHECKED},
        {"&View/Deck &Quantity", 40040, 0}, {"&View/Bi&nder Quantity", 40106, 0},
        {"So&rt/by &Name", 40023, 0}, {"So&rt/by &Type", 40024, 0}, {"So&rt/by &Rarity", 40025, 0},
        {"So&rt/by &Destiny", 40026, 0}, {"So&rt/by &Custom sort", 40027, 0},
        {"So&rt/by S&ides also", 40034, 0}, {"So&rt/by S&ets also", 40035, 0},
        {"So&rt/De&fine Custom sort...", 40028, 0},
        {"&Statistics/Send Stats to/&Clipboard", 40068, 0}, {"&Statistics/Send Stats to/&File...", 40099, 0},
        {"&Statistics/Send Stats to/&Printer...", 40100, 0},
        {"&Statistics/&Ranges/as &Low/Med/High", 40049, MF_CHECKED},
        {"&Statistics/&Ranges/as Low > &High", 40050, 0}, {"&Statistics/&Ranges/as &Med", 40051, 0},
        {"&Statistics/&Keep Find Results", 40083, 0},
        {"&Statistics/&Deck Detail\tF3", 40072, 0}, {"&Statistics/Deck &Summary\tF4", 40073, 0},
        {"&Statistics/D&estiny\tF5", 40081, 0}, {"&Statistics/Se&ts Summary\tF6", 40074, 0},
        {"&Statistics/&Probabilities\tF7", 40075, 0}, {"&Statistics/&Locations\tF9", 40077, 0},
        {"&Statistics/&Characters\tF8", 40076, 0}, {"&Statistics/Ships/&Vehicles\tF10", 40078, 0},
        {"&Statistics/&Interrupts/Effects\tF11", 40079, 0}, {"&Statistics/&Weapons/Devices\tF12", 40080, 0},
        {"&Statistics/C&harts\tShift+F3", 40240, 0}, {"&Statistics/Deck C&omparison", 40221, 0},
        {"&Statistics/Find Results", 40082, MF_GRAYED},
        {"&Tools/&Test Draw\tF2", 40070, 0}, {"&Tools/&Deck Notes\tCtrl+N", 40089, 0},
        {"&Tools/&Brainiac Calculator...", 40112, 0}, {"&Tools/&Mass Add/Remove...", 40084, 0},
        {"&Tools/&Create Want List...", 40097, 0}, {"&Tools/Com&pare with Deck...", 40220, 0},
        {"&Tools/&Exclude...", 40012, 0},
        {"&Tools/&Include...", 40013, 0}, {"&Tools/&Update Data Files", 40085, 0},
        {"&Tools/&Change Set Order...", 40086, 0}, {"&Tools/Change Type &Order...", 40087, 0},
        {"&Tools/&Save Settings on Exit", 40110, 0}, {"&Tools/&Restore Windows", 40111, 0},
        {"&Help/Quorvalin Help", 40053, 0}, {"&Help/TARVO Rules", 40113, 0}, {"&Help/&About...", 40006, 0},
    };
    const RcMenu *m = Menu(IDR_MAINMENU);
    ASSERT_NE(m, nullptr);
    std::vector<std::string> paths = MenuPaths(m);
    int commands = 0;
    for (int i = 0; i < m->nItems; i++)
        if (!(m->items[i].flags & (MF_POPUP | MF_SEPARATOR)))
            commands++;
    EXPECT_EQ(commands, (int)(sizeof items / sizeof items[0]));
    for (const Item &want : items) {
        SCOPED_TRACE(want.path);
        int found = -1;
        for (int i = 0; i < m->nItems; i++)
            if (m->items[i].id == want.id)
                found = i;
        ASSERT_GE(found, 0);
        EXPECT_EQ(paths[(size_t)found], want.path);
        EXPECT_EQ(m->items[found].flags & (MF_CHECKED | MF_GRAYED), want.state);
    }
    /* the menu bar in order, and the separators that group the items */
    std::vector<std::string> top;
    for (int i = 0; i < m->nItems; i++)
        if (m->items[i].level == 0)
            top.push_back(m->items[i].text);
    EXPECT_EQ(top, (std::vector<std::string>{"&File", "&Edit", "&Navigate", "&View", "So&rt", "&Statistics", "&Tools", "&Help"}));
    int separators = 0;
    for (const std::string &p : paths)
        if (p.size() > 1 && p.compare(p.size() - 2, 2, "/-") == 0)
            separators++;
    EXPECT_EQ(separators, 5 + 3 + 2 + 2 + 3 + 1);
}

/* Within each menu every access key ("&x") leads to one item, so Alt and a letter never
 * land on the wrong command.  Only the Tools menu's C is shared, as the menu has always had
 * it: "&Create Want List..." and "&Change Set Order..." (the key then moves between them). */
TEST(ProgramResources, AccessKeysAreUniqueInEachMenu)
{
    const RcMenu *m = Menu(IDR_MAINMENU);
    ASSERT_NE(m, nullptr);
    std::vector<std::string> paths = MenuPaths(m);
    std::map<std::string, std::vector<std::string>> byKey;   /* "menu path|key" -> items */
    for (int i = 0; i < m->nItems; i++) {
        const char *amp = strchr(m->items[i].text, '&');
        if (!amp || !amp[1])
            continue;
        const std::string &path = paths[(size_t)i];
        std::string parent = path.substr(0, path.rfind('/') + 1);
        byKey[parent + "|" + (char)tolower((unsigned char)amp[1])].push_back(m->items[i].text);
    }
    for (const auto &[key, items] : byKey) {
        if (key == "&Tools/|c") {
            EXPECT_EQ(items, (std::vector<std::string>{"&Create Want List...", "&Change Set Order..."}));
            continue;
        }
        EXPECT_EQ(items.size(), 1u) << key << ": " << items[0] << " and " << items.back();
    }
}

TEST(ProgramResources, PopupMenuAndAccelerators)
{
    const RcMenu *m = Menu(IDR_POPUPMENU);
    ASSERT_NE(m, nullptr);
    std::vector<std::string> paths = MenuPaths(m);
    ASSERT_EQ(m->nItems, 7);
    EXPECT_EQ(m->items[0].flags & MF_POPUP, (DWORD)MF_POPUP);
    const int ids[] = {40043, 40047, 0, 40045, 0, 40048};
    const char *texts[] = {"Enter &Qty...", "&Zero Qty", "", "Edit &Value...", "", "Cancel"};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(m->items[i + 1].level, 1);
        EXPECT_EQ(m->items[i + 1].id, ids[i]);
        EXPECT_STREQ(m->items[i + 1].text, texts[i]);
        EXPECT_EQ((m->items[i + 1].flags & MF_SEPARATOR) != 0, ids[i] == 0);
    }

    const RcAccelTable &t = qvProgramModule.accels[0];
    struct Key {
        BYTE fVirt;
        WORD key;
        WORD cmd;
    } keys[] = {
        {FVIRTKEY | FCONTROL, 'F', 40066}, {FVIRTKEY | FCONTROL, 'J', 40067}, {FVIRTKEY | FCONTROL, 'N', 40089},
        {FVIRTKEY | FCONTROL, 'O', 40101}, {FVIRTKEY | FCONTROL, 'B', 40107}, {FVIRTKEY | FCONTROL, 'S', 40102},
        {FVIRTKEY | FCONTROL, 'Z', 40200}, {FVIRTKEY | FCONTROL, 'Y', 40201}, {FVIRTKEY | FCONTROL | FSHIFT, 'Z', 40201},
        {FVIRTKEY, VK_F2, 40070}, {FVIRTKEY, VK_F3, 40072}, {FVIRTKEY, VK_F4, 40073}, {FVIRTKEY, VK_F5, 40081},
        {FVIRTKEY, VK_F6, 40074}, {FVIRTKEY, VK_F7, 40075}, {FVIRTKEY, VK_F8, 40076}, {FVIRTKEY, VK_F9, 40077},
        {FVIRTKEY, VK_F10, 40078}, {FVIRTKEY, VK_F11, 40079}, {FVIRTKEY, VK_F12, 40080},
        {FVIRTKEY | FSHIFT, VK_F3, 40240}, {FVIRTKEY | FSHIFT, VK_RETURN, 40045},
        {FVIRTKEY | FCONTROL | FSHIFT, 'V', 40222}, {FVIRTKEY | FCONTROL | FSHIFT, 'C', 40223},
    };
    ASSERT_EQ(t.nItems, (int)(sizeof keys / sizeof keys[0]));
    for (const Key &k : keys) {
        bool found = false;
        for (int i = 0; i < t.nItems; i++)
            found = found || (t.items[i].fVirt == k.fVirt && t.items[i].key == k.key && t.items[i].cmd == k.cmd);
        EXPECT_TRUE(found) << "accelerator for command " << k.cmd;
    }
}

TEST(ProgramResources, DialogsHaveTheirCaptionsSizesAndKeyControls)
{
    struct DlgCase {
        int id;
        const char *caption;
        int cx, cy;             /* 0 = left to the layout */
    } dialogs[] = {
        {105, "About the TARVO Quorvalin", 247, 161}, {108, "Exclude cards from the list", 162, 114},
        {109, "Quorvalin Help", 175, 106}, {169, "Custom Sort", 182, 162}, {170, "", 288, 116},
        {171, "Include cards to the list", 162, 114}, {325, "Card Value Editor", 177, 122},
        {326, "Deck Information", 116, 103}, {348, "Jump to Card Name", 90, 15}, {349, "Find Criteria", 188, 79},
        {355, "Enter Qty", 60, 12}, {356, "Mass Card Add/Remove", 237, 118}, {358, "Create Want List...", 186, 95},
        {359, "Print Deck To...", 198, 122}, {360, "Change Sort Order", 0, 0}, {361, "Brainiac Calculator", 168, 90},
        {410, "Import Deck List", 262, 206}, {411, "Import Deck List", 360, 190},
    };
    for (const DlgCase &c : dialogs) {
        SCOPED_TRACE(c.id);
        const RcDialog *d = Dialog(c.id);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->caption, c.caption);
        if (c.cx) {
            EXPECT_EQ(d->cx, c.cx);
            EXPECT_EQ(d->cy, c.cy);
        }
        EXPECT_EQ((d->style & WS_CAPTION) == WS_CAPTION, *c.caption != '\0');
        EXPECT_GT(d->fontPointSize, 0);
        /* every control lies inside its dialog, and none covers another (group boxes
         * frame others; Deck Information stacks its list and notes on purpose) */
        auto isGroupBox = [](const RcDialogItem &it) {
            return std::strcmp(it.className, "BUTTON") == 0 && (it.style & BS_TYPEMASK) == BS_GROUPBOX;
        };
        for (int i = 0; i < d->nItems; i++) {
            const RcDialogItem &it = d->items[i];
            EXPECT_TRUE(it.x >= 0 && it.y >= 0 && it.x + it.cx <= d->cx && it.y + it.cy <= d->cy)
                << "control " << it.id << " \"" << it.text << "\"";
            for (int j = i + 1; j < d->nItems && c.id != 326; j++) {
                const RcDialogItem &o = d->items[j];
                if (isGroupBox(it) || isGroupBox(o))
                    continue;
                bool apart = it.x + it.cx <= o.x || o.x + o.cx <= it.x || it.y + it.cy <= o.y || o.y + o.cy <= it.y;
                EXPECT_TRUE(apart) << "\"" << it.text << "\" (" << it.id << ") overlaps \"" << o.text << "\" (" << o.id << ")";
            }
        }
    }

    struct CtlCase {
        int dialog;
        int id;
        const char *className;
        DWORD typeBits;   /* bits that must be set */
        const char *text; /* NULL: not checked */
    } controls[] = {
        {105, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "OK"},
        {108, 1000, "LISTBOX", LBS_MULTIPLESEL, nullptr},
        {108, 1001, "BUTTON", BS_AUTOCHECKBOX, "Keep \"used\" cards"},
        {108, IDHELP, "BUTTON", 0, "Help"},
        {171, 1000, "LISTBOX", LBS_MULTIPLESEL, nullptr},
        {109, 1003, "EDIT", ES_MULTILINE | ES_READONLY, nullptr},
        {109, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "OK"},
        {169, 1009, "BUTTON", 0, "Value"}, {169, 1022, "BUTTON", 0, "Subtype"},
        {169, 1021, "BUTTON", 0, "<<<"}, {169, 1023, "BUTTON", 0, "start over"},
        {169, 1019, "LISTBOX", LBS_NOSEL, nullptr},
        {170, 1082, "STATIC", 0, "Loading spoiler files..."},
        {170, -1, "STATIC", SS_BITMAP, "171"},
        {325, 1063, "EDIT", ES_RIGHT, nullptr}, {325, 1062, "EDIT", ES_RIGHT | ES_READONLY, nullptr},
        {325, 1060, "BUTTON", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Edit Source"},
        {325, 1054, "EDIT", ES_MULTILINE | ES_CENTER | ES_READONLY, nullptr},
        {325, 1059, "EDIT", ES_READONLY, nullptr}, {325, 1061, "STATIC", SS_CENTER, nullptr},
        {326, 1084, "STATIC", SS_CENTER, "Cards: 0"},
        {326, 1072, "LISTBOX", LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT, nullptr},
        {326, 1098, "EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, nullptr},
        {348, 1086, "EDIT", ES_LOWERCASE | ES_AUTOHSCROLL, nullptr},
        {349, 1087, "BUTTON", BS_AUTOCHECKBOX, "Card Name"}, {349, 1089, "BUTTON", BS_AUTOCHECKBOX, "Game Text"},
        {349, 1096, "BUTTON", BS_AUTOCHECKBOX, "Dark"}, {349, 1090, "EDIT", ES_LOWERCASE, nullptr},
        {349, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "Find"},
        {355, 1097, "EDIT", ES_NUMBER | ES_AUTOHSCROLL, nullptr},
        {356, 1072, "LISTBOX", LBS_MULTIPLESEL, nullptr}, {356, 1100, "LISTBOX", LBS_MULTIPLESEL, nullptr},
        {356, 1105, "BUTTON", BS_AUTOCHECKBOX, "Light"}, {356, 1107, "EDIT", 0, nullptr},
        {356, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "Apply"}, {356, IDCANCEL, "BUTTON", 0, "Close"},
        {356, 1109, "BUTTON", 0, "Help"},
        {358, 1113, "EDIT", ES_NUMBER, nullptr},
        {410, 1220, "EDIT", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, nullptr},
        {410, 1221, "BUTTON", BS_AUTOCHECKBOX, "&Add to current deck"},
        {410, 1222, "BUTTON", 0, "&From File..."}, {410, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "OK"},
        {411, 1231, "LISTBOX", LBS_NOTIFY, nullptr}, {411, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "&Import"},
        {411, IDCANCEL, "BUTTON", 0, "&Back to Edit"},
        {359, 1114, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, "Clipboard"},
        {359, 1116, "BUTTON", BS_AUTORADIOBUTTON, "Printer"},
        {359, 1138, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, "Qty Card"},
        {359, 1139, "BUTTON", BS_AUTORADIOBUTTON, "Card xQty"},
        {359, 1127, "BUTTON", BS_AUTOCHECKBOX, "Side"}, {359, 1137, "BUTTON", BS_AUTOCHECKBOX, "Type"},
        {359, 1132, "BUTTON", BS_AUTOCHECKBOX, "Header"}, {359, 1125, "BUTTON", BS_AUTOCHECKBOX, "Deck Notes"},
        {359, IDOK, "BUTTON", BS_DEFPUSHBUTTON, "Print"},
        {360, 1140, "LISTBOX", 0, nullptr}, {360, 1145, "BUTTON", 0, "&Up"}, {360, 1146, "BUTTON", 0, "&Down"},
        {361, 1148, "EDIT", ES_NUMBER, nullptr}, {361, 1151, "EDIT", ES_NUMBER, nullptr},
        {361, 1152, "BUTTON", BS_DEFPUSHBUTTON, "Compute"}, {361, 1153, "STATIC", SS_CENTER, "Power: 1.0"},
        {361, IDOK, "BUTTON", 0, "OK"},
    };
    for (const CtlCase &c : controls) {
        SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.id));
        const RcDialogItem *it = Control(Dialog(c.dialog), c.id);
        ASSERT_NE(it, nullptr);
        EXPECT_STREQ(it->className, c.className);
        EXPECT_EQ(it->style & c.typeBits, c.typeBits);
        EXPECT_EQ(it->style & (WS_CHILD | WS_VISIBLE), (DWORD)(WS_CHILD | WS_VISIBLE));
        if (c.text) {
            EXPECT_STREQ(it->text, c.text);
        }
    }

    /* dialogs the list boxes of which keep insertion order are not sorted */
    for (int dlg : {108, 171, 356, 360})
        for (int i = 0; i < Dialog(dlg)->nItems; i++)
            if (std::strcmp(Dialog(dlg)->items[i].className, "LISTBOX") == 0) {
                EXPECT_EQ(Dialog(dlg)->items[i].style & LBS_SORT, 0u) << dlg;
            }
    /* the value editor's "New" box is the first stop of the tab order */
    const RcDialog *v = Dialog(325);
    for (int i = 0; i < v->nItems; i++) {
        if (v->items[i].style & WS_TABSTOP) {
            EXPECT_EQ(v->items[i].id, 1063);
            break;
        }
    }
    /* the splash and Deck Information are visible pop-ups; Deck Information sizes, has no
     * system menu; the splash has no caption */
    EXPECT_EQ(Dialog(170)->style & (WS_POPUP | WS_VISIBLE | WS_DLGFRAME), (DWORD)(WS_POPUP | WS_VISIBLE));
    EXPECT_EQ(Dialog(326)->style & (WS_POPUP | WS_VISIBLE | WS_THICKFRAME | WS_SYSMENU),
              (DWORD)(WS_POPUP | WS_VISIBLE | WS_THICKFRAME));
    EXPECT_STREQ(Dialog(326)->fontFace, "Arial");
    EXPECT_EQ(Dialog(348)->style & WS_SYSMENU, 0u);
    EXPECT_EQ(Dialog(105)->style & WS_SYSMENU, 0u);
    EXPECT_NE(Dialog(355)->style & DS_CENTERMOUSE, 0u);
}
