// The multi-chart grid's painting (the whole page, or only the cells whose data changed, through the shared
// off-screen bitmap), its mouse handling, the drawing-tool layer's areas and printing.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/QuoteStatusCaption.h"
#include "data/StockList.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/ToolTip.h"
#include "pages/tools/ToolLogicPoint.h"
#include "data/SymbolUtil.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/MultiChartModeData.h"
#include "ta/multichart/MChartDrawKit.h"
#include "ta/multichart/MultiChartBase.h"
#include "ta/multichart/MultiChartPaging.h"
#include "ta/multichart/MultiChartPaneWnd.h"
#include "util/ChartPerf.h"
#include "util/TileBlit.h"
#include "platform/core/StrFormat.h"

using namespace multichart;

namespace {

// The fonts of one paint, held for its length.
struct PaintFonts {
  // These references own the fonts, while fonts below holds bare CFont pointers into them. A
  // PaintFonts must therefore outlive every drawing or measuring call that is given its fonts
  // member.
  CFontRef text, larger, digit, label, status;
  MChartFonts fonts;
  PaintFonts(CMultiChartModeData* data, bool alertPlace) {
    fonts.alertPlace = alertPlace;
    // Without mode data only alertPlace is set here, so code that builds a PaintFonts before
    // testing its data gets no font pointers from it.
    if (data == nullptr) return;
    text = data->GetFontRef(0);
    larger = data->GetLargerFontRef(0);
    digit = data->GetFontRef(1);
    label = data->GetSmallerFontRef(1);
    fonts.text = text != nullptr ? &text->GetFont() : nullptr;
    fonts.largerText = larger != nullptr ? &larger->GetFont() : nullptr;
    fonts.digit = digit != nullptr ? &digit->GetFont() : nullptr;
    fonts.label = label != nullptr ? &label->GetFont() : nullptr;
    fonts.size = data->GetFontSize();
    fonts.showSymbolID = data->GetShowSymbolID() != 0;
    // A size of zero or less falls back to the default, but only for choosing the status font;
    // fonts.size keeps the stored value. The status font is kStatusFontSmaller below that size,
    // and its pointer is set only if the lookup succeeds.
    const int size = fonts.size > 0 ? fonts.size : CFontMgr2::GetDefaultFontSize();
    if (CFontMgr2::GetFontRefByKind(kFontKindText, data->GetTextFontFace(), size - kStatusFontSmaller, &status) &&
        status != nullptr)
      fonts.status = &status->GetFont();
  }
};

}  // namespace

// Both conditions must hold: the exchange counts as end-of-day under the key's authorisation
// field, and its trade time lies in trading hours. DrawPage then leaves out the cell's chart
// background, time axis, border, grid lines and mark line, but still draws its caption.
BOOL CMultiChartBase::IsEndOfDay(const CStockKey* key) const {
  if (key == nullptr) return FALSE;
  return CExchAuthUtil::IsEOD(key->GetAttr().GetExchID(), key->GetField(kFieldExchAuth)) &&
                 CExchAuthUtil::IsInTradingTime(key->GetTradeTime(0))
             ? TRUE
             : FALSE;
}

// Returns the index of the first shown cell that holds the point, or -1 when it lies in none, for
// example over the percentage labels or an unused place.
int CMultiChartBase::CellAt(CPoint point) const {
  for (int i = 0; i < GetShownCount(); ++i)
    if (m_cells[static_cast<size_t>(i)].IsInCell(point.x, point.y)) return i;
  return -1;
}

// The hover state lives in the cells as a flag, which OnMouseMove sets only while the pointer is
// on the symbol's name. The result can therefore be -1 even though CellAt finds a cell under the
// pointer.
int CMultiChartBase::GetHoverCell() const {
  for (int i = 0; i < GetShownCount(); ++i)
    if (m_cells[static_cast<size_t>(i)].GetHover()) return i;
  return -1;
}

