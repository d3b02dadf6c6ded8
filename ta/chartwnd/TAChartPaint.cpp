// The chart window's painting: one shared off-screen picture per paint, drawn in a fixed order (title line,
// alert marks, main chart, sub charts, news frame, time axis, selection frame, drawing tools), and printing.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/QuoteStatusCaption.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "news/TANewsWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ZRMemDC.h"
#include "data/ToolData.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"

namespace {

// Colour indexes of the chart's colour set.
constexpr int kPaintBackColor = 20;
constexpr int kPaintChartBackColor = 41;
constexpr int kPaintFrameColor = 70;
constexpr int kPaintTimeAxisColor = 74;
constexpr int kPaintSelectColor = 349;
// The chart's smaller font (values and axes) and the digit font kind.
constexpr int kTextFontKind = 0;
constexpr int kDigitFontKind = 1;
// A chart too low for its areas frames the main chart and the first four sub charts.
constexpr int kFramedAreas = 5;

// A null reference measures 0, so the height sums built on it still work without a font.
int FontHeightOf(const CFontRef& font) { return font != nullptr ? font->GetHeight() : 0; }
// The result is a plain pointer that does not own the font, so the font has to outlive the drawing
// call that receives it.
CFont* FontOf(const CFontRef& font) { return font != nullptr ? &font->GetFont() : nullptr; }

// True only when the overlap has an area. Rectangles that merely share an edge, such as 0..10 and
// 10..20 across, do not meet, and an empty rectangle meets nothing.
bool Meets(const CRect& a, const CRect& b) {
  CRect both;
  return both.IntersectRect(a, b) != 0;
}

// Timing of one drawing step: a line goes to the main log when the step was slow; the clock restarts after it.
class PaintStep {
 public:
  explicit PaintStep(std::string symbol) : m_symbol(std::move(symbol)) {}
  // The clock is replaced only when LogIfOver reports true. Otherwise it runs on, so the time of a
  // quick step is counted into the next call to Done.
  void Done(const char* format) {
    if (m_perf.LogIfOver(format, m_symbol)) m_perf = CChartPerf();
  }
  // For steps repeated per area: the format must take the symbol, the area number and the
  // milliseconds, in that order.
  void Done(const char* format, int area) {
    if (!m_perf.IsOver()) return;
    CChartPerf::WriteLine(format, m_symbol.c_str(), area, m_perf.ElapsedMs());
    m_perf = CChartPerf();
  }

 private:
  std::string m_symbol;
  CChartPerf m_perf;
};

}  // namespace

// When creating the window fails, m_newsWnd still holds the object. That is why users of it test
// GetSafeHwnd() as well as the pointer.
BOOL CTAChartWnd::CreatePaintChildren() {
  m_newsWnd = std::make_unique<CTANewsWnd>();
  if (!m_newsWnd->CreateNewsWnd(this, chartwnd::kNewsWndId)) return FALSE;
  m_drInfo.SetOwner(this);
  if (!CreateStatusTip()) return FALSE;
  return TRUE;
}

// A splitter drag still in progress is ended first, before the title extras and the balloon go.
void CTAChartWnd::DestroyPaintChildren() {
  if (m_splitterDragging) EndSplitterDrag(TRUE);
  ReleaseTitleExtras();
  m_drInfo.DestroyBalloon();
}

// Without a visible range both indexes come back as -1, while gap is set either way. The main
// chart, the sub charts and the time axis all take their range from here, so their bars line up.
void CTAChartWnd::GetPaintRange(int& first, int& last, int& gap) const {
  // The chart object draws records of its bar window: the range's slots as indexes into that window.
  int end = 0;
  if (!m_taObj->GetVisibleRange(first, last, end)) first = last = -1;
  gap = m_reserveWidth;
}

