/*
 * Shows the headlines of the pane above as a three-column grid and moves a selection and a scroll
 * position over them. An item's index is m_topIndex plus its visible row, and the items are
 * fetched through the pane at the time of use. Painting runs from DrawBackground through DrawRow
 * to DrawCell, which also stores the cell areas that HitCell, the hover mark and the tool tip
 * read, so ResizeCellRects must have sized those entries first. Navigate changes both indexes and
 * saves the selected record; SetTopIndex saves the top one. RestoreAfterChange uses these copies
 * to find the same headlines in a rebuilt array.
 */
#include "news/NewsGrid.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/NewsArray.h"
#include "data/NewsSymbolLinks.h"
#include "data/NewsItem.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kClrStripeSet = 58;
constexpr int kClrStripeClear = 59;
constexpr int kClrHoverText = 202;
constexpr int kClrSelectionFill = 204;
// The grid's rows are this much taller than the grid base's.
constexpr int kExtraRowHeight = 2;
// The pane lies at most this many parents above the grid (grid, headline list, split window, pane).
constexpr int kPaneDepth = 3;
constexpr const char* kMarker = ">>";
constexpr const char* kHeightProbe = "國";
// The wheel's delta of one notch.
constexpr int kWheelNotch = 120;

}  // namespace

CNewsGrid::CNewsGrid() = default;

CNewsGrid::~CNewsGrid() {
  if (m_toolTip) m_toolTip->Destroy();
}

int CNewsGrid::Create(CWnd* parent, UINT id) {
  if (!CGrid::Create(parent, CRect(), id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsGrid: the grid window cannot be made");
    return -1;
  }
  ShowHeader(FALSE);
  return 0;
}

int CNewsGrid::OnCreate(LPCREATESTRUCT createStruct) {
  // The timer runs as long as the window does; OnTimer returns early while no row is hovered.
  SetTimer(kHoverTimerId, kHoverTimerMs);
  if (CGrid::OnCreate(createStruct) == -1) return -1;
  auto tip = std::make_unique<CToolTipCtrl>();
  if (!tip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsGrid: the tool tip cannot be made");
    return -1;
  }
  // The hit test gives the item's index, not its row, as the tip's id, and the text handler takes
  // that id back as an index. The cell areas date from the last painting, so the index is checked
  // against the present count; -1 stands for no item.
  tip->SetHitTest([this](CPoint point, CRect* rect) {
    const int index = HitCell(point);
    CNewsArray* array = GetNewsArray();
    if (index < 0 || array == nullptr || index >= array->GetCount()) return -1;
    if (rect != nullptr) {
      CRect row;
      GetRowRect(index - m_topIndex, &row);
      *rect = row;
    }
    return index;
  });
  tip->SetNeedTextHandler([this](UINT id, CPoint) { return TipTextOf(static_cast<int>(id)); }, kTipMaxChars);
  // The member is set only once the tip exists, so after a failed creation it stays null, and its
  // users test it for that.
  m_toolTip = std::move(tip);
  return 0;
}

void CNewsGrid::OnDestroy() {
  KillTimer(kHoverTimerId);
  if (m_toolTip) m_toolTip->Destroy();
  CGrid::OnDestroy();
}

CNewsPaneWnd* CNewsGrid::GetPaneWnd() const {
  CWnd* wnd = GetParent();
  // Tests the parent, its parent and the one above that, and stops at the first pane. Nothing is
  // cached, so each call follows the present parent chain; null is a normal result that callers
  // have to handle.
  for (int depth = 0; wnd != nullptr && depth < kPaneDepth; ++depth, wnd = wnd->GetParent())
    if (auto* pane = dynamic_cast<CNewsPaneWnd*>(wnd)) return pane;
  return nullptr;
}

CNewsModeData* CNewsGrid::GetNewsModeData() {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsModeData() : nullptr;
}

CModeData* CNewsGrid::GetFontModeData() { return GetNewsModeData(); }

CNewsArray* CNewsGrid::GetNewsArray() const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsArray() : nullptr;
}

BOOL CNewsGrid::IsBareFullScreen() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr && frame->IsBareFullScreen();
}

// ---- drawing -------------------------------------------------------------------------------------------------

