#include "tick/TickBAChartWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "util/ChartPerf.h"

using namespace tickba;

namespace {

constexpr const char* kCjkSample = "國";
constexpr const char* kSeriesMarker = "-";
constexpr const char* kTypeElevenTail = ":00";
constexpr const char* kLabelTail = ".0";
constexpr int kLabelPad = 4;
constexpr int kGridLevels = 5;
// The field the value labels are formatted as (a trade's volume).
constexpr int kLabelField = kTickFieldVolume;
constexpr int kTypeIndex = 2;
constexpr int kTypeEleven = 11;
constexpr int kSecondsPerHour = 3600;

}  // namespace

CTickBAChartWnd::CTickBAChartWnd() = default;

CTickBAChartWnd::~CTickBAChartWnd() = default;

// ---- Window -----------------------------------------------------------------------------------------------------

int CTickBAChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickBAChartBase::OnCreate(createStruct) == -1) return -1;
  if (CTickModeData* data = GetModeData()) m_subMarket = data->GetSubMarket() == 1 ? 1 : 2;
  m_buttons.Create(this, kSubMarketWholeButtonId, GetColorSet());
  ShowButtons(CBAMinuteRecords::UsesSubMarket(SymbolType()) ? TRUE : FALSE);
  return 0;
}

void CTickBAChartWnd::OnDestroy() {
  m_buttons.Destroy();
  CTickBAChartBase::OnDestroy();
}

void CTickBAChartWnd::OnSize(UINT type, int cx, int cy) {
  CTickBAChartBase::OnSize(type, cx, cy);
  ResetCaches();
}

int CTickBAChartWnd::SymbolType() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetAttr().GetSymbolType() : 0;
}

BOOL CTickBAChartWnd::IsSupported() const {
  return CBAMinuteRecords::GetTickSet(SymbolType()) != CBAMinuteRecords::kTickSetUnsupported ? TRUE : FALSE;
}

void CTickBAChartWnd::ResetCaches() {
  m_lineCache = PaintCache();
  m_barCache = PaintCache();
}

COLORREF CTickBAChartWnd::Colour(int index) const {
  const CColorSet* colours = GetColorSet();
  return colours != nullptr ? colours->GetColor(index) : 0;
}

std::string CTickBAChartWnd::SymbolName() const { return GetKeySymbolName(GetStockKey()); }

// ---- Buttons ------------------------------------------------------------------------------------------------------

void CTickBAChartWnd::ShowButtons(BOOL show) { m_buttons.Show(show != FALSE, m_subMarket); }

void CTickBAChartWnd::PlaceButtons(int rowTop, int rowHeight) {
  if (!m_buttons.Exists()) return;
  CRect client;
  GetClientRect(&client);
  const int height = rowHeight < kButtonLowRow ? kButtonLowHeight : rowHeight - 2;
  const CRect places[2] = {
      CRect(client.left + kButtonWholeLeft, rowTop + 1, client.left + kButtonWholeLeft + kButtonWholeWidth,
            rowTop + 1 + height),
      CRect(client.left + kButtonNetLeft, rowTop + 1, client.left + kButtonNetLeft + kButtonNetWidth,
            rowTop + 1 + height)};
  m_buttons.Place(places[0], places[1]);
  ShowButtons(TRUE);
}

void CTickBAChartWnd::SetSubMarket(int subMarket) {
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetFocus();
  if (!m_buttons.Exists() || m_subMarket == subMarket) return;
  m_subMarket = subMarket;
  if (CTickModeData* data = GetModeData()) data->SetSubMarket(subMarket);
  ShowButtons(TRUE);
  ResetCaches();
  m_records.ClearRange();
  m_records.BuildRecords(GetStockKey(), m_subMarket, TRUE);
  Invalidate();
}

BOOL CTickBAChartWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == kSubMarketWholeButtonId || id == kSubMarketNetButtonId) {
    SetSubMarket(id == kSubMarketWholeButtonId ? CBAMinuteRecords::kSubMarketWhole : CBAMinuteRecords::kSubMarketNet);
    return TRUE;
  }
  return CTickBAChartBase::OnCommand(wParam, lParam);
}

