/*
 * Shows a strip of headlines in up to two parts: general items filtered out of a copy of the
 * store's news array, then stock items fetched for a symbol. SetQuery splits the asked days
 * between the two sources, refills the lists and finds the selected item again. A row number on
 * screen plus m_topIndex gives an item index, and GetRecord turns that index into a record of one
 * kind or the other. Painting also records the cell rectangles that hover, clicks and tooltips are
 * tested against, so those react to what was last drawn. A click or Enter hands the record to the
 * main frame's news bar, and presses are also passed on to the chart.
 */
#include "news/TANewsGrid.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "data/NewsArray.h"
#include "data/NewsCriteria.h"
#include "data/NewsDates.h"
#include "data/StockMgr.h"
#include "data/StockNewsArray.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "news/TANewsHost.h"
#include "news/TANewsWnd.h"
#include "pages/panes/NewsDetailBar.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Colour indices for GetWndColor, not colours themselves.
constexpr int kStripClrStripeEven = 58;
constexpr int kStripClrStripeOdd = 59;
constexpr int kStripClrHoverText = 202;
// The rows are this much taller than the grid base's.
constexpr int kStripExtraRowHeight = 2;
// The font height without the chart's font.
constexpr int kStripFallbackFontHeight = 12;
constexpr const char* kStripMarker = ">>";
// The unselected marker is two characters long like the selected one; the column's width is
// measured from ">>" alone.
constexpr const char* kStripNoMarker = "  ";
// Measured for its height, which sets the row height, and for its width, which is the gap after
// the time text.
constexpr const char* kStripHeightProbe = "國";
// Has the same eleven-character shape as TimeText's result, so the time column is measured without
// looking at any record.
constexpr const char* kStripTimeProbe = "00/00 00:00";
constexpr const char* kStripTitleMarker = "符號";
constexpr const char* kStripTitleTime = "時間";
constexpr const char* kStripTitleHeadline = "標題";
// A date text that stands for no date: the store's part lists nothing for it.
constexpr const char* kStripNoDate = "0";
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
// headline from turning into an underline.
constexpr UINT kStripDrawFlags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE;

// Only the record named by the kind is read; the other may be all zero. A stock headline keeps its
// trailing spaces here, which is why TipTextOf trims again.
std::string StripHeadlineOf(int kind, const HQStockNewsHeadline& stock, const HQNewsHeadline& general) {
  return kind == CTANewsGrid::kRecordGeneral ? TrimRightSpaces(RecordFieldText(general.headline, sizeof general.headline))
                                             : RecordFieldText(stock.headline, sizeof stock.headline);
}

std::string StripTimeOf(int kind, const HQStockNewsHeadline& stock, const HQNewsHeadline& general) {
  return kind == CTANewsGrid::kRecordGeneral
             ? CTANewsGrid::TimeText(RecordFieldText(general.date, sizeof general.date),
                                     RecordFieldText(general.time, sizeof general.time))
             : CTANewsGrid::TimeText(RecordFieldText(stock.date, sizeof stock.date),
                                     RecordFieldText(stock.time, sizeof stock.time));
}

}  // namespace

CTANewsGrid::CTANewsGrid() = default;

CTANewsGrid::~CTANewsGrid() {
  if (m_toolTip) m_toolTip->Destroy();
}

// ---- dates ---------------------------------------------------------------------------------------------------

std::string CTANewsGrid::PreviousDay(const std::string& date) { return NewsDayBefore(date); }

// Divides the days ending at the date between the store, which holds the recent ones, and the
// stock query, which takes the older ones. With date 20240310, 5 days and an earliest day of
// 20240308 (reach 2), the general part runs from 20240308 to 20240310 and the stock part is 2 days
// ending at 20240307. An empty stockDate means that the store covers everything.
BOOL CTANewsGrid::SplitDateRange(const std::string& date, int days, const std::string& earliest, DateSplit& split) {
  const int value = std::atoi(date.c_str());
  // Year, month and day must all be non-zero: 20240310 gives 2024, 3 and 10, while "0" fails. On
  // failure the split is left untouched, so the caller's preset stays in force.
  if (value / 10000 == 0 || value % 10000 / 100 == 0 || value % 100 == 0) return FALSE;
  // Without a store's earliest day the store counts as reaching back to the date itself.
  const bool hasEarliest = IsNewsDate(earliest);
  const std::string from = hasEarliest ? earliest : date;
  const int reach = hasEarliest ? NewsDaysBetween(earliest, date) : 0;
  split.generalTo = date;
  if (reach < days) {
    split.generalFrom = from;
    split.stockDate = PreviousDay(from);
    split.stockDays = days - reach - 1;
  } else if (reach == days) {
    split.generalFrom = from;
    split.stockDate.clear();
    split.stockDays = 0;
  } else {
    std::string first = date;
    // The date itself is the first day, so one step fewer than the days is taken: 3 days ending at
    // 20240310 start at 20240308.
    for (int i = 1; i < days; ++i) first = PreviousDay(first);
    split.generalFrom = first;
    split.stockDate.clear();
    split.stockDays = 0;
  }
  return TRUE;
}