void CMultiChartBase::DrawLabelsAndGridLines(CDC* dc, const std::vector<int>& cells) {
  CMultiChartModeData* data = ModeData();
  // Equal scale ends mean there is no range to place a value in, and the row arithmetic below
  // needs at least one column.
  if (data == nullptr || m_scaleTop == m_scaleBottom || m_cols <= 0) return;
  CFontRef label = data->GetSmallerFontRef(1);
  CFont* font = label != nullptr ? &label->GetFont() : nullptr;
  // The height is taken before the label font is selected, so it comes from the font reference
  // itself; only without one does the DC's current font decide.
  const int fontHeight = label != nullptr ? label->CalcTextSizeCached(dc, "0").cy : dc->GetTextExtent("0").cy;
  const int shown = GetShownCount();
  CColorSet* colours = Colours();
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  for (int row = 0; row < m_rows && row < static_cast<int>(m_labelRects.size()); ++row) {
    // Each row takes its label positions from its first cell. With 3 columns and 5 shown cells,
    // row 1 starts at cell 3 and covers cells 3 and 4, while row 2 would start at 6 and ends the
    // loop.
    const int first = row * m_cols;
    if (first >= shown) break;
    const CMChartData& lead = m_cells[static_cast<size_t>(first)];
    const CRect& price = lead.Rects().PriceRect;
    // A price area no taller than one line of text gets neither labels nor grid lines for its
    // whole row.
    if (price.IsRectEmpty() || fontHeight >= price.Height()) continue;
    // The label strip is cleared and copied to the screen together with the row's first cell. When
    // a partial pass leaves that cell out, the labels already on screen stay and need no new text.
    const bool leadDrawn = std::find(cells.begin(), cells.end(), first) != cells.end();
    for (int n = 0; n < kShownLabels; ++n) {
      const int value = m_labels[n];
      // The labels must fall strictly: the first value that is not below the one before it ends
      // the list. With 200, 100, 0, 0 the fourth entry stops the loop.
      if (n > 0 && value >= m_labels[n - 1]) break;
      // A value outside the scale is only skipped, because a smaller one further down the list may
      // still fit.
      if (value > m_scaleTop || value < m_scaleBottom) continue;
      const int y = CMChartData::ValueToY(value, m_scaleTop, m_scaleBottom, price.top, price.bottom);
      // In a low row the zero label gives way to the others, though its grid line is still drawn.
      // With a font height of 12, a price area 24 high drops the zero text and one 25 high shows
      // it.
      if (leadDrawn && (price.Height() > 2 * fontHeight || value != 0)) {
        const CRect& box = m_labelRects[static_cast<size_t>(row)];
        const std::string text = FormatPercentLabel(value);
        dc->SetBkMode(OPAQUE);
        dc->SetBkColor(Colour(colours, colour::kBackground));
        dc->SetTextColor(Colour(colours, value > 0 ? colour::kUp : value < 0 ? colour::kDown : colour::kCaptionText));
        // The text box is centred on the grid line and then cut to the row's label area, so a
        // label at the edge of the scale can't spill into another row. At y 100 with a height of
        // 13 it runs from 94 to 107.
        CRect rect(box.left, y - fontHeight / 2, box.right, y - fontHeight / 2 + fontHeight);
        rect.IntersectRect(rect, box);
        dc->DrawText(text, rect, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
      }
      // The last row may be short, so the end is limited by the shown count. Cells outside this
      // pass are skipped because their pixels are not being renewed.
      for (int c = first; c < std::min(first + m_cols, shown); ++c) {
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) continue;
        if (IsEndOfDay(GetCellKey(c))) continue;
        m_cells[static_cast<size_t>(c)].DrawGridLine(dc, y);
      }
    }
  }
  if (font != nullptr) dc->SelectObject(old);
}

