// The chart window's loading: a full set-up from the settings, a new symbol, a new frequency, a reload that keeps
// nothing, the login state, changed fonts and changed settings applied from the settings sheet.
#include <algorithm>
#include <iterator>
#include <string>

#include "data/AppHooks.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/tools/ToolMgr.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// The login's feature list and the feature that enables K signals.
constexpr const char* kLoadFeaturesValue = "Features";
constexpr const char* kLoadSignalFeature = "ZEP02";
// The plain tool the time-section tool falls back to.
constexpr int kLoadToolNone = 0;
// The heights settings of a layout whose areas changed in number.
constexpr int kLoadMainY = 10;
constexpr int kLoadSubY = 5;

// Without the application's hooks, or without their user-value function, the answer is no. The
// feature is looked up as a plain substring of the whole list, so its position and the separators
// do not matter.
bool LoadSignalsEnabled() {
  const DataAppHooks* hooks = GetDataAppHooks();
  if (hooks == nullptr || !hooks->getUserValue) return false;
  return hooks->getUserValue(kLoadFeaturesValue).find(kLoadSignalFeature) != std::string::npos;
}

// One moving average that is switched on is enough to stop the search. The settings are kept per
// frequency, so the answer holds for the given frequency only.
bool LoadAnyMovingAverage(CKChartModeData* data, int freq) {
  const CKChartMainParam* main = data->GetMainParam(freq);
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i)
    if (main->IsMA(i)) return true;
  return false;
}

// K signals are shown for daily bar charts whose signal switch is on.
bool LoadShowsSignals(CKChartModeData* data) { return data->IsTickSignalShown() != FALSE; }

// Counts for one frequency only. The caller adds one for the main area and compares the sum with
// GetChartCount to see whether the layout changed.
int LoadShownSubCharts(CKChartModeData* data, int freq) {
  int shown = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i)
    if (data->IsSubChartShown(freq, i)) ++shown;
  return shown;
}

}  // namespace

// The flags say what the caller wants and the settings decide whether it is fetched, so both must
// agree. Passing TRUE for ex-rights while the DR display is off requests nothing, and signals also
// need the login feature held in m_kSignalsEnabled.
void CTAChartWnd::RequestDBData(CStockKey* key, CKChartModeData* data, BOOL exRights, BOOL signals) {
  if (key == nullptr || data == nullptr) return;
  if (exRights && data->GetShowDR()) key->UpdateDBData(HQ_DB_EX_RIGHTS, std::string());
  if (signals && m_kSignalsEnabled && LoadShowsSignals(data)) key->UpdateDBData(HQ_DB_K_SIGNALS, std::string());
}

void CTAChartWnd::LoadAfterRecalc() {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  // Set before RequestDBData runs at the end, because that call reads the flag to decide about the
  // signals.
  m_kSignalsEnabled = LoadSignalsEnabled() ? TRUE : FALSE;
  const int freq = CurrentFreq();
  SyncSymbolEditBar();
  // The full history comes before PrepareChart here and in the symbol and frequency paths, and the
  // scroll bar and news follow once the chart has its new range.
  m_taObj->LoadFullHistory(key, freq);
  PrepareChart(key, freq, FALSE);
  UpdateScrollBar();
  RefreshNews(TRUE);
  data->BuildIndexArgumentsCurFreq();
  RequestDBData(key, data, TRUE, TRUE);
  RefreshInspectorTool();
}

// Loads with the current frequency and finishes with a new layout and the edit bar's text.
// OnModeDataApplied comes here for a changed symbol even when the frequency changed too.
void CTAChartWnd::OnSymbolChanged() {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  const int freq = CurrentFreq();
  m_taObj->UpdateSymbolInfo(key);
  m_taObj->LoadFullHistory(key, freq);
  PrepareChart(key, freq, FALSE);
  UpdateScrollBar();
  RefreshNews(TRUE);
  HandToolValue();
  OnRefresh();
  RequestDBData(key, data, TRUE, TRUE);
  SetAtLatest(TRUE);
  // The title's symbol name has another width.
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  Invalidate(FALSE);
  SetEditBarText(key->GetSymbolID());
}

