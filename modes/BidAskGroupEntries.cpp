/*
 * Fills a combo box with the sub-groups of one group type, and packs four on/off boxes into one
 * decimal number. The caller finds an entry's symbols by the box's index, which holds only while
 * the box keeps its rows in the order they were added.
 */
#include "modes/BidAskGroupEntries.h"

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskConstants.h"

namespace {

// The decimal digit of DataType each of the four boxes stands for, thousands first.
constexpr int kDataTypeDigits[kBidAskDataTypeBoxes] = {1000, 100, 10, 1};

}  // namespace

std::vector<std::string> FillBidAskGroupEntries(CComboBox* box, const std::string& symbol) {
  std::vector<std::string> entries;
  if (box == nullptr) return entries;
  box->ResetContent();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return entries;
  const int type = bidask::kStatisticsGroupType;
  int selected = -1;
  for (int g = 0; g < lists->GetGroupCount(type); ++g) {
    std::string name;
    if (!lists->GetGroupInfo(type, g, name)) continue;
    for (const std::string& sub : lists->GetSubGroups(type, name)) {
      int handle = 0;
      // A sub-group is looked up by group and sub-group name joined with a comma.
      if (!lists->GetGroupHandle(type, name + "," + sub, handle, 0)) continue;
      const int count = lists->GetGroupSymbolCount(handle);
      // A sub-group without symbols is no entry.
      if (count <= 0) continue;
      std::string joined;
      for (int s = 0; s < count; ++s) {
        SymbolRecord record;
        if (!lists->GetGroupSymbolInfo(handle, s, record)) continue;
        if (!joined.empty()) joined += ",";
        joined += record.GetID();
      }
      box->AddString(lists->GetSubGroupTitle(type, name, sub));
      entries.push_back(joined);
      // The whole joined text must match, order included: "A,B" does not select an entry "B,A".
      if (joined == symbol) selected = static_cast<int>(entries.size()) - 1;
    }
  }
  // Without any entries the index stays -1 and nothing is selected.
  if (selected < 0 && !entries.empty()) selected = 0;
  box->SetCurSel(selected);
  return entries;
}

// Any non-zero state counts as on: states {1, 0, 1, 0} give 1000 + 10 = 1010.
int BidAskDataTypeOf(const std::array<int, kBidAskDataTypeBoxes>& states) {
  int dataType = 0;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i] != 0) dataType += kDataTypeDigits[i];
  return dataType;
}