// Paints the cells in layers, each pass going over all chosen cells before the next begins, so the
// order of the steps decides what ends up on top. A null only means the whole page; otherwise it
// names the cells to redraw, and clip is then not used because each cell clears its own rectangle.
void CMultiChartBase::DrawPage(CDC* dc, const CRect& clip, const std::set<int>* only) {
  CMultiChartModeData* data = ModeData();
  if (dc == nullptr) return;
  CColorSet* colours = Colours();
  const int shown = GetShownCount();
  std::vector<int> cells;
  // Looping over the shown cells rather than over the set drops indices that are no longer shown,
  // so everything after this may index m_cells freely.
  for (int i = 0; i < shown; ++i)
    if (only == nullptr || only->count(i) != 0) cells.push_back(i);
  // 1 the background of what is drawn (a first-column cell with its row's labels).
  if (only == nullptr) {
    dc->FillSolidRect(clip, Colour(colours, colour::kBackground));
  } else {
    for (int i : cells) {
      CRect rect = m_cells[static_cast<size_t>(i)].Rects().CellRect;
      // The labels stand left of the first column, so that cell's background reaches to x 0.
      // OnPaint widens its dirty area and its copy in the same way; the three places must agree,
      // or labels would be cleared without being copied, or copied without being cleared.
      if (m_cols > 0 && i % m_cols == 0) rect.left = 0;
      dc->FillSolidRect(rect, Colour(colours, colour::kBackground));
    }
  }
  // The background is already filled at this point, so a grid without data or a list shows as
  // empty instead of keeping old pixels.
  if (data == nullptr || m_list == nullptr) return;
  // 2 the layout of a full repaint (a partial one keeps the last: anything that moves it repaints all).
  if (only == nullptr) Relayout();
  PaintFonts paint(data, AlertPlaceShown());
  const MChartFonts& fonts = paint.fonts;
  // Both tables are indexed by cell number, not by position in cells, and entries of cells outside
  // this pass stay null or false. Looking the keys up once means every step below works with the
  // same key for a cell.
  std::vector<CStockKey*> keys(static_cast<size_t>(kMaxCells), nullptr);
  std::vector<bool> endOfDay(static_cast<size_t>(kMaxCells), false);
  for (int i : cells) {
    keys[static_cast<size_t>(i)] = GetCellKey(i);
    endOfDay[static_cast<size_t>(i)] = IsEndOfDay(keys[static_cast<size_t>(i)]) != FALSE;
  }
  auto cell = [this](int i) -> CMChartData& { return m_cells[static_cast<size_t>(i)]; };
  // 3 chart backgrounds
  for (int i : cells)
    if (!endOfDay[static_cast<size_t>(i)]) cell(i).DrawBackground(dc);
  // 4 captions, the second line opaque
  for (int i : cells) {
    CStockKey* key = keys[static_cast<size_t>(i)];
    if (key != nullptr) {
      cell(i).DrawCaption(dc, key, fonts, m_captionHeightMax, true);
    } else {
      // A cell without a key has no caption icon. Its old mark has to go, or UpdateAlertMarks
      // would collect it again and keep the icon registered for a symbol no longer shown here.
      cell(i).ClearAlertMark();
      std::string text;
      // The cell's entry is the list position of the first shown cell plus the cell number: with a
      // start of 12, cell 3 shows entry 15. The symbol's ID stands in when the list has no name
      // for it.
      m_list->GetSymbolName(GetScreenStart() + i, text);
      if (text.empty()) m_list->GetSymbolID(GetScreenStart() + i, text, FALSE);
      cell(i).DrawListText(dc, text, fonts.text);
    }
  }
  // 5 time axes
  for (int i : cells)
    if (!endOfDay[static_cast<size_t>(i)] && keys[static_cast<size_t>(i)] != nullptr)
      cell(i).DrawTimeAxis(dc, fonts.label, keys[static_cast<size_t>(i)]);
  // 6 percentage labels and horizontal grid lines
  DrawLabelsAndGridLines(dc, cells);
  // 7 borders
  for (int i : cells)
    if (!endOfDay[static_cast<size_t>(i)]) cell(i).DrawBorder(dc);
  // 8 volume bars
  if (data->GetVolChart() != 0)
    for (int i : cells) cell(i).DrawVolume(dc, keys[static_cast<size_t>(i)]);
  // 9 the mark's line, then every cell's own line
  if (m_scaleTop != m_scaleBottom) {
    // ToolHitTest cuts the scale top to a whole number in the same way, so the lines it tests lie
    // where they were drawn. Change both together.
    const int top = static_cast<int>(m_scaleTop);
    // The mark's line goes in before the cells' own lines, so a cell's own line stays on top where
    // the two cross.
    CStockKey* mark = data->GetMark() != 0 ? GetMarkKey() : nullptr;
    if (mark != nullptr)
      for (int i : cells)
        if (!endOfDay[static_cast<size_t>(i)]) cell(i).DrawMarkLine(dc, keys[static_cast<size_t>(i)], mark, top);
    for (int i : cells) cell(i).DrawPriceLine(dc, keys[static_cast<size_t>(i)], top, endOfDay[static_cast<size_t>(i)]);
  }
  // 10 captions again over the lines, the second line transparent
  for (int i : cells)
    if (keys[static_cast<size_t>(i)] != nullptr) cell(i).DrawCaption(dc, keys[static_cast<size_t>(i)], fonts, m_captionHeightMax, false);
  // 11 the alert icons of the captions
  UpdateAlertMarks(dc, cells);
}

// ---- Alert icons ------------------------------------------------------------------------------------------------

BOOL CMultiChartBase::AlertPlaceShown() const {
  // Icons get a place in the captions only when there is an alert library and the frame is not in
  // bare full screen; a window without a frame counts as normal. Painting and the hover test both
  // ask here, so they lay out the name alike.
  if (GetIZRSymbolAlertMgr() == nullptr) return FALSE;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame == nullptr || !frame->IsBareFullScreen() ? TRUE : FALSE;
}

// Keeps the alert library in step with the icons on screen. m_alertMarks is rebuilt from the cells
// on each pass, while m_oldAlertMarks holds the marks as they were last handed over; the
// difference between the two decides what is registered or withdrawn.
void CMultiChartBase::UpdateAlertMarks(CDC* dc, const std::vector<int>& drawn) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  m_alertMarks.clear();
  if (alerts == nullptr) return;
  // The cells left out of a partial pass keep the icons of their last one.
  for (int i = 0; i < GetShownCount(); ++i) {
    const SymbolAlertMark& mark = m_cells[static_cast<size_t>(i)].GetAlertMark();
    if (!mark.IsEmpty()) m_alertMarks.push_back(mark);
  }
  // A clicked icon lists its alerts in the frame's alert inspector: without one the icons have nothing to open.
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  const HWND wnd = GetSafeHwnd();
  if (!FrameHasAlertInspector(this) || wnd == nullptr) return;
  const bool bare = frame->IsBareFullScreen() != FALSE;
  // An empty old list means there is nothing to compare with, so all current marks are registered
  // directly. This is also the state UnregisterAlertMarks leaves behind, so the next paint
  // registers everything again.
  if (m_oldAlertMarks.empty()) {
    if (bare) return;
    for (const SymbolAlertMark& mark : m_alertMarks) alerts->RegisterSymbol(wnd, mark.symbol, mark.icon);
    m_oldAlertMarks = m_alertMarks;
  } else {
    const AlertMarkChanges changes = DiffAlertMarks(m_oldAlertMarks, m_alertMarks);
    // Dropped symbols are withdrawn in bare full screen too; only new and moved icons are held
    // back there.
    for (const std::string& symbol : changes.dropped) alerts->UnregisterSymbol(wnd, symbol);
    if (!bare) {
      for (const SymbolAlertMark& mark : changes.moved) alerts->RegisterSymbol(wnd, mark.symbol, mark.icon);
      for (const SymbolAlertMark& mark : changes.added) alerts->RegisterSymbol(wnd, mark.symbol, mark.icon);
    }
    m_oldAlertMarks = m_alertMarks;
  }
  if (bare || dc == nullptr) return;
  // Only the cells painted in this pass get their icon drawn, as the others still have theirs on
  // screen.
  for (int i : drawn) {
    const SymbolAlertMark& mark = m_cells[static_cast<size_t>(i)].GetAlertMark();
    if (!mark.IsEmpty()) alerts->DrawMark(wnd, *dc, mark.symbol, mark.icon);
  }
}