// ---- the window ----------------------------------------------------------------------------------------------

int CTANewsGrid::Create(CWnd* parent, UINT id) {
  if (!CGrid::Create(parent, CRect(), id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTANewsGrid: the grid window cannot be made");
    return -1;
  }
  return 0;
}

int CTANewsGrid::OnCreate(LPCREATESTRUCT createStruct) {
  // The timer runs as long as the window does, whether or not a row is hovered; OnTimer returns at
  // once while there is none.
  SetTimer(kHoverTimerId, kHoverTimerMs);
  if (CGrid::OnCreate(createStruct) == -1) return -1;
  MeasureRowHeight();
  auto tip = std::make_unique<CToolTipCtrl>();
  // A tooltip that cannot be made does not fail the window: m_toolTip stays null, and its users
  // check for that.
  if (tip->Create(this)) {
    tip->SetHitTest([this](CPoint point, CRect* rect) {
      // The first cell rectangle that holds the point names the row; the tool is the row's band up to the
      // headline's right edge.
      for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kCellRectRows; ++row) {
          // Rectangles may remain from an earlier, longer list, so a row past the current count is
          // refused even when its old rectangle holds the point. Marker rectangles are never
          // filled by DrawCell and so never match.
          if (!m_cellRects[column][row].PtInRect(point) || m_topIndex + row >= GetCount()) continue;
          if (rect != nullptr)
            *rect = CRect(m_columns[kColMarker].rect.left, m_cellRects[column][row].top,
                          m_cellRects[kColHeadline][row].right, m_cellRects[column][row].bottom);
          return row;
        }
      return -1;
    });
    // The tool's id is the row on screen; the top index is added when the text is asked for. With
    // the top at 10, row 3 names item 13.
    tip->SetNeedTextHandler([this](UINT id, CPoint) { return TipTextOf(m_topIndex + static_cast<int>(id)); },
                            kTipMaxChars);
    m_toolTip = std::move(tip);
  }
  return 0;
}

void CTANewsGrid::OnDestroy() {
  KillTimer(kHoverTimerId);
  if (m_toolTip) m_toolTip->Destroy();
  CGrid::OnDestroy();
}

// Null when the parent is of another class, so everything reached through it (host, font, chart)
// has to be checked.
CTANewsWnd* CTANewsGrid::GetNewsWnd() const { return dynamic_cast<CTANewsWnd*>(GetParent()); }

ITANewsHost* CTANewsGrid::GetHost() const {
  CTANewsWnd* wnd = GetNewsWnd();
  return wnd != nullptr ? wnd->GetHost() : nullptr;
}

// Without a host the reference is empty. Callers then use the fallback height, measure text as 0
// wide or draw with the font already in the context.
CFontRef CTANewsGrid::GetTextFont() const {
  ITANewsHost* host = GetHost();
  return host != nullptr ? host->GetNewsTextFont() : CFontRef();
}

BOOL CTANewsGrid::IsBareFullScreen() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr && frame->IsBareFullScreen() ? TRUE : FALSE;
}

// ---- the lists -----------------------------------------------------------------------------------------------

void CTANewsGrid::ReleaseLists() {
  // Drops the list objects but keeps the query and the selection. InsertGeneralNews refuses to
  // work until a query has built a general list again.
  m_stockNews.reset();
  m_generalNews.reset();
}

// Unlike ReleaseLists this keeps the list objects, so InsertGeneralNews still has a list to add
// to. The rectangles go too, so that no click or tip hits a row that is no longer there.
void CTANewsGrid::ClearNews() {
  if (m_stockNews) m_stockNews->Clear();
  if (m_generalNews) m_generalNews->RefreshNews(nullptr);
  m_topIndex = 0;
  m_selectedIndex = 0;
  ClearCellRects();
}

