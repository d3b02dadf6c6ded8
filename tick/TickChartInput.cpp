// The intraday chart's input: the left button, mouse moves and arrow keys that drive the drawing tools and the
// inspector, the double click that switches the inspector on or off, tool tips naming the symbol lines under the
// cursor, and the balloon that explains a CDP level while the mouse rests on its label.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/PageData.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Area codes of a point: the sum of the codes of the areas holding it.
constexpr int kInputCodePrice = 2;
// Every sum of different codes is a number of its own (5, 6, 7 and 9), so a sum tells which areas
// hold the point.
constexpr int kInputCodeVolume = 3;
constexpr int kInputCodeIndicator = 4;
constexpr int kInputCodePriceAndVolume = kInputCodePrice + kInputCodeVolume;
// The tool id changes every 3 pixels, so the tip control asks for a new text as the cursor moves along a line.
constexpr int kInputTipCell = 3;
constexpr int kInputTipCells = 100;
constexpr unsigned kInputTipIdUnit = 0x10000;
constexpr unsigned kInputTipNamedLines = 4;  // the low 8 bits of the id: the main line and three benchmarks
constexpr UINT kInputBalloonTimeoutMs = 2000;
constexpr int kInputBalloonInset = 2;

// Used for times and prices alike: zero, a negative number and kChartMissing all mean that there
// is no usable value.
bool InputValid(int value) { return value > 0 && value != kChartMissing; }

// A line test found the line in the point's rectangle.
BOOL InputLineHit(int& entry) {
  entry = 1;
  return TRUE;
}

}  // namespace

// ---- Mouse and keys --------------------------------------------------------------------------------------------------

void CTickChartWnd::BroadcastInspector() {
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr) return;
  int value = m_lastToolPoint.index;
  CToolMgr* mgr = GetToolMgr();
  // In the indicator area the tool point's index counts indicator records, so IndicatorIndexToX
  // turns it into an x before it is sent.
  if (mgr != nullptr && mgr->GetCurArea(this) == kChartAreaIndicator) value = IndicatorIndexToX(value);
  pane->NotifyDetailChildren(value);
}

BOOL CTickChartWnd::OfferToolMouse(UINT message, UINT flags, CPoint point) {
  if (message == WM_LBUTTONDOWN) ActivateTools();
  return OnToolMouse(message, flags, MAKELPARAM(point.x, point.y));
}

void CTickChartWnd::OnLButtonDown(UINT flags, CPoint point) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return;
  CTickPaneWnd* pane = FindOwnerPane();
  CToolPaneBase* toolPane = pane != nullptr ? pane->GetToolPane() : nullptr;
  // A chart that already holds the pane's tool skips the hand-over, the base class's handling of
  // the press included.
  if (toolPane != this) {
    // Another window holds the pane's tool: it repaints at once, so its tool marks go before this chart takes
    // the tools over.
    if (toolPane != nullptr && toolPane->GetSafeHwnd() != nullptr && mgr->CurToolBelongsTo(toolPane)) {
      toolPane->Invalidate(FALSE);
      toolPane->UpdateWindow();
    }
    CTickChildWnd::OnLButtonDown(flags, point);
  }
  if (pane == nullptr) return;
  // The chart becomes the tool host before the press is offered. The tool type is read only after
  // the press, so the broadcast goes by the tool and the point that are current then.
  pane->SetToolHostChild(this);
  OfferToolMouse(WM_LBUTTONDOWN, flags, point);
  if (mgr->GetCurToolType() == kToolTypeInspector) BroadcastInspector();
}

void CTickChartWnd::OnMouseMove(UINT flags, CPoint point) {
  CTickChildWnd::OnMouseMove(flags, point);
  EnsureToolTips();
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr) return;
  // Moves reach the tools only from the chart that holds the pane's tool, so moving over another
  // chart leaves the tool alone.
  if (pane->GetToolPane() == this) OfferToolMouse(WM_MOUSEMOVE, flags, point);
  CToolMgr* mgr = GetToolMgr();
  CTickModeData* data = GetModeData();
  if (mgr != nullptr && data != nullptr && mgr->GetCurToolType() == kToolTypeInspector) {
    // The comparison is exact: a drag with Shift or Ctrl held carries other flags as well, and
    // then only the cross-line setting lets the broadcast go out.
    if (flags == MK_LBUTTON || IsCrossLineShown()) BroadcastInspector();
  }
  if (ShowsCdpLevels()) HoverCdpLabel(point.x, point.y);
}

void CTickChartWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return;
  // The tool layer takes its keys first, as it does in every tool window.
  if (mgr->CurToolBelongsTo(this)) ActivateTools();
  // The base class sees a key only if the tool layer did not take it. The broadcast below has to
  // come after this call, so that it sends the point as the arrow key has left it.
  if (!OnToolKeyMessage(WM_KEYDOWN, key, repeat, flags)) CTickChildWnd::OnKeyDown(key, repeat, flags);
  if (FindOwnerPane() == nullptr) return;
  if ((key == VK_LEFT || key == VK_RIGHT) && mgr->GetCurToolType() == kToolTypeInspector) BroadcastInspector();
}

void CTickChartWnd::OnLButtonDblClk(UINT /*flags*/, CPoint point) {
  TickChartLayout layout;
  if (GetStockKey() == nullptr || IsEndOfDayState() || !CalcInsetLayout(nullptr, layout)) return;
  CWnd* pane = GetOwnerPane();
  if (pane == nullptr || !layout.chart.PtInRect(point)) return;
  CKBCmdToggleInspectorTool toggle;
  toggle.Execute(pane);
}

BOOL CTickChartWnd::IsCrossLineShown() const {
  // The page's cross-line setting lets the inspector follow the mouse without a button held.
  CTickPaneWnd* pane = FindOwnerPane();
  IPaneFrameSite* site = pane != nullptr ? pane->GetPageView() : nullptr;
  const CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  // Only the low byte of the answer counts, and a missing pane, site or page reads as off.
  return page != nullptr && (page->ApplyShowCrossLine(kToolTypeInspector) & 0xFF) != 0 ? TRUE : FALSE;
}

// ---- Tool tips ----------------------------------------------------------------------------------------------------

void CTickChartWnd::EnsureToolTips() {
  // Nothing is made while the window is hidden. Since m_toolTips is set only at the end, a failed
  // Create is tried again on the next mouse move.
  if (m_toolTips != nullptr || GetSafeHwnd() == nullptr || !IsWindowVisible()) return;
  auto tips = std::make_unique<CToolTipCtrl>();
  if (!tips->Create(this)) return;
  // The handlers capture this, so the control must not outlive the chart; m_toolTips owns it.
  // OnToolHitTest answers 0 for no line, which becomes -1 for the control.
  tips->SetHitTest([this](CPoint point, CRect* rect) {
    const int id = OnToolHitTest(point, rect);
    return id == 0 ? -1 : id;
  });
  tips->SetNeedTextHandler([this](UINT id, CPoint) {
    LRESULT result = 0;
    OnToolTipNotify(id, nullptr, &result);
    return m_strTipTextA;
  });
  m_toolTips = std::move(tips);
}

int CTickChartWnd::GetPointAreaCode(int x, int y) const {
  TickChartLayout layout;
  if (!CalcInsetLayout(nullptr, layout)) return 0;
  const CPoint point(x, y);
  // 0 answers a point outside the chart as well as a missing layout. Where areas overlap their
  // codes add up: price and volume together give 5.
  if (!layout.chart.PtInRect(point)) return 0;
  int code = 0;
  if (layout.price.PtInRect(point)) code += kInputCodePrice;
  if (layout.volume.PtInRect(point)) code += kInputCodeVolume;
  if (layout.indicator.PtInRect(point)) code += kInputCodeIndicator;
  return code;
}

