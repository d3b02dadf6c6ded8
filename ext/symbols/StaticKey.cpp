#include "ext/symbols/StaticKey.h"

#include <map>
#include <mutex>
#include <utility>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

struct Known {
  std::mutex mutex;
  std::map<std::string, std::pair<CStockAttr, std::string>> symbols;
};

Known& Symbols() {
  static Known known;
  return known;
}

}  // namespace

CStaticKey::CStaticKey(const std::string& id) {
  std::lock_guard lock(Symbols().mutex);
  auto it = Symbols().symbols.find(id);
  if (it == Symbols().symbols.end()) return;
  m_attr = it->second.first;
  m_extAttr = it->second.second;
  m_known = TRUE;
}

int CStaticKey::GetFieldString(int field, std::string& text) const {
  if (!m_known) return kMissingInt;
  if (field == kFieldSymbolID) {
    text = m_attr.GetID();
    return 0;
  }
  if (field == kSymbolFieldType) {
    text = std::to_string(m_attr.GetSymbolType());
    return m_attr.GetSymbolType();
  }
  return kMissingInt;
}

std::string CStaticKey::GetExtAttrField() const { return m_extAttr; }

void CStaticKey::Register(const CStockAttr& attr, const std::string& extAttr) {
  std::lock_guard lock(Symbols().mutex);
  Symbols().symbols[attr.GetID()] = {attr, extAttr};
}

void CStaticKey::ClearAll() {
  std::lock_guard lock(Symbols().mutex);
  Symbols().symbols.clear();
}
