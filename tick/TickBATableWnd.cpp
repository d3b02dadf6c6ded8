/*
 * Keeps the data, scroll bar and repainting of a table window that shows an order book, a broker
 * queue, brokers' quotes or index and contract totals, depending on the symbol's type. A
 * notification or symbol change asks the stock key for the series the type needs, rebuilds the
 * matching row lists, resizes the scroll bar to the new row count and then repaints. That order
 * matters, since the bar is computed from the rebuilt lists and the new-data tests read what the
 * key last took in. Scrolling works in whole rows, and both sides of a table share one position.
 */
#include "tick/TickBATableWnd.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "data/DataConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/ScrollSteps.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

CTickBATableWnd::CTickBATableWnd() : m_scrollBar(std::make_unique<CFlatScrollbar>()) {
  // Missing limits are the starting value, so the first real limit prices differ from them and
  // trigger a full repaint in OnDataNotify. The scroll bar object exists from here on, but its
  // window is made in CreateScrollBar, which is why other methods test its handle first.
  m_lastLimits[0] = m_lastLimits[1] = kMissingInt;
}

CTickBATableWnd::~CTickBATableWnd() {
  // The scroll bar pointer needs no null test because the constructor fills it. The radios and
  // market buttons may be null, so those loops test the pointer before the handle.
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  for (auto& radio : m_radios)
    if (radio != nullptr && radio->GetSafeHwnd() != nullptr) radio->DestroyWindow();
  for (auto& button : m_marketButtons)
    if (button != nullptr && button->GetSafeHwnd() != nullptr) button->DestroyWindow();
}

// ---- Data --------------------------------------------------------------------------------------------------------

BOOL CTickBATableWnd::BuildBookLevels() {
  // Refills both sides of the book from the key's current ticks. It returns FALSE only when there
  // is no key; a key without entries gives TRUE with an empty book, so the caller still updates
  // the scroll bar.
  m_bidBook.clear();
  m_askBook.clear();
  // A last index of -1 means no used levels. CountScrollRows adds 1 to it and so gets zero rows.
  m_bidBook.SetLastIndex(-1);
  m_askBook.SetLastIndex(-1);
  m_bidSum = m_askSum = 0;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int n = key->GetTickCurrentIndex(kBATableFreqBook);
  if (n <= 0) return TRUE;
  // Entries of both sides arrive mixed in one series, so either side may have to hold all n of
  // them. The vectors are sized for that, and the last index tells how many slots are really used.
  m_bidBook.resize(static_cast<size_t>(n) + 1);
  m_askBook.resize(static_cast<size_t>(n) + 1);
  int bids = 0, asks = 0;
  long long bidSum = 0, askSum = 0;
  for (int i = 0; i < n; ++i) {
    const int price = key->GetTickField(kBATableFreqBook, i, kBATableFieldPrice);
    const int volume = key->GetTickField(kBATableFreqBook, i, kBATableFieldVolume);
    // An entry without a price or volume is skipped before a slot is taken, so the used levels
    // stay contiguous from index 0.
    if (price == kMissingInt || volume == kMissingInt) continue;
    const int side = key->GetTickField(kBATableFreqBook, i, kBATableFieldSide);
    if (side == kBATableSideBid) {
      m_bidBook[static_cast<size_t>(bids++)].Set(price, volume);
      bidSum += volume;
    } else if (side == kBATableSideAsk) {
      m_askBook[static_cast<size_t>(asks++)].Set(price, volume);
      askSum += volume;
    }
  }
  // The used counts are recorded before sorting, because the vectors still have unfilled slots
  // after the last real level.
  m_bidBook.SetLastIndex(bids - 1);
  m_askBook.SetLastIndex(asks - 1);
  m_bidBook.SortUsedByPrice();
  m_askBook.SortUsedByPrice();
  // The sums are gathered in 64 bits and capped to fit the int members. Three bids of
  // 1,000,000,000 add up to 3,000,000,000 and are stored as 2,147,483,647 instead of wrapping
  // negative.
  m_bidSum = static_cast<int>(std::clamp<long long>(bidSum, 0, 0x7FFFFFFF));
  m_askSum = static_cast<int>(std::clamp<long long>(askSum, 0, 0x7FFFFFFF));
  return TRUE;
}

