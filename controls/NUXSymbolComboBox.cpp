#include "controls/NUXSymbolComboBox.h"

#include "controls/SymbolBoxIds.h"

namespace {
constexpr int kListRows = 10;
constexpr int kRowHeight = 18;
}

CNUXSymbolComboBox::~CNUXSymbolComboBox() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CNUXSymbolComboBox::CreateSymbolBox(CWnd* parent, UINT id, const CRect& rect, CWnd* owner,
                                         CSymbolBoxSearch::Sources sources) {
  if (!CreateComboEdit(parent, id, rect, owner)) return FALSE;
  m_search = std::make_unique<CSymbolBoxSearch>(m_family, std::move(sources));
  m_search->SetTarget(GetSafeHwnd());
  if (!m_list.CreateList(this)) return FALSE;
  m_list.SetChooseHandler([this](int index) { ChooseRow(index); });
  return TRUE;
}

void CNUXSymbolComboBox::Refill() {
  m_list.SetItems(m_search->GetItems(), kSymbolListSeparator, m_moreText, kSymbolListMore);
}

void CNUXSymbolComboBox::ShowList() {
  Refill();
  const int rows = std::max(kListRows, std::min(m_list.GetCount(), 20));
  const CRect box = GetEditScreenRect();
  m_list.Popup(box, std::max(box.Width(), 200), rows * kRowHeight + 4);
}

void CNUXSymbolComboBox::HideList() {
  if (m_list.IsPoppedUp()) m_list.Hide();
}

LRESULT CNUXSymbolComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYMBOL_SEARCH_RESULT) {
    std::unique_ptr<CSearchResultParam> param(reinterpret_cast<CSearchResultParam*>(wParam));
    if (m_search && m_search->OnSearchResult(std::move(param))) {
      Refill();
      if (m_popupWhileTyping && !m_list.IsPoppedUp() && m_list.GetCount() > 0) ShowList();
    }
    return 0;
  }
  return CComboEdit::WindowProc(message, wParam, lParam);
}

void CNUXSymbolComboBox::OnTimer(UINT_PTR id) {
  if (id != kSymbolSearchTimerId) {
    CComboEdit::OnTimer(id);
    return;
  }
  // The frame's box searches once after the last change; the edit bar's box keeps ticking while focused.
  if (m_family != CSymbolBoxSearch::Family::Edit) KillTimer(kSymbolSearchTimerId);
  if (m_search && m_search->OnTimerTick(GetEditText())) {
    Refill();
    if (m_popupWhileTyping && !m_list.IsPoppedUp() && m_list.GetCount() > 0) ShowList();
  }
}

void CNUXSymbolComboBox::OnDestroy() {
  KillTimer(kSymbolSearchTimerId);
  if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
  CComboEdit::OnDestroy();
}

void CNUXSymbolComboBox::OnEditChanged() {
  // Each change restarts the timer, so the search runs 500 ms after the last key.
  SetTimer(kSymbolSearchTimerId, kSymbolSearchTimerMs);
}

void CNUXSymbolComboBox::OnEditFocus(BOOL gained) {
  if (gained) {
    m_savedText = GetEditText();
    SetCaretToEnd();
    SetTimer(kSymbolSearchTimerId, kSymbolSearchTimerMs);
  } else {
    KillTimer(kSymbolSearchTimerId);
  }
}

void CNUXSymbolComboBox::OnDropDown() {
  if (m_list.IsPoppedUp()) {
    HideList();
    return;
  }
  m_search->StartSearch(GetEditText());
  ShowList();
}

int CNUXSymbolComboBox::OnEditKey(UINT vk) {
  switch (vk) {
    case VK_ESCAPE:
      HideList();
      SetEditText(m_savedText);
      return 1;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      if (!m_list.IsPoppedUp()) {
        OnDropDown();
        return 1;
      }
      m_list.MoveSelection(vk == VK_UP ? -1 : vk == VK_DOWN ? 1 : vk == VK_PRIOR ? -kListRows : kListRows);
      return 1;
    case VK_RETURN:
      if (m_list.IsPoppedUp() && m_list.GetCurSel() >= 0) {
        const std::string item = m_list.GetText(m_list.GetCurSel());
        if (item == kSymbolListMore) {
          if (m_onMore) m_onMore();
        } else if (item != kSymbolListSeparator) {
          SetEditText(item);
        }
        HideList();
        OnBeforeListExecute();
        Execute();
        return 1;
      }
      HideList();
      return 0;
    default:
      return 0;
  }
}

void CNUXSymbolComboBox::ChooseRow(int index) {
  const std::string item = m_list.GetText(index);
  if (item == kSymbolListSeparator) return;
  if (item == kSymbolListMore) {
    if (m_onMore) m_onMore();
  } else {
    SetEditText(item);
  }
  HideList();
  OnBeforeListExecute();
  Execute();
}
