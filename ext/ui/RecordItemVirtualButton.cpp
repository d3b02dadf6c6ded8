#include "ext/ui/RecordItemVirtualButton.h"

#include <utility>

CRecordItemVirtualButton::CRecordItemVirtualButton(std::unique_ptr<CActionArgs> actions, int buttonWidth, int gap)
    : m_actions(std::move(actions)), m_buttonWidth(buttonWidth) {
  LayOut(buttonWidth, gap);
}

void CRecordItemVirtualButton::LayOut(int buttonWidth, int gap) {
  if (m_actions == nullptr) return;
  for (int i = 0, x = 0; i < m_actions->GetCount(); ++i, x += buttonWidth + gap)
    m_actions->GetAt(i)->SetExtent(x, x + buttonWidth);
}

void CRecordItemVirtualButton::GetFaces(std::vector<ReportCellButton>* faces) const {
  if (faces == nullptr || m_actions == nullptr) return;
  for (int i = 0; i < m_actions->GetCount(); ++i) {
    const CArgs* button = m_actions->GetAt(i);
    const auto face = m_faces.find(button->GetValue());
    if (face == m_faces.end()) continue;
    faces->push_back({button->GetExtentLeft(), button->GetExtentRight(), face->second, button->IsEnabled() != FALSE});
  }
}