// ---- The pane's calls ---------------------------------------------------------------------------------------------

void CTickBAChartWnd::RequestTicks() {
  CStockKey* key = GetStockKey();
  const int set = CBAMinuteRecords::GetTickSet(SymbolType());
  if (key == nullptr || set == CBAMinuteRecords::kTickSetUnsupported) return;
  // The pane brings its trades up itself; the order totals and the market's statistics are this chart's.
  if (set != CBAMinuteRecords::kTickSetTrades) key->UpdateTick(set, 0, 0);
}

void CTickBAChartWnd::OnSymbolChanged() {
  if (CTickModeData* data = GetModeData()) m_subMarket = data->GetSubMarket() == 1 ? 1 : 2;
  ResetCaches();
  m_records.ClearRange();
  m_records.ClearRecords();
  RequestTicks();
  m_records.LoadSessions(GetStockKey());
  m_records.BuildRecords(GetStockKey(), m_subMarket, TRUE);
  ShowButtons(CBAMinuteRecords::UsesSubMarket(SymbolType()) ? TRUE : FALSE);
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this) && !m_records.GetRecords().empty()) {
    const int area = HitTestToolPane();
    const BAMinuteRecord& newest = m_records.GetRecords().back();
    NotifyToolValue(1, area == 1 ? newest.difference : newest.value1, 0, 0);
    EndToolEdit(0);
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBAChartWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickBAChartWnd::RedrawNow() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    SetAtLatest(TRUE);
  }
  ResetCaches();
  m_records.ClearRange();
  m_records.ClearRecords();
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickBAChartWnd::NotifyToolOfNewest() {
  if (IsParentPaneActive() || m_records.GetRecords().empty()) return;
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr || !mgr->CurToolBelongsTo(this) || !IsAtLatest()) return;
  const int area = HitTestToolPane();
  const BAMinuteRecord& newest = m_records.GetRecords().back();
  NotifyToolValue(1, area == 1 ? newest.difference : newest.value1, 0, 0);
  EndToolEdit(0);
}

void CTickBAChartWnd::FullRebuild() {
  m_records.ClearRange();
  m_records.ClearRecords();
  ResetCaches();
  m_records.BuildRecords(GetStockKey(), m_subMarket, TRUE);
  m_records.LoadSessions(GetStockKey());
  RepaintAfterBuild(true, true);
}

BOOL CTickBAChartWnd::Extend() {
  const double low = m_records.GetLow(), high = m_records.GetHigh();
  if (!m_records.BuildRecords(GetStockKey(), m_subMarket, FALSE)) return FALSE;
  RepaintAfterBuild(false, low != m_records.GetLow() || high != m_records.GetHigh());
  return TRUE;
}

void CTickBAChartWnd::RepaintAfterBuild(bool whole, bool rangeChanged) {
  if (GetSafeHwnd() != nullptr) {
    if (IsParentPaneActive()) {
      SetRedrawPending(TRUE);
    } else if (whole || rangeChanged || m_plot.IsRectEmpty()) {
      ResetCaches();
      m_latestStrip = CRect();
      Invalidate();
    } else {
      InvalidateLatest();
    }
  }
  NotifyToolOfNewest();
}

void CTickBAChartWnd::InvalidateLatest() {
  const auto& records = m_records.GetRecords();
  if (records.empty()) return;
  const int newest = static_cast<int>(records.size()) - 1;
  const int newestX = RecordX(newest);
  int from = -1;
  for (int k = newest - 1; k >= 0; --k)
    if (RecordX(k) <= newestX - kRepaintReach) {
      from = k;
      break;
    }
  CRect strip = m_plot;
  strip.UnionRect(m_plot, m_histogram);
  if (from < 0) {
    ResetCaches();
  } else {
    const int x = RecordX(from);
    m_lineCache = m_barCache = PaintCache{from, x};
    strip.left = std::max(static_cast<int>(strip.left), x);
  }
  strip.right = std::min(static_cast<int>(m_plot.right), newestX + kRepaintReach);
  m_latestStrip = strip;
  InvalidateRect(&strip, FALSE);
}

void CTickBAChartWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) {
    if (GetSafeHwnd() != nullptr) Invalidate();
    return;
  }
  if (concerned == 0) return;
  CChartPerf perf;
  const bool supported = IsSupported() != FALSE;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      if (supported) RequestTicks();
      break;
    case HQ_NOTIFY_QUOTE:
      RequestTicks();
      FullRebuild();
      break;
    case HQ_NOTIFY_TICK:
      if (!supported) return;
      RequestTicks();
      Extend();
      break;
    case HQ_NOTIFY_LIST_QUOTE:
    case HQ_NOTIFY_NEWS_TICK_LIST:
      if (!supported) return;
      RequestTicks();
      if (key->IsTickUpdated(CBAMinuteRecords::GetTickSet(SymbolType()))) FullRebuild();
      break;
    default:
      return;
  }
  if (perf.IsTimed() && perf.ElapsedMs() >= kNotifySlowMs)
    CChartPerf::WriteLine("[%s]TickBAChartWnd OnHQDataNotify over elapse([%d]millisecs, message=[%d])!",
                          key->GetSymbolID().c_str(), perf.ElapsedMs(), type);
}

// ---- Values ---------------------------------------------------------------------------------------------------------

std::string CTickBAChartWnd::FormatValueOf(int symbolType, double value, BOOL oneDecimal) {
  if (symbolType == kTypeIndex) value /= 10000.0;
  return StrFormat("%.*f", oneDecimal ? 1 : 0, value);
}

UINT CTickBAChartWnd::UnitStringIdOf(int type) {
  if (type == kTypeIndex) return kStrUnitIndex;
  if (type == 6 || type == 9) return kStrUnitContract;
  return kStrUnitOther;
}

std::vector<UINT> CTickBAChartWnd::GetSeriesLabels() const {
  const int type = SymbolType();
  if (CBAMinuteRecords::HasThirdSeries(type)) return {kStrIndexSeries, kStrIndexSeries + 1, kStrIndexSeries + 2};
  if (type == 6 || type == 9) return {kStrContractSeries, kStrContractSeries + 1};
  return {kStrOtherSeries, kStrOtherSeries + 1};
}

UINT CTickBAChartWnd::GetDifferenceLabel() const {
  const int type = SymbolType();
  if (CBAMinuteRecords::HasThirdSeries(type)) return kStrIndexSeries + 3;
  if (type == 6 || type == 9) return kStrContractSeries + 2;
  return kStrOtherSeries + 2;
}

// ---- Layout ---------------------------------------------------------------------------------------------------------

std::string CTickBAChartWnd::GridLabel(double value) const {
  const CStockKey* key = GetStockKey();
  std::string text;
  if (key == nullptr) return text;
  FormatStockField(key, text, value, kLabelField, nullptr, key->GetAttr().GetSymbolType() == kTypeIndex ? TRUE : FALSE);
  return text;
}

int CTickBAChartWnd::GetValueLabelWidth(CDC* dc) const {
  int width = 2 * GetTextWidth(dc, kFontDigits, kCjkSample, TRUE);
  const double low = m_records.GetLow(), high = m_records.GetHigh();
  if (high != low)
    for (int k = 0; k <= kGridLevels; ++k)
      width = std::max(width, GetTextWidth(dc, kFontDigits, GridLabel(low + k * (high - low) / kGridLevels), TRUE));
  return width + GetTextWidth(dc, kFontDigits, kLabelTail, TRUE) + kLabelPad;
}