void CTAChartWnd::OnFrequencyChanged() {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  RequestDBData(key, data, FALSE, TRUE);
  // Without adjusted data an adjusted daily, weekly or monthly chart shows the plain bars.
  int freq = ShownFrequency(data->GetFreqType(), key->IsAdjustDataAvailable());
  // Written back only when the fallback picked another frequency, so that CurrentFreq and the
  // loading below work with the one really shown.
  if (freq != data->GetFreqType()) data->SetFreq(freq);
  // The time-section tool stays only on daily or adjusted daily charts whose main chart type is
  // not in the other-window list. A switch to weekly, for example, drops it to the plain tool
  // before anything is loaded.
  if (CToolMgr* mgr = GetToolMgr(); mgr != nullptr && mgr->GetCurToolType() == chartwnd::kToolTypeTimeSection) {
    const int type = data->GetMainChartType(CurrentFreq());
    const bool otherWindow = std::find(std::begin(chartwnd::kOtherWindowChartTypes),
                                       std::end(chartwnd::kOtherWindowChartTypes),
                                       type) != std::end(chartwnd::kOtherWindowChartTypes);
    if ((freq != chartwnd::kFreqDaily && freq != chartwnd::kFreqDailyAdjusted) || otherWindow)
      mgr->SetCurToolType(kLoadToolNone);
  }
  // Asked again because SetFreq above may have changed the settings. The load below must use the
  // same frequency the window reports elsewhere.
  freq = CurrentFreq();
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, TRUE);
  m_taObj->LoadFullHistory(key, freq);
  PrepareChart(key, freq, FALSE);
  UpdateScrollBar();
  RefreshNews(TRUE);
  // The slots now stand for other periods, so a tool working in this window gives up the mouse
  // before it is activated again and its value is read from the new bars.
  if (CToolMgr* mgr = GetToolMgr(); mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    ReleaseToolCapture();
    ActivateTools();
    HandToolValue();
  }
  SetAtLatest(TRUE);
  Invalidate(FALSE);
}

void CTAChartWnd::OnReload() {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  // Kept before PrepareChart, which can set another visible range.
  m_savedLastVisible = m_lastVisible;
  // The stored history and its count are cleared together, so that no count is left describing
  // bars that are gone.
  m_taObj->m_fullHistory.reset();
  m_taObj->m_fullHistoryCount = 0;
  PrepareChart(key, CurrentFreq(), TRUE);
  UpdateScrollBar();
  if (CTANewsWnd* news = GetNewsWnd(); news != nullptr && !m_newsRect.IsRectEmpty()) news->ResetNews();
  RefreshNews(TRUE);
  OnRefresh();
  RequestDBData(key, data, TRUE, TRUE);
  Invalidate(FALSE);
}

void CTAChartWnd::OnLoginState(int state) {
  CStockKey* key = GetStockKey();
  if (GetKModeData() == nullptr || key == nullptr) return;
  // Only state 0 prepares the chart again. Every other state just repaints what is already there.
  if (state == 0) {
    PrepareChart(key, CurrentFreq(), FALSE);
    UpdateScrollBar();
  }
  Invalidate(FALSE);
}

void CTAChartWnd::OnIndicatorsChanged() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  // The copy plays the old settings and the live object the new ones. Symbol and frequency
  // therefore compare equal, and OnModeDataApplied takes the branch that rebuilds the indicators.
  const CKChartModeData same(*data);
  OnModeDataApplied(same, *data, FALSE);
}

BOOL CTAChartWnd::OnStockUpdate(CStockKey* key) {
  if (key == nullptr) return TRUE;
  // Only a view at the newest bar (or without bars) takes the new data sets in.
  if (m_taObj->GetBarCount() != 0 && m_lastVisible < m_taObj->GetBarCount() - 1) return TRUE;
  return m_taObj->UpdateDataSets(TAKeyOf(key));
}

