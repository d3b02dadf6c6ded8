// The two-symbol chart window: its layout, the loading of both series over one time axis, the scales widened by
// the larger high-to-low ratio, the painting, the live updates and the areas the drawing tools ask for.
#include "ta/compare/DuelChartWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "ext/trade/StockMgr2.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ZRMemDC.h"
#include "ta/chartwnd/ChartScrollStep.h"
#include "ta/chartwnd/ChartTAKey.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/compare/CompareConstants.h"
#include "ta/kchart/BarWindowNumbers.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

using namespace compare;


namespace {

// The right margin in slots for a number of visible slots.
int RightMarginFor(int visible, int frequency) {
  if (visible <= 0) return 0;
  if (visible <= kDuelFewSlots) return visible - 1;
  if (CFrequencyUtility::IsTick(frequency)) return visible / kDuelTickMarginDivisor;
  return kDuelRightMargin;
}

// The high and low of a series' bars that have a slot on the time axis; false when none has.
bool SeriesRange(const CTAObj& obj, const std::vector<std::pair<int, int>>& axis, int frequency, double& high,
                 double& low) {
  const std::shared_ptr<CHistData> set = obj.GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr) return false;
  high = kDuelNoHigh;
  low = kDuelNoLow;
  bool any = false;
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  for (int i = 0; i < end; ++i) {
    const KBar& bar = bars[i];
    if (bar.date <= 0 || !HasBarPrices(bar)) continue;
    if (CTAObj::FindBarsInPeriod(axis, BarDisplayDate(bar), bar.time, frequency) < 0) continue;
    high = std::max(high, static_cast<double>(bar.high));
    low = std::min(low, static_cast<double>(bar.low));
    any = true;
  }
  return any && low > 0;
}

}  // namespace

CDuelChartWnd::CDuelChartWnd() = default;

CDuelChartWnd::~CDuelChartWnd() { ReleaseCompareKey(); }

bool CDuelChartWnd::Register() {
  REGISTER_RUNTIME_CLASS(CDuelChartWnd);
  return true;
}

int CDuelChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTABaseWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateStatusTip()) return -1;
  m_mainObj = std::make_unique<CTAObj>();
  m_compareObj = std::make_unique<CTAObj>();
  m_mainObj->SetModeData(GetKModeData());
  m_compareObj->SetModeData(GetKModeData());
  m_mainMarks.SetOwner(this);
  m_compareMarks.SetOwner(this);
  for (CToolYValueWnd* label : {&m_leftValueLabel, &m_rightValueLabel}) {
    if (!label->Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kDuelValueLabelId))
      return -1;
    // Hidden at once, or the window system shows it with the chart: it shows only while the cursor's value does.
    label->ShowWindow(SW_HIDE);
  }
  m_buttonImages.Create(GetResBitmapPath(kDuelButtonBitmap), kDuelButtonSize, kDuelButtonMask);
  m_compareButton = std::make_unique<CKVIconButton>();
  if (!m_compareButton->Create(std::string(), WS_CHILD, CRect(), this, kDuelButtonId)) return -1;
  ShowButtonImage();
  std::string tip = LoadString(kIdsDuelCompareItem);
  if (const size_t dot = tip.find('.'); dot != std::string::npos) tip.resize(dot);
  m_compareButton->SetToolTipText(tip);
  // The tip naming the symbol of the line under the pointer.
  m_lineTip = std::make_unique<CToolTipCtrl>();
  if (!m_lineTip->Create(this)) return -1;
  m_lineTip->SetHitTest([this](CPoint point, CRect* rect) {
    // The compare title's state icon, then the lines.
    if (HasCompareSeries() && !m_compareStatusRect.IsRectEmpty() && m_compareStatusRect.PtInRect(point)) {
      if (rect != nullptr) *rect = m_compareStatusRect;
      return kDuelCompareStatusTip;
    }
    const int line = HitTestLineBand(point);
    if (line >= 0 && rect != nullptr) *rect = CRect(point.x, point.y, point.x + 1, point.y + 1);
    return line;
  });
  m_lineTip->SetNeedTextHandler([this](UINT id, CPoint) { return LineTipText(static_cast<int>(id)); },
                                kDuelTipMaxChars);
  return 0;
}

int CDuelChartWnd::HitTestLineBand(CPoint point) const {
  if (!m_loaded || !m_plotRect.PtInRect(point)) return -1;
  for (int line = 0; line < 2; ++line) {
    const std::vector<CPoint>& points = m_linePoints[line];
    if (points.empty()) continue;
    // The band: along the line 2 pixels above it, and back 2 pixels below it.
    std::vector<CPoint> band;
    band.reserve(2 * points.size() + 2);
    for (const CPoint& p : points) band.emplace_back(p.x, p.y - kDuelBandHalf);
    if (points.size() == 1) band.emplace_back(points.front().x + 1, points.front().y - kDuelBandHalf);
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
      if (points.size() == 1) band.emplace_back(p->x + 1, p->y + kDuelBandHalf);
      band.emplace_back(p->x, p->y + kDuelBandHalf);
    }
    CRgn region;
    if (region.CreatePolygonRgn(band.data(), static_cast<int>(band.size()), WINDING) &&
        region.PtInRegion(point.x, point.y))
      return line;
  }
  return -1;
}

std::string CDuelChartWnd::LineTipText(int id) const {
  if (id == kDuelCompareStatusTip) return HasCompareSeries() ? StatusTipTextOf(GetCompareStock()) : std::string();
  CStockKey* key = GetStockKey();
  if (key == nullptr || id < 0 || id > 1 || (id == 1 && !HasCompareSeries())) return std::string();
  const std::string symbol = id == 0 ? key->GetSymbolID() : m_compareSymbol;
  return GetSymbolDisplayName(symbol, std::string(), FALSE, FALSE);
}

void CDuelChartWnd::OnDestroy() {
  HideBalloons();
  if (m_lineTip != nullptr) m_lineTip->Destroy();
  ReleaseAlertMarks();
  ReleaseOnDestroy();
  ReleaseCompareKey();
  CTABaseWnd::OnDestroy();
}

int CDuelChartWnd::Frequency() const {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetFreqType() : CFrequencyUtility::kDaily;
}

CTAStockKey* CDuelChartWnd::MainTAKey() { return ChartTAKeyOf(GetStockKey(), m_ownMainKey); }

BOOL CDuelChartWnd::HasCompareSeries() const {
  CStockKey* key = GetStockKey();
  return key != nullptr && m_compareKey != nullptr && !m_compareSymbol.empty() &&
                 m_compareSymbol != key->GetSymbolID()
             ? TRUE
             : FALSE;
}

