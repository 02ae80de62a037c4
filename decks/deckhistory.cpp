/* deckhistory.cpp - the deck's history of changes (see deckhistory.h): its entries (steps
 * and white-border markers), recording them, undo and redo, the saved state and the
 * pending notes edit. */
#include "decks/deckhistory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/deckinfo.h"
#include "analysis/decknotes.h"
#include "carddb/cardtable.h"
#include "carddb/vislist.h"
#include "common/deckname.h"
#include "common/globals.h"
#include "decks/deckfile_state.h"

namespace {

/* One card's quantities, where the history last found its slot. */
struct CardQty {
    int iCard;
    int iSlot;   /* list index the card had; looked up again when it moved */
    int nDeck, nOwn, nBinder;
};

/* The deck's file, which a want list's step takes and gives back. */
struct StepFile {
    std::string path, title;
    DeckFileStamp stamp;
};

/* What a step keeps beside quantities. */
struct StepExtra {
    int fNotes = 0;
    std::string notes;   /* the notes control's text */
    int fFile = 0;
    StepFile file;
};

enum EntryType : uint8_t { ENTRY_STEP, ENTRY_MERGE, ENTRY_SPLIT };

/* A step or a white-border marker.  A step's quantities are those before it while it is
 * done and those after it while it is undone; a marker's are those its toggle overwrote. */
struct Entry {
    uint8_t type = ENTRY_STEP;
    uint8_t kind = 0;        /* DeckStepKind of a step */
    uint8_t fDone = 1;
    uint8_t fDeck = 1;       /* the step changes what the deck file holds */
    int iLabelCard = -1;     /* the card a one-card step names */
    uint32_t serial = 0;
    uint32_t nChanges = 0;
    CardQty one{};           /* the change of a one-card step, without an allocation */
    std::unique_ptr<CardQty[]> many;
    std::unique_ptr<StepExtra> extra;