// The kind decides which lists count, not which exist: a general list left from an earlier query
// adds nothing while the kind is stock.
int CTANewsGrid::GetCount() const {
  const int general = m_generalNews ? m_generalNews->GetCount() : 0;
  const int stock = m_stockNews ? m_stockNews->GetCount() : 0;
  switch (m_kind) {
    case kKindGeneral:
      return general;
    case kKindStock:
      return stock;
    case kKindBoth:
      return general + stock;
    default:
      return 0;
  }
}

// General items come first and stock items follow. With 12 general and 5 stock items, index 14 is
// stock item 2. Only the output that matches the returned kind is written, and either pointer may
// be null.
int CTANewsGrid::GetRecord(int index, HQStockNewsHeadline* stock, HQNewsHeadline* general) const {
  if (index < 0 || index >= GetCount()) return kRecordNone;
  const int generalCount = UsesGeneralNews() && m_generalNews ? m_generalNews->GetCount() : 0;
  if (index < generalCount) {
    HQNewsHeadline record{};
    if (!m_generalNews->GetItem(index, &record)) return kRecordNone;
    // A copy is a record only: it holds none of the item's blocks.
    record.codeBlock = 0;
    record.extraBlock = 0;
    if (general != nullptr) *general = record;
    return kRecordGeneral;
  }
  HQStockNewsHeadline record{};
  if (!m_stockNews || !m_stockNews->GetItem(index - generalCount, &record)) return kRecordNone;
  if (stock != nullptr) *stock = record;
  return kRecordStock;
}

// Tells whether a list exists, not whether it has rows: an empty list counts as data. For both
// kinds together an empty stockDate is enough, since no stock part is then expected.
BOOL CTANewsGrid::HasData() const {
  switch (m_kind) {
    case kKindGeneral:
      return m_generalNews ? TRUE : FALSE;
    case kKindStock:
      return m_stockNews ? TRUE : FALSE;
    case kKindBoth:
      return m_stockNews || m_dates.stockDate.empty() || m_generalNews ? TRUE : FALSE;
    default:
      return TRUE;
  }
}

// The symbol is taken from the host's chart, not from m_symbol, so the host must already show the
// symbol the query is meant for.
BOOL CTANewsGrid::BuildGeneralFilter(const CNewsArray& list, CNewsCriteria& criteria, std::vector<std::string>& codes) {
  ITANewsHost* host = GetHost();
  CStockKey* key = host != nullptr ? host->GetChartStockKey() : nullptr;
  if (g_pStockMgr != nullptr) g_pStockMgr->GetNewsCriteria(criteria);
  // Set after GetNewsCriteria has filled the criteria, so the strip filters by symbol and date
  // whatever the settings say.
  criteria.SetSymbolFilter(1);
  criteria.SetDateFilter(1);
  codes.clear();
  // Without a chart symbol the code list stays empty and no item of the store matches.
  return const_cast<CNewsArray&>(list).BuildSymbolFilter(nullptr, key != nullptr ? &key->GetAttr() : nullptr, codes);
}

// Filters a private copy and swaps it in only when it is complete. TRUE means the list was
// replaced; FALSE covers both a failure and an unchanged count. It reads m_date, so SetQuery
// stores the date before calling. With reset the old list is gone even if no new one can be built.
BOOL CTANewsGrid::FillGeneralNews(BOOL reset, const std::string& from, const std::string& to) {
  if (reset) m_generalNews.reset();
  std::unique_ptr<CNewsArray> fresh(g_pStockMgr != nullptr ? g_pStockMgr->CopyNewsArray() : nullptr);
  if (!fresh || m_date == kStripNoDate) return FALSE;
  CNewsCriteria criteria;
  std::vector<std::string> codes;
  if (!BuildGeneralFilter(*fresh, criteria, codes)) return FALSE;
  fresh->Fill(&criteria, codes, {}, from, to, -1);
  // The same count keeps the list (and the selection) only while there is a list: after the window released
  // both lists, an empty day would otherwise leave none, and the day's new headlines would find no list to join.
  if (m_generalNews && fresh->GetCount() == m_generalNews->GetCount() && !reset) return FALSE;
  m_generalNews = std::move(fresh);
  return TRUE;
}

