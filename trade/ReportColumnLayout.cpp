/*
 * Turns a report's column settings into a text segment and back, with the key tables as the common
 * vocabulary. Building writes the name, the key and flag pairs, the sort label, the sort part and
 * the closing text; replacing puts such a segment into the full layout text. Reading finds the
 * segment by name, checks its shape and then its keys, and hands out a result only when everything
 * has passed. Column indexes here are positions in a table's key list, so writer and reader must
 * work with the same table.
 */
#include "trade/ReportColumnLayout.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr char kSeparator = ',';
constexpr char kSegmentEnd = ';';
constexpr char kSortJoin = '_';
constexpr const char* kVisible = "1";
constexpr const char* kHidden = "0";
constexpr const char* kNoSort = "0_";
constexpr int kAscending = 1;
constexpr int kDescending = -1;

// A direction of a sort part: 1 or -1, 0 for any other text.
int DirectionOf(const std::string& text) {
  // The whole text must match, so "+1" or "01" counts as no direction.
  if (text == "1") return kAscending;
  if (text == "-1") return kDescending;
  return 0;
}

// The reason completes the sentence of the log line, so callers pass a verb phrase such as "names
// a key twice".
void LogOnce(const std::string& table, const char* why) {
  static std::mutex mutex;
  static std::set<std::string> logged;
  std::lock_guard lock(mutex);
  // The set is keyed by table name alone and lives as long as the process, so a second, different
  // fault of the same table is not logged. The mutex covers both the set and the log call.
  if (!logged.insert(table).second) return;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "the column layout of %s %s: its default layout is shown", table.c_str(), why);
}

}  // namespace

