/*
 * Splits the chart kinds between two lists: the offered list is built from whatever the chosen
 * list lacks, so the chosen one has to be filled first. Item data carries the chart's number,
 * while its name decides whether it is already chosen. After Create, Load fills both lists,
 * OnCommand turns the user's actions into adds, removes and moves, and ChartIDs and SelectChartIDs
 * read the result back.
 */
#include "modes/BidAskChartLists.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/ModeListEntries.h"
#include "platform/ui/Dialog.h"
#include "tick/bidask/BidAskConstants.h"

// The captions must have consecutive string ids in chart order: chart 3 takes the first id plus 3.
std::string CBidAskChartLists::ChartName(UINT chart) {
  return LoadString(static_cast<UINT>(bidask::kStrChartTypeFirst) + chart);
}

BOOL CBidAskChartLists::Create(CDialog* page, const Rects& rects) {
  m_page = page;
  m_offered.CreateListBox(page, IDC_BA2_OFFERED, rects.offered);
  m_chosen.Create(WS_CHILD | WS_VISIBLE, rects.chosen, page, IDC_BA2_CHOSEN);
  return m_move.Create(page, IDC_BA2_UP, rects.up, IDC_BA2_DOWN, rects.down);
}

// Compares captions, not chart numbers, so two charts with the same caption would count as one.
bool CBidAskChartLists::IsChosen(const std::string& text) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (m_chosen.GetText(i) == text) return true;
  return false;
}

// Walks the charts by number, so a removed chart returns to its numeric place, and the selection
// goes back to the first row.
void CBidAskChartLists::FillOffered() {
  m_offered.ResetContent();
  for (UINT chart = 0; chart < static_cast<UINT>(bidask::kChartIdCount); ++chart) {
    const std::string name = ChartName(chart);
    if (IsChosen(name)) continue;
    m_offered.SetItemData(m_offered.AddString(name), chart);
  }
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

// For example, charts {2, 2, 0} with selected {0} give two rows: chart 2 unticked and chart 0
// ticked. The last row, chart 0, is then selected.
void CBidAskChartLists::Load(const std::vector<UINT>& charts, const std::vector<UINT>& selected) {
  m_chosen.ResetContent();
  for (UINT chart : charts) {
    if (chart >= static_cast<UINT>(bidask::kChartIdCount) || IsChosen(ChartName(chart))) continue;
    const int index = m_chosen.AddString(ChartName(chart));
    m_chosen.SetItemData(index, chart);
    m_chosen.SetCheck(index, std::find(selected.begin(), selected.end(), chart) != selected.end() ? 1 : 0);
  }
  FillOffered();
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons();
  UpdateAddRemove();
}

std::vector<UINT> CBidAskChartLists::ChartIDs() const {
  std::vector<UINT> charts;
  for (int i = 0; i < m_chosen.GetCount(); ++i) charts.push_back(static_cast<UINT>(m_chosen.GetItemData(i)));
  return charts;
}

std::vector<UINT> CBidAskChartLists::SelectChartIDs() const {
  std::vector<UINT> selected;
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (m_chosen.GetCheck(i) == 1) selected.push_back(static_cast<UINT>(m_chosen.GetItemData(i)));
  return selected;
}

// The focus is moved off a button before that button is disabled, since a disabled control holding
// the focus would no longer take keys. Add is enabled before the focus can be sent to it for an
// empty chosen list.
void CBidAskChartLists::UpdateAddRemove() {
  if (m_page == nullptr) return;
  CWnd* add = m_page->GetDlgItem(IDC_BA2_ADD);
  CWnd* remove = m_page->GetDlgItem(IDC_BA2_REMOVE);
  if (m_offered.GetCount() == 0 && remove != nullptr) m_page->GotoDlgCtrl(remove);
  if (add != nullptr) add->EnableWindow(m_offered.GetCount() > 0);
  if (m_chosen.GetCount() == 0 && add != nullptr) m_page->GotoDlgCtrl(add);
  if (remove != nullptr) remove->EnableWindow(m_chosen.GetCount() > 0);
}

// With three rows and the first selected only Down is enabled; with a single row, or no selection,
// neither is.
void CBidAskChartLists::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const int count = m_chosen.GetCount();
  const bool valid = selected >= 0 && selected < count;
  m_move.Up().EnableWindow(valid && selected > 0);
  m_move.Down().EnableWindow(valid && selected < count - 1);
}

void CBidAskChartLists::OnAdd() {
  if (!ListHasSelection(m_page, m_offered)) {
    UpdateAddRemove();
    return;
  }
  const int from = m_offered.GetCurSel();
  const std::string name = m_offered.GetText(from);
  // A name already chosen is not inserted a second time; the focus goes to Remove before Add is
  // disabled.
  if (IsChosen(name)) {
    if (CWnd* remove = m_page->GetDlgItem(IDC_BA2_REMOVE)) m_page->GotoDlgCtrl(remove);
    if (CWnd* add = m_page->GetDlgItem(IDC_BA2_ADD)) add->EnableWindow(FALSE);
    return;
  }
  // After the selected chart; at the end when none is selected.
  const int at = m_chosen.GetCurSel() >= 0 ? m_chosen.GetCurSel() + 1 : m_chosen.GetCount();
  // With row 1 of four selected, the new chart becomes row 2 and the later rows shift down. It
  // starts ticked and selected, so several adds in a row keep their order.
  const int index = m_chosen.InsertString(at, name);
  m_chosen.SetItemData(index, m_offered.GetItemData(from));
  m_chosen.SetCheck(index, 1);
  m_chosen.SetCurSel(index);
  UpdateMoveButtons();
  // The offered row goes last, because its text and chart number are read through the same index
  // above.
  DeleteListEntry(m_offered, from);
  UpdateAddRemove();
}

void CBidAskChartLists::OnRemove() {
  if (!ListHasSelection(m_page, m_chosen)) {
    UpdateAddRemove();
    return;
  }
  const int from = m_chosen.GetCurSel();
  DeleteListEntry(m_chosen, from);
  UpdateMoveButtons();
  // Must follow the deletion: while the chart is still in the chosen list, it would be left out of
  // the offered one.
  FillOffered();
  UpdateAddRemove();
}

void CBidAskChartLists::OnMove(int step) {
  if (!ListHasSelection(m_page, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  // Text, chart and tick move together; nothing at the ends.
  if (MoveListEntry(m_chosen, from, from + step) < 0) return;
  // Which move buttons are enabled depends on the selected row's position, which has just changed.
  UpdateMoveButtons();
}

// The low word holds the control's id and the high word its notification code. A button's click
// counts as handled even when it had nothing to act on.
BOOL CBidAskChartLists::OnCommand(WPARAM wParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_BA2_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_BA2_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  switch (id) {
    case IDC_BA2_ADD:
      OnAdd();
      return TRUE;
    case IDC_BA2_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_BA2_UP:
      OnMove(-1);
      return TRUE;
    case IDC_BA2_DOWN:
      OnMove(1);
      return TRUE;
    default:
      return FALSE;
  }
}
