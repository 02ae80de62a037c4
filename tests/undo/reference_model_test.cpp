/* reference_model_test.cpp - undo and redo against a model that keeps the whole deck after
 * every step: thousands of random sequences of every kind of step (keys and clicks on a
 * card, Enter Qty, Zero Qty, Mass Add/Remove, Create Want List, Open Binder, the notes),
 * with sorts, side views, includes, white-border combining and splitting and saves between
 * them, undone and redone at random.  After every undo or redo the deck (every card's deck,
 * own and binder quantity, the notes, the file and title, the modified flag) must be the
 * model's.
 *
 * The model keeps one whole deck per step (the program's result of the step, taken when it
 * was made) and knows the history's rules by themselves: key steps on one card with nothing
 * between are one step; a new step drops what was undone; combining is no step, but moves
 * quantities, so the model makes every toggle on each deck it keeps, with combining as the
 * card list defines it (pairs by name, side and set letters; merging keeps each printing's
 * own count and gives the kept printing its reprints'; splitting gives each its own back);
 * a binder step leaves the modified flag alone; the state last saved is unmodified. */
#include "undo_fixture.h"

#include <random>

namespace {

/* Combining as the card list defines it, on one deck kept by card. */
struct ReferenceCombine {
    std::vector<std::pair<int, int>> pairs;   /* (kept, reprint), a from the last card down, b upwards */
    std::vector<int> paired;

    ReferenceCombine()
    {
        paired.assign((size_t)g_nCards, 0);
        for (int a = g_nCards - 1; a >= 0; a--)
            for (int b = 0; b < a; b++) {
                const char *ca = g_pCards[a].pszCode, *cb = g_pCards[b].pszCode;
                if (strcmp(g_pCards[a].pszName, g_pCards[b].pszName) != 0 || ca[CODE_SIDE] != cb[CODE_SIDE])
                    continue;
                if (ca[CODE_FIRSTSET] != cb[CODE_SET] && ca[CODE_SET] != cb[CODE_SET])
                    continue;
                if (ca[CODE_FIRSTSET] == '0' && cb[CODE_FIRSTSET] == '0')
                    continue;
                int kept = cb[CODE_FIRSTSET] == '0' ? b : a;
                pairs.push_back({kept, kept == a ? b : a});
                paired[(size_t)a] = paired[(size_t)b] = 1;
            }
    }
    void Apply(DeckState &s, bool merge) const
    {
        if (merge) {
            for (size_t i = 0; i < paired.size(); i++)
                if (paired[i])
                    s.qty[i][1] = s.qty[i][0];
            for (const auto &p : pairs) {
                s.qty[(size_t)p.first][0] = (int)((unsigned)s.qty[(size_t)p.first][0] + (unsigned)s.qty[(size_t)p.second][0]);
                s.qty[(size_t)p.second][0] = 0;
            }
        } else {
            for (size_t i = 0; i < paired.size(); i++)
                if (paired[i]) {
                    s.qty[i][0] = s.qty[i][1];
                    s.qty[i][1] = 0;
                }
        }
    }
};

/* The history as the model keeps it: one deck per step, the one shown, the saved one. */
struct Model {
    std::vector<DeckState> decks;   /* decks[0]: as the history began */
    std::vector<int> deckIds;       /* what a deck file of each would hold: same id, same file */
    int pos = 0;
    int savedId = 0;
    int nextId = 1;
    int mergeCard = -1;             /* the card whose key steps join the step shown */

    void Begin(const DeckState &s)
    {
        decks.assign(1, s);
        deckIds.assign(1, 0);
        pos = 0;
        savedId = 0;
        nextId = 1;
        mergeCard = -1;
    }
    /* A new step whose result the program shows now. */
    void Step(DeckState s, bool binder)
    {
        decks.resize((size_t)pos + 1);
        deckIds.resize((size_t)pos + 1);
        int id = binder ? deckIds[(size_t)pos] : nextId++;
        decks.push_back(s);
        deckIds.push_back(id);
        pos++;
        mergeCard = -1;
    }
    /* A key step on card iCard: joins the step shown when that was one on the same card. */
    void KeyStep(const DeckState &s, int iCard)
    {
        if (mergeCard == iCard && pos > 0)
            decks[(size_t)pos] = s;
        else
            Step(s, false);
        mergeCard = iCard;
    }
    int Modified() const { return deckIds[(size_t)pos] != savedId; }
};

class ReferenceModelTest : public UndoTest {
protected:
    std::mt19937 rng{20240611u};
    int Rand(int n) { return (int)(rng() % (unsigned)n); }