void CTickBAChartWnd::Layout(CDC* dc) {
  CDC memory;
  if (dc == nullptr) {
    memory.CreateCompatibleDC(nullptr);
    dc = &memory;
  }
  CRect client;
  GetClientRect(&client);
  m_plot = m_histogram = m_timeBand = m_labelColumn = m_legendRow = CRect();
  if (GetModeData() == nullptr || client.IsRectEmpty()) return;
  const int t = GetFontHeight(dc, kFontText, FALSE, FALSE) + 2;
  const int d = GetFontHeight(dc, kFontDigits, TRUE, FALSE);
  int chartTop = client.top + t;
  m_legendRow = CRect(client.left, client.top, client.right, client.top + t);
  const bool buttons = CBAMinuteRecords::UsesSubMarket(SymbolType()) && m_buttons.Exists();
  if (buttons) {
    const int rowTop = client.top + 1;
    const int rowHeight = std::max({t, d, kButtonRowLeast});
    PlaceButtons(rowTop, rowHeight);
    m_legendRow = CRect(client.left, rowTop + rowHeight + 2, client.right, rowTop + rowHeight + 2 + t);
    chartTop = rowTop + rowHeight + t + 2;
  }
  const int column = GetValueLabelWidth(dc);
  const int plotBottom = std::max(client.bottom - d * 3 / 2, chartTop + 2);
  int right = client.right - 3;
  if (SymbolType() == kTypeEleven) right = client.right - GetTextWidth(dc, kFontDigits, kTypeElevenTail, TRUE);
  const CRect whole(client.left + column, chartTop, right, plotBottom);
  m_labelColumn = CRect(client.left, chartTop, client.left + column, client.bottom);
  m_timeBand = CRect(whole.left, client.bottom - d >= plotBottom ? client.bottom - d : plotBottom, whole.right,
                     client.bottom);
  const int u = m_records.HistogramShare(whole.Height());
  m_plot = CRect(whole.left, whole.top, whole.right, whole.bottom - u);
  m_histogram = CRect(whole.left, whole.bottom - 2 * u, whole.right, whole.bottom);
}

// ---- Painting -------------------------------------------------------------------------------------------------------

void CTickBAChartWnd::OnDraw(CDC* dc) {
  CChartPerf perf;
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect&, const CRect& clip) {
    target->FillSolidRect(clip, Colour(kColorBack));
    DrawRegion(target, clip);
  });
  const CStockKey* key = GetStockKey();
  if (key != nullptr)
    perf.LogIfOver("[%s]TickBAChartWnd OnDraw over elapse([%d]millisecs)!", key->GetSymbolID());
}

void CTickBAChartWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CRect client;
  if (!FillBackground(dc, &client)) return;
  CChartPerf::Untimed untimed;
  DrawRegion(dc, client);
}