void CMultiChartBase::UnregisterAlertMarks() {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  if (alerts != nullptr && GetSafeHwnd() != nullptr) {
    // Both lists are walked because a mark may have been collected without being handed over. A
    // symbol that is in both is withdrawn twice.
    for (const std::vector<SymbolAlertMark>* marks : {&m_alertMarks, &m_oldAlertMarks})
      for (const SymbolAlertMark& mark : *marks) alerts->UnregisterSymbol(GetSafeHwnd(), mark.symbol);
    alerts->UnregisterWnd(GetSafeHwnd());
  }
  // The lists are emptied even without a window or an alert library, so no later comparison starts
  // from old marks.
  m_alertMarks.clear();
  m_oldAlertMarks.clear();
}

void CMultiChartBase::OnPaint(CDC& dc) {
  CChartPerf perf;
  CRect client;
  GetClientRect(&client);
  // This return leaves m_dirtyCells and m_redrawAll as they are, so the pending work is done by
  // the next paint that has an area.
  if (client.IsRectEmpty()) return;
  CRect clip;
  dc.GetClipBox(&clip);
  if (clip.IsRectEmpty()) clip = client;
  const int shown = GetShownCount();
  // A partial repaint covers only the dirty cells: anything else invalidated (a window moved away, a tip
  // closed) makes it a full one, so nothing is left unpainted.
  CRect dirtyUnion;
  for (int i : m_dirtyCells) {
    if (i >= shown) continue;
    CRect rect = m_cells[static_cast<size_t>(i)].Rects().CellRect;
    if (m_cols > 0 && i % m_cols == 0) rect.left = 0;
    // The first rectangle is taken as it is, and later ones widen it to a box around all dirty
    // cells.
    if (dirtyUnion.IsRectEmpty())
      dirtyUnion = rect;
    else
      dirtyUnion.UnionRect(dirtyUnion, rect);
  }
  CRect covered;
  // If the clip loses nothing here, the invalid area lies wholly in the dirty box. With a dirty
  // box from x 100 to 200, a clip from 100 to 200 stays whole and allows a partial paint, while
  // one from 90 to 200 shrinks and forces a full one.
  covered.IntersectRect(clip, dirtyUnion);
  // A changed label width shifts the cells, so the old pixels no longer fit the layout. A clip
  // that starts at the client's origin is taken as a full repaint whatever its size.
  const bool all = m_dirtyCells.empty() || static_cast<int>(m_dirtyCells.size()) >= shown ||
                   m_labelWidth != m_lastLabelWidth || m_redrawAll || (clip.left == 0 && clip.top == 0) ||
                   covered != clip;
  // The bitmap is shared, so what it holds outside the areas painted now can't be relied on. That
  // is why only the clip or the redrawn cells' rectangles are copied from it. Without a bitmap the
  // page is painted straight to the window.
  CDC* mem = CPaneWnd::GetMemDC(client.Width(), client.Height(), TRUE);
  CDC* target = mem != nullptr ? mem : &dc;
  std::string symbols;
  if (all) {
    DrawPage(target, clip, nullptr);
    if (mem != nullptr) dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), mem, clip.left, clip.top, SRCCOPY);
  } else {
    DrawPage(target, clip, &m_dirtyCells);
    for (int i : m_dirtyCells) {
      if (i >= shown) continue;
      CRect rect = m_cells[static_cast<size_t>(i)].Rects().CellRect;
      if (m_cols > 0 && i % m_cols == 0) rect.left = 0;
      if (mem != nullptr) dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), mem, rect.left, rect.top, SRCCOPY);
      symbols += (symbols.empty() ? "" : ",") + GetCellSymbol(i);
    }
  }
  if (perf.IsTimed() && perf.ElapsedMs() > kSlowPaintMs) {
    if (all)
      CChartPerf::WriteLine("MChart fnOnDraw ReDraw All ([%d]millisecs)!", perf.ElapsedMs());
    else
      CChartPerf::WriteLine("MChart fnOnDraw Draw %d (%s) Charts ([%d]millisecs)!",
                            static_cast<int>(m_dirtyCells.size()), symbols.c_str(), perf.ElapsedMs());
  }
  // Stored after painting, so the next paint compares its label width with the one now on screen.
  m_lastLabelWidth = m_labelWidth;
  m_redrawAll = false;
  m_dirtyCells.clear();
}