void CNewsGrid::DrawBackground(CDC& dc, const CRect& rect) {
  // The grid's own colour set goes before that of its window; without either, the drawing falls
  // back to fixed colours.
  CColorSet* colors = GetColorSet() != nullptr ? GetColorSet() : GetWndColorSet(this);
  CRect bare = rect;
  // The whole rows of listed headlines fill themselves in their stripe: the background goes only where they
  // leave the area bare, not under them too.
  CNewsArray* array = GetNewsArray();
  CRect first;
  // The rows are left out only if the area starts at or below the first row; an area that starts
  // higher is filled whole.
  if (colors != nullptr && array != nullptr && GetRowRect(0, &first) && rect.top >= first.top) {
    int below = first.top;
    CRect row;
    // Ends with the last item or with the first row GetRowRect refuses. With three rows of 20 from
    // y 0, below becomes 60, and an area from 0 to 200 is filled from 60 on.
    for (int r = 0; m_topIndex + r < array->GetCount() && GetRowRect(r, &row); ++r) below = row.bottom;
    bare.top = std::max(bare.top, below);
  }
  // The area is empty when the rows cover all of it, and then nothing is painted.
  if (!bare.IsRectEmpty())
    dc.FillSolidRect(bare, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

int CNewsGrid::GetFontHeight() {
  CModeData* data = GetFontModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  return font ? font->GetHeight() : 0;
}

// HitRow and OnTimer turn rows into y positions with this height, so the extra pixels have to be
// counted here.
int CNewsGrid::GetRowHeight() { return CGrid::GetRowHeight() + kExtraRowHeight; }

void CNewsGrid::MeasureRowHeight() {
  CModeData* data = GetFontModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  CDC dc;
  // The extra row height is not part of this value; GetRowHeight adds it to the base's.
  SetFixedRowHeight(font ? static_cast<int>(font->CalcTextSize(&dc, kHeightProbe).cy) : 0);
}

void CNewsGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  CNewsArray* array = GetNewsArray();
  const int index = m_topIndex + row;
  if (array == nullptr || index < 0 || index >= array->GetCount()) return;
  CColorSet* colors = GetColorSet() != nullptr ? GetColorSet() : GetWndColorSet(this);
  // The stripe has to be filled before the base draws the row, or it would cover the cells' text.
  if (colors != nullptr) dc.FillSolidRect(rect, colors->GetColor(IsStripeRow(index) ? kClrStripeSet : kClrStripeClear));
  CGrid::DrawRow(row, rect, dc);
}

// The item's own flag decides, so a headline keeps its shade when new ones push it down. Only
// without an item does the index count: 4 gives TRUE, 5 gives FALSE.
BOOL CNewsGrid::IsStripeRow(int index) const {
  CNewsArray* array = GetNewsArray();
  const CNewsItem* item = array != nullptr ? array->GetItemPtr(index) : nullptr;
  return (item != nullptr ? item->Stripe != 0 : index % 2 == 0) ? TRUE : FALSE;
}

// Takes characters 4 to 7 of the date and 0 to 3 of the time: a date of yyyy1231 and a time of
// 0945 give "12/31 09:45". A field that is too short leaves its dashes in place.
std::string CNewsGrid::TimeTemplate(const HQNewsHeadline& record) {
  std::string text = "--/-- --:--";
  const std::string date = RecordFieldText(record.date, sizeof record.date);
  const std::string time = RecordFieldText(record.time, sizeof record.time);
  // Two characters replace two each time, so the later offsets hold and the text keeps its 11
  // characters. AppendRowsHtml cuts it at fixed places and relies on that.
  if (date.size() >= 8) text.replace(0, 2, date.substr(4, 2)).replace(3, 2, date.substr(6, 2));
  if (time.size() >= 4) text.replace(6, 2, time.substr(0, 2)).replace(9, 2, time.substr(2, 2));
  return text;
}

// Draws one cell and, for the time and headline columns, records the area that reacts to the
// mouse. Text colour, background mode and font are put back before each return, as the device
// context is shared with the other cells.
void CNewsGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = GetColorSet() != nullptr ? GetColorSet() : GetWndColorSet(this);
  auto color = [&](int index) { return colors != nullptr ? colors->GetColor(index) : RGB(255, 255, 255); };
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(color(CLR_TEXT));
  // Compares in visible rows: item 12 with top 10 is row 2. A selection scrolled out of view gives
  // a number that no visible row has.
  const bool selectedRow = MarksSelection() && row == m_selectedIndex - m_topIndex;
  // m_showSelection governs the fill only; the ">>" marker is drawn whatever its value.
  if (m_showSelection == 1 && selectedRow) dc.FillSolidRect(rect, color(kClrSelectionFill));
  CNewsArray* array = GetNewsArray();
  CModeData* data = GetFontModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  // No font has been selected yet at this point, so only the colour and the mode have to be
  // restored.
  if (array == nullptr || data == nullptr) {
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
    return;
  }
  CFont* oldFont = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  if (row == m_hoverRow) dc.SetTextColor(color(kClrHoverText));
  const int index = m_topIndex + row;
  const CNewsItem* item = index >= 0 && index < array->GetCount() ? array->GetItemPtr(index) : nullptr;
  // ResizeCellRects gives the three columns equally many entries, so the size of one serves for
  // all. A row beyond them is still drawn but takes no hover.
  const bool inEntries = row >= 0 && row < static_cast<int>(m_cellRects[kColMarker].size());
  CRect cell = rect;
  switch (column) {
    case kColMarker:
      if (selectedRow && !IsBareFullScreen()) dc.DrawText(kMarker, cell, DT_RIGHT);
      // An empty rectangle contains no point, so the marker column never starts a hover or a tip.
      if (inEntries) m_cellRects[kColMarker][row] = CRect();
      break;
    case kColTime:
      if (item == nullptr) break;
      dc.DrawText(TimeTemplate(item->Record), cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
      if (row == m_hoverRow && item->Record.headline[0] != '\0') {
        CPen pen(PS_SOLID, 1, color(CLR_TEXT));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.right, rect.bottom - 1);
        dc.SelectObject(oldPen);
      }
      // The whole time cell reacts to the mouse, not just its text.
      if (inEntries) m_cellRects[kColTime][row] = rect;
      break;
    case kColHeadline: {
      if (item == nullptr) break;
      const std::string headline = TrimSpaces(item->Headline());
      dc.DrawText(headline, cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      // DT_CALCRECT draws nothing but changes the rectangle it is given, hence the copy. The
      // underline is capped at the cell: text 300 wide in a cell of 200 gets a line of 200.
      CRect measured = rect;
      dc.DrawText(headline, measured, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CALCRECT);
      const int width = std::min(measured.Width(), rect.Width());
      if (row == m_hoverRow) {
        CPen pen(PS_SOLID, 1, color(CLR_TEXT));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.left + width, rect.bottom - 1);
        dc.SelectObject(oldPen);
      }
      const int textWidth = font ? static_cast<int>(font->CalcTextSize(&dc, headline).cx) : width;
      // The area ends with the text, so the blank to the right of a short headline has no hover
      // and no tip.
      if (inEntries) m_cellRects[kColHeadline][row] = CRect(rect.left, rect.top, rect.left + textWidth, rect.bottom);
      break;
    }
    default:
      break;
  }
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
}