// Draws the whole client area off screen and copies it over in one blit, so the separate drawing
// steps do not show on screen. Without a pane nothing is painted.
void CTAChartWnd::OnPaint(CDC& dc) {
  m_printing = FALSE;
  CRect clip;
  dc.GetClipBox(&clip);
  if (GetKPane() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CStockKey* key = GetStockKey();
  CChartPerf perf;
  // The picture is held per window class, not per window, so its content counts only until the
  // blit below. If no memory DC is to be had, the chart is drawn straight to the window.
  CDC* memory = CZRMemDC::ForClass<CTAChartWnd>().GetDC(client.Size(), false);
  if (memory != nullptr) {
    DrawChart(memory, client);
    dc.BitBlt(0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
  } else {
    DrawChart(&dc, client);
  }
  perf.LogIfOver("[%s]TAChartWnd OnPaint() over elapse error([%d]millisecs)!",
                 key != nullptr ? key->GetSymbolID() : std::string());
  // The frame's edit bar lent to this chart shows only while its pane is the active one.
  if (IsEditBarPlaced()) ShowSymbolEditBar(IsActivePane(), FALSE, FALSE, FALSE);
}

// Shared by OnPaint and PrintTo, so it must not assume that dc is a screen picture. The null
// checks here also cover the helpers it calls, several of which use the data and the colour set
// without testing them again.
void CTAChartWnd::DrawChart(CDC* dc, const CRect& client) {
  CKChartModeData* data = GetKModeData();
  const CColorSet* colours = GetWndColorSet(this);
  if (dc == nullptr || data == nullptr || colours == nullptr) return;
  m_taObj->SetColorSet(const_cast<CColorSet*>(colours));
  dc->FillSolidRect(client, colours->GetColor(kPaintBackColor));
  // If the window is too low even for the title line, only the background is painted.
  if (client.bottom < m_titleRect.bottom) return;
  CStockKey* key = GetStockKey();
  PaintStep step(key != nullptr ? key->GetSymbolID() : std::string());

  if (!m_titleRect.IsRectEmpty() && Meets(m_titleRect, client) && GetKPane() != nullptr && key != nullptr) {
    DrawTitleLine(dc);
    step.Done("[%s]TAChartWnd DrawQuote over elapse([%d]millisecs)!");
  }
  // The marks are placed by the symbol and name rectangle kept in the chart object, and this step
  // runs even when the title step was skipped.
  DrawAlertMarks(dc, m_taObj->m_titleSymbol, m_taObj->m_titleNameRect);
  step.Done("[%s]TAChartWnd DrawSymbolAlert over elapse([%d]millisecs)!");

  const int n = GetChartCount();
  const int smallHeight = FontHeightOf(data->GetSmallerFontRef(kTextFontKind));
  // Each of the n areas needs one small text line plus 2 pixels, less 2 at the end. With a 12
  // pixel font and three areas the limit is 14 * 3 - 2 = 40, so a chart 39 pixels high gets frames
  // only.
  if (m_chartRect.Height() < (smallHeight + 2) * n - 2) {
    DrawFramesOnly(dc);
    return;
  }
  dc->FillSolidRect(m_chartRect, colours->GetColor(kPaintChartBackColor));
  DrawMainChart(dc, client);
  DrawSubCharts(dc, client);

  // Only the frame belongs to this picture. The news text is painted by its own window, which is
  // just asked to repaint.
  if (data->IsLastSubChartShown(CurrentFreq()) && Meets(m_newsRect, client)) {
    CTAObj::DrawFrame(dc, m_newsRect, colours->GetColor(kPaintFrameColor));
    if (m_newsWnd != nullptr && m_newsWnd->GetSafeHwnd() != nullptr) m_newsWnd->Invalidate(FALSE);
  }
  int first = 0, last = 0, gap = 0;
  GetPaintRange(first, last, gap);
  if (Meets(m_timeAxisRect, client))
    m_taObj->DrawTimeAxis(dc, m_timeAxisRect, gap, first, last, colours->GetColor(kPaintTimeAxisColor),
                          FontOf(data->GetSmallerFontRef(kDigitFontKind)));
  // This count includes the last sub chart, the news area. DrawSelectionFrame only asks whether it
  // is above zero.
  int subCharts = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) subCharts += data->IsSubChartShown(CurrentFreq(), i) ? 1 : 0;
  DrawSelectionFrame(dc, subCharts);
  // "2" is the area key the main chart's tools are drawn under. The selected ones come after all
  // areas and the selection frame, so later drawing does not cover them.
  DrawToolsSelected(dc, CurrentFreq(), "2", nullptr);
  DrawToolFeedback(dc);
}

void CTAChartWnd::DrawTitleLine(CDC* dc) {
  DrawTitleRow(dc, m_titleRect, [this](const KTitleLineArgs& args) { m_taObj->DrawTitleLine(args); });
}

// The fallback for a chart that is too low. DrawChart returns right after it, so it has to run the
// tool feedback itself, or the current tool and the inspector would not be updated.
void CTAChartWnd::DrawFramesOnly(CDC* dc) {
  CKChartModeData* data = GetKModeData();
  const COLORREF frame = GetWndColorSet(this)->GetColor(kPaintFrameColor);
  for (int i = 0; i < kFramedAreas; ++i)
    if (!m_areaRects[i].IsRectEmpty()) dc->Draw3dRect(m_areaRects[i], frame, frame);
  if (data->IsLastSubChartShown(CurrentFreq()) && !m_newsRect.IsRectEmpty()) {
    CTAObj::DrawFrame(dc, m_newsRect, frame);
    if (m_newsWnd != nullptr && m_newsWnd->GetSafeHwnd() != nullptr) m_newsWnd->Invalidate(FALSE);
  }
  DrawToolFeedback(dc);
}

// Paints in layers: frame and background overlays, the tools that lie under the bars, the bars
// themselves, the titles, then the tools that lie over them. Changing the order changes what
// covers what.
void CTAChartWnd::DrawMainChart(CDC* dc, const CRect& client) {
  CKChartModeData* data = GetKModeData();
  const CColorSet* colours = GetWndColorSet(this);
  CStockKey* key = GetStockKey();
  const int freq = CurrentFreq();
  const int half = FontHeightOf(data->GetSmallerFontRef(kTextFontKind)) / 2;
  const CRect& area = m_areaRects[0];
  // The scale strip sits half a text line higher than the area, which leaves room for a label
  // centred on the top edge. With half = 6 an area from 100 to 300 gets a strip from 94 to 294,
  // and the lower half line is left to the next area's strip. A chart with a single area keeps it
  // and ends at 300.
  CRect strip(m_valueAxisRect.left, area.top - half, m_valueAxisRect.right,
              area.bottom - half + (GetChartCount() == 1 ? half : 0));
  // The strip reaches above the area, so the step is skipped only when both lie outside the
  // client.
  if (area.IsRectEmpty() || (!Meets(area, client) && !Meets(strip, client))) return;
  int first = 0, last = 0, gap = 0;
  GetPaintRange(first, last, gap);
  PaintStep step(key != nullptr ? key->GetSymbolID() : std::string());

  KChartDrawArgs args;
  args.dc = dc;
  // Points into the key's own attributes and is null without a key, so the drawing methods are
  // called in either case.
  args.attr = key != nullptr ? &key->GetAttr() : nullptr;
  args.key = key;
  args.main = area;
  args.scale = strip;
  args.clip = client;
  args.gap = gap;
  args.first = first;
  args.last = last;
  args.frameColor = colours->GetColor(kPaintFrameColor);
  args.font = FontOf(data->GetSmallerFontRef(kDigitFontKind));
  args.lineWidth = data->GetLineWidth();
  args.timeGrid = args.priceGrid = data->GetShowGrid() != FALSE;
  args.logScale = data->GetCoord() == kchart::kCoordLog;
  args.valueLabels = data->GetShowPan(0) != 0;
  args.allOverlayLabels = data->GetShowPan(1) != 0;
  args.maBackMarkers = data->GetShowMABackMark() != FALSE;
  args.chartStyle = data->GetMainChartType(freq);
  m_taObj->DrawMainChartFrame(args);
  m_taObj->DrawBackgroundOverlays(args);
  // First of the two tool passes for this area; this one lies beneath the bars, and
  // DrawToolsByKeyPrefix at the end lies on top.
  DrawToolsForKey(dc, CurrentFreq(), "2", nullptr);
  if (data->GetShowDRForFreq() != 0) {
    const CRect inner = CDRInfoMgr::InnerChartRect(area, gap);
    m_drInfo.LayoutForKChart(dc, key, data, m_taObj.get(), colours, inner.left, inner.top, inner.right, inner.bottom,
                             args.logScale, args.chartStyle);
  }
  step.Done("[%s]TAChartWnd PreDrawMainChart over elapse([%d]millisecs)!");
  m_taObj->DrawMainChartContent(args);
  if (key != nullptr && data->GetShowIndexTitle()) {
    // The overlays' titles over the bars, while the titles are switched on.
    CRect titles;
    m_taObj->CalcMainChartTATitle(dc, &key->GetAttr(), data, area, key->GetAttr().GetDecimalPt(),
                                  key->GetAttr().GetSymbolType(), titles);
  }
  step.Done("[%s]TAChartWnd DrawMainChart over elapse([%d]millisecs)!");
  DrawToolsByKeyPrefix(dc, CurrentFreq(), "2", nullptr);
}

// Two numbers run side by side: i is the slot in the settings, k the position on screen. With only
// slots 0 and 3 shown, slot 3 is drawn in m_areaRects[2], since index 0 is the main chart, while
// its parameters are still read with i = 3.
void CTAChartWnd::DrawSubCharts(CDC* dc, const CRect& client) {
  CKChartModeData* data = GetKModeData();
  const CColorSet* colours = GetWndColorSet(this);
  CStockKey* key = GetStockKey();
  const int freq = CurrentFreq();
  const COLORREF frame = colours->GetColor(kPaintFrameColor);
  const int fontHeight = FontHeightOf(data->GetSmallerFontRef(kDigitFontKind));
  const int half = FontHeightOf(data->GetSmallerFontRef(kTextFontKind)) / 2;
  int first = 0, last = 0, gap = 0;
  GetPaintRange(first, last, gap);
  PaintStep step(key != nullptr ? key->GetSymbolID() : std::string());
  // The sixth sub chart is the news area, framed apart.
  int k = 0;
  for (int i = 0; i < kchart::kSubChartCount - 1; ++i) {
    if (!data->IsSubChartShown(freq, i)) continue;
    // Counted before the size and clip tests, so a sub chart that is skipped still uses up its
    // rectangle and the later ones keep theirs.
    ++k;
    if (k >= chartwnd::kAreaCount) break;
    const CRect& area = m_areaRects[k];
    // An area lower than one digit line gets a bare frame, with no indicator, scale or tools.
    if (area.Width() <= 0 || area.Height() < fontHeight) {
      if (!area.IsRectEmpty()) dc->Draw3dRect(area, frame, frame);
      continue;
    }
    const bool nextShown = i + 1 < kchart::kSubChartCount && data->IsSubChartShown(freq, i + 1);
    // With half = 6, an area from 300 to 400 gets a strip from 295 to 393 if the next slot is
    // shown, which leaves room for that slot's strip starting at 395. Otherwise it runs on to 405.
    const CRect strip(m_valueAxisRect.left, area.top - half + 1, m_valueAxisRect.right,
                      area.bottom - 1 + (nextShown ? -half : half));
    if (!Meets(area, client) && !Meets(strip, client)) continue;
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    // The key is built from the sub chart's parameters and its position on screen, and both tool
    // passes below must use the same one.
    const std::string areaKey = FormatAreaKey(*sub, k);
    CRect visible;
    // Unlike the main chart, which passes null, a sub chart hands its visible part to the tool
    // drawing.
    visible.IntersectRect(area, client);
    DrawToolsForKey(dc, freq, areaKey, &visible);
    step.Done("[%s]TAChartWnd PreDrawSubChart%d over elapse([%d]millisecs)!", k);
    KIndicatorAreaArgs args;
    args.dc = dc;
    args.attr = key != nullptr ? &key->GetAttr() : nullptr;
    args.area = area;
    args.scale = strip;
    args.clip = client;
    args.gap = gap;
    args.indicatorId = sub->GetID(1);
    // The chart object counts sub charts from 0, while k counts from 1 because area 0 is the main
    // chart.
    args.index = k - 1;
    args.first = first;
    args.last = last;
    args.frameColor = frame;
    args.lineWidth = data->GetLineWidth();
    args.font = FontOf(data->GetSmallerFontRef(kDigitFontKind));
    args.timeGrid = args.grid = data->GetShowGrid() != FALSE;
    args.valueLabels = data->GetShowPan(0) != 0;
    // Every paint fills the whole picture afresh, so the scale texts are drawn every time, not only when they
    // changed: else a repaint that moved no scale left the sub chart's scale empty.
    args.scaleUpdate = client;
    m_taObj->DrawIndicatorArea(args);
    if (key != nullptr && data->GetShowIndexTitle()) {
      CRect titles;
      m_taObj->CalcSubChartTATitleRect(dc, &key->GetAttr(), data, area, k, key->GetAttr().GetDecimalPt(),
                                       key->GetAttr().GetSymbolType(), titles);
    }
    step.Done("[%s]TAChartWnd DrawSubChart%d over elapse([%d]millisecs)!", k);
    DrawToolsByKeyPrefix(dc, freq, areaKey, &visible);
  }
}

void CTAChartWnd::DrawSelectionFrame(CDC* dc, int subChartsDrawn) {
  CKChartModeData* data = GetKModeData();
  // The choice below changes only this local copy, so m_selectedArea is still there once the area
  // is restored. When a sub chart is maximised the main rectangle is empty, which gives index 1.
  int index = m_selectedArea;
  // While an area is maximised it is the one shown: the main chart, or the first sub chart.
  if (data->IsChartStateChanged(CurrentFreq())) index = subChartsDrawn > 0 && m_areaRects[0].IsRectEmpty() ? 1 : 0;
  if (index < 0 || index >= chartwnd::kAreaCount || m_areaRects[index].IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, GetWndColorSet(this)->GetColor(kPaintSelectColor));
  // The old pen must be selected back before this function ends, because the local pen is
  // destroyed then and may not still be in use by the DC.
  CPen* old = dc->SelectObject(&pen);
  const CRect& r = m_areaRects[index];
  // Right and bottom of a rectangle lie just outside it, hence the - 1. The first corner is
  // repeated because Polyline does not close the figure.
  const CPoint corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1},
                            {r.left, r.top}};
  dc->Polyline(corners, 5);
  dc->SelectObject(old);
}

