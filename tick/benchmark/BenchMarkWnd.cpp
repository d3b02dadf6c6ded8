/*
 * Draws a board for one benchmark symbol (title, two-row read-out, a table for one symbol type,
 * and a price chart) and keeps it current as data arrives. Reload picks the symbol from the
 * settings and rebuilds the key, its subscription, the axis kind and the sessions; ComputeRange
 * then turns quote and ticks into m_max and m_min, which the whole chart is scaled by. Screen and
 * print both go through Paint, which measures, stacks the parts downwards and leaves m_titleRect
 * and m_plot behind for mouse hits and partial repaints. A data notification refreshes the key,
 * recomputes the range and then chooses between a full repaint and a narrow strip. A null m_key
 * means that there is no benchmark, and the painting and input paths test for it first.
 */
#include "tick/benchmark/BenchMarkWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/QuoteCell.h"
#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/ContextObjHandler.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "tick/BenchList.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/chartcalc/TickChartBenchmark.h"

namespace {

// Used when there are no settings, no list, or a list whose first symbol is empty, so
// ChooseBenchmark does not return an empty string.
constexpr const char* kDefaultBenchmark = "TSE.TW";
// Passed to each tick call here; UpdateTick, GetTickField and GetTickCurrentIndex must agree on it
// to address the same series.
constexpr int kTickFrequency = 1;
constexpr int kTextFace = 0, kDigitFace = 1;
// Colours of the window's colour set.
constexpr int kColorBack = 20, kColorText = 21, kColorEven = 27, kColorUp = 28, kColorDown = 29;
constexpr int kColorPlot = 41, kColorBorder = 70, kColorGrid = 73, kColorHour = 74, kColorLine = 78;
constexpr int kColorReferenceLine = 90, kColorValueText = 91;
constexpr int kColorLimitUpBack = 31, kColorLimitUpText = 347, kColorLimitDownBack = 33, kColorLimitDownText = 348;
// The read-out: fields of its two rows, and the label of each (the price's by symbol type).
constexpr int kReadoutFields[2][3] = {{48, 78, 51}, {47, 79, 52}};
constexpr UINT kStrPriceIndex = 39004, kStrPrice = 39001, kStrChange = 40001, kStrVolume = 39005;
constexpr UINT kStrTime = 39003, kStrRatio = 40002, kStrTotal = 39006;
// The index table: its column headers and row headers, the fields of its three value rows and their colours.
constexpr UINT kTableColumns[3] = {42031, 42032, 42030};
// Four row labels face only three rows of fields: the fourth row has no field of its own and is
// worked out by TableDifference.
constexpr UINT kTableRows[4] = {39011, 39012, 39001, 40443};
// Rows 0 and 1 are the two operands of TableDifference, so reordering them flips the sign of the
// difference row.
constexpr int kTableFields[3][3] = {{40, 41, 117}, {42, 43, 118}, {97, 98, 119}};
constexpr int kTableColours[3] = {kColorUp, kColorDown, kColorEven};
// Divisors for the difference row: the first for columns 0 and 1, the second for column 2.
constexpr double kTableVolumeUnit = 10000, kTableAverageUnit = 100;
constexpr int kIndexType = 2;
constexpr int kTitleGap = 2;
constexpr int kPrintGap = 2;
// Split modes take three levels each side of the reference; the linear mode seven.
constexpr int kSplitLevels = 3, kLinearLevels = 7;
constexpr int kLabelHeightPercent = 108;
constexpr int kSecondsPerHour = 3600;
constexpr int kPlotInset = 3;
// A new tick repaints its columns and this many pixels either side.
constexpr int kStripMargin = 2;

constexpr int kForexType = 17;
// Field 53's side of the last trade: the bid (a fall) or the ask (a rise).
constexpr int kSideBid = 1, kSideAsk = 2;
// How a field's value is read and shown: the library's own text (the change with its sign); passed through the
// value formatter, with the integer of the field (not its text's) for some and the adaptive option for others.
constexpr int kLibraryTextFields[] = {kFieldReference, kFieldOpen, kFieldHigh, kFieldLow, kFieldBookBidPrice,
                                      kFieldBookBidPrice + 1, kFieldBookBidPrice + 2, kFieldBookBidPrice + 3,
                                      kFieldBookBidPriceLast, kFieldBookAskPrice, kFieldBookAskPrice + 1,
                                      kFieldBookAskPrice + 2, kFieldBookAskPrice + 3, kFieldBookAskPriceLast,
                                      kTickFieldTime, kFieldBid, kFieldAsk, kTickFieldBasis, kFieldAverage,
                                      kFieldChange, kFieldChangeRatio, kBoardFieldText, kBoardFieldEllipsized,
                                      kOptTheoretical, kFieldBidAverageOrder, kFieldAskAverageOrder,
                                      kFieldTradeAverage};
// FieldText returns an empty string, not "--", for a field that is neither the last price nor in
// this list or the one above.
constexpr int kFormattedFields[] = {kFieldPriceBase, kBATableFieldOuterVolume, kBATableFieldInnerVolume,
                                    kFieldBookBidVolume, kFieldBookBidVolume + 1, kFieldBookBidVolume + 2,
                                    kFieldBookBidVolume + 3, kFieldBookBidVolumeLast, kFieldBookAskVolume,
                                    kFieldBookAskVolume + 1, kFieldBookAskVolume + 2, kFieldBookAskVolume + 3,
                                    kFieldBookAskVolumeLast, kFieldOpenInterest, kTickFieldBidOrderVolume,
                                    kTickFieldBidOrders, kTickFieldAskOrderVolume, kTickFieldAskOrders,
                                    kTickFieldVolume, kFieldTotalVolume, kFieldSellOrders, kFieldBuyOrders,
                                    kBoardFieldBidVolume, kBoardFieldAskVolume, kBoardFieldTradeCount,
                                    kBoardFieldBidCount, kBoardFieldAskCount, kFieldBidOrderCount,
                                    kFieldAskOrderCount, kFieldOuterInnerRatio,
                                    kFieldRisingStocks, kFieldRisingStocksVolume, kFieldFallingStocks,
                                    kFieldFallingStocksVolume, kTickFieldTradedTotal, kTickFieldTradeCount,
                                    kBoardFieldBidTotal, kBoardFieldAskTotal};
// Has to stay a subset of kFormattedFields, because FieldText tests that list first and returns
// before it looks here.
constexpr int kIntegerFields[] = {kFieldPriceBase, kBATableFieldOuterVolume, kBATableFieldInnerVolume,
                                  kFieldBookBidVolume, kFieldBookBidVolume + 1, kFieldBookBidVolume + 2,
                                  kFieldBookBidVolume + 3, kFieldBookBidVolumeLast, kFieldBookAskVolume,
                                  kFieldBookAskVolume + 1, kFieldBookAskVolume + 2, kFieldBookAskVolume + 3,
                                  kFieldBookAskVolumeLast, kTickFieldVolume, kFieldTotalVolume, kFieldBidOrderCount,
                                  kFieldAskOrderCount, kFieldOuterInnerRatio, kFieldRisingStocksVolume,
                                  kFieldFallingStocksVolume};
// Also consulted only after kFormattedFields has matched, so an entry missing there would have no
// effect.
constexpr int kAdaptiveFields[] = {kFieldPriceBase, kBATableFieldOuterVolume, kBATableFieldInnerVolume,
                                   kTickFieldVolume, kFieldTotalVolume};

template <size_t N>
bool InList(const int (&list)[N], int field) {
  return std::find(std::begin(list), std::end(list), field) != std::end(list);
}

bool IsPriceLabelType(int symbolType) {
  return symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 8 || symbolType == 11;
}

}  // namespace

