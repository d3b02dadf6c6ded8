/*
 * Keeps a small K-line chart loaded, scaled and painted inside a tick pane. RecalcChart is the
 * full path: layout, range reset, record loading, indicators, scales with legends, then time
 * labels; each step reads what the one before left in m_rects, m_range or the chart object, so the
 * order is fixed. Live ticks take a shorter path at the end of OnDataNotify, which merges new
 * records and repaints as little as it can. PaintChart loads nothing and draws from that shared
 * state. The settings, reached through GetModeData, hold the chosen frequency, and ResolveFreq
 * turns it into the one shown.
 */
#include "tick/kwnd/TickKWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/TAObj.h"
#include "tick/StripButtonIcons.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/kwnd/TickKChartLoad.h"

using namespace tickk;

namespace {

// The payload of a data notification: the tick series at byte 20, a frequency code at byte 22.
constexpr size_t kNotifySeriesOffset = 20;
constexpr size_t kNotifyFreqOffset = 22;
constexpr int kNotifyListQuote = 6;
constexpr int kNotifyItem = 8;
constexpr int kNotifyFreqData = 9;
constexpr int kNotifyMappedFreqData = 10;
constexpr int kNotifySymbolChange = 2;
// The start range is inverted, top far below bottom, as is usual for a search of extremes: a first
// price of 25.3 is above -1e8 and below 1e8, so it can replace both ends.
constexpr double kRangeStartTop = -1e8;
constexpr double kRangeStartBottom = 1e8;

bool IsTickOrMinute(int freq) { return CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq); }

// A frequency that is not a minute one, daily bars included, maps to kTickSeries. OnDataNotify
// uses the result both to match list quotes and to ask whether a series has news.
int SeriesOf(int freq) { return CFrequencyUtility::IsMin(freq) ? kMinuteTickSeries : kTickSeries; }

// The CFont stays the property of the font object behind the reference, so a caller must keep its
// CFontRef alive while the pointer is in use, as PaintChart does with its local digits.
CFont* FontOf(const CFontRef& font) { return font != nullptr ? &font->GetFont() : nullptr; }

bool IsAdjustedCommand(UINT command) {
  return std::find(std::begin(kFreqCommandsAdjusted), std::end(kFreqCommandsAdjusted), command) !=
         std::end(kFreqCommandsAdjusted);
}

}  // namespace

// Constructor and destructor are defined here, where the classes held by the unique_ptr members
// are complete; the header only declares them, which is not enough to delete them.
CTickKWnd::CTickKWnd() = default;
CTickKWnd::~CTickKWnd() = default;

// ---- Layout ---------------------------------------------------------------------------------------------------

CSize CTickKWnd::AxisSample() const {
  CTickModeData* data = GetModeData();
  const CFontRef font = data != nullptr ? data->GetSmallerFontRef(kDigitFont) : nullptr;
  // Without settings or font the sample has no size, and the layout is worked out with a zero axis
  // sample.
  if (font == nullptr) return CSize(0, 0);
  CDC screen;
  // A memory DC compatible with the screen is enough for measuring, so no window DC is taken and
  // this also works before the window is shown.
  screen.CreateCompatibleDC(nullptr);
  return font->CalcTextSizeCached(&screen, kAxisSample);
}

// On failure m_rects keeps its former rectangles, so painting and hit tests go on with the last
// good layout.
bool CTickKWnd::Layout(const CRect& rect) {
  if (GetModeData() == nullptr) return false;
  m_rects = CTickKLayout::Layout(rect, AxisSample());
  return true;
}

void CTickKWnd::MoveButton() {
  if (m_button == nullptr || m_button->GetSafeHwnd() == nullptr) return;
  m_button->MoveWindow(m_rects.button, FALSE);
}