void CTAChartWnd::DrawToolFeedback(CDC* dc) {
  CToolMgr* mgr = GetToolMgr();
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  const bool preview = frame != nullptr && frame->IsInPrintPreview();
  if (!preview) DrawBarMark(dc);
  // In print preview the inspector tool is left out, while other tools are still tracked.
  if (mgr != nullptr && !(preview && mgr->GetCurToolType() == kToolTypeInspector)) mgr->TrackCurTool(this, dc, FALSE);
  UpdateInspector();
}

// Fills the pane's inspector strip from one of two bars: the one under this chart's inspector
// tool, or otherwise the bar GetEdgeBar gives. Both end in GetCursorInfo, so the rows are built
// the same way.
void CTAChartWnd::UpdateInspector() {
  CKChartPaneHost* pane = GetKPane();
  CToolMgr* mgr = GetToolMgr();
  CStockKey* key = GetStockKey();
  if (pane == nullptr || !pane->IsInspectorShown() || pane->GetInspectWnd() == nullptr || mgr == nullptr ||
      key == nullptr)
    return;
  // While this chart's inspector tool is current the strip shows the bar the tool inspects, so the strip and
  // the frame's inspector bar tell the same bar; without a marker on screen the strip keeps what it shows.
  const bool inspecting = mgr->GetCurToolType() == kToolTypeInspector && mgr->CurToolBelongsTo(this);
  ToolPoint inspected;
  // Set beforehand so that a point GetInspectPoint leaves untouched is recognised as having no
  // marker.
  inspected.nDate = kInspectNoMarker;
  if (inspecting) {
    mgr->GetInspectPoint(this, &inspected);
    if (inspected.nDate == kInspectNoMarker) return;
  }
  CInspectWnd* inspector = pane->GetInspectWnd();
  const CStockAttr& attr = key->GetAttr();
  int close = 0, date = 0, timeValue = 0;
  KReadoutGroups groups;
  const int freq = CurrentFreq();
  // When this is true neither branch below reads a bar, the groups stay empty and the strip is
  // cleared.
  const bool blank = CTAObj::IsType6Sub1(&attr) && CTAObj::IsAdjustedWeekOrMonth(freq);
  CKChartModeData* data = GetKModeData();
  const int chartType = data != nullptr ? data->GetMainChartType(freq) : 0;
  if (!blank && inspecting) {
    // The read-outs count the bar from the first bar on screen; a stored point counts it from the first loaded.
    int offset = 0;
    // If the bar is not found, the index from the stored point stays as it is.
    if (m_taObj->FindToolBarOffset(inspected.nDate, inspected.nTimeKey, offset)) inspected.nBarIndex = offset;
    m_taObj->GetCursorInfo(&attr, inspected, groups, chartType);
  } else if (!blank && m_taObj->GetEdgeBar(&attr, close, date, timeValue, TRUE)) {
    ToolPoint point;
    int status = 0;
    m_taObj->MakeToolPoint(&attr, TRUE, date, timeValue, close, point, status);
    m_taObj->GetCursorInfo(&attr, point, groups, chartType);
  }
  // Groups may be present but empty, so the rows are counted rather than the groups.
  size_t rows = 0;
  for (const KReadoutRows& group : groups) rows += group.size();
  // The strip's bands follow the areas the chart has now: a chart laid out before its bars came has none yet.
  UpdateInspectorLayout();
  if (blank || rows == 0 || HitTestToolPane() < 0)
    inspector->ClearValues();
  else
    inspector->UpdateValueGroups(groups, !m_areaRects[0].IsRectEmpty());
}

