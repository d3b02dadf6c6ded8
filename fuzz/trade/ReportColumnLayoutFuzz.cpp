// A kept column-layout text of any bytes, as a user's stored settings might hold it: every report kind's segment
// is read, never a crash; a segment read back has one flag per key of its table and a sort column of the table
// or none, names each key at most once in the user's column order, and written out again it reads back the same
// (the keys it left out after the ones it named, in the table's order).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "fuzz/QuietLog.h"
#include "trade/ReportColumnLayout.h"

namespace {

bool Prepare() {
  QuietMainLog();
  return kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW") != FALSE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  if (!ready) std::abort();
  const std::string layout(reinterpret_cast<const char*>(data), size);
  for (const ReportFieldKeyTable& table : GetReportFieldKeyTables()) {
    ReportColumnLayout read;
    const BOOL ok = ReadColumnLayout(layout, table, read);
    if (read.visible.size() != table.keys.size()) std::abort();
    if (read.sortColumn < -1 || read.sortColumn >= static_cast<int>(table.keys.size())) std::abort();
    if ((read.sortColumn < 0) != (read.sortDirection == 0)) std::abort();
    if (!ok) continue;
    std::vector<int> order = read.order;
    std::vector<bool> named(table.keys.size(), false);
    for (int key : order) {
      if (key < 0 || key >= static_cast<int>(table.keys.size()) || named[static_cast<size_t>(key)]) std::abort();
      named[static_cast<size_t>(key)] = true;
    }
    for (size_t key = 0; key < named.size(); ++key)
      if (!named[key]) order.push_back(static_cast<int>(key));
    const std::string again = BuildColumnLayout(table, read.visible, read.sortColumn, read.sortDirection, read.order);
    ReportColumnLayout back;
    if (!ReadColumnLayout(again, table, back) || back.visible != read.visible || back.sortColumn != read.sortColumn ||
        back.sortDirection != read.sortDirection || back.order != order)
      std::abort();
    int position = -1;
    const std::string replaced =
        ReplaceColumnLayout(layout, again, table.name, table.Closing());
    if (FindColumnLayout(replaced, table.name, table.Closing(), position).empty()) std::abort();
  }
  return 0;
}
