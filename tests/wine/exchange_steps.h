/* exchange_steps.h - the deck both programs of the Windows smoke test build and save
 * (scripts/windows-check.sh): the keys pressed on the card list and the notes typed, so
 * the Linux and the Windows program make the same deck from the shipped data. */
#ifndef QV_TESTS_WINE_EXCHANGE_STEPS_H
#define QV_TESTS_WINE_EXCHANGE_STEPS_H

struct ExchangeKey {
    int vk;       /* virtual key sent to the main window as WM_KEYDOWN */
    int times;
    int command;  /* with vk 0: a menu command sent as WM_COMMAND instead, times times */
};

/* Undo and Redo (Edit menu). */
#define EXCHANGE_UNDO 40200
#define EXCHANGE_REDO 40201

/* Three of the first card, one of the card two rows below and two of the last card: four
 * of the last taken back by one Undo (one step), then two, undone and done again. */
static const ExchangeKey kExchangeKeys[] = {
    {0x24 /* VK_HOME */, 1, 0}, {0x27 /* VK_RIGHT */, 3, 0}, {0x28 /* VK_DOWN */, 2, 0}, {0x27 /* VK_RIGHT */, 1, 0},
    {0x23 /* VK_END */, 1, 0},  {0x27 /* VK_RIGHT */, 4, 0}, {0, 1, EXCHANGE_UNDO},       {0x27 /* VK_RIGHT */, 2, 0},
    {0, 1, EXCHANGE_UNDO},      {0, 1, EXCHANGE_REDO},
};

/* Sends step k to the main window: its key or its command, as often as it says. */
template <typename SendFn> void SendExchangeStep(const ExchangeKey &k, SendFn send)
{
    for (int i = 0; i < k.times; i++)
        if (k.vk)
            send(0x0100 /* WM_KEYDOWN */, k.vk, 1);
        else
            send(0x0111 /* WM_COMMAND */, k.command, 0);
}

/* The deck notes: two lines and an empty one, in the edit box's CR LF form. */
static const char kExchangeNotes[] = "opening hand\r\n\r\nlast line";

#endif
