/*
 * Joins the live news of a symbol and its older news history into one list and keeps a grid and a
 * scroll bar in step with it. A rebuild first fixes the dates, then loads the live part for the
 * date window and the history for the days before it, and puts them together with the live part in
 * front. The grid reads the joined list through this window, so a new list must be in place before
 * the grid is told to find its items again. Notifications reload one part or insert single
 * headlines, and changes of list, size or position end with the scroll bar set from the grid.
 */
#include "tick/TickNewsWnd.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsDates.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "data/StockNewsArray.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickNewsGrid.h"

namespace ticknews {

constexpr int kColorBack = 20;
constexpr int kFontText = 0;
// A text's width when the settings cannot measure one.
constexpr int kFallbackWidth = 10;
// The service's news list was read again.
constexpr int kNotifyNewsList = 12;
constexpr const char* kMarkerSample = ">> ";
// One digit longer than the "MM/DD HH:MM" the grid draws, which leaves some room before the
// headline.
constexpr const char* kTimeSample = "00/00 00:000";
constexpr const char* kTimeTitle = "時間";
constexpr const char* kHeadlineTitle = "標題";
// One past the last column, as the three are numbered 0 to 2 and all of them are fixed.
constexpr int kFirstScrollColumn = 3;
constexpr int kColumns = 3;

std::chrono::sys_days DayOf(const std::string& date) {
  // 20240315 splits into 2024, 3 and 15. The text is not checked here; ComputeDateWindow tests its
  // anchor before it gets this far.
  const int value = std::atoi(date.c_str());
  return std::chrono::sys_days{std::chrono::year_month_day{
      std::chrono::year(value / 10000), std::chrono::month(value / 100 % 100), std::chrono::day(value % 100)}};
}

std::string TextOf(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  // Zero-padded to eight digits, so that comparing two dates as texts gives their order in time.
  return StrFormat("%.4d%.2d%.2d", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                   static_cast<unsigned>(ymd.day()));
}

}  // namespace ticknews

CTickNewsWnd::CTickNewsWnd() = default;

CTickNewsWnd::~CTickNewsWnd() = default;

// ---- dates ----

std::string CTickNewsWnd::DayBefore(const std::string& date) { return NewsDayBefore(date); }

int CTickNewsWnd::DaysBetween(const std::string& from, const std::string& to) { return NewsDaysBetween(from, to); }

CTickNewsWnd::DateWindow CTickNewsWnd::ComputeDateWindow(const std::string& anchor, const std::string& earliest) {
  // An anchor that is no date, such as "0", returns this start value: every date is the anchor
  // itself and the history is asked for kWindowDays days.
  DateWindow window{anchor, kWindowDays, anchor, anchor};
  if (!IsNewsDate(anchor)) return window;
  // The live news reaches back to its earliest date and the history fills the rest of kWindowDays.
  // When this gives 3 for 20240312 and 20240315, the live part covers four days and the history
  // gets kWindowDays - 4 days, starting from 20240311.
  const int days = DaysBetween(earliest, anchor);
  if (days < kWindowDays) {
    if (earliest.empty()) {
      // No live news at all: the history covers the whole window (the day before an empty date is no date,
      // which would ask nothing).
      window.historyStart = anchor;
      window.historyDays = kWindowDays;
    } else {
      window.historyStart = DayBefore(earliest);
      window.historyDays = kWindowDays - days - 1;
    }
    window.windowStart = earliest.empty() || earliest == anchor ? anchor : earliest;
  } else if (days == kWindowDays) {
    // An empty start with zero days makes LoadHistory ask for nothing, since the live news covers
    // the window alone.
    window.historyStart.clear();
    window.historyDays = 0;
    window.windowStart = earliest;
  } else {
    window.historyStart.clear();
    window.historyDays = 0;
    // The anchor's own day counts, hence the - 1. Going through sys_days carries the subtraction
    // over month and year ends.
    window.windowStart = ticknews::TextOf(ticknews::DayOf(anchor) - std::chrono::days(kWindowDays - 1));
  }
  window.windowEnd = anchor;
  return window;
}