// TRUE means that a new list took the old one's place. FALSE is either a failed fetch, which also
// drops the old list, or an answer equal to what is already shown.
BOOL CTANewsGrid::FetchStockNews(const std::string& symbol, const std::string& date, int days, BOOL reset) {
  CStockNewsArray* raw = nullptr;
  const BOOL fetched = g_pStockMgr != nullptr && g_pStockMgr->GetStockNews(symbol, date, days, &raw);
  // Takes ownership before the result is checked, so a list handed out by a failed call is freed
  // as well.
  std::unique_ptr<CStockNewsArray> fresh(raw);
  if (!fetched || !fresh) {
    m_stockNews.reset();
    return FALSE;
  }
  // An empty answer never counts as the same, so it replaces the list and is reported as a change.
  if (m_stockNews && m_stockNews->IsSame(*fresh) && fresh->GetCount() > 0 && !reset) return FALSE;
  m_stockNews = std::move(fresh);
  return TRUE;
}

// Stores the query, refills the lists its kind needs and returns TRUE only if a list was replaced.
// The two reload flags matter only for both kinds together; a single kind is always reloaded.
BOOL CTANewsGrid::SetQuery(const std::string& symbol, const std::string& date, int days, int kind,
                           BOOL reloadGeneral, BOOL reloadStock) {
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  // Read before anything changes, because the index means this item only under the old kind and
  // the old lists.
  const int previousKind = GetRecord(m_selectedIndex, &stock, &general);
  const BOOL changed = kind != m_kind || symbol != m_symbol || days != m_days || date != m_date ? TRUE : FALSE;
  m_topIndex = 0;
  // A new query starts at the first row. Under an unchanged query the selected item is looked up
  // again by RestoreSelection.
  if (changed) m_selectedIndex = 0;
  m_symbol = symbol;
  m_date = date;
  m_days = days;
  m_kind = kind;
  // A preset that holds when SplitDateRange refuses the date. For general news alone it is the
  // final range: the single day of the date.
  m_dates = DateSplit{date, days, date, date};
  BOOL ok = FALSE;
  BOOL answered = TRUE;
  switch (kind) {
    case kKindGeneral:
      ok = FillGeneralNews(changed, m_dates.generalFrom, m_dates.generalTo);
      break;
    case kKindStock:
      m_dates.generalFrom.clear();
      m_dates.generalTo.clear();
      ok = FetchStockNews(symbol, date, days, changed);
      break;
    case kKindBoth: {
      SplitDateRange(date, days, g_pStockMgr != nullptr ? g_pStockMgr->GetEarliestNewsDate() : std::string(),
                     m_dates);
      // The store covers the whole range, so there is nothing to fetch; without leave to reload
      // the general part the query counts as unanswered.
      if (m_dates.stockDate.empty()) {
        if (!reloadGeneral) {
          answered = FALSE;
          break;
        }
        ok = FillGeneralNews(changed, m_dates.generalFrom, m_dates.generalTo);
        break;
      }
      const BOOL part = reloadStock ? FetchStockNews(symbol, m_dates.stockDate, m_dates.stockDays, changed) : FALSE;
      if (reloadGeneral) {
        ok = FillGeneralNews(changed, m_dates.generalFrom, m_dates.generalTo);
        // A change in either part is enough to report success, so an unchanged general list does
        // not hide new stock items.
        if (!ok) ok = part;
      } else {
        ok = part;
      }
      break;
    }
    default:
      answered = FALSE;
      break;
  }
  // Has to wait until both parts are in place, because a stock item's index depends on the number
  // of general items before it.
  if (answered && ok) RestoreSelection(previousKind, stock, general);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
  if (CTANewsWnd* wnd = GetNewsWnd()) wnd->Relayout();
  return answered && ok ? TRUE : FALSE;
}

// Adds the keyed item to the existing general list if it passes the symbol filter and the date
// range of the last query. The selection is looked up again, since a new row can shift the ones
// after it. Nothing is repainted here; TRUE tells the caller that rows were added.
BOOL CTANewsGrid::InsertGeneralNews(const HQNewsKey& key) {
  if (!m_generalNews) return FALSE;
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  const int previousKind = GetRecord(m_selectedIndex, &stock, &general);
  int inserted = 0;
  if (m_date != kStripNoDate) {
    CNewsCriteria criteria;
    std::vector<std::string> codes;
    if (BuildGeneralFilter(*m_generalNews, criteria, codes))
      inserted = m_generalNews->Insert(key, &criteria, codes, {}, m_dates.generalFrom, m_dates.generalTo, -1);
  }
  RestoreSelection(previousKind, stock, general);
  return inserted > 0 ? TRUE : FALSE;
}

