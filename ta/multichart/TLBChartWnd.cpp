// The line-break chart window: layout, history in steps, the view and the pane's scroll bar, painting, live
// updates, zoom and the coordinates the drawing tools ask for.
#include "ta/multichart/TLBChartWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/SysParam.h"
#include "controls/KVSymbolEditToolBar.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ZRMemDC.h"
#include "ta/chartwnd/ChartKeyTable.h"
#include "ta/chartwnd/ChartScrollStep.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/ToolAnchorSync.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/OXChartConstants.h"
#include "ta/multichart/TLBChartConstants.h"
#include "ta/objects/InspItem.h"

namespace {

constexpr int kTLBDigitFontKind = 1;
constexpr int kTLBTextFontKind = 0;
// This stands in when the mode has no text or digit font to give, so the title row and the time
// axis still get a height. With it the title row is at least 12 + 4 = 16 pixels high.
constexpr int kTLBFallbackTextHeight = 12;
// GetCoord returning this value switches the model to its logarithmic scale. Every conversion
// between price and pixel in this window passes IsLogScale along, so the flag has to be set before
// ranges are computed or points converted.
constexpr int kTLBLogCoord = 2;

}  // namespace

bool CTLBChartWnd::Register() {
  REGISTER_RUNTIME_CLASS(CTLBChartWnd);
  return true;
}

CTLBChartWnd::CTLBChartWnd() : m_pTLB(std::make_unique<CTATLBObj>()) {}

CTLBChartWnd::~CTLBChartWnd() = default;

// A result of -1 makes window creation fail, so each step stops at the first failure. The base
// class runs first because the two labels are child windows and need this window to exist. m_taObj
// is created only here, while the model m_pTLB has existed since the constructor; both get the
// same mode data.
int CTLBChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTABaseWnd::OnCreate(createStruct) == -1) return -1;
  for (CToolYValueWnd* label : {&m_wndValueLabel, &m_wndDateLabel})
    if (!label->Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, oxchart::kPriceLabelId))
      return -1;
  if (!CreateStatusTip()) return -1;
  m_taObj = std::make_unique<CTAObj>();
  m_taObj->SetModeData(GetKModeData());
  m_pTLB->SetModeData(GetKModeData());
  return 0;
}

// The window's own resources are released before the base class handles the destruction.
void CTLBChartWnd::OnDestroy() {
  ReleaseOnDestroy();
  CTABaseWnd::OnDestroy();
}

void CTLBChartWnd::OnColorsChanged() { RecolourWithEditBar(); }

void CTLBChartWnd::HideSymbolEditBar(int value) { HideEditBarAndRelayout(value); }

// The edit bar can make the title row higher, which moves the top of the chart but leaves its
// width alone. The slot count therefore stays valid and only the layout and the price range are
// computed again.
void CTLBChartWnd::RelayoutForEditBar() {
  CRect client;
  GetClientRect(&client);
  Layout(client);
  CalcRanges(FALSE);
  Invalidate(FALSE);
}

int CTLBChartWnd::Frequency() const { return m_pTLB->GetFrequency(GetStockKey()); }

// Without mode data the width is 1, never 0, so it can be used as a divisor.
int CTLBChartWnd::GetBarWidth() const {
  CKChartModeData* mode = GetKModeData();
  return mode != nullptr ? mode->GetBarWidth() : 1;
}

// ---- layout -------------------------------------------------------------------------------------------------

void CTLBChartWnd::Layout(const CRect& client) {
  CKChartModeData* mode = GetKModeData();
  // The rectangles are emptied first, so each early return below leaves them empty. Painting, hit
  // testing and the coordinate conversions take an empty m_rcChart as having no chart to work on.
  m_rcTitle = m_rcChart = m_rcValueAxis = m_rcTimeAxis = CRect();
  if (mode == nullptr || client.IsRectEmpty()) return;
  if (IsActivePane()) PlaceSymbolEditBar();
  CRect rest = client;
  rest.DeflateRect(tlbchart::kBorder, tlbchart::kBorder);
  if (rest.IsRectEmpty()) return;
  const CFontRef title = mode->GetLargerFontRef(kTLBTextFontKind);
  const CFontRef titleDigits = mode->GetLargerFontRef(kTLBDigitFontKind);
  const CFontRef digits = mode->GetSmallerFontRef(kTLBDigitFontKind);
  if (mode->GetShowTitle()) {
    int h = std::max(title != nullptr ? title->GetHeight() : kTLBFallbackTextHeight,
                     titleDigits != nullptr ? titleDigits->GetHeight() : 0) +
            tlbchart::kTitlePadding;
    // An edit bar lying on the chart must fit into the title row, otherwise it would cover the top
    // of the chart area.
    if (IsEditBarOnChart()) h = std::max(h, GetEditBarRect().Height());
    m_rcTitle = CRect(rest.left, rest.top, rest.right, rest.top + h);
    CRect symbol = m_rcTitle;
    // A memory device context is enough for measuring text, so the layout can run outside
    // painting.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    m_taObj->MeasureSymbolTitle(measure, mode, symbol);
    symbol.UnionRect(symbol, GetEditBarRect());
    SetTitleRect(symbol);
    rest.top = m_rcTitle.bottom + tlbchart::kBorder;
  } else {
    SetTitleRect(CRect());
    rest.top += tlbchart::kBorder;
  }
  int axisWidth = 0;
  if (mode->IsShowYCoord()) {
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    axisWidth = digits != nullptr ? digits->CalcTextSize(&measure, tlbchart::kValueAxisSample).cx : 0;
  }
  // With the value axis hidden axisWidth is 0 and this rectangle has no width. The chart still
  // ends one border before it, so the chart width depends on the fonts and on IsShowYCoord but not
  // on the title.
  m_rcValueAxis = CRect(rest.right - axisWidth, rest.top, rest.right, rest.bottom);
  rest.right = m_rcValueAxis.left - tlbchart::kBorder;
  const int h = digits != nullptr ? digits->GetHeight() : kTLBFallbackTextHeight;
  // The time axis is one and a half font heights plus the border. A font height of 12 gives 12 + 6
  // + 2 = 20 pixels.
  m_rcTimeAxis = CRect(rest.left, rest.bottom - h - h / 2 - tlbchart::kBorder, rest.right, rest.bottom);
  rest.bottom = m_rcTimeAxis.top;
  m_rcChart = rest.IsRectEmpty() ? CRect() : rest;
  // The value axis was cut out before the time axis was known and reached down to the bottom of
  // the client. Here it is shortened to end with the chart.
  m_rcValueAxis.bottom = m_rcChart.bottom;
}

// Counts the box slots that fit into the chart, and gives at least 1 so that callers can divide by
// it and index with it. Two pixels of the width are left out, as in CalcSlotMargin. A chart 602
// wide with boxes of 6 gives 600 / 6 = 100 slots. An empty client gets a fixed count, so that
// history can be loaded before the window has a size.
int CTLBChartWnd::CalcVisibleSlots(int chartWidth, int barWidth, bool emptyClient) {
  if (emptyClient) return tlbchart::kEmptyClientSlots;
  if (chartWidth < 3) return 1;
  return std::max(1, (chartWidth - 2) / std::max(1, barWidth));
}

// Slots kept free after the newest box. At least one slot is left for a box: 100 visible slots
// give 3, 3 give 2, and 1 or 0 give 0.
int CTLBChartWnd::CalcRightSpace(int visible) {
  if (visible > tlbchart::kDefaultRightSpace) return tlbchart::kDefaultRightSpace;
  return visible >= 1 ? visible - 1 : 0;
}

// Reads the chart width that Layout stored, so Layout has to run before it after any change of
// size or font. The right space is handed to the model as well, so that both count the same slots.
void CTLBChartWnd::ComputeSlots() {
  CRect client;
  GetClientRect(&client);
  m_nVisibleSlots = CalcVisibleSlots(m_rcChart.Width(), GetBarWidth(), client.IsRectEmpty());
  m_nRightSpace = CalcRightSpace(m_nVisibleSlots);
  m_pTLB->SetRightSpace(m_nRightSpace);
}

// The margin takes the pixels that whole boxes do not fill. A chart 605 wide with boxes of 6 shows
// 603 / 6 = 100 slots, which leaves 605 - 600 - 2 = 3. When the boxes do not fill the view, the
// margin is one box width instead.
void CTLBChartWnd::CalcSlotMargin() {
  const int b = std::max(1, GetBarWidth());
  if (m_pTLB->GetBoxCount() < m_nVisibleSlots)
    m_nSlotMargin = b;
  else
    m_nSlotMargin = std::max(0, m_rcChart.Width() - b * (m_nLastIndex - m_nFirstIndex + 1) - 2);
}

// Boxes, tools and labels take their coordinates from this rectangle. It depends on m_nSlotMargin,
// so it is right only after CalcSlotMargin has run for the current view; CalcRanges does that.
CRect CTLBChartWnd::DrawingRect() const { return CTATLBObj::DeflateChartRect(m_rcChart, m_nSlotMargin); }