void CTickNewsWnd::InitDates() {
  CStockKey* key = GetStockKey();
  // Without a symbol the former dates and symbol id stay as they are.
  if (key == nullptr) return;
  // "0" until a quote gives the day.
  std::string anchor(1, '0');
  if (key->IsQuoteValid() && key->GetField(kFieldQuoteTime) > 0) {
    const CTime time(static_cast<std::time_t>(key->GetField(kFieldQuoteTime)));
    anchor = StrFormat("%.4d%.2d%.2d", time.GetYear(), time.GetMonth(), time.GetDay());
  }
  m_anchor.swap(anchor);
  CNewsCage* cage = g_pStockMgr != nullptr ? g_pStockMgr->GetNewsCage() : nullptr;
  std::string latest;
  // A news date later than the quote's day moves the anchor forward, so news that comes before the
  // day's first quote falls inside the window. Both are YYYYMMDD texts, so the text comparison
  // follows the calendar.
  if (cage != nullptr && cage->GetLatestNewsDate(latest) && (m_anchor == "0" || latest > m_anchor)) m_anchor = latest;
  // LoadHistory asks by this id and OnDataNotify compares it with the payload, so it has to be set
  // before either runs for a new symbol.
  m_symbolId = key->GetSymbolID();
  std::string earliest;
  // An empty date tells ComputeDateWindow that there is no live news.
  if (cage == nullptr || !cage->GetEarliestNewsDate(earliest)) earliest.clear();
  m_dates = ComputeDateWindow(m_anchor, earliest);
}

// ---- loading ----

BOOL CTickNewsWnd::BuildFilter(CNewsCriteria& criteria) {
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetNewsCriteria(criteria)) return FALSE;
  criteria.SetSymbolFilter(1);
  criteria.SetDateFilter(1);
  // The keys are built once and kept until ResetNews clears them. Building them needs the live
  // array, which is why LoadLiveNews sets m_live before it calls this method.
  if (m_newsKeys.empty() && m_live != nullptr) {
    CStockKey* key = GetStockKey();
    if (key == nullptr || !m_live->BuildSymbolFilter(nullptr, &key->GetAttr(), m_newsKeys)) return FALSE;
  }
  return TRUE;
}

BOOL CTickNewsWnd::LoadLiveNews() {
  // Dropped before anything can fail, so a failed load leaves no live part instead of the previous
  // symbol's headlines.
  m_live.reset();
  if (g_pStockMgr == nullptr) return FALSE;
  std::unique_ptr<CNewsArray> copy(g_pStockMgr->CopyNewsArray());
  if (copy == nullptr) return FALSE;
  m_live = std::move(copy);
  CNewsCriteria criteria;
  if (!BuildFilter(criteria) ||
      !m_live->Fill(&criteria, m_newsKeys, std::vector<std::string>(), m_dates.windowStart, m_dates.windowEnd, -1)) {
    m_live.reset();
    return FALSE;
  }
  return TRUE;
}

BOOL CTickNewsWnd::LoadHistory() {
  m_history.reset();
  // FALSE here can simply mean that the live news fills the window and there is no history to ask
  // for.
  if (g_pStockMgr == nullptr || m_dates.historyDays <= 0 || m_dates.historyStart.empty()) return FALSE;
  CStockNewsArray* history = nullptr;
  if (!g_pStockMgr->GetStockNews(m_symbolId, m_dates.historyStart, m_dates.historyDays, &history)) return FALSE;
  // The array handed out by GetStockNews belongs to this window from here on.
  m_history.reset(history);
  return TRUE;
}

BOOL CTickNewsWnd::LoadNews(BOOL live, BOOL history) {
  auto list = std::make_unique<CKVNewsArray>();
  BOOL ok = TRUE;
  // The load stands left of && so that it runs whatever ok holds. A part that is not asked for
  // keeps its present array and is joined again below.
  if (live) ok = LoadLiveNews() && ok;
  if (history) ok = LoadHistory() && ok;
  // Live news must come first: the grid uses the merged index directly for live items and
  // subtracts the start of the history for the others.
  if (m_live != nullptr) list->AppendNewsItems(m_live.get());
  if (m_history != nullptr) list->AppendStockNewsItems(m_history.get());
  // The new list is taken even when a load failed, and then holds whatever parts there are.
  m_list = std::move(list);
  return ok;
}