int ReportFieldKeyTable::Find(const std::string& key) const {
  const auto it = std::find(keys.begin(), keys.end(), key);
  return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

// The position of a key is the column index used by visibilities, orders and sort columns. The
// names and keys are also written into layout texts: renaming a key makes a segment that holds the
// old one fail to read, while a newly added key is merely absent from it and stays visible.
const std::vector<ReportFieldKeyTable>& GetReportFieldKeyTables() {
  static const std::vector<ReportFieldKeyTable> tables = {
      {"CFXOPTOIClassificationQueryData",
       {"ASSORTMENT", "CONTRACT", "BS", "MATCHDATE", "AUTHNO", "MATCHNO", "MATCHPRICE", "OI", "OIPL", "RTPRICE",
        "HOLDINGEARNESTMONEY", "ORIGINALEARNESTMONEY", "BALANCE"}},
      {"CFXOPTOICollectQueryData",
       {"ASSORTMENT", "CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "HOLDINGEARNESTMONEY",
        "ORIGINALEARNESTMONEY", "BALANCE"}},
      {"CFXOPTOIRealTimeQueryData", {"CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "BALANCE"}},
      {"CFXOPTOIYesterdayQueryData", {"CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "BALANCE"}},
      {"CFXOPTOffsetQueryData", {"CONTRACT", "MATCHDATE", "AUTHNO", "MATCHNO", "BS", "MATCHPRICE", "MATCHVOL", "OFFSETPL"}},
      {"CFinanceDetailPreData",
       {"ID", "TYPE", "MATCHVOL", "MATCHPRICE", "MATCHDATE", "COLLATERAL", "GUARANTEE", "PRESERVERATIO",
        "REFERPRESERVERATIO", "RTPRICE"}},
      {"CFinanceQueryPreData",
       {"ID", "TYPE", "AMOUNT", "BIDDATE", "COLLATERAL", "GUARANTEE", "PREPRESERVERATIO", "PRESERVERATIO", "PRICE"}},
      {"CMatchArrangeByAuthNoData", {"NO", "STOCK", "BSTYPE", "MATCHPRICE", "MATCHVOL", "MATCHAMOUNT", "RTPRICE"}},
      {"CMatchFutOptQueryData",
       {"TIME", "NO", "ID", "TYPE", "EQUEL", "NOTE", "ASKPRICE", "ASKAMOUNT", "STATE", "BIDPRICE", "BIDAMOUNT",
        "VOLREMAIN", "PRICE", "SOURCE"}},
      {"CMatchQueryData",
       {"NO", "ID", "TYPE", "BIDAMOUNT", "BIDPRICE", "BIDTOTAL", "BIDTIME", "PRICE", "PRICEFLUCTUATION", "VOLUME",
        "SOURCE"}},
      {"CMatchSortDataTime",
       {"TIME", "NO", "ID", "TYPE", "NOTE", "ASKPRICE", "ASKAMOUNT", "STATE", "BIDPRICE", "BIDAMOUNT", "VOLREMAIN",
        "PRICE", "SOURCE"}},
      {"CMatchSortDataID",
       {"TIME", "NO", "ID", "TYPE", "NOTE", "ASKPRICE", "ASKAMOUNT", "STATE", "BIDPRICE", "BIDAMOUNT", "VOLREMAIN",
        "PRICE", "SOURCE"}},
      {"CMatchStatisticsByBSData", {"STOCK", "BSTYPE", "MATCHPRICE", "MATCHVOL", "MATCHAMOUNT", "RTPRICE"}},
      {"CMatchTradeMergerData",
       {"NO", "ID", "TYPE", "ASKAMOUNT", "ASKPRICE", "ASKTIME", "BIDAMOUNT", "VOLREMAIN", "ADDUPAMOUNT", "BIDPRICE",
        "BIDTOTAL", "BIDTIME", "SOURCE"}},
      {"CStoreQueryData",
       {"ID", "PRICERT", "PRICECHANGERATIO", "CASHPRE", "CASHBUY", "CASHSELL", "CASHREMAINDER", "CASHUSABILITY",
        "AGENTPRE", "AGENTBUY", "AGENTSELL", "AGENTREMAINDER", "AGENTUSABILITY", "CERTIFICATEPRE", "CERTIFICATEBUY",
        "CERTIFICATESELL", "CERTIFICATEREMAINDER", "CERTIFICATEUSABILITY", "EQUEL"}},
  };
  // The list is built on the first call and never changes, which keeps the table pointers handed
  // out by the lookup by name valid.
  return tables;
}

const ReportFieldKeyTable* FindReportFieldKeyTable(const std::string& name) {
  for (const ReportFieldKeyTable& table : GetReportFieldKeyTables())
    if (table.name == name) return &table;
  return nullptr;
}

// For a table T with keys A, B, C, visibilities shown, hidden, shown, order 2, 0 and a descending
// sort on column 1, the result is "T,C,1,A,1,B,0,label,-1_B,/T;", where label stands for the
// resource string.
std::string BuildColumnLayout(const ReportFieldKeyTable& table, const std::vector<bool>& visible, int sortColumn,
                              int sortDirection, const std::vector<int>& order) {
  std::vector<size_t> keys;
  // Marks the keys already taken from the order, so an index that is out of range or repeated is
  // dropped and each key is written exactly once.
  std::vector<bool> placed(table.keys.size(), false);
  for (int index : order)
    if (index >= 0 && static_cast<size_t>(index) < table.keys.size() && !placed[static_cast<size_t>(index)]) {
      placed[static_cast<size_t>(index)] = true;
      keys.push_back(static_cast<size_t>(index));
    }
  for (size_t i = 0; i < table.keys.size(); ++i)
    if (!placed[i]) keys.push_back(i);
  std::string segment = table.name + kSeparator;
  for (size_t i : keys) {
    // An empty list shows every key, but a list that is merely too short hides the keys past its
    // end.
    const bool shown = visible.empty() || (i < visible.size() && visible[i]);
    segment += table.keys[i] + kSeparator + (shown ? kVisible : kHidden) + kSeparator;
  }
  segment += LoadString(kIdsReportSortLabel) + kSeparator;
  if (sortColumn >= 0 && sortColumn < static_cast<int>(table.keys.size()) && sortDirection != 0)
    segment += std::string(sortDirection > 0 ? "1" : "-1") + kSortJoin + table.keys[static_cast<size_t>(sortColumn)];
  else
    segment += kNoSort;
  return segment + kSeparator + table.Closing() + kSegmentEnd;
}

// This is a plain text search, so the caller chooses how exact the name is. A name passed with its
// separator does not match the closing text, where the segment end follows the name.
std::string FindColumnLayout(const std::string& layout, const std::string& name, const std::string& closing,
                             int& position) {
  position = -1;
  const size_t start = name.empty() ? std::string::npos : layout.find(name);
  if (start == std::string::npos || closing.empty()) return std::string();
  // The search starts at the name, so a closing text standing earlier in the layout is passed
  // over.
  const size_t close = layout.find(closing, start);
  if (close == std::string::npos) return std::string();
  // The character after the closing text: the segment's end.
  const size_t end = std::min(layout.size(), close + closing.size() + 1);
  // Set only once both ends are found; callers test the position to learn whether there was a
  // segment.
  position = static_cast<int>(start);
  return layout.substr(start, end - start);
}

std::string ReplaceColumnLayout(const std::string& layout, const std::string& segment, const std::string& name,
                                const std::string& closing) {
  if (layout.empty()) return segment;
  int position = -1;
  const std::string old = FindColumnLayout(layout, name, closing, position);
  std::string rest = layout;
  // The length of the found text includes the character after the closing text, so the old segment
  // goes with its end mark and its neighbours still join cleanly. The new one is appended, which
  // may change the order of the segments; reading does not depend on it, as it searches by name.
  if (position >= 0) rest.erase(static_cast<size_t>(position), old.size());
  return rest + segment;
}

// Finds the label first and takes the text between the next two separators. From "label,-1_B,/T"
// it gets "-1_B", splits it into "-1" and "B", and returns B's index with -1.
std::pair<int, int> ParseSortPart(const std::string& segment, const std::vector<std::string>& keys) {
  const std::string label = LoadString(kIdsReportSortLabel);
  const size_t at = label.empty() ? std::string::npos : segment.find(label);
  if (at == std::string::npos) return {-1, 0};
  const size_t first = segment.find(kSeparator, at + label.size());
  if (first == std::string::npos) return {-1, 0};
  const size_t second = segment.find(kSeparator, first + 1);
  if (second == std::string::npos) return {-1, 0};
  const std::string part = segment.substr(first + 1, second - first - 1);
  // Splits at the first join character, so the direction ends there and the key keeps whatever
  // follows.
  const size_t join = part.find(kSortJoin);
  if (join == std::string::npos) return {-1, 0};
  const int direction = DirectionOf(part.substr(0, join));
  const auto key = std::find(keys.begin(), keys.end(), part.substr(join + 1));
  if (direction == 0 || key == keys.end()) return {-1, 0};
  return {static_cast<int>(key - keys.begin()), direction};
}

BOOL ReadColumnLayout(const std::string& layout, const ReportFieldKeyTable& table, ReportColumnLayout& out) {
  // The default is set before the search, so a layout without this table's segment returns FALSE
  // with a usable result and no log entry.
  out = ReportColumnLayout();
  out.visible.assign(table.keys.size(), true);
  int position = -1;
  std::string segment = FindColumnLayout(layout, table.name + kSeparator, table.Closing(), position);
  if (position < 0) return FALSE;
  // The common exit for a segment that exists but is rejected: it logs, restores the default and
  // returns FALSE, so each check below can leave in one statement.
  const auto fault = [&](const char* why) {
    LogOnce(table.name, why);
    out = ReportColumnLayout();
    out.visible.assign(table.keys.size(), true);
    return FALSE;
  };
  // The search takes whatever character follows the closing text, or nothing at the end of the
  // layout, so the end mark has to be checked here.
  if (segment.empty() || segment.back() != kSegmentEnd) return fault("does not end its segment");
  // Without its end mark the last part can be compared directly with the closing text.
  segment.pop_back();
  // Four parts are fixed: name, label, sort part and closing text. The rest must be pairs, so a
  // segment of three keys splits into 10 parts and 10 - 4 is even. The size test comes first
  // because the later ones index back from the end.
  const std::vector<std::string> parts = SplitAll(segment, kSeparator);
  const std::string label = LoadString(kIdsReportSortLabel);
  // The name, key and flag pairs, the label, the sort part, the closing text.
  if (parts.size() < 4 || parts.front() != table.name || parts.back() != table.Closing() ||
      parts[parts.size() - 3] != label || (parts.size() - 4) % 2 != 0)
    return fault("does not read");
  // Keys the segment leaves out stay visible and are missing from the order; building a segment
  // from that order puts them last.
  std::vector<bool> visible(table.keys.size(), true);
  std::vector<bool> seen(table.keys.size(), false);
  std::vector<int> order;
  // The bound stops before the label, the sort part and the closing text. With 10 parts the keys
  // are at 1, 3 and 5, each followed by its flag.
  for (size_t i = 1; i + 3 < parts.size(); i += 2) {
    const int column = table.Find(parts[i]);
    if (column < 0) return fault("names a key its table lacks");
    if (seen[static_cast<size_t>(column)]) return fault("names a key twice");
    if (parts[i + 1] != kVisible && parts[i + 1] != kHidden) return fault("does not read");
    seen[static_cast<size_t>(column)] = true;
    visible[static_cast<size_t>(column)] = parts[i + 1] == kVisible;
    order.push_back(column);
  }
  const std::string& sort = parts[parts.size() - 2];
  int sortColumn = -1, direction = 0;
  // The parser gives -1 both for no sort and for a sort it cannot read, so the plain no-sort text
  // is ruled out first and a -1 after that is a fault.
  if (sort != kNoSort) {
    std::tie(sortColumn, direction) = ParseSortPart(segment, table.keys);
    if (sortColumn < 0) return fault("names a sort it cannot read");
  }
  // The result is filled from locals only after the last check, so no half-read segment reaches
  // the caller.
  out.visible = visible;
  out.order = std::move(order);
  out.sortColumn = sortColumn;
  out.sortDirection = direction;
  return TRUE;
}
