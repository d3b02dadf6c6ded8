#pragma once
// The sub-window kinds the tick sheet's pages offer: kinds 1 to 50 without those never offered, in kind order
// rearranged by the tick mode's insert table (each pair's first kind moved just before its second), and the
// sub-chart choice of a layout.

#include <vector>

// The offered kinds; kinds 45 and 46 only with withSystemKinds.
std::vector<int> GetOfferedTickKinds(bool withSystemKinds);
// The sub-chart kinds of layout 1-5: the offered kinds without kind 1 outside layout 1 and without kind 2 in
// layouts 4 and 5.
std::vector<int> GetTickSubchartKinds(int layout);
// The kind a layout's sub-chart list selects: keep when it is still offered there, else the layout's default
// (layout 1 kind 1, layouts 2 and 3 kind 2, layouts 4 and 5 kind 3). keep 0: the default.
int SelectTickSubchart(int layout, int keep);