// ---- Mouse ------------------------------------------------------------------------------------------------------

void CMultiChartBase::InvalidateHover(int cell) {
  if (cell < 0 || cell >= kMaxCells) return;
  const CRect& caption = m_cells[static_cast<size_t>(cell)].Rects().CaptionRect;
  if (caption.IsRectEmpty()) return;
  // The whole cell is marked dirty though only its caption is invalidated. OnPaint then finds the
  // clip inside a dirty cell and can repaint just that one; without the mark it would take the
  // change as foreign and redraw the page.
  m_dirtyCells.insert(cell);
  InvalidateRect(&caption, FALSE);
}

void CMultiChartBase::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // The system drops a leave request once it has sent the message, so it is renewed on each move;
  // otherwise a hovered name could stay lit after the pointer has gone.
  TrackMouseEvent(&track);
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->OnMouseMove(GetSafeHwnd(), point);
  const int hovered = GetHoverCell();
  const int c = CellAt(point);
  auto clear = [&](int cell) {
    if (cell < 0) return;
    m_cells[static_cast<size_t>(cell)].SetHover(FALSE);
    InvalidateHover(cell);
  };
  CMChartData* under = c >= 0 ? &m_cells[static_cast<size_t>(c)] : nullptr;
  if (under != nullptr && !under->Rects().CaptionRect.IsRectEmpty() && !under->Rects().Caption2Rect.IsRectEmpty() &&
      under->Rects().CaptionRect.PtInRect(point)) {
    CStockKey* key = GetCellKey(c);
    if (key != nullptr) {
      CScreenDC dc;
      // The name is measured outside a paint, so the same fonts and alert place are set up as
      // DrawPage uses. If they differed, the sensitive area would not match the drawn name.
      PaintFonts paint(ModeData(), AlertPlaceShown());
      const BOOL onName = under->NameExtent(&dc, key, paint.fonts).PtInRect(point);
      // The old cell is cleared first, so at most one cell carries the hover flag, as GetHoverCell
      // expects.
      if (hovered != c) clear(hovered);
      // Only a change repaints, so moving about within a name costs no drawing.
      if (onName != under->GetHover()) {
        under->SetHover(onName);
        InvalidateHover(c);
      }
    } else {
      clear(hovered);
    }
  } else {
    clear(hovered);
  }
  if (CPaneWnd* pane = Pane(); pane != nullptr && pane->GetToolPane() == this)
    OnToolMouse(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
}

void CMultiChartBase::OnMouseLeave() {
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->OnMouseLeave(GetSafeHwnd());
  const int hovered = GetHoverCell();
  if (hovered < 0) return;
  m_cells[static_cast<size_t>(hovered)].SetHover(FALSE);
  InvalidateHover(hovered);
}

void CMultiChartBase::OnLButtonDown(UINT flags, CPoint point) {
  // A click on a registered alert icon goes to the alert library; the hovered name is passed on all the same.
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr) {
    // The registered marks are tested here, not the freshly collected ones, because the library
    // can only answer for icons it has been given.
    const bool onIcon = std::any_of(m_oldAlertMarks.begin(), m_oldAlertMarks.end(),
                                    [&](const SymbolAlertMark& mark) { return mark.icon.PtInRect(point) != FALSE; });
    if (onIcon) alerts->OnClick(GetSafeHwnd(), point);
  }
  const int hovered = GetHoverCell();
  // With no name hovered this passes -1 on to GetCellKey, so the key test below also covers the
  // case of a click beside the names.
  CStockKey* key = GetCellKey(hovered);
  if (key != nullptr) {
    if (CMultiChartPaneWnd* pane = Pane()) pane->SyncSymbol(GetCellSymbol(hovered));
  }
  if (CPaneWnd* pane = Pane(); pane != nullptr && pane->GetToolPane() == this)
    OnToolMouse(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CMultiChartBase::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
  const int hovered = GetHoverCell();
  CMultiChartPaneWnd* pane = Pane();
  CMultiChartModeData* data = ModeData();
  // The click position plays no part: the hovered name decides, so a double click elsewhere in a
  // cell opens nothing.
  if (pane == nullptr || data == nullptr || GetCellKey(hovered) == nullptr) return;
  pane->PostFunction(kOpenSymbolFunction, CPaneWnd::MakeLinkKey(GetCellSymbol(hovered), data->GetListID(1), TRUE));
}