    CardQty *Changes() { return nChanges <= 1 ? &one : many.get(); }
};

const uint32_t NO_SERIAL = UINT32_MAX;

std::deque<Entry> s_entries;
int s_iLastDone = -1;               /* index of the last step done, -1 for none */
uint32_t s_nextSerial = 1;
uint32_t s_savedSerial = 0;         /* deck serial of the saved state; NO_SERIAL for none */
int s_iMergeCard = -1;              /* card whose key steps join the last step */
unsigned s_generation = 0;          /* the card table the cards' numbers belong to */
int s_fStarted = 0;
std::string s_notesCommitted;       /* the notes as the history has them */
int s_fNotesPending = 0;            /* the user changed the notes since */

/* Quantities of every card (by card number) kept from Begin to End of a bulk step or a
 * white-border toggle. */
struct QtySnapshot {
    int fActive = 0;
    int kind = 0;
    std::vector<int> qty;            /* three a card: deck, own, binder */
    StepFile file;
};
QtySnapshot s_bulk, s_toggle;

/* The list index of each card, made when a card is not where the history last saw it. */
struct SlotIndex {
    std::vector<int> slotOf;
    CardSlot *Find(CardQty &c)
    {
        if (c.iSlot >= 0 && c.iSlot < g_nCards && g_pSlots[c.iSlot].iCard == c.iCard)
            return &g_pSlots[c.iSlot];
        if (slotOf.empty()) {
            slotOf.assign((size_t)g_nCards, -1);
            for (int k = 0; k < g_nCards; k++)
                if (g_pSlots[k].iCard >= 0 && g_pSlots[k].iCard < g_nCards)
                    slotOf[(size_t)g_pSlots[k].iCard] = k;
        }
        if (c.iCard < 0 || c.iCard >= g_nCards || slotOf[(size_t)c.iCard] < 0)
            return nullptr;
        c.iSlot = slotOf[(size_t)c.iCard];
        return &g_pSlots[c.iSlot];
    }
};

bool IsStep(const Entry &e) { return e.type == ENTRY_STEP; }

void ResetEntries(void)
{
    std::deque<Entry>().swap(s_entries);
    s_iLastDone = -1;
    s_iMergeCard = -1;
}

/* A history made for another card table (the table was loaded again) is dropped. */
void CheckCardTable(void)
{
    if (s_fStarted && s_generation == g_nCardTableGeneration)
        return;
    s_fStarted = 1;
    s_generation = g_nCardTableGeneration;
    ResetEntries();
    s_savedSerial = g_bDeckModified ? NO_SERIAL : 0;
    s_notesCommitted = GetDeckNotesText();
    s_fNotesPending = 0;
}

/* Serial of the state the deck is in: the last step done that changed the deck file's
 * content, 0 for the state the history began with. */
uint32_t DeckSerialNow(void)
{
    for (int i = s_iLastDone; i >= 0; i--)
        if (IsStep(s_entries[(size_t)i]) && s_entries[(size_t)i].fDeck)
            return s_entries[(size_t)i].serial;
    return 0;
}

/* Index of the first step undone, -1 for none. */
int FirstUndone(void)
{
    for (size_t i = (size_t)(s_iLastDone + 1); i < s_entries.size(); i++)
        if (IsStep(s_entries[i]))
            return (int)i;
    return -1;
}

/* The steps undone go when a new step is made (the markers among them stay: they are view
 * changes that happened); a saved state among them can no longer be reached. */
void DropUndone(void)
{
    if (FirstUndone() < 0)
        return;
    std::deque<Entry> kept;
    for (size_t i = (size_t)(s_iLastDone + 1); i < s_entries.size(); i++) {
        Entry &e = s_entries[i];
        if (IsStep(e)) {
            if (e.fDeck && e.serial == s_savedSerial)
                s_savedSerial = NO_SERIAL;
        } else {
            kept.push_back(std::move(e));
        }
    }
    s_entries.resize((size_t)(s_iLastDone + 1));
    for (Entry &e : kept)
        s_entries.push_back(std::move(e));
}

/* Markers before the first step stand after nothing that can be undone. */
void DropLeadingMarkers(void)
{
    int n = 0;
    while (!s_entries.empty() && !IsStep(s_entries.front())) {
        s_entries.pop_front();
        n++;
    }
    if (n && s_iLastDone >= 0)
        s_iLastDone -= n;
}

int HasSteps(void)
{
    for (const Entry &e : s_entries)
        if (IsStep(e))
            return 1;
    return 0;
}

/* Adds a new step done (the undone ones go first). */
Entry &PushStep(int kind)
{
    DropUndone();
    s_entries.emplace_back();
    Entry &e = s_entries.back();
    e.type = ENTRY_STEP;
    e.kind = (uint8_t)kind;
    e.fDone = 1;
    e.fDeck = kind == DECK_STEP_BINDER ? 0 : 1;
    e.serial = s_nextSerial++;
    s_iLastDone = (int)s_entries.size() - 1;
    DropLeadingMarkers();
    return s_entries.back();
}

/* ---- quantities by card ---------------------------------------------------------------- */

void TakeSnapshot(QtySnapshot *snap)
{
    snap->fActive = 1;
    snap->qty.assign((size_t)g_nCards * 3, 0);
    for (int k = 0; k < g_nCards; k++) {
        const CardSlot &s = g_pSlots[k];
        if (s.iCard < 0 || s.iCard >= g_nCards)
            continue;
        int *q = &snap->qty[(size_t)s.iCard * 3];
        q[0] = s.nDeckQty;
        q[1] = s.nOwnQty;
        q[2] = s.nBinderQty;
    }
}

void DropSnapshot(QtySnapshot *snap)
{
    snap->fActive = 0;
    std::vector<int>().swap(snap->qty);
}

/* The cards whose quantities differ from the snapshot, with the snapshot's quantities, into
 * e (as many as changed).  Returns their number. */
uint32_t TakeChanges(const QtySnapshot &snap, Entry &e)
{
    if (snap.qty.size() != (size_t)g_nCards * 3) {
        e.nChanges = 0;
        return 0;
    }
    auto changed = [&](const CardSlot &s) {
        if (s.iCard < 0 || s.iCard >= g_nCards)
            return false;
        const int *q = &snap.qty[(size_t)s.iCard * 3];
        return q[0] != s.nDeckQty || q[1] != s.nOwnQty || q[2] != s.nBinderQty;
    };
    uint32_t n = 0;
    for (int k = 0; k < g_nCards; k++)
        if (changed(g_pSlots[k]))
            n++;
    e.many.reset(n > 1 ? new CardQty[n] : nullptr);
    e.nChanges = n;
    CardQty *out = e.Changes();
    for (int k = 0; k < g_nCards && n; k++) {
        const CardSlot &s = g_pSlots[k];
        if (!changed(s))
            continue;
        const int *q = &snap.qty[(size_t)s.iCard * 3];
        *out++ = CardQty{s.iCard, k, q[0], q[1], q[2]};
    }
    return n;
}

/* A marker's toggle taken back: every card it changed gets what it had before it. */
void InvertMarker(Entry &m, SlotIndex &idx)
{
    CardQty *c = m.Changes();
    for (uint32_t j = 0; j < m.nChanges; j++) {
        if (CardSlot *s = idx.Find(c[j])) {
            s->nDeckQty = c[j].nDeck;
            s->nOwnQty = c[j].nOwn;
            s->nBinderQty = c[j].nBinder;
        }
    }
}

/* A marker's toggle made again on the quantities as they are now; it keeps what it
 * overwrites this time. */
void ReapplyMarker(Entry &m)
{
    QtySnapshot snap;
    TakeSnapshot(&snap);
    MoveWhiteBorderQuantities(m.type == ENTRY_MERGE);
    TakeChanges(snap, m);
}

/* Swaps a step's quantities, notes and file with the deck's. */
void SwapStep(Entry &e, SlotIndex &idx, HWND hwndMain)
{
    CardQty *c = e.Changes();
    for (uint32_t j = 0; j < e.nChanges; j++) {
        if (CardSlot *s = idx.Find(c[j])) {
            std::swap(s->nDeckQty, c[j].nDeck);
            std::swap(s->nOwnQty, c[j].nOwn);
            std::swap(s->nBinderQty, c[j].nBinder);
        }
    }
    if (!e.extra)
        return;
    if (e.extra->fNotes) {
        std::string now = GetDeckNotesText();
        SetDeckNotesText(e.extra->notes);
        e.extra->notes.swap(now);
        s_notesCommitted = GetDeckNotesText();
    }
    if (e.extra->fFile) {
        StepFile now{g_szDeckPath, g_szDeckTitle, GetDeckFileStamp()};
        const StepFile &f = e.extra->file;
        snprintf(g_szDeckPath, sizeof g_szDeckPath, "%s", f.path.c_str());
        snprintf(g_szDeckTitle, sizeof g_szDeckTitle, "%s", f.title.c_str());
        SetDeckFileStamp(f.stamp);
        e.extra->file = now;
        SetDeckTitle(hwndMain, g_szDeckTitle);
    }
}

/* Undoes or redoes step i: the toggles after it taken back, newest first, the step swapped,
 * the toggles made again, oldest first. */
void FlipStep(int i, HWND hwndMain)
{
    SlotIndex idx;
    for (size_t j = s_entries.size(); j-- > (size_t)i + 1;)
        if (!IsStep(s_entries[j]))
            InvertMarker(s_entries[j], idx);
    Entry &e = s_entries[(size_t)i];
    SwapStep(e, idx, hwndMain);
    e.fDone = !e.fDone;
    for (size_t j = (size_t)i + 1; j < s_entries.size(); j++)
        if (!IsStep(s_entries[j]))
            ReapplyMarker(s_entries[j]);
    /* a one-card step shows its card */
    if (e.iLabelCard >= 0 && e.nChanges == 1 && hwndMain) {
        CardSlot *s = idx.Find(e.one);
        int k = s ? (int)(s - g_pSlots) : -1;
        if (k >= 0 && k < g_nVisible && k != g_iSel)
            SendMessageA(hwndMain, WM_USER, (WPARAM)k, 0);
    }
}

/* The windows after an undo or redo. */
void ShowFlippedDeck(HWND hwndMain)
{
    RefreshDeckInfo(g_hDeckInfo);
    if (hwndMain)
        InvalidateRect(hwndMain, NULL, TRUE);
    SetDeckModified(IsDeckHistoryModified());
    UpdateEditMenu();
}

/* The name of step e as the Edit menu gives it. */
std::string StepName(const Entry &e)
{
    std::string card;
    if (e.iLabelCard >= 0 && e.iLabelCard < g_nCards && g_pCards[e.iLabelCard].pszName) {
        card = g_pCards[e.iLabelCard].pszName;
        while (!card.empty() && card.back() == ' ')
            card.pop_back();
    }
    switch (e.kind) {
    case DECK_STEP_QTY: return "quantity of " + card;
    case DECK_STEP_ENTER_QTY: return "Enter Qty of " + card;
    case DECK_STEP_ZERO_QTY: return "Zero Qty of " + card;
    case DECK_STEP_MASS_ADD: return "Mass Add/Remove";
    case DECK_STEP_WANT_LIST: return "Create Want List";
    case DECK_STEP_BINDER: return "Open Binder";
    case DECK_STEP_NOTES: return "Deck Notes";
    case DECK_STEP_IMPORT: return "Import Deck List";
    default: return "change";
    }
}

/* The notes' hooks, set as the program starts wherever the history is linked in. */
void NotesFocusLost(void) { CommitDeckNotes(); }
struct NotesHooksSetter {
    NotesHooksSetter() { g_deckNotesHooks = {DeckNotesEdited, NotesFocusLost}; }
} s_notesHooksSetter;

}  // namespace