void CTANewsGrid::RestoreSelection(int kind, const HQStockNewsHeadline& stock, const HQNewsHeadline& general) {
  // A selection on the first row stays on the first row, even when a newer item takes that place,
  // instead of following its old item down.
  if (m_selectedIndex == 0 || kind == kRecordNone) return;
  int found = -1;
  if (kind == kRecordGeneral) {
    found = m_generalNews ? m_generalNews->FindItem(&general) : -1;
  } else if (m_stockNews) {
    found = m_stockNews->FindItem(&stock);
    // FindItem counts within the stock list only. Stock item 2 is row 14 behind 12 general items
    // and row 15 behind 13.
    if (found >= 0 && UsesGeneralNews() && m_generalNews) found += m_generalNews->GetCount();
  }
  // A vanished item leaves no row marked.
  m_selectedIndex = found;
}

// ---- scrolling -----------------------------------------------------------------------------------------------

int CTANewsGrid::ClampedTop(int rows) const {
  // Works out the top index that leaves no blank rows below the last item, without storing it.
  // With 10 items, 4 rows and the top at 8 only 2 rows would be filled, so the answer is 6. A list
  // shorter than the window gives 0.
  const int count = GetCount();
  if (count - m_topIndex < rows && m_topIndex > 0) return std::max(count - rows, 0);
  return m_topIndex;
}

// Answers for a height the window may not have yet, so m_topIndex is left alone. With 10 items and
// the top at 8, 4 rows clamp the top to 6 and need the bar, while 12 rows clamp it to 0 and do
// not.
BOOL CTANewsGrid::NeedsScrollBar(int, int cy) {
  if (!HasData()) return FALSE;
  const int rows = GetVisibleRowCount(cy);
  const int clamped = ClampedTop(rows);
  if (clamped != m_topIndex) return clamped > 0 ? TRUE : FALSE;
  // The top needs no clamping but rows are hidden above it, so the bar has to stay for the way
  // back.
  if (m_topIndex > 0) return TRUE;
  return rows < GetCount() ? TRUE : FALSE;
}

// The line, page and position codes move only the view. The two select codes move the selection
// and pull the view after it.
void CTANewsGrid::Scroll(int code, int position) {
  const int count = GetCount();
  const int rows = GetVisibleRowCount(0);
  const int before = m_topIndex;
  switch (code) {
    case ScrollLineUp:
      if (m_topIndex > 0 && rows > 0) --m_topIndex;
      break;
    case ScrollLineDown:
      if (rows < count - m_topIndex) ++m_topIndex;
      break;
    case ScrollPageUp:
      if (m_topIndex > 0) m_topIndex -= std::min(m_topIndex, rows);
      break;
    case ScrollPageDown:
      // Stops at the last full page: with 20 items, 8 rows and the top at 10 the step is 2, not 8,
      // and rows 12 to 19 show.
      if (rows < count - m_topIndex) m_topIndex += std::min(rows, count - rows - m_topIndex);
      break;
    case ScrollTo:
      if (position >= 0 && position < count && rows >= 1) m_topIndex = position;
      break;
    case SelectNext: {
      // Also catches an empty list, where both are 0, and leaves without a repaint.
      if (m_selectedIndex == count) return;
      if (m_selectedIndex == count - 1) {
        // The last item stays selected; if it lies below the view, the view moves to the last page
        // to show it.
        if (m_selectedIndex >= m_topIndex + rows) m_topIndex = std::max(count - rows, 0);
        break;
      }
      const int next = m_selectedIndex + 1;
      // A selection above the view puts the next item on the top row; this also brings a vanished
      // selection of -1 to item 0. One below the view puts the next item on the bottom row: from
      // 20 with 8 rows the top becomes 14, showing 14 to 21. One on the bottom row scrolls by a
      // single line.
      if (m_selectedIndex < m_topIndex)
        m_topIndex = next;
      else if (m_selectedIndex >= m_topIndex + rows)
        m_topIndex = next - rows + 1;
      else if (m_selectedIndex == m_topIndex + rows - 1)
        Scroll(ScrollLineDown);
      m_selectedIndex = next;
      break;
    }
    case SelectPrevious: {
      // The first item is selected but scrolled out of sight, so the key only brings the view back
      // to it.
      if (m_selectedIndex == 0 && m_topIndex > 0) m_topIndex = 0;
      if (m_selectedIndex <= 0) break;
      const int previous = m_selectedIndex - 1;
      // Mirrors SelectNext. From 20, below a view of 8 rows, the top becomes 12 and the new
      // selection 19 stands on the bottom row.
      if (m_selectedIndex < m_topIndex)
        m_topIndex = previous;
      else if (m_selectedIndex >= m_topIndex + rows)
        m_topIndex = std::max(m_selectedIndex - rows, 0);
      else if (m_selectedIndex == m_topIndex)
        Scroll(ScrollLineUp);
      m_selectedIndex = previous;
      break;
    }
    default:
      return;
  }
  // A select code repaints even when the view stands still, because the marker changes rows.
  if (GetSafeHwnd() != nullptr && (m_topIndex != before || code == SelectNext || code == SelectPrevious))
    Invalidate(FALSE);
}