int CTickChartWnd::OnToolHitTest(CPoint point, CRect* toolRect) const {
  const CStockKey* key = GetStockKey();
  TickChartLayout layout;
  if (key == nullptr || !CalcInsetLayout(nullptr, layout)) return 0;
  // PtInRect leaves out the right and bottom edges, so the rectangle holds 2 by 2 pixels: the
  // cursor's own and those just left of and above it.
  const CRect rect(point.x - 1, point.y - 1, point.x + 1, point.y + 1);
  if (toolRect != nullptr) *toolRect = rect;
  CRect meet;
  if (!meet.IntersectRect(rect, layout.chart)) return 0;
  const int code = GetPointAreaCode(point.x, point.y);
  // Only points in the price area, with or without the volume in the same place, go on to the
  // costlier line tests.
  if (code != kInputCodePrice && code != kInputCodePriceAndVolume) return 0;
  const unsigned mask =
      const_cast<CTickChartWnd*>(this)->GetLineMask(layout.price, rect, point.x, point.y, code);
  if (mask == 0) return 0;
  // At point 100, 50 with code 2 the cells are 33 and 16, so high is 330 + 16000 + 2 = 16332. The
  // product with kInputTipIdUnit wraps for larger y, which costs only high bits; the low byte,
  // where OnToolTipNotify reads the lines, stays whole.
  const unsigned high = static_cast<unsigned>(point.x / kInputTipCell % kInputTipCells * 10 +
                                              point.y / kInputTipCell % kInputTipCells * 1000 + code);
  return static_cast<int>(high * kInputTipIdUnit + mask);
}

BOOL CTickChartWnd::OnToolTipNotify(UINT id, void* nmhdr, LRESULT* result) {
  m_strTipTextA.clear();
  m_strTipTextW.clear();
  // The names of several lines go on lines of their own, and a symbol name may hold '&'.
  CToolTipCtrl* thread = GetThreadToolTip();
  if (thread == nullptr) return FALSE;
  thread->SetMaxTipWidth(kTickTipMaxWidth);
  thread->ModifyStyle(0, TTS_NOPREFIX);
  const CStockKey* key = GetStockKey();
  const unsigned mask = id & 0xFF;
  std::string text;
  if (mask != 0 && key != nullptr) {
    auto add = [&text](const std::string& name) {
      if (name.empty()) return;
      if (!text.empty()) text += "\r\n";
      text += name;
    };
    // Each line has two bits. A mask of 17 is 1 + 16: bit 0 names the main symbol, and bit 4 is
    // reached with i = 2, which names keys[1], the second benchmark.
    if ((mask & 3) != 0) add(GetSymbolName(key));
    const int list = GetBenchmarkIndex();
    for (unsigned i = 1; i < kInputTipNamedLines; ++i) {
      if (((mask >> (2 * i)) & 3) == 0 || list < 0 || list > 1) continue;
      const auto& keys = m_arBenchmarkKeys[static_cast<size_t>(list)];
      if (i - 1 < keys.size() && keys[i - 1] != nullptr) add(GetSymbolName(keys[i - 1].get()));
    }
  }
  // The text is UTF-8 for both kinds of request.
  m_strTipTextA = text;
  m_strTipTextW = text;
  // A caller that passes nmhdr must point it at a std::string, as the text is assigned through it.
  if (nmhdr != nullptr) *static_cast<std::string*>(nmhdr) = text;
  if (result != nullptr) *result = 0;
  return TRUE;
}

unsigned CTickChartWnd::GetLineMask(const CRect& priceArea, const CRect& pointRect, int x, int y, int /*areaCode*/) {
  const CStockKey* key = GetStockKey();
  PriceScaleParams scale;
  if (key == nullptr || !GetPriceScaleParams(key, priceArea, scale)) return 0;
  if (m_bDrawSecs && GetTickCount(key, m_nTickFreq) <= 0) return 0;
  const CPoint cursor(x, y);
  unsigned mask = 0;
  int entry = 0;
  if (m_bDrawSecs) {
    HitTestTickMainLine(key, priceArea, pointRect, cursor, scale, entry);
  } else {
    HitTestMainLine(key, priceArea, pointRect, cursor, scale, entry);
  }
  mask += static_cast<unsigned>(entry);
  const int list = GetBenchmarkIndex();
  if (IsBenchmarkShown() && (list == 0 || list == 1)) {
    unsigned weight = 4;
    for (const auto& benchmark : m_arBenchmarkKeys[static_cast<size_t>(list)]) {
      entry = 0;
      if (benchmark != nullptr) {
        if (m_bDrawSecs) {
          HitTestTickBenchmarkLine(benchmark.get(), priceArea, pointRect, cursor, scale, entry);
        } else {
          HitTestBenchmarkLine(benchmark.get(), priceArea, pointRect, cursor, scale, entry);
        }
      }
      // The first benchmark weighs 4, the second 16, the third 64. An empty place in the list adds
      // nothing but still moves the weight on, so the bits keep matching the positions that
      // OnToolTipNotify looks up.
      mask += static_cast<unsigned>(entry) * weight;  // wraps past sixteen lines, as the id's arithmetic does
      weight *= 4;
    }
  }
  return mask;
}