/* ---- recording ------------------------------------------------------------------------- */

void RecordCardStep(int kind, int iSlot)
{
    CheckCardTable();
    CommitDeckNotes();
    if (iSlot < 0 || iSlot >= g_nCards)
        return;
    const CardSlot &s = g_pSlots[iSlot];
    if (kind == DECK_STEP_QTY && s_iMergeCard == s.iCard && s_iLastDone >= 0)
        return;   /* joins the key steps of this card before it */
    Entry &e = PushStep(kind);
    e.iLabelCard = s.iCard;
    e.nChanges = 1;
    e.one = CardQty{s.iCard, iSlot, s.nDeckQty, s.nOwnQty, s.nBinderQty};
    s_iMergeCard = kind == DECK_STEP_QTY ? s.iCard : -1;
    UpdateEditMenu();
}

void BeginBulkStep(int kind)
{
    CheckCardTable();
    CommitDeckNotes();
    EndStepMerge();
    TakeSnapshot(&s_bulk);
    s_bulk.kind = kind;
    s_bulk.file = StepFile{g_szDeckPath, g_szDeckTitle, GetDeckFileStamp()};
}

void EndBulkStep(int fAlways)
{
    if (!s_bulk.fActive)
        return;
    CheckCardTable();
    Entry probe;
    uint32_t n = TakeChanges(s_bulk, probe);
    if (n > 0 || fAlways) {
        Entry &e = PushStep(s_bulk.kind);
        e.nChanges = probe.nChanges;
        e.one = probe.one;
        e.many = std::move(probe.many);
        if (s_bulk.kind == DECK_STEP_WANT_LIST) {
            e.extra.reset(new StepExtra);
            e.extra->fFile = 1;
            e.extra->file = s_bulk.file;
        }
        UpdateEditMenu();
    }
    DropSnapshot(&s_bulk);
}

