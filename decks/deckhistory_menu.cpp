/* deckhistory_menu.cpp - the Edit menu's Undo and Redo items, named after the step each
 * would undo or redo and grayed when there is none. */
#include <string>

#include "decks/deckhistory.h"
#include "resource.h"
#include "common/globals.h"

/* Longest step name an item shows; a longer card name ends in "...". */
#define STEP_NAME_SHOWN 60

namespace {

/* The item text: the verb with its access key, the step's name ("&" doubled, so that a card
 * name's ampersand is shown, not taken as an access key) and the shortcut. */
std::string ItemText(const char *verb, const std::string &name, const char *shortcut)
{
    std::string text = verb;
    if (!name.empty()) {
        std::string shown = name.size() > STEP_NAME_SHOWN ? name.substr(0, STEP_NAME_SHOWN) + "..." : name;
        text += ' ';
        for (char c : shown) {
            if (c == '&')
                text += '&';
            text += c;
        }
    }
    text += '\t';
    text += shortcut;
    return text;
}

/* What the menu shows now, so that an item is changed only when its text or gray changes
 * (a key step that joins the last one changes neither). */
HMENU s_hMenuShown = NULL;
std::string s_undoShown, s_redoShown;

void SetItem(int id, const std::string &text, bool fGrayed, std::string *shown)
{
    std::string key = text + (fGrayed ? "\1" : "");
    if (s_hMenuShown == g_hMenu && *shown == key)
        return;
    ModifyMenuA(g_hMenu, (UINT)id, MF_BYCOMMAND | MF_STRING | (fGrayed ? MF_GRAYED : MF_ENABLED), (UINT_PTR)id,
                text.c_str());
    *shown = key;
}

}  // namespace

void UpdateEditMenu(void)
{
    if (!g_hMenu)
        return;
    if (s_hMenuShown != g_hMenu) {
        s_undoShown.clear();
        s_redoShown.clear();
    }
    std::string undo = UndoStepName(), redo = RedoStepName();
    SetItem(IDM_EDIT_UNDO, ItemText("&Undo", undo, "Ctrl+Z"), undo.empty(), &s_undoShown);
    SetItem(IDM_EDIT_REDO, ItemText("&Redo", redo, "Ctrl+Y"), redo.empty(), &s_redoShown);
    s_hMenuShown = g_hMenu;
}