// The pool exists from construction on and Reload swaps in another one that is not null, so
// OnDestroy and the destructor use it without a test.
CBenchMarkWnd::CBenchMarkWnd() : m_subscription(std::make_unique<CStockkeyPoolMgr>()) {}
// Repeats the clearing done in OnDestroy, which covers an object that goes away without that
// handler having run.
CBenchMarkWnd::~CBenchMarkWnd() { m_subscription->ClearPoolStockKey(); }

std::string CBenchMarkWnd::ChooseBenchmark(const CTickModeData* settings) {
  if (settings == nullptr) return kDefaultBenchmark;
  const std::shared_ptr<CBenchList> list = settings->GetBenchmarkList(settings->GetBenchmarkIndex());
  // The first item is the benchmark whether it is shown or not.
  if (list != nullptr && list->GetCount() > 0 && !list->GetSymbol(0).empty()) return list->GetSymbol(0);
  return kDefaultBenchmark;
}

// The empty string for a null key differs from any result of ChooseBenchmark, so OnSettingsChanged
// retries Reload while there is no key.
std::string CBenchMarkWnd::GetBenchmarkID() const { return m_key != nullptr ? m_key->GetSymbolID() : std::string(); }

COLORREF CBenchMarkWnd::Colour(int index) const {
  const CColorSet* colours = GetColorSet();
  return colours != nullptr ? colours->GetColor(index) : 0;
}

// Falls back to the first positive tick price when the quote has no usable reference. A result of
// 0 means that neither exists, and the drawing code tests r > 0 or r <= 0 for that case.
int CBenchMarkWnd::Reference() const {
  if (m_key == nullptr) return 0;
  const int field6 = m_key->GetField(kFieldReference);
  if (field6 != kMissingInt && field6 > 0) return field6;
  const int n = m_key->GetTickCurrentIndex(kTickFrequency);
  for (int t = 0; t < n; ++t) {
    const int price = m_key->GetTickField(kTickFrequency, t, kFieldLast);
    if (price != kMissingInt && price > 0) return price;
  }
  return 0;
}

void CBenchMarkWnd::Reload() {
  // Only a window that exists reads and subscribes its benchmark.
  if (GetSafeHwnd() == nullptr) return;
  // -1 marks the tick window as not yet placed; DrawChart picks the first visible tick at the next
  // paint on a tick axis.
  m_firstTick = -1;
  // Equal bounds mean "no range": price labels, grid values and the price line are all skipped
  // until ComputeRange sets a real one.
  m_max = m_min = 0;
  const std::string symbol = ChooseBenchmark(GetModeData());
  m_key = CTickChartBenchmark::MakeKey(symbol, {kTickFrequency});
  // The new pool is filled while the old one still exists, and the old one goes only at the move
  // below. A null key still installs the empty pool, which drops the previous symbol's
  // subscription.
  auto fresh = std::make_unique<CStockkeyPoolMgr>();
  if (m_key != nullptr) {
    m_key->UpdateQuote();
    // A failed subscription is only logged; the key stays, and the board shows whatever can be
    // read from it.
    if (fresh->AddPoolStockKey(symbol, 0, 0, 1, 1) == nullptr)
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "benchmark board: %s cannot be subscribed", symbol.c_str());
  }
  m_subscription = std::move(fresh);
  // The axis kind and sessions keep their former values here, which does no harm because Paint
  // stops at a null key.
  if (m_key == nullptr) return;
  const CTickModeData* settings = GetModeData();
  const int type = m_key->GetAttr().GetSymbolType();
  // Must be settled before ComputeRange, which reads m_tickAxis to decide which ticks count.
  m_tickAxis = benchboard::UsesTickAxis(settings != nullptr ? settings->GetChart() : 0, type, symbol);
  m_sessions = benchboard::ReadSessions(m_key->GetTradeTime(0), m_key->GetTradeTime(1),
                                       benchboard::ExtendsSessions(settings != nullptr && settings->GetShowBenchmark(), type));
  ComputeRange();
}

// Without a key or settings the former range is left as it is. Callers that need to know whether
// it moved must copy m_max and m_min beforehand, as OnDataNotify does.
void CBenchMarkWnd::ComputeRange() {
  const CTickModeData* settings = GetModeData();
  if (m_key == nullptr || settings == nullptr) return;
  benchboard::PriceInput in;
  in.reference = Reference();
  in.limitUp = m_key->GetField(kFieldLimitUp);
  in.limitDown = m_key->GetField(kFieldLimitDown);
  in.symbolType = m_key->GetAttr().GetSymbolType();
  in.yScale = settings->GetYScale();
  in.percent = settings->GetPercent();
  in.decimals = m_key->GetAttr().GetDecimalPt();
  in.attr = &m_key->GetAttr();
  const int n = m_key->GetTickCurrentIndex(kTickFrequency);
  // On a tick axis only the ticks from the first visible one onwards shape the range; the outer
  // max turns an unplaced -1 into 0. On a time axis every tick is scanned.
  for (int t = std::max(m_tickAxis ? m_firstTick : 0, 0); t < n; ++t) {
    const int price = m_key->GetTickField(kTickFrequency, t, kFieldLast);
    if (price == kMissingInt || price <= 0) continue;
    // The first valid price seeds both ends, so hasTicks may only be set after these two lines.
    // Prices 0, 105, 103 give high 105 and low 103, because the 0 is skipped above.
    in.high = in.hasTicks ? std::max(in.high, price) : price;
    in.low = in.hasTicks ? std::min(in.low, price) : price;
    in.hasTicks = true;
  }
  // The scale is chosen from the settings and limits first, since PriceRange needs that choice to
  // know how to use the collected input.
  const benchboard::ScaleChoice choice = benchboard::ChooseScale(in.yScale, in.symbolType, in.limitUp, in.limitDown);
  benchboard::PriceRange(choice, in, &m_max, &m_min);
}

