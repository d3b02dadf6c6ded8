// The chart window following the market: every trade merged into the newest bar (a new bar moves a view that is
// at the end, a view scrolled back stays), the least repainted that shows it, and the data notifications the
// pane relays.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>

#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TAStockKey.h"
#include "news/TANewsWnd.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"

namespace {

// The trade series of the key and its trade time (seconds of the day) and price fields.
constexpr int kLiveTradeSeries = 1;
// The main chart's bottom strip the moving-average markers sit in.
constexpr int kLiveMarkerStrip = 9;
// The notifications the window acts on.
constexpr int kLiveNotifySymbolTable = 1;
constexpr int kLiveNotifySymbolChange = 2;
constexpr int kLiveNotifyDBData = 8;
constexpr int kLiveNotifyHistory = 10;
// Database data of ex-rights marks and K signals.
constexpr int kLiveDBExRights = 44;
constexpr int kLiveDBSignals = 46;
// News notifications carry the date from their eighth character on.
constexpr int kLiveNewsFirst = 12;
constexpr int kLiveNewsSecond = 16;
constexpr int kLiveNewsThird = 17;
constexpr size_t kLiveNewsDateOffset = 7;
// Server indicator data arrived: its parameter text has the rest of the notification's buffer.
constexpr int kLiveNotifyTAData = HQ_NOTIFY_TA_DATA;
constexpr size_t kLiveTADataTextRoom = HQ_NOTIFY_SIZE - HQ_OFS_TA_TEXT;
// Steps of the tick path slower than these are logged.
constexpr int kLiveStepMs = 2;
constexpr int kLiveCalcMs = 5;
constexpr int kLiveTickMs = 6;
// The horizontal-line drawing tool.
constexpr int kLiveHorizontalLineTool = 11;

bool LiveIsIntraday(int freq) { return CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq); }

}  // namespace

void CTAChartWnd::RefreshNews(BOOL force) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || !data->IsLastSubChartShown(CurrentFreq())) return;
  UpdateNewsWindow(GetStockKey(), data, force);
}

void CTAChartWnd::ResetToolAfterReload() {
  // The tool lets go of the mouse: the bar it was anchored to may have moved.
  if (GetCapture() == this) ::ReleaseCapture();
  ReleaseToolCapture();
  ActivateTools();
}

BOOL CTAChartWnd::IsRepaintDeferred() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr && pane->GetPageSplitObject() != nullptr;
}

int CTAChartWnd::LatestSeriesCount(CStockKey* key) const {
  return key != nullptr ? key->GetTickCurrentIndex(kLiveTradeSeries) : 0;
}

BOOL CTAChartWnd::HasNewTrades(CStockKey* key) {
  if (key == nullptr) return FALSE;
  const int count = LatestSeriesCount(key);
  const unsigned long long revision = key->GetTickRevision(kLiveTradeSeries);
  const BOOL moved = count != m_seenTrades || revision != m_seenTradeRevision;
  m_seenTrades = count;
  m_seenTradeRevision = revision;
  return moved;
}

BOOL CTAChartWnd::UpdateListTicks(CTAStockKey* key, int first) {
  if (key == nullptr) return FALSE;
  const int count = key->GetTickCurrentIndex(kLiveTradeSeries) - first;
  if (count <= 0 || !m_taObj->UpdateTickBars(key, kLiveTradeSeries, first, count)) return FALSE;
  if (!RequestChartTAData(key) || !m_taObj->UpdateDataSets(key) || !CalcCurrentTA(m_firstVisible, m_lastVisible) ||
      !CalcKChartInfo(TRUE, nullptr))
    return FALSE;
  BuildTimeLabels(FALSE);
  MoveNewsAndToolLabels();
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->GetCurTool() != nullptr) UpdateToolLabels();
  return TRUE;
}

BOOL CTAChartWnd::ReloadServerData(const void* payload) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr || key == nullptr) return FALSE;
  const char* bytes = static_cast<const char*>(payload);
  std::int32_t type = 0;
  std::memcpy(&type, bytes + HQ_OFS_TA_TYPE, sizeof type);
  const char* textStart = bytes + HQ_OFS_TA_TEXT;
  const std::string text(textStart, strnlen(textStart, kLiveTADataTextRoom));
  const int freq = CurrentFreq();
  bool matched = false;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i)) continue;
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    const int id = sub->GetID(1);
    const std::string param = BuildParamText(sub, key);
    if (GetTADataType(id) != type || param != text) continue;
    matched = true;
    if (!m_taObj->LoadTAData(key, id, param)) return FALSE;
  }
  if (!matched) return FALSE;
  if (!m_taObj->UpdateDataSets(key) || !CalcCurrentTA(m_firstVisible, m_lastVisible) ||
      !CalcKChartInfo(TRUE, nullptr))
    return FALSE;
  BuildTimeLabels(FALSE);
  return TRUE;
}