int CTLBChartWnd::SlotX(int i) const { return CTATLBObj::SlotCenterX(DrawingRect(), i, m_nFirstIndex, m_nLastIndex); }

// Gives the index of the box under a pixel, counted from the oldest box. With the drawing area
// starting at 10, slots 6 wide and a first index of 40, x = 25 gives 40 + 15 / 6 = 42. To the
// right of the last box it returns that box and sets beyond. It returns -1 to the left of the
// drawing area, and also when there are no boxes, since lastBox is then -1.
int CTLBChartWnd::SlotAtX(int x, bool* beyond) const {
  if (beyond != nullptr) *beyond = false;
  const CRect d = DrawingRect();
  const int slots = m_nLastIndex - m_nFirstIndex + 1;
  if (slots <= 0 || d.Width() <= 0 || x < d.left) return -1;
  const int w = std::max(1, d.Width() / slots);
  const int lastBox = std::min(m_nLastIndex, m_pTLB->GetBoxCount() - 1);
  const int i = m_nFirstIndex + (x - d.left) / w;
  if (x >= d.right || i > lastBox) {
    if (beyond != nullptr) *beyond = true;
    return lastBox;
  }
  return i;
}

// The scale kind is set before Load because Load ends by computing the price range, and Layout
// comes before Load because the number of visible slots follows from the chart width.
void CTLBChartWnd::SetNeedRecalc() {
  CTABaseWnd::SetNeedRecalc();
  SyncSymbolEditBar();
  CKChartModeData* mode = GetKModeData();
  m_pTLB->SetLogScale(mode != nullptr && mode->GetCoord() == kTLBLogCoord);
  CRect client;
  GetClientRect(&client);
  Layout(client);
  Load();
  Invalidate(FALSE);
}

void CTLBChartWnd::OnSize(UINT type, int cx, int cy) {
  CTABaseWnd::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0 || !IsNeedRecalc()) return;
  // The old width is kept because Layout overwrites it. Only a new chart width changes the number
  // of slots, and then the requested history is kept and refitted. A window that had no width or
  // no boxes so far goes through the full Load.
  const int before = m_rcChart.Width();
  Layout(CRect(0, 0, cx, cy));
  if (m_pTLB->GetBoxCount() == 0 || before <= 0) {
    Load();
  } else if (before != m_rcChart.Width()) {
    ComputeSlots();
    // The slots are fitted before the load and again after EnsureEnoughBoxes, because the extra
    // history can change the number of boxes and with it the slot count and the valid end of the
    // view.
    FitSlots();
    m_pTLB->LoadBars(GetStockKey(), m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots);
    EnsureEnoughBoxes();
    FitSlots();
    CalcRanges(FALSE);
    UpdateScrollBar();
  }
  SetLastClientSize(cx, cy);
  Invalidate(FALSE);
}

// ---- loading ------------------------------------------------------------------------------------------------

void CTLBChartWnd::ResetRequests() {
  // Brings the request state back to its start, so that the next RequestMoreBars begins at one
  // step. Failed loads call it too, so that no count stays behind for bars that were not loaded.
  m_nSlotCount = 0;
  m_nRequestedBars = 0;
  m_bHistoryComplete = FALSE;
  m_vecRequestedBars.clear();
}

// Loads the symbol from the start and puts the view at its newest box. The order matters: the
// slots come first because they size the request, then the symbol, because RequestMoreBars refuses
// to work while the model has no bars, and then the view, the range, the scroll bar and the tool
// anchors, each of which reads what the one before it set. TRUE means there are boxes or bars to
// show as far as the model could load them.
BOOL CTLBChartWnd::Load() {
  ResetRequests();
  m_pTLB->SetColorSet(const_cast<CColorSet*>(GetWndColorSet(this)));
  CStockKey* key = GetStockKey();
  CKChartModeData* mode = GetKModeData();
  // Without a key or mode, or for a symbol that has no such chart, the old data is cleared, so
  // that the previous symbol's boxes do not stay on screen.
  if (key == nullptr || CTATLBObj::IsChartSuppressed(key) || mode == nullptr) {
    m_pTLB->ClearData(key, FALSE);
    m_nFirstIndex = m_nLastIndex = 0;
    UpdateScrollBar();
    return FALSE;
  }
  if (mode->GetBarWidth() < 3) mode->ResetZoom();
  ComputeSlots();
  if (!m_pTLB->LoadSymbol(m_pTLB->GetColorSet(), key, TRUE, TRUE) || !RequestMoreBars()) {
    UpdateScrollBar();
    return FALSE;
  }
  m_vecRequestedBars.push_back(m_nRequestedBars);
  // The slot count includes the right space and is never below one view. With 100 visible slots,
  // 350 boxes and a right space of 3 there are 353 slots, and the view runs from 253 to 352. With
  // 40 boxes there are 100 slots, and the view runs from 0 to 99.
  m_nSlotCount = std::max(m_nVisibleSlots, m_pTLB->GetBoxCount() + m_nRightSpace);
  m_nLastIndex = m_nSlotCount - 1;
  m_nFirstIndex = std::max(0, m_nLastIndex - m_nVisibleSlots + 1);
  m_pTLB->SetFirstVisible(m_nFirstIndex);
  if (!CalcRanges(TRUE)) {
    ResetRequests();
    return FALSE;
  }
  UpdateScrollBar();
  AdjustToolData(FALSE);
  return TRUE;
}

// Ties the stored figures' points to the boxes again after the boxes or the view have changed. A
// point is matched by its date and time key through FindBox, since box indexes shift when older
// history is added. The slot range and m_nSlotCount must already be up to date.
void CTLBChartWnd::AdjustToolData(BOOL afterShift) {
  if (GetStockKey() == nullptr || GetKModeData() == nullptr) return;
  ToolAnchorRules rules;
  rules.freq = Frequency();
  rules.bars = m_pTLB->GetTotalBarCount();
  // The live bars are taken off the total, and the difference is held at 0 should the live count
  // be the larger one.
  rules.historyBars = std::max(0, rules.bars - m_pTLB->GetLiveBarCount());
  rules.limit = m_nSlotCount;
  rules.place = [this](ToolPoint& point) {
    const int i = FindBox(point.nDate, point.nTimeKey);
    // Only a point whose box is in view gets a new index here. For other points the result is true
    // only when the box exists and the point has no price.
    if (i >= m_nFirstIndex && i <= m_nLastIndex) return UpdateBarIndex(0, &point) != FALSE;
    // A point on a box out of view that has no price stays as it is.
    return i >= 0 && point.dPrice == 0;
  };
  SyncStoredToolAnchors(GetPaneData(), afterShift, rules);
}

// Adds one step to the request, loads it and lets EnsureEnoughBoxes go on from there. After
// ResetRequests the first call asks for 200 bars. Once the history is complete the request no
// longer grows, but the bars are still loaded again.
BOOL CTLBChartWnd::RequestMoreBars() {
  if (m_pTLB->GetTotalBarCount() <= 0 || GetKModeData() == nullptr) return FALSE;
  if (!m_bHistoryComplete) m_nRequestedBars += tlbchart::kRequestStep;
  if (!m_pTLB->LoadBars(GetStockKey(), m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots)) {
    ResetRequests();
    return FALSE;
  }
  return EnsureEnoughBoxes();
}

// The history grows by one step while the boxes do not fill three screens; as a loop, so a long history of few
// boxes costs no stack.
BOOL CTLBChartWnd::EnsureEnoughBoxes() {
  for (;;) {
    // The boxes are built in each pass, also in the one that ends the loop, so they always match
    // the bars loaded last. With 100 visible slots the loop wants 300 boxes and asks for 200, 400,
    // 600 bars and so on. If 1000 bars are all there is, the request for 1200 is not met; the flag
    // is set, one more load follows, and the next pass returns here.
    const bool boxes = m_pTLB->BuildBoxes() > 0;
    if (m_bHistoryComplete) return TRUE;
    const int total = m_pTLB->GetTotalBarCount();
    // Bars that give no boxes at all also take the last branch, so the loop ends after one more
    // load instead of going through the whole history step by step.
    if (boxes && total >= m_nRequestedBars) {
      if (m_pTLB->GetBoxCount() >= tlbchart::kScreensOfBoxes * m_nVisibleSlots) {
        // A chart without width counts a single slot, so three boxes would already be enough. The
        // flag is not set then, because it would stop the history from growing once the chart gets
        // its real width.
        if (m_rcChart.Width() > 0) m_bHistoryComplete = TRUE;
        return TRUE;
      }
    } else if (!boxes && total <= 0) {
      return TRUE;
    } else {
      // The history ended before the request was met: one more load of what there is, and done.
      m_bHistoryComplete = TRUE;
    }
    // The request grows only while more history is expected. In the closing pass it keeps its
    // value.
    if (!m_bHistoryComplete) m_nRequestedBars += tlbchart::kRequestStep;
    if (!m_pTLB->LoadBars(GetStockKey(), m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots)) {
      ResetRequests();
      return FALSE;
    }
  }
}