// Worked out afresh from the client rectangle instead of read from m_rects, so the answer fits the
// present window size even if no layout has run since it changed.
BOOL CTickKWnd::GetChartRect(CRect* rect, int) const {
  if (rect == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  *rect = CTickKLayout::Layout(client, AxisSample()).chart;
  return TRUE;
}

unsigned CTickKWnd::GetToolFlags() const { return kToolFlags; }

int CTickKWnd::GetAreaKey(int area, std::string& key) const {
  if (GetModeData() == nullptr) return 0;
  key = CTickKLayout::GetAreaKey(area);
  return 1;
}

int CTickKWnd::ParseAreaKey(const std::string& key, int) const { return CTickKLayout::ParseAreaKey(key); }

void CTickKWnd::NormalizeAreaKey(std::string& key) const { CTickKLayout::NormalizeAreaKey(key); }

int CTickKWnd::HitTestArea(CPoint point, void* areaInfo, BOOL) const {
  int hit = -1;
  // PtInRect leaves out the right and bottom edges, hence the extra pixel. If the main area ends
  // at y = 60 and the volume area starts there, a point at y = 60 lies in both widened rectangles
  // and the main area wins, being tested first.
  for (int i = 0; i < 2; ++i) {
    CRect area = m_rects.area[i];
    area.right += 1;
    area.bottom += 1;
    if (!m_rects.area[i].IsRectEmpty() && area.PtInRect(point)) {
      hit = i;
      break;
    }
  }
  // With an empty main rectangle a hit on the volume rectangle is reported as 0 instead of 1.
  if (hit > 0 && m_rects.area[0].IsRectEmpty()) --hit;
  // A caller that asks for the area's details gets -1 when they cannot be filled in, so a returned
  // index means areaInfo is usable.
  if (hit >= 0 && areaInfo != nullptr && !GetAreaInfo(hit, areaInfo)) return -1;
  return hit;
}

BOOL CTickKWnd::FormatAreaValue(int area, double value, std::string& out) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || m_taObj == nullptr) return FALSE;
  m_taObj->FormatChartValue(&key->GetAttr(), area, value, out);
  return TRUE;
}

// ---- Loading --------------------------------------------------------------------------------------------------

int CTickKWnd::ResolveFreq(const CStockKey* key) const {
  // Daily is the answer until OnCreate has made the chart object and while there are no settings,
  // so the menu code can ask without checking first.
  if (m_taObj == nullptr || GetModeData() == nullptr) return CFrequencyUtility::kDaily;
  return m_taObj->GetFreq(key);
}

CTAStockKey* CTickKWnd::TAKeyOf(CStockKey* key) const { return m_chartKey.For(key); }

BOOL CTickKWnd::RecalcChart(CStockKey* key, int freq, BOOL recalc) {
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr || m_taObj == nullptr) return FALSE;
  CRect client;
  // The layout precedes the range reset because the reset needs the width of the chart rectangle.
  GetClientRect(&client);
  Layout(client);
  m_range.Reset(!client.IsRectEmpty(), m_rects.chart.Width(), CFrequencyUtility::IsTick(freq));
  if (!TickKLoadRange(*m_taObj, GetColorSet(), TAKeyOf(key), freq, recalc, m_range)) return FALSE;
  // The changed flag is not used on this path: a full reload leaves the repaint to the caller.
  BOOL changed = FALSE;
  if (!CalcIndicators(key) || !UpdateScales(key, changed)) return FALSE;
  UpdateTimeAxis(TRUE);
  return TRUE;
}

BOOL CTickKWnd::CalcIndicators(CStockKey* key) {
  // A range whose last bar lies before its first holds no bars; there is nothing to compute, and
  // RecalcChart fails in turn.
  if (key == nullptr || m_range.last < m_range.first) return FALSE;
  // Outputs of the former range are cleared before anything is computed. The volume area's
  // indicators are computed only if the main ones succeeded.
  m_taObj->ClearIndicatorOutputs();
  return m_taObj->CalcMainChartTA(key, m_range.first, m_range.last) &&
                 m_taObj->CalcSubChartTA(key, m_range.first, m_range.last)
             ? TRUE
             : FALSE;
}

