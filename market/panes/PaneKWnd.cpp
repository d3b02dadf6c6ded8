/*
 * Keeps a small chart of daily bars in step with its owner's symbol, settings, window size and
 * data notifications. Changes of symbol, settings or width lead to Reload, whose steps run in a
 * fixed order because later ones read what earlier ones left: settings copy, layout, bar range,
 * overlays, value scale, time labels. New ticks take the shorter path of OnNewTicks, which reuses
 * the layout and may repaint a single column. Painting loads nothing: it draws from the
 * rectangles, the range and the chart object, so these must be current before the window is
 * invalidated.
 */
#include "market/panes/PaneKWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/TAObj.h"
#include "tick/StripButtonIcons.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

using namespace tickk;

namespace {

// The payload of a data notification: a 16-bit frequency code at byte 20 and another at byte 22.
constexpr size_t kNotifyFirstFreq = 20, kNotifySecondFreq = 22;
// Notifications that reload: a listed item changed, history of a frequency came, history of a mapped code came.
constexpr int kNotifyItem = 8, kNotifyFreqData = 9, kNotifyMappedFreqData = 10;
// The value range starts wider than any price, so the visible bars set it.
constexpr double kRangeStartTop = -1e8, kRangeStartBottom = 1e8;

// The pointer belongs to the font behind the reference, so the caller keeps that reference alive
// while the font is in use, as Paint does with its local digits.
CFont* FontOf(const CFontRef& font) { return font != nullptr ? &font->GetFont() : nullptr; }

}  // namespace

CPaneKWnd::CPaneKWnd() = default;
CPaneKWnd::~CPaneKWnd() = default;

int CPaneKWnd::GetKFreqForSymbol(const CStockKey* key, int freq) { return CTAObj::GetDataFreq(key, freq); }

// ---- Creation and settings -------------------------------------------------------------------------------------

int CPaneKWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The base window comes first; -1 from here or from the icon load makes the window's creation
  // fail.
  if (CPaneChildWnd::OnCreate(createStruct) == -1) return -1;
  m_icons = std::make_unique<CStripButtonIcons>();
  if (!m_icons->Load("CPaneKWnd")) return -1;
  m_taObj = std::make_unique<CTAObj>();
  m_settings = std::make_unique<CTickModeData>();
  // A false result is no failure here: without the owner's settings the copy keeps its defaults,
  // and Reload syncs again before it loads.
  SyncSettings();
  // The chart object gets the address of the window's own copy. SyncSettings assigns into that
  // same object instead of replacing it, so the address stays good.
  m_taObj->SetModeData(m_settings.get());
  return 0;
}

bool CPaneKWnd::SyncSettings() {
  CTickModeData* owner = GetModeData();
  if (owner == nullptr || m_settings == nullptr) return false;
  *m_settings = *owner;
  // Must follow the assignment, which has just overwritten the copy's frequency with the owner's.
  m_settings->SetFreqType(kDaily);
  return true;
}

// An empty rectangle leaves the earlier layout in place. A missing digit font still gives a
// layout, with a label sample of 0 by 0.
void CPaneKWnd::CalcLayout(const CRect& rect) {
  if (m_settings == nullptr || rect.IsRectEmpty()) return;
  const CFontRef font = m_settings->GetSmallerFontRef(kDigitFont);
  CSize sample(0, 0);
  if (font != nullptr) {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    sample = font->CalcTextSizeCached(&screen, kAxisSample);
  }
  m_rects = CTickKLayout::Layout(rect, sample);
  // No sub-charts and no button: the main chart takes the whole chart area.
  m_rects.area[0] = m_rects.chart;
  m_rects.area[1].SetRectEmpty();
  m_rects.button.SetRectEmpty();
}

// ---- Loading ---------------------------------------------------------------------------------------------------

BOOL CPaneKWnd::Reload(int freq, BOOL reload) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || m_taObj == nullptr || !SyncSettings()) return FALSE;
  m_taObj->SetModeData(m_settings.get());
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  // Worked out on a copy, so a load that fails returns with m_range still describing the bars
  // loaded before. Reset takes the chart width, which is why CalcLayout has to run first.
  CTickKRange range = m_range;
  range.Reset(!client.IsRectEmpty(), m_rects.chart.Width(), CFrequencyUtility::IsTick(freq));
  if (!TickKLoadRange(*m_taObj, GetColorSet(), m_chartKey.For(key), freq, reload, range)) return FALSE;
  m_range = range;
  m_taObj->ClearIndicatorOutputs();
  if (!m_taObj->CalcMainChartTA(key, m_range.first, m_range.last)) return FALSE;
  BOOL changed = FALSE;
  if (!UpdateValueScale(changed)) return FALSE;
  LayoutTimeAxis(TRUE);
  return TRUE;
}