void CTickNewsWnd::ResetNews() {
  // The order matters from here on. The keys belong to the former symbol and must go before the
  // load, and the load needs the dates from InitDates.
  m_newsKeys.clear();
  if (m_grid != nullptr) m_grid->MeasureFont();
  InitDates();
  LoadNews(TRUE, TRUE);
  // Sets the columns up and sends the grid back to its first item, so the scroll bar and the
  // layout below work from a top of 0.
  SetupColumns();
  UpdateScrollBar();
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
  // Comes after the layout, because the widths are taken from the grid's client area, which the
  // scroll bar may have narrowed.
  ApplyColumnWidths();
  if (m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) {
    m_grid->ClearCellRects();
    m_grid->Invalidate();
  }
  Invalidate();
}

void CTickNewsWnd::RefreshNewsSources() {
  if (m_list != nullptr) m_list->RefreshNews();
  if (m_live != nullptr) m_live->RefreshNews(nullptr);
  if (m_history != nullptr) m_history->Clear();
  LoadHistory();
}

// ---- notifications ----

BOOL CTickNewsWnd::IsVisibleChanged(const CKVNewsArray& before, const CKVNewsArray& after, int top, int rows) {
  // Lists that fit on one page count as changed without a comparison.
  if (before.GetCount() <= rows || after.GetCount() <= rows || rows <= 0) return TRUE;
  const auto sameAt = [&](int index) {
    KVNewsItem a{}, b{};
    if (!before.GetItem(index, &a) || !after.GetItem(index, &b)) return false;
    return std::strncmp(a.headline, b.headline, sizeof a.headline) == 0;
  };
  // Compares the headlines at the two ends of the page only: with the top at 3 and 8 rows, items 3
  // and 10. The bottom is held inside the shorter list, and an item that cannot be read counts as
  // changed.
  const int bottom = std::min(top + rows - 1, std::min(before.GetCount(), after.GetCount()) - 1);
  return sameAt(top) && sameAt(bottom) ? FALSE : TRUE;
}

void CTickNewsWnd::TakeList(std::unique_ptr<CKVNewsArray> list) {
  if (list == nullptr) return;
  // A list with as many items as the present one is dropped, and the grid is left alone.
  if (m_list != nullptr && list->GetCount() == m_list->GetCount()) return;
  const int top = m_grid != nullptr ? m_grid->GetTop() : 0;
  const int rows = m_grid != nullptr ? m_grid->GetVisibleRows() : 0;
  // Compared before the move, while both lists still exist and the grid's top still refers to the
  // old one.
  const BOOL changed = m_list == nullptr || IsVisibleChanged(*m_list, *list, top, rows);
  m_list = std::move(list);
  AfterListChanged(changed);
}

void CTickNewsWnd::AfterListChanged(BOOL changed) {
  if (m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) {
    const bool atTop = m_grid->GetTop() == 0 && m_grid->GetSelected() == 0;
    // Needs the new list in m_list already, since the grid looks its copies up through this
    // window.
    m_grid->Relocate();
    if (changed) {
      if (atTop)
        m_grid->RunCommand(CTickNewsGrid::kRunTop);
      else
        m_grid->Invalidate();
    }
  }
  CRect client;
  GetClientRect(&client);
  // The count may have crossed the number of visible rows, which decides whether the scroll bar
  // shows and how wide the grid is.
  LayoutChildren(client.Width(), client.Height());
}

void CTickNewsWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  switch (type) {
    case ticknews::kNotifyNewsList:
    case HQ_NOTIFY_NEWS:
    case HQ_NOTIFY_NEWS_TICK_LIST:
    case HQ_NOTIFY_STOCK_NEWS: {
      // Stock news reloads the history part; the other three types reload the live part.
      const BOOL live = type != HQ_NOTIFY_STOCK_NEWS;
      // The history part answers only for its own symbol's query.
      if (!live && (payload == nullptr || m_symbolId != static_cast<const char*>(payload))) return;
      // LoadNews writes straight into m_list, so the old list is set aside and put back. TakeList
      // can then compare the two and decide which one stays.
      std::unique_ptr<CKVNewsArray> before = std::move(m_list);
      LoadNews(live, !live);
      std::unique_ptr<CKVNewsArray> after = std::move(m_list);
      m_list = std::move(before);
      TakeList(std::move(after));
      return;
    }
    case HQ_NOTIFY_NEWS_SUNRISE:
      ResetNews();
      return;
    case HQ_NOTIFY_NEWS_TICK: {
      // A single headline is ignored until a list has been built for a real symbol.
      if (payload == nullptr || m_live == nullptr || m_list == nullptr || m_symbolId == "0" || m_symbolId.empty())
        return;
      CNewsCriteria criteria;
      if (!BuildFilter(criteria)) return;
      const auto& key = *static_cast<const HQNewsKey*>(payload);
      const int added =
          m_live->Insert(key, &criteria, m_newsKeys, std::vector<std::string>(), std::string(), std::string(), -1);
      // Nothing was inserted, for instance because the headline did not pass the filter, so the
      // merged list stays as it is.
      if (added <= 0) return;
      // Read before the lists change, because Relocate may move the top afterwards.
      const bool atTop = m_grid != nullptr && m_grid->GetTop() == 0;
      // A headline of a day after the window's last (the market's new day before its first quote) moves the
      // window on to that day; a rebuild of the live part would otherwise filter it out again.
      const std::string date(key.date, strnlen(key.date, sizeof key.date));
      if (IsNewsDate(date) && date > m_dates.windowEnd) {
        ResetNews();
        return;
      }
      // The short way works only when the new headline heads the live part, as the merged list is
      // then extended at its front.
      if (!m_live->IsItem(0, key) || !m_list->InsertNewsItemsAtFront(m_live.get(), added)) {
        // A late headline takes its place further down the live part: the list is built again around it.
        auto list = std::make_unique<CKVNewsArray>();
        list->AppendNewsItems(m_live.get());
        if (m_history != nullptr) list->AppendStockNewsItems(m_history.get());
        m_list = std::move(list);
      }
      // A grid that is scrolled down follows its top headline instead: with one item put in front,
      // Relocate moves its top from 5 to 6.
      AfterListChanged(atTop ? TRUE : FALSE);
      return;
    }
    default:
      return;
  }
}

// ---- the tick window ----

void CTickNewsWnd::OnSettingsChanged() {
  ApplyColumnWidths();
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  // A new font changes the row height and with it the number of rows, so measuring comes before
  // the last page is filled. The scroll bar is set last, from the rows and the top that result.
  m_grid->MeasureFont();
  m_grid->KeepLastPageFull();
  m_grid->ClearCellRects();
  m_grid->Invalidate();
  UpdateScrollBar();
}

void CTickNewsWnd::OnPaneRefresh() {
  CColorSet* colours = GetColorSet();
  // Only colours are renewed here; the news is not loaded again.
  if (m_scrollBar != nullptr && colours != nullptr) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) m_grid->Invalidate();
  Invalidate();
}

void CTickNewsWnd::OnActivateChild(int flag) {
  // A flag of 0 does nothing; any other value rebuilds the whole list.
  if (flag == 0) return;
  CColorSet* colours = GetColorSet();
  if (m_scrollBar != nullptr && colours != nullptr) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  ResetNews();
}

void CTickNewsWnd::RedrawNow() {
  RefreshNewsSources();
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
  ApplyColumnWidths();
  if (m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) {
    m_grid->ResetState();
    m_grid->ClearCellRects();
    m_grid->Invalidate();
    // Paints at once instead of waiting for the next paint message, as does the call for this
    // window below.
    m_grid->UpdateWindow();
  }
  Invalidate();
  UpdateWindow();
}

void CTickNewsWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr) return;
  // Keeps a scale of 0 or less from folding the grid's offset to nothing or turning it round.
  if (scale < 1) scale = 1;
  CTickChildWnd::DrawBackground(dc, scale);
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  CRect grid;
  m_grid->GetWindowRect(&grid);
  CRect mine;
  GetWindowRect(&mine);
  const CPoint origin = dc->GetViewportOrg();
  // The grid paints from its own corner, so the origin is moved by its offset in this window times
  // the scale: an offset of 1 at scale 3 moves it by 3. The old origin is put back afterwards for
  // the caller.
  dc->SetViewportOrg(origin.x + (grid.left - mine.left) * scale, origin.y + (grid.top - mine.top) * scale);
  m_grid->Paint(*dc);
  dc->SetViewportOrg(origin.x, origin.y);
}

void CTickNewsWnd::OnDraw(CDC* dc) {
  if (GetModeData() == nullptr) return;
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(ticknews::kColorBack));
}

// ---- columns, layout and the scroll bar ----

BOOL CTickNewsWnd::CalcColumnWidths(std::vector<int>& widths, int width) {
  widths.clear();
  if (GetModeData() == nullptr) return FALSE;
  // A negative width stands for the whole client area; SetupColumns passes -1.
  if (width < 0) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int marker = GetTextWidth(&dc, ticknews::kFontText, ticknews::kMarkerSample, FALSE);
  const int time = GetTextWidth(&dc, ticknews::kFontText, ticknews::kTimeSample, FALSE);
  // The headline takes what the other two leave: 300 less 20 and 80 gives 200. In a narrow window
  // it goes to 0 and never below.
  widths = {marker, time, std::max(0, width - marker - time)};
  return TRUE;
}

void CTickNewsWnd::SetupColumns() {
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  std::vector<int> widths;
  // The grid gets its three columns even when nothing can be measured yet; ApplyColumnWidths
  // replaces these widths later.
  if (!CalcColumnWidths(widths, -1)) widths.assign(ticknews::kColumns, ticknews::kFallbackWidth);
  m_grid->RemoveAllColumns();
  m_grid->AddColumn(std::string(), widths[0]);
  m_grid->AddColumn(ticknews::kTimeTitle, widths[1]);
  m_grid->AddColumn(ticknews::kHeadlineTitle, widths[2]);
  m_grid->SetFixedColumnCount(ticknews::kColumns);
  m_grid->SetFirstScrollColumn(ticknews::kFirstScrollColumn);
  m_grid->ShowHeader(FALSE);
  // The top, the selection and the hover of the former list mean nothing for the new one.
  m_grid->ResetState();
}

void CTickNewsWnd::ApplyColumnWidths() {
  // Before SetupColumns has run there are no columns to set a width for.
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr || m_grid->GetColumnCount() < ticknews::kColumns) return;
  CRect grid;
  m_grid->GetClientRect(&grid);
  std::vector<int> widths;
  if (!CalcColumnWidths(widths, grid.Width())) return;
  for (int c = 0; c < ticknews::kColumns; ++c) m_grid->SetColumnWidth(c, widths[static_cast<size_t>(c)], FALSE);
  m_grid->UpdateLayout();
}

void CTickNewsWnd::LayoutChildren(int width, int height) {
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr || m_scrollBar == nullptr) return;
  // Counted for the height to come and not for the grid's present size, as the grid is moved only
  // at the end.
  const int rows = m_grid->GetVisibleRowCount(height);
  const int count = m_list != nullptr ? m_list->GetCount() : 0;
  int gridWidth = width;
  if (count > rows) {
    // Bare full screen keeps the grid whole and the bar beyond the client area.
    const IPaneMainFrame* main = GetPaneMainFrame(this);
    // Missing settings are treated like the bare full screen.
    const bool bare = GetModeData() == nullptr || (main != nullptr && main->IsBareFullScreen());
    if (!bare) gridWidth = std::max(0, width - kScrollBarWidth);
    // In the bare case the bar starts at the client's right edge, so it is shown and yet lies out
    // of sight, and the grid keeps the full width.
    const int left = bare ? width : width - kScrollBarWidth;
    m_scrollBar->MoveWindow(CRect(left, 0, left + kScrollBarWidth, height));
    m_scrollBar->ShowWindow(SW_SHOW);
  } else {
    m_scrollBar->ShowWindow(SW_HIDE);
  }
  m_grid->MoveWindow(CRect(0, 0, gridWidth, height));
  // Runs after the move, since the page size is read from the grid's new height.
  UpdateScrollBar();
}