    Model model;
    ReferenceCombine *combine = nullptr;

    /* The program's deck as a step left it (its modified flag is the model's to decide). */
    DeckState Shown() { return State(); }
    void ExpectModel(const char *what, int seq, int op)
    {
        DeckState want = model.decks[(size_t)model.pos];
        want.modified = model.Modified();
        DeckState got = State();
        ASSERT_EQ(got, want) << what << " in sequence " << seq << " at operation " << op;
    }
    /* A view step: no step of the history, but each kept deck gets the toggle. */
    void Toggle(bool merge)
    {
        for (DeckState &d : model.decks)
            combine->Apply(d, merge);
    }

    /* One random operation; returns what it was, for the failure message. */
    const char *RandomOperation(int seq, int op)
    {
        int r = Rand(100);
        if (r < 18) {   /* undo */
            Undo();
            if (model.pos > 0)
                model.pos--;
            model.mergeCard = -1;
            ExpectModel("undo", seq, op);
            return "undo";
        }
        if (r < 30) {   /* redo */
            Redo();
            if (model.pos + 1 < (int)model.decks.size())
                model.pos++;
            model.mergeCard = -1;
            ExpectModel("redo", seq, op);
            return "redo";
        }
        if (g_nVisible > 0 && r < 52) {   /* keys and clicks on a card */
            int k = Rand(g_nVisible);
            if (k != g_iSel && Rand(3) == 0)
                k = g_iSel;   /* often the same card again */
            if (k != g_iSel) {
                Select(k);
                QvPumpMessages();
            }
            int iCard = g_pSlots[g_iSel].iCard;
            static const int kKeys[] = {VK_RIGHT, VK_LEFT, VK_INSERT, VK_DELETE};
            int presses = 1 + Rand(3);
            for (int i = 0; i < presses; i++) {
                if (Rand(4) == 0)
                    SendMessageA(hwnd, WM_CHAR, Rand(2) ? '\r' : '\b', 1);
                else
                    Key(kKeys[Rand(4)]);
            }
            QvPumpMessages();
            model.KeyStep(Shown(), iCard);
            return "keys";
        }
        model.mergeCard = -1;   /* every other operation is a command */
        if (g_nVisible > 0 && r < 57) {
            Select(Rand(g_nVisible));
            EnterQty(std::to_string(Rand(8)));
            model.Step(Shown(), false);
            return "enter qty";
        }
        if (g_nVisible > 0 && r < 61) {
            Select(Rand(g_nVisible));
            Command(IDM_POPUP_ZEROQTY);
            model.Step(Shown(), false);
            return "zero qty";
        }
        if (r < 67) {
            std::vector<int> rarities, sets;
            for (int i = 0; i < 11; i++)
                if (Rand(3) == 0)
                    rarities.push_back(i);
            for (int i = 0; i < 6; i++)
                if (Rand(2) == 0)
                    sets.push_back(i);
            std::vector<std::string> amounts;
            for (int i = 1 + Rand(2); i > 0; i--)
                amounts.push_back(std::to_string(Rand(9) - 3));
            MassAdd(rarities, sets, amounts, Rand(4) != 0, Rand(4) != 0, [&] {
                DeckState s = Shown();
                if (s.qty != model.decks[(size_t)model.pos].qty)   /* an Apply that changed nothing is no step */
                    model.Step(s, false);
            });
            return "mass add";
        }
        if (r < 70) {
            bool ok = Rand(4) != 0;
            WantList(std::to_string(Rand(5)), ok);
            if (ok)
                model.Step(Shown(), false);
            return "want list";
        }
        if (r < 73) {
            std::vector<std::array<int, 2>> cards;
            for (int i = 0; i < g_nCards; i++)
                if (Rand(3) == 0)
                    cards.push_back({i, Rand(4)});
            OpenBinder("binder.deck", cards);
            DeckState s = Shown();
            if (s.qty != model.decks[(size_t)model.pos].qty)
                model.Step(s, true);
            return "binder";
        }
        if (r < 77) {
            TypeNotes(std::string(1, (char)('a' + Rand(26))), true);
            model.Step(Shown(), false);
            return "notes";
        }
        if (r < 80 && g_szDeckPath[0]) {
            Command(IDM_FILE_SAVE);
            model.savedId = model.deckIds[(size_t)model.pos];
            ExpectModel("save", seq, op);
            return "save";
        }
        if (r < 86) {
            bool merge = !g_fCombineWB;
            Command(IDM_VIEW_COMBINEWB);
            Toggle(merge);
            ExpectModel(merge ? "combine" : "split", seq, op);
            return "combine";
        }
        if (r < 93) {
            static const int kSorts[] = {IDM_SORT_NAME, IDM_SORT_TYPE, IDM_SORT_RARITY, IDM_SORT_DESTINY, IDM_SORT_SETS,
                                         IDM_SORT_SIDES};
            Command(kSorts[Rand(6)]);
            ExpectModel("sort", seq, op);
            return "sort";
        }
        static const int kSides[] = {IDM_VIEW_LIGHTONLY, IDM_VIEW_DARKONLY, IDM_VIEW_BOTHSIDES};
        Command(kSides[Rand(3)]);
        ExpectModel("side view", seq, op);
        return "side view";
    }
};

TEST_F(ReferenceModelTest, RandomSequencesOfStepsUndoneAndRedoneGiveBackEveryDeck)
{
    /* what is checked is the deck, not its painting: the windows stay hidden, so that the
       sequences run in seconds */
    for (HWND h : {hwnd, g_hDeckInfo, g_hCardInfo})
        ShowWindow(h, SW_HIDE);
    QvPumpMessages();
    ReferenceCombine rc;
    ASSERT_GE(rc.pairs.size(), 5u) << "the fixture has reprints to combine";
    combine = &rc;
    const int kSequences = 2000, kOperations = 24;
    for (int seq = 0; seq < kSequences; seq++) {
        /* each sequence on a deck of its own, opened from a file with the combining and side
           view the last one left */
        std::vector<std::array<int, 3>> cards;
        for (int i = 0; i < g_nCards; i++)
            if (Rand(2) == 0)
                cards.push_back({i, Rand(4), 0});
        OpenDeck("model.deck", cards, seq % 3 ? "" : "notes\r\nof the deck");
        if (g_fCombineWB != (seq % 4 == 1)) {
            Command(IDM_VIEW_COMBINEWB);   /* before any step: nothing to keep */
        }
        model.Begin(State());
        ASSERT_EQ(model.decks[0].modified, 0);
        std::string ops;
        for (int op = 0; op < kOperations; op++) {
            ops += RandomOperation(seq, op);
            ops += ", ";
            if (HasFatalFailure()) {
                ADD_FAILURE() << "operations: " << ops;
                return;
            }
        }
        /* and all the way back to the deck as opened, and forward again */
        while (model.pos > 0) {
            Undo();
            model.pos--;
            ExpectModel("undo to the start", seq, kOperations);
            if (HasFatalFailure()) {
                ADD_FAILURE() << "operations: " << ops;
                return;
            }
        }
        Undo();   /* nothing left: nothing changes */
        ExpectModel("undo past the start", seq, kOperations);
        while (model.pos + 1 < (int)model.decks.size()) {
            Redo();
            model.pos++;
            ExpectModel("redo to the end", seq, kOperations);
            if (HasFatalFailure()) {
                ADD_FAILURE() << "operations: " << ops;
                return;
            }
        }
    }
}

}  // namespace