// With no tool current only the flag is cleared; UpdateToolLabels does the hiding when it next
// runs. Without a tool manager the label state is left alone.
void CTAChartWnd::MoveNewsAndToolLabels() {
  MoveNewsWindow(m_newsRect);
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return;
  if (mgr->GetCurToolType() != kToolTypeNone)
    UpdateToolLabels();
  else
    m_labelShown = FALSE;
}

// Keeps the position as area, bar offset and value instead of pixels, so UpdateToolLabels can
// place the labels anew after the layout has changed.
void CTAChartWnd::ShowToolValueLabels(int area, int barOffset, double value, BOOL shown) {
  if (GetStockKey() == nullptr || GetKModeData() == nullptr) return;
  m_labelArea = area;
  m_labelOffset = barOffset;
  m_labelValue = value;
  m_labelShown = shown;
  UpdateToolLabels();
}

void CTAChartWnd::UpdateToolLabels() {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  KCursorLabels labels;
  bool placed = false;
  CRect slots;
  if (key != nullptr && data != nullptr && m_labelShown && m_labelArea >= 0 && m_labelArea < chartwnd::kAreaCount) {
    slots = CTAObj::GetBarSlotRect(m_areaRects[m_labelArea], m_reserveWidth);
    KCursorLabelArgs args;
    args.barOffset = m_labelOffset;
    args.value = m_labelValue;
    args.area = m_labelArea;
    args.areaRect = slots;
    args.valueX = m_valueAxisRect.left;
    args.dateBaseY = m_timeAxisRect.top;
    args.logScale = data->GetCoord() == kchart::kCoordLog;
    CDC dc;
    // This DC is only handed to the label calculation; nothing drawn on it reaches the screen.
    dc.CreateCompatibleDC(nullptr);
    placed = m_taObj->CalcCursorLabels(&key->GetAttr(), &dc, args, labels) != FALSE;
  }
  // Covers a label switched off, an area number out of range and a position that could not be
  // calculated. Past this block key and data are known to be set, because placed becomes true only
  // after both were tested.
  if (!placed) {
    if (m_valueLabel.GetSafeHwnd() != nullptr) m_valueLabel.ShowWindow(SW_HIDE);
    if (m_timeLabel.GetSafeHwnd() != nullptr) m_timeLabel.ShowWindow(SW_HIDE);
    m_labelShownBefore = m_labelShown;
    return;
  }
  const CFontRef font = data->GetSmallerFontRef(kTextFontKind);
  CRect size;
  m_valueLabel.SetWindowText(labels.valueText);
  m_valueLabel.SetFont(font, &size);
  // The bottom is the top plus the full height, so an odd height loses no pixel: 15 high at y =
  // 100 gives 93 to 108.
  const CRect valuePlace(labels.valuePos.x, labels.valuePos.y - size.Height() / 2, labels.valuePos.x + size.Width(),
                         labels.valuePos.y - size.Height() / 2 + size.Height());
  m_valueLabel.MoveWindow(valuePlace, FALSE);
  // Shown without activation, so the window the user is working in stays active.
  m_valueLabel.ShowWindow(SW_SHOWNOACTIVATE);
  m_valueLabel.Invalidate(FALSE);

  m_timeLabel.SetWindowText(labels.dateText);
  m_timeLabel.SetFont(font, &size);
  // Centred on the bar, but kept between the bar slots' left and the value axis' right.
  int left = labels.datePos.x - size.Width() / 2;
  // With an axis right of 500 and a label 80 wide, left may be at most 420, so a bar at 490 gives
  // 420 instead of 450. If the label is wider than the room, the left bound wins.
  left = std::max(static_cast<int>(slots.left), std::min(left, static_cast<int>(m_valueAxisRect.right) - size.Width()));
  CRect before;
  // A hidden label leaves before empty, so its first showing counts as a move and the axes are
  // redrawn.
  if (m_timeLabel.IsWindowVisible()) {
    m_timeLabel.GetWindowRect(&before);
    ScreenToClient(GetSafeHwnd(), &before);
  }
  const CRect timePlace(left, labels.datePos.y, left + size.Width(), labels.datePos.y + size.Height());
  m_timeLabel.MoveWindow(timePlace, FALSE);
  m_timeLabel.ShowWindow(SW_SHOWNOACTIVATE);
  m_timeLabel.Invalidate(FALSE);
  // The axes redraw where a moved label stood.
  if (before != timePlace) {
    InvalidateRect(&m_timeAxisRect, FALSE);
    InvalidateRect(&m_valueAxisRect, FALSE);
  }
  m_labelShownBefore = m_labelShown;
}

