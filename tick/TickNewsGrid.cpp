/*
 * Shows the parent window's merged news list and keeps no list of its own: an item is reached
 * through the parent by its index, which is the top index plus the visible row. Drawing records
 * where the time and headline of a row lie, and hover, tips and hit tests read those areas, so
 * they must be cleared whenever rows come to show other items. Commands and clicks change the
 * selection and the top, and a copy of both items is kept beside the indexes. When the parent
 * swaps its list, the copies let the grid find the same headlines at their new places.
 */
#include "tick/TickNewsGrid.h"

#include <algorithm>
#include <cstring>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/NewsArray.h"
#include "data/NewsItem.h"
#include "data/NewsSymbolLinks.h"
#include "data/StockNewsArray.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "pages/panes/NewsDetailBar.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickModeData.h"
#include "tick/TickNewsWnd.h"

namespace ticknewsgrid {

constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr int kColorSelected = 35;
constexpr int kColorEven = 58;
constexpr int kColorOdd = 59;
constexpr int kColorHover = 202;
constexpr int kFontText = 0;
constexpr int kRowExtra = 2;
constexpr const char* kMarker = ">>";
constexpr UINT kCellFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// Strips blanks, tabs and line ends, so that a padded headline is measured and underlined by its
// visible text.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  return text;
}

std::string Headline(const KVNewsItem& item) {
  // The field is a fixed array that may be filled to its last byte, so strnlen bounds the read
  // where a terminator is not certain.
  return TrimRight(std::string(item.headline, strnlen(item.headline, sizeof item.headline)));
}

}  // namespace ticknewsgrid

CTickNewsGrid::CTickNewsGrid() = default;

CTickNewsGrid::~CTickNewsGrid() = default;

std::string CTickNewsGrid::FormatItemTime(const KVNewsItem& item) {
  const std::string date(item.date, strnlen(item.date, sizeof item.date));
  const std::string time(item.time, strnlen(item.time, sizeof item.time));
  // Date "20240315" and time "093000" give "03/15 09:30". Shorter texts give an empty string,
  // since substr would throw when its start lies past the end.
  if (date.size() < 8 || time.size() < 4) return std::string();
  return date.substr(4, 2) + "/" + date.substr(6, 2) + " " + time.substr(0, 2) + ":" + time.substr(2, 2);
}

std::string CTickNewsGrid::FormatTip(const KVNewsItem& item) {
  // The cut counts UTF-8 characters and not bytes, so a Chinese character is never split. Trimming
  // the joined text also drops the separating blank when the headline is empty.
  const std::vector<std::string> characters =
      SplitUtf8Characters(ticknewsgrid::TrimRight(FormatItemTime(item) + " " + ticknewsgrid::Headline(item)));
  std::string tip;
  for (size_t i = 0; i < characters.size() && i < kTipChars; ++i) tip += characters[i];
  return tip;
}

int CTickNewsGrid::HistoryIndex(const CKVNewsArray& list, int index) {
  // With the first item of source 0 at index 3, item 5 of the merged list is entry 2 of the
  // history. Without such an item the result is -1, which OpenItem passes on as an index that must
  // fail.
  const int first = list.FindFirstBySource(0);
  return first < 0 ? -1 : index - first;
}

// Null when the parent is of another class; the callers test for it.
CTickNewsWnd* CTickNewsGrid::GetNewsWnd() const { return dynamic_cast<CTickNewsWnd*>(GetParent()); }

const CKVNewsArray* CTickNewsGrid::GetList() const {
  CTickNewsWnd* wnd = GetNewsWnd();
  return wnd != nullptr ? wnd->GetList() : nullptr;
}

int CTickNewsGrid::GetCount() const {
  const CKVNewsArray* list = GetList();
  return list != nullptr ? list->GetCount() : 0;
}

BOOL CTickNewsGrid::CopyItem(int index, KVNewsItem* out) const {
  const CKVNewsArray* list = GetList();
  return list != nullptr && list->GetItem(index, out) ? TRUE : FALSE;
}

// ---- fonts and sizes ----