// ---- Line hit tests -------------------------------------------------------------------------------------------------

BOOL CTickChartWnd::SegmentHitsRect(int x0, int y0, int x1, int y1, const CRect& rect) {
  const CPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom},
                            {rect.right, rect.bottom}};
  int sum = 0;
  for (const CPoint& c : corners) {
    // The sign tells on which side of the line through both ends a corner lies, and long long
    // keeps the products from overflowing. For a segment from 0, 0 to 10, 10 and a rectangle from
    // 6, 0 to 8, 2 the sides are 60, 80, 40 and 60, so the sum is 4 and the line misses.
    const long long side = static_cast<long long>(c.x - x0) * (y1 - y0) - static_cast<long long>(c.y - y0) * (x1 - x0);
    sum += side > 0 ? 1 : (side < 0 ? -1 : 0);
  }
  // All four corners on one side: the line misses the rectangle. Only the rows are checked besides.
  if (sum == 4 || sum == -4) return FALSE;
  // A segment of no length gives 0 for every corner and would be judged by its rows alone, so the
  // callers rule it out first.
  return std::max(y0, y1) >= rect.top && rect.bottom >= std::min(y0, y1) ? TRUE : FALSE;
}

int CTickChartWnd::LinePriceY(const CStockKey* lineKey, int price, const PriceScaleParams& scale) const {
  const CStockKey* key = GetStockKey();
  // The main line is recognised by its pointer, so callers pass the very key that GetStockKey
  // returns. Any other key is taken for a benchmark, whose price is carried over to the main
  // symbol's scale through the two reference prices.
  if (lineKey == key) return PriceToY(price, scale);
  BOOL found = FALSE;
  const double shown = ScaleBenchmarkPrice(lineKey, price, GetRefPrice(lineKey, &found), key, GetRefPrice(key, &found));
  return static_cast<int>(PriceToYDouble(shown, scale));
}