// Computes the price range of the boxes in view and keeps it in m_dAreaMax and m_dAreaMin, where
// LiveUpdate looks for changes. Call it after each change of the view or the layout. It fails only
// without a key or mode.
BOOL CTLBChartWnd::CalcRanges(BOOL reset) {
  CStockKey* key = GetStockKey();
  CKChartModeData* mode = GetKModeData();
  if (key == nullptr || mode == nullptr) return FALSE;
  // The margin comes first because DrawingRect, passed to the model below, is built from it.
  CalcSlotMargin();
  m_pTLB->SetFirstVisible(m_nFirstIndex);
  // The start values are reversed, the maximum very low and the minimum very high, so that the
  // first real price can replace both.
  double max = tlbchart::kRangeStartMax;
  double min = tlbchart::kRangeStartMin;
  m_pTLB->CalcMainRange(key, mode, DrawingRect(), m_nLastIndex, m_nLastIndex - m_nFirstIndex + 1, &max, &min, reset);
  m_dAreaMax = max;
  m_dAreaMin = min;
  return TRUE;
}

void CTLBChartWnd::UpdateScrollBar() {
  CKChartPaneHost* pane = GetKPane();
  if (pane == nullptr) return;
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  // The scroll bar counts slots, and its maximum is inclusive, hence the - 1. Windows lets the
  // thumb go up to nMax - nPage + 1. With 353 slots and 100 visible that is 352 - 100 + 1 = 253,
  // exactly the first index of the view at the newest box.
  info.nMax = std::max(0, m_nSlotCount - 1);
  info.nPage = static_cast<UINT>(std::max(m_nVisibleSlots, 0));
  info.nPos = m_nFirstIndex;
  info.nTrackPos = m_nFirstIndex;
  pane->SetChartScrollInfo(info);
}

// Brings the view back into a valid range after the number of boxes or of visible slots has
// changed. The right end is kept where possible and the left end follows from it. If the visible
// slots grow from 100 to 120 with the last index at 200, the view becomes 81 to 200.
void CTLBChartWnd::FitSlots() {
  m_nSlotCount = std::max(m_nVisibleSlots, m_pTLB->GetBoxCount() + m_nRightSpace);
  m_nLastIndex = std::min(m_nLastIndex, m_nSlotCount - 1);
  // The lower bound keeps the view full. With 83 slots needed and 100 visible, a last index of 60
  // is raised to 99, and the first index becomes 0.
  m_nLastIndex = std::max(m_nLastIndex, std::min(m_nVisibleSlots, m_nSlotCount) - 1);
  m_nFirstIndex = std::max(0, m_nLastIndex - m_nVisibleSlots + 1);
  m_pTLB->SetFirstVisible(m_nFirstIndex);
}

// ---- the pane's notifications -------------------------------------------------------------------------------

void CTLBChartWnd::OnDataNotify(int type, const void* /*payload*/, BOOL keyHandled) {
  if (!keyHandled) return;
  CStockKey* key = GetStockKey();
  if (key != nullptr && CFrequencyUtility::IsMin(Frequency())) key->UpdateTick(oxchart::kOXMinuteSeries, 0, 0);
  if (type == HQ_NOTIFY_TICK || type == HQ_NOTIFY_QUOTE || type == HQ_NOTIFY_LIST_QUOTE) {
    // A tick notification that changed neither the quote nor the chart's ticks changes nothing on the chart.
    if (type == HQ_NOTIFY_TICK && key != nullptr && !key->IsQuoteUpdated() && !m_pTLB->IsTickUpdated(key, Frequency()))
      return;
    // Without boxes there is nothing the live bars could be merged into, so the chart is loaded in
    // full.
    if (m_pTLB->GetBoxCount() == 0) {
      Load();
      Invalidate(FALSE);
    } else {
      LiveUpdate();
    }
    if (type == HQ_NOTIFY_QUOTE && IsLastSubChartShown()) SyncCursorToLatest();
  } else if (type == HQ_NOTIFY_HIST_DATA) {
    // The view a tool was working in: the last slot the pane's scroll bar shows before the load.
    int oldLast = m_nLastIndex;
    SCROLLINFO info;
    info.fMask = SIF_POS | SIF_PAGE;
    if (CKChartPaneHost* pane = GetKPane(); pane != nullptr && pane->GetChartScrollInfo(info))
      oldLast = info.nPos + static_cast<int>(info.nPage) - 1;
    Load();
    if (IsLastSubChartShown()) SyncCursorToLatest();
    AdjustToolData(TRUE);
    // The handover comes before SetAtLatest because it tests IsAtLatest. It thus acts on where the
    // tools were before this notification, not on the state set afterwards.
    HandOverToLiveTool(oldLast);
    SetAtLatest(TRUE);
    InvalidateRegressionFigures();
    Invalidate(FALSE);
  } else if (type == HQ_NOTIFY_SYMBOL_TABLE) {
    // The pane has loaded the chart anew when it bound the key again (OnStockUpdate); a new symbol table is shown
    // at once, except while the chart is shown alone, when the repaint is only marked and comes with the next one.
    Invalidate(FALSE);
    CKChartModeData* mode = GetKModeData();
    if (mode == nullptr || !mode->IsChartStateChanged(mode->GetFreqType())) UpdateWindow();
  }
}

// Does nothing while a tool is selected, so the tool keeps the cursor. The date filled in by the
// call is not used here.
void CTLBChartWnd::SyncCursorToLatest() {
  CToolMgr* tools = GetToolMgr();
  if (tools != nullptr && tools->GetCurToolType() != kToolTypeNone) return;
  CStockKey* key = GetStockKey();
  int date = 0;
  m_pTLB->GetCursorDate(key, m_nLastIndex, CTATLBObj::TodayOf(key), date, TRUE);
}

bool CTLBChartWnd::IsLastSubChartShown() const {
  CKChartModeData* mode = GetKModeData();
  return mode != nullptr && mode->IsLastSubChartShown(mode->GetFreqType());
}

void CTLBChartWnd::ResetToolCursor() {
  m_pTLB->ResetCursorIndex();
  if (IsLastSubChartShown()) SyncCursorToLatest();
}

void CTLBChartWnd::LiveUpdate() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetKModeData() == nullptr) return;
  // The old view, range, box count and newest direction are kept to decide at the end whether one
  // column or the whole window is painted.
  const int oldFirst = m_nFirstIndex;
  const int oldLast = m_nLastIndex;
  const double oldMax = m_dAreaMax;
  const double oldMin = m_dAreaMin;
  const int boxesBefore = m_pTLB->GetBoxCount();
  const double directionBefore = boxesBefore > 0 ? m_pTLB->GetBoxes().back().Direction() : tlbchart::kMissingValue;
  const int n = m_pTLB->UpdateLiveBars(key);
  // The right space is counted afresh before the new bars are taken off it below.
  if (n > 0) ComputeSlots();
  int r = m_nRightSpace;
  const int freq = Frequency();
  const bool intraday = CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq);
  if (intraday && n > 0) {
    // New intraday bars use up the free slots on the right. At the newest slot nothing is hidden
    // to the right, so with a space of 3 one new bar leaves 2, which is not below 0, and the view
    // follows. Four bars give -1, so following is switched off, and a minute chart gets its space
    // of up to 3 slots back.
    r = m_nRightSpace - n;
    if (r < m_nSlotCount - m_nLastIndex - 1) {
      m_bFollowLatest = FALSE;
      if (CFrequencyUtility::IsMin(freq)) r = std::min(tlbchart::kDefaultRightSpace, m_nVisibleSlots - 1);
    } else {
      m_bFollowLatest = TRUE;
    }
  }
  // On tick charts r can still be negative here, and a negative space would make the slot count
  // smaller than the number of boxes.
  r = std::max(r, 0);
  m_pTLB->SetRightSpace(r);
  // The boxes are updated only when the view reaches the newest box, or will with the new bars.
  // With 350 boxes, a view ending at 200 and one new bar, 201 is below 349, and the boxes and the
  // view stay as they are.
  if (boxesBefore == 0 || oldLast + n >= boxesBefore - 1) {
    m_pTLB->MergeLiveBars(key, n, m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots);
    // The boxes are first brought up to date with the live bars. Only if that gives none are they
    // built from all loaded bars. When both give none, the title alone is repainted.
    if (m_pTLB->UpdateBoxes(key) <= 0 && m_pTLB->BuildBoxes() <= 0) {
      InvalidateRect(&m_rcTitle, FALSE);
      return;
    }
    const int boxes = m_pTLB->GetBoxCount();
    m_nSlotCount = std::max(m_nVisibleSlots, r + boxes);
    // A view at the newest box follows the boxes the live bars add.
    if (oldLast >= boxesBefore - 1) {
      m_nLastIndex = m_nSlotCount - 1;
      m_nFirstIndex = std::max(0, m_nLastIndex - m_nVisibleSlots + 1);
    }
    m_pTLB->SetFirstVisible(m_nFirstIndex);
    if (!CalcRanges(FALSE)) {
      InvalidateRect(&m_rcTitle, FALSE);
      return;
    }
  }
  UpdateScrollBar();
  // Only the newest column and the title change while the bars, the view, the range, the boxes' count and the
  // newest box's direction (which the caption and the time labels show) stay as they were.
  const int boxes = m_pTLB->GetBoxCount();
  const double direction = boxes > 0 ? m_pTLB->GetBoxes().back().Direction() : tlbchart::kMissingValue;
  const bool whole = n > 0 || oldFirst != m_nFirstIndex || oldLast != m_nLastIndex || oldMax != m_dAreaMax ||
                     oldMin != m_dAreaMin || boxes != boxesBefore || direction != directionBefore;
  // This must follow the change of view above, because the column's place is computed from the
  // first and last index.
  UpdateLatestSlotRect();
  if (whole || m_rcLatestSlot.IsRectEmpty()) {
    Invalidate(FALSE);
  } else {
    InvalidateRect(&m_rcLatestSlot, FALSE);
    InvalidateRect(&m_rcTitle, FALSE);
  }
  // The old last index tells the tools whether the view has moved, in which case a figure being
  // placed is given up.
  HandOverToLiveTool(oldLast);
  InvalidateRegressionFigures();
  // An empty point with FALSE hides the price and date labels, which would otherwise stay at a
  // position that may no longer fit the range.
  ShowCursorLabels(ToolPoint(), FALSE);
}