// ---- opening a story -----------------------------------------------------------------------------------------

void CTANewsGrid::ShowItem(int index) {
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  const int kind = GetRecord(index, &stock, &general);
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
  // Also ends the call for an index of -1 or one past the end, since GetRecord reports no record
  // for those.
  if (bar == nullptr || kind == kRecordNone) return;
  // The bar receives a pointer to a local copy, valid only during the call.
  if (kind == kRecordGeneral)
    bar->ShowNewsItem(&general, std::string());
  else
    bar->ShowStockNewsItem(&stock);
}

void CTANewsGrid::OpenSelected() {
  // Enter opens the selected item of either kind, as a click does.
  if (GetCount() == 0) return;
  ShowItem(m_selectedIndex);
}

// ---- columns, font and layout --------------------------------------------------------------------------------

void CTANewsGrid::MeasureRowHeight() {
  CFontRef font = GetTextFont();
  // Without a host the row height stays as it is; with a host that has no font it is set to 0.
  if (GetHost() == nullptr) return;
  CDC dc;
  SetFixedRowHeight(font ? static_cast<int>(font->CalcTextSize(&dc, kStripHeightProbe).cy) : 0);
}

int CTANewsGrid::GetFontHeight() {
  CFontRef font = GetTextFont();
  return font ? font->GetHeight() : kStripFallbackFontHeight;
}

// HitCell and InvalidateRowBand both use this height, so the extra pixels count in hit tests and
// repaints alike.
int CTANewsGrid::GetRowHeight() { return CGrid::GetRowHeight() + kStripExtraRowHeight; }

// The headline takes what the other two leave: a client width of 300 with a marker of 12 and a
// time of 78 leaves 210. A window too narrow gives 0, never a negative width. The order has to
// match the kCol constants that index the result.
std::vector<int> CTANewsGrid::CalcColumnWidths() {
  CFontRef font = GetTextFont();
  CDC dc;
  const auto width = [&](const char* text) { return font ? static_cast<int>(font->CalcTextSize(&dc, text).cx) : 0; };
  const int marker = IsBareFullScreen() ? 0 : width(kStripMarker);
  const int time = width(kStripTimeProbe) + width(kStripHeightProbe);
  return {marker, time, std::max(0, ClientWidth() - marker - time)};
}

void CTANewsGrid::SetupColumns() {
  const std::vector<int> widths = CalcColumnWidths();
  RemoveAllColumns();
  AddColumn(kStripTitleMarker, widths[kColMarker], TRUE);
  AddColumn(kStripTitleTime, widths[kColTime], TRUE);
  AddColumn(kStripTitleHeadline, widths[kColHeadline], TRUE);
  ShowHeader(FALSE);
  // All columns are fixed and the first scrolling one lies past the last, so the strip has nothing
  // to scroll sideways.
  SetFixedColumnCount(kColumns);
  SetFirstScrollColumn(kColumns);
  UpdateLayout();
}

void CTANewsGrid::ApplyColumnWidths() {
  const std::vector<int> widths = CalcColumnWidths();
  // The strip's widths are measured, never dragged: the least width the grid keeps for a dragged column does not
  // hold here, so the marker column of bare full-screen mode takes no width at all.
  for (int i = 0; i < kColumns && i < m_columnCount; ++i) m_columns[i].width = std::max(widths[i], 0);
  UpdateLayout();
}

