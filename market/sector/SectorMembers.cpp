/*
 * Turns a key's data-base item into a group text, the group text into symbol ids, and the ids into
 * one comma-separated list, each function taking the result of the one before.
 */
#include "market/sector/SectorMembers.h"

#include <cstring>

#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"

namespace sector {

std::string ReadMemberText(CStockKey* key, int item, bool refresh) {
  if (key == nullptr) return std::string();
  if (refresh) key->UpdateDBData(item, std::string());
  const std::vector<std::string>* texts = key->GetDBItemStringArrayAt(item, 0);
  return texts != nullptr && !texts->empty() ? texts->front() : std::string();
}

std::vector<std::string> ResolveMembers(const std::string& groupText) {
  std::vector<std::string> ids;
  if (groupText.empty()) return ids;
  HQBaseAttr* records = nullptr;
  int count = 0;
  if (HQGetBaseAttrs(groupText, &records, &count, 1)) {
    for (int i = 0; i < count; ++i) {
      const char* id = records[i].info.id;
      // The length is bounded by the field's size, because an id that fills it need not end in a
      // zero.
      const std::string text(id, strnlen(id, sizeof(records[i].info.id)));
      if (!text.empty()) ids.push_back(text);
    }
  }
  // Outside the if, so it also runs after a failed call; deleting a null pointer does nothing.
  delete[] records;
  return ids;
}

std::string JoinIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  return joined;
}

}  // namespace sector