// Reports in changed whether the range grew past the stored one on either side; a narrower range
// is stored too but not reported. With 90 to 110 stored, 95 to 112 sets changed because 112 is
// above 110, while 95 to 105 does not.
BOOL CPaneKWnd::UpdateValueScale(BOOL& changed) {
  changed = FALSE;
  CStockKey* key = GetStockKey();
  if (key == nullptr || m_settings == nullptr || m_taObj == nullptr) return FALSE;
  // LayoutTimeAxis reads this offset, so the scale is updated before the labels are laid out.
  m_leftOffset = m_range.BarOffset(m_taObj->GetBarCount(), m_rects.chart.Width());
  double top = kRangeStartTop, bottom = kRangeStartBottom;
  m_taObj->CalcMainChartRange(key, m_settings.get(), m_rects.area[0], m_range.last, top, bottom, true, false, false);
  changed = top > m_high || bottom < m_low ? TRUE : FALSE;
  m_high = top;
  m_low = bottom;
  return TRUE;
}

void CPaneKWnd::LayoutTimeAxis(BOOL relabel) {
  if (m_settings == nullptr || m_taObj == nullptr || m_rects.chart.IsRectEmpty()) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_taObj->BuildCompactTimeLabels(&dc, m_settings.get(), kTextFont, m_rects.chart, m_rects.timeAxis.right,
                                  m_leftOffset, relabel != FALSE);
}

// ---- The owner's calls -----------------------------------------------------------------------------------------

void CPaneKWnd::RepaintRequest() {
  // While the parent pane is active the repaint is only marked as pending; otherwise the window is
  // invalidated at once.
  if (IsParentPaneActive()) SetRedrawPending(TRUE);
  else Invalidate();
}

void CPaneKWnd::OnSymbolChanged() {
  if (GetStockKey() != nullptr && GetModeData() != nullptr) Reload(kDaily, FALSE);
  SetAtLatest(TRUE);
  // Done without a symbol too: Paint then clears the former symbol's chart to the plain
  // background.
  Invalidate();
}

void CPaneKWnd::OnSettingsChanged() {
  SyncSettings();
  CRect client;
  GetClientRect(&client);
  // Reload lays out as well, but it gives up before that step when there is no symbol, and Paint
  // fills the chart rectangle even then.
  CalcLayout(client);
  if (GetStockKey() != nullptr && GetModeData() != nullptr) Reload(kDaily, FALSE);
  Invalidate();
}

void CPaneKWnd::OnActivateChild(int flag) {
  if (flag == 0 || GetStockKey() == nullptr || GetModeData() == nullptr) return;
  if (Reload(kDaily, TRUE)) RepaintRequest();
}

void CPaneKWnd::RedrawNow() {
  if (GetStockKey() != nullptr && GetModeData() != nullptr) Reload(kDaily, TRUE);
  Invalidate();
}

BOOL CPaneKWnd::IsChartWnd() { return TickKCursorInside(*this); }

void CPaneKWnd::OnSize(UINT type, int cx, int cy) {
  CPaneChildWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || GetStockKey() == nullptr || GetModeData() == nullptr) return;
  CalcLayout(CRect(0, 0, cx, cy));
  // The width decides how many bars fit, so a new width needs a new load.
  if (cx != m_lastSize.cx) {
    if (Reload(kDaily, FALSE)) RepaintRequest();
  } else {
    // Only the height changed: the bars stay, their value scale follows the new height.
    BOOL changed = FALSE;
    // The changed flag goes unused here because the whole window is invalidated below.
    if (!UpdateValueScale(changed)) return;
  }
  m_lastSize = CSize(cx, cy);
  Invalidate();
}

void CPaneKWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  // From here on the key and the chart object exist, which OnNewTicks relies on without checking
  // the latter again.
  if (key == nullptr || GetModeData() == nullptr || concerned == 0 || m_taObj == nullptr) return;
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      key->UpdateTick(kTickSeries, 0, 0);
      if (Reload(kDaily, FALSE)) RepaintRequest();
      return;
    case kHqsQuote:
    case kNotifyItem:
      if (Reload(kDaily, FALSE)) RepaintRequest();
      return;
    case kHqsQuoteOrTick:
    case kHqsTick:
      // Trades go through the incremental path and not through a full reload.
      if (key->IsTickUpdated(kTickSeries)) OnNewTicks();
      return;
    case kHqsListQuote:
      if (TickKNotifyShort(payload, kNotifyFirstFreq) == kTickSeries && key->IsTickUpdated(kTickSeries) &&
          Reload(kDaily, FALSE))
        RepaintRequest();
      return;
    case kNotifyFreqData:
      if (TickKNotifyShort(payload, kNotifySecondFreq) == CStockKey::beta_From(kDaily) && Reload(kDaily, FALSE))
        RepaintRequest();
      return;
    case kNotifyMappedFreqData: {
      // The history may be kept under another frequency code than kDaily for this symbol. The
      // payload is compared with that mapped code, and the reload asks for it as well.
      const int freq = GetKFreqForSymbol(key, kDaily);
      if (TickKNotifyShort(payload, kNotifyFirstFreq) == CStockKey::beta_From(freq) && Reload(freq, FALSE)) RepaintRequest();
      return;
    }
    default:
      return;
  }
}

// Takes the new records into the loaded bars, then repeats the overlay, scale and label steps of
// Reload without copying settings or laying out again.
void CPaneKWnd::OnNewTicks() {
  CStockKey* key = GetStockKey();
  CTAStockKey* taKey = m_chartKey.For(key);
  if (taKey == nullptr) return;
  // Daily bars: a new day moves the shown bars by one.
  int added = 0;
  if (!TickKTakeNewRecords(*m_taObj, taKey, m_range, false, false, added)) return;
  m_taObj->ClearIndicatorOutputs();
  if (!m_taObj->CalcMainChartTA(key, m_range.first, m_range.last)) return;
  BOOL changed = FALSE;
  if (!UpdateValueScale(changed)) return;
  LayoutTimeAxis(FALSE);
  // Neither a new bar nor a wider range: only the newest bar's columns.
  CRect column;
  if (!TickKOnlyLatestChanged(*this, *m_taObj, m_rects.chart, changed, added, column)) return;
  // No erase is needed, since Paint fills the background itself.
  if (!column.IsRectEmpty()) InvalidateRect(&column, FALSE);
}

// ---- Painting --------------------------------------------------------------------------------------------------

void CPaneKWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetColorSet() == nullptr || m_settings == nullptr) return;
  PaintThroughHostDC(dc, [&](CDC* target, const CRect& client, const CRect&) { Paint(target, client); });
}

void CPaneKWnd::DrawBackground(CDC* dc, int /*scale*/) {
  if (dc == nullptr || GetStockKey() == nullptr || m_settings == nullptr) return;
  CRect client;
  GetClientRect(&client);
  Paint(dc, client);
}

// Both callers have checked m_settings, which is used here unchecked. m_drewBars is cleared first
// so that each early return leaves it false.
void CPaneKWnd::Paint(CDC* dc, const CRect& client) {
  m_drewBars = false;
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  dc->FillSolidRect(client, colours->GetColor(kColorBackground));
  dc->FillSolidRect(m_rects.chart, colours->GetColor(kColorChart));
  CStockKey* key = GetStockKey();
  if (key == nullptr || m_taObj == nullptr) return;
  m_leftOffset = m_range.BarOffset(m_taObj->GetBarCount(), m_rects.chart.Width());
  const CFontRef digits = m_settings->GetSmallerFontRef(kDigitFont);
  const CFontRef text = m_settings->GetSmallerFontRef(kTextFont);
  const int digitHeight = digits != nullptr ? digits->GetHeight() : 0;
  const int halfText = text != nullptr ? text->GetHeight() / 2 : 0;
  const CRect& main = m_rects.area[0];
  const COLORREF frame = colours->GetColor(kColorFrame);
  // Too small to chart, or nothing to chart: the main chart keeps its frame.
  if (main.Height() < digitHeight || m_rects.chart.Width() < kMinChartWidth || digits == nullptr ||
      m_taObj->GetBarCount() == 0) {
    if (!main.IsRectEmpty()) dc->Draw3dRect(main, frame, frame);
    return;
  }
  int first = -1, last = -1, end = 0;
  // Without a visible range both ends are -1, and the chart and the time axis are still drawn with
  // the same pair, so they agree on the bars shown.
  if (!m_taObj->GetVisibleRange(first, last, end)) first = last = -1;
  m_taObj->DrawKChart(TickKMainArgs(dc, key, m_rects, halfText, client, m_leftOffset, first, last, frame,
                                    FontOf(digits), m_settings->GetLineWidth()));
  m_taObj->DrawTimeAxis(dc, m_rects.timeAxis, m_leftOffset, first, last, colours->GetColor(kColorAxisText),
                        FontOf(digits));
  m_drewBars = true;
}