// Places the shown columns side by side and cuts them at the client's right edge. Widths of 12, 78
// and 230 in a client of 300 give 0-12, 12-90 and 90-300, and the third is not fully visible
// because it would end at 320. Only left and right are set. Without a window every rectangle has
// no width.
int CTANewsGrid::CalcColumnRects() {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const int width = client.Width();
  int x = 0;
  int last = -1;
  for (int i = 0; i < m_columnCount; ++i) {
    CGridColumn& column = m_columns[i];
    if (!column.shown) {
      column.rect = CRect();
      column.partlyVisible = column.fullyVisible = FALSE;
      continue;
    }
    const int right = std::min(x + std::max(column.width, 0), width);
    column.rect = CRect(x, 0, right, 0);
    column.fullyVisible = x + column.width <= width ? TRUE : FALSE;
    column.partlyVisible = TRUE;
    x = right;
    last = i;
  }
  // Any space left over goes to the last shown column, so its cells reach the edge.
  if (last >= 0 && x < width) m_columns[last].rect.right = width;
  return m_columnCount;
}

void CTANewsGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  ApplyColumnWidths();
  // A taller window shows more rows, so the top moves back when the list would otherwise end above
  // the bottom.
  m_topIndex = ClampedTop(GetVisibleRowCount(cy));
  Invalidate(FALSE);
  m_lastCx = cx;
  m_lastCy = cy;
}

// ---- painting ------------------------------------------------------------------------------------------------

void CTANewsGrid::DrawBackground(CDC& dc, const CRect& rect) { dc.FillSolidRect(rect, GetWndColor(this, CLR_BACKGROUND)); }

void CTANewsGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  // The stripe follows the item's index rather than the row on screen, so an item keeps its colour
  // while the list scrolls. It is filled before the base draws the row, since the cell text is
  // drawn transparent.
  dc.FillSolidRect(rect, GetWndColor(this, (m_topIndex + row) % 2 == 0 ? kStripClrStripeEven : kStripClrStripeOdd));
  CGrid::DrawRow(row, rect, dc);
}

// Turns "20240310" and "0931" into "03/10 09:31". Texts too short for the cuts give an empty
// string, which also keeps substr from throwing.
std::string CTANewsGrid::TimeText(const std::string& date, const std::string& time) {
  if (date.size() < 8 || time.size() < 4) return std::string();
  return date.substr(4, 2) + "/" + date.substr(6, 2) + " " + time.substr(0, 2) + ":" + time.substr(2, 2);
}

std::string CTANewsGrid::TipTextOf(int index) const {
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  const int kind = GetRecord(index, &stock, &general);
  if (kind == kRecordNone) return std::string();
  return CToolTipCtrl::CutToChars(StripTimeOf(kind, stock, general) + "  " + TrimRightSpaces(StripHeadlineOf(kind, stock, general)),
                                  kTipMaxChars);
}

// Draws one cell and, as a side effect, records the rectangle in which it reacts to the mouse.
void CTANewsGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  HQStockNewsHeadline stock{};
  HQNewsHeadline general{};
  const int index = m_topIndex + row;
  const int kind = HasData() ? GetRecord(index, &stock, &general) : kRecordNone;
  if (kind == kRecordNone) return;
  CFontRef font = GetTextFont();
  CFont* oldFont = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const COLORREF text = GetWndColor(this, CLR_TEXT);
  const COLORREF oldText = dc.SetTextColor(row == m_hoverRow ? GetWndColor(this, kStripClrHoverText) : text);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  std::string content;
  if (column == kColMarker)
    content = index == m_selectedIndex ? kStripMarker : kStripNoMarker;
  else if (column == kColTime)
    content = StripTimeOf(kind, stock, general);
  else
    content = StripHeadlineOf(kind, stock, general);
  // The marker column has no width in this mode, so its text is left out.
  const bool bare = column == kColMarker && IsBareFullScreen();
  CRect cell = rect;
  if (!bare) dc.DrawText(content, cell, kStripDrawFlags);
  const CSize extent = dc.GetTextExtent(content);
  CRect hit = rect;
  // A headline that fits reacts only over its text: 120 pixels of text in a cell from 90 to 300
  // give 90 to 210. A longer one keeps the whole cell, as does the time.
  if (column == kColHeadline && extent.cx <= rect.Width())
    hit = CRect(rect.left, rect.top, rect.left + extent.cx, rect.top + extent.cy);
  // The marker cell is left out, so pressing it selects nothing, and rows past the array's size
  // are not recorded.
  if (column != kColMarker && row >= 0 && row < kCellRectRows) m_cellRects[column][row] = hit;
  if (row == m_hoverRow && column != kColMarker) {
    CPen pen(PS_SOLID, 1, text);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.bottom - 1);
    // The underline is as wide as the hit area: under the text for a short headline, across the
    // whole cell for the time.
    dc.LineTo(rect.left + hit.Width(), rect.bottom - 1);
    // The pen has to leave the context before it is destroyed at the end of this block.
    dc.SelectObject(oldPen);
  }
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
  if (oldFont != nullptr) dc.SelectObject(oldFont);
}