CStockKey* CDuelChartWnd::GetCompareStock() const { return m_poolKey; }

void CDuelChartWnd::GetCompareTitleRect(CRect* rect) const {
  if (rect != nullptr) *rect = HasCompareSeries() ? m_compareTitleRect : CRect();
}

// ---- layout -------------------------------------------------------------------------------------------------

void CDuelChartWnd::Layout(const CRect& client) {
  m_titleBand = m_mainTitleRect = m_compareTitleRect = CRect();
  m_plotRect = m_leftAxisRect = m_rightAxisRect = m_timeAxisRect = CRect();
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr || client.IsRectEmpty()) return;
  const CFontRef titleFont = data->GetLargerFontRef(kDuelTitleFontKind);
  const CFontRef axisFont = data->GetLargerFontRef(kDuelAxisFontKind);
  if (titleFont == nullptr || axisFont == nullptr) return;
  CRect area(client.left + kDuelInsetX, client.top + kDuelInsetY, client.right - kDuelInsetX,
             client.bottom - kDuelInsetY);
  std::string compareSymbol;
  data->GetCompareSymbol(compareSymbol);
  const bool two = !compareSymbol.empty() && compareSymbol != key->GetSymbolID();
  // The frame's edit bar lent to this chart lies over the main title: placed first, so the title makes room.
  if (IsActivePane()) PlaceSymbolEditBar();
  const int line =
      std::max({kDuelMinTitleLine, titleFont->GetHeight(), axisFont->GetHeight()}) * kDuelTitlePercent / 100 + 2;
  CRect caption;
  if (data->GetShowTitle()) {
    const int grow = IsEditBarOnChart() ? std::max(GetEditBarRect().Height() - line, 0) : 0;
    m_titleBand = CRect(area.left, area.top, area.right, area.top + (two ? 2 * line : line) + grow);
    m_mainTitleRect = CRect(m_titleBand.left, m_titleBand.top, m_titleBand.right, m_titleBand.top + line + grow);
    if (two)
      m_compareTitleRect = CRect(m_titleBand.left, m_mainTitleRect.bottom, m_titleBand.right, m_titleBand.bottom);
    area.top = m_titleBand.bottom;
    // The main title turns hot over the symbol's text, and over the bar laid on it.
    std::string symbol;
    data->GetSymbolID(symbol);
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    const std::string shown = GetSymbolDisplayName(symbol, std::string(), data->GetShowSymbolID(), FALSE);
    caption = CRect(m_mainTitleRect.left, m_mainTitleRect.top,
                    std::min(m_mainTitleRect.left + titleFont->CalcTextSize(&measure, shown).cx, m_mainTitleRect.right),
                    m_mainTitleRect.bottom);
    if (IsEditBarOnChart()) caption.UnionRect(caption, GetEditBarRect());
  }
  SetTitleRect(caption);
  const int axisHeight = axisFont->GetHeight();
  area.top += axisHeight / 2;
  int w = 0;
  if (data->IsShowYCoord()) {
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CFont* old = measure.SelectObject(&axisFont->GetFont());
    w = measure.GetTextExtent(kDuelAxisSample).cx;
    // An index's values may be wider than the sample: the axes take the widest top of the scales last made.
    const std::pair<const CTAObj*, const CStockKey*> series[] = {{m_mainObj.get(), key},
                                                                 {m_compareObj.get(), m_compareKey.get()}};
    for (const auto& [obj, seriesKey] : series) {
      if (obj == nullptr || seriesKey == nullptr || obj->GetAreaMax(0) <= 0) continue;
      const CStockAttr& attr = seriesKey->GetAttr();
      const std::string top = CTAObj::FormatScaleValue(attr, obj->GetAreaMax(0), attr.GetDecimalPt());
      w = std::max(w, measure.GetTextExtent(top).cx);
    }
    measure.SelectObject(old);
  }
  CRect plot = area;
  if (w > 0 && 2 * (w + kDuelAxisGap) < area.Width()) {
    m_leftAxisRect = CRect(area.left, area.top, area.left + w, area.bottom);
    m_rightAxisRect = CRect(area.right - w, area.top, area.right, area.bottom);
    plot.left = m_leftAxisRect.right + kDuelAxisGap;
    plot.right = m_rightAxisRect.left - kDuelAxisGap;
  }
  const int timeHeight = axisHeight / 2 + axisHeight + 2;
  m_timeAxisRect = CRect(plot.left, plot.bottom - timeHeight, plot.right, plot.bottom);
  plot.bottom = m_timeAxisRect.top;
  m_leftAxisRect.bottom = m_rightAxisRect.bottom = plot.bottom;
  if (plot.Height() <= 0 || plot.Width() <= 0) plot = CRect();
  m_plotRect = plot;
  PlaceCompareButton(two ? compareSymbol : std::string());
}

void CDuelChartWnd::RelayoutForEditBar() {
  CRect client;
  GetClientRect(&client);
  Layout(client);
  // The title grew or shrank: the plot's height and so its scales' labels follow.
  if (m_loaded) CalcValueRanges(TRUE);
  Invalidate(FALSE);
}

void CDuelChartWnd::HideSymbolEditBar(int value) { HideEditBarAndRelayout(value); }

void CDuelChartWnd::PlaceCompareButton(const std::string& compareSymbol) {
  if (m_compareButton == nullptr || m_compareButton->GetSafeHwnd() == nullptr) return;
  CKChartModeData* data = GetKModeData();
  const CFontRef font = data != nullptr ? data->GetLargerFontRef(kDuelTitleFontKind) : nullptr;
  m_compareCaption = CRect();
  if (compareSymbol.empty() || m_compareTitleRect.IsRectEmpty() || font == nullptr) {
    m_compareButton->ShowWindow(SW_HIDE);
    return;
  }
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  CFont* old = measure.SelectObject(&font->GetFont());
  const int textWidth = measure.GetTextExtent(TitleText(compareSymbol)).cx;
  // The text stands after the compare symbol's trading-state icon when it has one.
  const int textLeft = m_compareTitleRect.left + StatusIconShift(GetCompareStock(), &measure);
  measure.SelectObject(old);
  m_compareCaption = CRect(textLeft, m_compareTitleRect.top, std::min(textLeft + textWidth, m_compareTitleRect.right),
                           m_compareTitleRect.bottom);
  const int left = textLeft + textWidth + kDuelButtonGap;
  const int top = m_compareTitleRect.top + (m_compareTitleRect.Height() - kDuelButtonSize) / 2;
  const CRect place(left, top, left + kDuelButtonSize, top + kDuelButtonSize);
  CRect was;
  m_compareButton->GetWindowRect(&was);
  ScreenToClient(GetSafeHwnd(), &was);
  if (was != place) m_compareButton->MoveWindow(place);
  m_compareButton->ShowWindow(SW_SHOW);
}