void CTLBChartWnd::UpdateLatestSlotRect() {
  CKChartModeData* mode = GetKModeData();
  m_rcLatestSlot = mode == nullptr ? CRect()
                                   : m_pTLB->GetLatestSlotRect(m_rcChart, m_nSlotMargin, m_nFirstIndex, m_nLastIndex,
                                                               mode->GetBarWidth());
  // The column is extended down to the bottom of the time axis, so that the label under the newest
  // box is repainted along with it.
  if (!m_rcLatestSlot.IsRectEmpty()) m_rcLatestSlot.bottom = std::max(m_rcLatestSlot.bottom, m_rcTimeAxis.bottom);
}

// Loads everything anew for another symbol, frequency or line count. Layout runs first because the
// symbol's title and the fonts decide the rectangles from which Load takes its slot count. The
// tools are restarted after Load, when the newest box is known.
void CTLBChartWnd::OnSymbolChanged() {
  CRect client;
  GetClientRect(&client);
  Layout(client);
  Load();
  if (IsLastSubChartShown()) ResetToolCursor();
  RestartToolsAtNewestBox();
  if (CStockKey* key = GetStockKey()) SetEditBarText(key->GetSymbolID());
  Invalidate(FALSE);
}

void CTLBChartWnd::OnFrequencyChanged() {
  CKChartModeData* mode = GetKModeData();
  CStockKey* key = GetStockKey();
  if (mode != nullptr && key != nullptr) {
    // The requested frequency may not be one this chart shows for the key, so the one it does show
    // is written back to the mode before the reload. Otherwise Frequency and the mode could
    // differ.
    const int freq = ShownFrequency(mode->GetFreqType(), key->IsAdjustDataAvailable());
    if (freq != mode->GetFreqType()) mode->SetFreq(freq);
  }
  OnSymbolChanged();
}

void CTLBChartWnd::OnReload() {
  Load();
  Invalidate(FALSE);
}

BOOL CTLBChartWnd::OnStockUpdate(CStockKey* /*key*/) {
  Load();
  Invalidate(FALSE);
  return TRUE;
}

// Takes over new settings. A different symbol, frequency or line count means different boxes and
// goes through OnSymbolChanged. Other changes, such as fonts or scale, keep the boxes and only
// refit the layout, the slots and the range.
void CTLBChartWnd::OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr) return;
  // A copy is taken because oldData would change with the assignment to *mode below if it referred
  // to this window's mode, and the comparisons after it need the old values.
  CKChartModeData old(oldData);
  CStockKey* key = GetStockKey();
  // The sub charts' series are withdrawn under the settings they were registered with, then registered anew.
  m_pTLB->RemoveTADataTypes(key);
  int oldLines = 0;
  int newLines = 0;
  old.GetTLB(oldLines);
  newData.GetTLB(newLines);
  const bool rebuild = old.GetFreqType() != newData.GetFreqType() || oldLines != newLines;
  if (mode != &newData) *mode = newData;
  m_pTLB->AddTADataTypes(key);
  if (oldLines != newLines) mode->SetTLBAll(newLines);
  // The scale is set before either path goes on, since both compute the price range.
  m_pTLB->SetLogScale(mode->GetCoord() == kTLBLogCoord);
  if (old.GetFontSize() != newData.GetFontSize()) SetEditBarFont();
  if (symbolChanged || rebuild) {
    OnSymbolChanged();
    return;
  }
  CRect client;
  GetClientRect(&client);
  Layout(client);
  ComputeSlots();
  FitSlots();
  CalcRanges(TRUE);
  UpdateScrollBar();
  Invalidate(FALSE);
}

// ---- scrolling, keys and zoom -------------------------------------------------------------------------------

BOOL CTLBChartWnd::ScrollBy(int n) {
  if (GetKModeData() == nullptr || GetStockKey() == nullptr || n == 0) return FALSE;
  const int page = m_nVisibleSlots;
  int first = m_nFirstIndex;
  int last = m_nLastIndex;
  if (n < 0) {
    first = std::max(0, m_nFirstIndex + n);
    last = first + page - 1;
  } else {
    last = std::min(std::max(0, m_nSlotCount - 1), m_nLastIndex + n);
    first = std::max(0, last - page + 1);
  }
  if (first == m_nFirstIndex && last == m_nLastIndex) return FALSE;
  // Near the oldest box more history is loaded, and the view keeps the boxes it showed.
  if (n < 0 && m_pTLB->GetTotalBarCount() > m_nRequestedBars && first <= tlbchart::kHistoryEdge &&
      first < m_pTLB->GetBoxCount()) {
    const int before = m_pTLB->GetBoxCount();
    m_bHistoryComplete = FALSE;
    m_nRequestedBars += tlbchart::kRequestStep;
    if (m_pTLB->LoadBars(GetStockKey(), m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots) &&
        m_pTLB->BuildBoxes() > 0) {
      if (m_pTLB->GetTotalBarCount() < m_nRequestedBars) m_bHistoryComplete = TRUE;
      // The list of request sizes holds each size once.
      if (std::find(m_vecRequestedBars.begin(), m_vecRequestedBars.end(), m_nRequestedBars) ==
          m_vecRequestedBars.end())
        m_vecRequestedBars.push_back(m_nRequestedBars);
      if (m_pTLB->GetBoxCount() > before) {
        // With 100 visible slots the view becomes 18 to 117. The slots before it leave room to
        // scroll on, and the next step back is again near enough to the old end to load more.
        first = tlbchart::kHistoryEdge;
        m_nSlotCount = std::max(m_nVisibleSlots, m_pTLB->GetBoxCount() + m_nRightSpace);
        last = std::min(m_nVisibleSlots + tlbchart::kHistoryEdge - 1, m_nSlotCount - 1);
      }
    }
  }
  m_nSlotCount = std::max(m_nVisibleSlots, m_pTLB->GetBoxCount() + m_nRightSpace);
  m_nFirstIndex = std::max(0, first);
  m_nLastIndex = std::max(0, last);
  m_pTLB->SetFirstVisible(m_nFirstIndex);
  if (!CalcRanges(FALSE)) return FALSE;
  UpdateScrollBar();
  AdjustToolData(FALSE);
  return TRUE;
}

void CTLBChartWnd::ScrollChart(int count) {
  if (ScrollBy(count)) Invalidate(FALSE);
}

// The thumb's position is a slot index, so the distance to the first index is the step to scroll.
// Line and page codes are turned into a step by LineOrPageScrollStep, and other codes are ignored.
// The window is updated at once so that the chart follows the thumb while it is dragged.
void CTLBChartWnd::OnHScroll(UINT code, UINT position, CWnd* /*scrollBar*/) {
  int n = 0;
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK)
    n = static_cast<int>(position) - m_nFirstIndex;
  else if (!LineOrPageScrollStep(code, m_nVisibleSlots, n))
    return;
  if (ScrollBy(n)) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

// Of all messages only the typed space is claimed as a chart key here.
BOOL CTLBChartWnd::IsChartKeyMessage(const MSG* message) const {
  return message != nullptr && message->message == WM_CHAR && message->wParam == ' ' ? TRUE : FALSE;
}

