#include "tick/benchmark/BenchMarkWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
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

constexpr const char* kDefaultBenchmark = "TSE.TW";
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
constexpr UINT kTableRows[4] = {39011, 39012, 39001, 40443};
constexpr int kTableFields[3][3] = {{40, 41, 117}, {42, 43, 118}, {97, 98, 119}};
constexpr int kTableColours[3] = {kColorUp, kColorDown, kColorEven};
constexpr double kTableVolumeUnit = 10000, kTableAverageUnit = 100;
constexpr int kIndexType = 2;
constexpr int kTitleGap = 2;
// Split modes take three levels each side of the reference; the linear mode seven.
constexpr int kSplitLevels = 3, kLinearLevels = 7;
constexpr int kLabelHeightPercent = 108;
constexpr int kSecondsPerHour = 3600;
constexpr int kPlotInset = 3;
// A new tick repaints its columns and this many pixels either side.
constexpr int kStripMargin = 2;

bool IsPriceLabelType(int symbolType) {
  return symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 8 || symbolType == 11;
}

}  // namespace

CBenchMarkWnd::CBenchMarkWnd() : m_subscription(std::make_unique<CStockkeyPoolMgr>()) {}
CBenchMarkWnd::~CBenchMarkWnd() { m_subscription->ClearPoolStockKey(); }

std::string CBenchMarkWnd::ChooseBenchmark(const CTickModeData* settings) {
  if (settings == nullptr) return kDefaultBenchmark;
  const std::shared_ptr<CBenchList> list = settings->GetBenchmarkList(settings->GetBenchmarkIndex());
  // The first item is the benchmark whether it is shown or not.
  if (list != nullptr && list->GetCount() > 0 && !list->GetSymbol(0).empty()) return list->GetSymbol(0);
  return kDefaultBenchmark;
}

std::string CBenchMarkWnd::GetBenchmarkID() const { return m_key != nullptr ? m_key->GetSymbolID() : std::string(); }

COLORREF CBenchMarkWnd::Colour(int index) const {
  const CColorSet* colours = GetColorSet();
  return colours != nullptr ? colours->GetColor(index) : 0;
}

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
  m_firstTick = -1;
  m_max = m_min = 0;
  const std::string symbol = ChooseBenchmark(GetModeData());
  m_key = CTickChartBenchmark::MakeKey(symbol, {kTickFrequency});
  auto fresh = std::make_unique<CStockkeyPoolMgr>();
  if (m_key != nullptr) {
    m_key->UpdateQuote();
    if (fresh->AddPoolStockKey(symbol, 0, 0, 1, 1) == nullptr)
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "benchmark board: %s cannot be subscribed", symbol.c_str());
  }
  m_subscription = std::move(fresh);
  if (m_key == nullptr) return;
  const CTickModeData* settings = GetModeData();
  const int type = m_key->GetAttr().GetSymbolType();
  m_tickAxis = benchboard::UsesTickAxis(settings != nullptr ? settings->GetChart() : 0, type, symbol);
  m_sessions = benchboard::ReadSessions(m_key->GetTradeTime(0), m_key->GetTradeTime(1),
                                       benchboard::ExtendsSessions(settings != nullptr && settings->GetShowBenchmark(), type));
  ComputeRange();
}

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
  for (int t = std::max(m_tickAxis ? m_firstTick : 0, 0); t < n; ++t) {
    const int price = m_key->GetTickField(kTickFrequency, t, kFieldLast);
    if (price == kMissingInt || price <= 0) continue;
    in.high = in.hasTicks ? std::max(in.high, price) : price;
    in.low = in.hasTicks ? std::min(in.low, price) : price;
    in.hasTicks = true;
  }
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
    ComputeRange();
  }
  Invalidate();
}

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
  if (type < kHqsSymbolTable || type > kHqsListQuote) return;
  // A new symbol table or symbol: the benchmark is resolved and read again.
  if (type < kHqsQuote) {
    Reload();
    RepaintOrDefer();
    return;
  }
  m_key->UpdateQuote();
  m_key->UpdateTick(kTickFrequency, 0, 0);
  if (type != kHqsListQuote && !m_key->IsTickUpdated(kTickFrequency) && !m_key->IsQuoteUpdated()) return;
  const int max = m_max, min = m_min;
  ComputeRange();
  // While the range stays, a new tick repaints the read-out above the chart and the plot's strip around it.
  const CRect strip = NewTickStrip();
  if (type == kHqsListQuote || max != m_max || min != m_min || strip.IsRectEmpty() || m_tickAxis ||
      IsParentPaneActive()) {
    RepaintOrDefer();
    return;
  }
  CRect readout;
  GetClientRect(&readout);
  readout.bottom = m_plot.top;
  InvalidateRect(&readout, FALSE);
  InvalidateRect(&strip, FALSE);
}