void CTickBAChartWnd::DrawRegion(CDC* dc, const CRect& clip) {
  m_hourLabels.clear();
  m_valueLabels.clear();
  m_drawnLines.clear();
  m_drawnBars = 0;
  m_captionDrawn = false;
  const CStockKey* key = GetStockKey();
  if (key == nullptr || GetColorSet() == nullptr || GetModeData() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (!IsSupported()) {
    ShowButtons(FALSE);
    DrawUnsupportedCaption(dc, client);
    return;
  }
  if (!CBAMinuteRecords::UsesSubMarket(SymbolType())) ShowButtons(FALSE);
  Layout(dc);
  if (m_plot.IsRectEmpty()) return;
  DrawLegend(dc);
  DrawPlot(dc);
  DrawValueGrid(dc);
  DrawTimeAxis(dc);
  DrawDiffBars(dc, clip);
  DrawLines(dc, clip);
  DrawTools(dc);
}

void CTickBAChartWnd::DrawUnsupportedCaption(CDC* dc, const CRect& client) {
  CTickModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(kFontDigits) : CFontRef();
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(Colour(kColorBack));
  dc->SetTextColor(Colour(kColorCaption));
  CRect rect = client;
  dc->DrawText(LoadString(kStrNoChart) + LoadString(kStrChartName), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old != nullptr) dc->SelectObject(old);
  m_captionDrawn = true;
}

void CTickBAChartWnd::DrawLegend(CDC* dc) {
  CTickModeData* data = GetModeData();
  CFontRef font = data->GetFontRef(kFontText);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  const COLORREF savedText = dc->GetTextColor();
  dc->SetBkMode(TRANSPARENT);
  std::vector<std::pair<UINT, int>> items;
  const std::vector<UINT> labels = GetSeriesLabels();
  const int colours[3] = {kColorSeries1, kColorSeries2, kColorSeries3};
  for (size_t i = 0; i < labels.size(); ++i) items.emplace_back(labels[i], colours[i]);
  items.emplace_back(GetDifferenceLabel(), m_records.IsNoPositiveDifference() ? kColorDiffDown : kColorDiffUp);
  const int marker = dc->GetTextExtent(kSeriesMarker).cx;
  int x = m_plot.left;
  for (const auto& [label, colour] : items) {
    dc->SetTextColor(Colour(colour));
    CRect cell(x, m_legendRow.top, x + marker, m_legendRow.bottom);
    dc->DrawText(kSeriesMarker, cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    const std::string text = LoadString(label);
    const int width = dc->GetTextExtent(text).cx;
    CRect textRect(cell.right, m_legendRow.top, cell.right + width, m_legendRow.bottom);
    dc->DrawText(text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    x = textRect.right + marker;
  }
  dc->SetTextColor(savedText);
  if (old != nullptr) dc->SelectObject(old);
}

void CTickBAChartWnd::DrawPlot(CDC* dc) {
  CRect whole = m_plot;
  whole.UnionRect(m_plot, m_histogram);
  CDrawFunc::DrawChartBorder(dc, whole, Colour(kColorBorder));
  CRect inside = whole;
  inside.DeflateRect(1, 1);
  if (!inside.IsRectEmpty()) dc->FillSolidRect(inside, Colour(kColorPlot));
  dc->SetBkMode(TRANSPARENT);
}

void CTickBAChartWnd::DrawValueGrid(CDC* dc) {
  const int f = GetFontHeight(dc, kFontDigits, TRUE, FALSE);
  if (m_plot.Height() * 3 <= 4 * f) return;
  const double low = m_records.GetLow(), high = m_records.GetHigh();
  const double lowPrime = std::max(low, 0.0), highPrime = std::max(high, std::fabs(low));
  CTickModeData* data = GetModeData();
  CFontRef font = data->GetSmallerFontRef(kFontDigits);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetTextColor(Colour(kColorText));
  int lastY = m_plot.bottom + f + 1;
  for (int k = 0; k <= kGridLevels; ++k) {
    const double value = lowPrime + k * (highPrime - lowPrime) / kGridLevels;
    int y = high > 0 ? static_cast<int>(m_plot.bottom - m_plot.Height() * value / high) : m_plot.bottom;
    y = std::clamp(y, static_cast<int>(m_plot.top), static_cast<int>(m_plot.bottom));
    if (lastY - y < f + 1) continue;
    if (k < kGridLevels) {
      if (y - m_plot.top < f + 1) continue;
      CDrawFunc::DrawArtLine(dc, CPoint(m_plot.left + 1, y), CPoint(m_plot.right, y), kArtPatternDot,
                             Colour(kColorGrid), Colour(kColorBack));
    }
    const std::string label = GridLabel(low + k * (high - low) / kGridLevels);
    CRect rect(m_labelColumn.left, y - f / 2, m_plot.left - kLabelPad, y - f / 2 + f);
    dc->DrawText(label, rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_valueLabels.push_back(label);
    lastY = y;
  }
  if (old != nullptr) dc->SelectObject(old);
}

void CTickBAChartWnd::DrawTimeAxis(CDC* dc) {
  CTickModeData* data = GetModeData();
  CFontRef font = data->GetSmallerFontRef(kFontDigits);
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(Colour(kColorBack));
  dc->SetTextColor(Colour(kColorHours));
  const int sessions = std::max(m_records.GetLoadedSessions(), 1);
  int lastRight = -1 << 30;
  int previousEndHour = -1;
  for (int s = 0; s < sessions; ++s) {
    const int start = m_records.GetSessionStart(s), end = m_records.GetSessionEnd(s);
    const int firstHour = (start + kSecondsPerHour - 1) / kSecondsPerHour;
    const int lastHour = end / kSecondsPerHour;
    bool firstOfSession = true;
    for (int hour = s == 0 ? firstHour : start / kSecondsPerHour; hour <= lastHour; ++hour) {
      const bool sessionFirst = firstOfSession;
      firstOfSession = false;
      // A label equal to the previous session's end hour is left out, as is the boundary of two sessions.
      if (s > 0 && (hour == previousEndHour || (sessions == 2 && sessionFirst))) continue;
      const std::string text = StrFormat("%d:00", hour);
      const int x = m_records.MinuteToX(hour * kSecondsPerHour, m_plot);
      const int width = dc->GetTextExtent(text).cx;
      CRect rect(x - width / 2, m_timeBand.top, x - width / 2 + width, m_timeBand.bottom);
      if (rect.left < lastRight) continue;
      dc->DrawText(text, rect, DT_CENTER | DT_TOP | DT_SINGLELINE);
      m_hourLabels.push_back(text);
      lastRight = rect.right;
      const bool axisFirst = m_hourLabels.size() == 1;
      if (!axisFirst && !sessionFirst)
        CDrawFunc::DrawArtLine(dc, CPoint(x, m_plot.top + 1), CPoint(x, m_histogram.bottom - 1), kArtPatternDot,
                               Colour(kColorGrid), Colour(kColorBack));
    }
    previousEndHour = lastHour;
  }
  if (old != nullptr) dc->SelectObject(old);
}

void CTickBAChartWnd::DrawDiffBars(CDC* dc, const CRect& clip) {
  const auto& records = m_records.GetRecords();
  const int largest = m_records.GetLargestDifference();
  const int half = m_histogram.Height() / 2;
  const int middle = m_histogram.bottom - half;
  if (records.empty() || half <= 0) return;
  const int start = m_barCache.record >= 0 && clip.left >= m_barCache.x ? m_barCache.record : 0;
  for (int k = start; k < static_cast<int>(records.size()); ++k) {
    const BAMinuteRecord& r = records[static_cast<size_t>(k)];
    if (r.minute < 1 || r.minute > m_records.GetSessionEnd(0)) continue;
    const int length =
        largest > 0 ? std::min(static_cast<int>(std::fabs(r.difference) * half / largest), half) : 0;
    if (length == 0) continue;
    const int x = RecordX(k);
    const CRect bar = r.difference >= 0 ? CRect(x, middle - length, x + 1, middle)
                                         : CRect(x, middle, x + 1, middle + length);
    CDrawFunc::DrawChartBorder(dc, bar, Colour(r.difference >= 0 ? kColorDiffUp : kColorDiffDown));
    ++m_drawnBars;
  }
}

void CTickBAChartWnd::DrawLines(CDC* dc, const CRect& clip) {
  const auto& records = m_records.GetRecords();
  if (m_records.GetHigh() <= 0 || m_plot.Height() < kLeastLinePlot || records.empty()) return;
  const bool third = CBAMinuteRecords::HasThirdSeries(SymbolType());
  const int width = std::max(1, GetModeData()->GetLineWidth());
  const int colours[3] = {kColorLine1, kColorLine2, kColorLine3};
  const int start = m_lineCache.record >= 0 && clip.left >= m_lineCache.x ? m_lineCache.record : 0;
  for (int series = 0; series < (third ? 3 : 2); ++series) {
    auto valueOf = [series](const BAMinuteRecord& r) {
      return series == 0 ? r.value1 : series == 1 ? r.value2 : r.value3;
    };
    std::vector<CPoint> points;
    points.reserve(records.size() - static_cast<size_t>(start) + 1);
    if (start == 0) points.emplace_back(m_plot.left + 1, m_records.ValueToY(0, m_plot));
    for (int k = start; k < static_cast<int>(records.size()); ++k)
      points.emplace_back(RecordX(k), m_records.ValueToY(valueOf(records[static_cast<size_t>(k)]), m_plot));
    CPen pen(PS_SOLID, width, Colour(colours[series]));
    CPen* old = dc->SelectObject(&pen);
    if (points.size() >= 2) dc->Polyline(points.data(), static_cast<int>(points.size()));
    dc->SelectObject(old);
    m_drawnLines.push_back(std::move(points));
  }
}

void CTickBAChartWnd::DrawTools(CDC* dc) {
  CRect whole = m_plot;
  whole.UnionRect(m_plot, m_histogram);
  DrawToolsByKeyPrefix(dc, kToolFreq, "0", &whole);
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return;
  if (mgr->GetCurToolType() == kToolTypeInspector && FindOwnerPane() != nullptr) return;
  mgr->TrackCurTool(this, dc, FALSE);
}
