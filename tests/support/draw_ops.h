/* draw_ops.h - picking operations out of a device context's drawing record in tests. */
#ifndef QV_TESTS_DRAW_OPS_H
#define QV_TESTS_DRAW_OPS_H

#include <string>
#include <vector>
#include "testing.h"

/* The TEXT operations of a record, in order. */
std::vector<QvDrawOp> TextOps(const std::vector<QvDrawOp> &ops);
/* The TEXT operations drawn at reference y. */
std::vector<QvDrawOp> TextsAt(const std::vector<QvDrawOp> &ops, int y);
/* The first TEXT operation drawing exactly these bytes, or NULL; points into ops. */
const QvDrawOp *FindText(const std::vector<QvDrawOp> &ops, const std::string &text);
/* The FILL operations whose rectangle starts at y. */
std::vector<QvDrawOp> FillsAt(const std::vector<QvDrawOp> &ops, int y);

#endif
