#include "pages/modules/KeyBoardMap.h"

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
  if (kind == kKeyMapKindKChart) return LoadKChartMap(keyboardType);
  if (kind == kKeyMapKindTick) {
    auto tickText = [](int code) { return std::string(1, kKeyMapTickPrefix) + std::to_string(code); };
    for (int code = kKeyMapTickKindFirst; code <= kKeyMapTickKindLast; ++code) m_map[tickText(code)] = code;
    for (int code : kKeyMapTickCodes) m_map[tickText(code)] = code;
    m_map[tickText(kKeyMapTickEndCode)] = kKeyMapTickEndKind;
    return TRUE;
  }
  if (kind != kKeyMapKindPage) return FALSE;
  for (int code = kKeyMapFirstCode; code <= kKeyMapLastRunCode; ++code) m_map[KeyText(code)] = code - kKeyMapFirstCode;
  m_map[KeyText(kKeyMapExtraCode)] = kKeyMapExtraValue;
  return TRUE;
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
