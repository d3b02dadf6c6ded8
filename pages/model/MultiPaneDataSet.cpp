/*
 * Looks up and deep-copies a frame's panes. Assignment builds the whole new list aside before
 * touching the target, then takes the plain settings through CopySettingsFrom.
 */
#include "pages/model/MultiPaneDataSet.h"

#include <new>

CPaneData* CMultiPaneDataSet::GetPane(int i) const {
  if (i < 0 || i >= static_cast<int>(m_panes.size())) return nullptr;
  return m_panes[i].get();
}

CMultiPaneDataSet& CMultiPaneDataSet::operator=(const CMultiPaneDataSet& other) {
  if (this == &other) return *this;
  PaneArray copies;
  try {
    for (const auto& pane : other.m_panes) {
      auto copy = std::make_unique<CPaneData>();
      // A null entry becomes a default pane, so the copy keeps the source's count and tab
      // positions.
      if (pane) *copy = *pane;
      copies.push_back(std::move(copy));
    }
  } catch (const std::bad_alloc&) {
    // The copies made so far go with `copies`; the target stays as it was.
    return *this;
  }
  // Frees the old panes; pointers GetPane gave out earlier dangle.
  m_panes = std::move(copies);
  CopySettingsFrom(other);
  return *this;
}

void CMultiPaneDataSet::CopySettingsFrom(const CMultiPaneDataSet& other) {
  m_active = other.m_active;
  m_multiSync = other.m_multiSync;
  m_assignTab = other.m_assignTab;
  m_showTab = other.m_showTab;
  m_rotate = other.m_rotate;
  m_rotateTime = other.m_rotateTime;
  m_showModeTB = other.m_showModeTB;
}
