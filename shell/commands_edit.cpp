/* commands_edit.cpp - the Edit menu: Undo and Redo of the deck's steps (Ctrl+Z, Ctrl+Y and
 * Ctrl+Shift+Z), which the deck's history carries out. */
#include "decks/deckhistory.h"
#include "shell/commands.h"

int OnEditCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDM_EDIT_UNDO:
        UndoDeckStep(hwnd);
        return 1;
    case IDM_EDIT_REDO:
        RedoDeckStep(hwnd);
        return 1;
    }
    return 0;
}
