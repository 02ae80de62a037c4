/* draw_ops.cpp - picking operations out of a drawing record. */
#include "support/draw_ops.h"

std::vector<QvDrawOp> TextOps(const std::vector<QvDrawOp> &ops)
{
    std::vector<QvDrawOp> out;
    for (const QvDrawOp &op : ops)
        if (op.kind == QV_DRAW_TEXT)
            out.push_back(op);
    return out;
}

std::vector<QvDrawOp> TextsAt(const std::vector<QvDrawOp> &ops, int y)
{
    std::vector<QvDrawOp> out;
    for (const QvDrawOp &op : ops)
        if (op.kind == QV_DRAW_TEXT && op.y == y)
            out.push_back(op);
    return out;
}

const QvDrawOp *FindText(const std::vector<QvDrawOp> &ops, const std::string &text)
{
    for (const QvDrawOp &op : ops)
        if (op.kind == QV_DRAW_TEXT && op.text == text)
            return &op;
    return NULL;
}

std::vector<QvDrawOp> FillsAt(const std::vector<QvDrawOp> &ops, int y)
{
    std::vector<QvDrawOp> out;
    for (const QvDrawOp &op : ops)
        if (op.kind == QV_DRAW_FILL && op.rc.top == y)
            out.push_back(op);
    return out;
}