std::unique_ptr<CMenu> CMultiChartBase::BuildCellMenu(CPoint* screen) {
  // The cell is kept in m_menuCell, so it stays known when the hover moves on. A null menu is
  // returned if no name with a key is hovered, and in that case screen is left untouched.
  m_menuCell = GetHoverCell();
  CMultiChartPaneWnd* pane = Pane();
  CStockKey* key = GetCellKey(m_menuCell);
  CMultiChartModeData* data = ModeData();
  if (pane == nullptr || key == nullptr || data == nullptr) return nullptr;
  const CRect& caption = m_cells[static_cast<size_t>(m_menuCell)].Rects().CaptionRect;
  if (screen != nullptr) {
    *screen = CPoint(caption.left, caption.bottom);
    ClientToScreen(GetSafeHwnd(), screen);
  }
  std::unique_ptr<CMenu> menu = pane->CreateSymbolMenu(key->GetAttr());
  if (menu == nullptr) return nullptr;
  menu->AppendMenu(MF_STRING, kCmdAddToList, LoadString(kIdsAddToList));
  pane->AnnounceSymbol(GetCellSymbol(m_menuCell), data->GetListID(1));
  return menu;
}

// ---- Tool tips ----------------------------------------------------------------------------------------------

int CMultiChartBase::ToolHitTest(CPoint point, CRect* toolRect) const {
  // A square of 3 by 3 pixels around the pointer makes thin lines easier to hit. At x 100 it runs
  // from 99 up to but not including 102.
  const CRect tool(point.x - 1, point.y - 1, point.x + 2, point.y + 2);
  CMultiChartModeData* data = ModeData();
  CStockKey* mark = data != nullptr && data->GetMark() != 0 ? GetMarkKey() : nullptr;
  const int top = static_cast<int>(m_scaleTop);
  int id = -1;
  for (int i = 0; i < GetShownCount() && id < 0 && m_scaleTop != m_scaleBottom; ++i) {
    CStockKey* key = GetCellKey(i);
    if (key == nullptr) continue;
    const CMChartData& cell = m_cells[static_cast<size_t>(i)];
    const bool own = cell.HitTestLine(key, key, top, tool, point, false) != FALSE;
    // The mark's line is considered only if both keys are on the same trading day.
    const bool onMark = mark != nullptr && mark->GetTradingDate() == key->GetTradingDate() &&
                        cell.HitTestLine(mark, key, top, tool, point, true) != FALSE;
    if (!own && !onMark) continue;
    // Cell and line flags form the upper part of the id, and the pointer's coarse position the
    // lower, so the id changes as the pointer travels along a line. The cell counts from one: cell
    // 2 stores 3, and GetToolTipText subtracts the one again. The position part must stay below
    // kTipCellScale, or it would run into the flags.
    const int c = (i + 1) * kTipCellStep + (own ? kTipOwnLine : 0) + (onMark ? kTipMarkLine : 0);
    id = c * kTipCellScale + (point.y / kTipPixelStep % kTipPixelWrap) * kTipPixelWrap +
         (point.x / kTipPixelStep % kTipPixelWrap);
    if (toolRect != nullptr) *toolRect = tool;
  }
  for (int i = 0; i < GetShownCount(); ++i) {
    const CMChartRectData& rects = m_cells[static_cast<size_t>(i)].Rects();
    if (rects.HasStatusIcon && rects.StatusIconRect.PtInRect(point)) {
      if (toolRect != nullptr) *toolRect = rects.StatusIconRect;
      id = kStatusIconTip;
    }
  }
  // A registered alert icon tips its symbol's alerts, as the alert library words them.
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr) {
    for (const SymbolAlertMark& mark : m_oldAlertMarks) {
      if (!mark.icon.PtInRect(point) || !alerts->HitTest(GetSafeHwnd(), point, nullptr)) continue;
      if (toolRect != nullptr) *toolRect = mark.icon;
      id = kAlertIconTip;
    }
  }
  return id;
}

std::string CMultiChartBase::GetToolTipText(int id, CPoint point) const {
  CMultiChartModeData* data = ModeData();
  const bool withCode = data != nullptr && data->GetShowSymbolID() != 0;
  auto name = [withCode](const std::string& symbol) {
    return GetSymbolDisplayName(symbol, std::string(), withCode ? TRUE : FALSE, FALSE);
  };
  // Line tips are told apart by size alone, so the two icon ids must not exceed kLineTipBase. The
  // tests below read the flags as single binary digits, which ties kTipOwnLine, kTipMarkLine and
  // kTipCellStep to the way ToolHitTest builds the id.
  if (id > kLineTipBase) {
    const int cell = id / kLineTipBase - 1;
    std::string text;
    if ((id / kTipCellScale) % 2 != 0) text = name(GetCellSymbol(cell));
    if ((id / (kTipCellScale * kTipMarkLine)) % 2 != 0 && GetMarkKey() != nullptr)
      text += (text.empty() ? "" : "\r\n") + name(GetMarkKey()->GetSymbolID());
    return text;
  }
  if (id == kAlertIconTip) {
    std::string tip;
    IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
    if (alerts != nullptr && GetSafeHwnd() != nullptr) alerts->GetTipText(GetSafeHwnd(), point, tip);
    return tip;
  }
  if (id != kStatusIconTip) return std::string();
  // All status icons share one id that carries no cell, so the cell is found again from the point.
  for (int i = 0; i < GetShownCount(); ++i) {
    const CMChartRectData& rects = m_cells[static_cast<size_t>(i)].Rects();
    CStockKey* key = GetCellKey(i);
    if (key == nullptr || !rects.HasStatusIcon || !rects.StatusIconRect.PtInRect(point)) continue;
    std::string text;
    GetQuoteStatusCaption(static_cast<char>(key->GetField(kFieldStatus)), static_cast<char>(key->GetField(kFieldPhase)),
                          text);
    return text;
  }
  return std::string();
}

