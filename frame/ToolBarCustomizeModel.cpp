#include "frame/ToolBarCustomizeModel.h"

#include <algorithm>

#include "frame/MainFrameIds.h"

namespace {
constexpr UINT kExcluded[] = {6017, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 25341, 25342, 25343};
}

BOOL CToolBarCustomizeModel::IsExcluded(UINT id) {
  return std::find(std::begin(kExcluded), std::end(kExcluded), id) != std::end(kExcluded) ? TRUE : FALSE;
}

std::string CToolBarCustomizeModel::ItemText(UINT id, const std::function<std::string(UINT)>& loadString) {
  if (!loadString) return std::string();
  if (id == 0 || id == kSeparatorPseudoId) return loadString(IDS_SEPARATOR_TEXT);
  const std::string text = loadString(id);
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

int CToolBarCustomizeModel::Clamp(int index, const std::vector<UINT>& list) {
  if (list.empty() || index < 0) return -1;
  return std::min(index, static_cast<int>(list.size()) - 1);
}

int CToolBarCustomizeModel::OrderOf(UINT id) const {
  auto it = std::find(m_customizable.begin(), m_customizable.end(), id);
  return it == m_customizable.end() ? -1 : static_cast<int>(it - m_customizable.begin());
}

void CToolBarCustomizeModel::Init(const std::vector<UINT>& customizable, const std::vector<UINT>& barIds,
                                  int textOption) {
  m_customizable = customizable;
  m_bar = barIds;
  for (UINT& id : m_bar)
    if (id == kSeparatorPseudoId) id = 0;
  m_available.clear();
  for (UINT id : m_customizable) {
    if (IsExcluded(id)) continue;
    if (id != 0 && std::find(m_bar.begin(), m_bar.end(), id) != m_bar.end()) continue;
    m_available.push_back(id);
  }
  m_textOption = textOption;
  m_availableSel = m_available.empty() ? -1 : 0;
  m_barSel = m_bar.empty() ? -1 : 0;
}

BOOL CToolBarCustomizeModel::Add() {
  if (!CanAdd()) return FALSE;
  const UINT id = m_available[static_cast<size_t>(m_availableSel)];
  if (m_bar.empty()) {
    m_bar.push_back(id);
    m_barSel = 0;
  } else if (m_barSel < 0) {
    m_bar.push_back(id);
    m_barSel = static_cast<int>(m_bar.size()) - 1;
  } else {
    m_bar.insert(m_bar.begin() + m_barSel + 1, id);
    ++m_barSel;
  }
  if (id != 0) {
    m_available.erase(m_available.begin() + m_availableSel);
    m_availableSel = Clamp(m_availableSel, m_available);
  }
  return TRUE;
}

BOOL CToolBarCustomizeModel::Remove() {
  if (!CanRemove()) return FALSE;
  const UINT id = m_bar[static_cast<size_t>(m_barSel)];
  m_bar.erase(m_bar.begin() + m_barSel);
  m_barSel = Clamp(m_barSel, m_bar);
  const int order = OrderOf(id);
  if (id != 0 && order >= 0 && !IsExcluded(id)) {
    auto pos = std::find_if(m_available.begin(), m_available.end(),
                            [this, order](UINT other) { return OrderOf(other) >= order; });
    m_available.insert(pos, id);
    if (m_availableSel < 0) m_availableSel = 0;
  }
  return TRUE;
}

BOOL CToolBarCustomizeModel::MoveUp() {
  if (!CanMoveUp()) return FALSE;
  std::swap(m_bar[static_cast<size_t>(m_barSel)], m_bar[static_cast<size_t>(m_barSel - 1)]);
  --m_barSel;
  return TRUE;
}

BOOL CToolBarCustomizeModel::MoveDown() {
  if (!CanMoveDown()) return FALSE;
  std::swap(m_bar[static_cast<size_t>(m_barSel)], m_bar[static_cast<size_t>(m_barSel + 1)]);
  ++m_barSel;
  return TRUE;
}