// ---- loading ------------------------------------------------------------------------------------------------

void CDuelChartWnd::ReleaseCompareKey() {
  // The pool key goes back to the stock manager: it keeps it only while some window holds it.
  if (m_poolKey != nullptr && StockMgr() != nullptr) {
    StockMgr()->DelPoolStockKey(m_compareSymbol);
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
  }
  m_poolKey = nullptr;
  m_compareKey.reset();
}

BOOL CDuelChartWnd::LoadCompareKey() {
  ReleaseCompareKey();
  m_compareSymbol.clear();
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return FALSE;
  std::string symbol;
  if (!data->GetCompareSymbol(symbol) || symbol.empty()) return FALSE;
  CStockMgr2* manager = StockMgr();
  m_poolKey = manager != nullptr ? manager->AddPoolStockKey(symbol, 0) : nullptr;
  if (m_poolKey == nullptr) return FALSE;
  m_compareSymbol = symbol;
  // The manager relays the quotes of the symbols its pool holds: the compare symbol's reach the chart so.
  if (GetSafeHwnd() != nullptr) manager->AddNotifyWnd(GetSafeHwnd());
  auto key = std::make_unique<CTAStockKey>();
  if (!key->Setup(symbol, 0, nullptr, std::string(), 1, 0)) {
    ReleaseCompareKey();
    return FALSE;
  }
  UpdateOwnChartKey(*key);
  if (data->GetShowDR()) key->UpdateDBData(CDRInfoMgr::kDBKind, std::string());
  m_compareKey = std::move(key);
  return TRUE;
}

BOOL CDuelChartWnd::Reload() {
  m_loaded = FALSE;
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || m_mainObj == nullptr) return FALSE;
  const BOOL logScale = data->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  CColorSet* colours = GetWndColorSet(this);
  for (CTAObj* obj : {m_mainObj.get(), m_compareObj.get()}) {
    obj->SetModeData(data);
    obj->SetLogScale(logScale);
    obj->SetColorSet(colours);
  }
  CRect client;
  GetClientRect(&client);
  Layout(client);
  if (!LoadCompareKey() || !LoadData()) {
    m_timeAxis.clear();
    ResetScrollBar();
    return FALSE;
  }
  m_loaded = TRUE;
  // The labels of the new scales may need wider axes than the layout gave them.
  const int axisWidth = m_rightAxisRect.Width();
  Layout(client);
  // Wider axes leave a narrower plot: the slots are counted again over it, or the last bars would pass its edge.
  if (m_rightAxisRect.Width() != axisWidth && !LoadData()) {
    m_loaded = FALSE;
    m_timeAxis.clear();
    ResetScrollBar();
    return FALSE;
  }
  UpdateScrollBar();
  return TRUE;
}

BOOL CDuelChartWnd::LoadData() { return LoadSeries(TRUE, TRUE); }

BOOL CDuelChartWnd::LoadSeries(BOOL main, BOOL compare) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* mainKey = MainTAKey();
  if (data == nullptr || mainKey == nullptr || m_compareKey == nullptr) return FALSE;
  if (CTAObj::IsType6Sub1(&mainKey->GetAttr())) return FALSE;
  if (!m_mainObj->GetMainDataSet()) main = compare = TRUE;
  if (main) {
    // The compare series is placed on the main series' bars: when those change, it is placed again.
    const std::vector<std::pair<int, int>> before = m_timeAxis;
    if (!LoadMainSeries(mainKey)) return FALSE;
    BuildTimeAxis();
    if (m_timeAxis.empty()) return FALSE;
    compare = compare || m_timeAxis != before;
  }
  if (compare && !LoadCompareSeries()) return FALSE;
  return CalcValueRanges(TRUE);
}

BOOL CDuelChartWnd::LoadMainSeries(CTAStockKey* mainKey) {
  const int frequency = m_mainObj->GetFreq(mainKey);
  const int barWidth = std::max(GetBarWidth(), 1);
  m_visibleSlots = m_plotRect.IsRectEmpty() ? kDuelDefaultSlots : std::max((m_plotRect.Width() - 2) / barWidth, 1);
  m_rightMargin = RightMarginFor(m_visibleSlots, frequency);
  m_mainObj->SetRightMarginBars(m_rightMargin);
  m_compareObj->SetRightMarginBars(m_rightMargin);
  if (m_mainObj->LoadHistory(GetWndColorSet(this), mainKey, m_visibleSlots, TRUE) != 1) return FALSE;
  const int bars = m_mainObj->GetBarCount();
  int total = bars + m_rightMargin;
  if (total <= m_visibleSlots) m_visibleSlots = total = std::max(total, 1);
  m_totalSlots = total;
  m_lastShown = std::max(total - 1, 0);
  m_firstShown = std::max(m_lastShown - m_visibleSlots + 1, 0);
  m_windowNumbers = WindowNumbersFor(m_firstShown, m_lastShown);
  return m_mainObj->PrepareWindow(mainKey, m_windowNumbers, 0, TRUE);
}

BarWindowNumbers CDuelChartWnd::WindowNumbersFor(int first, int last) const {
  const int bars = m_mainObj->GetBarCount();
  BarWindowNumbers numbers;
  numbers.slotCount = m_visibleSlots;
  numbers.shownCount =
      std::max(0, std::min(m_visibleSlots - std::clamp(last + 1 - bars, 0, m_visibleSlots), bars));
  numbers.leadCount = std::min(1, first);
  return numbers;
}

BOOL CDuelChartWnd::IsAtLatestSlot() const { return m_lastShown >= m_totalSlots - 1 ? TRUE : FALSE; }

BOOL CDuelChartWnd::ScrollBy(int n) {
  CTAStockKey* mainKey = MainTAKey();
  if (!m_loaded || n == 0 || GetKModeData() == nullptr || mainKey == nullptr || GetKPane() == nullptr) return FALSE;
  // The shown span moved by n slots and held inside the slots there are.
  const int page = m_visibleSlots;
  int first = 0, last = 0;
  if (n < 0) {
    first = std::max(m_firstShown + n, 0);
    last = first + page - 1;
  } else {
    last = std::min(m_lastShown + n, m_totalSlots - 1);
    first = std::max(last - page + 1, 0);
  }
  if (first == m_firstShown && last == m_lastShown) return FALSE;
  HideCursorValues();
  const int step = n < 0 ? first - m_firstShown : last - m_lastShown;
  const BarWindowNumbers numbers = WindowNumbersFor(first, last);
  if (!m_mainObj->ScrollWindow(mainKey, numbers, step)) return FALSE;
  m_firstShown = first;
  m_lastShown = last;
  m_windowNumbers = numbers;
  BuildTimeAxis();
  if (m_timeAxis.empty() || !LoadCompareSeries() || !CalcValueRanges(TRUE)) return FALSE;
  UpdateScrollBar();
  if (CKChartModeData* data = GetKModeData(); data != nullptr && data->GetShowDRForFreq()) HideBalloons();
  return TRUE;
}