void CTickNewsGrid::MeasureFont() {
  // Cleared first, so a font that is not available yet leaves 0 and GetFontHeight measures again
  // on its next call.
  m_textHeight = 0;
  CTickNewsWnd* wnd = GetNewsWnd();
  CTickModeData* data = wnd != nullptr ? wnd->GetModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetFontRef(ticknewsgrid::kFontText) : CFontRef();
  if (font == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_textHeight = font->CalcTextSizeCached(&dc, "國").cy;
}

int CTickNewsGrid::GetFontHeight() {
  if (m_textHeight == 0) MeasureFont();
  return m_textHeight;
}

int CTickNewsGrid::GetRowHeight() { return CGrid::GetRowHeight() + ticknewsgrid::kRowExtra; }

void CTickNewsGrid::ClearCellRects() {
  m_markerRects.clear();
  m_timeRects.clear();
  m_headlineRects.clear();
}

CRect CTickNewsGrid::GetTimeRect(int row) const {
  return row >= 0 && row < static_cast<int>(m_timeRects.size()) ? m_timeRects[static_cast<size_t>(row)] : CRect();
}

CRect CTickNewsGrid::GetHeadlineRect(int row) const {
  return row >= 0 && row < static_cast<int>(m_headlineRects.size()) ? m_headlineRects[static_cast<size_t>(row)]
                                                                      : CRect();
}

// ---- state and commands ----

void CTickNewsGrid::ResetState() {
  m_hover = -1;
  // Index 0 needs no copy, because Relocate leaves a top or selection of 0 where it is. The caller
  // repaints.
  m_top = 0;
  m_selected = 0;
  m_selectedCopy = KVNewsItem{};
  m_topCopy = KVNewsItem{};
}

void CTickNewsGrid::Relocate() {
  const CKVNewsArray* list = GetList();
  if (list == nullptr) return;
  // A selection at 0 stays at the head of the list, whatever arrives there. Another one follows
  // its headline: with two items put in front, 4 becomes 6. A headline that has left the list
  // sends it back to 0.
  if (m_selected != 0) {
    const int found = list->FindItem(&m_selectedCopy);
    m_selected = found < 0 ? 0 : found;
  }
  if (m_top != 0) {
    const int found = list->FindItem(&m_topCopy);
    m_top = found < 0 ? 0 : found;
    // The top may have fallen back to 0, so its copy is taken again from the new list.
    CopyItem(m_top, &m_topCopy);
  }
}

void CTickNewsGrid::SetTop(int top) {
  // Bounds the top at zero only; the upper limit is left to the caller. The copy is taken in the
  // same step, because Relocate would otherwise look for the headline of an earlier top.
  m_top = std::max(0, top);
  if (!CopyItem(m_top, &m_topCopy)) m_topCopy = KVNewsItem{};
}

void CTickNewsGrid::KeepLastPageFull() {
  const int rows = GetVisibleRows();
  const int count = GetCount();
  // With 20 items, 8 rows and the top at 15, 23 is past the end and the top goes back to 12. A
  // list shorter than a page goes to 0.
  if (m_top + rows <= count) return;
  SetTop(std::max(0, count - rows));
  if (GetSafeHwnd() != nullptr) Invalidate();
}

int CTickNewsGrid::RowOf(int index) {
  const int row = index - m_top;
  return row >= 0 && row < GetVisibleRows() ? row : -1;
}

void CTickNewsGrid::InvalidateItem(int index) {
  // An index of -1 or one scrolled out of view gives no row, so callers can pass an old hover or
  // selection without a test.
  const int row = RowOf(index);
  if (row >= 0 && GetSafeHwnd() != nullptr) InvalidateRow(row, TRUE);
}

void CTickNewsGrid::AfterCommand() {
  // Must follow a change of m_selected, or Relocate would search for the headline selected before.
  if (!CopyItem(m_selected, &m_selectedCopy)) m_selectedCopy = KVNewsItem{};
}

void CTickNewsGrid::RunCommand(int command, int position) {
  const int count = GetCount();
  const int rows = GetVisibleRows();
  // The largest top that still fills the page: 12 for 20 items and 8 rows, 0 when they all fit.
  // The scroll commands move the top alone and leave the selection, even out of view.
  const int lastTop = std::max(0, count - rows);
  const int oldTop = m_top;
  const int oldSelected = m_selected;
  switch (command) {
    case kRunUp:
      if (m_selected > 0) --m_selected;
      if (m_selected < m_top) SetTop(m_selected);
      break;
    case kRunDown:
      if (m_selected < count - 1) ++m_selected;
      // Scrolls just far enough to make the selection the last row: with 8 rows and the top at 0,
      // selecting item 8 gives top 1. Without the test for rows, a grid with none would put the
      // top past the selection.
      if (rows > 0 && m_selected >= m_top + rows) SetTop(m_selected - rows + 1);
      break;
    case kRunPageUp:
      m_selected = std::max(0, m_selected - rows);
      SetTop(m_selected);
      break;
    case kRunPageDown:
      // The inner max keeps the selection at 0 in an empty list. With 20 items, 8 rows and item 9
      // selected, the selection goes to 17 and the top to 12.
      m_selected = std::min(std::max(0, count - 1), m_selected + rows);
      SetTop(std::min(m_selected, lastTop));
      break;
    case kRunScrollPageUp: SetTop(std::max(0, m_top - rows)); break;
    case kRunScrollPageDown: SetTop(std::min(lastTop, m_top + rows)); break;
    case kRunScrollLineUp: SetTop(std::max(0, m_top - 1)); break;
    case kRunScrollLineDown: SetTop(std::min(lastTop, m_top + 1)); break;
    case kRunScrollTo:
      if (position >= 0) SetTop(std::min(lastTop, position));
      break;
    case kRunTop: SetTop(0); break;
    case kRunBottom: SetTop(lastTop); break;
    case kRunOpen:
      if (count > 0 && m_selected < count) OpenItem(m_selected);
      break;
    // An unknown command leaves here, without a repaint or a new copy.
    default: return;
  }
  if (GetSafeHwnd() != nullptr && (m_top != oldTop || m_selected != oldSelected)) {
    // The areas are stored by row, and the rows may now show other items; until the next drawing,
    // no point hits an item.
    ClearCellRects();
    Invalidate();
  }
  AfterCommand();
}

BOOL CTickNewsGrid::OpenItem(int index) {
  CTickNewsWnd* wnd = GetNewsWnd();
  const CKVNewsArray* list = GetList();
  KVNewsItem item{};
  // The merged item is read first because its source decides which of the two arrays holds the
  // full record.
  if (wnd == nullptr || list == nullptr || !list->GetItem(index, &item)) return FALSE;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
  if (bar == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickNewsGrid::OpenItem(): no news bar");
    return FALSE;
  }
  if (item.sourceKind == kKVNewsLive) {
    // Live news heads the merged list, so the same index serves the live array. A history item
    // needs its index shifted by HistoryIndex.
    const CNewsArray* live = wnd->GetLiveNews();
    HQNewsHeadline record{};
    if (live == nullptr || !live->GetItem(index, &record)) return FALSE;
    const CNewsItem* listed = live->GetItemPtr(index);
    return bar->ShowNewsItem(&record, BuildNewsSymbolLinks(listed != nullptr ? listed->Symbols : std::string()));
  }
  const CStockNewsArray* history = wnd->GetHistory();
  HQStockNewsHeadline record{};
  if (history == nullptr || !history->GetItem(HistoryIndex(*list, index), &record)) return FALSE;
  return bar->ShowStockNewsItem(&record);
}

// ---- drawing ----

void CTickNewsGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CColorSet* colours = GetColorSet();
  if (colours != nullptr) dc.FillSolidRect(rect, colours->GetColor(ticknewsgrid::kColorBack));
}

void CTickNewsGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  using namespace ticknewsgrid;
  const int index = m_top + row;
  KVNewsItem item{};
  CColorSet* colours = GetColorSet();
  CTickNewsWnd* wnd = GetNewsWnd();
  CTickModeData* data = wnd != nullptr ? wnd->GetModeData() : nullptr;
  // Rows past the end of the list stop here and keep the plain background.
  if (colours == nullptr || data == nullptr || !CopyItem(index, &item)) return;
  const size_t slot = static_cast<size_t>(row);
  // The areas grow with the rows as they are drawn; a new slot starts as an empty rectangle, which
  // no point hits.
  for (auto* rects : {&m_markerRects, &m_timeRects, &m_headlineRects})
    if (rects->size() <= slot) rects->resize(slot + 1);
  // The stripes go by item index and not by row, so an item keeps its shade while the list
  // scrolls.
  const int back = HighlightsSelection() && index == m_selected ? kColorSelected : (index % 2 == 0 ? kColorEven : kColorOdd);
  dc.FillSolidRect(rect, colours->GetColor(back));
  CFontRef font = data->GetFontRef(kFontText);
  if (font == nullptr) return;
  // The old font goes back at the end of the method; a return added in between would leave this
  // one selected in the caller's DC.
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  const bool hovered = index == m_hover;
  const COLORREF text = colours->GetColor(hovered ? kColorHover : kColorText);
  dc.SetTextColor(text);
  const std::string headline = Headline(item);
  CRect cell = rect;
  if (column == kColumnMarker) {
    if (index == m_selected) dc.DrawText(kMarker, cell, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_markerRects[slot] = CRect();
  } else if (column == kColumnTime) {
    dc.DrawText(FormatItemTime(item), cell, kCellFormat);
    m_timeRects[slot] = rect;
    if (hovered && !headline.empty()) {
      // The underline lies at the foot of the vertically centred text: a row at 0 of height 20
      // with text 14 high gives (20 + 14) / 2 = 17.
      const int y = rect.top + (rect.Height() + m_textHeight) / 2;
      dc.FillSolidRect(CRect(rect.left, y, rect.right, y + 1), colours->GetColor(kColorText));
    }
  } else if (column == kColumnHeadline) {
    dc.DrawText(headline, cell, kCellFormat);
    // The hit area ends with the text, so the empty space right of a short headline neither hovers
    // nor tips. The time column takes its whole cell.
    const int width = std::min(rect.Width(), static_cast<int>(font->CalcTextSizeCached(&dc, headline).cx));
    m_headlineRects[slot] = CRect(rect.left, rect.top, rect.left + width, rect.bottom);
    if (hovered && !headline.empty()) {
      const int y = rect.top + (rect.Height() + m_textHeight) / 2;
      dc.FillSolidRect(CRect(rect.left, y, rect.left + width, y + 1), colours->GetColor(kColorText));
    }
  }
  dc.SelectObject(old);
}

