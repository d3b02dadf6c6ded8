#include "pages/modules/KeyBoardMap.h"

#include <iterator>
#include <utility>

#include "pages/modules/ModuleConstants.h"

namespace {
std::function<int()> g_orderReturnClass;

std::string KeyText(int code) { return std::string(1, kKeyMapPrefix) + std::to_string(code); }
}  // namespace

void CKeyBoardMap::SetOrderReturnClassSource(std::function<int()> source) { g_orderReturnClass = std::move(source); }

int CKeyBoardMap::GetOrderReturnClass() { return g_orderReturnClass ? g_orderReturnClass() : kOrderReturnClassNone; }

BOOL CKeyBoardMap::LoadKeyMap(int kind, int keyboardType) {
  m_map.clear();
  m_kind = kind;
  auto addAll = [this](const auto& table, const std::string& prefix) {
    for (const KeyMapCode& code : table) m_map[prefix + code.digits] = code.number;
  };
  switch (kind) {
    case kKeyMapKindPage:
      for (int code = kKeyMapFirstCode; code <= kKeyMapLastRunCode; ++code)
        m_map[KeyText(code)] = code - kKeyMapFirstCode;
      m_map[KeyText(kKeyMapExtraCode)] = kKeyMapExtraValue;
      return TRUE;
    case kKeyMapKindFrame:
      addAll(kKeyMapFrameCodes, std::string());
      return TRUE;
    case kKeyMapKindKChart:
      return LoadKChartMap(keyboardType);
    case kKeyMapKindTick: {
      const std::string prefix(1, keyboardType == 0 ? kKeyMapTickPrefix0 : kKeyMapTickPrefixOther);
      for (int code = kKeyMapTickRunFirstCode; code <= kKeyMapTickRunLastCode; ++code)
        m_map[prefix + std::to_string(code)] = kKeyMapTickRunFirstKind + code - kKeyMapTickRunFirstCode;
      addAll(kKeyMapTickCodes, prefix);
      return TRUE;
    }
    case kKeyMapKindBidAsk:
      addAll(kKeyMapBidAskCodes, std::string());
      return TRUE;
    case kKeyMapKindTranslate:
      addAll(kKeyMapTranslateCodes, std::string());
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CKeyBoardMap::Lookup(const std::string& text, int& number) const {
  const auto it = m_map.find(text);
  if (it == m_map.end()) return FALSE;
  if (m_kind == kKeyMapKindPage && text == KeyText(kKeyMapOrderReturnCode)) {
    const int orderReturn = GetOrderReturnClass();
    if (orderReturn == kOrderReturnClassNone || orderReturn == kOrderReturnClassNoMatch) return FALSE;
  }
  number = it->second;
  return TRUE;
}

BOOL CKeyBoardMap::TranslateCode(const std::string& text, std::string& code) const {
  code.clear();
  const auto it = m_map.find(text);
  if (it == m_map.end()) return FALSE;
  if (it->second >= 0 && it->second < static_cast<int>(std::size(kKeyMapTranslatedCodes)))
    code = kKeyMapTranslatedCodes[it->second];
  return TRUE;
}

BOOL CKeyBoardMap::LoadKChartMap(int keyboardType) {
  if (keyboardType != 0 && keyboardType != 1) return TRUE;  // an unknown variant leaves the map empty
  const char prefix = keyboardType == 0 ? kKeyMapKChartPrefix0 : kKeyMapKChartPrefix1;
  auto add = [&](const KeyMapCode& code) { m_map[std::string(1, prefix) + code.digits] = code.number; };
  for (const KeyMapCode& code : kKeyMapKChartShared) add(code);
  if (keyboardType == 0) {
    for (const KeyMapCode& code : kKeyMapKChartType0) add(code);
  } else {
    for (const KeyMapCode& code : kKeyMapKChartType1) add(code);
  }
  return TRUE;
}