BOOL CTickBATableWnd::IsAvailable() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  std::string text;
  // An attribute value of 0 or 1 means the table is not offered for this symbol.
  const int levels = GetExtendAttrV1(kTickExtAttrLevels, key, text);
  if (levels == 0 || levels == 1) return FALSE;
  if (key->GetAttr().GetSymbolType() == kBATableStockType) {
    CDealMgr* deal = DealMgr();
    // The stock type also needs the account's Hong Kong trading bit. Without a deal manager the
    // support mask is 0, so the answer is FALSE.
    const int support = deal != nullptr ? deal->GetAccountSupportTrade(deal->GetActServiceTSID()) : 0;
    if ((support & kAccountTradesHongKong) == 0) return FALSE;
  }
  return TRUE;
}

BOOL CTickBATableWnd::IsScrollableSymbol(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  // The conditional applies to the whole chain of || tests, not just to the last one.
  return type == kBATableStockType || IsBrokerQuoteType(type) || IsBrokerQueueSymbol(key) ? TRUE : FALSE;
}

BOOL CTickBATableWnd::KeepsScrollBar() const {
  const CStockKey* key = GetStockKey();
  // These are the scrollable symbols less the stock type: their bar stays in place, disabled, when
  // all rows fit, while a stock's bar is hidden.
  return key != nullptr && (IsBrokerQuoteType(key->GetAttr().GetSymbolType()) || IsBrokerQueueSymbol(key)) ? TRUE
                                                                                                            : FALSE;
}

namespace {

// The tick series a symbol type's table reads.
std::vector<int> TableSeries(int symbolType) {
  switch (symbolType) {
    case kBATableStockType: return {kBATableFreqBook};
    case kBATableIndexType:
      return {kBATableFreqMarket1Fallback, kBATableFreqMarket1,      kBATableFreqMarket3,
              kBATableFreqMarket2,         kBATableFreqMarket4Part2, kBATableFreqMarket4Part3};
    // A contract's order totals; the five-column form also shows the day's first trade's volume.
    case 6:
    case 9: return {kBATableFreqMarket1Fallback, kBATableFreqTrades};
    case 11: return {kBATableFreqMarket1Fallback};
    // Types without an entry get an empty list, so the loops in RequestSeries and
    // AnyTableSeriesUpdated do nothing for them.
    default: return {};
  }
}

}  // namespace

void CTickBATableWnd::RequestSeries() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  // The broker queue comes whole each time, under the number the quote library keeps it.
  if (IsBrokerQueueSymbol(key)) {
    // The queue's series number is looked up each time; a negative result means there is no series
    // to ask for.
    const int series = key->ModifyHKTickID(kBrokerQueueExplicitSeries);
    if (series >= 0) key->UpdateNotsequenceTick(series);
    return;
  }
  if (IsBrokerQuoteType(key->GetAttr().GetSymbolType())) {
    key->UpdateNotsequenceTick(kBATableFreqBrokerQuotes);
    // The quote line's ratio bar reads the last minutes' trades.
    if (const int frequency = GetInOutTickFreq(key)) key->UpdateTick(frequency, 0, 0);
    return;
  }
  // The remaining types are brought up incrementally with UpdateTick, unlike the broker series
  // above, which go through UpdateNotsequenceTick.
  for (int frequency : TableSeries(key->GetAttr().GetSymbolType())) key->UpdateTick(frequency, 0, 0);
}

BOOL CTickBATableWnd::AnyTableSeriesUpdated() const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  // One updated series is enough. The answer reflects the key's latest update, so RequestSeries
  // has to run first.
  for (int frequency : TableSeries(key->GetAttr().GetSymbolType()))
    if (key->IsTickUpdated(frequency)) return TRUE;
  return FALSE;
}