void CTickNewsWnd::UpdateScrollBar() {
  if (m_scrollBar == nullptr || m_scrollBar->GetSafeHwnd() == nullptr || m_grid == nullptr ||
      m_grid->GetSafeHwnd() == nullptr)
    return;
  const int count = m_list != nullptr ? m_list->GetCount() : 0;
  // By the Windows convention the largest position is the maximum less the page plus 1: 20 items
  // and 8 rows give 19 - 8 + 1 = 12, the same last top the grid's commands use.
  m_scrollBar->SetScrollRange(0, std::max(0, count - 1), FALSE);
  m_scrollBar->SetPageSize(m_grid->GetVisibleRows(), FALSE);
  m_scrollBar->SetScrollPos(m_grid->GetTop(), FALSE);
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  m_scrollBar->Invalidate();
}

// ---- window ----

int CTickNewsWnd::OnCreate(LPCREATESTRUCT createStruct) {
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  // The children start with no size and get their places from LayoutChildren. Returning -1 makes
  // the creation of this window fail.
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickNewsWnd::OnCreate(): the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  m_grid = std::make_unique<CTickNewsGridEx>();
  if (!m_grid->Create(this, CRect(0, 0, 0, 0), kGridId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickNewsWnd::OnCreate(): the news grid cannot be made");
    return -1;
  }
  return CTickChildWnd::OnCreate(createStruct);
}

void CTickNewsWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps the layout it had.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutChildren(cx, cy);
  // Follows the layout because it measures the grid's new client area.
  ApplyColumnWidths();
}

void CTickNewsWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  int command = 0;
  switch (ch) {
    case VK_RETURN: command = CTickNewsGrid::kRunOpen; break;
    case VK_PRIOR: command = CTickNewsGrid::kRunPageUp; break;
    case VK_NEXT: command = CTickNewsGrid::kRunPageDown; break;
    // End and Home scroll the list without moving the selection, unlike the arrow and page keys.
    case VK_END: command = CTickNewsGrid::kRunBottom; break;
    case VK_HOME: command = CTickNewsGrid::kRunTop; break;
    case VK_UP: command = CTickNewsGrid::kRunUp; break;
    case VK_DOWN: command = CTickNewsGrid::kRunDown; break;
    default: break;
  }
  if (command != 0 && m_grid != nullptr && m_grid->GetSafeHwnd() != nullptr) {
    m_grid->RunCommand(command);
    // The grid does not report its moves, so the bar is set here after each command. The key then
    // goes on to the base class, whether or not it was a command.
    UpdateScrollBar();
  }
  CTickChildWnd::OnKeyDown(ch, repeat, flags);
}

void CTickNewsWnd::OnVScroll(UINT code, int position) {
  if (m_grid == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  switch (code) {
    case SB_LINEUP: m_grid->RunCommand(CTickNewsGrid::kRunScrollLineUp); break;
    case SB_LINEDOWN: m_grid->RunCommand(CTickNewsGrid::kRunScrollLineDown); break;
    case SB_PAGEUP: m_grid->RunCommand(CTickNewsGrid::kRunScrollPageUp); break;
    case SB_PAGEDOWN: m_grid->RunCommand(CTickNewsGrid::kRunScrollPageDown); break;
    case SB_THUMBPOSITION:
    // The grid holds the position to its last top, so dragging to the very end still shows a full
    // page.
    case SB_THUMBTRACK: m_grid->RunCommand(CTickNewsGrid::kRunScrollTo, position); break;
    default: break;
  }
  UpdateScrollBar();
}

LRESULT CTickNewsWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The cast to short keeps the sign of the 16-bit position: 0xFFFF becomes -1, which the grid's
    // scroll-to command ignores.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
