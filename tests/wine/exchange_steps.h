/* exchange_steps.h - the deck both programs of the Windows smoke test build and save
 * (scripts/windows-check.sh): the keys pressed on the card list and the notes typed, so
 * the Linux and the Windows program make the same deck from the shipped data. */
#ifndef QV_TESTS_WINE_EXCHANGE_STEPS_H
#define QV_TESTS_WINE_EXCHANGE_STEPS_H

struct ExchangeKey {
    int vk;     /* virtual key sent to the main window as WM_KEYDOWN */
    int times;
};

/* Three of the first card, one of the card two rows below and two of the last card. */
static const ExchangeKey kExchangeKeys[] = {
    {0x24 /* VK_HOME */, 1}, {0x27 /* VK_RIGHT */, 3}, {0x28 /* VK_DOWN */, 2}, {0x27 /* VK_RIGHT */, 1},
    {0x23 /* VK_END */, 1},  {0x27 /* VK_RIGHT */, 2},
};

/* The deck notes: two lines and an empty one, in the edit box's CR LF form. */
static const char kExchangeNotes[] = "opening hand\r\n\r\nlast line";

#endif