BOOL CDuelChartWnd::BarsFillSlots(int barWidth) const {
  const int slots = m_plotRect.IsRectEmpty() ? kDuelDefaultSlots : std::max((m_plotRect.Width() - 2) / barWidth, 1);
  return m_mainObj->GetBarCount() + m_rightMargin <= slots ? TRUE : FALSE;
}

void CDuelChartWnd::OnTimeRangeCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || !m_loaded) return;
  BOOL stepped = FALSE;
  if (command == kcmd::kCmdZoomOut) {
    // Narrower bars show more of them, until every bar of the series has its slot.
    if (!BarsFillSlots(std::max(GetBarWidth(), 1))) stepped = data->ZoomOut();
  } else if (command == kcmd::kCmdZoomIn) {
    // Wider bars, step by step while the bars still fit the fewer slots.
    while (data->ZoomIn()) {
      stepped = TRUE;
      if (!BarsFillSlots(std::max(GetBarWidth(), 1))) break;
    }
  } else if (command == kcmd::kCmdZoomReset) {
    data->ResetZoom();
    stepped = TRUE;
  }
  if (!stepped) return;
  Reload();
  if (command == kcmd::kCmdZoomReset) ReanchorTool();
  Invalidate(FALSE);
}

void CDuelChartWnd::ScrollChart(int count) {
  if (!ScrollBy(count)) return;
  Invalidate(FALSE);
  UpdateWindow();
}

void CDuelChartWnd::OnHScroll(UINT code, UINT /*position*/, CWnd* /*scrollBar*/) {
  int n = 0;
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    SCROLLINFO info{};
    CKChartPaneHost* pane = GetKPane();
    if (pane == nullptr || !pane->GetChartScrollInfo(info)) return;
    n = info.nTrackPos - info.nPos;
  } else if (!LineOrPageScrollStep(code, m_visibleSlots, n)) {
    return;
  }
  if (!StepScroll(n)) return;
  Invalidate(FALSE);
  UpdateWindow();
}

BOOL CDuelChartWnd::StepScroll(int n) {
  // A long move goes in pages of the shown slots, then the rest.
  const int pageStep = std::max(m_visibleSlots - 1, 1);
  BOOL moved = FALSE;
  while (std::abs(n) > pageStep) {
    const int step = n < 0 ? -pageStep : pageStep;
    if (!ScrollBy(step)) break;
    moved = TRUE;
    n -= step;
  }
  return ScrollBy(n) || moved;
}

BOOL CDuelChartWnd::LoadCompareSeries() {
  if (m_compareObj->LoadHistory(GetWndColorSet(this), m_compareKey.get(), m_visibleSlots, TRUE) != 1) return FALSE;
  const std::shared_ptr<CHistData> mainSet = m_mainObj->GetMainDataSet();
  if (!mainSet || !m_compareObj->ReloadCompareHistory(m_compareKey.get(), m_windowNumbers, mainSet.get()))
    return FALSE;
  m_compareObj->LinkCompareChart(*m_mainObj);
  m_compareMarks.RecordBarCount(m_mainObj.get());
  return TRUE;
}

void CDuelChartWnd::BuildTimeAxis() {
  m_timeAxis.clear();
  const std::shared_ptr<CHistData> set = m_mainObj->GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr) return;
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  for (int i = set->GetStart(); i < end; ++i) {
    if (bars[i].date <= 0 && bars[i].tradingDate <= 0) continue;
    m_timeAxis.emplace_back(BarDisplayDate(bars[i]), bars[i].time);
  }
  if (m_timeAxis.empty()) return;
  while (static_cast<int>(m_timeAxis.size()) < m_visibleSlots) m_timeAxis.emplace_back(0, 0);
}

BOOL CDuelChartWnd::CalcValueRanges(BOOL force) {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr || m_timeAxis.empty()) return FALSE;
  const int barWidth = std::max(GetBarWidth(), 1);
  m_edgeMargin = barWidth;
  if (m_mainObj->GetBarCount() >= m_visibleSlots)
    m_edgeMargin = std::min(m_edgeMargin, m_plotRect.Width() - barWidth * m_visibleSlots - 2);
  m_edgeMargin = std::max(m_edgeMargin, 0);
  const int frequency = Frequency();
  double high[2] = {}, low[2] = {};
  const bool two = HasCompareSeries() != FALSE;
  if (!SeriesRange(*m_mainObj, m_timeAxis, frequency, high[0], low[0])) return FALSE;
  if (two && !SeriesRange(*m_compareObj, m_timeAxis, frequency, high[1], low[1])) {
    high[1] = high[0];
    low[1] = low[0];
  }
  const int series = two ? 2 : 1;
  double widest = 0;
  for (int i = 0; i < series; ++i) widest = std::max(widest, high[i] / low[i]);
  const BOOL logScale = data->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  bool changed = force != FALSE;
  CTAObj* objs[2] = {m_mainObj.get(), m_compareObj.get()};
  CStockKey* keys[2] = {MainTAKey(), m_compareKey.get()};
  for (int i = 0; i < series; ++i) {
    // The series with the widest ratio keeps its range; the other grows about its middle to the same ratio.
    double top = std::sqrt(high[i] * low[i] * widest);
    double bottom = std::sqrt(low[i] * top / widest);
    objs[i]->SetAreaMax(0, top);
    objs[i]->SetAreaMin(0, bottom);
    if (!m_plotRect.IsRectEmpty())
      objs[i]->CalcPriceAxisLabels(keys[i], data, m_plotRect, top, bottom, logScale != FALSE);
    const std::pair<double, double> range(objs[i]->GetAreaMax(0), objs[i]->GetAreaMin(0));
    changed = changed || range != m_ranges[i];
    m_ranges[i] = range;
  }
  (void)changed;
  return TRUE;
}

BOOL CDuelChartWnd::CalcKChartInfo(BOOL force, BOOL* changed) {
  const std::pair<double, double> before[2] = {m_ranges[0], m_ranges[1]};
  const BOOL ok = CalcValueRanges(force);
  if (changed != nullptr) *changed = before[0] != m_ranges[0] || before[1] != m_ranges[1] ? TRUE : FALSE;
  return ok;
}

