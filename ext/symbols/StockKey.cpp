#include "ext/symbols/StockKey.h"

#include <mutex>

#include "platform/core/StrFormat.h"

namespace {

struct InfoLists {
  std::mutex mutex;
  std::map<int, CInfoArray> lists;
};

InfoLists& Lists() {
  static InfoLists lists;
  return lists;
}

}  // namespace

std::string CStockAttr::GetEMGStockFormat(int /*field*/, double value) const {
  return StrFormat("%.*f", m_emgDecimals, value);
}

int CStockKey::GetField(int field) const {
  auto it = m_fields.find(field);
  return it == m_fields.end() ? kMissingInt : it->second.number;
}

int CStockKey::GetFieldString(int field, std::string& text, int /*mode*/) const {
  auto it = m_fields.find(field);
  if (it == m_fields.end()) {
    text.clear();
    return kMissingInt;
  }
  text = it->second.hasText ? it->second.text : StrFormat("%d", it->second.number);
  return it->second.number;
}

void CStockKey::SetField(int field, int value) { m_fields[field] = Value{value, std::string(), false}; }

void CStockKey::SetField(int field, int value, const std::string& text) { m_fields[field] = Value{value, text, true}; }

BOOL CStockKey::IsShowStockValueFieldAsVol(int symbolType) { return symbolType == 7 || symbolType == 8; }

int CStockKey::GetTradeTime(int index) const {
  if (index < 0 || index > 3) return kMissingInt;
  return m_tradeTimes[index];
}

void CStockKey::SetTradeTime(int index, int hhmmhhmm) {
  if (index >= 0 && index <= 3) m_tradeTimes[index] = hhmmhhmm;
}

CInfoArray CStockKey::GetInfoArray(int type) const {
  std::lock_guard lock(Lists().mutex);
  auto it = Lists().lists.find(type);
  return it == Lists().lists.end() ? CInfoArray() : it->second;
}

void CStockKey::SetInfoArray(int type, const CInfoArray& entries) {
  std::lock_guard lock(Lists().mutex);
  if (entries.empty())
    Lists().lists.erase(type);
  else
    Lists().lists[type] = entries;
}