// ---- hover and clicks ----------------------------------------------------------------------------------------

CRect CTANewsGrid::GetCellRect(int column, int row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= kCellRectRows) return CRect();
  return m_cellRects[column][row];
}

void CTANewsGrid::ClearCellRects() {
  for (auto& column : m_cellRects)
    for (CRect& rect : column) rect = CRect();
}

// Returns the row on screen, not the item index, or -1. With rows 20 high, y 47 falls in row 2,
// but it counts only if a recorded rectangle of that row holds the point.
int CTANewsGrid::HitCell(CPoint point, int* column) {
  const int height = GetRowHeight();
  const int row = height > 0 && point.y >= 0 ? point.y / height : -1;
  // Only the rows whose rectangles are kept take a hit: a tall strip's rows past them find nothing.
  if (row < 0 || row >= GetVisibleRowCount(0) || row >= kCellRectRows) return -1;
  int found = -1;
  for (int c = 0; c < kColumns; ++c)
    if (!m_cellRects[c][row].IsRectEmpty() && m_cellRects[c][row].PtInRect(point)) found = c;
  if (found < 0) return -1;
  if (column != nullptr) *column = found;
  return row;
}

void CTANewsGrid::InvalidateRowBand(int row) {
  // A row of -1 is ignored, so callers can pass m_hoverRow without checking it.
  if (row < 0 || GetSafeHwnd() == nullptr) return;
  const int height = GetRowHeight();
  const CRect band(0, row * height, std::max(m_lastCx, ClientWidth()), (row + 1) * height);
  InvalidateRect(&band, FALSE);
}

void CTANewsGrid::OnMouseMove(UINT flags, CPoint point) {
  int column = -1;
  const int row = HitCell(point, &column);
  if (row >= 0) {
    if (row != m_hoverRow) {
      // Both the row entered and the row left are repainted; moving within one row repaints
      // nothing. The painting comes later, when m_hoverRow already names the new row.
      InvalidateRowBand(row);
      InvalidateRowBand(m_hoverRow);
    }
    m_hoverRow = row;
    m_hoverColumn = column;
  } else {
    InvalidateRowBand(m_hoverRow);
    m_hoverRow = -1;
    m_hoverColumn = -1;
  }
  CGrid::OnMouseMove(flags, point);
}

void CTANewsGrid::OnTimer(UINT_PTR id) {
  if (id != kHoverTimerId) {
    CGrid::OnTimer(id);
    return;
  }
  // A cursor that leaves the window sends it no more mouse moves, so the hover is ended by this
  // polling instead.
  if (m_hoverRow == -1) return;
  CPoint cursor;
  CRect client;
  GetClientRect(&client);
  // The mouse has left once the cursor no longer lies over the grid's client area.
  if (GetCursorPos(&cursor) && ScreenToClient(GetSafeHwnd(), &cursor) && client.PtInRect(cursor) && IsWindowVisible())
    return;
  InvalidateRowBand(m_hoverRow);
  m_hoverRow = -1;
}

// Passes a press on to the window's parent, the chart, with the point converted by way of screen
// coordinates. The message is the left-button one for either button, and since it is posted the
// chart handles it after the grid's own handler has returned.
void CTANewsGrid::PostToChart(UINT flags, CPoint point) {
  CWnd* wnd = GetNewsWnd();
  CWnd* chart = wnd != nullptr ? wnd->GetParent() : nullptr;
  if (chart == nullptr) return;
  ::ClientToScreen(GetSafeHwnd(), &point);
  ::ScreenToClient(chart->GetSafeHwnd(), &point);
  chart->PostMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CTANewsGrid::OnLButtonDown(UINT flags, CPoint point) {
  int column = -1;
  const int row = HitCell(point, &column);
  if (row >= 0) {
    // Set before ShowItem and the repaint, so that the marker moves to the row whose story opens.
    // A press outside the recorded cells changes nothing here and only goes to the chart.
    m_selectedIndex = m_topIndex + row;
    m_hoverRow = row;
    m_hoverColumn = column;
    if (HasData()) ShowItem(m_selectedIndex);
    Invalidate(FALSE);
  }
  PostToChart(flags, point);
}

void CTANewsGrid::OnRButtonDown(UINT flags, CPoint point) { PostToChart(flags, point); }