BOOL CTLBChartWnd::OnChartKey(UINT key, UINT /*repeat*/, UINT /*flags*/) {
  if (GetKModeData() == nullptr || g_pSysParam == nullptr) return FALSE;
  const int type = g_pSysParam->GetKeyBoardType();
  if (type != 0 && type != 1) return FALSE;
  // The table only looks the key up, and the action is run afterwards. The sign bit of
  // GetAsyncKeyState tells that Ctrl is down at this moment.
  const chartwnd::ChartKeyAction action = chartwnd::LookUpChartKey(
      type, key, GetAsyncKeyState(VK_CONTROL) < 0, m_nVisibleSlots, m_pTLB->GetBoxCount(), 0);
  RunChartKeyAction(action);
  // Showing the chart alone is never reported as handled here.
  return action.command == chartwnd::ChartKeyCommand::MagnifyArea ? FALSE : action.handled;
}

void CTLBChartWnd::SwitchFocusArea(BOOL forward) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr) return;
  const int freq = mode->GetFreqType();
  // While one chart is shown alone there is no other area to move to.
  if (mode->IsChartStateChanged(freq)) return;
  const int n = GetAreaCount();
  // Going back adds n - 1 instead of subtracting 1, so the remainder never turns negative. With 7
  // areas, going back from 0 gives (0 + 6) % 7 = 6.
  m_nActiveArea = (m_nActiveArea + (forward ? 1 : n - 1)) % n;
  // Area 0 is passed over when the mode has no main chart to show in it.
  if (m_nActiveArea == 0 && mode->GetMainChartType(freq) == kchart::kChartTypeNone) m_nActiveArea = 1;
  mode->SetFocusIndex(m_nActiveArea);
  Invalidate(FALSE);
}

// Switches between showing the chart alone and showing all areas. The state is changed first, then
// Layout runs, then the bars are reloaded, because the number of visible slots comes from the new
// rectangle.
void CTLBChartWnd::MagnifyFocusArea() {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr || GetStockKey() == nullptr) return;
  const int freq = mode->GetFreqType();
  const BOOL magnified = mode->IsChartStateChanged(freq);
  // The news area of the sixth sub chart is never shown alone.
  if (mode->IsLastSubChartShown(freq) && m_nActiveArea == GetAreaCount() - 1 && !magnified) return;
  if (magnified)
    mode->ResetChartState(freq);
  else
    mode->MagnifyChart(freq, 0, -1);
  mode->SetLoaded(FALSE);
  CRect client;
  GetClientRect(&client);
  Layout(client);
  ShowCursorLabels(ToolPoint(), FALSE);
  ReloadViewBars();
  UpdateScrollBar();
  if (CKChartPaneHost* pane = GetKPane())
    if (CInspectWnd* inspector = pane->GetInspectWnd()) {
      inspector->SetShowHeader(!m_rcChart.IsRectEmpty());
      inspector->SetItems(m_rcChart.IsRectEmpty() ? std::vector<CRect>() : std::vector<CRect>{m_rcChart});
    }
  Invalidate(FALSE);
}

// Reloads the bars for a changed layout but keeps the request and, as far as it fits, the right
// end of the view. This differs from Load, which starts at the newest box.
BOOL CTLBChartWnd::ReloadViewBars() {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetKModeData() == nullptr) return FALSE;
  CToolMgr* tools = GetToolMgr();
  // A tool working in this window lets go of its capture and is activated afresh, since the slots
  // under it are about to move.
  if (tools != nullptr && tools->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
  }
  ComputeSlots();
  FitSlots();
  if (!m_pTLB->LoadBars(key, m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots)) return FALSE;
  EnsureEnoughBoxes();
  FitSlots();
  if (!CalcRanges(FALSE)) return FALSE;
  ResetToolCursor();
  return TRUE;
}

void CTLBChartWnd::OnZoomCommand(UINT command) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr || GetStockKey() == nullptr) return;
  const int boxes = m_pTLB->GetBoxCount();
  bool changed = false;
  if (command == kcmd::kCmdZoomOut) {
    // Narrower boxes only while not every box fits already.
    if (m_nVisibleSlots >= boxes + m_nRightSpace) return;
    changed = mode->ZoomOut() != FALSE;
  } else if (command == kcmd::kCmdZoomIn) {
    // Zooming in goes on past widths at which there is still more room than boxes. With 50 boxes
    // and a right space of 3 in a chart 602 wide, boxes of 11 pixels leave 54 slots, which is more
    // than 53, while boxes of 13 leave 46 and end the loop. It also ends when ZoomIn can go no
    // further.
    while (mode->ZoomIn()) {
      changed = true;
      if (boxes + m_nRightSpace >= CalcVisibleSlots(m_rcChart.Width(), mode->GetBarWidth(), false)) break;
    }
  } else if (command == kcmd::kCmdZoomReset) {
    mode->ResetZoom();
    Load();
    RestartToolsAtNewestBox();
    if (IsLastSubChartShown()) ResetToolCursor();
    Invalidate(FALSE);
    return;
  }
  // A command that is not a zoom, or a zoom already at its limit, leaves the chart untouched.
  if (!changed) return;
  ComputeSlots();
  // When the boxes still overfill the view, its right end is kept. Otherwise all of them fit, and
  // the view is set to the end of the slots.
  if (boxes + m_nRightSpace > m_nVisibleSlots) {
    FitSlots();
  } else {
    m_nSlotCount = std::max(m_nVisibleSlots, boxes + m_nRightSpace);
    m_nLastIndex = m_nSlotCount - 1;
    m_nFirstIndex = std::max(0, m_nLastIndex - m_nVisibleSlots + 1);
  }
  m_pTLB->LoadBars(GetStockKey(), m_nVisibleSlots, m_nVisibleSlots, m_nRequestedBars - m_nVisibleSlots);
  EnsureEnoughBoxes();
  FitSlots();
  CalcRanges(FALSE);
  UpdateScrollBar();
  Invalidate(FALSE);
}

BOOL CTLBChartWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (TakeZoomCommand(wParam, [this](UINT command) { OnZoomCommand(command); })) return TRUE;
  return CTABaseWnd::OnCommand(wParam, lParam);
}

LRESULT CTLBChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The plot's mouse handling sees each message first. What it takes does not reach the base
  // class.
  if (OnPlotMouse(message, wParam, lParam, m_rcChart)) return 0;
  return CTABaseWnd::WindowProc(message, wParam, lParam);
}

// ---- painting -----------------------------------------------------------------------------------------------

void CTLBChartWnd::OnPaint(CDC& dc) {
  PaintThroughBuffer(dc, CZRMemDC::ForClass<CTLBChartWnd>(), [this](CDC* to) { PaintChart(to); });
}

void CTLBChartWnd::PrintTo(CDC* dc, int scale) {
  PrintWithEditBar(dc, scale, [this](CDC* to) { PaintChart(to); });
}

void CTLBChartWnd::GetAreaRect(int area, CRect* rect) const { OneAreaRect(area, m_rcChart, rect); }

// Paints from back to front, and the order decides what covers what: the background, the title,
// one group of tools, then the axes and boxes, and the other tools with the selected one last.
// Painting and printing both come through here.
void CTLBChartWnd::PaintChart(CDC* dc) {
  CKChartModeData* mode = GetKModeData();
  const CColorSet* colours = GetWndColorSet(this);
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || mode == nullptr || colours == nullptr) return;
  m_pTLB->SetColorSet(const_cast<CColorSet*>(colours));
  dc->FillSolidRect(client, colours->GetColor(tlbchart::kColorWindow));
  // A client lower than the title row gets only its background.
  if (client.Height() < m_rcTitle.Height()) return;
  if (!m_rcTitle.IsRectEmpty()) DrawTitle(dc);
  if (m_rcChart.IsRectEmpty()) return;
  dc->FillSolidRect(m_rcChart, colours->GetColor(tlbchart::kColorChart));
  const int freq = Frequency();
  CRect clip = m_rcChart;
  DrawToolsForKey(dc, freq, tlbchart::kAreaKey, &clip);
  dc->Draw3dRect(m_rcChart, colours->GetColor(tlbchart::kColorFrame), colours->GetColor(tlbchart::kColorFrame));
  CStockKey* key = GetStockKey();
  if (key != nullptr && !CTATLBObj::IsChartSuppressed(key) && m_nFirstIndex <= m_nLastIndex &&
      m_pTLB->GetTotalBarCount() > 0) {
    const CRect drawing = DrawingRect();
    // A zoom width of 1 is drawn one pixel wide. For other widths the box width is chosen from the
    // drawing area and the number of slots, so it suits the space actually left.
    const int boxWidth = mode->GetBarWidth() == 1
                             ? 1
                             : CTATLBObj::ChooseBoxWidth(drawing.Width(), m_nLastIndex - m_nFirstIndex + 1);
    const CFontRef digits = mode->GetSmallerFontRef(kTLBDigitFontKind);
    CFont* font = digits != nullptr ? &digits->GetFont() : nullptr;
    m_pTLB->DrawPriceAxis(dc, key, drawing, m_rcValueAxis, mode->GetShowGrid() != FALSE, font);
    m_pTLB->DrawBoxes(dc, drawing, m_nFirstIndex, m_nLastIndex, boxWidth);
    // The last slot can lie in the free space on the right, so the caption takes the last slot
    // that holds a box.
    m_pTLB->DrawTLBCaption(dc, m_rcChart, std::min(m_nLastIndex, m_pTLB->GetBoxCount() - 1), font);
    DrawTimeAxis(dc);
  }
  DrawToolsByKeyPrefix(dc, freq, tlbchart::kAreaKey, &clip);
  // The active area's frame over the chart's own.
  dc->Draw3dRect(m_rcChart, colours->GetColor(tlbchart::kColorActiveFrame), colours->GetColor(tlbchart::kColorActiveFrame));
  DrawToolsSelected(dc, freq, tlbchart::kAreaKey, &clip);
  // The inspector is refreshed at the end of each paint of a chart with an area, so its rows
  // follow a changed view without every caller having to do it.
  UpdateInspector();
}