void CancelBulkStep(void)
{
    DropSnapshot(&s_bulk);
}

void BeginWhiteBorderToggle(void)
{
    CheckCardTable();
    CommitDeckNotes();
    EndStepMerge();
    if (HasSteps())
        TakeSnapshot(&s_toggle);
}

void EndWhiteBorderToggle(int fMerge)
{
    if (!s_toggle.fActive)
        return;
    CheckCardTable();
    /* kept even when it changed nothing now: made again on other quantities, it may */
    Entry probe;
    TakeChanges(s_toggle, probe);
    s_entries.emplace_back(std::move(probe));
    Entry &m = s_entries.back();
    m.type = fMerge ? ENTRY_MERGE : ENTRY_SPLIT;
    m.fDeck = 0;
    DropSnapshot(&s_toggle);
}

void EndStepMerge(void)
{
    s_iMergeCard = -1;
}

void DeckNotesEdited(void)
{
    CheckCardTable();
    if (s_fNotesPending)
        return;
    s_fNotesPending = 1;
    EndStepMerge();
    UpdateEditMenu();
}

void CommitDeckNotes(void)
{
    CheckCardTable();
    if (!s_fNotesPending)
        return;
    s_fNotesPending = 0;
    std::string now = GetDeckNotesText();
    if (now == s_notesCommitted) {
        /* typed and taken back: the deck may be as saved again */
        SetDeckModified(IsDeckHistoryModified());
        UpdateEditMenu();
        return;
    }
    EndStepMerge();
    Entry &e = PushStep(DECK_STEP_NOTES);
    e.extra.reset(new StepExtra);
    e.extra->fNotes = 1;
    e.extra->notes.swap(s_notesCommitted);
    s_notesCommitted.swap(now);
    UpdateEditMenu();
}

