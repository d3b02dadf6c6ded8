#pragma once
// The fitting of an order or fill report's visible columns to its client width, on their measured widths: a
// shortage is taken from key columns down to their minimums, spare room is spread over the resizable columns.

#include <utility>
#include <vector>

struct ReportFitColumn {
  // The column's item index, which key columns name.
  int item = -1;
  // Its measured width, which the fitting changes.
  int width = 0;
  bool resizable = true;
};

// Fits the columns (in column order) to the client width. With a shortage the key columns (item index, minimum
// width), in list order, give up width down to their minimums until none remains; a key column that is not among
// the columns changes nothing. With spare room and spread set, the resizable columns share it, the first ones a
// pixel more each until the remainder is used. The spare before fitting.
int FitReportColumns(std::vector<ReportFitColumn>& columns, int clientWidth, bool spread,
                     const std::vector<std::pair<int, int>>& keyColumns);