void CBenchMarkWnd::OnDestroy() {
  m_subscription->ClearPoolStockKey();
  m_key.reset();
  CTickChildWnd::OnDestroy();
}

void CBenchMarkWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  m_pixelsPerTick = cx <= 0 || cy <= 0 ? 1 : benchboard::PixelsPerTick(cx);
}

CRect CBenchMarkWnd::NewTickStrip() const {
  if (m_key == nullptr || m_plot.IsRectEmpty() || m_tickAxis) return CRect();
  const int n = m_key->GetTickCurrentIndex(kTickFrequency);
  if (n < 2) return CRect();
  auto x = [&](int t) {
    return benchboard::TimeToX(m_sessions, m_key->GetTickField(kTickFrequency, t, kTickFieldTime), m_plot.left,
                               m_plot.right);
  };
  const int newest = x(n - 1);
  // The previous distinct column of the newest ticks.
  int previous = newest;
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
  if (over != m_titleHover) {
    m_titleHover = over;
    InvalidateRect(&m_titleRect, FALSE);
    UpdateWindow();
  }
  CTickChildWnd::OnMouseMove(flags, point);
}

LRESULT CBenchMarkWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSELEAVE && m_titleHover) {
    m_titleHover = false;
    InvalidateRect(&m_titleRect, FALSE);
    UpdateWindow();
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CBenchMarkWnd::OnLButtonDown(UINT flags, CPoint point) {
  CTickPaneWnd* pane = FindOwnerPane();
  if (m_key != nullptr && pane != nullptr && m_titleRect.PtInRect(point)) pane->SyncSymbol(m_key->GetSymbolID(), "", FALSE);
  CTickChildWnd::OnLButtonDown(flags, point);
}

void CBenchMarkWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  CTickPaneWnd* pane = FindOwnerPane();
  if (m_key != nullptr && pane != nullptr && m_titleRect.PtInRect(point)) {
    pane->SyncSymbol(m_key->GetSymbolID(), "", TRUE);
    return;
  }
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

std::string CBenchMarkWnd::PriceText(int price) const {
  if (m_key == nullptr || price == kMissingInt) return "--";
  return m_key->GetAttr().GetPriceString(price);
}

std::string CBenchMarkWnd::LabelText(int price) const {
  if (m_key == nullptr || price == kMissingInt) return "--";
  const CStockAttr& attr = m_key->GetAttr();
  if (!benchboard::IsIndexLike(attr.GetSymbolType())) return attr.GetPriceString(price);
  // An index keeps the decimals its unit of four digits leaves.
  int unitDigits = 0;
  for (int u = benchboard::IndexUnit(m_min); u >= 10; u /= 10) ++unitDigits;
  const int decimals = std::max(0, attr.GetDecimalPt() - unitDigits);
  return StrFormat("%.*f", decimals, price / std::pow(10.0, attr.GetDecimalPt()));
}

std::string CBenchMarkWnd::FieldText(int field) const {
  if (m_key == nullptr) return "--";
  std::string text;
  const int value = m_key->GetFieldString(field, text, 0);
  if (value == kMissingInt) return "--";
  if (field == kFieldLast && value == 0) return "--";
  if (field == kFieldLast || field == kFieldReference || field == kFieldLimitUp || field == kFieldLimitDown)
    return PriceText(value);
  if (field == kFieldChange) return (value > 0 ? "+" : "") + PriceText(value);
  return text.empty() ? StrFormat("%d", value) : text;
}

int CBenchMarkWnd::DrawTitle(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetLargerFontRef(kTextFace);
  if (!font) return 0;
  const std::string id = m_key->GetSymbolID();
  const std::string name = GetSymbolDisplayName(id, GetSymbolExchange(id), settings->GetShowSymbolID() != 0, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const CSize size = dc->GetTextExtent(name);
  m_titleRect = CRect(area.left, area.top, std::min(area.right, area.left + size.cx), area.top + size.cy + kTitleGap);
  dc->SetTextColor(GetSymbolColor(id, GetColorSet()));
  CRect box = m_titleRect;
  dc->DrawText(name, &box, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc->SelectObject(old);
  // Hovered: underlined one pixel below the text, as a link.
  if (m_titleHover)
    dc->FillSolidRect(CRect(m_titleRect.left, area.top + size.cy + 1, m_titleRect.right, area.top + size.cy + 2),
                      GetSymbolColor(id, GetColorSet()));
  return m_titleRect.Height();
}

int CBenchMarkWnd::DrawReadout(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  if (!labels || !digits) return 0;
  const int type = m_key->GetAttr().GetSymbolType();
  auto label = [&](int field) {
    switch (field) {
      case 48: return LoadString(IsPriceLabelType(type) ? kStrPriceIndex : kStrPrice);
      case 78: return LoadString(kStrChange);
      case 51: return LoadString(kStrVolume);
      case 47: return LoadString(kStrTime);
      case 79: return LoadString(kStrRatio);
      case 52: return LoadString(kStrTotal);
      default: return std::string();
    }
  };
  const int reference = m_key->GetField(kFieldReference);
  auto colour = [&](int field) {
    const int v = m_key->GetField(field);
    if (field == kFieldLast) {
      if (v == kMissingInt || reference == kMissingInt || reference == 0) return kColorText;
      return v > reference ? kColorUp : v < reference ? kColorDown : kColorEven;
    }
    if (field == kFieldChange) return v == kMissingInt || v == 0 ? kColorEven : v > 0 ? kColorUp : kColorDown;
    return kColorText;
  };
  const int rowHeight = std::max(labels->CalcTextSizeCached(dc, "國").cy, digits->CalcTextSizeCached(dc, "9").cy);
  const int cellWidth = area.Width() / 3;
  for (int row = 0; row < 2; ++row) {
    const int top = area.top + row * rowHeight;
    if (top + rowHeight > area.bottom) break;
    for (int c = 0; c < 3; ++c) {
      const int field = kReadoutFields[row][c];
      CRect cell(area.left + c * cellWidth, top, area.left + (c + 1) * cellWidth - 4, top + rowHeight);
      CFont* old = dc->SelectObject(&labels->GetFont());
      dc->SetTextColor(Colour(kColorText));
      dc->DrawText(label(field), &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      dc->SelectObject(&digits->GetFont());
      dc->SetTextColor(Colour(colour(field)));
      dc->DrawText(FieldText(field), &cell, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      dc->SelectObject(old);
    }
  }
  return 2 * rowHeight;
}

int CBenchMarkWnd::DrawTable(CDC* dc, const CRect& area) {
  CTickModeData* settings = GetModeData();
  CFontRef labels = settings->GetFontRef(kTextFace), digits = settings->GetFontRef(kDigitFace);
  if (!labels || !digits) return 0;
  const int rowHeight = std::max(labels->CalcTextSizeCached(dc, "國").cy, digits->CalcTextSizeCached(dc, "9").cy);
  const int columnWidth = area.Width() / 4;
  auto cell = [&](int column, int row) {
    return CRect(area.left + column * columnWidth, area.top + row * rowHeight, area.left + (column + 1) * columnWidth - 4,
                 area.top + (row + 1) * rowHeight);
  };
  auto text = [&](CFontRef font, const std::string& s, CRect box, int colour, UINT align) {
    CFont* old = dc->SelectObject(&font->GetFont());
    dc->SetTextColor(Colour(colour));
    dc->DrawText(s, &box, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    dc->SelectObject(old);
  };
  for (int c = 0; c < 3; ++c) text(labels, LoadString(kTableColumns[c]), cell(c + 1, 0), kColorText, DT_RIGHT);
  for (int r = 0; r < 4; ++r) text(labels, LoadString(kTableRows[r]), cell(0, r + 1), kColorText, DT_LEFT);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) text(digits, FieldText(kTableFields[r][c]), cell(c + 1, r + 1), kTableColours[r], DT_RIGHT);
  for (int c = 0; c < 3; ++c) {
    const int a = m_key->GetField(kTableFields[0][c]), b = m_key->GetField(kTableFields[1][c]);
    std::string diff = "--";
    int colour = kColorEven;
    if (a != kMissingInt && b != kMissingInt) {
      const double d = (a - b) / (c == 2 ? kTableAverageUnit : kTableVolumeUnit);
      diff = StrFormat("%+.2f", d);
      colour = d > 0 ? kColorUp : d < 0 ? kColorDown : kColorEven;
    }
    text(digits, diff, cell(c + 1, 4), colour, DT_RIGHT);
  }
  m_tableDrawn = true;
  return 5 * rowHeight;
}

std::vector<int> CBenchMarkWnd::GridValues(int mode, int labelHeight) const {
  std::vector<int> values;
  const int r = Reference();
  if (m_max <= m_min || labelHeight <= 0) return values;
  const int steps = std::max(1, (m_plot.Height() - labelHeight / 2 - 1) / (labelHeight + 1));
  const int spread = m_key != nullptr ? std::max(1, m_key->GetAttr().FindSpread(r > 0 ? r : m_min)) : 1;
  const bool indexLike = benchboard::IsIndexLike(m_key->GetAttr().GetSymbolType());
  const int unit = benchboard::IndexUnit(m_min);
  auto stepFor = [&](int distance, int limit) {
    int step = spread * std::max(1, (distance / spread + steps - 1) / steps);
    while (distance / step > limit) step += spread;
    // An index steps in whole units of its four digits.
    if (indexLike) step = std::max(unit, (step + unit / 2) / unit * unit);
    return step;
  };
  // The ends (and the reference) first: a step's label too near one of them gives way to it.
  if (mode == 3 || r <= m_min || r >= m_max) {
    values = {m_max, m_min};
    const int step = stepFor(m_max - m_min, kLinearLevels);
    for (int v = m_min + step; v < m_max; v += step) values.push_back(v);
    return values;
  }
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
  const std::string upText = LabelText(m_key->GetField(kFieldLimitUp));
  const std::string downText = LabelText(m_key->GetField(kFieldLimitDown));
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(OPAQUE);
  std::vector<CRect> placed;
  if (mode != 3) {
    const int y0 = benchboard::ReferenceY(m_max, m_min, r, m_plot.top, m_plot.bottom);
    CDrawFunc::DrawArtLine(dc, CPoint(m_plot.left + 1, y0), CPoint(m_plot.right, y0), kArtPatternDash,
                           Colour(kColorReferenceLine), Colour(kColorBack));
  }
  for (int price : GridValues(mode, h)) {
    const int y = benchboard::PriceToY(price, m_max, m_min, r, mode, m_plot.top, m_plot.bottom);
    CRect box(column.left, y - h / 2, column.right, y - h / 2 + h);
    bool clash = false;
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
    if (price != r && y > m_plot.top + kPlotInset)
      CDrawFunc::DrawArtLine(dc, CPoint(m_plot.left + 1, y), CPoint(m_plot.right, y), kArtPatternDot, Colour(kColorGrid),
                             Colour(kColorBack));
  }
  dc->SelectObject(old);
}

void CBenchMarkWnd::DrawTimeLabels(CDC* dc, const CRect& strip) {
  if (m_tickAxis) return;
  CTickModeData* settings = GetModeData();
  CFontRef font = settings->GetSmallerFontRef(kDigitFace);
  if (!font) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const int gap = std::max(3, static_cast<int>(font->CalcTextSizeCached(dc, "0").cx));
  int lastRight = -1000000;
  const int starts[2] = {m_sessions.start1, m_sessions.start2}, ends[2] = {m_sessions.end1, m_sessions.end2};
  for (int s = 0; s < 2; ++s) {
    if (starts[s] == ends[s]) continue;
    int first = (starts[s] + kSecondsPerHour - 1) / kSecondsPerHour;
    if (s == 1 && m_sessions.end1 % 86400 == m_sessions.start2 % 86400) ++first;
    for (int hour = first; hour <= ends[s] / kSecondsPerHour; ++hour) {
      const int x = benchboard::TimeToX(m_sessions, hour * kSecondsPerHour, m_plot.left, m_plot.right);
      if (x > m_plot.left + 1 && x < m_plot.right - 1)
        CDrawFunc::DrawArtLine(dc, CPoint(x, m_plot.top + 1), CPoint(x, m_plot.bottom), kArtPatternDot, Colour(kColorGrid),
                               Colour(kColorBack));
      const std::string text = StrFormat("%d:00", hour);
      const CSize size = dc->GetTextExtent(text);
      CRect box(x - size.cx / 2, strip.top, x - size.cx / 2 + size.cx, strip.top + size.cy);
      if (box.left <= lastRight + gap || box.right > strip.right) continue;
      lastRight = box.right;
      dc->SetTextColor(Colour(kColorHour));
      dc->SetBkColor(Colour(kColorBack));
      dc->DrawText(text, &box, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
      dc->FillSolidRect(CRect(x, m_plot.bottom, x + 1, m_plot.bottom + size.cy / 2), Colour(kColorHour));
    }
  }
  dc->SelectObject(old);
}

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
    dc->MoveTo(column, y(r > 0 ? r : m_min));
    int lowY = 0, highY = 0, lastY = 0;
    bool open = false;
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
      if (x <= 0 || py <= 0 || x < column) continue;
      if (x != column || !open) {
        close();
        dc->LineTo(x, py);
        column = x;
        lowY = highY = py;
        open = true;
      }
      lowY = std::max(lowY, py);
      highY = std::min(highY, py);
      lastY = py;
    }
    close();
  }
  dc->SelectObject(old);
}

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
  if (plot.Width() < 3 * hhmm.cy || plot.Height() < hhmm.cy) return;
  const int r = Reference();
  int labelWidth = 0;
  for (int price : {m_max, m_min, r})
    if (price > 0) labelWidth = std::max(labelWidth, static_cast<int>(font->CalcTextSizeCached(dc, LabelText(price)).cx));
  if (labelWidth == 0) labelWidth = font->CalcTextSizeCached(dc, "00.00").cx;
  const CRect column(plot.left, plot.top - hhmm.cy / 2, plot.left + std::max(labelWidth, 2), plot.bottom + hhmm.cy / 2);
  plot.left = column.right + kPlotInset;
  plot.right -= kPlotInset;
  m_plot = plot;
  if (m_tickAxis) {
    const int n = m_key->GetTickCurrentIndex(kTickFrequency);
    const int capacity = ((plot.Width() * 80 - 80) / 100 - 1) / m_pixelsPerTick;
    if (n < capacity) m_firstTick = 0;
    else if (m_firstTick < 0 || n - m_firstTick >= (plot.Width() - 1) / m_pixelsPerTick) m_firstTick = std::max(0, n - capacity);
  }
  dc->FillSolidRect(plot, Colour(kColorPlot));
  DrawTimeLabels(dc, CRect(plot.left - hhmm.cx / 2, strip.top, strip.right, strip.bottom));
  const int mode = m_max > m_min ? benchboard::DrawMode(m_max, m_min, r) : 3;
  if (m_max > m_min) DrawPriceLabels(dc, column, mode);
  CDrawFunc::DrawChartBorder(dc, plot, Colour(kColorBorder));
  DrawPriceLine(dc, mode);
}

void CBenchMarkWnd::Paint(CDC* dc, bool /*background*/) {
  CRect client;
  GetClientRect(&client);
  m_labels.clear();
  m_tableDrawn = false;
  dc->FillSolidRect(client, Colour(kColorBack));
  if (m_key == nullptr || GetModeData() == nullptr) return;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(Colour(kColorValueText));
  CRect area = client;
  area.top += DrawTitle(dc, area) + kTitleGap;
  area.top += DrawReadout(dc, area);
  if (m_key->GetAttr().GetSymbolType() == kIndexType) area.top += DrawTable(dc, area);
  dc->FillSolidRect(area, Colour(kColorBack));
  DrawChart(dc, area);
}

void CBenchMarkWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect&, const CRect&) { Paint(target, false); });
}

void CBenchMarkWnd::DrawBackground(CDC* dc, int /*scale*/) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  Paint(dc, true);
}
