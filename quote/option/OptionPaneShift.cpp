// COptionPaneWnd: the four column-shift buttons over the grids' headers. A grid whose columns do not all show
// has a right button at the right end of its header and, once shifted, a left button at the left end; the
// buttons (and the left and right arrow keys) shift the columns a step. In the chain both grids shift together
// and the settings keep the first column; in the arbitrage layout each grid shifts alone; the spread view's grid
// has its two buttons one above the other beside its header.

#include <algorithm>
#include <tuple>
#include <utility>

#include "config/ColorSet.h"
#include "controls/GridConstants.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
#include "quote/option/ShiftArrowButton.h"

using namespace option;

namespace {

constexpr UINT kShiftIds[] = {kShiftCallRightId, kShiftPutRightId, kShiftCallLeftId, kShiftPutLeftId};

}  // namespace

BOOL COptionPaneWnd::CreateShiftButtons() {
  m_shiftStrip = std::make_unique<CBitmap>();
  // Without its picture a button still frames itself and works.
  m_shiftStrip->LoadFromFile(GetResBitmapPath(kShiftStripBitmap));
  for (size_t i = 0; i < m_shiftButtons.size(); ++i) {
    m_shiftButtons[i] = std::make_unique<CShiftArrowButton>();
    if (!m_shiftButtons[i]->Create(CRect(), this, kShiftIds[i], m_shiftStrip.get())) return FALSE;
    if (m_toolTip)
      m_toolTip->AddTool(kShiftIds[i], LoadString(i < 2 ? IDS_OPTION_SHIFT_RIGHT : IDS_OPTION_SHIFT_LEFT));
  }
  return TRUE;
}

CShiftArrowButton* COptionPaneWnd::GetShiftButton(UINT id) const {
  for (size_t i = 0; i < m_shiftButtons.size(); ++i)
    if (kShiftIds[i] == id) return m_shiftButtons[i].get();
  return nullptr;
}

const CBitmap* COptionPaneWnd::GetShiftStrip() const { return m_shiftStrip.get(); }

void COptionPaneWnd::PlaceShiftButtons() {
  for (const auto& button : m_shiftButtons)
    if (!button || button->GetSafeHwnd() == nullptr) return;
  CShiftArrowButton* callRight = GetShiftButton(kShiftCallRightId);
  CShiftArrowButton* putRight = GetShiftButton(kShiftPutRightId);
  CShiftArrowButton* callLeft = GetShiftButton(kShiftCallLeftId);
  CShiftArrowButton* putLeft = GetShiftButton(kShiftPutLeftId);
  const auto hideAll = [this] {
    for (const auto& button : m_shiftButtons) button->ShowWindow(SW_HIDE);
  };
  const auto show = [](CShiftArrowButton* button, BOOL shown) { button->ShowWindow(shown ? SW_SHOW : SW_HIDE); };
  const auto place = [](CShiftArrowButton* button, int left, const CRect& part) {
    button->MoveWindow(CRect(left, part.top, left + kShiftButtonWidth, part.bottom), TRUE);
  };
  for (const auto& button : m_shiftButtons) button->EnableWindow(TRUE);
  if (m_nViewType == kViewSpread) {
    COptGrid* grid = m_spreadGrid.get();
    CRect header;
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || grid->GetColumnCount() == 0 || !grid->GetHeaderRect(&header)) {
      hideAll();
      return;
    }
    show(putRight, FALSE);
    show(putLeft, FALSE);
    CRect window;
    grid->GetWindowRect(&window);
    ::ScreenToClient(GetSafeHwnd(), &window);
    header.OffsetRect(window.left, window.top);
    const int half = header.Height() / 2;
    callRight->MoveWindow(CRect(header.right, header.top, header.right + kShiftButtonWidth, header.top + half), TRUE);
    callLeft->MoveWindow(CRect(header.right, header.top + half, header.right + kShiftButtonWidth, header.bottom), TRUE);
    BOOL lastWhole = FALSE, firstWhole = FALSE;
    const int last = grid->GetLastShownColumn(&lastWhole);
    const int first = grid->GetFirstShownColumn(&firstWhole);
    const bool allRight = last == grid->GetColumnCount() - 1 && lastWhole;
    const bool allLeft = first == 0 && firstWhole;
    show(callRight, !(allRight && allLeft));
    show(callLeft, !(allRight && allLeft));
    callRight->EnableWindow(!allRight);
    callLeft->EnableWindow(!allLeft);
    if (allLeft) grid->SetLayoutMode(kLayoutFromFirst);
    return;
  }
  if (!m_callGrid || !m_putGrid) return;
  COptionModeData* data = GetOptionModeData();
  if (m_bShowArbitrage && !m_bTransposed) {
    if (m_callGrid->GetColumnCount() == 0 || m_nColumnCount == 0) {
      hideAll();
      return;
    }
    for (auto [grid, right, left, part] : {std::tuple{m_callGrid.get(), callRight, callLeft, m_rcCallHeader},
                                           std::tuple{m_putGrid.get(), putRight, putLeft, m_rcPutHeader}}) {
      place(right, std::max(part.right - kShiftButtonWidth, part.left + kShiftButtonWidth), part);
      BOOL lastWhole = FALSE, firstWhole = FALSE;
      const int last = grid->GetLastShownColumn(&lastWhole);
      show(right, !(last == grid->GetColumnCount() - 1 && lastWhole));
      const int first = grid->GetFirstShownColumn(&firstWhole);
      if (first == 0 && firstWhole) {
        show(left, FALSE);
        grid->SetLayoutMode(grid == m_callGrid.get() ? kLayoutFromFirst : (data != nullptr ? data->GetGridAlign() : kLayoutFromFirst));
      } else {
        place(left, part.left, part);
        show(left, TRUE);
      }
    }
    return;
  }
  if (m_nColumnCount == 0) {
    hideAll();
    return;
  }
  // A single side's right button stays clear of its side switch.
  CKVCustomizeComboBox* sideBox = m_nViewType == kViewCalls ? m_callSideSelector.get()
                                  : m_nViewType == kViewPuts ? m_putSideSelector.get()
                                                             : nullptr;
  CRect box;
  if (sideBox != nullptr && sideBox->GetSafeHwnd() != nullptr && sideBox->IsWindowVisible()) {
    sideBox->GetWindowRect(&box);
    ::ScreenToClient(GetSafeHwnd(), &box);
  }
  for (auto [right, part] : {std::pair{callRight, m_rcCallHeader}, std::pair{putRight, m_rcPutHeader}}) {
    int left = part.right - kShiftButtonWidth;
    if (!box.IsRectEmpty() && left < box.right) left = box.right;
    place(right, std::max(left, part.left + kShiftButtonWidth), part);
  }
  COptGrid* grid = m_nViewType == kViewPuts ? m_putGrid.get() : m_callGrid.get();
  BOOL lastWhole = FALSE, firstWhole = FALSE;
  m_nLastVisibleColumn = grid->GetLastShownColumn(&lastWhole);
  const bool allRight = m_nLastVisibleColumn == grid->GetColumnCount() - 1 && lastWhole;
  show(callRight, !allRight && !m_rcCallHeader.IsRectEmpty());
  show(putRight, !allRight && !m_rcPutHeader.IsRectEmpty());
  const int first = grid->GetFirstShownColumn(&firstWhole);
  m_nFirstScrollColumn = std::max(first, 0);
  if (first == 0 && firstWhole) {
    show(callLeft, FALSE);
    show(putLeft, FALSE);
    if (data != nullptr) data->SetGridAlign(kLayoutFromFirst);
    m_callGrid->SetLayoutMode(kLayoutFromFirst);
    m_putGrid->SetLayoutMode(kLayoutFromFirst);
    return;
  }
  place(callLeft, m_rcCallHeader.left, m_rcCallHeader);
  place(putLeft, m_rcPutHeader.left, m_rcPutHeader);
  show(callLeft, !m_rcCallHeader.IsRectEmpty());
  show(putLeft, !m_rcPutHeader.IsRectEmpty());
}