// ---- the cells' areas ----------------------------------------------------------------------------------------

void CNewsGrid::ResizeCellRects() {
  // Emptying the entries makes HitCell return -1 until the rows are painted again. A negative row
  // count is raised to 0, since as a size_t it would become huge.
  const size_t page = static_cast<size_t>(std::max(0, GetVisibleRowCount(0)));
  for (auto& entries : m_cellRects) entries.assign(page, CRect());
}

CRect CNewsGrid::GetCellEntry(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= static_cast<int>(m_cellRects[column].size())) return CRect();
  return m_cellRects[column][row];
}

int CNewsGrid::HitCell(CPoint point) const {
  // The entries are indexed by visible row and the result by item, so TrackHover subtracts
  // m_topIndex again.
  for (const auto& entries : m_cellRects)
    for (size_t r = 0; r < entries.size(); ++r)
      if (entries[r].PtInRect(point)) return m_topIndex + static_cast<int>(r);
  return -1;
}

// Computes from row height and columns rather than from the drawn areas, so a click on the blank
// beside a short headline counts too. It takes the first row to start at y 0, which fits a grid
// without header: with rows of 20, y 45 is row 2. The row may lie past the last item, so callers
// check it against the count.
int CNewsGrid::HitRow(CPoint point) {
  const int rows = GetVisibleRowCount(0);
  const int height = GetRowHeight();
  const int left = m_columnCount > kColTime ? m_columns[kColTime].rect.left : 0;
  const int right = m_columnCount > kColHeadline ? m_columns[kColHeadline].rect.right : ClientWidth();
  for (int r = 0; r < rows; ++r) {
    const CRect row(left, r * height, right, (r + 1) * height);
    if (row.PtInRect(point)) return r;
  }
  return -1;
}

void CNewsGrid::ApplyColumnWidths(const std::vector<UINT>& widths) {
  // Surplus widths are ignored, and columns without a width keep theirs. The layout is updated
  // once, after the loop.
  for (int i = 0; i < static_cast<int>(widths.size()) && i < m_columnCount; ++i)
    SetColumnWidth(i, static_cast<int>(widths[i]), FALSE);
  UpdateLayout();
}