BOOL CTAChartWnd::DoUpdateTick(BOOL /*forced*/) {
  CKChartModeData* data = GetKModeData();
  CTAStockKey* key = GetTAKey();
  if (data == nullptr || key == nullptr || m_chartRect.IsRectEmpty()) return FALSE;
  CChartPerf perf;
  const auto logStep = [&](const char* format) {
    if (perf.IsTimed() && perf.ElapsedMs() > kLiveStepMs) WriteTimedLine(format, perf.ElapsedMs());
  };
  if (CalcVisibleBars(m_chartRect.Width()) != m_visibleBars) {
    // The width changed under the view: the resize path fits the range first.
    CRect client;
    GetClientRect(&client);
    ResizeRange(client.Width());
  }
  const int freq = CurrentFreq();
  const int oldLast = m_lastVisible;
  CRect markerStrip = m_areaRects[0];
  markerStrip.top = markerStrip.bottom - kLiveMarkerStrip;

  const int added = m_taObj->UpdateRealtimeBars(key);
  if (added > 0) m_visibleBars = CalcVisibleBars(m_chartRect.Width());

  // Intraday charts use up their empty slots bar by bar and re-centre once they are gone.
  int margin = m_taObj->m_rightMarginBars;
  const int stored = data->GetNullSize(freq);
  const int gap = m_totalSlots - m_lastVisible - 1;
  BOOL forceInfo = FALSE;
  BOOL marginReset = FALSE;
  if (LiveIsIntraday(freq) && added > 0) {
    margin -= added;
    if (margin - gap < 0) {
      if (CFrequencyUtility::IsTick(freq))
        margin = m_visibleBars / 5;
      else
        margin = stored < m_visibleBars ? stored : m_visibleBars - 1;
      m_instantCalcAllowed = FALSE;
      forceInfo = TRUE;
      marginReset = TRUE;
    } else {
      m_instantCalcAllowed = TRUE;
    }
  }
  m_taObj->SetRightMarginBars(margin);
  SetTotalSlots(margin, TRUE);

  const int bars = m_taObj->GetBarCount();
  if (bars == 0 || m_lastVisible + added >= bars - 1) {
    if (m_totalSlots > m_visibleBars) {
      if (LiveIsIntraday(freq)) {
        if (m_lastVisible < bars + ShiftReserve(margin) - 1) m_lastVisible = m_totalSlots - 1;
      } else {
        m_lastVisible += added;
      }
    } else {
      m_lastVisible = std::max(m_totalSlots - 1, 0);
    }
    m_lastVisible = std::min(m_lastVisible, std::max(m_totalSlots - 1, 0));
    m_firstVisible = std::max(0, m_lastVisible - m_visibleBars + 1);
  }

  if (!m_taObj->UpdateRealtime(key, added, CalcWindowParams(m_firstVisible, m_lastVisible))) return FALSE;
  if (m_taObj->IsWindowShifted()) {
    m_taObj->SetWindowShifted(FALSE);
    if (!RequestChartTAData(key)) return FALSE;
  }
  if (!m_taObj->UpdateDataSets(key)) return FALSE;

  {
    CChartPerf calcPerf;
    BOOL calculated = FALSE;
    if (m_instantCalcAllowed) {
      calculated = CalcCurrentTAInstant(m_firstVisible, m_lastVisible, added);
      if (calcPerf.IsTimed() && calcPerf.ElapsedMs() > kLiveCalcMs) {
        CStockKey* plain = key;
        CChartPerf::WriteLine("[%s]TAChartWnd CalcCurrentTAInstant Begin(%d) End(%d) Count(%d) over "
                              "elapse([%d]millisecs)!",
                              plain->GetSymbolID().c_str(), m_firstVisible, m_lastVisible, added,
                              calcPerf.ElapsedMs());
      }
    } else {
      calculated = CalcCurrentTA(m_firstVisible, m_lastVisible);
      if (calcPerf.IsTimed() && calcPerf.ElapsedMs() > kLiveCalcMs)
        CChartPerf::WriteLine("[%s]TAChartWnd CalcCurrentTA Begin(%d) End(%d) over elapse([%d]millisecs)!",
                              key->GetSymbolID().c_str(), m_firstVisible, m_lastVisible, calcPerf.ElapsedMs());
      m_instantCalcAllowed = TRUE;
    }
    if (!calculated) return FALSE;
  }

  BOOL changed = FALSE;
  if (!CalcKChartInfo(forceInfo, &changed)) return FALSE;
  logStep("[%s]TAChartWnd DoUpdateTick(CalcKChartInfo) over elapse([%d]millisecs)!");
  BuildTimeLabels(FALSE);

  const BOOL deferred = IsRepaintDeferred();
  if (!deferred) {
    if (changed || (added > 0 && marginReset && margin >= stored)) {
      Invalidate(FALSE);
    } else {
      CRect strip(m_latestBarsRect.left, m_chartRect.top, m_latestBarsRect.right, m_timeAxisRect.bottom);
      if (m_latestBarsRect.IsRectEmpty() || strip.IsRectEmpty()) strip = m_chartRect;
      // The titles show the newest values: those whose value moved are repainted over their old extent too.
      const int areas = std::min(GetChartCount(), chartwnd::kAreaCount);
      for (int i = 0; i < areas; ++i) {
        if (!m_taObj->IsAreaLastOutputChanged(i, data)) continue;
        m_titleRects[i] = m_taObj->GetTitleRect(i);
        CRect title = m_titleRects[i];
        title.right = std::max(title.right, m_prevTitleRects[i].right);
        if (!title.IsRectEmpty()) InvalidateRect(&title, FALSE);
      }
      if (m_hasMovingAverage && !markerStrip.IsRectEmpty()) InvalidateRect(&markerStrip, FALSE);
      InvalidateRect(&strip, FALSE);
      if (CChartPerf::IsEnabled())
        CChartPerf::WriteLine("[%s]TAChartWnd DoUpdateTick InvaliateLastKRect(L:%d, R:%d)",
                              key->GetSymbolID().c_str(), strip.left, strip.right);
      logStep("[%s]TAChartWnd DoUpdateTick(CalcInvaliateRect) over elapse([%d]millisecs)!");
    }
  }
  // A new bar moves every slot: the whole chart is drawn again, held repaints or not.
  if (added > 0) Invalidate(FALSE);

  UpdateScrollBar();
  m_latestBarsRect = m_taObj->GetLatestBarsRect(m_chartRect, m_firstVisible, m_lastVisible, m_reserveWidth);
  logStep("[%s]TAChartWnd DoUpdateTick(CalcLastKRect) over elapse([%d]millisecs)!");

  // The current tool at the newest bar follows it; one holding the mouse lets go when the view moved.
  CToolMgr* mgr = GetToolMgr();
  if (!deferred && mgr != nullptr && mgr->CurToolBelongsTo(this) && IsAtLatest() &&
      m_lastVisible >= m_taObj->GetBarCount() + ShiftReserve(margin) - 1) {
    HandToolValue();
    if (m_lastVisible != oldLast && IsToolCapture()) {
      ResetToolAfterReload();
      Invalidate(FALSE);
    }
    logStep("[%s]TAChartWnd DoUpdateTick(UpdateToolInfo) over elapse([%d]millisecs)!");
  }

  RepaintHorizontalLines();
  if (data->GetShowHighLowPrice() && !m_areaRects[0].IsRectEmpty()) InvalidateRect(&m_areaRects[0], FALSE);
  // The title line shows the newest bar.
  if (!m_titleRect.IsRectEmpty()) InvalidateRect(&m_titleRect, FALSE);
  if (m_valueLabel.GetSafeHwnd() != nullptr) m_valueLabel.ShowWindow(SW_HIDE);
  if (m_timeLabel.GetSafeHwnd() != nullptr) m_timeLabel.ShowWindow(SW_HIDE);
  logStep("[%s]TAChartWnd DoUpdateTick End over elapse([%d]millisecs)!");
  return TRUE;
}

