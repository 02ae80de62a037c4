/* quantity.h - a quantity held inside what the program stores (0 ... MAX_QTY). */
#ifndef QV_CARDDB_QUANTITY_H
#define QV_CARDDB_QUANTITY_H

#include "carddb/cardtable.h"

/* Holds a quantity inside 0 ... MAX_QTY. */
inline int ClampQty(long long qty)
{
    return qty < 0 ? 0 : qty > MAX_QTY ? MAX_QTY : (int)qty;
}

#endif /* QV_CARDDB_QUANTITY_H */
