#pragma once
// The column layouts the order and fill reports keep for the user: one segment per report kind in a layout text,
// naming the kind's field-key table, every column's key with its visibility, and the sort column with its
// direction. A layout is a stored user setting: a segment that does not read, or names keys its table lacks,
// gives way to the table's default layout.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

// The label before a segment's sort part (resource string).
constexpr UINT kIdsReportSortLabel = 50003;

// A report kind's column keys in column order between its table name and its closing text "/" + name.
struct ReportFieldKeyTable {
  std::string name;
  std::vector<std::string> keys;
  std::string Closing() const { return "/" + name; }
  // The index of a key, -1 when the table lacks it.
  int Find(const std::string& key) const;
};

// The report kinds' tables; null for a name no kind has.
const std::vector<ReportFieldKeyTable>& GetReportFieldKeyTables();
const ReportFieldKeyTable* FindReportFieldKeyTable(const std::string& name);

// A segment read back: each key's visibility in the table's column order, the keys' indexes in the order the
// segment names them (the user's order of the columns; empty: the table's) and the sort column (-1 none) with its
// direction (1 ascending, -1 descending, 0 none).
struct ReportColumnLayout {
  std::vector<bool> visible;
  std::vector<int> order;
  int sortColumn = -1;
  int sortDirection = 0;
};

// The segment of a table for columns of these visibilities (in the table's column order; none: every key
// visible) and a sort column (-1 none) and direction. The keys go in the order of the key indexes given, any key
// they leave out after them in the table's order.
std::string BuildColumnLayout(const ReportFieldKeyTable& table, const std::vector<bool>& visible, int sortColumn,
                              int sortDirection, const std::vector<int>& order = {});
// The segment from the name's first place to the character after the closing text behind it, and its place; an
// empty text and -1 when either is missing.
std::string FindColumnLayout(const std::string& layout, const std::string& name, const std::string& closing,
                             int& position);
// The layout with the segment of that name (when there is one) removed and the new segment added at its end.
std::string ReplaceColumnLayout(const std::string& layout, const std::string& segment, const std::string& name,
                                const std::string& closing);
// The sort part of a segment: the column of its key in the keys and the direction; (-1, 0) when a part is missing,
// the key is not among the keys, or the part is "0_" (no sort).
std::pair<int, int> ParseSortPart(const std::string& segment, const std::vector<std::string>& keys);
// The table's segment of a layout text read back; FALSE (and the default layout: every column visible, no sort)
// when the layout has no segment of the table, the segment does not read or names a key the table lacks, each
// table's first such fault logged once.
BOOL ReadColumnLayout(const std::string& layout, const ReportFieldKeyTable& table, ReportColumnLayout& out);