void CTAChartWnd::ReloadBars() { DoUpdateTick(TRUE); }

void CTAChartWnd::ToolsAfterReload(int viewEnd) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->CurToolBelongsTo(this)) {
    HandToolValue();
    if (viewEnd != m_lastVisible && IsToolCapture()) ResetToolAfterReload();
  }
  SetAtLatest(TRUE);
  RepaintHorizontalLines();
}

void CTAChartWnd::RepaintHorizontalLines() {
  // A horizontal line being drawn follows the newest price.
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->GetCurToolType() == kLiveHorizontalLineTool && IsToolCapture()) Invalidate(FALSE);
  InvalidateMainChartFigures();
}

void CTAChartWnd::RecalcAll() {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return;
  const int freq = CurrentFreq();
  m_taObj->RefreshFullHistory(key, freq);
  PrepareChart(key, freq, FALSE);
  RefreshNews(TRUE);
  UpdateScrollBar();
  SyncToolAnchors(TRUE);
  const SCROLLINFO info = GetChartScrollInfo();
  ToolsAfterReload(info.nPos + static_cast<int>(info.nPage) - 1);
  if (IsRepaintDeferred()) return;
  Invalidate(FALSE);
  UpdateWindow();
}

void CTAChartWnd::OnDataNotify(int type, const void* payload, BOOL keyHandled) {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr) return;
  CTANewsWnd* news = GetNewsWnd();
  const BOOL newsShown = news != nullptr && data->IsLastSubChartShown(CurrentFreq());
  if (newsShown) news->OnDataNotify(type, payload);
  if (!keyHandled || key == nullptr || GetParent() == nullptr) return;
  const std::string& id = key->GetSymbolID();
  const auto isSymbol = [&]() {
    return payload != nullptr && (id == static_cast<const char*>(payload) ||
                                  key->GetAttr().GetID() == static_cast<const char*>(payload));
  };
  const int freq = CurrentFreq();
  const SCROLLINFO before = GetChartScrollInfo();
  const auto reload = [&]() {
    PrepareChart(key, freq, FALSE);
    UpdateScrollBar();
  };
  const auto repaint = [&](BOOL now) {
    if (IsRepaintDeferred()) return;
    Invalidate(FALSE);
    if (now) UpdateWindow();
  };
  switch (type) {
    case kLiveNotifySymbolTable:
      reload();
      repaint(TRUE);
      break;
    case kLiveNotifySymbolChange:
      reload();
      repaint(FALSE);
      break;
    case kHqsQuote:
      if (!isSymbol()) return;
      reload();
      // A quote can move the chart's day: the strip asks again only then, since its lists follow the news
      // notifications themselves and reading them again on every quote would query the service each time.
      if (newsShown) RefreshNews(FALSE);
      if (data->GetShowDR()) key->UpdateDBData(kLiveDBExRights, std::string());
      if (m_kSignalsEnabled && data->IsTickSignalShown()) key->UpdateDBData(kLiveDBSignals, std::string());
      repaint(TRUE);
      break;
    case kHqsTick: {
      if (!HasNewTrades(key)) return;
      int time = 0, price = 0;
      CKChartPaneHost* pane = GetKPane();
      // The pane saw the same trade before it relayed the notification: nothing new for a bar chart.
      if (pane != nullptr && pane->GetPreNotifyQuote(time, price) && time == key->GetField(kTickFieldTime) &&
          price == key->GetField(kFieldLast) && !CFrequencyUtility::IsTick(freq))
        return;
      CChartPerf perf;
      DoUpdateTick(FALSE);
      if (perf.IsTimed() && perf.ElapsedMs() >= kLiveTickMs)
        WriteTimedLine("[%s]TAChartWnd DoUpdateTick over elapse([%d]millisecs)!", perf.ElapsedMs());
      break;
    }
    case kHqsListQuote: {
      const int seenBefore = m_seenTrades;
      const unsigned long long revisionBefore = m_seenTradeRevision;
      if (!isSymbol() || !HasNewTrades(key)) return;
      if (CFrequencyUtility::IsTick(freq)) {
        // The trades since the last ones followed, with the last of those again (a trade may be amended); a
        // series that shrank or was replaced is converted whole.
        const bool grew = seenBefore >= 0 && m_seenTrades >= seenBefore && revisionBefore == m_seenTradeRevision;
        UpdateListTicks(GetTAKey(), grew ? std::max(seenBefore - 1, 0) : 0);
      } else {
        const int oldEnd = before.nPos + static_cast<int>(before.nPage) - 1;
        const bool atEnd = oldEnd >= before.nMax;
        reload();
        if (!atEnd) {
          // The reload shows the newest bars; a view that was scrolled back goes back by whole pages.
          int back = -(m_lastVisible - oldEnd);
          if (back < 0) ScrollByPages(back, before);
        }
      }
      UpdateScrollBar();
      repaint(FALSE);
      break;
    }
    case kLiveNotifyTAData:
      if (payload == nullptr || !ReloadServerData(payload)) return;
      repaint(TRUE);
      break;
    case kLiveNotifyDBData:
      if (data->GetShowDRForFreq() || data->IsTickSignalShown()) repaint(TRUE);
      break;
    case kLiveNotifyHistory: {
      if (payload == nullptr) return;
      const int viewEnd = before.nPos + static_cast<int>(before.nPage) - 1;
      m_taObj->RefreshFullHistory(key, freq);
      PrepareChart(key, freq, FALSE);
      RefreshNews(TRUE);
      UpdateScrollBar();
      SyncToolAnchors(TRUE);
      ToolsAfterReload(viewEnd);
      repaint(FALSE);
      break;
    }
    case kLiveNewsFirst:
    case kLiveNewsSecond:
    case kLiveNewsThird: {
      if (payload == nullptr) return;
      const char* text = static_cast<const char*>(payload);
      if (std::strlen(text) > kLiveNewsDateOffset) SetNewsNotifyDate(std::atoi(text + kLiveNewsDateOffset));
      RefreshNews(TRUE);
      break;
    }
    default:
      break;
  }
}