void CDuelChartWnd::ResetScrollBar() {
  CKChartPaneHost* pane = GetKPane();
  if (pane == nullptr) return;
  SCROLLINFO info{};
  info.fMask = SIF_ALL;
  pane->SetChartScrollInfo(info);
}

void CDuelChartWnd::UpdateScrollBar() {
  CKChartPaneHost* pane = GetKPane();
  if (pane == nullptr) return;
  SCROLLINFO info{};
  info.fMask = SIF_ALL;
  const int total = std::max(m_totalSlots, m_visibleSlots);
  info.nMin = 0;
  info.nMax = std::max(total - 1, 0);
  info.nPage = static_cast<UINT>(std::max(m_visibleSlots, 0));
  info.nPos = info.nTrackPos = m_firstShown;
  pane->SetChartScrollInfo(info);
  RemapToolData(FALSE);
}

void CDuelChartWnd::RequestExRights() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || !data->GetShowDR()) return;
  if (CStockKey* key = GetStockKey()) key->UpdateDBData(CDRInfoMgr::kDBKind, std::string());
  if (CTAStockKey* own = m_ownMainKey.get()) own->UpdateDBData(CDRInfoMgr::kDBKind, std::string());
  if (m_compareKey != nullptr) m_compareKey->UpdateDBData(CDRInfoMgr::kDBKind, std::string());
}

void CDuelChartWnd::HideBalloons() {
  m_mainMarks.DestroyBalloon();
  m_compareMarks.DestroyBalloon();
}

// ---- what the pane calls ------------------------------------------------------------------------------------

void CDuelChartWnd::SetNeedRecalc() {
  CTABaseWnd::SetNeedRecalc();
  SyncSymbolEditBar();
  if (CKChartModeData* data = GetKModeData()) {
    if (CStockKey* key = GetStockKey()) {
      if (data->SetSymbolID(key->GetSymbolID(), TRUE, 0)) data->EnsureCompareSymbol();
    }
  }
  Reload();
  RequestExRights();
  Invalidate(FALSE);
}

void CDuelChartWnd::ReanchorTool() {
  CToolMgr* tools = GetToolMgr();
  // Only a tool at work here: a figure being placed holds this chart's mouse.
  if (tools == nullptr || (!IsToolCapture() && !tools->CurToolBelongsTo(this))) return;
  EndToolEdit(1);
  ReleaseToolCapture();
  ActivateTools();
}

void CDuelChartWnd::OnSymbolChanged() {
  Reload();
  ReanchorTool();
  HideBalloons();
  RequestExRights();
  if (CStockKey* key = GetStockKey()) SetEditBarText(key->GetSymbolID());
  Invalidate(FALSE);
}

void CDuelChartWnd::OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr) return;
  // Read before the copy: oldData may be the chart's own settings.
  CKChartModeData old(oldData);
  std::string oldCompare, newCompare, oldSymbol, newSymbol;
  old.GetCompareSymbol(oldCompare);
  newData.GetCompareSymbol(newCompare);
  old.GetSymbolID(oldSymbol);
  newData.GetSymbolID(newSymbol);
  if (mode != &newData) *mode = newData;
  const BOOL logScale = mode->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  for (CTAObj* obj : {m_mainObj.get(), m_compareObj.get()})
    if (obj != nullptr) obj->SetLogScale(logScale);
  const bool symbolsChanged = symbolChanged || oldSymbol != newSymbol || oldCompare != newCompare;
  if (symbolsChanged) {
    OnSymbolChanged();
    return;
  }
  // The marks turned on for the same symbols: their items are asked for.
  if (mode->GetShowDR() && !old.GetShowDR()) RequestExRights();
  Reload();
  // Bars of another frequency: a figure being placed starts again on them.
  if (old.GetFreqType() != mode->GetFreqType()) ReanchorTool();
  Invalidate(FALSE);
}

BOOL CDuelChartWnd::OnStockUpdate(CStockKey* /*key*/) {
  // New history of the chart's frequency arrived.
  Reload();
  Invalidate(FALSE);
  return TRUE;
}

void CDuelChartWnd::OnDataNotify(int type, const void* payload, BOOL keyHandled) {
  const bool compare = m_compareKey != nullptr && m_compareKey->OnHQSDataNotify(type, payload) != 0;
  if (!keyHandled && !compare) return;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
    case HQ_NOTIFY_HIST_DATA:
      // New history: the figures find their bars again by their dates.
      if (Reload()) {
        if (type == HQ_NOTIFY_HIST_DATA) RemapToolData(TRUE);
        ReanchorTool();
      }
      Invalidate(FALSE);
      break;
    case HQ_NOTIFY_QUOTE:
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
      // Today's bar of a symbol moved: its series takes its key's newest state; the other series stays unless
      // the main series' bars moved under it.
      if (compare) UpdateOwnChartKey(*m_compareKey);
      if (m_ownMainKey != nullptr && keyHandled) UpdateOwnChartKey(*m_ownMainKey);
      // A view scrolled back into history does not show today's bar: it stays where the user put it.
      if (m_loaded && !IsAtLatestSlot()) break;
      if (m_loaded ? LoadSeries(keyHandled, compare ? TRUE : FALSE) : Reload()) Invalidate(FALSE);
      // The scales may have moved under the cursor's labels.
      HideCursorValues();
      break;
    case HQ_NOTIFY_DB_ITEM:
      if (CKChartModeData* data = GetKModeData(); data != nullptr && data->GetShowDRForFreq()) {
        RequestExRights();
        Invalidate(FALSE);
      }
      break;
    default:
      break;
  }
}

BOOL CDuelChartWnd::OnChartKey(UINT key, UINT /*repeat*/, UINT /*flags*/) {
  switch (key) {
    case VK_PRIOR:
      ScrollChart(1 - m_visibleSlots);
      return TRUE;
    case VK_NEXT:
      ScrollChart(m_visibleSlots - 1);
      return TRUE;
    case VK_LEFT:
      ScrollChart(-1);
      return TRUE;
    case VK_RIGHT:
      ScrollChart(1);
      return TRUE;
    default:
      return key == VK_HOME || key == VK_END || key == ' ' ? TRUE : FALSE;
  }
}

void CDuelChartWnd::OnSize(UINT type, int cx, int cy) {
  CTABaseWnd::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  Layout(CRect(0, 0, cx, cy));
  if (IsNeedRecalc()) Reload();
  SetLastClientSize(cx, cy);
  Invalidate(FALSE);
}