BOOL CTickKWnd::UpdateScales(CStockKey* key, BOOL& changed) {
  changed = FALSE;
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr) return FALSE;
  m_barOffset = m_range.BarOffset(m_taObj->GetBarCount(), m_rects.chart.Width());
  double top = kRangeStartTop, bottom = kRangeStartBottom;
  m_taObj->CalcMainChartRange(key, data, m_rects.area[0], m_range.last, top, bottom, true, false, false);
  // Only growth counts as a change. With 10.0 to 12.0 stored, a new top of 12.3 sets the flag; a
  // new range of 10.5 to 11.5 does not, yet it is stored below and becomes the measure for the
  // next call.
  if (top > m_mainMax || bottom < m_mainMin) changed = TRUE;
  m_mainMax = top;
  m_mainMin = bottom;
  // The legends are measured on a memory DC, since this runs outside painting as well, for example
  // from a data notification.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CStockAttr& attr = key->GetAttr();
  double volumeTop = kRangeStartTop, volumeBottom = kRangeStartBottom;
  int ticks = 0;
  m_taObj->CalcSubChartScale(&dc, key, data, kVolumeArea, m_rects.area[1], attr.GetDecimalPt(), volumeTop,
                             volumeBottom, ticks);
  if (volumeTop > m_volumeMax || volumeBottom < m_volumeMin) changed = TRUE;
  m_volumeMax = volumeTop;
  m_volumeMin = volumeBottom;
  // The main legend starts right of the frequency button.
  CRect legendArea = m_rects.area[0];
  legendArea.left += kButtonSize + kButtonInset;
  m_taObj->CalcMainChartTATitle(&dc, &attr, data, legendArea, attr.GetDecimalPt(), attr.GetSymbolType(),
                                m_legends[0]);
  m_taObj->CalcSubChartTATitleRect(&dc, &attr, data, m_rects.area[1], kVolumeArea, attr.GetDecimalPt(),
                                   attr.GetSymbolType(), m_legends[1]);
  return TRUE;
}

// Builds the labels for the bar offset UpdateScales has just set, so it must run after it. Reloads
// and height changes pass TRUE to relabel, merged live records pass FALSE.
void CTickKWnd::UpdateTimeAxis(BOOL relabel) {
  CTickModeData* data = GetModeData();
  if (data == nullptr || m_rects.chart.IsRectEmpty()) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_taObj->BuildCompactTimeLabels(&dc, data, kTextFont, m_rects.chart, m_rects.timeAxis.right, m_barOffset,
                                  relabel != FALSE);
}

// ---- The pane's calls -----------------------------------------------------------------------------------------

void CTickKWnd::Repaint() {
  // With an active parent pane only the pending flag is set and no paint is requested here;
  // otherwise the whole window is invalidated.
  if (IsParentPaneActive()) SetRedrawPending(TRUE);
  else Invalidate();
}

void CTickKWnd::OnSymbolChanged() {
  if (CStockKey* key = GetStockKey(); key != nullptr && GetModeData() != nullptr)
    RecalcChart(key, ResolveFreq(key), FALSE);
  // Done with or without a key: when the symbol is gone, the repaint leaves the bare background in
  // place of the old chart.
  SetAtLatest(TRUE);
  Invalidate();
}

void CTickKWnd::OnSettingsChanged() {
  CRect client;
  GetClientRect(&client);
  // RecalcChart lays out too, but it is skipped without a key. A changed font alters the axis
  // sample and with it the rectangles, so the layout and the button must follow in either case.
  Layout(client);
  MoveButton();
  if (CStockKey* key = GetStockKey(); key != nullptr && GetModeData() != nullptr)
    RecalcChart(key, ResolveFreq(key), FALSE);
  Invalidate();
}

void CTickKWnd::OnActivateChild(int flag) {
  // Zero means the window is being put away; the work is left until it is activated again, when
  // the chart is reloaded with the recalc flag set.
  if (flag == 0) return;
  if (CStockKey* key = GetStockKey(); key != nullptr && GetModeData() != nullptr)
    RecalcChart(key, ResolveFreq(key), TRUE);
  Repaint();
}

void CTickKWnd::RedrawNow() {
  if (CStockKey* key = GetStockKey(); key != nullptr && GetModeData() != nullptr) {
    SetAtLatest(TRUE);
    RecalcChart(key, ResolveFreq(key), TRUE);
  }
  Invalidate();
}

BOOL CTickKWnd::IsChartWnd() { return TickKCursorInside(*this); }

void CTickKWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr || concerned == 0 || m_taObj == nullptr) return;
  // The frequency shown decides which notifications matter, so it is resolved once before the
  // types are told apart.
  const int freq = ResolveFreq(key);
  switch (type) {
    case kHqsSymbolTable:
    case kNotifySymbolChange:
    case kHqsQuote:
    // These four types reload the chart whatever their payload says; the ones below first compare
    // a code in the payload with the frequency shown.
    case kNotifyItem:
      RecalcChart(key, freq, FALSE);
      Repaint();
      return;
    case kHqsListQuote:
      if (TickKNotifyShort(payload, kNotifySeriesOffset) != SeriesOf(freq)) return;
      RecalcChart(key, freq, FALSE);
      Repaint();
      return;
    case kNotifyFreqData:
    case kNotifyMappedFreqData:
      // The two types differ in both sides of the test: kNotifyFreqData compares byte 22 with the
      // frequency shown, kNotifyMappedFreqData compares byte 20 with the data frequency the chart
      // object names for it.
      if (TickKNotifyShort(payload, type == kNotifyFreqData ? kNotifyFreqOffset : kNotifySeriesOffset) !=
          CStockKey::beta_From(type == kNotifyFreqData ? freq : CTAObj::GetDataFreq(key, freq)))
        return;
      RecalcChart(key, freq, FALSE);
      Repaint();
      return;
    default:
      break;
  }
  // The tick type and the code just below it go on to the merge; other types not handled above end
  // here.
  if (type != kHqsTick && type != kHqsTick - 1) return;

  // Live ticks: only the new records are merged.
  CTAStockKey* taKey = TAKeyOf(key);
  // New trades, or new minutes of a minute chart.
  if (taKey == nullptr || !(taKey->IsTickUpdated(kTickSeries) || taKey->IsTickUpdated(SeriesOf(freq)))) return;
  int added = 0;
  if (!TickKTakeNewRecords(*m_taObj, taKey, m_range, IsTickOrMinute(freq), CFrequencyUtility::IsTick(freq), added))
    return;
  BOOL changed = FALSE;
  // Indicators come before scales, as in RecalcChart: new bars change the indicator outputs the
  // ranges and legends are drawn from.
  if (!CalcIndicators(key) || !UpdateScales(key, changed)) return;
  UpdateTimeAxis(FALSE);
  // Nothing grew: the newest bar's column and the legends.
  CRect column;
  if (!TickKOnlyLatestChanged(*this, *m_taObj, m_rects.chart, changed, added, column)) return;
  InvalidateRect(&column, FALSE);
  for (int i = 0; i < 2; ++i) {
    CRect legend;
    // The legend measured by UpdateScales and the title rectangle the chart object reports can
    // differ in width; their union repaints both.
    legend.UnionRect(m_legends[i], m_taObj->GetTitleRect(i));
    InvalidateRect(&legend, FALSE);
  }
}

// ---- Frequencies ----------------------------------------------------------------------------------------------

std::unique_ptr<CMenu> CTickKWnd::BuildFreqMenu() const {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr) return nullptr;
  auto menu = std::make_unique<CMenu>();
  // The menu belongs to the caller through the unique_ptr. OnFreqButton lets it go when the choice
  // has been handled.
  menu->CreatePopupMenu();
  const bool adjusted = key->IsAdjustDataAvailable() != FALSE;
  for (UINT id = CFrequencyUtility::kFirstCommand; id <= CFrequencyUtility::kLastCommand; ++id) {
    // The tick frequency is never offered; the adjusted ones only with adjusted data.
    if (id == kFreqCommandTick || (!adjusted && IsAdjustedCommand(id))) continue;
    menu->AppendMenu(MF_STRING, id, CFrequencyUtility::GetDlgString(CFrequencyUtility::SwitchFrequencyType(id)));
  }
  // Checked by command id, because skipped items make an item's position differ from its place in
  // the command range.
  menu->CheckMenuItem(CFrequencyUtility::SwitchKChartPopupID(ResolveFreq(key)), MF_BYCOMMAND | MF_CHECKED);
  return menu;
}

void CTickKWnd::OnFreqUpdate(UINT command, BOOL& enabled, BOOL& checked) const {
  CStockKey* key = GetStockKey();
  const int freq = CFrequencyUtility::SwitchFrequencyType(command);
  // An adjusted frequency needs a key with adjusted data; other frequencies need just a key. The
  // check mark follows the frequency shown, not the stored one, so when an adjusted choice falls
  // back to the unadjusted one, the latter is checked.
  enabled = key != nullptr && !(CFrequencyUtility::IsAdjustDWM(freq) && !key->IsAdjustDataAvailable()) ? TRUE : FALSE;
  checked = key != nullptr && freq == ResolveFreq(key) ? TRUE : FALSE;
}