// The pane's inspector shows the chart's one area and the lines of the newest box in view, unless the inspector
// tool shows the box under it.
void CTLBChartWnd::UpdateInspector() {
  CKChartPaneHost* pane = GetKPane();
  CInspectWnd* inspector = pane != nullptr ? pane->GetInspectWnd() : nullptr;
  if (inspector == nullptr) return;
  inspector->SetShowHeader(!m_rcChart.IsRectEmpty());
  inspector->SetItems(m_rcChart.IsRectEmpty() ? std::vector<CRect>() : std::vector<CRect>{m_rcChart});
  CToolMgr* tools = GetToolMgr();
  if (tools != nullptr && tools->GetCurToolType() == kToolTypeInspector) return;
  CToolLogicPoint last;
  if (!LastBoxPoint(last)) {
    inspector->ClearValues();
    return;
  }
  ToolPoint point;
  point.nDate = last.nDate;
  point.nTimeKey = last.nTimeKey;
  ShowInspectorRows(point);
}

void CTLBChartWnd::DrawTitle(CDC* dc) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  m_taObj->SetColorSet(const_cast<CColorSet*>(GetWndColorSet(this)));
  // The volume is written in the unit of the boxes in view, which the range computation measured; boxes out of
  // view with far larger volumes would write it in a unit the visible ones never reach.
  DrawTitleRow(dc, m_rcTitle, [&](const KTitleLineArgs& args) {
    m_taObj->DrawTitleItems(args, m_pTLB->GetVolumeMax(), m_pTLB->GetLotSize());
  });
  DrawAlertMarks(dc, m_taObj->m_titleSymbol, m_taObj->m_titleNameRect);
}

const std::vector<std::pair<int, CRect>>& CTLBChartWnd::GetTitleItems() const { return m_taObj->m_titleLineItems; }

// The time axis: the labels the model lays out under the slots, with the vertical grid at them.
void CTLBChartWnd::DrawTimeAxis(CDC* dc) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr || m_rcTimeAxis.IsRectEmpty()) return;
  const CFontRef digits = mode->GetSmallerFontRef(kTLBDigitFontKind);
  const CRect drawing = DrawingRect();
  // The layout has to come first, because both the grid lines and the labels below use the
  // positions it stores in the model. Without a digit font each text counts as having no width.
  m_pTLB->LayoutTimeAxis(
      [&](const std::string& text) { return digits != nullptr ? digits->CalcTextSize(dc, text).cx : 0; }, drawing,
      Frequency(), m_nFirstIndex, m_nLastIndex);
  if (mode->GetShowGrid())
    for (const CTATLBObj::TimeLabel& label : m_pTLB->GetTimeLabels())
      CDrawFunc::DrawArtLine(dc, CPoint(label.x, drawing.top + 1), CPoint(label.x, drawing.bottom), kArtPatternDot,
                             m_pTLB->GetColor(tlbchart::kColorGrid), m_pTLB->GetColor(tlbchart::kColorGridBack));
  m_pTLB->DrawTimeAxisLabels(dc, m_rcTimeAxis, m_nSlotMargin, m_nFirstIndex, m_nLastIndex,
                             m_pTLB->GetColor(tlbchart::kColorTimeText), digits != nullptr ? &digits->GetFont() : nullptr);
}

// ---- the drawing tools --------------------------------------------------------------------------------------

unsigned CTLBChartWnd::GetToolFlags() const { return tlbchart::kTLBToolFlags; }

BOOL CTLBChartWnd::GetChartRect(CRect* rect, int /*area*/) const {
  if (rect == nullptr || m_rcChart.IsRectEmpty()) return FALSE;
  *rect = m_rcChart;
  return TRUE;
}

// This chart has a single area, number 0, stored under one key. The result is 0 for success and -1
// for any other area, and ParseAreaKey is the way back from key to number.
int CTLBChartWnd::GetAreaKey(int area, std::string& key) const {
  if (area != 0) return -1;
  key = tlbchart::kAreaKey;
  return 0;
}

int CTLBChartWnd::ParseAreaKey(const std::string& key, int /*flag*/) const { return key == tlbchart::kAreaKey ? 0 : -1; }

int CTLBChartWnd::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  if (!m_rcChart.PtInRect(point) || GetKModeData() == nullptr) return -1;
  if (areaInfo != nullptr && !GetAreaInfo(0, areaInfo)) return -1;
  return 0;
}

BOOL CTLBChartWnd::GetAreaInfo(int area, void* areaInfo) const {
  if (area != 0 || GetKModeData() == nullptr || m_rcChart.IsRectEmpty()) return FALSE;
  if (areaInfo != nullptr) {
    // The untyped pointer must refer to a KChartAreaInfo. A null pointer only asks whether the
    // area exists.
    auto* info = static_cast<KChartAreaInfo*>(areaInfo);
    info->rect = m_rcChart;
    // The span reaches from the centre of the first slot to the centre of the last, not to their
    // outer edges.
    info->barSpan = CRect(SlotX(m_nFirstIndex), m_rcChart.top, SlotX(m_nLastIndex), m_rcChart.bottom);
    info->frequency = Frequency();
  }
  return TRUE;
}

// On minute and tick charts the box's end time is its key. On longer frequencies the key is 0, and
// the date alone identifies a box. Stored points have to use this same rule, or FindBox will not
// find their box again.
int CTLBChartWnd::BoxTimeKey(const TLBBox& box) const {
  return CFrequencyUtility::IsMin(Frequency()) || CFrequencyUtility::IsTick(Frequency()) ? box.endTime : 0;
}

// Searches from the newest box back, so if several boxes share a date and key, the newest is
// returned. The result is -1 when none matches, which lies below every valid first index and
// therefore counts as out of view in the comparisons of the callers.
int CTLBChartWnd::FindBox(int date, int timeKey) const {
  const std::vector<TLBBox>& boxes = m_pTLB->GetBoxes();
  for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i)
    if (boxes[static_cast<size_t>(i)].endDate == date && BoxTimeKey(boxes[static_cast<size_t>(i)]) == timeKey)
      return i;
  return -1;
}

// The caller must pass the index of an existing box; it is not checked here. The offset is
// relative to the first visible box, so the point is valid only until the view scrolls. Value 4 is
// the end the box moved to: its top when it goes up, its bottom when it goes down. The price
// dPrice is left to the caller.
void CTLBChartWnd::FillPoint(int index, CToolLogicPoint& point) const {
  const TLBBox& b = m_pTLB->GetBoxes()[static_cast<size_t>(index)];
  point.nBarOffset = index - m_nFirstIndex;
  point.nDate = b.endDate;
  point.nTime = b.endTime;
  point.nTimeKey = BoxTimeKey(b);
  point.nBarValue1 = static_cast<int>(b.Top());
  point.nBarValue2 = static_cast<int>(b.Top());
  point.nBarValue3 = static_cast<int>(b.Bottom());
  point.nBarValue4 = static_cast<int>(b.Direction() == tlbchart::kDirectionUp ? b.Top() : b.Bottom());
}

BOOL CTLBChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  if (area != 0 || point == nullptr || out == nullptr || m_pTLB->GetBoxCount() == 0 || m_rcChart.IsRectEmpty())
    return FALSE;
  bool beyond = false;
  // A pixel in the free space on the right gives the last box, because SlotAtX stops there. One to
  // the left of the drawing area gives no point.
  const int i = SlotAtX(point->x, &beyond);
  if (i < 0) return FALSE;
  *out = CToolLogicPoint();
  FillPoint(i, *out);
  const CRect d = DrawingRect();
  double price = CTATLBObj::YToPrice(d, point->y, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale());
  // A pointer within a pixel of the box's top or bottom takes that price.
  for (double edge : {m_pTLB->GetBoxes()[static_cast<size_t>(i)].Top(), m_pTLB->GetBoxes()[static_cast<size_t>(i)].Bottom()}) {
    const int y = CTATLBObj::PriceToY(edge, d, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale());
    // The bottom is tried after the top, so on a box so flat that both are within a pixel, the
    // bottom's price is taken.
    if (std::abs(y - point->y) <= 1) price = edge;
  }
  out->dPrice = price;
  return TRUE;
}