BOOL COptionPaneWnd::OnShiftCommand(UINT id) {
  if (GetShiftButton(id) == nullptr) return FALSE;
  const bool right = id == kShiftCallRightId || id == kShiftPutRightId;
  const int mode = right ? kLayoutFromLast : kLayoutFromFirst;
  const UINT step = right ? ID_GRID_SCROLL_RIGHT : ID_GRID_SCROLL_LEFT;
  const auto shift = [mode, step](COptGrid* grid) {
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
    grid->SetLayoutMode(mode);
    grid->ScrollColumns(step);
  };
  if (m_nViewType == kViewSpread) {
    // Only the call-side pair stands beside the spread grid.
    if (id != kShiftCallRightId && id != kShiftCallLeftId) return TRUE;
    shift(m_spreadGrid.get());
    PlaceShiftButtons();
    SetModified(2, TRUE, FALSE);
    if (m_spreadGrid) m_spreadGrid->Invalidate(FALSE);
    return TRUE;
  }
  if (m_bShowArbitrage && !m_bTransposed) {
    COptGrid* grid = id == kShiftCallRightId || id == kShiftCallLeftId ? m_callGrid.get() : m_putGrid.get();
    shift(grid);
    PlaceShiftButtons();
    SetModified(2, TRUE, FALSE);
    if (grid != nullptr) grid->Invalidate(FALSE);
    return TRUE;
  }
  shift(m_callGrid.get());
  shift(m_putGrid.get());
  if (COptionModeData* data = GetOptionModeData()) {
    data->SetGridAlign(mode);
    if (m_callGrid) data->SetFirstCol(m_callGrid->GetFirstScrollColumn());
  }
  PlaceShiftButtons();
  SetModified(2, TRUE, FALSE);
  if (m_bTransposed) RefreshVisibleRows();
  InvalidateStrip(m_rcStrikes);
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()})
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  return TRUE;
}

BOOL COptionPaneWnd::OnShiftKey(UINT key) {
  if (!m_callGrid || m_callGrid->GetSafeHwnd() == nullptr) return FALSE;
  BOOL whole = FALSE;
  if (key == VK_LEFT) {
    m_callGrid->GetFirstShownColumn(&whole);
    if (m_callGrid->GetFirstScrollColumn() == 0 && whole) return FALSE;
    return OnShiftCommand(kShiftCallLeftId);
  }
  if (key == VK_RIGHT) {
    const int last = m_callGrid->GetLastShownColumn(&whole);
    if (last == m_callGrid->GetColumnCount() - 1 && whole) return FALSE;
    return OnShiftCommand(kShiftCallRightId);
  }
  return FALSE;
}