BOOL CTickBATableWnd::HasNewTableTicks() const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  // The brokers' quotes come whole each time: always new.
  if (IsBrokerQuoteType(type)) return TRUE;
  if (IsBrokerQueueSymbol(key)) {
    // The explicit queue and its stepped twin are sent whole: always new; a series the library lacks never.
    const int series = key->ModifyHKTickID(kBrokerQueueExplicitSeries);
    if (series == kBrokerQueueExplicitSeries || series == kBATableQueueSteppedSeries) return TRUE;
    return series >= 0 && key->IsTickUpdated(series) ? TRUE : FALSE;
  }
  // Types 6, 9 and 11 get FALSE here although TableSeries lists series for them; OnDataNotify
  // decides their repaint by separate tests.
  return (type == kBATableStockType || type == kBATableIndexType) && AnyTableSeriesUpdated() ? TRUE : FALSE;
}

void CTickBATableWnd::RebuildByType() {
  const CStockKey* key = GetStockKey();
  if (key != nullptr && key->GetAttr().GetSymbolType() == kBATableStockType) {
    // Each rebuild is followed by the scroll bar update, which counts the rows just built. In the
    // other order the bar would be sized for the previous data.
    BuildBookLevels();
    UpdateScrollBar(kTSScrollSymbol);
  } else if (IsBrokerQueueSymbol(key)) {
    BuildBrokerQueue();
    UpdateScrollBar(kTSScrollSymbol);
  } else if (key != nullptr && IsBrokerQuoteType(key->GetAttr().GetSymbolType())) {
    BuildBrokerQuotes();
    UpdateScrollBar(kTSScrollSymbol);
  } else if (m_scrollBar->GetSafeHwnd() != nullptr) {
    // Other types have no scrolled rows, so a bar left from the previous symbol is hidden.
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

void CTickBATableWnd::Reset() {
  // Drops the rows of the previous symbol so that nothing of them can be drawn under the new one.
  // The bar is hidden until UpdateScrollBar shows it again.
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
  m_bidBook.clear();
  m_askBook.clear();
  m_bidBook.SetLastIndex(-1);
  m_askBook.SetLastIndex(-1);
  m_bidSum = m_askSum = 0;
  m_queue.Reset();
  m_queueCounts[0].clear();
  m_queueCounts[1].clear();
  m_queueLines.clear();
  // Zero counts make the broker rows unused, and the row objects are cleared in place because
  // their storage is kept.
  m_brokerRowCount[0] = m_brokerRowCount[1] = 0;
  for (auto& side : m_brokerRows)
    for (CTickBrokerData& row : side) row.Clear();
  m_scrollInUse = false;
}

// ---- Scrolling ---------------------------------------------------------------------------------------------------

int CTickBATableWnd::DigitHeight(CDC* dc) const { return std::max(GetFontHeight(dc, 1, FALSE, TRUE), 1); }

int CTickBATableWnd::RowHeight(CDC* dc) const {
  // The floor of 1, here and in DigitHeight, keeps CountScrollRows from dividing by zero when no
  // font height is available.
  return std::max({GetFontHeight(dc, 0, FALSE, TRUE), GetFontHeight(dc, 1, FALSE, TRUE), 1});
}

// Returns the area of the table's rows below whatever the symbol type and layout put above them,
// or an empty rectangle without a key, mode data or window. The header argument matters only for
// the plain layout at the end, where TRUE keeps the heading row inside the rectangle.
CRect CTickBATableWnd::GetTableRect(CDC* dc, BOOL header) {
  CTickModeData* data = GetModeData();
  if (GetStockKey() == nullptr || data == nullptr || GetSafeHwnd() == nullptr) return CRect();
  CRect table;
  GetClientRect(&table);
  table.DeflateRect(1, 1);
  const int h = RowHeight(dc);
  if (IsBrokerQueueSymbol(GetStockKey())) {
    // Limiting the top to the bottom, as in the branches below, keeps the height from going
    // negative in a very small window.
    table.top = std::min(table.top + GetFontHeight(dc, 0, FALSE, TRUE) + DigitHeight(dc), table.bottom);
    return table;
  }
  const int type = GetStockKey()->GetAttr().GetSymbolType();
  if (type == kBATableEmergingType) {
    const int layout = data->GetLayout();
    table.top += GetFontHeight(dc, 0, FALSE, TRUE) + DigitHeight(dc) + (layout >= 1 && layout <= 3 ? h : 0);
    table.top = std::min(table.top, table.bottom);
    return table;
  }
  if (type == kBATableBoardType) {
    table.top = std::min(table.top + h, table.bottom);
    return table;
  }
  const int layout = data->GetLayout();
  // Layouts 1 to 3 reserve two text rows, kBoardLevels digit rows and two gaps above the table,
  // whatever the header argument says.
  if (layout >= 1 && layout <= 3)
    table.top += 2 * h + kBoardLevels * DigitHeight(dc) + 2 * kBATableBookGap;
  else if (!header)
    table.top += h;
  // The column widths depend on the fonts in this DC, so they are measured again before being
  // summed.
  MeasureColumns(dc, TRUE);
  const int sum = m_widths[0] + m_widths[1] + m_widths[2] + m_widths[3];
  // Spare width goes first into three gaps between the four columns, within the gap limits, and
  // half of the rest shifts the table right to centre it. With a width of 300, columns of 180 and
  // a maximum gap of 20, the gap is 40 cut to 20 and the left edge moves by (300 - 180 - 60) / 2 =
  // 30.
  if (sum < table.Width()) {
    const int gap = std::clamp((table.Width() - sum) / 3, kBATableMinGap, kBATableMaxGap);
    table.left += std::max((table.Width() - sum - 3 * gap) / 2, 0);
  }
  table.top = std::min(table.top, table.bottom);
  return table;
}

// Sizes, places, shows or hides the bar from the current rows. The reason decides what happens to
// the position: new data and a new window size go back to the first row, while changed settings
// keep the place where possible.
void CTickBATableWnd::UpdateScrollBar(int reason) {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  const CStockKey* key = GetStockKey();
  if (!IsScrollableSymbol(key)) {
    m_scrollInUse = false;
    m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  CDC dc;
  // This memory DC serves only to measure fonts; nothing is drawn on it.
  dc.CreateCompatibleDC(nullptr);
  const CRect table = GetTableRect(&dc, FALSE);
  int visible = 0, total = 0;
  CountScrollRows(&dc, table, visible, total);
  const bool needed = visible < total;
  m_scrollInUse = needed;
  SCROLLINFO old;
  m_scrollBar->GetScrollInfo(&old, SIF_ALL);
  int pos = old.nPos;
  if (reason == kTSScrollSymbol && needed) {
    pos = 0;
  } else if (reason == kTSScrollSettings) {
    // When more rows fit than before, the old position may lie past the new end. With 50 rows, an
    // old page of 10, position 40 and 15 rows now visible, the position becomes min(40, 50 - 15) =
    // 35.
    if (old.nMax > old.nMin && static_cast<int>(old.nPage) < visible && pos + visible + 1 > total)
      pos = std::min(pos, total - visible);
    else if (old.nMax <= old.nMin)
      pos = 0;
  } else if (reason == kTSScrollSize) {
    pos = 0;
  }
  CRect client;
  GetClientRect(&client);
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  // In bare full screen the bar is moved 3 pixels past the client edge, where its outer strip is
  // clipped.
  const int right = client.right + (main != nullptr && main->IsBareFullScreen() ? 3 : 0);
  if (!needed) {
    // A stock's bar goes; the brokers' stays in its place, disabled and without a range.
    if (!KeepsScrollBar()) {
      m_scrollBar->ShowWindow(SW_HIDE);
      return;
    }
    SCROLLINFO empty;
    empty.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // A range of zero also makes OnVScroll return at once, so keys cannot move a table that fits
    // whole.
    empty.nMin = empty.nMax = empty.nPos = 0;
    empty.nPage = 0;
    m_scrollBar->MoveWindow(CRect(right - kTSBarWidth, table.top, right, client.bottom));
    m_scrollBar->SetScrollInfo(&empty, TRUE);
    m_scrollBar->EnableWindow(FALSE);
    m_scrollBar->ShowWindow(SW_SHOW);
    return;
  }
  m_scrollBar->MoveWindow(CRect(right - kTSBarWidth, table.top, right, client.bottom));
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // The maximum is the index of the last row, inclusive. With 40 rows and 10 visible it is 39 with
  // a page of 10, and the highest position is 30, which shows rows 30 to 39.
  info.nMax = std::max(total - 1, 0);
  info.nPage = static_cast<UINT>(std::max(visible, 1));
  info.nPos = std::clamp(pos, 0, std::max(total - std::max(visible, 1), 0));
  m_scrollBar->SetScrollInfo(&info, TRUE);
  m_scrollBar->EnableWindow(TRUE);
  m_scrollBar->ShowWindow(SW_SHOW);
}

// Counts the whole rows that fit and the rows there are. The row height must match the way each
// kind of table is laid out, or the last rows could not be scrolled to.
void CTickBATableWnd::CountScrollRows(CDC* dc, const CRect& table, int& visible, int& total) const {
  const CStockKey* key = GetStockKey();
  const int type = key != nullptr ? key->GetAttr().GetSymbolType() : 0;
  if (IsBrokerQuoteType(type)) {
    const int textHeight = std::max(GetFontHeight(dc, 0, FALSE, TRUE), 1);
    const int row = type == kBATableEmergingType ? textHeight + RowHeight(dc) + DigitHeight(dc)
                                                 : DigitHeight(dc) + textHeight + 2;
    visible = table.Height() / std::max(row, 1);
    // Both sides scroll together, so the longer one sets the total.
    total = std::max(m_brokerRowCount[0], m_brokerRowCount[1]);
    return;
  }
  if (IsBrokerQueueSymbol(key)) {
    visible = table.Height() / RowHeight(dc);
    total = GetQueueLineTotal();
    return;
  }
  visible = table.Height() / DigitHeight(dc);
  // Last indexes of 6 and 9 give 10 rows, and two empty sides at -1 give 0.
  total = std::max(m_bidBook.GetLastIndex(), m_askBook.GetLastIndex()) + 1;
}

void CTickBATableWnd::OnVScroll(UINT code, int position) {
  if (!IsScrollableSymbol(GetStockKey()) || m_scrollBar->GetSafeHwnd() == nullptr) return;
  SCROLLINFO info;
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  if (info.nMax == 0) return;
  const int page = static_cast<int>(info.nPage);
  int pos = info.nPos;
  switch (code) {
    case SB_LINEUP: --pos; break;
    case SB_LINEDOWN: ++pos; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = position; break;
    // Codes not handled here leave the position unchanged, and the comparison below then returns
    // without a repaint.
    default: break;
  }
  // The page is taken off the maximum so that the last page stays full: a maximum of 39 and a page
  // of 10 stop at 30.
  pos = std::clamp(pos, info.nMin, std::max(info.nMax - page + 1, info.nMin));
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CRect table = GetTableRect(&dc, FALSE);
  InvalidateRect(&table, FALSE);
  // Paints immediately instead of waiting for the next paint message, so the rows follow the thumb
  // while it is dragged.
  UpdateWindow();
}

void CTickBATableWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) return;
  // Keys take the same route as the bar, through WindowProc to OnVScroll, so the limits are
  // applied in one place. Keys without a scroll code are ignored.
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
}

// ---- Notifications and life cycle --------------------------------------------------------------------------------

// Only the broker-quote line draws the inner/outer figures; collecting them walks the last minutes' trades, too
// dear to do at every trade of a symbol that never shows them.
void CTickBATableWnd::UpdateInOutFigures(const CStockKey* key) {
  if (key != nullptr && IsBrokerQuoteType(key->GetAttr().GetSymbolType())) {
    CollectInOutVolumes(key, &m_inOut);
  } else {
    // Clearing keeps figures of an earlier broker-quote symbol from staying behind.
    m_inOut.clear();
  }
}

void CTickBATableWnd::RepaintTable() {
  // The figures are collected before the repaint is asked for, so the painting finds current ones.
  UpdateInOutFigures(GetStockKey());
  RepaintOrDefer();
}

void CTickBATableWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  // Notifications that do not concern this window's symbol are dropped here, as are those that
  // come while no symbol is set.
  if (concerned == 0 || key == nullptr) return;
  const bool stock = key->GetAttr().GetSymbolType() == kBATableStockType;
  switch (type) {
    case kHqsSymbolTable:
    case static_cast<int>(kHqsSymbolChange):
      // A changed symbol table only renews the requests and repaints; the rows are rebuilt by
      // later notifications.
      RequestInfoData();
      RequestSeries();
      RepaintTable();
      return;
    case static_cast<int>(kHqsInfoData): {
      // The brokers' table of the symbol's type came.
      const int kind = payload != nullptr ? *static_cast<const std::uint16_t*>(payload) : 0;
      const int symbolType = key->GetAttr().GetSymbolType();
      if ((kind == kBATableInfoEmerging && symbolType == kBATableEmergingType) ||
          (kind == kBATableInfoBoard && symbolType == kBATableBoardType)) {
        BuildBrokerQuotes();
        UpdateScrollBar(kTSScrollSymbol);
        RepaintTable();
      }
      return;
    }
    case kHqsQuote:
      // A full quote rebuilds the rows without testing for new ticks, unlike the tick cases below.
      RebuildByType();
      RepaintTable();
      return;
    case kHqsQuoteOrTick:
    case kHqsTick:
    case kHqsListQuote: {
      // The key holds what it last took from the store: the table's series are brought up first.
      RequestSeries();
      const int symbolType = key->GetAttr().GetSymbolType();
      const bool queue = IsBrokerQueueSymbol(key) != FALSE || IsBrokerQuoteType(symbolType) != FALSE;
      // Evaluated once, before the rebuilds, and reused for the rebuild and repaint decisions
      // below. For broker-quote types it is always true.
      const BOOL changed = (stock || queue) && HasNewTableTicks();
      // The best N of a Hong Kong security without a queue follow its quote alone.
      if (IsQuoteOnlySymbol(key) && key->IsQuoteUpdated()) RepaintTable();
      // The update for a stock resets the scroll position to the first row if the bar is needed.
      if (changed && stock && BuildBookLevels()) UpdateScrollBar(kTSScrollSymbol);
      if (changed && queue) {
        if (IsBrokerQueueSymbol(key))
          BuildBrokerQueue();
        else
          BuildBrokerQuotes();
        UpdateScrollBar(kTSScrollSymbol);
      }
      CTickModeData* data = GetModeData();
      const bool ticks = data != nullptr && key->IsTickUpdated(kTickFreqTrade);
      const int layout = data != nullptr ? data->GetLayout() : 0;
      // The queue's repaint on trades follows its layouts with a quote line (1 to 3).
      const bool tradeRepaint = ticks && (stock || (layout >= 1 && layout <= 3));
      // A stock repaints on trades, on its quote or on a changed book. A queue symbol does so on
      // trades only in the layouts with a quote line, otherwise on its quote or on new rows.
      if ((stock || queue) && (tradeRepaint || key->IsQuoteUpdated() || changed)) RepaintTable();
      if (symbolType == kBATableIndexType && AnyTableSeriesUpdated()) RepaintTable();
      if (IsContractStatsType(symbolType)) {
        // The four-column form follows its order totals only, the five-column one its quote too.
        const bool totals = key->IsTickUpdated(kBATableFreqMarket1Fallback) != FALSE;
        const bool four = std::find(std::begin(kBATableContractFourTypes), std::end(kBATableContractFourTypes),
                                    symbolType) != std::end(kBATableContractFourTypes);
        if (totals || (!four && key->IsQuoteUpdated())) RepaintTable();
      }
      if (type == kHqsQuoteOrTick) {
        const int limits[2] = {key->GetField(kFieldLimitUp), key->GetField(kFieldLimitDown)};
        // The limit prices are compared with the last ones seen, so the whole window is
        // invalidated only when one of them changes, not at every tick.
        if (limits[0] != m_lastLimits[0] || limits[1] != m_lastLimits[1]) {
          m_lastLimits[0] = limits[0];
          m_lastLimits[1] = limits[1];
          Invalidate();
        }
      }
      return;
    }
    default:
      return;
  }
}

int CTickBATableWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // Returning -1 makes Windows abandon the creation of the window. The base class comes first
  // because the controls made afterwards are its children.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateScrollBar()) return -1;
  // The index controls are created only for the detail variant; for other variants the first test
  // already decides on 0.
  return m_variant != kBATableVariantDetail || CreateIndexControls() ? 0 : -1;
}

BOOL CTickBATableWnd::CreateScrollBar() {
  CColorSet* colours = GetColorSet();
  // Created with an empty rectangle and then hidden: UpdateScrollBar gives it a place and shows it
  // once the rows are known.
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kBATableScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBATableWnd: the scroll bar cannot be made");
    return FALSE;
  }
  m_scrollBar->SetColorStyle(colours != nullptr ? colours->GetActiveStyle() : 0);
  m_scrollBar->ShowWindow(SW_HIDE);
  return TRUE;
}

void CTickBATableWnd::OnSymbolChanged() {
  // The old rows go first, even when there is no new symbol, so the window is then repainted
  // empty.
  Reset();
  CStockKey* key = GetStockKey();
  if (key == nullptr) {
    if (GetSafeHwnd() != nullptr) Invalidate();
    return;
  }
  // The match statistics keep neither a market nor the limit-order choice: they read every market whole.
  if (m_variant == kBATableVariantDetail) {
    UpdateButtonFonts();
    // The stored settings are loaded before the requests and the control layout below.
    LoadModeSettings();
  }
  RequestInfoData();
  RequestSeries();
  if (m_variant == kBATableVariantDetail) LayoutControls();
  RebuildByType();
  // Called directly because this path ends in Invalidate and does not go through RepaintTable,
  // which would otherwise collect the figures.
  UpdateInOutFigures(key);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableWnd::OnSettingsChanged() {
  if (m_variant == kBATableVariantDetail) {
    LayoutControls();
    UpdateButtonFonts();
  }
  // Different fonts or layouts change how many rows fit, so the bar is recomputed, with the reason
  // that tries to keep the reader's place.
  if (IsScrollableSymbol(GetStockKey())) UpdateScrollBar(kTSScrollSettings);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableWnd::OnPaneRefresh() {
  CColorSet* colours = GetColorSet();
  if (colours != nullptr && m_scrollBar->GetSafeHwnd() != nullptr)
    m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  // Colours and bitmaps belong to the active style, so they are renewed together with the scroll
  // bar's.
  ApplyChoiceColours();
  if (m_variant == kBATableVariantDetail) LoadMarketBitmaps();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableWnd::OnActivateChild(int flag) {
  if (flag == 0) return;
  // On activation the look is renewed first, then the symbol is loaded from scratch. Deactivation,
  // flag 0, does nothing.
  OnPaneRefresh();
  OnSymbolChanged();
}

void CTickBATableWnd::RedrawNow() {
  Reset();
  if (GetStockKey() != nullptr) {
    // Only the info data is requested here, not the tick series, so the rows are rebuilt from what
    // the key already holds.
    RequestInfoData();
    RebuildByType();
  }
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  // Forces the paint before returning, unlike OnSymbolChanged, which leaves it to the message
  // queue.
  UpdateWindow();
}

void CTickBATableWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0 && m_variant == kBATableVariantDetail) LayoutControls();
  // A minimised or empty window has no room for rows, so the bar is hidden, as it is for symbols
  // that do not scroll.
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0 && IsScrollableSymbol(GetStockKey()))
    UpdateScrollBar(kTSScrollSize);
  else if (m_scrollBar->GetSafeHwnd() != nullptr)
    m_scrollBar->ShowWindow(SW_HIDE);
}

LRESULT CTickBATableWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The message carries the thumb position in 16 bits. The cast to short keeps a negative value
    // negative, and OnVScroll then limits it to the range.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
