/*
 * Keeps the chart window's geometry, selection and data in step with window messages and settings.
 * Layouts run in one order: CalcLayout derives the chart region from the client rectangle, then
 * CalcChartAreas splits that region into m_areaRects and m_newsRect. Loading and range work
 * follow, because they depend on the new geometry. SetNeedRecalc is the full set-up, while
 * RelayoutKeepData refits the areas over the data already there.
 */
#include "ta/chartwnd/TAChartWnd.h"

#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Messages.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

CTAChartWnd::CTAChartWnd() : m_taObj(std::make_unique<CTAObj>()) {
  m_taObj->ReserveScratchBars(chartwnd::kScratchBars);
}

// Defined here, where CTAObj is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CTAChartWnd::~CTAChartWnd() = default;

int CTAChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTABaseWnd::OnCreate(createStruct) == -1) return -1;
  // Without WS_VISIBLE both labels start hidden, which is why OnColorsChanged tests their
  // visibility before repainting them.
  const DWORD labelStyle = WS_CHILD | WS_CLIPSIBLINGS;
  if (!m_valueLabel.Create(std::string(), std::string(), labelStyle, CRect(), this, chartwnd::kValueLabelId) ||
      !m_timeLabel.Create(std::string(), std::string(), labelStyle, CRect(), this, chartwnd::kValueLabelId))
    return -1;
  if (!CreatePaintChildren()) return -1;
  m_taObj->SetModeData(GetKModeData());
  return 0;
}

void CTAChartWnd::OnDestroy() {
  // Only a bar lent to this chart is handed back: asking the frame for its bar now could make one on the way out.
  if (IsEditBarPlaced()) HideSymbolEditBar(0);
  SetEditBarPlaced(FALSE);
  DestroyPaintChildren();
  CTABaseWnd::OnDestroy();
}

void CTAChartWnd::OnSize(UINT type, int cx, int cy) {
  CTABaseWnd::OnSize(type, cx, cy);
  // Returning before the size is stored keeps the last real size, so restoring a minimised window
  // to that size skips the relayout unless a recalculation is pending.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  int width = 0, height = 0;
  GetLastClientSize(width, height);
  if (width == cx && height == cy && !IsNeedRecalc()) return;
  SetNeedRecalcValue(FALSE);
  RelayoutKeepData();
  // The range follows the new width before the size is stored: the resize path compares the two.
  ResizeRange(cx);
  SetLastClientSize(cx, cy);
}

BOOL CTAChartWnd::IsChartKeyMessage(const MSG* message) const {
  constexpr UINT kSpace = 32;
  return message != nullptr && message->message == WM_CHAR && message->wParam == kSpace;
}

// An index outside the areas leaves the caller's rectangle untouched, so the caller should
// initialise it.
void CTAChartWnd::GetAreaRect(int area, CRect* rect) const {
  if (rect != nullptr && area >= 0 && area < chartwnd::kAreaCount) *rect = m_areaRects[area];
}

int CTAChartWnd::CurrentFreq() const { return GetDataFreq(GetStockKey()); }

// The settings go to the chart object first, then the selection is settled, the areas are laid out
// and the data loaded. Without settings or a key only the base class's part runs.
void CTAChartWnd::SetNeedRecalc() {
  CTABaseWnd::SetNeedRecalc();
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  const int freq = CurrentFreq();
  m_taObj->SetModeData(data);
  m_taObj->SetLogScale(data->GetCoord() == kchart::kCoordLog);
  const CKChartMainParam* main = data->GetMainParam(freq);
  m_hasMovingAverage = FALSE;
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i)
    if (main->IsMA(i)) m_hasMovingAverage = TRUE;
  m_selectedArea = data->GetFocusIndex();
  // Without a main chart area 0 is empty: the selection starts on the first sub chart.
  if (data->GetMainChartType(freq) == kchart::kChartTypeNone && m_selectedArea == 0) {
    m_selectedArea = 1;
    // Written back so that the settings and m_selectedArea name the same area.
    data->SetFocusIndex(m_selectedArea);
  }
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, FALSE);
  MoveNewsWindow(m_newsRect);
  LoadAfterRecalc();
  UpdateInspectorLayout();
  Invalidate(FALSE);
}

void CTAChartWnd::OnShowTitleChanged() {
  if (GetKModeData() == nullptr || GetStockKey() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, FALSE);
  Invalidate(FALSE);
}