/* ---- the deck's life -------------------------------------------------------------------- */

void ClearDeckHistory(int fSaved)
{
    s_fStarted = 1;
    s_generation = g_nCardTableGeneration;
    ResetEntries();
    DropSnapshot(&s_bulk);
    DropSnapshot(&s_toggle);
    s_savedSerial = fSaved ? 0 : NO_SERIAL;
    s_notesCommitted = GetDeckNotesText();
    s_fNotesPending = 0;
    UpdateEditMenu();
}

void MarkDeckHistorySaved(void)
{
    CheckCardTable();
    EndStepMerge();
    s_savedSerial = s_fNotesPending ? NO_SERIAL : DeckSerialNow();
}

int IsDeckHistoryModified(void)
{
    return s_fNotesPending || DeckSerialNow() != s_savedSerial;
}

/* ---- undo and redo ---------------------------------------------------------------------- */

int UndoDeckStep(HWND hwndMain)
{
    CheckCardTable();
    CommitDeckNotes();
    EndStepMerge();
    if (s_iLastDone < 0) {
        UpdateEditMenu();
        return 0;
    }
    int i = s_iLastDone;
    FlipStep(i, hwndMain);
    s_iLastDone = -1;
    for (int j = i - 1; j >= 0; j--)
        if (IsStep(s_entries[(size_t)j])) {
            s_iLastDone = j;
            break;
        }
    ShowFlippedDeck(hwndMain);
    return 1;
}

int RedoDeckStep(HWND hwndMain)
{
    CheckCardTable();
    CommitDeckNotes();
    EndStepMerge();
    int i = FirstUndone();
    if (i < 0) {
        UpdateEditMenu();
        return 0;
    }
    FlipStep(i, hwndMain);
    s_iLastDone = i;
    ShowFlippedDeck(hwndMain);
    return 1;
}

std::string UndoStepName(void)
{
    CheckCardTable();
    if (s_fNotesPending)
        return "Deck Notes";
    return s_iLastDone >= 0 ? StepName(s_entries[(size_t)s_iLastDone]) : std::string();
}

std::string RedoStepName(void)
{
    CheckCardTable();
    if (s_fNotesPending)
        return std::string();   /* the pending edit, once a step, leaves nothing to redo */
    int i = FirstUndone();
    return i >= 0 ? StepName(s_entries[(size_t)i]) : std::string();
}

size_t DeckHistoryBytes(void)
{
    size_t n = s_entries.size() * sizeof(Entry) + s_notesCommitted.capacity();
    for (const Entry &e : s_entries) {
        if (e.many)
            n += e.nChanges * sizeof(CardQty);
        if (e.extra)
            n += sizeof(StepExtra) + e.extra->notes.capacity() + e.extra->file.path.capacity() +
                 e.extra->file.title.capacity();
    }
    return n;
}