BOOL CTickChartWnd::HitTestTimeLine(const CStockKey* lineKey, const CRect& priceArea, const CRect& rect,
                                    CPoint cursor, const PriceScaleParams& scale, int& entry) {
  entry = 0;
  int index = -1;
  if (lineKey == nullptr || !XToMinuteIndex(lineKey, priceArea, cursor.x, index) || index < 0) return FALSE;
  const int freq = m_nMinuteFreq;
  const int time = GetTickField(lineKey, freq, index, kTickFieldTime);
  const int price = GetTickField(lineKey, freq, index, kFieldLast);
  if (!InputValid(time) || !InputValid(price)) return FALSE;
  const CPoint current(TimeToX(priceArea, time, FALSE), LinePriceY(lineKey, price, scale));
  if (rect.PtInRect(current)) return InputLineHit(entry);

  CPoint previous;
  int before = index - 1;
  // Steps back over records lacking a time or a price, so the segment tested joins two usable
  // points.
  while (before >= 0 && !(InputValid(GetTickField(lineKey, freq, before, kTickFieldTime)) &&
                          InputValid(GetTickField(lineKey, freq, before, kFieldLast)))) {
    --before;
  }
  if (before >= 0) {
    previous = CPoint(TimeToX(priceArea, GetTickField(lineKey, freq, before, kTickFieldTime), FALSE),
                      LinePriceY(lineKey, GetTickField(lineKey, freq, before, kFieldLast), scale));
  } else {
    // The line starts at the reference price at the first session's start.
    if (m_arSessionStart.empty()) return FALSE;
    BOOL found = FALSE;
    const int reference = GetRefPrice(lineKey, &found);
    previous = CPoint(TimeToX(priceArea, static_cast<int>(m_arSessionStart[0]), FALSE),
                      LinePriceY(lineKey, reference, scale));
  }
  if (rect.PtInRect(previous)) return InputLineHit(entry);
  // Equal points were already covered by the first PtInRect, and SegmentHitsRect needs two
  // different ends.
  if (previous != current && SegmentHitsRect(previous.x, previous.y, current.x, current.y, rect)) {
    return InputLineHit(entry);
  }

  // The records after this one in the same pixel column draw a vertical run from this point.
  const int count = GetTickCount(lineKey, freq);
  if (index + 1 >= count) return FALSE;
  int low = current.y;
  int high = current.y;
  for (int i = index + 1; i < count; ++i) {
    const int t = GetTickField(lineKey, freq, i, kTickFieldTime);
    if (!InputValid(t)) continue;
    if (TimeToX(priceArea, t, FALSE) != current.x) return FALSE;
    const int p = GetTickField(lineKey, freq, i, kFieldLast);
    if (!InputValid(p)) continue;
    const int py = LinePriceY(lineKey, p, scale);
    low = std::min(low, py);
    high = std::max(high, py);
  }
  if (low == high) return FALSE;
  if (rect.PtInRect(CPoint(current.x, low)) || rect.PtInRect(CPoint(current.x, high)) ||
      SegmentHitsRect(current.x, low, current.x, high, rect)) {
    return InputLineHit(entry);
  }
  return FALSE;
}

int CTickChartWnd::BenchmarkBarAtTime(const CStockKey* benchmark, int time) const {
  // The benchmark's last trade at or before the time.
  if (benchmark == nullptr || !InputValid(time)) return -1;
  // Walks back from the newest trade: with trades at 32400, 32405 and 32410, time 32407 gives
  // index 1, and a time before 32400 gives -1.
  for (int i = GetTickCount(benchmark, m_nTickFreq) - 1; i >= 0; --i) {
    const int t = GetTickField(benchmark, m_nTickFreq, i, kTickFieldTime);
    if (InputValid(t) && t <= time) return i;
  }
  return -1;
}

BOOL CTickChartWnd::HitTestTickLine(const CStockKey* lineKey, const CRect& priceArea, const CRect& rect,
                                    CPoint cursor, const PriceScaleParams& scale, int& entry) {
  entry = 0;
  const CStockKey* key = GetStockKey();
  if (lineKey == nullptr || key == nullptr) return FALSE;
  const int count = GetTickCount(key, m_nTickFreq);
  // Takes the tick at or right of the cursor, so that the segment from the tick before it to this
  // one spans the cursor's column.
  const int index = XToIndexUp(priceArea, cursor.x);
  if (index < m_nStartIndex || index < 0 || index >= count) return FALSE;
  // Both kinds of line stand on the main symbol's ticks. For a benchmark, i is still a main tick:
  // its time is looked up among the benchmark's trades, and a tick before the first of them has no
  // price.
  auto priceAt = [&](int i) {
    if (lineKey == key) return GetTickField(key, m_nTickFreq, i, kFieldLast);
    const int bar = BenchmarkBarAtTime(lineKey, GetTickField(key, m_nTickFreq, i, kTickFieldTime));
    return bar < 0 ? kChartMissing : GetTickField(lineKey, m_nTickFreq, bar, kFieldLast);
  };
  const int time = GetTickField(key, m_nTickFreq, index, kTickFieldTime);
  const int price = priceAt(index);
  if (!InputValid(time) || !InputValid(price)) return FALSE;
  const CPoint current(IndexToX(priceArea, index), LinePriceY(lineKey, price, scale));
  if (rect.PtInRect(current)) return InputLineHit(entry);
  int before = index - 1;
  while (before >= 0 && !(InputValid(GetTickField(key, m_nTickFreq, before, kTickFieldTime)) &&
                          InputValid(priceAt(before)))) {
    --before;
  }
  BOOL found = FALSE;
  // With no usable tick before, the segment starts from the line's own reference price at index
  // -1.
  const CPoint previous = before >= 0 ? CPoint(IndexToX(priceArea, before), LinePriceY(lineKey, priceAt(before), scale))
                                      : CPoint(IndexToX(priceArea, -1),
                                               LinePriceY(lineKey, GetRefPrice(lineKey, &found), scale));
  if (rect.PtInRect(previous)) return InputLineHit(entry);
  if (previous != current && SegmentHitsRect(previous.x, previous.y, current.x, current.y, rect)) {
    return InputLineHit(entry);
  }
  return FALSE;
}