// ---- The tool layer -------------------------------------------------------------------------------------------

BOOL CMultiChartBase::GetChartRect(CRect* rect, int /*unused*/) const {
  CRect client;
  GetClientRect(&client);
  if (rect != nullptr) *rect = client;
  return client.IsRectEmpty() ? FALSE : TRUE;
}

int CMultiChartBase::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  const int cell = CellAt(point);
  // An area of the tool layer is a cell number. Only the price area of a cell with a key counts,
  // so captions, volume bars and empty places give -1 and leave areaInfo untouched.
  if (cell < 0 || !m_cells[static_cast<size_t>(cell)].Rects().PriceRect.PtInRect(point) || GetCellKey(cell) == nullptr)
    return -1;
  GetAreaInfo(cell, areaInfo);
  return cell;
}

BOOL CMultiChartBase::GetAreaInfo(int area, void* areaInfo) const {
  if (area < 0 || area >= GetShownCount()) return FALSE;
  CStockKey* key = GetCellKey(area);
  if (key == nullptr) return FALSE;
  // A null areaInfo just asks whether the area exists. Otherwise it must point to a
  // MultiChartAreaInfo, since the cast can't check it. The result may be TRUE with valid unset,
  // when the cell has a key but its ticks span no area.
  if (areaInfo != nullptr) {
    auto* info = static_cast<MultiChartAreaInfo*>(areaInfo);
    const CMChartData& cell = m_cells[static_cast<size_t>(area)];
    info->rect = cell.Rects().PriceRect;
    info->tickSpan = cell.TickSpan(key, false);
    info->valid = !info->tickSpan.IsRectEmpty();
  }
  return TRUE;
}

// Turns a pixel into a minute of the day and a value on the scale. A point outside the price area
// is pulled to its edge and out is still filled; the FALSE result then only says that the point
// was outside. The earlier failures leave out unchanged.
BOOL CMultiChartBase::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CStockKey* key = GetCellKey(area);
  if (key == nullptr || point == nullptr || out == nullptr) return FALSE;
  const CMChartData& cell = m_cells[static_cast<size_t>(area)];
  const CRect& price = cell.Rects().PriceRect;
  const CRect span = cell.TickSpan(key, false);
  const int date = key->GetTradingDate();
  if (price.IsRectEmpty() || span.IsRectEmpty() || date == kMissingInt || date <= 0) return FALSE;
  // The span runs from the first minute's column to the last one's, both included.
  const int x = std::max(static_cast<int>(span.left), std::min(static_cast<int>(point->x), static_cast<int>(span.right)));
  int index = -1;
  if (!cell.FindMarkTickAtX(key, key, x, index, false)) return FALSE;
  *out = CToolLogicPoint();
  out->nDate = date;
  out->nBarOffset = index;
  out->nTime = key->GetTickField(kMinuteSeries, index, kTickFieldTime);
  // The minute's last price is the fallback, used when there is no valid reference price or no
  // scale.
  out->dPrice = key->GetTickField(kMinuteSeries, index, kFieldLast);
  if (IsValidPrice(CMChartData::ReferencePrice(key)) && m_scaleTop != m_scaleBottom) {
    // The bottom edge of a rectangle lies outside it, so the last usable row is bottom - 1. With a
    // price area from 100 to 201 and a scale from 300 to -300, y 150 gives 300 - 50 * 600 / 100 =
    // 0. The lower limit of 1 on the height prevents a division by zero in an area one row high.
    const int y = std::max(static_cast<int>(price.top), std::min(static_cast<int>(point->y), static_cast<int>(price.bottom) - 1));
    const double value =
        m_scaleTop - (y - price.top) * (m_scaleTop - m_scaleBottom) / std::max(1, static_cast<int>(price.bottom) - 1 - static_cast<int>(price.top));
    out->dPrice = std::max(m_scaleBottom, std::min(m_scaleTop, value));
  }
  return price.PtInRect(*point) ? TRUE : FALSE;
}