// Turns an offset from the first visible box and a price into a pixel. Without clamp a point out
// of view fails. With clamp it succeeds and lies on the left or right edge, its height held inside
// the drawing area, and visible stays FALSE to tell the two cases apart.
BOOL CTLBChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  if (area != 0 || out == nullptr || point == nullptr || m_rcChart.IsRectEmpty()) return FALSE;
  const int index = m_nFirstIndex + point->nBarOffset;
  const bool inside = index >= m_nFirstIndex && index <= m_nLastIndex;
  if (!inside && !clamp) return FALSE;
  const CRect d = DrawingRect();
  int x = SlotX(std::clamp(index, m_nFirstIndex, m_nLastIndex));
  if (!inside) x = index < m_nFirstIndex ? d.left : d.right;
  int y = CTATLBObj::PriceToY(point->dPrice, d, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale());
  if (clamp) y = std::clamp(y, static_cast<int>(d.top), static_cast<int>(d.bottom));
  *out = CPoint(x, y);
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  return TRUE;
}

BOOL CTLBChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                   BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  if (area != 0 || out == nullptr || freq != Frequency()) return FALSE;
  const int i = FindBox(date, timeKey);
  // A point whose box is not among the loaded ones is no error: the result is TRUE, visible is
  // FALSE and out is left as it was. A box that is loaded but scrolled out of view also gives
  // visible FALSE, but with out filled.
  if (i < 0) return TRUE;
  *out = CToolLogicPoint();
  FillPoint(i, *out);
  out->dPrice = price;
  if (visible != nullptr) *visible = i >= m_nFirstIndex && i <= m_nLastIndex ? TRUE : FALSE;
  return TRUE;
}

BOOL CTLBChartWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                                int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  if (newArea != nullptr) *newArea = 0;
  if (leftTop != nullptr) *leftTop = FALSE;
  if (leftBottom != nullptr) *leftBottom = FALSE;
  if (area != 0 || in == nullptr || out == nullptr || m_pTLB->GetBoxCount() == 0) return FALSE;
  int index = m_nFirstIndex + in->nBarOffset + dx;
  // Past an end of the view the chart scrolls one box and the point stays at that end.
  if (dx < 0 && index < m_nFirstIndex && ScrollBy(-1)) Invalidate(FALSE);
  if (dx > 0 && index > std::min(m_nLastIndex, m_pTLB->GetBoxCount() - 1) && ScrollBy(1)) Invalidate(FALSE);
  // Scrolling may have moved both ends of the view and loaded more boxes, so the last box is
  // worked out again before the index is limited to the view. The inner maximum keeps the upper
  // bound from falling below the lower one, which std::clamp requires.
  const int lastBox = std::min(m_nLastIndex, m_pTLB->GetBoxCount() - 1);
  index = std::clamp(index, m_nFirstIndex, std::max(m_nFirstIndex, lastBox));
  if (index >= m_pTLB->GetBoxCount()) return FALSE;
  // The input is copied before out is cleared, because both pointers may refer to the same point.
  const CToolLogicPoint old = *in;
  *out = CToolLogicPoint();
  FillPoint(index, *out);
  const TLBBox& box = m_pTLB->GetBoxes()[static_cast<size_t>(index)];
  if (dy != 0) {
    const CRect d = DrawingRect();
    const double max = m_pTLB->GetScaleMax(0);
    const double min = m_pTLB->GetScaleMin(0);
    // A vertical step is made in pixels and turned back into a price. In a drawing area from 20 to
    // 420 the height stays within 20 to 418, and reaching either limit in the direction of
    // movement sets the matching flag.
    const int y = std::clamp(CTATLBObj::PriceToY(old.dPrice, d, max, min, m_pTLB->IsLogScale()) + dy,
                             static_cast<int>(d.top), static_cast<int>(d.bottom) - 2);
    out->dPrice = CTATLBObj::YToPrice(d, y, max, min, m_pTLB->IsLogScale());
    if (leftBottom != nullptr && dy > 0 && y == d.bottom - 2) *leftBottom = TRUE;
    if (leftTop != nullptr && dy < 0 && y == d.top) *leftTop = TRUE;
  } else {
    // A purely horizontal step puts the point on the new box's close, or keeps the old price when
    // that close is 0.
    out->dPrice = box.close != 0 ? box.close : old.dPrice;
  }
  SetAtLatest(index == m_pTLB->GetBoxCount() - 1 ? TRUE : FALSE);
  // FALSE also reports that the point did not move.
  return *out == old ? FALSE : TRUE;
}

void CTLBChartWnd::CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int key1, int date2, int key2) {
  out.clear();
  const int first = FindBox(date1, key1);
  const int last = FindBox(date2, key2);
  // Both ends must be found and be in order, oldest first. Otherwise the list stays empty. The
  // boxes from first to last are included, ends too, each priced at its close.
  if (first < 0 || last < 0 || last < first) return;
  for (int k = first; k <= last; ++k) {
    CToolLogicPoint point;
    FillPoint(k, point);
    point.dPrice = m_pTLB->GetBoxes()[static_cast<size_t>(k)].close;
    out.push_back(point);
  }
}

void CTLBChartWnd::UpdateAtLatest(int area, int date, int index) {
  if (area != 0 || m_pTLB->GetBoxCount() == 0) return;
  const TLBBox& last = m_pTLB->GetBoxes().back();
  // The index passed in is compared as a time key, not as a position. The tools count as at the
  // newest box only when the view also reaches that box.
  SetAtLatest(last.endDate == date && BoxTimeKey(last) == index && m_nLastIndex >= m_pTLB->GetBoxCount() - 1);
}

BOOL CTLBChartWnd::UpdateBarIndex(int area, ToolPoint* point) {
  if (area != 0 || point == nullptr) return FALSE;
  const int i = FindBox(point->nDate, point->nTimeKey);
  // The box's index in the chart, as the first visible box plus the point's offset from it.
  point->nBarIndex = i >= 0 ? std::min(i, m_nSlotCount) : -1;
  return TRUE;
}

// Moves a stored point by the distance between two pixels, not to the second pixel, so a figure
// grabbed beside its point does not jump. A point on box 40 dragged from slot 10 to slot 14 lands
// on box 44, and its price changes by the difference of the prices at the two heights.
BOOL CTLBChartWnd::MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) {
  if (area != 0 || in == nullptr || out == nullptr || m_pTLB->GetBoxCount() == 0) return FALSE;
  // A point not placed on a box stays where it is.
  if (in->nBarIndex < 0 && FindBox(in->nDate, in->nTimeKey) < 0) return FALSE;
  const int start = FindBox(in->nDate, in->nTimeKey);
  if (start < 0) return FALSE;
  bool beyondFrom = false, beyondTo = false;
  const int a = SlotAtX(from.x, &beyondFrom);
  const int b = SlotAtX(to.x, &beyondTo);
  if (a < 0 || b < 0) return FALSE;
  // A drag stops short of the right space kept after the newest box.
  const int limit = std::min(m_pTLB->GetBoxCount() - 1, m_nSlotCount - m_nRightSpace - 1);
  const int index = std::clamp(start + b - a, 0, std::max(0, limit));
  const CRect d = DrawingRect();
  const double dy = CTATLBObj::YToPrice(d, to.y, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale()) -
                    CTATLBObj::YToPrice(d, from.y, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale());
  const TLBBox& box = m_pTLB->GetBoxes()[static_cast<size_t>(index)];
  *out = *in;
  out->nDate = box.endDate;
  out->nTimeKey = BoxTimeKey(box);
  out->nBarIndex = std::min(index, m_nSlotCount);
  out->dPrice = in->dPrice + dy;
  return TRUE;
}

BOOL CTLBChartWnd::MoveFigure(CBaseTool& /*tool*/, ToolData& record, int area, CPoint from, CPoint to) {
  if (area != 0) return FALSE;
  // The points are moved in a copy, which replaces the record only when all of them could be
  // moved. If one fails, the figure keeps its old shape instead of being pulled apart. Points
  // without a date are skipped, and a figure with no dated point gives FALSE.
  ToolData moved = record;
  BOOL any = FALSE;
  for (size_t i = 0; i < record.points.size(); ++i) {
    if (record.points[i].nDate == 0) continue;
    ToolPoint point;
    if (!MoveStoredPoint(0, &record.points[i], &point, from, to)) return FALSE;
    moved.points[i] = point;
    any = TRUE;
  }
  if (any) record = moved;
  return any;
}

BOOL CTLBChartWnd::FormatAreaValue(int area, double value, std::string& out) {
  return m_pTLB->FormatAreaValue(GetStockKey(), area, value, out);
}

void CTLBChartWnd::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  if (area != 0 || point == nullptr) return;
  const int values[4] = {point->nBarValue1, point->nBarValue2, point->nBarValue3, point->nBarValue4};
  out = m_pTLB->FormatStatusText(GetStockKey(), point->nBarOffset, m_nLastIndex - m_nFirstIndex + 1, values);
}

int CTLBChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  CStockKey* key = GetStockKey();
  if (area != 0 || key == nullptr) return 0;
  const int n = m_pTLB->GetToolTipList(key, false, CursorOffset(point), point.nDate, point.nTimeKey, point.dPrice, lines);
  // The pane's inspector follows the inspected box.
  CKChartPaneHost* pane = GetKPane();
  if (pane != nullptr && pane->IsInspectorShown()) ShowInspectorRows(point);
  return n;
}

int CTLBChartWnd::CursorOffset(const ToolPoint& point) const {
  // The box found by date and key is preferred to the stored index, which may be out of date after
  // history was added in front.
  const int found = FindBox(point.nDate, point.nTimeKey);
  const int box = found >= 0 ? found : point.nBarIndex;
  // A point on no box still shows its own date.
  return box >= 0 ? box - m_nFirstIndex : 0;
}

void CTLBChartWnd::ShowInspectorRows(const ToolPoint& point) {
  CKChartPaneHost* pane = GetKPane();
  CInspectWnd* inspector = pane != nullptr ? pane->GetInspectWnd() : nullptr;
  if (inspector == nullptr) return;
  KReadoutRows rows;
  if (m_pTLB->GetCursorInfoList(GetStockKey(), CursorOffset(point), point.nDate, point.nTimeKey, rows) <= 0) {
    inspector->ClearValues();
    return;
  }
  inspector->UpdateValues(rows);
  inspector->Invalidate(FALSE);
}

BOOL CTLBChartWnd::MarkBar(const ToolPoint& point, int /*freq*/, int /*area*/) {
  const int i = FindBox(point.nDate, point.nTimeKey);
  const BOOL shown = i >= m_nFirstIndex && i <= m_nLastIndex ? TRUE : FALSE;
  // The marked point's price and date show on the axes.
  ShowCursorLabels(point, shown);
  return shown;
}

// Places the value label beside the value axis and the date label on the time axis for a point in
// view, and hides both in any other case. Callers that only want to hide them pass an empty point
// and FALSE.
void CTLBChartWnd::ShowCursorLabels(const ToolPoint& point, BOOL show) {
  CKChartModeData* mode = GetKModeData();
  const int i = FindBox(point.nDate, point.nTimeKey);
  if (!show || mode == nullptr || i < m_nFirstIndex || i > m_nLastIndex || m_wndValueLabel.GetSafeHwnd() == nullptr) {
    for (CToolYValueWnd* label : {&m_wndValueLabel, &m_wndDateLabel})
      if (label->GetSafeHwnd() != nullptr && label->IsWindowVisible()) label->ShowWindow(SW_HIDE);
    return;
  }
  const CFontRef digits = mode->GetSmallerFontRef(kTLBDigitFontKind);
  const TLBBox& box = m_pTLB->GetBoxes()[static_cast<size_t>(i)];
  // The second end date is shown when the box has one.
  const int date = box.endSecondDate > 0 ? box.endSecondDate : box.endDate;
  const int freq = Frequency();
  // Dates are whole numbers of the form year, month, day: 20240315 / 100 % 100 gives month 3, and
  // 20240315 % 100 gives day 15. Times carry the seconds in their last two digits, so 143000 shows
  // as 14:30. The longer the frequency, the fewer parts are written.
  std::string dateText;
  if (CFrequencyUtility::IsYear(freq))
    dateText = StrFormat("%d", date / 10000);
  else if (CFrequencyUtility::IsQHY(freq))
    dateText = StrFormat("%d/%02d", date / 10000, date / 100 % 100);
  else if (CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq))
    dateText = StrFormat("%d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
  else
    dateText = StrFormat("%02d/%02d %02d:%02d", date / 100 % 100, date % 100, box.endTime / 10000, box.endTime / 100 % 100);
  std::string valueText;
  m_pTLB->FormatAreaValue(GetStockKey(), 0, point.dPrice, valueText);
  const CRect d = DrawingRect();
  const int y = CTATLBObj::PriceToY(point.dPrice, d, m_pTLB->GetScaleMax(0), m_pTLB->GetScaleMin(0), m_pTLB->IsLogScale());
  auto place = [&](CToolYValueWnd& label, const std::string& text, CPoint at, bool centreX) {
    label.SetWindowText(text);
    CRect size;
    label.SetFont(digits, &size);
    int left = centreX ? at.x - size.Width() / 2 : at.x;
    // The date label is centred under its box but kept between the chart's left edge and the value
    // axis's right edge. If it is wider than that, the inner maximum makes both bounds the left
    // edge.
    if (centreX) left = std::clamp(left, static_cast<int>(m_rcChart.left), std::max(static_cast<int>(m_rcChart.left), static_cast<int>(m_rcValueAxis.right) - size.Width()));
    const int top = centreX ? at.y : at.y - size.Height() / 2;
    label.MoveWindow(CRect(left, top, left + size.Width(), top + size.Height()), FALSE);
    // The label is shown without being activated, so the chart keeps the keyboard focus.
    label.ShowWindow(SW_SHOWNOACTIVATE);
    label.Invalidate(FALSE);
  };
  place(m_wndValueLabel, valueText, CPoint(m_rcValueAxis.left, y), false);
  place(m_wndDateLabel, dateText, CPoint(SlotX(i), m_rcTimeAxis.top + tlbchart::kBorder), true);
}

// Gives the newest box in view, priced at the end it moved to. It fails when there are no boxes or
// when none lies in the view, and point is then unchanged.
bool CTLBChartWnd::LastBoxPoint(CToolLogicPoint& point) const {
  const int lastBox = std::min(m_nLastIndex, m_pTLB->GetBoxCount() - 1);
  if (lastBox < 0 || lastBox < m_nFirstIndex) return false;
  point = CToolLogicPoint();
  FillPoint(lastBox, point);
  point.dPrice = point.nBarValue4;
  return true;
}

bool CTLBChartWnd::IsPaneMagnified() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr && pane->GetPageSplitObject() != nullptr;
}

// Passes the newest box to the tool working in this window, but only when the tool was at the
// newest box, the view still reaches it and the pane is not magnified. oldLast is the last index
// before the update.
void CTLBChartWnd::HandOverToLiveTool(int oldLast) {
  CToolMgr* tools = GetToolMgr();
  CToolLogicPoint point;
  if (IsPaneMagnified() || tools == nullptr || !tools->CurToolBelongsTo(this) || !IsAtLatest() ||
      m_nLastIndex < m_pTLB->GetBoxCount() - 1 || !LastBoxPoint(point))
    return;
  NotifyToolValue(1, point.dPrice, static_cast<LPARAM>(point.nDate), point.nTimeKey);
  if (tools->GetCurToolType() == kToolTypeInspector) EndToolEdit(1);
  // When the view has not moved, a figure being placed keeps its anchor and may go on.
  if (m_nLastIndex == oldLast || !IsToolCapture()) return;
  // The figure being placed lost the box it was anchored to.
  if (CWnd::GetCapture() == this) ::ReleaseCapture();
  SendMessage(WM_CANCELMODE, 0, 0);
  ReleaseToolCapture();
  ActivateTools();
  Invalidate(FALSE);
}

void CTLBChartWnd::InvalidateRegressionFigures() {
  CToolMgr* tools = GetToolMgr();
  // A regression figure still being placed repaints the whole window. A stored one needs only the
  // chart area, and charts without either cause no extra painting.
  if (tools != nullptr && tools->GetCurToolType() == kToolTypeRegression && IsToolCapture()) Invalidate(FALSE);
  if (!m_rcChart.IsRectEmpty() && HasStoredFigureOn(GetPaneData(), kToolTypeRegression, Frequency(), tlbchart::kAreaKey))
    InvalidateRect(&m_rcChart, FALSE);
}

// The tools are restarted only if the current one works in this window, so another window's tool
// is not disturbed. The tools count as at the newest box in either case.
void CTLBChartWnd::RestartToolsAtNewestBox() {
  CToolMgr* tools = GetToolMgr();
  if (tools != nullptr && tools->CurToolBelongsTo(this)) ActivateInspectorTool(TRUE);
  SetAtLatest(TRUE);
}

void CTLBChartWnd::ActivateInspectorTool(BOOL on) {
  // Switching the inspector off leaves the tools where they are: the next trade still hands them the newest box
  // when they were at it. On, they are at the newest box only when there is one to hand them.
  if (!on) return;
  // The capture is given up even when no box is in view. The tools are started and handed a value
  // only after a box has been found.
  ReleaseToolCapture();
  CToolLogicPoint point;
  if (!LastBoxPoint(point)) return;
  ActivateTools();
  NotifyToolValue(1, point.dPrice, static_cast<LPARAM>(point.nDate), point.nTimeKey);
  EndToolEdit(1);
  SetAtLatest(TRUE);
}