// ---- painting -----------------------------------------------------------------------------------------------

void CDuelChartWnd::OnPaint(CDC& dc) {
  PaintThroughBuffer(dc, CZRMemDC::ForClass<CDuelChartWnd>(), [this](CDC* to) { PaintChart(to); });
}

void CDuelChartWnd::ShowButtonImage() {
  if (m_compareButton != nullptr && m_buttonImages.GetImageCount() >= kDuelButtonStyles)
    m_compareButton->SetIcon(&m_buttonImages, ButtonImage());
}

void CDuelChartWnd::OnColorsChanged() {
  ShowButtonImage();
  SetEditBarColors();
  Invalidate(FALSE);
}

int CDuelChartWnd::ButtonImage() const {
  const CColorSet* colours = GetWndColorSet(this);
  const int style = colours != nullptr ? colours->GetActiveStyle() : 0;
  return style >= 0 && style < kDuelButtonStyles ? style : 0;
}

void CDuelChartWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr) return;
  PaintChart(dc);
  // The compare button is a window of its own: its picture goes into the print at its place.
  if (m_compareButton != nullptr && m_compareButton->IsWindowVisible() &&
      m_buttonImages.GetImageCount() >= kDuelButtonStyles) {
    CRect at, chartAt;
    m_compareButton->GetWindowRect(&at);
    GetWindowRect(&chartAt);
    const int s = std::max(1, scale);
    m_buttonImages.Draw(dc, ButtonImage(), CPoint(s * (at.left - chartAt.left), s * (at.top - chartAt.top)));
  }
  PrintEditBarImage(dc, scale);
}

void CDuelChartWnd::GetAreaRect(int area, CRect* rect) const { OneAreaRect(area, m_plotRect, rect); }

void CDuelChartWnd::PaintChart(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, GetWndColor(this, kClrDuelBack));
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  if (data->GetShowTitle())
    DrawTitle(dc);
  else
    ReleaseAlertMarks();
  if (m_plotRect.IsRectEmpty()) return;
  dc->FillSolidRect(m_plotRect, GetWndColor(this, kClrDuelPlot));
  CRect clip = m_plotRect;
  clip.InflateRect(1, 1);
  const int frequency = Frequency();
  DrawToolsForKey(dc, frequency, kDuelAreaKey, &clip);
  if (!m_loaded || m_timeAxis.empty()) {
    DrawToolsSelected(dc, frequency, kDuelAreaKey, &clip);
    return;
  }
  const CFontRef axisFont = data->GetLargerFontRef(kDuelAxisFontKind);
  CFont* font = axisFont != nullptr ? &axisFont->GetFont() : nullptr;
  CFont* oldFont = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int lastSlot = m_visibleSlots - 1;
  const BOOL logScale = data->GetCoord() == kchart::kCoordLog ? TRUE : FALSE;
  const bool two = HasCompareSeries() != FALSE;
  // The background, the time axis and its separators.
  m_mainObj->DrawCompareFrame(dc, m_plotRect);
  const std::shared_ptr<CHistData> set = m_mainObj->GetMainDataSet();
  const int firstBar = set ? set->GetStart() : 0;
  m_mainObj->CalcCompareTimeAxis(dc, data, frequency, m_plotRect, firstBar, firstBar + lastSlot, m_edgeMargin);
  if (data->GetShowGrid()) m_mainObj->DrawCompareSeparators(dc, m_plotRect);
  m_mainObj->DrawTimeAxis(dc, m_timeAxisRect, m_edgeMargin, firstBar, firstBar + lastSlot,
                          GetWndColor(this, kClrDuelTimeAxis), font);
  // The main series' scale on the right; on the left the compare series' at the same heights, or the main one
  // again when there is no second series.
  KChartDrawArgs args;
  args.dc = dc;
  args.attr = &key->GetAttr();
  args.key = key;
  args.main = m_plotRect;
  args.logScale = logScale != FALSE;
  args.scale = m_rightAxisRect;
  if (!m_rightAxisRect.IsRectEmpty()) m_mainObj->DrawComparePriceScale(args);
  if (!m_leftAxisRect.IsRectEmpty() && m_leftAxisRect.right <= m_plotRect.left) {
    args.scale = m_leftAxisRect;
    if (two) {
      std::vector<UINT> ys;
      m_mainObj->CopyPriceGridYs(ys);
      KChartDrawArgs left = args;
      left.attr = &m_compareKey->GetAttr();
      left.key = m_compareKey.get();
      m_compareObj->DrawCompareScaleLabels(left, ys);
    } else {
      m_mainObj->DrawComparePriceScale(args);
    }
  }
  // The ex-rights marks of both series, the compare series' first.
  if (data->GetShowDRForFreq() && GetWndColorSet(this) != nullptr) {
    const CColorSet* colours = GetWndColorSet(this);
    if (two)
      m_compareMarks.LayoutForCompareChart(dc, m_compareKey.get(), data, m_compareObj.get(), colours, m_timeAxis,
                                           m_plotRect, m_edgeMargin, 0, lastSlot, logScale);
    m_mainMarks.LayoutForCompareChart(dc, key, data, m_mainObj.get(), colours, m_timeAxis, m_plotRect, m_edgeMargin,
                                      0, lastSlot, logScale);
  }
  // The lines, the compare one under the main one, with their high and low labels.
  PlaceHighLowLabels(dc, logScale);
  const BOOL labels = data->GetShowHighLowPrice() ? TRUE : FALSE;
  m_linePoints[0] = m_mainObj->CompareLinePoints(m_timeAxis, m_plotRect, m_edgeMargin, 0, lastSlot);
  m_linePoints[1].clear();
  if (two) {
    m_compareObj->DrawCompareLine(dc, &m_compareKey->GetAttr(), data, m_timeAxis, m_plotRect, m_edgeMargin, 0,
                                  lastSlot, TRUE, labels, m_labelBars[1].first, m_labelBars[1].second);
    m_linePoints[1] = m_compareObj->CompareLinePoints(m_timeAxis, m_plotRect, m_edgeMargin, 0, lastSlot);
  }
  m_mainObj->DrawCompareLine(dc, &key->GetAttr(), data, m_timeAxis, m_plotRect, m_edgeMargin, 0, lastSlot, FALSE,
                             labels, m_labelBars[0].first, m_labelBars[0].second);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  DrawToolsByKeyPrefix(dc, frequency, kDuelAreaKey, &clip);
  DrawToolsSelected(dc, frequency, kDuelAreaKey, &clip);
}

