#pragma once
// The actions (cancels, changes, fills) under an order row, as the order-list and order-history answers both send
// them: each attribute's slot is where the request classes read it, so the two answers share one table.

#include "plugins/tradeservice/ParserEngine.h"

namespace stock {
inline const ParseField kOrderActionFields[] = {
    {"Action", 1, -1, 0},  {"CreateTime", 1, -1, 1}, {"Qcancel", 1, -1, 2},  {"Qcurrent", 1, -1, 3},
    {"ODID", 1, -1, 4},    {"TDate", 1, -1, 5},      {"TT", 1, -1, 6},       {"StockID", 1, -1, 7},
    {"BS", 1, -1, 8},      {"OT", 1, -1, 9},         {"Price", 1, -1, 10},   {"Qmatched", 1, -1, 11},
    {"OrderNo", 1, -1, 12}, {"MatchTime", 1, -1, 13}, {"Fee", 1, -1, 14},    {"Tax", 1, -1, 15},
    {"OID", 1, -1, 16},    {"OMID", 1, -1, 17},      {"CID", 1, -1, 18},     {"Source", 1, -1, 19},
    {"ConfirmTime", 1, -1, 20}, {"", 0, 0, 0}};
}  // namespace stock