void CTickKWnd::OnFreqCommand(UINT command) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr) return;
  const int freq = CFrequencyUtility::SwitchFrequencyType(command);
  // Zero stands for a command without a frequency. Choosing the frequency already shown ends here
  // too, which saves a reload.
  if (freq == 0 || freq == ResolveFreq(key)) return;
  // Stored before the reload, then resolved again: the settings keep what the user picked, while
  // the chart loads what the key can show for it.
  data->SetFreqType(freq);
  RecalcChart(key, ResolveFreq(key), FALSE);
  SetAtLatest(TRUE);
  Invalidate();
}

void CTickKWnd::OnFreqButton() {
  std::unique_ptr<CMenu> menu = BuildFreqMenu();
  if (menu == nullptr) return;
  CPoint corner = m_rects.button.TopLeft();
  // The button rectangle is in client coordinates, and TrackPopupMenu wants screen coordinates.
  ClientToScreen(GetSafeHwnd(), &corner);
  // With TPM_RETURNCMD the picked id comes back as the result and no WM_COMMAND is sent, so
  // OnFreqCommand is called directly below. Zero means the menu was closed without a choice; the
  // pane gets the focus back either way.
  const UINT picked = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, corner.x, corner.y, this);
  if (CWnd* pane = FindOwnerPane()) pane->SetFocus();
  if (picked != 0) OnFreqCommand(picked);
}

BOOL CTickKWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word holds the id of the control or menu item. Button and frequency commands end here
  // with TRUE, the rest go to the base class.
  const UINT id = LOWORD(wParam);
  if (id == kFreqButtonId) {
    OnFreqButton();
    return TRUE;
  }
  if (id >= CFrequencyUtility::kFirstCommand && id <= CFrequencyUtility::kLastCommand) {
    OnFreqCommand(id);
    return TRUE;
  }
  return CTickChildWnd::OnCommand(wParam, lParam);
}

// ---- Window ---------------------------------------------------------------------------------------------------

int CTickKWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  // The labels are made without WS_VISIBLE and stay hidden until something shows them.
  const DWORD labelStyle = WS_CHILD | WS_CLIPSIBLINGS;
  if (!m_valueLabel.Create(std::string(), std::string(), labelStyle, CRect(), this, kValueLabelId) ||
      !m_timeLabel.Create(std::string(), std::string(), labelStyle, CRect(), this, kValueLabelId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickKWnd: the value labels cannot be made");
    return -1;
  }
  m_button = std::make_unique<CKVIconButton>();
  if (!m_button->Create(std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, kFreqButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickKWnd: the frequency button cannot be made");
    return -1;
  }
  m_icons = std::make_unique<CStripButtonIcons>();
  if (!m_icons->Load("CTickKWnd")) return -1;
  m_icons->ApplyTo(*m_button);
  m_button->SetBtnStyle(2, 1);
  // Until this line m_taObj is null: ResolveFreq answers daily and RecalcChart returns FALSE.
  m_taObj = std::make_unique<CTAObj>();
  m_taObj->SetModeData(GetModeData());
  return 0;
}

void CTickKWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  CStockKey* key = GetStockKey();
  // A minimized or empty window keeps m_lastSize. Going from 300 by 200 to minimized and back
  // finds both extents unchanged, so the chart is laid out and repainted but not reloaded.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || key == nullptr || GetModeData() == nullptr) return;
  if (m_taObj != nullptr) m_taObj->SetModeData(GetModeData());
  Layout(CRect(0, 0, cx, cy));
  // The width decides how many bars fit, so a new width needs a full reload. A new height alone
  // keeps the bars and needs just new scales and labels.
  if (cx != m_lastSize.cx) {
    RecalcChart(key, ResolveFreq(key), FALSE);
  } else if (cy != m_lastSize.cy) {
    BOOL changed = FALSE;
    if (!UpdateScales(key, changed)) return;
    UpdateTimeAxis(TRUE);
  }
  MoveButton();
  // Stored only once the work above is done; a return before this line leaves the old size, so the
  // next size message does the work again.
  m_lastSize = CSize(cx, cy);
  Invalidate();
}