void CBenchMarkWnd::OnSymbolChanged() {
  Reload();
  Invalidate();
}

void CBenchMarkWnd::OnActivateChild(int flag) {
  if (flag == 0) return;
  Reload();
  Invalidate();
}

void CBenchMarkWnd::OnSettingsChanged() {
  // The benchmark dialog may have put another symbol first: the board follows it at once.
  if (ChooseBenchmark(GetModeData()) != GetBenchmarkID()) {
    Reload();
  } else {
    // The same symbol may still have a new scale or percent setting, and both feed the range, so
    // it is recomputed without reading the benchmark again.
    ComputeRange();
  }
  Invalidate();
}

// Refreshes quote and ticks before the range, which is derived from them; UpdateWindow then paints
// before the call returns instead of waiting for the message queue.
void CBenchMarkWnd::RedrawNow() {
  if (m_key != nullptr) {
    m_key->UpdateQuote();
    m_key->UpdateTick(kTickFrequency, 0, 0);
  }
  ComputeRange();
  Invalidate();
  UpdateWindow();
}

void CBenchMarkWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  if (m_key == nullptr || m_key->OnHQSDataNotify(type, payload) == 0) return;
  // This test and the next rely on the numeric order of the kHqs constants: types from
  // kHqsSymbolTable up to just below kHqsQuote cause a reload, those from kHqsQuote to
  // kHqsListQuote a refresh.
  if (type < kHqsSymbolTable || type > kHqsListQuote) return;
  // A new symbol table or symbol: the benchmark is resolved and read again.
  if (type < kHqsQuote) {
    Reload();
    RepaintOrDefer();
    return;
  }
  m_key->UpdateQuote();
  m_key->UpdateTick(kTickFrequency, 0, 0);
  // A list quote goes on even when neither flag reports a change; other types stop here unless the
  // ticks or the quote were updated.
  if (type != kHqsListQuote && !m_key->IsTickUpdated(kTickFrequency) && !m_key->IsQuoteUpdated()) return;
  // Taken before ComputeRange overwrites them: a moved range shifts every price on the chart, so a
  // strip would no longer match the rest.
  const int max = m_max, min = m_min;
  ComputeRange();
  // While the range stays, a new tick repaints the read-out above the chart and the plot's strip around it.
  const CRect strip = NewTickStrip();
  // Any of these rules out the partial repaint. An empty strip means that NewTickStrip could not
  // name one, and on a tick axis the whole window may slide when a tick is added.
  if (type == kHqsListQuote || max != m_max || min != m_min || strip.IsRectEmpty() || m_tickAxis ||
      IsParentPaneActive()) {
    RepaintOrDefer();
    return;
  }
  CRect readout;
  GetClientRect(&readout);
  // Everything above the plot of the last paint, so title, read-out and table are refreshed along
  // with the strip.
  readout.bottom = m_plot.top;
  InvalidateRect(&readout, FALSE);
  InvalidateRect(&strip, FALSE);
}

void CBenchMarkWnd::OnDestroy() {
  // The key is released before the base class handler runs, so a call arriving later finds m_key
  // null and returns early.
  m_subscription->ClearPoolStockKey();
  m_key.reset();
  CTickChildWnd::OnDestroy();
}

void CBenchMarkWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // An empty size, as when minimised, falls back to 1, because DrawChart divides by this value.
  m_pixelsPerTick = cx <= 0 || cy <= 0 ? 1 : benchboard::PixelsPerTick(cx);
}

// Returns the plot columns the newest tick can have changed, or an empty rectangle when that
// cannot be told, which OnDataNotify takes as a request for a full repaint.
CRect CBenchMarkWnd::NewTickStrip() const {
  if (m_key == nullptr || m_plot.IsRectEmpty() || m_tickAxis) return CRect();
  const int n = m_key->GetTickCurrentIndex(kTickFrequency);
  // The newest stroke is joined to the column before it, so at least two ticks are needed.
  if (n < 2) return CRect();
  auto x = [&](int t) {
    return benchboard::TimeToX(m_sessions, m_key->GetTickField(kTickFrequency, t, kTickFieldTime), m_plot.left,
                               m_plot.right);
  };
  const int newest = x(n - 1);
  // The previous distinct column of the newest ticks.
  int previous = newest;
  // Ticks often share a pixel column, so this walks back to the first different one. With columns
  // 200, 203, 203, 203 it stops at 200, and the strip runs from 198 to 206, the right edge being
  // exclusive. If all ticks share one column, previous stays equal to newest.
  for (int t = n - 2; t >= 0 && previous == newest; --t) previous = x(t);
  CRect strip(std::max(m_plot.left, previous - kStripMargin), m_plot.top, std::min(m_plot.right, newest + kStripMargin + 1),
              m_plot.bottom);
  return strip;
}

void CBenchMarkWnd::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  TrackMouseEvent(&track);
  const bool over = m_key != nullptr && m_titleRect.PtInRect(point);
  // Repaints only when the pointer crosses the title's edge, not on each move. m_titleRect is the
  // one left by the last DrawTitle.
  if (over != m_titleHover) {
    m_titleHover = over;
    InvalidateRect(&m_titleRect, FALSE);
    UpdateWindow();
  }
  CTickChildWnd::OnMouseMove(flags, point);
}