void CTAChartWnd::OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL /*symbolChanged*/) {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || GetParent() == nullptr) return;
  // A private copy keeps the old values for the comparisons below, even if the caller's reference
  // is to the very settings that are overwritten here.
  CKChartModeData old(oldData);
  // The sub charts' data types are taken off before the settings are assigned and added again
  // after it, so the registration follows the change of settings.
  if (key != nullptr) m_taObj->RemoveSubChartTADataTypes(key);
  std::string oldSymbol;
  old.GetSymbolID(oldSymbol);
  const int oldFreq = old.GetFreqType();
  const BOOL oldShowsDR = old.GetShowDR();
  const BOOL oldShowsSignals = LoadShowsSignals(&old);

  if (data != &newData) *data = newData;
  m_taObj->SetLogScale(data->GetCoord() == kchart::kCoordLog);
  if (key != nullptr) m_taObj->AddSubChartTADataTypes(key);
  std::string symbol;
  data->GetSymbolID(symbol);
  const int freq = CurrentFreq();
  if (LoadAnyMovingAverage(data, freq)) m_hasMovingAverage = TRUE;

  const int areas = 1 + LoadShownSubCharts(data, freq);
  const BOOL hasMain = data->HasMainChart(freq);
  // Another number of areas, or a main chart that came or went, makes the old proportions
  // meaningless, so heights restart at 10 for the main chart and 5 for each shown sub chart.
  // Otherwise the present rectangles are saved as ratios, which keeps heights the user dragged.
  if (areas != GetChartCount() || hasMain != m_lastHasMain) {
    if (hasMain) data->SetMainY(freq, kLoadMainY);
    for (int i = 0; i < kchart::kSubChartCount; ++i)
      if (data->IsSubChartShown(freq, i)) data->GetSubParam(freq, i)->SetY(kLoadSubY);
  } else {
    SaveYRatios(data, m_areaRects);
  }
  data->SetLoaded(FALSE);
  // The page's split state is not kept here, so the layout is always made again (a changed count, overlay or
  // font needs it anyway).
  CRect client;
  GetClientRect(&client);
  CalcLayout(client);
  CalcChartAreas(m_chartRect, m_areaRects, m_newsRect, TRUE);

  // With the same symbol only a display that was just switched on needs its data. A new symbol
  // requests everything through OnSymbolChanged.
  if (key != nullptr && symbol == oldSymbol) {
    if (!oldShowsDR && data->GetShowDR()) key->UpdateDBData(HQ_DB_EX_RIGHTS, std::string());
    if (!oldShowsSignals && LoadShowsSignals(data) && m_kSignalsEnabled)
      key->UpdateDBData(HQ_DB_K_SIGNALS, std::string());
  }
  if (symbol != oldSymbol)
    OnSymbolChanged();
  else if (data->GetFreqType() == oldFreq)
    RebuildIndicators(GetTAKey(), data);
  else
    OnFrequencyChanged();

  // The remainder brings a stored focus into the present number of areas: index 3 with three areas
  // becomes 0. A main chart of type none cannot hold the focus, which then moves to area 1.
  m_selectedArea = areas > 0 ? data->GetFocusIndex() % areas : 0;
  if (m_selectedArea == 0 && data->GetMainChartType(freq) == kchart::kChartTypeNone) m_selectedArea = 1;
  data->SetFocusIndex(m_selectedArea);
  if (symbol == oldSymbol && key != nullptr) {
    PrepareChart(key, CurrentFreq(), FALSE);
    UpdateScrollBar();
  }
  Invalidate(FALSE);
  UpdateWindow();
}

void CTAChartWnd::ApplySettingsRange() {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr || key == nullptr || m_totalSlots == 0) return;
  const int freq = CurrentFreq();
  m_visibleBars = CalcVisibleBars(m_chartRect.Width());
  // The new margin goes into the settings; the chart object takes it at the next load, resize or zoom.
  const int margin = CalcRightMargin(freq, m_visibleBars);
  SetTotalSlots(margin, TRUE);
  // The clamp's result is handed to PrepareWindow with its sign reversed, so the range must be
  // clamped before the window is prepared.
  const int moved = ClampRange();
  const int bars = m_taObj->GetBarCount();
  if (!m_taObj->PrepareWindow(key, CalcWindowParams(m_firstVisible, m_lastVisible), -moved,
                              m_lastVisible >= bars - 1) ||
      !RequestChartTAData(key))
    return;
  // The same rule as in OnStockUpdate: the data sets are refreshed only when the view reaches the
  // newest bar.
  if (m_lastVisible >= bars - 1) m_taObj->UpdateDataSets(key);
  if (!CalcCurrentTA(m_firstVisible, m_lastVisible) || !CalcKChartInfo(TRUE, nullptr)) return;
  BuildTimeLabels(TRUE);
  UpdateScrollBar();
}