LRESULT CTickKWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A hidden window's labels go with it.
  if (message == WM_SHOWWINDOW && wParam == 0) HideValueLabels();
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CTickKWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  if (m_rects.chart.PtInRect(point)) {
    CKBCmdToggleInspectorTool toggle;
    if (CTickPaneWnd* pane = FindOwnerPane()) toggle.Execute(pane);
    else if (GetParent() != nullptr) toggle.Execute(GetParent());
  }
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

void CTickKWnd::OnDraw(CDC* dc) {
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr) return;
  const CFontRef digits = data->GetSmallerFontRef(kDigitFont);
  const int fontHeight = digits != nullptr ? digits->GetHeight() : 0;
  // The same test as in PaintChart; the two must stay alike, or the button would stand over an
  // area that shows only its frame.
  const bool roomy = m_rects.area[0].Height() >= fontHeight && m_rects.chart.Width() >= kButtonSize;
  if (m_button != nullptr && m_button->GetSafeHwnd() != nullptr) m_button->ShowWindow(roomy ? SW_SHOW : SW_HIDE);
  PaintChart(dc, false);
  CToolMgr* tools = GetToolMgr();
  // The current tool is tracked on the same DC after the chart, so what it draws is not painted
  // over.
  if (tools != nullptr) tools->TrackCurTool(this, dc, FALSE);
}

void CTickKWnd::DrawBackground(CDC* dc, int) { PaintChart(dc, true); }

void CTickKWnd::PaintChart(CDC* dc, bool) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || data == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kColorBackground));
  dc->FillSolidRect(m_rects.chart, colours->GetColor(kColorChart));
  CStockKey* key = GetStockKey();
  // Without a key or chart object the two background fills are the whole picture.
  if (m_taObj == nullptr || key == nullptr) return;
  // Taken again at each paint, from the bar count of the moment, so that all drawing below shares
  // one offset.
  m_barOffset = m_range.BarOffset(m_taObj->GetBarCount(), m_rects.chart.Width());
  const CFontRef digits = data->GetSmallerFontRef(kDigitFont);
  const CFontRef text = data->GetSmallerFontRef(kTextFont);
  const int fontHeight = digits != nullptr ? digits->GetHeight() : 0;
  const int halfText = text != nullptr ? text->GetHeight() / 2 : 0;
  const bool roomy = m_rects.area[0].Height() >= fontHeight && m_rects.chart.Width() >= kButtonSize;
  const COLORREF frame = colours->GetColor(kColorFrame);
  int first = -1, last = -1, end = 0;
  // Both ends are set to -1 when there is no visible range, which drops whatever a failed call may
  // have written.
  if (!m_taObj->GetVisibleRange(first, last, end)) first = last = -1;

  const CRect& main = m_rects.area[0];
  const CRect& volume = m_rects.area[1];
  if (roomy) {
    m_taObj->DrawKChart(TickKMainArgs(dc, key, m_rects, halfText, client, m_barOffset, first, last, frame,
                                      FontOf(digits), data->GetLineWidth()));

    KIndicatorAreaArgs sub;
    sub.dc = dc;
    sub.attr = &key->GetAttr();
    sub.area = volume;
    // The scale strip is the volume area's height moved up by half a text line: with a 12-pixel
    // text font, 200 to 260 becomes 194 to 254.
    sub.scale = CRect(m_rects.priceAxis.left, volume.top - halfText, m_rects.priceAxis.right, volume.bottom - halfText);
    sub.clip = client;
    sub.scaleUpdate = client;
    sub.gap = m_barOffset;
    sub.indicatorId = kVolumeIndicator;
    sub.index = 0;
    sub.first = first;
    sub.last = last;
    sub.frameColor = frame;
    sub.lineWidth = data->GetLineWidth();
    sub.font = FontOf(digits);
    m_taObj->DrawIndicatorArea(sub);
    m_taObj->DrawTimeAxis(dc, m_rects.timeAxis, m_barOffset, first, last, colours->GetColor(kColorAxisText),
                          FontOf(digits));
  } else {
    // Too small to chart: the areas keep their frames.
    if (!main.IsRectEmpty()) dc->Draw3dRect(main, frame, frame);
    if (!volume.IsRectEmpty()) dc->Draw3dRect(volume, frame, frame);
  }
}