LRESULT CBenchMarkWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_SYMBOL) {
    // A symbol typed at the board becomes the settings' symbol, unless the pane keeps its symbol locked.
    const char* text = reinterpret_cast<const char*>(wParam);
    CTickModeData* settings = GetModeData();
    // All of these cases consume the message with 0 and change nothing; the base class does not
    // see it.
    if (text == nullptr || *text == '\0' || settings == nullptr || settings->IsSymbolLocked()) return 0;
    std::string current;
    settings->GetSymbolID(current);
    // The comparison ignores case, so typing the current symbol in other letters does not set it
    // again.
    if (!EqualsNoCase(current, text)) {
      settings->SetSymbolID(text, TRUE, TRUE);
      Invalidate();
      UpdateWindow();
    }
    return 0;
  }
  // The title loses its underline here, and the message still goes on to the base class.
  if (message == WM_MOUSELEAVE && m_titleHover) {
    m_titleHover = false;
    InvalidateRect(&m_titleRect, FALSE);
    UpdateWindow();
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CBenchMarkWnd::OnLButtonDown(UINT flags, CPoint point) {
  CTickPaneWnd* pane = FindOwnerPane();
  // Acts on the title only and passes the click on in either case. Windows sends this message
  // before a double-click, so a double-click on the title reaches SyncSymbol twice: first with
  // FALSE, then with TRUE.
  if (m_key != nullptr && pane != nullptr && m_titleRect.PtInRect(point)) pane->SyncSymbol(m_key->GetSymbolID(), "", FALSE);
  CTickChildWnd::OnLButtonDown(flags, point);
}

void CBenchMarkWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  CTickPaneWnd* pane = FindOwnerPane();
  if (m_key != nullptr && pane != nullptr && m_titleRect.PtInRect(point)) {
    pane->SyncSymbol(m_key->GetSymbolID(), "", TRUE);
    // Unlike the single click, a double-click on the title is not passed on to the base class.
    return;
  }
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

std::string CBenchMarkWnd::PriceText(int price) const {
  if (m_key == nullptr || price == kMissingInt) return "--";
  return m_key->GetAttr().GetPriceString(price);
}

// Formats a price for the chart's axis. Other types use the attribute's own price text; index-like
// ones drop decimals that the axis unit makes meaningless, so two close prices can give the same
// label.
std::string CBenchMarkWnd::LabelText(int price) const {
  if (m_key == nullptr || price == kMissingInt) return "--";
  const CStockAttr& attr = m_key->GetAttr();
  if (!benchboard::IsIndexLike(attr.GetSymbolType())) return attr.GetPriceString(price);
  // An index keeps the decimals its unit of four digits leaves.
  int unitDigits = 0;
  // Counts the zeros of the unit: 100 gives 2, so a symbol with two decimals is labelled without
  // any, and a raw 1234500 reads "12345". A unit of 10 would leave one decimal.
  for (int u = benchboard::IndexUnit(m_min); u >= 10; u /= 10) ++unitDigits;
  const int decimals = std::max(0, attr.GetDecimalPt() - unitDigits);
  return StrFormat("%.*f", decimals, price / std::pow(10.0, attr.GetDecimalPt()));
}

// The field's list decides the route: the library's text as it stands, or an integer run through
// FormatStockField. Missing values read "--" on each route.
std::string CBenchMarkWnd::FieldText(int field) const {
  if (m_key == nullptr) return "--";
  const CStockAttr& attr = m_key->GetAttr();
  std::string text;
  if (field == kFieldLast) {
    // For kForexType the bid stands in for the last price. Zero also counts as missing here,
    // whereas the listed fields below may show a zero.
    const int value = m_key->GetFieldString(attr.GetSymbolType() == kForexType ? kFieldBid : kFieldLast, text, 0);
    return IsMissingOrZero(value) || text.empty() ? "--" : text;
  }
  if (InList(kLibraryTextFields, field)) {
    const int value = m_key->GetFieldString(field, text, field == kFieldChange ? 1 : 0);
    return value == kMissingInt || text.empty() ? "--" : text;
  }
  if (!InList(kFormattedFields, field)) return std::string();
  // Both reads yield the integer that is formatted below; the second also fills text as a side
  // effect.
  const int value = InList(kIntegerFields, field) ? m_key->GetField(field) : m_key->GetFieldString(field, text, 0);
  if (value == kMissingInt) return "--";
  // Drops what GetFieldString may have left, so that only the formatter's output is shown.
  text.clear();
  FormatStockField(m_key.get(), text, value, field, nullptr, InList(kAdaptiveFields, field) ? TRUE : FALSE);
  return text.empty() ? "--" : text;
}

// Needs a key: unlike FieldText it does not test for null, and relies on Paint having done so.
COLORREF CBenchMarkWnd::FieldColour(int field) const {
  const int type = m_key->GetAttr().GetSymbolType();
  const int last = m_key->GetField(kFieldLast);
  // The colour for equality is a parameter because the callers differ: an unchanged price takes
  // kColorEven, an index's unchanged volume kColorText.
  auto against = [&](int value, int base, int equal) {
    return value > base ? kColorUp : value < base ? kColorDown : equal;
  };
  switch (field) {
    case kFieldLast: {
      const int reference = m_key->GetField(kFieldReference);
      if (IsMissingOrZero(last) || IsMissingOrZero(reference)) return Colour(kColorText);
      return Colour(against(last, reference, kColorEven));
    }
    case kFieldChange: {
      const int change = m_key->GetField(kFieldChange);
      // A missing change must be caught before the comparison, or its marker value would be
      // coloured as a real rise or fall.
      return Colour(change == kMissingInt ? kColorEven : against(change, 0, kColorEven));
    }
    case kFieldChangeRatio:
      return GetChangeColor(m_key.get(), GetColorSet());
    case kTickFieldVolume: {
      // An index's volume follows its last move; a stock's the side its last trade hit.
      if (IsIndexVolumeType(type)) return Colour(against(last, m_key->GetField(kFieldPreviousPrice), kColorText));
      const int side = m_key->GetField(kTickFieldSide);
      return Colour(side == kSideBid ? kColorDown : side == kSideAsk ? kColorUp : kColorText);
    }
    default:
      return Colour(kColorText);
  }
}

std::string CBenchMarkWnd::ReadoutLabel(int field) const {
  switch (field) {
    case kFieldLast: return LoadString(IsPriceLabelType(m_key->GetAttr().GetSymbolType()) ? kStrPriceIndex : kStrPrice);
    case kFieldChange: return LoadString(kStrChange);
    case kTickFieldVolume: return LoadString(kStrVolume);
    case kTickFieldTime: return LoadString(kStrTime);
    case kFieldChangeRatio: return LoadString(kStrRatio);
    case kFieldTotalVolume: return LoadString(kStrTotal);
    default: return std::string();
  }
}

// Sets the heights and widths that the drawing methods divide into rows and cells. The settings
// and, once the fonts are found, the key must exist, which Paint checks.
void CBenchMarkWnd::Measure(CDC* dc) {
  CTickModeData* settings = GetModeData();
  CFontRef title = settings->GetLargerFontRef(kTextFace);
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  // Zeroed first so that a missing font leaves zero heights, on which DrawReadout and DrawTable
  // draw nothing and take no room.
  m_titleHeight = m_readoutHeight = m_tableHeight = 0;
  m_labelWidth = m_valueWidth = m_tableWidth = 0;
  if (!title || !labels || !digits) return;
  m_titleHeight = title->CalcTextSizeCached(dc, "國").cy + kTitleGap;
  int tallest = 0;
  // The labels and headers are fixed texts: their sizes come from the font's cache, as the chart's do.
  auto label = [&](const std::string& text) {
    const CSize size = labels->CalcTextSizeCached(dc, text);
    // Both lambdas raise the same maximum, so a row is tall enough for the larger of the text and
    // digit faces.
    tallest = std::max(tallest, static_cast<int>(size.cy));
    return static_cast<int>(size.cx);
  };
  auto value = [&](const std::string& text) {
    // Values change with the quotes, so they are measured afresh and not through the cache.
    const CSize size = digits->CalcTextSize(dc, text);
    tallest = std::max(tallest, static_cast<int>(size.cy));
    return static_cast<int>(size.cx);
  };
  for (const auto& row : kReadoutFields)
    for (int field : row) {
      m_labelWidth = std::max(m_labelWidth, label(ReadoutLabel(field)));
      m_valueWidth = std::max(m_valueWidth, value(FieldText(field)));
    }
  // The price's state mark takes the width of "s" right of its value.
  m_valueWidth += digits->CalcTextSizeCached(dc, "s").cx;
  // Two rows of equal height; DrawReadout halves this again to get its row height.
  m_readoutHeight = 2 * tallest;
  // For other types the table's width and height stay 0, so the read-out's cells depend on its own
  // texts alone.
  if (m_key->GetAttr().GetSymbolType() != kIndexType) return;
  // Restarted so that the table's rows follow the table's own texts and not the read-out's.
  tallest = 0;
  for (UINT id : kTableColumns) m_tableWidth = std::max(m_tableWidth, label(LoadString(id)));
  for (UINT id : kTableRows) m_tableWidth = std::max(m_tableWidth, label(LoadString(id)));
  for (const auto& row : kTableFields)
    for (int field : row) m_tableWidth = std::max(m_tableWidth, value(FieldText(field)));
  // A signed difference can be wider than either of its operands, so it is measured as well.
  for (int c = 0; c < 3; ++c) m_tableWidth = std::max(m_tableWidth, value(TableDifference(c).first));
  // Five rows: the column headers, three rows of values and the difference. DrawTable divides by
  // the same 5.
  m_tableHeight = 5 * tallest;
}

// Gives the text and the colour index of the last table row. One missing operand is enough for
// "--" in the even colour.
std::pair<std::string, int> CBenchMarkWnd::TableDifference(int column) const {
  const int a = m_key->GetField(kTableFields[0][column]), b = m_key->GetField(kTableFields[1][column]);
  if (a == kMissingInt || b == kMissingInt) return {"--", kColorEven};
  // In column 0, 52300 against 27300 differs by 25000 and shows "+2.50"; in column 2 a difference
  // of 1250 shows "+12.50".
  const double d = (a - b) / (column == 2 ? kTableAverageUnit : kTableVolumeUnit);
  // The colour follows the exact difference, not the rounded text: 40 in column 0 is 0.004, which
  // reads "+0.00" yet takes the rising colour.
  return {StrFormat("%+.2f", d), d > 0 ? kColorUp : d < 0 ? kColorDown : kColorEven};
}

// Returns the height it used, which Paint adds to the top of what follows; without a font that is
// 0.
int CBenchMarkWnd::DrawTitle(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetLargerFontRef(kTextFace);
  if (!font) return 0;
  const std::string id = m_key->GetSymbolID();
  // The symbol table finds the name by the id alone: an exchange given with it (the id's own suffix) finds none.
  const std::string name = GetSymbolDisplayName(id, std::string(), settings->GetShowSymbolID() != 0, FALSE);
  m_titleText = name;
  CContextObjHandler<CFont> selected(dc, &font->GetFont());
  const CSize size = dc->GetTextExtent(name);
  // The width is capped at the area, so clicks count only over visible text. The extra kTitleGap
  // rows hold the hover underline, so invalidating this rectangle covers both the text and the
  // line.
  m_titleRect = CRect(area.left, area.top, std::min(area.right, area.left + size.cx), area.top + size.cy + kTitleGap);
  const COLORREF colour = GetSymbolColor(id, GetColorSet());
  dc->SetTextColor(colour);
  CRect box = m_titleRect;
  dc->DrawText(name, &box, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // Hovered: underlined one pixel below the text, as a link.
  if (m_titleHover)
    dc->FillSolidRect(CRect(m_titleRect.left, area.top + size.cy + 1, m_titleRect.right, area.top + size.cy + 2), colour);
  return m_titleRect.Height();
}

// Draws one value and records in drawn what was shown. box shrinks as marks are placed, and the
// text goes right-aligned into what is left.
void CBenchMarkWnd::DrawValue(CDC* dc, const CFontRef& digits, int field, CRect box, ReadoutCell& drawn) {
  drawn.text = FieldText(field);
  const COLORREF colour = FieldColour(field);
  drawn.colour = colour;
  if (field == kFieldLast && drawn.text != "--") {
    std::string status;
    m_key->GetFieldString(kFieldStatus, status, 0);
    const int last = m_key->GetField(kFieldLast), previous = m_key->GetField(kFieldPreviousPrice);
    const int exch = m_key->GetAttr().GetExchID(), auth = m_key->GetField(kFieldExchAuth);
    const COLORREF even = Colour(kColorEven), up = Colour(kColorUp), down = Colour(kColorDown);
    // The choice is made here only to record the mark's text and arrow; DrawQuoteStatusMark below
    // does the drawing. Both calls need the same arguments, or the record would differ from what
    // is on screen.
    const PriceStatusMark mark =
        ChoosePriceStatusMark(GetColorSet(), std::atoi(status.c_str()), last, previous, even, up, down, exch, auth, TRUE);
    drawn.mark = mark.text;
    drawn.arrow = mark.arrow;
    box = DrawQuoteStatusMark(dc, digits, GetColorSet(), box, std::atoi(status.c_str()), last, previous, even, up, down,
                              exch, auth, TRUE);
  }
  if (field == kFieldChange) {
    // The triangle takes two thirds of "999" beside the value, when the cell has room for it.
    bool triangle = false;
    box = DrawChangeTriangle(dc, box, drawn.text, m_key->GetField(kFieldChange), colour, &triangle);
    drawn.triangle = triangle;
  }
  dc->SetTextColor(colour);
  dc->DrawText(drawn.text, &box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Returns the full read-out height even when the second row did not fit, so what lies below keeps
// its place.
int CBenchMarkWnd::DrawReadout(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  if (!labels || !digits || m_readoutHeight <= 0) return 0;
  // Undoes the doubling in Measure; the test above guarantees a positive height, though not a
  // roomy one.
  const int rowHeight = m_readoutHeight / 2;
  const int gap = digits->CalcTextSizeCached(dc, "9").cx;
  // One column rule for the read-out and the table below it, so that the two line up.
  const int cellWidth = std::max(m_labelWidth + m_valueWidth, m_tableWidth);
  CContextObjHandler<CFont> font(dc, nullptr);
  for (int row = 0; row < 2; ++row) {
    const int top = area.top + row * rowHeight;
    // A row that would cross the bottom is left out whole, and with it the ones after it.
    if (top + rowHeight > area.bottom) break;
    const std::vector<benchboard::Cell> cells = benchboard::FitCells(area.left, area.Width(), cellWidth, gap, 3);
    for (size_t c = 0; c < cells.size(); ++c) {
      // The cell number indexes a three-column array directly, so the 3 asked of FitCells has to
      // match kReadoutFields.
      const int field = kReadoutFields[row][c];
      const CRect cell(cells[c].left, top, cells[c].right, top + rowHeight);
      ReadoutCell drawn;
      drawn.field = field;
      drawn.cell = cell;
      drawn.cut = cells[c].cut;
      font.Select(&labels->GetFont());
      dc->SetTextColor(Colour(kColorText));
      // The label is kept inside its cell, and the value starts at the label's right edge, so a
      // narrow cell takes room from the value first.
      CRect label(cell.left, cell.top, std::min(cell.right, cell.left + m_labelWidth), cell.bottom);
      dc->DrawText(ReadoutLabel(field), &label, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      font.Select(&digits->GetFont());
      DrawValue(dc, digits, field, CRect(label.right, cell.top, cell.right, cell.bottom), drawn);
      // The list grows through both rows; Paint empties it before each pass.
      m_cells.push_back(drawn);
    }
  }
  return m_readoutHeight;
}

int CBenchMarkWnd::DrawTable(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  if (!labels || !digits || m_tableHeight <= 0) return 0;
  const int rowHeight = m_tableHeight / 5;
  const int gap = digits->CalcTextSizeCached(dc, "9").cx;
  // Four columns: the row headers first, then the three of values, which is why values are written
  // at c + 1 below.
  const std::vector<benchboard::Cell> cells =
      benchboard::FitCells(area.left, area.Width(), std::max(m_tableWidth, 1), gap, 4);
  CContextObjHandler<CFont> font(dc, nullptr);
  auto text = [&](const CFontRef& face, const std::string& s, size_t column, int row, int colour, UINT align) {
    // Skips whatever has no column or would cross the bottom, so a small window loses right-hand
    // columns and lower rows and the loops below need no checks.
    if (column >= cells.size() || area.top + (row + 1) * rowHeight > area.bottom) return;
    CRect box(cells[column].left, area.top + row * rowHeight, cells[column].right, area.top + (row + 1) * rowHeight);
    font.Select(&face->GetFont());
    dc->SetTextColor(Colour(colour));
    // A header that does not fit is cut with an ellipsis.
    dc->DrawText(s, &box, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  };
  for (size_t c = 0; c < 3; ++c) text(labels, LoadString(kTableColumns[c]), c + 1, 0, kColorText, DT_RIGHT);
  for (int r = 0; r < 4; ++r) text(labels, LoadString(kTableRows[r]), 0, r + 1, kColorText, DT_LEFT);
  for (int r = 0; r < 3; ++r)
    for (size_t c = 0; c < 3; ++c) text(digits, FieldText(kTableFields[r][c]), c + 1, r + 1, kTableColours[r], DT_RIGHT);
  for (size_t c = 0; c < 3; ++c) {
    const auto [diff, colour] = TableDifference(static_cast<int>(c));
    text(digits, diff, c + 1, 4, colour, DT_RIGHT);
  }
  m_tableDrawn = true;
  return m_tableHeight;
}

// Lists the prices to label in order of importance, not of size: DrawPriceLabels places them in
// this order and skips one that would touch an earlier label.
std::vector<int> CBenchMarkWnd::GridValues(int mode, int labelHeight) const {
  std::vector<int> values;
  const int r = Reference();
  if (m_max <= m_min || labelHeight <= 0) return values;
  // How many labels fit one above the other, each with a pixel of space. A plot 200 high with
  // labels of 14 gives (200 - 7 - 1) / 15 = 12.
  const int steps = std::max(1, (m_plot.Height() - labelHeight / 2 - 1) / (labelHeight + 1));
  // At least 1, since stepFor divides by it and adds it in a loop that would not end on 0.
  const int spread = m_key != nullptr ? std::max(1, m_key->GetAttr().FindSpread(r > 0 ? r : m_min)) : 1;
  const bool indexLike = benchboard::IsIndexLike(m_key->GetAttr().GetSymbolType());
  const int unit = benchboard::IndexUnit(m_min);
  auto stepFor = [&](int distance, int limit) {
    // Starts from the smallest multiple of the spread that fits the height, then widens it until
    // no more than limit steps remain. With distance 100, spread 5 and 12 steps it starts at 10; a
    // limit of 3 widens it to 30, a limit of 7 only to 15.
    int step = spread * std::max(1, (distance / spread + steps - 1) / steps);
    while (distance / step > limit) step += spread;
    // An index steps in whole units of its four digits.
    if (indexLike) step = std::max(unit, (step + unit / 2) / unit * unit);
    return step;
  };
  // The ends (and the reference) first: a step's label too near one of them gives way to it.
  if (mode == 3 || r <= m_min || r >= m_max) {
    // Without a reference strictly inside the range there is nothing to split at, so levels run
    // from the low end upwards in one step size.
    values = {m_max, m_min};
    const int step = stepFor(m_max - m_min, kLinearLevels);
    for (int v = m_min + step; v < m_max; v += step) values.push_back(v);
    return values;
  }
  // Levels run outwards from the reference with a separate step for each side. For reference 1000,
  // high 1100, low 950, spread 5 and room for 12, the rises are 1030, 1060, 1090 and the falls
  // 985, 970, 955.
  values = {r, m_max, m_min};
  const int up = stepFor(m_max - r, kSplitLevels);
  for (int v = r + up; v < m_max; v += up) values.push_back(v);
  const int down = stepFor(r - m_min, kSplitLevels);
  for (int v = r - down; v > m_min; v -= down) values.push_back(v);
  return values;
}

void CBenchMarkWnd::DrawPriceLabels(CDC* dc, const CRect& column, int mode) {
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetSmallerFontRef(kDigitFace);
  if (!font) return;
  const int h = font->CalcTextSizeCached(dc, "0").cy * kLabelHeightPercent / 100;
  const int r = Reference();
  // Limits are matched by their label text, so a level that rounds to the same label as a limit
  // gets its colours too. A missing limit gives "--", which no real price produces.
  const std::string upText = LabelText(m_key->GetField(kFieldLimitUp));
  const std::string downText = LabelText(m_key->GetField(kFieldLimitDown));
  CFont* old = dc->SelectObject(&font->GetFont());
  // The label's own background colour is set before each text below, so the glyph cells are
  // painted in it.
  dc->SetBkMode(OPAQUE);
  std::vector<CRect> placed;
  if (mode != 3) {
    // Only the split modes draw the dashed reference line; mode 3 is the linear one.
    const int y0 = benchboard::ReferenceY(m_max, m_min, r, m_plot.top, m_plot.bottom);
    CDrawFunc::DrawArtLine(dc, CPoint(m_plot.left + 1, y0), CPoint(m_plot.right, y0), kArtPatternDash,
                           Colour(kColorReferenceLine), Colour(kColorBack));
  }
  for (int price : GridValues(mode, h)) {
    const int y = benchboard::PriceToY(price, m_max, m_min, r, mode, m_plot.top, m_plot.bottom);
    // Adding h back to the top keeps odd heights exact: for 13 the box runs from y - 6 to y + 7.
    CRect box(column.left, y - h / 2, column.right, y - h / 2 + h);
    bool clash = false;
    // The + 1 demands a free pixel between boxes, matching the labelHeight + 1 that GridValues
    // counts with.
    for (const CRect& other : placed) clash = clash || (box.top < other.bottom + 1 && other.top < box.bottom + 1);
    if (clash) continue;
    placed.push_back(box);
    const std::string text = LabelText(price);
    int fore = r <= 0 || price == r ? kColorEven : price > r ? kColorUp : kColorDown, back = kColorBack;
    if (text == upText) {
      fore = kColorLimitUpText;
      back = kColorLimitUpBack;
    } else if (text == downText) {
      fore = kColorLimitDownText;
      back = kColorLimitDownBack;
    }
    const CSize size = dc->GetTextExtent(text);
    CRect textBox(std::max(column.left, column.right - size.cx), box.top, column.right, box.bottom);
    dc->FillSolidRect(textBox, Colour(back));
    dc->SetBkColor(Colour(back));
    dc->SetTextColor(Colour(fore));
    dc->DrawText(text, &textBox, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_labels.push_back({price, textBox});
    // The reference has no dotted line, as the split modes give it a dashed one, and a level right
    // under the top edge would crowd the border.
    if (price != r && y > m_plot.top + kPlotInset)
      CDrawFunc::DrawArtLine(dc, CPoint(m_plot.left + 1, y), CPoint(m_plot.right, y), kArtPatternDot, Colour(kColorGrid),
                             Colour(kColorBack));
  }
  dc->SelectObject(old);
}

void CBenchMarkWnd::DrawTimeLabels(CDC* dc, const CRect& strip) {
  // On a tick axis a position stands for a tick's number and not for a time, so there are no hours
  // to mark.
  if (m_tickAxis) return;
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetSmallerFontRef(kDigitFace);
  if (!font) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const int gap = std::max(3, static_cast<int>(font->CalcTextSizeCached(dc, "0").cx));
  // Far to the left, so that the first label passes the spacing test below.
  int lastRight = -1000000;
  const int starts[2] = {m_sessions.start1, m_sessions.start2}, ends[2] = {m_sessions.end1, m_sessions.end2};
  for (int s = 0; s < 2; ++s) {
    // A session with equal start and end is empty and gets no hours.
    if (starts[s] == ends[s]) continue;
    // Rounds up to the first whole hour: a start at 9:30, 34200 seconds, gives 10, while 9:00
    // sharp, 32400, stays 9.
    int first = (starts[s] + kSecondsPerHour - 1) / kSecondsPerHour;
    // Where the second session starts at the time the first one ended, say 12:00, that hour is
    // already marked, so this one begins with 13. The remainder by a day lets a time counted past
    // midnight compare equal.
    if (s == 1 && m_sessions.end1 % 86400 == m_sessions.start2 % 86400) ++first;
    for (int hour = first; hour <= ends[s] / kSecondsPerHour; ++hour) {
      const int x = benchboard::TimeToX(m_sessions, hour * kSecondsPerHour, m_plot.left, m_plot.right);
      // The grid line is drawn even if the hour's label is dropped below; lines on the plot's
      // edges are left to the border.
      if (x > m_plot.left + 1 && x < m_plot.right - 1)
        CDrawFunc::DrawArtLine(dc, CPoint(x, m_plot.top + 1), CPoint(x, m_plot.bottom), kArtPatternDot, Colour(kColorGrid),
                               Colour(kColorBack));
      const std::string text = StrFormat("%d:00", hour);
      const CSize size = dc->GetTextExtent(text);
      CRect box(x - size.cx / 2, strip.top, x - size.cx / 2 + size.cx, strip.top + size.cy);
      // Hours come in rising order, so comparing with the last label placed is enough to keep them
      // apart.
      if (box.left <= lastRight + gap || box.right > strip.right) continue;
      lastRight = box.right;
      dc->SetTextColor(Colour(kColorHour));
      dc->SetBkColor(Colour(kColorBack));
      dc->DrawText(text, &box, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
      // A short mark under the plot, given only to hours whose label was drawn.
      dc->FillSolidRect(CRect(x, m_plot.bottom, x + 1, m_plot.bottom + size.cy / 2), Colour(kColorHour));
    }
  }
  dc->SelectObject(old);
}

// With the first visible tick at 10 and 3 pixels a tick, tick 14 lies 12 pixels right of the
// first. Ticks before the window share its first position, and an unplaced -1 counts as 0.
int CBenchMarkWnd::TickX(int i) const {
  return m_plot.left + 1 + (std::max(i, m_firstTick) - std::max(m_firstTick, 0)) * m_pixelsPerTick;
}

void CBenchMarkWnd::DrawPriceLine(CDC* dc, int mode) {
  if (m_max <= m_min) return;
  CTickModeData* settings = GetModeData();
  const int r = Reference();
  CPen pen(PS_SOLID, std::max(1, settings->GetLineWidth()), Colour(kColorLine));
  CPen* old = dc->SelectObject(&pen);
  auto y = [&](int price) { return benchboard::PriceToY(price, m_max, m_min, r, mode, m_plot.top, m_plot.bottom); };
  const int n = m_key->GetTickCurrentIndex(kTickFrequency);
  if (m_tickAxis) {
    bool started = false;
    // Ticks without a price are passed over, so the line joins the valid ones on either side of
    // the gap.
    for (int t = std::max(m_firstTick, 0); t < n; ++t) {
      const int price = m_key->GetTickField(kTickFrequency, t, kFieldLast);
      if (price == kMissingInt || price <= 0) continue;
      const CPoint p(TickX(t), y(price));
      if (!started) dc->MoveTo(p);
      else dc->LineTo(p);
      started = true;
    }
  } else {
    // One stroke a pixel column: the column's first price joined from the left, then its whole range.
    int column = benchboard::TimeToX(m_sessions, m_sessions.start1, m_plot.left, m_plot.right);
    // The line begins at the session's start at the reference price, or at the low end without
    // one, so the first tick is joined from there.
    dc->MoveTo(column, y(r > 0 ? r : m_min));
    int lowY = 0, highY = 0, lastY = 0;
    bool open = false;
    // Draws the pending column's range and leaves the pen at its last price, ready for the next
    // join. For heights 50, 40, 60, 45 the column is entered at 50, stroked from 60 to 40 and left
    // at 45; the - 1 is there because LineTo omits its end pixel.
    auto close = [&] {
      if (!open) return;
      dc->MoveTo(column, lowY);
      dc->LineTo(column, highY - 1);
      dc->MoveTo(column, lastY);
    };
    for (int t = 0; t < n; ++t) {
      const int time = m_key->GetTickField(kTickFrequency, t, kTickFieldTime);
      const int price = m_key->GetTickField(kTickFrequency, t, kFieldLast);
      if (time == kMissingInt || time == 0 || price == kMissingInt || price <= 0) continue;
      const int x = benchboard::TimeToX(m_sessions, time, m_plot.left, m_plot.right);
      const int py = y(price);
      // A tick that would lie left of the current column is dropped, since the line is only built
      // from left to right.
      if (x <= 0 || py <= 0 || x < column) continue;
      if (x != column || !open) {
        // Must run before column changes, because it draws at the old position.
        close();
        dc->LineTo(x, py);
        column = x;
        lowY = highY = py;
        open = true;
      }
      // Screen y grows downwards, so the lowest price has the largest y.
      lowY = std::max(lowY, py);
      highY = std::min(highY, py);
      lastY = py;
    }
    // No later tick closes the last column, so it is done here.
    close();
  }
  // The pen must be deselected before it goes out of scope and is destroyed.
  dc->SelectObject(old);
}

// Lays out the price column, the plot and the hour strip, then paints from back to front: ground,
// hours, price levels, border and finally the line.
void CBenchMarkWnd::DrawChart(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetSmallerFontRef(kDigitFace);
  if (!font) return;
  CRect rect = area;
  rect.DeflateRect(1, 1);
  rect.left += font->CalcTextSizeCached(dc, "0.").cx;
  const CSize hhmm = font->CalcTextSizeCached(dc, "00:00");
  const CRect strip(rect.left, rect.bottom - hhmm.cy, rect.right, rect.bottom);
  CRect plot(rect.left, rect.top + hhmm.cy / 2 + kPlotInset, rect.right, strip.top - hhmm.cy / 2 - kPlotInset);
  // Too little room for a readable chart draws none; this also catches an area that the parts
  // above have used up, whose height comes out negative.
  if (plot.Width() < 3 * hhmm.cy || plot.Height() < hhmm.cy) return;
  const int r = Reference();
  int labelWidth = 0;
  for (int price : {m_max, m_min, r})
    if (price > 0) labelWidth = std::max(labelWidth, static_cast<int>(font->CalcTextSizeCached(dc, LabelText(price)).cx));
  if (labelWidth == 0) labelWidth = font->CalcTextSizeCached(dc, "00.00").cx;
  // Reaches half a text height past the plot at both ends, because the labels of the highest and
  // lowest price are centred on its edges.
  const CRect column(plot.left, plot.top - hhmm.cy / 2, plot.left + std::max(labelWidth, 2), plot.bottom + hhmm.cy / 2);
  plot.left = column.right + kPlotInset;
  plot.right -= kPlotInset;
  // Stored before anything is drawn, since the label, line and tick position methods all read
  // m_plot.
  m_plot = plot;
  if (m_tickAxis) {
    const int n = m_key->GetTickCurrentIndex(kTickFrequency);
    // Ticks that fill about four fifths of the width: 401 pixels at 2 a tick give (320 - 1) / 2 =
    // 159.
    const int capacity = ((plot.Width() * 80 - 80) / 100 - 1) / m_pixelsPerTick;
    // The window moves in jumps: new ticks use up the free fifth first. In the example, starting
    // at 0, tick count 200 reaches 400 / 2, and the window then starts at 200 - 159 = 41, leaving
    // room on the right again.
    if (n < capacity) m_firstTick = 0;
    else if (m_firstTick < 0 || n - m_firstTick >= (plot.Width() - 1) / m_pixelsPerTick) m_firstTick = std::max(0, n - capacity);
  }
  dc->FillSolidRect(plot, Colour(kColorPlot));
  DrawTimeLabels(dc, CRect(plot.left - hhmm.cx / 2, strip.top, strip.right, strip.bottom));
  // Without a range mode 3 is only a placeholder, as labels and line are both skipped and just the
  // ground, hours and border appear.
  const int mode = m_max > m_min ? benchboard::DrawMode(m_max, m_min, r) : 3;
  if (m_max > m_min) DrawPriceLabels(dc, column, mode);
  CDrawFunc::DrawChartBorder(dc, plot, Colour(kColorBorder));
  DrawPriceLine(dc, mode);
}

void CBenchMarkWnd::Paint(CDC* dc, bool background) {
  CRect client;
  GetClientRect(&client);
  // These records describe the latest pass only, so they are emptied even when the pass stops
  // early.
  m_labels.clear();
  m_cells.clear();
  m_tableDrawn = false;
  dc->FillSolidRect(client, Colour(kColorBack));
  // The background is already filled by now, so a board without a benchmark shows as an empty
  // area.
  if (m_key == nullptr || GetModeData() == nullptr) return;
  // A print uses the heights of the last paint; one before any paint measures for itself.
  if (!background || m_readoutHeight == 0) Measure(dc);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(Colour(kColorValueText));
  // A print leaves a little more room below the read-out and the table.
  const int extra = background ? kPrintGap : 0;
  CRect area = client;
  // Each part returns the height it took, and the next starts below it, so the order of these
  // calls is the layout from top to bottom.
  area.top += DrawTitle(dc, area) + kTitleGap;
  area.top += DrawReadout(dc, area) + extra;
  if (m_key->GetAttr().GetSymbolType() == kIndexType) area.top += DrawTable(dc, area) + extra;
  dc->FillSolidRect(area, Colour(kColorBack));
  // On screen the chart reaches one and a half digits further left, under the read-out's first column.
  if (!background) {
    CFontRef digits = GetModeData()->GetFontRef(kDigitFace);
    // A "9" of 8 pixels moves the chart's left edge out by 12.
    if (digits) area.left -= digits->CalcTextSizeCached(dc, "9").cx * 3 / 2;
  }
  DrawChart(dc, area);
}

void CBenchMarkWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  // The two rectangles handed over are ignored: Paint goes through the whole client area even when
  // only a strip was invalidated.
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect&, const CRect&) { Paint(target, false); });
}

// Shares Paint with the screen; true selects the print spacing and reuses the measured heights
// where there are some. The scale is not used.
void CBenchMarkWnd::DrawBackground(CDC* dc, int /*scale*/) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  Paint(dc, true);
}