// ---- state ---------------------------------------------------------------------------------------------------

void CNewsGrid::CopyRecord(int index, HQNewsHeadline& target) const {
  // Without an array the target is cleared, but an index outside the list leaves it as it was. The
  // last saved headline thus outlives an empty list and can be looked up when items return.
  CNewsArray* array = GetNewsArray();
  if (array == nullptr) {
    target = HQNewsHeadline{};
    return;
  }
  if (index < 0 || index >= array->GetCount()) return;
  target = array->GetItemPtr(index)->Record;
  // The copy is a record only: it holds none of the item's blocks.
  target.codeBlock = 0;
  target.extraBlock = 0;
}

// Sets the index together with its saved record, because RestoreAfterChange finds the place by
// that record. A change of m_topIndex alone would leave the two apart. It does not repaint.
void CNewsGrid::SetTopIndex(int index) {
  if (index < 0) return;
  m_topIndex = index;
  CopyRecord(index, m_topRecord);
}

void CNewsGrid::ScrollHome() {
  m_topIndex = 0;
  CopyRecord(0, m_topRecord);
}

// Changes the index only; Navigate saves the matching record once, at its end.
void CNewsGrid::SetSelection(int index) {
  if (index >= 0) m_selectedIndex = index;
}

void CNewsGrid::Update() {
  // Navigate also works before the window exists: the indexes move and only the painting is left
  // out.
  if (GetSafeHwnd() == nullptr) return;
  Invalidate(FALSE);
  // Painting at once also renews the cell areas, so the next hit test already fits the new top
  // row.
  UpdateWindow();
  PopToolTip();
}

void CNewsGrid::PopToolTip() {
  if (m_toolTip && !CToolTipCtrl::GetShownTipText().empty()) CToolTipCtrl::HideTip();
}

void CNewsGrid::SetShowSelection(int show) {
  m_showSelection = show;
  InvalidateRow(m_selectedIndex - m_topIndex, TRUE);
}