void CTAChartWnd::OnSettingsChanged() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  // Drops the loaded state so that the layout below does not go on using the previous shares.
  data->SetLoaded(FALSE);
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, TRUE);
  SaveYRatios(data, m_areaRects);
  // The strip's rows follow the settings' text font.
  if (m_newsWnd != nullptr && m_newsWnd->GetSafeHwnd() != nullptr) m_newsWnd->OnFontChanged();
  MoveNewsWindow(m_newsRect);
  ApplySettingsRange();
  Invalidate(FALSE);
}

void CTAChartWnd::OnColorsChanged() {
  if (m_newsWnd != nullptr && !m_newsRect.IsRectEmpty()) m_newsWnd->OnColorsChanged();
  if (m_valueLabel.IsWindowVisible()) m_valueLabel.Invalidate(FALSE);
  if (m_timeLabel.IsWindowVisible()) m_timeLabel.Invalidate(FALSE);
  SetEditBarColors();
  Invalidate(FALSE);
}

void CTAChartWnd::OnShowToolPane(BOOL /*shown*/) {
  // The tool pane changes the chart's width: a bar laid over the old title would be left in the wrong place.
  if (!IsEditBarPlaced()) return;
  HideSymbolEditBar(0);
  RelayoutKeepData();
}

void CTAChartWnd::RelayoutKeepData() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, FALSE);
  // The last area shown must close the region; when it does not, the stored shares are stale: lay out afresh.
  for (int i = chartwnd::kAreaCount - 1; i >= 0; --i) {
    if (m_areaRects[i].IsRectEmpty()) continue;
    // Scanning up from the bottom, only the lowest non-empty area is compared; hidden areas have
    // empty rectangles and are skipped.
    if (m_areaRects[i].bottom != m_chartRect.bottom) {
      data->SetLoaded(FALSE);
      CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, FALSE);
    }
    break;
  }
  MoveNewsWindow(m_newsRect);
  CalcKChartInfo(TRUE, nullptr);
  Invalidate(FALSE);
}

void CTAChartWnd::InvalidateArea(int area) {
  if (area < 0 || area >= chartwnd::kAreaCount || m_areaRects[area].IsRectEmpty()) return;
  InvalidateRect(&m_areaRects[area], FALSE);
}

void CTAChartWnd::SwitchFocusArea(BOOL forward) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  const int freq = CurrentFreq();
  // Focus stays put while one area is magnified.
  if (data->IsChartStateChanged(freq)) return;
  const int n = GetChartCount();
  if (n <= 0) return;
  InvalidateArea(m_selectedArea);
  // Adding n - 1 steps back without a negative remainder: with n = 4, area 0 goes back to (0 + 3)
  // % 4 = 3, and forward from 3 wraps to 0.
  m_selectedArea = (m_selectedArea + (forward ? 1 : n - 1)) % n;
  if (m_selectedArea == 0 && data->GetMainChartType(freq) == kchart::kChartTypeNone) m_selectedArea = 1;
  data->SetFocusIndex(m_selectedArea);
  InvalidateArea(m_selectedArea);
}

// Works as a toggle: a magnified chart returns to the normal state, otherwise the selected area is
// enlarged.
void CTAChartWnd::MagnifyFocusArea() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || GetStockKey() == nullptr) return;
  const int freq = CurrentFreq();
  const int n = GetChartCount();
  const BOOL magnified = data->IsChartStateChanged(freq);
  // The news area is never shown alone.
  if (data->IsLastSubChartShown(freq) && m_selectedArea == n - 1 && !magnified) return;
  if (magnified) {
    data->ResetChartState(freq);
  } else if (m_selectedArea == 0) {
    data->MagnifyChart(freq, 0, -1);
  } else {
    // Areas number only the shown sub charts, from 1, while the settings index all of them. With
    // sub charts 0, 2 and 3 shown and area 2 selected, the count reaches 2 at j = 2, so sub chart
    // 2 is magnified.
    int shown = 0;
    for (int j = 0; j < kchart::kSubChartCount; ++j) {
      if (!data->IsSubChartShown(freq, j)) continue;
      if (++shown == m_selectedArea) {
        data->MagnifyChart(freq, -1, j);
        break;
      }
    }
  }
  data->SetLoaded(FALSE);
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, TRUE);
  MoveNewsAndToolLabels();
  UpdateInspectorLayout();
  Invalidate(FALSE);
}