std::pair<int, int> CDuelChartWnd::HighLowBars(const CTAObj& obj, const CStockAttr& attr) const {
  const std::shared_ptr<CHistData> set = obj.GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr || m_timeAxis.empty()) return {-1, -1};
  // The bars of the series that lie on the shown slots.
  const int frequency = Frequency();
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  int first = -1, last = -1;
  for (int i = 0; i < end; ++i) {
    if (bars[i].date <= 0 || CTAObj::FindBarsInPeriod(m_timeAxis, BarDisplayDate(bars[i]), bars[i].time, frequency) < 0)
      continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return {-1, -1};
  CTAObj probe;
  if (!probe.FindHighLowBars(set.get(), &attr, first, 0, last + 1, kchart::kStyleCloseLine)) return {-1, -1};
  return {probe.GetHighBarIndex(), probe.GetLowBarIndex()};
}

void CDuelChartWnd::PlaceHighLowLabels(CDC* dc, BOOL logScale) {
  m_labelBars[0] = m_labelBars[1] = {-1, -1};
  m_labelRects[0] = m_labelRects[1] = {};
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr || !data->GetShowHighLowPrice()) return;
  const int lastSlot = m_visibleSlots - 1;
  const auto place = [&](CTAObj& obj, const CStockAttr& attr, int series) {
    const std::pair<int, int> bars = HighLowBars(obj, attr);
    if (bars.first < 0) return;
    obj.SetHighLabelRect(0, 0, 0, 0);
    obj.DrawCompareHighLowMarks(dc, &attr, data, m_timeAxis, m_plotRect, m_edgeMargin, 0, lastSlot, bars.first,
                                bars.second, logScale);
    m_labelBars[series] = bars;
    m_labelRects[series] = {obj.GetHighLabelRect(), obj.GetLowLabelRect()};
  };
  place(*m_mainObj, key->GetAttr(), 0);
  if (!HasCompareSeries()) return;
  place(*m_compareObj, m_compareKey->GetAttr(), 1);
  // A compare label that would cover one of the main series' is left out.
  const auto meetsMain = [&](const CRect& rect) {
    CRect overlap;
    return !rect.IsRectEmpty() && (overlap.IntersectRect(rect, m_labelRects[0].first) != 0 ||
                                   overlap.IntersectRect(rect, m_labelRects[0].second) != 0);
  };
  if (meetsMain(m_labelRects[1].first)) m_labelBars[1].first = -1;
  if (meetsMain(m_labelRects[1].second)) m_labelBars[1].second = -1;
}