// Forgets the two headlines but keeps the indexes, whereas Reset sets those to 0 as well.
void CNewsGrid::ClearSavedRecords() {
  m_selectedRecord = HQNewsHeadline{};
  m_topRecord = HQNewsHeadline{};
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CNewsGrid::Reset() {
  m_hoverRow = -1;
  m_selectedIndex = 0;
  m_topIndex = 0;
  m_selectedRecord = HQNewsHeadline{};
  m_topRecord = HQNewsHeadline{};
  ResizeCellRects();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

int CNewsGrid::FindSelectedIndex() const {
  CNewsArray* array = GetNewsArray();
  return array != nullptr ? array->FindItem(&m_selectedRecord) : 0;
}

// ---- navigation ----------------------------------------------------------------------------------------------

BOOL CNewsGrid::Navigate(int command, int position) {
  // The first switch moves the indexes, the second shows the story of a new selection, and the end
  // saves the selected record. The result is FALSE only when an inserted item moved top and
  // selection together, so that the rows still show the same headlines; OnNewItems depends on
  // this.
  CNewsArray* array = GetNewsArray();
  if (array == nullptr || GetFontModeData() == nullptr) return TRUE;
  CNewsModeData* data = GetNewsModeData();
  // These are the values before the command. The setters below change the members, while the
  // comparisons and row numbers go on using the old state.
  const int sel = m_selectedIndex;
  const int top = m_topIndex;
  const int n = array->GetCount();
  const int page = GetPageSize();
  BOOL result = TRUE;
  auto repaint = [this] {
    if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
  };
  switch (command) {
    case NavUp:
      if (sel == 0) {
        if (top > 0) {
          SetTopIndex(0);
          Update();
        }
      } else if (sel < top) {
        // The selection is above the view, so its new item becomes the first visible row.
        SetSelection(sel - 1);
        SetTopIndex(sel - 1);
        Update();
      } else if (sel >= top + page) {
        SetSelection(sel - 1);
        // The selection is below the view, so its new item becomes the last visible row: sel 25
        // and a page of 10 give top 15, showing 15 to 24.
        SetTopIndex(std::max(0, sel - 1 - page + 1));
        Update();
      } else if (sel == top) {
        SetSelection(sel - 1);
        InvalidateRow(sel - top, TRUE);
        if (top > 0) SetTopIndex(top - 1);
        Update();
      } else {
        // Both rows stay in view, so repainting the old and the new one is enough.
        SetSelection(sel - 1);
        InvalidateRow(sel - top, TRUE);
        InvalidateRow(sel - 1 - top, TRUE);
        PopToolTip();
      }
      break;
    case NavDown:
      if (sel == n - 1 && sel > top + page) {
        SetTopIndex(std::max(0, n - page));
        Update();
      }
      // This also stops an empty list, where n - 1 is -1 and sel is 0.
      if (sel >= n - 1) break;
      if (sel < top) {
        SetSelection(sel + 1);
        SetTopIndex(sel + 1);
        Update();
      } else if (sel >= top + page) {
        SetSelection(sel + 1);
        // Puts the new item on the last visible row: sel 25 and a page of 10 give top 17, showing
        // 17 to 26.
        SetTopIndex(std::max(0, sel + 1 - page + 1));
        Update();
      } else if (sel == top + page - 1) {
        SetSelection(sel + 1);
        InvalidateRow(sel - top, TRUE);
        SetTopIndex(top + 1);
        Update();
      } else {
        SetSelection(sel + 1);
        InvalidateRow(sel - top, TRUE);
        InvalidateRow(sel + 1 - top, TRUE);
        PopToolTip();
      }
      break;
    case NavPageUp:
      // Page and line scrolling move the view only; the selection stays and may leave it.
      if (top - page < 0)
        ScrollHome();
      else
        SetTopIndex(top - page);
      repaint();
      break;
    case NavPageDown:
      // Scrolls a whole page only if a full page remains after it. With 50 items and a page of 10,
      // top 30 goes to 40, and top 35 also ends at 40.
      if (n - top - page >= page)
        SetTopIndex(top + page);
      else if (n < page)
        ScrollHome();
      else
        SetTopIndex(n - page);
      repaint();
      break;
    case NavSelectPageUp: {
      // The selection moves by a page and becomes the first visible row: with a page of 10, 25
      // goes to 15 and 7 goes to 0.
      const int t = sel - page;
      if (t >= 0) {
        SetTopIndex(t);
        SetSelection(t);
      } else {
        ScrollHome();
        SetSelection(0);
      }
      repaint();
      break;
    }
    case NavSelectPageDown: {
      const int t = sel + page;
      if (n - t >= page) {
        SetTopIndex(t);
        SetSelection(t);
      } else if (n < page) {
        ScrollHome();
        // An empty list gives -1 here, which SetSelection ignores.
        SetSelection(n - 1);
      } else {
        SetTopIndex(n - page);
        // Near the end the view stops at the last full page and the selection at the last item.
        // With 50 items and a page of 10, sel 38 gives top 40 and selection 48; sel 45 gives 49.
        SetSelection(n > t ? t : n - 1);
      }
      repaint();
      break;
    }
    case NavScrollLineUp:
      if (top - 1 >= 0) {
        SetTopIndex(top - 1);
        Update();
      } else {
        ScrollHome();
      }
      break;
    case NavScrollLineDown:
      // With 50 items and a page of 10, top 39 still moves to 40, while at 40 only 9 would remain
      // and the top stays.
      if (n - top - 1 >= page) {
        SetTopIndex(top + 1);
        Update();
      } else if (n < page) {
        ScrollHome();
      } else {
        SetTopIndex(n - page);
      }
      break;
    case NavScrollTo: {
      if (position < 0) break;
      int t = position > n ? n - sel : position;
      t = std::max(t, 0);
      // The top stops where the last page is full: 50 items and a page of 10 allow 40 at most.
      if (n - page > 0) t = std::min(t, n - page);
      SetTopIndex(t);
      PopToolTip();
      repaint();
      break;
    }
    case NavItemInserted:
      // The selection stays on its headline, which now stands one further down; only a selection on the
      // newest item at the head of the list moves on to the new one.
      if (top != 0) {
        // The array already holds the new item at its head, so adding one to both indexes keeps
        // each headline on its row.
        SetTopIndex(top + 1);
        SetSelection(sel + 1);
        result = FALSE;
      } else if (sel == 0) {
        // Index 0 now names the new item, so the selection moves on to it without a change of
        // index.
        Update();
      } else if (n <= page && sel > 0 && sel < page - 1) {
        // The short list stays at its head, and the selected headline moves down one row with its
        // index.
        InvalidateRow(sel, TRUE);
        SetSelection(sel + 1);
        InvalidateRow(sel + 1, TRUE);
        repaint();
      } else {
        // The new item stays hidden above the view: with top 0 and sel 4 the result is top 1 and
        // sel 5, still row 4.
        SetTopIndex(1);
        SetSelection(sel + 1);
        result = FALSE;
      }
      break;
    case NavHome:
      ScrollHome();
      SetSelection(0);
      repaint();
      PopToolTip();
      break;
    case NavEnd:
      if (n > 0) {
        if (n - page > 0)
          SetTopIndex(n - page);
        else
          ScrollHome();
        SetSelection(n - 1);
        repaint();
        PopToolTip();
      }
      break;
    default:
      break;
  }
  switch (command) {
    case NavUp:
    case NavDown:
    case NavSelectPageUp:
    case NavSelectPageDown:
    case NavScrollTo:
    case NavHome:
    case NavEnd:
      // The story follows only if the selection really changed. NavItemInserted is left out
      // although it can change the index, since a shifted index still names the same headline.
      if (data != nullptr && data->GetType() == 2 && m_selectedIndex != sel && data->GetShowDetailWnd())
        ShowStoryOf(m_selectedIndex, FALSE);
      break;
    default:
      break;
  }
  // Has to come after the moves, so that the record belongs to the final index.
  CopyRecord(m_selectedIndex, m_selectedRecord);
  return result;
}

void CNewsGrid::RestoreAfterChange() {
  CNewsArray* array = GetNewsArray();
  if (array == nullptr) return;
  // Both places are looked up before anything is stored, because SetTopIndex overwrites
  // m_topRecord.
  const int s = array->FindItem(&m_selectedRecord);
  const int t = array->FindItem(&m_topRecord);
  // An index of 0 is kept, so the view and the selection at the head go on following the newest
  // item. Otherwise the found place counts: a headline that went from 4 to 7 gives 7, and a
  // negative result gives 0.
  if (m_selectedIndex != 0) m_selectedIndex = std::max(s, 0);
  if (m_topIndex != 0) SetTopIndex(std::max(t, 0));
  // A selection at the head stays on the newest item: its saved record follows it.
  CopyRecord(m_selectedIndex, m_selectedRecord);
}

void CNewsGrid::OnNewItems(CNewsArray*) {
  // FALSE means the rows still show the same headlines, so neither a repaint nor hiding the tip is
  // needed.
  if (!Navigate(NavItemInserted)) return;
  if (GetSafeHwnd() != nullptr) UpdateWindow();
  CNewsArray* array = GetNewsArray();
  const bool scrolledFull = m_topIndex != 0 && array != nullptr && array->GetCount() - m_topIndex >= GetPageSize();
  if (!scrolledFull) PopToolTip();
}

void CNewsGrid::KeepSelectionVisible(int, int cy) {
  // Counts the rows for the new height cy. If too few items are left below the top, the list is
  // pulled back to fill the page: 50 items, top 45 and a page of 10 give top 40.
  const int page = GetVisibleRowCount(cy);
  CNewsArray* array = GetNewsArray();
  if (array != nullptr && array->GetCount() - m_topIndex < page) {
    const int n = array->GetCount();
    if (n < page)
      ScrollHome();
    else
      SetTopIndex(n - page);
  } else if (page > 0 && m_selectedIndex >= m_topIndex + page) {
    SetTopIndex(m_selectedIndex - page + 1);
  }
}

// ---- scrolling -----------------------------------------------------------------------------------------------

void CNewsGrid::SyncScrollBar(CFlatScrollbar& bar) {
  CNewsArray* array = GetNewsArray();
  if (array == nullptr) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_DISABLENOSCROLL | SIF_RANGE | SIF_POS;
  info.nMin = 0;
  // The range includes both ends. With a page set, a scroll bar's highest position is nMax - nPage
  // + 1, so 50 items and a page of 10 end at 40, the same limit Navigate uses.
  info.nMax = std::max(0, array->GetCount() - 1);
  info.nPos = m_topIndex;
  const int page = GetPageSize();
  if (page != 0 && page != -1) {
    info.fMask |= SIF_PAGE;
    info.nPage = static_cast<UINT>(page);
  }
  bar.SetScrollInfo(&info, TRUE);
}

// The two thumb codes need the thumb's position as Navigate's second argument, which is 0 by
// default. The 0 for other codes matches no command, so Navigate moves nothing.
int CNewsGrid::ScrollCommandOf(UINT code) {
  switch (code) {
    case SB_LINEUP: return NavScrollLineUp;
    case SB_LINEDOWN: return NavScrollLineDown;
    case SB_PAGEUP: return NavPageUp;
    case SB_PAGEDOWN: return NavPageDown;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return NavScrollTo;
    default: return 0;
  }
}

void CNewsGrid::SendWheelAsLines(CWnd* wnd, short delta) {
  // A delta of 240 sends SB_LINEUP twice, and one of -120 sends SB_LINEDOWN once.
  const int notches = delta / kWheelNotch;
  for (int i = 0; i < std::abs(notches); ++i) wnd->SendMessage(WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

// ---- showing a story -----------------------------------------------------------------------------------------

BOOL CNewsGrid::ShowStoryOf(int index, BOOL force) {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->ShowStory(index, force) : FALSE;
}

BOOL CNewsGrid::ShowInNewsBar(int index) {
  CNewsArray* array = GetNewsArray();
  if (array == nullptr || index < 0 || index >= array->GetCount()) return FALSE;
  // The index has been checked before, since CopyRecord would silently keep the old record for a
  // bad one. The copy handed on is the saved one, with its block fields at 0.
  CopyRecord(index, m_selectedRecord);
  return ShowRecordInNewsBar(m_selectedRecord, BuildNewsSymbolLinks(array->GetItemPtr(index)->Symbols));
}

BOOL CNewsGrid::ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& links) {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->ShowRecordInNewsBar(record, links) : FALSE;
}

// Leaves m_selectedIndex to the caller but saves the record for types 1 and 2, the first inside
// ShowInNewsBar. Other types do nothing.
void CNewsGrid::Activate(int index) {
  CNewsModeData* data = GetNewsModeData();
  CNewsPaneWnd* pane = GetPaneWnd();
  if (data == nullptr || pane == nullptr) return;
  CNewsArray* array = GetNewsArray();
  if (array == nullptr || index < 0 || index >= array->GetCount()) return;
  switch (data->GetType()) {
    case 1:
      ShowInNewsBar(index);
      break;
    case 2:
      // The detail window is turned on before its story is requested, and TRUE forces the story,
      // unlike the FALSE Navigate passes.
      pane->SetShowDetailWnd(1);
      pane->ShowStory(index, TRUE);
      CopyRecord(index, m_selectedRecord);
      break;
    default:
      break;
  }
}

// ---- tips and HTML -------------------------------------------------------------------------------------------

std::string CNewsGrid::TipTextOf(int index) const {
  CNewsArray* array = GetNewsArray();
  if (array == nullptr || index < 0 || index >= array->GetCount()) return std::string();
  const CNewsItem* item = array->GetItemPtr(index);
  // Date, time and the blank take 12 characters, which leaves 68 of the 80 for the headline.
  return CToolTipCtrl::CutToChars(TrimRightSpaces(TimeTemplate(item->Record) + " " + item->Headline()), kTipMaxChars);
}

// Appends table rows for the visible page only; the caller supplies the table around them. Each
// row has four cells: marker, date, time and headline.
void CNewsGrid::AppendRowsHtml(std::string& html) {
  CNewsArray* array = GetNewsArray();
  if (array == nullptr) return;
  const int page = GetPageSize();
  for (int r = 0; r < page; ++r) {
    const int index = m_topIndex + r;
    if (index < 0 || index >= array->GetCount()) break;
    const HQNewsHeadline& record = array->GetItemPtr(index)->Record;
    const std::string time = TimeTemplate(record);
    html += "<tr><td>";
    html += index == m_selectedIndex ? "&gt;&gt;" : "&nbsp;";
    // Characters 0 to 4 are the date and 6 to 10 the time; the blank between them is dropped.
    html += "</td><td>" + time.substr(0, 5) + "</td><td>" + time.substr(6, 5) + "</td><td>";
    // A headline is text, never markup of the printed page.
    html += EscapeXmlText(TrimRightSpaces(array->GetItemPtr(index)->Headline()));
    html += "</td></tr>";
  }
}

// ---- mouse, size and timer -----------------------------------------------------------------------------------

LRESULT CNewsGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR: {
      CPoint point;
      // WM_SETCURSOR carries no position, so the cursor is asked for its own and converted to
      // client coordinates.
      if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point)) TrackHover(point);
      return CGrid::WindowProc(message, wParam, lParam);
    }
    case WM_SHOWWINDOW:
      // A nonzero wParam means the window is being shown; the entries then start empty at the
      // present page size.
      if (wParam != 0) ResizeCellRects();
      return CGrid::WindowProc(message, wParam, lParam);
    default:
      return CGrid::WindowProc(message, wParam, lParam);
  }
}

