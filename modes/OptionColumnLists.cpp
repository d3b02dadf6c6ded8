#include "modes/OptionColumnLists.h"

#include <algorithm>

#include "modes/ModeListEntries.h"
#include "modes/ModePP_Option_2.h"
#include "modes/OptionSheetConstants.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The lists' texts among the option pages' strings (see the sheet's first page).
constexpr UINT kOptColTextOffered = 22;
constexpr UINT kOptColTextChosen = 23;
constexpr UINT kOptColTextAdd = 24;
constexpr UINT kOptColTextRemove = 25;

std::string OptColText(UINT text) { return LoadString(IDS_MODE_OPTION_TEXT_FIRST + text); }

}  // namespace

void COptionColumnLists::BuildLabels(CDialogTemplate& tpl, const Rects& titles, const CRect& add, const CRect& remove) {
  tpl.Static(0, OptColText(kOptColTextOffered), titles.offered);
  tpl.Static(0, OptColText(kOptColTextChosen), titles.chosen);
  tpl.Button(IDC_OPT2_ADD, OptColText(kOptColTextAdd), add);
  tpl.Button(IDC_OPT2_REMOVE, OptColText(kOptColTextRemove), remove);
}

BOOL COptionColumnLists::Create(CDialog* page, const Rects& rects) {
  m_page = page;
  m_offered.CreateListBox(page, IDC_OPT2_OFFERED, rects.offered);
  m_chosen.CreateListBox(page, IDC_OPT2_CHOSEN, rects.chosen);
  return m_move.Create(page, IDC_OPT2_UP, rects.up, IDC_OPT2_DOWN, rects.down);
}

void COptionColumnLists::EnableItem(int id, bool enable) {
  if (CWnd* item = m_page->GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

void COptionColumnLists::Focus(int id) { m_page->GotoDlgCtrl(m_page->GetDlgItem(id)); }

bool COptionColumnLists::IsChosen(const std::string& text) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (!IsPlaceholder(i) && m_chosen.GetText(i) == text) return true;
  return false;
}

bool COptionColumnLists::IsPlaceholder(int index) const {
  return index >= 0 && index < m_chosen.GetCount() && m_chosen.GetItemData(index) == kOptionPlaceholderData;
}

void COptionColumnLists::FillOffered() {
  m_offered.ResetContent();
  for (UINT field : kOptionOfferedFields) {
    const std::string name = CModePP_Option_2::FieldName(field);
    if (name.empty() || IsChosen(name)) continue;
    const int index = m_offered.AddString(name);
    m_offered.SetItemData(index, field);
  }
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

void COptionColumnLists::Load(const std::vector<UINT>& titleIds) {
  m_chosen.ResetContent();
  // A stored column the title library has no name for is not shown, so storing the list drops it.
  for (UINT field : titleIds) {
    const std::string name = CModePP_Option_2::FieldName(field);
    if (name.empty()) continue;
    m_chosen.SetItemData(m_chosen.AddString(name), field);
  }
  m_chosen.SetItemData(m_chosen.AddString(kOptionColumnPlaceholder), kOptionPlaceholderData);
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons();
  FillOffered();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  UpdateAddRemove();
}

std::vector<UINT> COptionColumnLists::ChosenIds() const {
  std::vector<UINT> ids;
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (!IsPlaceholder(i)) ids.push_back(static_cast<UINT>(m_chosen.GetItemData(i)));
  return ids;
}

void COptionColumnLists::UpdateAddRemove() {
  const bool canAdd = m_offered.GetCount() > 0;
  if (!canAdd) Focus(IDC_OPT2_REMOVE);
  EnableItem(IDC_OPT2_ADD, canAdd);
  const bool canRemove = m_chosen.GetCount() > 0 && !IsPlaceholder(m_chosen.GetCurSel());
  if (!canRemove) Focus(IDC_OPT2_ADD);
  EnableItem(IDC_OPT2_REMOVE, canRemove);
}

void COptionColumnLists::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const int count = m_chosen.GetCount();
  if (selected < 0 || selected >= count) {
    m_move.Up().EnableWindow(FALSE);
    m_move.Down().EnableWindow(FALSE);
    return;
  }
  m_move.Up().EnableWindow(selected > 0 && !IsPlaceholder(selected));
  m_move.Down().EnableWindow(selected < count - 2);
}

void COptionColumnLists::OnAdd() {
  if (!ListHasSelection(m_page, m_offered)) return;
  const int from = m_offered.GetCurSel();
  const std::string name = m_offered.GetText(from);
  if (IsChosen(name)) {
    Focus(IDC_OPT2_REMOVE);
    EnableItem(IDC_OPT2_ADD, false);
    return;
  }
  // Before the selected column, so adding with the blank entry selected appends in order.
  const int at = std::max(m_chosen.GetCurSel(), 0);
  m_chosen.SetItemData(m_chosen.InsertString(at, name), m_offered.GetItemData(from));
  m_chosen.SetCurSel(at + 1);
  UpdateMoveButtons();
  const int count = m_offered.GetCount();
  m_offered.DeleteString(from);
  // The next field stays selected (the first after the last; none once the list is empty).
  m_offered.SetCurSel(count <= 1 ? -1 : from + 1 < count ? from : 0);
  if (m_offered.GetCount() == 0 && IsPlaceholder(m_chosen.GetCurSel())) m_chosen.SetCurSel(m_chosen.GetCurSel() - 1);
  UpdateMoveButtons();
  UpdateAddRemove();
}

void COptionColumnLists::OnRemove() {
  if (!ListHasSelection(m_page, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  if (IsPlaceholder(from)) return;
  const int count = m_chosen.GetCount();
  m_chosen.DeleteString(from);
  // None when the only column went, the one above when the last column went, else the next column.
  m_chosen.SetCurSel(count == 2 ? -1 : from == count - 2 ? from - 1 : from);
  FillOffered();
  UpdateMoveButtons();
  UpdateAddRemove();
}

void COptionColumnLists::OnMove(int step) {
  if (!ListHasSelection(m_page, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  const int to = from + step;
  if (to < 0 || to >= m_chosen.GetCount()) return;
  // The blank entry stays last: next to it only the selection moves.
  if (IsPlaceholder(from) || IsPlaceholder(to)) {
    m_chosen.SetCurSel(to);
  } else {
    MoveListEntry(m_chosen, from, to);
  }
  UpdateMoveButtons();
  UpdateAddRemove();
}

BOOL COptionColumnLists::OnCommand(WPARAM wParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_OPT2_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_OPT2_OFFERED && code == LBN_SELCHANGE) {
    const bool there = m_offered.GetCurSel() >= 0 && IsChosen(m_offered.GetText(m_offered.GetCurSel()));
    if (there) Focus(IDC_OPT2_REMOVE);
    EnableItem(IDC_OPT2_ADD, !there);
    return TRUE;
  }
  if (id == IDC_OPT2_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  switch (id) {
    case IDC_OPT2_ADD:
      OnAdd();
      return TRUE;
    case IDC_OPT2_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_OPT2_UP:
      OnMove(-1);
      return TRUE;
    case IDC_OPT2_DOWN:
      OnMove(1);
      return TRUE;
    default:
      return FALSE;
  }
}