BOOL CTickChartWnd::HitTestMainLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect,
                                    CPoint cursor, const PriceScaleParams& scale, int& entry) {
  // The main line and the benchmarks share one test for each axis; LinePriceY, and priceAt on the
  // tick axis, tell them apart by the key.
  return HitTestTimeLine(key, priceArea, pointRect, cursor, scale, entry);
}

BOOL CTickChartWnd::HitTestBenchmarkLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect,
                                         CPoint cursor, const PriceScaleParams& scale, int& entry) {
  return HitTestTimeLine(key, priceArea, pointRect, cursor, scale, entry);
}

BOOL CTickChartWnd::HitTestTickMainLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect,
                                        CPoint cursor, const PriceScaleParams& scale, int& entry) {
  return HitTestTickLine(key, priceArea, pointRect, cursor, scale, entry);
}

BOOL CTickChartWnd::HitTestTickBenchmarkLine(const CStockKey* key, const CRect& priceArea, const CRect& pointRect,
                                             CPoint cursor, const PriceScaleParams& scale, int& entry) {
  return HitTestTickLine(key, priceArea, pointRect, cursor, scale, entry);
}

// ---- CDP balloon ----------------------------------------------------------------------------------------------------

int CTickChartWnd::HitTestCdpLabel(int x, int y) const {
  for (size_t i = 0; i < m_cdpLabels.size(); ++i) {
    // Where labels overlap, the first in the list wins. The answer is a position in m_cdpLabels
    // and holds only as long as that list is unchanged.
    if (m_cdpLabels[i].rect.PtInRect(CPoint(x, y))) return static_cast<int>(i);
  }
  return -1;
}

void CTickChartWnd::SetBalloonColors() {
  auto* balloon = dynamic_cast<CBalloonHelp*>(m_pBalloon.get());
  if (balloon == nullptr) return;
  balloon->SetBackgroundColor(GetSysColor(COLOR_INFOBK));
  balloon->SetForegroundColor(GetSysColor(COLOR_INFOTEXT));
}

void CTickChartWnd::HoverCdpLabel(int x, int y) {
  const int label = HitTestCdpLabel(x, y);
  // Forgetting the label here lets its balloon come up again when the cursor returns to it.
  if (label < 0) {
    // A shown balloon stays until its time-out.
    m_nHoverCdpLabel = -1;
    return;
  }
  // Moves within one label stop here; otherwise each one would destroy and rebuild the balloon and
  // start its time-out anew.
  if (label == m_nHoverCdpLabel) return;
  m_nHoverCdpLabel = label;
  const CdpLabel& cdp = m_cdpLabels[static_cast<size_t>(label)];
  const CPoint anchor(cdp.rect.left + kInputBalloonInset, (cdp.rect.top + cdp.rect.bottom) / 2);
  // The old balloon goes before the new one is made, and the colours are set before Create, so the
  // balloon comes up in them.
  DestroyBalloon();
  m_pBalloon = std::make_unique<CBalloonHelp>();
  SetBalloonColors();
  auto* balloon = static_cast<CBalloonHelp*>(m_pBalloon.get());
  if (!balloon->Create(cdp.priceText, cdp.description, anchor, 0, this, kInputBalloonTimeoutMs)) {
    // After a failed Create the label stays remembered, so it is tried again only once the cursor
    // has left it.
    m_pBalloon.reset();
  }
}