void CNewsGrid::TrackHover(CPoint point) {
  const int hit = HitCell(point);
  const int row = hit >= 0 ? hit - m_topIndex : -1;
  if (row == m_hoverRow) return;
  // The old row has to lose its mark and the new one to gain it. m_hoverRow is set before
  // UpdateWindow because DrawCell reads it while painting.
  InvalidateRow(m_hoverRow, TRUE);
  InvalidateRow(row, TRUE);
  m_hoverRow = row;
  UpdateWindow();
}

void CNewsGrid::OnMouseMove(UINT flags, CPoint point) {
  TrackHover(point);
  CGrid::OnMouseMove(flags, point);
}

void CNewsGrid::OnTimer(UINT_PTR id) {
  if (id != kHoverTimerId) return CGrid::OnTimer(id);
  // No mouse move reaches the grid once the cursor is outside, so this timer is what ends the
  // hover then.
  if (m_hoverRow < 0) return;
  CPoint point;
  CRect client;
  GetClientRect(&client);
  // The mouse has left when the cursor no longer lies over the grid's client area.
  if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && client.PtInRect(point) && IsWindowVisible()) return;
  const int height = GetRowHeight();
  // The band is computed while m_hoverRow still holds the old row: row 2 at a height of 20 covers
  // 40 to 60.
  const CRect band(0, height * m_hoverRow, client.right, height * (m_hoverRow + 1));
  InvalidateRect(&band, FALSE);
  m_hoverRow = -1;
}

void CNewsGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  // A minimized or empty window keeps its scroll position and cell areas, as there is no page to
  // fit them to.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  Invalidate(FALSE);
  KeepSelectionVisible(cx, cy);
  // Clears the areas for the new page size; painting the invalidated rows fills them again.
  ResizeCellRects();
}

void CNewsGrid::OnLButtonDown(UINT flags, CPoint point) {
  CNewsArray* array = GetNewsArray();
  CNewsPaneWnd* pane = GetPaneWnd();
  const int row = HitRow(point);
  if (row >= 0 && array != nullptr && m_topIndex + row < array->GetCount()) {
    // Set directly rather than through Navigate, so the story is requested once, by Activate.
    m_selectedIndex = m_topIndex + row;
    Invalidate(FALSE);
    Activate(m_selectedIndex);
    if (pane != nullptr) pane->SetModified(2, TRUE, FALSE);
  }
  CNewsModeData* data = GetNewsModeData();
  if (pane != nullptr && GetParent() != nullptr) {
    if (data != nullptr && data->GetType() == 2) GetParent()->SetFocus();
    pane->SetStoryViewFocusMark(0);
  }
  CGrid::OnLButtonDown(flags, point);
}

void CNewsGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  CNewsArray* array = GetNewsArray();
  CNewsModeData* data = GetNewsModeData();
  CNewsPaneWnd* pane = GetPaneWnd();
  const int row = HitRow(point);
  // The first click of the pair has already saved its record through Activate. Comparing newsId
  // makes sure the same headline is still under the mouse, since an item that arrived in between
  // could have shifted the rows.
  if (row >= 0 && array != nullptr && data != nullptr && pane != nullptr && m_topIndex + row < array->GetCount() &&
      array->GetItemPtr(m_topIndex + row)->Record.newsId == m_selectedRecord.newsId && data->GetShowDetailWnd()) {
    if (data->GetType() == 2) pane->SetShowDetailWnd(0);
    pane->SetModified(2, TRUE, FALSE);
  }
  if (GetParent() != nullptr) GetParent()->SetFocus();
  CGrid::OnLButtonUp(flags, point);
}

void CNewsGrid::OnRButtonUp(UINT flags, CPoint point) { PassRightButtonUp(this, flags, point); }

BOOL CNewsGrid::OnMouseWheel(UINT flags, short delta, CPoint point) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return FALSE;
  // The low word holds the key flags and the high word the delta, where -120 becomes 0xFF88. The
  // point goes on unchanged, because WM_MOUSEWHEEL carries screen coordinates.
  parent->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(flags, static_cast<WORD>(delta))),
                      MAKELPARAM(point.x, point.y));
  return TRUE;
}

// WM_RBUTTONUP carries client coordinates, so the point goes through screen coordinates into the
// parent's: (5, 5) in a child placed at (10, 30) arrives as (15, 35). Without a parent nothing is
// sent.
void PassRightButtonUp(CWnd* child, UINT flags, CPoint point) {
  CWnd* parent = child->GetParent();
  if (parent == nullptr) return;
  ::ClientToScreen(child->GetSafeHwnd(), &point);
  ::ScreenToClient(parent->GetSafeHwnd(), &point);
  parent->SendMessage(WM_RBUTTONUP, flags, MAKELPARAM(point.x, point.y));
}