// The way back from PixelToLogical. Once the key and pointers are there, out is written even for a
// point that can't be shown, so the caller must heed the result: TRUE needs both a known minute
// and a value inside the scale.
BOOL CMultiChartBase::LogicalToPixel(int area, const CToolLogicPoint* point, CPoint* out) {
  CStockKey* key = GetCellKey(area);
  if (key == nullptr || point == nullptr || out == nullptr) return FALSE;
  const CMChartData& cell = m_cells[static_cast<size_t>(area)];
  const CRect& price = cell.Rects().PriceRect;
  const int n = key->GetTickCurrentIndex(kMinuteSeries);
  const bool inDay = point->nBarOffset >= 0 && point->nBarOffset < n;
  const int time = inDay ? key->GetTickField(kMinuteSeries, point->nBarOffset, kTickFieldTime) : 0;
  // The tick's time is cut to its full minute, so seconds don't move the point: at 60 seconds a
  // minute, 34265 becomes 34260. An unknown minute uses time 0.
  out->x = cell.TimeToX(price.left, price.right, time / kMinuteSeconds * kMinuteSeconds, -1);
  // A value a hair below a whole hundredth still counts as inside the scale.
  const double value = static_cast<int>(point->dPrice + kValueSlack);
  const bool inScale = m_scaleTop != m_scaleBottom && value <= m_scaleTop && value >= m_scaleBottom;
  // The cut value serves only the range test; the height comes from the exact dPrice. A value
  // outside the scale is put on the bottom edge.
  out->y = inScale ? CMChartData::ValueToY(point->dPrice, m_scaleTop, m_scaleBottom, price.top, price.bottom)
                   : price.bottom;
  return inDay && inScale ? TRUE : FALSE;
}

namespace {

// A minute's time of day as the status bar shows it.
std::string MinuteTimeText(int seconds) {
  if (!IsValidTime(seconds)) return "--";
  // The hour wraps at 24, so a session that runs past midnight still reads as a time of day: 90000
  // seconds would show as 01:00.
  return StrFormat("%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60);
}

// A count of the quote object as text, "0" when the key lacks it.
std::string CountText(int value) { return value == kMissingInt ? std::string("0") : std::to_string(value); }

std::string QuoteFieldText(const CStockKey* key, int field) {
  std::string text;
  key->GetFieldString(field, text, 0);
  return text.empty() ? std::string("--") : text;
}

}  // namespace

void CMultiChartBase::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  // Cleared first, so each early return leaves an empty text instead of the last minute's.
  out.clear();
  CStockKey* key = GetCellKey(area);
  if (key == nullptr || point == nullptr) return;
  const int index = point->nBarOffset;
  if (index < 0 || index >= key->GetTickCurrentIndex(kMinuteSeries)) return;
  const int price = key->GetTickField(kMinuteSeries, index, kFieldLast);
  CMultiChartModeData* data = ModeData();
  const bool withCode = data != nullptr && data->GetShowSymbolID() != 0;
  // The order of the values must match the places in the resource text. Time, price, volume and
  // total volume belong to the pointed minute, while open, high, low and reference come from the
  // quote and are the same for each minute.
  out = FormatResource(LoadString(kIdsToolStatus),
                       {GetSymbolDisplayName(key->GetSymbolID(), std::string(), withCode ? TRUE : FALSE, FALSE),
                        MinuteTimeText(key->GetTickField(kMinuteSeries, index, kTickFieldTime)),
                        IsValidPrice(price) ? key->GetAttr().GetPriceString(price) : std::string("--"),
                        CountText(key->GetTickField(kMinuteSeries, index, kTickFieldVolume)),
                        QuoteFieldText(key, kFieldOpen), QuoteFieldText(key, kFieldHigh),
                        QuoteFieldText(key, kFieldLow), QuoteFieldText(key, kFieldReference),
                        CountText(key->GetTickField(kMinuteSeries, index, kFieldTotalVolume))});
}

// ---- Printing ---------------------------------------------------------------------------------------------------

void CMultiChartBase::PrintTo(CDC* dc, int scale, BOOL preview) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || client.IsRectEmpty()) return;
  CDC* mem = CPaneWnd::GetMemDC(client.Width(), client.Height(), preview ? FALSE : TRUE);
  if (mem == nullptr) {
    // A null set makes this a full pass, so printing also lays the page out anew and updates the
    // alert marks when data and a list are present.
    DrawPage(dc, client, nullptr);
  } else {
    DrawPage(mem, client, nullptr);
    if (BlitInTiles(dc, mem, client.left, client.top, client.right, client.bottom, preview) == 0)
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMultiChartBase::PrintTo the page could not be copied");
  }
  // The scroll bar and the cycle button are printed only if the list has more entries than the
  // grid shows.
  if (Entries() <= GetShownCount()) return;
  CFlatScrollbar& bar = IsHorizontalMode() ? m_hScroll : m_vScroll;
  for (CWnd* part : {static_cast<CWnd*>(&bar), static_cast<CWnd*>(&m_cycleButton)}) {
    CRect rect;
    part->GetWindowRect(&rect);
    // The controls are placed by their position in the grid's client area, multiplied by scale: a
    // left edge at 620 with a scale of 4 prints at 2480.
    ScreenToClient(GetSafeHwnd(), &rect);
    if (part == &bar)
      bar.Printing(dc, scale, rect.left * scale, rect.top * scale);
    else
      m_cycleButton.Printing(dc, scale, rect.left * scale, rect.top * scale);
  }
}
