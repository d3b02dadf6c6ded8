// COptionPaneWnd: printing and print preview. The pane prints what the screen shows: its own drawing, then each
// child window that is on show painted into the same picture at its place (the grids, the selectors, the scroll
// bar and the cycle button while the rows exceed the page, the shift buttons that are up, the spread type's
// radio buttons), and copies the picture to the target in one piece.

#include <algorithm>

#include "config/ColorSet.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/PrintMessage.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionPaneWnd.h"
#include "quote/option/ShiftArrowButton.h"
#include "util/TileBlit.h"

using namespace option;

void COptionPaneWnd::PrintPane(CDC* dc, int scale, int /*page*/, const CRect& /*area*/, int dx, int dy) {
  if (dc == nullptr) return;
  const CPoint before = dc->OffsetViewportOrg(dx, dy);
  PrintContent(dc, scale);
  dc->SetViewportOrg(before.x, before.y);
}

void COptionPaneWnd::PrintContent(CDC* dc, int /*scale*/) {
  if (dc == nullptr) return;
  if (m_pColorSet == nullptr) m_pColorSet = GetWndColorSet(this);
  if (m_pColorSet == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const BOOL preview = IsInPrintPreview();
  CDC* mem = GetMemDC(client.Width(), client.Height(), !preview);
  // Without a picture to compose in nothing is printed.
  if (mem == nullptr || mem == dc) return;
  // Not cleared for preview, so filled whole before anything is drawn.
  mem->FillSolidRect(client, m_pColorSet->GetColor(kClrBackground));
  if (!IsReady()) return;
  DrawSequence(*mem);
  PrintChildren(*mem, client);
  BlitInTiles(dc, mem, client.left, client.top, client.right, client.bottom, preview);
}

void COptionPaneWnd::PrintChildren(CDC& dc, const CRect& client) {
  // A child's place in the pane; empty for one that is hidden or not made.
  const auto placeOf = [this](CWnd* child) {
    CRect place;
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) return place;
    child->GetWindowRect(&place);
    ::ScreenToClient(GetSafeHwnd(), &place);
    return place;
  };
  const auto at = [&dc](const CRect& place, const auto& draw) {
    const CPoint before = dc.OffsetViewportOrg(place.left, place.top);
    draw();
    dc.SetViewportOrg(before.x, before.y);
  };
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get(), static_cast<COptGrid*>(m_spreadGrid.get())}) {
    const CRect place = placeOf(grid);
    if (!place.IsRectEmpty()) at(place, [&] { grid->Paint(dc); });
  }
  // The boards print as panes do; the contract window paints itself with its children.
  for (const EmbeddedWnd& embedded : m_embedded) {
    const CRect place = placeOf(embedded.wnd);
    if (place.IsRectEmpty()) continue;
    at(place, [&] {
      if (auto* pane = dynamic_cast<CPaneWnd*>(embedded.wnd))
        pane->PrintContent(&dc, 1);
      else
        embedded.wnd->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(&dc), PRF_CLIENT | PRF_CHILDREN);
    });
  }
  // The selectors; the product selector even before it has a place.
  for (CKVCustomizeComboBox* box : {m_productSelector.get(), m_pageSelector.get(), m_callSideSelector.get(),
                                    m_putSideSelector.get(), m_underlyingSelector.get(), m_spreadPageSelector.get(),
                                    m_gapSelector.get()}) {
    CRect place = placeOf(box);
    if (place.IsRectEmpty() && box != m_productSelector.get()) continue;
    place.right = std::min(place.right, client.right);
    // Whole above the bottom edge, its visible part when cut by it, nothing below it.
    if (place.top >= client.bottom) continue;
    const int visible = place.bottom <= client.bottom ? 0 : client.bottom - place.top;
    at(place, [&] { box->Printing(&dc, visible); });
  }
  const int rows = m_bTransposed || m_nViewType == kViewSpread ? GetRowCount()
                   : m_page                                    ? static_cast<int>(m_page->calls.size())
                                                               : 0;
  if (m_page && m_nVisibleRows > 0 && m_nVisibleRows < rows) {
    if (const CRect place = placeOf(m_scrollBar.get()); !place.IsRectEmpty()) m_scrollBar->Printing(&dc, 1, place.left, place.top);
    if (const CRect place = placeOf(m_cycleButton.get()); !place.IsRectEmpty())
      m_cycleButton->Printing(&dc, 1, place.left, place.top);
  }
  // The shift buttons that are up: the spread grid's pair in the spread view; otherwise the left ones once the
  // columns are shifted and the right ones while columns are left to show.
  BOOL firstWhole = TRUE, lastWhole = TRUE;
  if (m_callGrid) {
    m_callGrid->GetFirstShownColumn(&firstWhole);
    m_callGrid->GetLastShownColumn(&lastWhole);
  }
  std::vector<UINT> shifts;
  if (m_nViewType == kViewSpread) {
    shifts = {kShiftCallRightId, kShiftCallLeftId};
  } else {
    if (m_nFirstScrollColumn != 0 || !firstWhole) shifts.insert(shifts.end(), {kShiftCallLeftId, kShiftPutLeftId});
    if (m_nColumnCount != m_nLastVisibleColumn + 1 || !lastWhole)
      shifts.insert(shifts.end(), {kShiftCallRightId, kShiftPutRightId});
  }
  for (UINT id : shifts) {
    CShiftArrowButton* button = GetShiftButton(id);
    const CRect place = placeOf(button);
    if (place.IsRectEmpty()) continue;
    CShiftArrowButton::DrawItem(dc, place, id, button->IsWindowEnabled(), FALSE, m_shiftStrip.get(), m_pColorSet);
  }
  for (const auto& radio : m_spreadRadios) {
    const CRect place = placeOf(radio.get());
    if (!place.IsRectEmpty())
      at(place, [&] { radio->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(&dc), PRF_CLIENT); });
  }
}