CRect CDuelChartWnd::DrawTitleLine(CDC* dc, const CRect& row, CStockKey* key, COLORREF colour, bool statusIcon,
                                  bool hot) {
  if (key == nullptr || row.IsRectEmpty()) return CRect();
  CKChartModeData* data = GetKModeData();
  const std::string text = TitleText(key->GetSymbolID());
  const CFontRef font = data != nullptr ? data->GetLargerFontRef(kDuelTitleFontKind) : nullptr;
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  // A hovered caption is underlined.
  CFont underlined;
  LOGFONT logFont{};
  if (hot && font != nullptr && font->GetFont().GetLogFont(&logFont)) {
    logFont.lfUnderline = TRUE;
    if (underlined.CreateFontIndirect(&logFont)) dc->SelectObject(&underlined);
  }
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(colour);
  CRect line = row;
  // The main title's text follows the edit bar lent over it; each title's symbol has its trading state's icon.
  if (statusIcon && IsEditBarOnChart()) line.left = std::max(line.left, GetEditBarRect().right);
  if (statusIcon)
    DrawStatusIcon(dc, line, font != nullptr ? &font->GetFont() : nullptr);
  else
    DrawStatusIconOf(GetCompareStock(), dc, line, font != nullptr ? &font->GetFont() : nullptr, m_compareStatusRect);
  dc->DrawText(text, line, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  // The alert mark: a square of the title font's height less 2, 2 pixels after the text (and after the compare
  // button, which stands right of the compare title's text).
  int left = line.left + dc->GetTextExtent(text).cx + kDuelAlertGap;
  if (!statusIcon && m_compareButton != nullptr && m_compareButton->IsWindowVisible())
    left += kDuelButtonSize + kDuelAlertGap;
  const int side = std::max(dc->GetTextExtent(text).cy - 2, kDuelAlertMinSide);
  const int top = row.top + (row.Height() - side) / 2;
  const CRect mark = left + side <= row.right ? CRect(left, top, left + side, top + side) : CRect();
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
  if (old != nullptr) dc->SelectObject(old);
  return mark;
}

std::string CDuelChartWnd::TitleText(const std::string& symbol) const {
  return StrFormat("%s %s", GetSymbolDisplayName(symbol, std::string(), TRUE, FALSE).c_str(),
                   CFrequencyUtility::GetKChartString(Frequency()).c_str());
}

void CDuelChartWnd::DrawTitle(CDC* dc) {
  m_compareStatusRect.SetRectEmpty();
  CStockKey* key = GetStockKey();
  const CRect mainMark =
      DrawTitleLine(dc, m_mainTitleRect, key, GetWndColor(this, kClrDuelMain), true, IsTitleHot() != FALSE);
  if (key != nullptr) DrawAlertMarks(dc, key->GetSymbolID(), mainMark);
  if (!HasCompareSeries()) {
    m_compareAlert.Release(GetIZRSymbolAlertMgr(), GetSafeHwnd());
    return;
  }
  const CRect compareMark = DrawTitleLine(dc, m_compareTitleRect, m_compareKey.get(),
                                          GetWndColor(this, kClrDuelCompare), false, m_compareHot != FALSE);
  DrawAlertMark(dc, m_compareAlert, m_compareSymbol, compareMark);
}

void CDuelChartWnd::ReleaseAlertMarks() {
  ReleaseTitleAlertMark();
  m_compareAlert.Release(GetIZRSymbolAlertMgr(), GetSafeHwnd());
}

void CDuelChartWnd::TrackCompareHover(CPoint point) {
  const BOOL hot = HasCompareSeries() && m_compareCaption.PtInRect(point) ? TRUE : FALSE;
  // The same watch as the main title's, which a move off the main title stops: the mouse may leave without a
  // move reaching this window.
  if (hot) SetTimer(chartwnd::kTitleHoverTimerId, chartwnd::kTitleHoverTimerMs);
  if (hot == m_compareHot) return;
  m_compareHot = hot;
  InvalidateRect(&m_compareTitleRect, FALSE);
  UpdateWindow();
}

void CDuelChartWnd::OnTimer(UINT_PTR id) {
  if (id == chartwnd::kTitleHoverTimerId && m_compareHot) {
    CPoint cursor;
    CRect window;
    GetWindowRect(&window);
    if (!GetCursorPos(&cursor) || !window.PtInRect(cursor)) TrackCompareHover(CPoint(-1, -1));
  }
  CTABaseWnd::OnTimer(id);
}

void CDuelChartWnd::OnCompareQuote(const char* symbol) {
  if (symbol == nullptr || m_compareKey == nullptr || m_compareSymbol != symbol) return;
  UpdateOwnChartKey(*m_compareKey);
  // A quote may change the symbol's trading state, whose icon moves the compare title's text and button on.
  PlaceCompareButton(m_compareSymbol);
  if (!m_compareTitleRect.IsRectEmpty()) InvalidateRect(&m_compareTitleRect, FALSE);
  if (m_loaded && !IsAtLatestSlot()) return;
  if (m_loaded ? LoadSeries(FALSE, TRUE) : Reload()) Invalidate(FALSE);
}

LRESULT CDuelChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kDuelButtonId) {
    // The pane lets the user pick the compare symbol.
    if (CWnd* pane = GetParent()) pane->SendMessage(WM_COMMAND, kcmd::kCmdCompareSymbol, 0);
    return 0;
  }
  if (message == WM_HQ_DATA_NOTIFY) {
    // The stock manager's relay of a quote of a symbol its pool holds.
    if (wParam == HQ_NOTIFY_QUOTE || wParam == HQ_NOTIFY_QUOTE_OR_TICK || wParam == HQ_NOTIFY_TICK)
      OnCompareQuote(reinterpret_cast<const char*>(lParam));
    return 0;
  }
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  switch (message) {
    case WM_MOUSEMOVE: {
      CKChartModeData* data = GetKModeData();
      HCURSOR pageCursor = nullptr;
      // While the page picks panes the pointer is the page's: no balloon, caption or tool follows it.
      if (data == nullptr || GetOwnerPaneCursor(&pageCursor)) return 0;
      const BOOL marks = data->GetShowDRForFreq() != 0 ? TRUE : FALSE;
      // A move to the point last handled is no move (one comes after a scroll or a reload under a still
      // pointer): the balloons closed by the scroll stay closed until the pointer moves.
      const bool moved = point != m_lastMousePoint;
      m_lastMousePoint = point;
      // One balloon at a time: the main series' marks first, then the compare series'.
      if (moved) {
        m_mainMarks.OnMouseMove(point.x, point.y, marks, nullptr);
        if (m_mainMarks.GetBalloon() == nullptr) m_compareMarks.OnMouseMove(point.x, point.y, marks, nullptr);
        else m_compareMarks.DestroyBalloon();
      }
      // The alert manager follows the mouse over the titles' marks, and hears when it leaves the window.
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && AlertMarksShown()) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        TrackMouseEvent(&track);
        alerts->OnMouseMove(GetSafeHwnd(), point);
      }
      OnTitleHover(point.x, point.y);
      TrackCompareHover(point);
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    }
    case WM_LBUTTONDBLCLK:
      // A double click on a caption acts on its symbol: the main one is handed on and, with other frames on the
      // page, opens its linked view, as the K chart's title does; the compare one opens its linked view.
      if (!OnTitleSymbolClick(point, TRUE) && HasCompareSeries() && m_compareCaption.PtInRect(point)) {
        auto* kpane = dynamic_cast<CKChartPaneWnd*>(GetParent());
        CKChartModeData* data = GetKModeData();
        if (kpane != nullptr && data != nullptr && kpane->HasSiblingFrames())
          kpane->OnChartDblClk(m_compareSymbol, data->GetListID(0));
      }
      if (m_plotRect.PtInRect(point)) ToggleInspectorFromPlot();
      if (GetKModeData() != nullptr && OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_LBUTTONDOWN:
      if (GetKModeData() == nullptr) return 0;
      // A click on a title's symbol hands that symbol to the linked panes.
      if (!OnTitleSymbolClick(point, FALSE) && HasCompareSeries() && m_compareCaption.PtInRect(point)) {
        if (auto* pane = dynamic_cast<CPaneWnd*>(GetParent()))
          pane->SyncSymbol(m_compareSymbol, std::string(), FALSE);
      }
      {
        const BOOL taken = OnToolMouse(message, wParam, lParam);
        // A click on either title's alert mark lists the symbol's alerts in the frame's alert inspector.
        if (GetAlertMarkRect(false).PtInRect(point) || m_compareAlert.Holds(point))
          if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnClick(GetSafeHwnd(), point);
        if (taken) return 0;
      }
      break;
    case WM_MOUSELEAVE:
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseLeave(GetSafeHwnd());
      break;
    case WM_LBUTTONUP:
      // A click ends the hover's wait for the bar; a bar laid over the title goes home.
      if (IsActivePane()) ShowSymbolEditBar(FALSE, FALSE, TRUE, FALSE);
      if (IsEditBarPlaced()) HideSymbolEditBar(0);
      if (GetKModeData() != nullptr && OnToolMouse(message, wParam, lParam)) return 0;
      break;
    default:
      break;
  }
  return CTABaseWnd::WindowProc(message, wParam, lParam);
}

// ---- the drawing tools --------------------------------------------------------------------------------------

unsigned CDuelChartWnd::GetToolFlags() const { return kDuelToolFlags; }

BOOL CDuelChartWnd::GetChartRect(CRect* rect, int /*area*/) const {
  if (rect != nullptr) *rect = m_plotRect;
  return TRUE;
}

int CDuelChartWnd::GetAreaKey(int area, std::string& key) const {
  if (area != 0) return -1;
  key = std::string(kDuelAreaKey);  // made apart: the literal assigned in place draws a false -Wrestrict of GCC 12
  return 0;
}

int CDuelChartWnd::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  if (m_plotRect.IsRectEmpty() || !m_plotRect.PtInRect(point)) return -1;
  if (areaInfo != nullptr && !GetAreaInfo(0, areaInfo)) return -1;
  return 0;
}

BOOL CDuelChartWnd::GetAreaInfo(int area, void* areaInfo) const {
  if (area != 0 || m_plotRect.IsRectEmpty()) return FALSE;
  if (areaInfo != nullptr) {
    auto* info = static_cast<KChartAreaInfo*>(areaInfo);
    info->rect = m_plotRect;
    info->barSpan = CTAObj::GetBarSlotRect(m_plotRect, m_edgeMargin);
    info->frequency = Frequency();
  }
  return TRUE;
}

int CDuelChartWnd::GetBarWidth() const {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetBarWidth() : 1;
}

int CDuelChartWnd::GetAreaFreq(int area) { return area == 0 ? Frequency() : -1; }
