/* decknotes.cpp - the deck notes of the Deck Information dialog as a deck file holds them:
 * its notes control's text without CRs, and a file's notes put back with CR LF; the text as
 * the control holds it; the hooks of the deck's history. */
#include "analysis/decknotes.h"

#include <cstring>

#include "analysis/reports.h"
#include "common/globals.h"
#include "resource.h"
#include "win32.h"

DeckNotesHooks g_deckNotesHooks = {nullptr, nullptr};

/* The notes control, NULL without the Deck Information dialog. */
static HWND NotesControl(void)
{
    return g_hDeckInfo ? GetDlgItem(g_hDeckInfo, IDC_DECKINFO_NOTES) : NULL;
}

std::string GetDeckNotesText(void)
{
    HWND hNotes = NotesControl();
    if (hNotes == NULL)
        return std::string();
    int cch = GetWindowTextLengthA(hNotes);
    std::string text((size_t)(cch > 0 ? cch : 0) + 1, '\0');
    int got = GetWindowTextA(hNotes, &text[0], (int)text.size());
    text.resize(got > 0 ? (size_t)got : 0);
    return text;
}

void SetDeckNotesText(const std::string &text)
{
    if (HWND hNotes = NotesControl())
        SetWindowTextA(hNotes, text.c_str());
}

/* Deck notes as a deck file stores them: the notes control's whole text without its CRs. */
std::string GetDeckNotesForFile(void)
{
    std::string text = GetDeckNotesText();
    if (text.empty())
        return text;
    StripCarriageReturns(&text[0]);
    text.resize(strlen(text.c_str()));
    return text;
}

/* Puts the notes text of a file into the notes control, each LF as CR LF. */
void SetDeckNotesFromFile(const char *pszNotes, size_t cchNotes)
{
    HWND hNotes = NotesControl();
    if (hNotes == NULL)
        return;
    std::string text;
    text.reserve(cchNotes + cchNotes / 16 + 1);
    for (size_t i = 0; i < cchNotes; i++) {
        if (pszNotes[i] == '\n')
            text.push_back('\r');
        text.push_back(pszNotes[i]);
    }
    SetWindowTextA(hNotes, text.c_str());
}