void CTickNewsGridEx::OnPaint(CDC& dc) {
  CTickNewsWnd* wnd = GetNewsWnd();
  CWnd* pane = wnd != nullptr ? wnd->GetOwnerPane() : nullptr;
  // Paints nothing until the columns are set up and the list window has a pane with a live window.
  if (!IsWindowVisible() || m_columnCount == 0 || pane == nullptr || pane->GetSafeHwnd() == nullptr) return;
  CGrid::OnPaint(dc);
}

// ---- mouse and tips ----

int CTickNewsGrid::HitItem(CPoint point) const {
  for (size_t row = 0; row < m_timeRects.size(); ++row) {
    const int index = m_top + static_cast<int>(row);
    // The areas come from the last drawing and the list may have become shorter since, so rows
    // beyond its end are not hit.
    if (index >= GetCount()) break;
    if (m_timeRects[row].PtInRect(point) || (row < m_headlineRects.size() && m_headlineRects[row].PtInRect(point)))
      return index;
  }
  return -1;
}

std::string CTickNewsGrid::GetTipTextAt(CPoint point) {
  return m_tips != nullptr ? m_tips->GetTipTextAt(point) : std::string();
}

int CTickNewsGrid::OnCreate(LPCREATESTRUCT createStruct) {
  if (CGrid::OnCreate(createStruct) == -1) return -1;
  // The frame's colour set, where the grids' start-up source has not given one.
  if (GetColorSet() == nullptr) SetColorSet(GetWndColorSet(this));
  MeasureFont();
  m_tips = std::make_unique<CToolTipCtrl>();
  if (!m_tips->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickNewsGrid: the tips cannot be made");
    m_tips.reset();
    // The grid works without tips, so this failure does not stop its creation; GetTipTextAt tests
    // for the missing control.
    return 0;
  }
  m_tips->ModifyStyle(0, TTS_NOPREFIX);
  m_tips->SetHitTest([this](CPoint point, CRect* rect) {
    const int index = HitItem(point);
    if (index < 0) return -1;
    CRect row;
    // The tip belongs to the whole row, from the left of the first column to the right of the
    // last, although only the time and headline areas call it up.
    if (rect != nullptr && GetRowRect(index - m_top, &row) && m_columnCount > 0)
      *rect = CRect(m_columns[0].rect.left, row.top, m_columns[m_columnCount - 1].rect.right, row.bottom);
    // The item's index serves as the tip's id, and the text handler below reads the item back by
    // it.
    return index;
  });
  m_tips->SetNeedTextHandler([this](UINT id, CPoint) {
    KVNewsItem item{};
    return CopyItem(static_cast<int>(id), &item) ? FormatTip(item) : std::string();
  });
  return 0;
}

void CTickNewsGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  // A minimised or empty window keeps its top item and its hit areas. After any other size more
  // rows may fit, so the last page is filled again.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  Invalidate();
  ClearCellRects();
  KeepLastPageFull();
}

void CTickNewsGrid::OnLButtonDown(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  // A click below the last item hits a row but no item, and changes nothing.
  if (HitTest(point.x, point.y, &row, &column, &cell) && row >= 0 && m_top + row < GetCount()) {
    const int old = m_selected;
    m_selected = m_top + row;
    InvalidateItem(old);
    InvalidateItem(m_selected);
    AfterCommand();
    OpenItem(m_selected);
  }
  CGrid::OnLButtonUp(flags, point);
}

void CTickNewsGrid::OnMouseMove(UINT flags, CPoint point) {
  // Windows sends one WM_MOUSELEAVE for each tracking request, so the request is made again on the
  // first move after a leave.
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    track.dwHoverTime = 1;
    m_trackingLeave = TrackMouseEvent(&track);
  }
  const int hover = HitItem(point);
  if (hover != m_hover) {
    // Both the item left and the item entered are redrawn, as the hover colour and underline move
    // from one to the other.
    InvalidateItem(m_hover);
    m_hover = hover;
    InvalidateItem(m_hover);
  }
  CGrid::OnMouseMove(flags, point);
}

LRESULT CTickNewsGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSELEAVE) {
    m_trackingLeave = FALSE;
    // Comes before the reset, since the row to redraw is found from the old hover index.
    InvalidateItem(m_hover);
    m_hover = -1;
    return 0;
  }
  return CGrid::WindowProc(message, wParam, lParam);
}