// Changes rect only while PrintTo is running, since m_printing is set just for that time.
void CTAChartWnd::WidenForPrintedInspector(CRect& rect) const {
  CKChartPaneHost* pane = GetKPane();
  if (!m_printing || pane == nullptr || !pane->IsInspectorShown() || pane->GetInspectWnd() == nullptr) return;
  CRect inspector;
  // These are screen coordinates, but only the width is used, so no conversion is needed.
  pane->GetInspectWnd()->GetWindowRect(&inspector);
  rect.right += inspector.Width();
}

// Draws straight to the given DC without the shared picture. The news window is a window of its
// own and DrawChart paints only its frame, so it is printed separately afterwards.
void CTAChartWnd::PrintTo(CDC* dc, int sign) {
  if (dc == nullptr) return;
  m_printing = TRUE;
  CRect client;
  GetClientRect(&client);
  DrawChart(dc, client);
  CKChartModeData* data = GetKModeData();
  if (data != nullptr && data->IsLastSubChartShown(CurrentFreq()) && m_newsWnd != nullptr &&
      m_newsWnd->GetSafeHwnd() != nullptr) {
    CRect place;
    m_newsWnd->GetWindowRect(&place);
    ScreenToClient(GetSafeHwnd(), &place);
    // The news window prints from its own origin, so the DC is moved to where it stands in the
    // chart and then moved back by the same amount. With sign = -1 and a place at 10, 200 that is
    // -10, -200 and then 10, 200.
    dc->OffsetViewportOrg(sign * place.left, sign * place.top);
    m_newsWnd->PrintTo(dc, 1);
    dc->OffsetViewportOrg(-sign * place.left, -sign * place.top);
  }
  m_printing = FALSE;
}
