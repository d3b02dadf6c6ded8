// The K-chart pane's messages: the page's symbol and list, the data and login services' notifications, reload,
// colours, scrolling relayed to the chart, the tab switch, the first update and the inspector splitter.
#include <cstdint>
#include <cstring>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "data/RankingList.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/SectionBar.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"
#include "data/SymbolUtil.h"

namespace {

// Notification types the pane acts on.
constexpr int kKPaneNotifyTick = 6;
constexpr int kKPaneNotifyHistory = 10;
constexpr int kKPaneNotifyListA = 13;
constexpr int kKPaneNotifyGroup = 14;
// The history notification's 16-bit frequency.
constexpr size_t kKPaneHistoryFreqOffset = 20;
// Login-service command notifications: the command code and its text.
constexpr size_t kKPaneKvsCodeOffset = 72;
constexpr size_t kKPaneKvsTextOffset = 76;
constexpr int kKPaneKvsListA = 4;
constexpr int kKPaneKvsListB = 39;
constexpr int kKPaneKvsKeyMap = 12;
constexpr int kKPaneKvsSyncSymbol = 15;
constexpr int kKPaneKvsRepaint = 25;
constexpr int kKPaneKvsRelayout = 26;
constexpr int kKPaneKvsRecalc = 30;
// Quote fields kept before a notification: time and last price.
// The tick series whose growth refreshes the live bars (trades; minute bars on minute charts).
constexpr int kKPaneTradeSeries = 1;
constexpr int kKPaneMinuteSeries = 51;
// The chart's handling of a notification and the live-bar refresh are each logged when they take longer.
constexpr int kKPaneNotifyLimitMs = 5;
// A delayed Hong Kong symbol shown at tick frequency: the exchange and symbol type, and the tick frequency.
constexpr int kKPaneHongKongExchange = 7;
constexpr int kKPaneDelayedSymbolType = 16;
constexpr int kKPaneTickFreq = 1;

}  // namespace

BOOL CKChartPaneWnd::RefreshLatestBarsOf(CStockKey* key, int date) {
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr) {
    m_latestBars.Clear();
    return FALSE;
  }
  const BOOL exchangeDays = g_pSysParam != nullptr && g_pSysParam->GetShowTSEKData() != 0;
  return m_latestBars.Refresh(key, GetDataFreq(key, data), date, exchangeDays);
}

BOOL CKChartPaneWnd::RefreshLatestBars(int date) { return RefreshLatestBarsOf(GetStockKey(), date); }

void CKChartPaneWnd::MigratePaneToolData() {
  CPaneData* pane = GetPaneData();
  if (pane == nullptr) return;
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  if (page != nullptr) {
    std::string text = MigrateToolDataFreq(pane->GetToolDataCommand(), page->GetVersion());
    text = MigrateToolData(text, page->GetVersion());
    pane->SetToolDataCommand(text);
  }
  pane->SetToolKey(ModeSymbol(GetKModeData()));
}

void CKChartPaneWnd::InitialUpdate() {
  if (!m_poolInitialised) m_poolInitialised = TRUE;
  UpdateScrollBarColors();
  ReloadSymbolList();
  CKChartModeData* data = GetKModeData();
  if (data != nullptr) {
    std::string symbol = ModeSymbol(data);
    const size_t first = symbol.find_first_not_of(' ');
    symbol = first == std::string::npos ? std::string() : symbol.substr(first, symbol.find_last_not_of(' ') - first + 1);
    if (symbol.empty()) {
      data->SetSymbolID(GetFirstListSymbol(), TRUE, 1);
      data->EnsureCompareSymbol();
    }
  }
  RebindSymbol();
  MigratePaneToolData();
  if (data != nullptr && CreateChartWnd(data->GetMainChartType(GetDataFreq(GetStockKey(), data)))) {
    m_mainType = data->GetMainChartType(GetDataFreq(GetStockKey(), data));
    data->AttachWatchList();
    m_chartWnd->SetNeedRecalc();
    CRect client;
    GetClientRect(&client);
    CRect rect = client;
    LayoutInspector(rect);
    GrowForFullScreen(rect, m_mainType == kpane::kMainTypeOX);
    LayoutBars(rect);
    m_chartWnd->MoveWindow(GetChartRect(rect));
    RefreshLatestBars(-1);
    m_symbolRotate = data->GetSymbolRotate();
    UpdateRotationTimer();
  }
  CPaneWnd::InitialUpdate();
}

void CKChartPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (m_chartWnd != nullptr) m_chartWnd->HideSymbolEditBar(0);
  if (active) {
    RebindSymbol();
    if (m_chartWnd != nullptr) m_chartWnd->OnSymbolChanged();
    RefreshLatestBars(-1);
    if (GetSafeHwnd() != nullptr) PostMessage(WM_KCHART_RELAYOUT, 0, 0);
  } else {
    // A hidden tab holds no keys, so it drops its quote subscriptions.
    m_keyPool->ClearPoolStockKey();
  }
}

BOOL CKChartPaneWnd::GetSymbol(std::string& symbol) {
  symbol = GetStockKey() != nullptr ? GetStockKey()->GetSymbolID() : std::string();
  return !symbol.empty();
}

CListID* CKChartPaneWnd::GetListID() {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetListID(1) : nullptr;
}

CPaneWnd* CKChartPaneWnd::HasSymbol(const std::string& symbol) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return nullptr;
  return symbol == ModeSymbol(data) || !data->GetLockSymbol() ? this : nullptr;
}

BOOL CKChartPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  if (msg == nullptr || msg->message != WM_CHAR || m_chartWnd == nullptr) return FALSE;
  return m_chartWnd->IsChartKeyMessage(msg);
}

std::string CKChartPaneWnd::GetTitle(BOOL withSymbol) {
  std::string title = LoadString(kpane::kTitleStringBase + kpane::kMode);
  CKChartModeData* data = GetKModeData();
  const std::string symbol = ModeSymbol(data);
  if (!withSymbol || symbol.empty()) return title;
  return GetSymbolNameOrId(symbol) + " " + title;
}

void CKChartPaneWnd::ApplySettings() {
  if (!IsReady()) return;
  if (m_chartWnd != nullptr) m_chartWnd->OnSettingsChanged();
  if (m_inspector != nullptr && m_inspector->IsWindowVisible()) {
    m_inspector->Invalidate(FALSE);
    m_inspector->UpdateWindow();
  }
  SetModified(2, FALSE, FALSE);
}

void CKChartPaneWnd::HideChartEditBar(int value) {
  if (m_chartWnd != nullptr) m_chartWnd->HideSymbolEditBar(value);
}

BOOL CKChartPaneWnd::CancelTool() {
  CToolMgr* tools = GetToolMgr();
  if (tools == nullptr) return FALSE;
  // The tool layer keeps no selection of its own: without a current tool there is nothing to cancel.
  if (tools->GetCurToolType() == kToolTypeNone) return FALSE;
  if (m_chartWnd != nullptr) {
    m_chartWnd->SendMessage(WM_CANCELMODE, 0, 0);
    m_chartWnd->ReleaseToolCapture();
    m_chartWnd->Invalidate(FALSE);
    // The main frame (the top-level window) learns that no tool is chosen now.
    CWnd* top = this;
    while (top->GetParent() != nullptr) top = top->GetParent();
    if (top != this) top->SendMessage(WM_COMMAND, ID_DRAW_TOOL_SELECT, 0);
  } else {
    ClipCursor(nullptr);
  }
  return TRUE;
}

void CKChartPaneWnd::ShowToolPane(BOOL show) {
  CPaneWnd::ShowToolPane(show);
  if (m_chartWnd == nullptr) return;
  if (!show) m_chartWnd->SetAtLatest(TRUE);
  if (CToolMgr* tools = GetToolMgr(); tools != nullptr && tools->GetCurToolType() == kpane::kToolInspector)
    m_chartWnd->Invalidate(FALSE);
  m_chartWnd->OnShowToolPane(show);
}

void CKChartPaneWnd::OnChartDblClk(const std::string& symbol, const CListID* list) {
  const bool dropList = list != nullptr && list->GetType() == kpane::kListTypeNoLink;
  PostFunction(kpane::kFunctionOpenSymbol, MakeLinkKey(symbol, dropList ? nullptr : list, TRUE));
}

void CKChartPaneWnd::OnColorsChanged() {
  if (!IsReady()) return;
  Invalidate(TRUE);
  if (m_chartWnd != nullptr) m_chartWnd->OnColorsChanged();
  UpdateScrollBarColors();
  m_hScroll.Invalidate(FALSE);
  m_vScroll.Invalidate(FALSE);
  // The section bar shows a stretch of this chart: its page follows the chart's colours.
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) {
    if (ISectionBar* bar = frame->GetSectionBar()) bar->ApplyCss();
  }
}

LRESULT CKChartPaneWnd::OnPaneListID(const CListID* listId) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || listId == nullptr) return 0;
  data->SetListID(*listId);
  data->AttachWatchList();
  ReloadSymbolList();
  SetModified(1, TRUE, FALSE);
  const bool hasEntries = m_symbolList != nullptr && m_symbolList->GetCount() > 0;
  if (hasEntries) {
    // The alert inspector's lines belong to the symbol the chart showed before the list.
    if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
    if (m_chartWnd != nullptr) m_chartWnd->OnListChanged();
  }
  return hasEntries ? 1 : 0;
}

void CKChartPaneWnd::OnPaneReload() {
  CPaneFrame* frame = GetPaneFrame();
  if (frame != nullptr && frame->GetCurPane() != this) return;
  CStockKey* key = GetStockKey();
  if (!IsReady() || key == nullptr) return;
  key->UpdateQuote();
  key->UpdateTick(kKPaneTradeSeries, 0, 0);
  RefreshLatestBars(-1);
  if (m_chartWnd != nullptr) m_chartWnd->OnReload();
}

LRESULT CKChartPaneWnd::OnDataNotify(int type, const void* payload) {
  CPaneFrame* frame = GetPaneFrame();
  if ((frame != nullptr && frame->GetCurPane() != this) || !IsReady()) return 0;
  CKChartModeData* data = GetKModeData();
  if (type == HQ_NOTIFY_SYMBOL_TABLE || type == HQ_NOTIFY_SYMBOL_CHANGE) RebindSymbol();
  if (type == kKPaneNotifyGroup && data != nullptr) data->AttachWatchList();
  CStockKey* key = GetStockKey();
  if (key == nullptr || data == nullptr) return 0;
  m_preNotifyTime = key->GetField(kTickFieldTime);
  m_preNotifyPrice = key->GetField(kFieldLast);
  m_preNotifyRecorded = TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "Pane10 Before Sunrise lPrice: %d", m_preNotifyPrice);
  const int freq = GetDataFreq(key, data);
  const int ticksBefore = key->GetTickCurrentIndex(kKPaneTradeSeries);
  const int minutesBefore = key->GetTickCurrentIndex(kKPaneMinuteSeries);
  LRESULT result = key->OnHQSDataNotify(type, payload);
  // The key judges quote and trade notifications only; server indicator data and history name their symbol at
  // the start of the payload as those do.
  if (result == 0 && (type == HQ_NOTIFY_TA_DATA || type == kKPaneNotifyHistory) && payload != nullptr)
    result = EqualsNoCase(static_cast<const char*>(payload), key->GetSymbolID()) ? 1 : 0;
  if (type == HQ_NOTIFY_QUOTE && payload != nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "Pane10 Surise %s%d", static_cast<const char*>(payload), static_cast<int>(result));
  if (result == 0 && (type == HQ_NOTIFY_QUOTE || type == kKPaneNotifyTick) &&
      dynamic_cast<CSpecialList*>(m_symbolList) != nullptr)
    result = m_symbolList->CheckNotify(type, reinterpret_cast<LPARAM>(payload), nullptr, &m_symbolTable);
  if (result != 0) {
    const char* symbol = static_cast<const char*>(payload);
    const bool ours = symbol != nullptr && EqualsNoCase(symbol, key->GetSymbolID());
    if ((type == HQ_NOTIFY_QUOTE || type == HQ_NOTIFY_QUOTE_OR_TICK || type == HQ_NOTIFY_TICK ||
         type == kKPaneNotifyTick) && ours) {
      // The key takes what the feed holds now.
      key->UpdateQuote();
      key->UpdateTick(kKPaneTradeSeries, 0, 0);
      if (CFrequencyUtility::IsMin(freq)) key->UpdateTick(kKPaneMinuteSeries, 0, 0);
    }
    if ((type == kKPaneNotifyListA || type == kKPaneNotifyGroup) && m_symbolList != nullptr &&
        !m_symbolList->IsUpToDate())
      ReloadSymbolList();
    if (type == kKPaneNotifyHistory) {
      std::uint16_t historyFreq = 0;
      if (payload != nullptr)
        std::memcpy(&historyFreq, static_cast<const char*>(payload) + kKPaneHistoryFreqOffset, sizeof historyFreq);
      if (historyFreq != CStockKey::beta_From(freq)) return result;
      if (m_chartWnd != nullptr) m_chartWnd->OnStockUpdate(key);
    }
  }
  if (m_chartWnd != nullptr) {
    CChartPerf perf;
    m_chartWnd->OnDataNotify(type, payload, result != 0);
    if (perf.IsTimed() && perf.ElapsedMs() > kKPaneNotifyLimitMs)
      KVLogLine(KVLOG_MAIN, KVLOG_INFO,
                "KChartPaneWnd Child OnHQSDataNotify over elapse([%d]millisecs, message=[%d])!", perf.ElapsedMs(), type);
  }
  const bool ticksGrew = key->GetTickCurrentIndex(kKPaneTradeSeries) != ticksBefore;
  const bool minutesGrew = CFrequencyUtility::IsMin(freq) && key->GetTickCurrentIndex(kKPaneMinuteSeries) != minutesBefore;
  if (!ticksGrew && !minutesGrew) return result;
  CChartPerf perf;
  RefreshLatestBars(-1);
  if (perf.IsTimed() && perf.ElapsedMs() > kKPaneNotifyLimitMs)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO,
              "KChartPaneWnd AddKChartQuoteData(Freq:%d) over elapse([%d]millisecs, message=[%d])!", freq,
              perf.ElapsedMs(), type);
  if (m_chartWnd != nullptr) m_chartWnd->Invalidate(FALSE);
  return result;
}

LRESULT CKChartPaneWnd::OnKvsNotify(int kind, const void* payload) {
  if (!IsReady()) return 0;
  if (kind == KVS_NOTIFY_LOGIN) {
    if (m_chartWnd != nullptr) m_chartWnd->OnLoginState(static_cast<int>(reinterpret_cast<std::intptr_t>(payload)));
    return 0;
  }
  if (kind != KVS_NOTIFY_COMMAND || payload == nullptr) return 0;
  std::int32_t code = 0;
  std::memcpy(&code, static_cast<const char*>(payload) + kKPaneKvsCodeOffset, sizeof code);
  switch (code) {
    case kKPaneKvsListA:
    case kKPaneKvsListB:
      if (m_symbolList != nullptr && !m_symbolList->IsUpToDate()) {
        const CListID before = m_symbolList->GetResolvedID();
        ReloadSymbolList();
        CKChartModeData* data = GetKModeData();
        if (data != nullptr && m_symbolList != nullptr && !(m_symbolList->GetResolvedID() == before)) {
          data->SetListID(m_symbolList->GetResolvedID());
          data->AttachWatchList();
          SetModified(1, TRUE, FALSE);
        }
      }
      break;
    case kKPaneKvsKeyMap:
      m_keyMap = std::make_shared<CKeyBoardMap>();
      m_keyMap->LoadKeyMap(kpane::kKeyMapKind, g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0);
      break;
    case kKPaneKvsSyncSymbol:
      if (m_chartWnd != nullptr)
        m_chartWnd->SendMessage(WM_PANE_SYNC_SYMBOL,
                                reinterpret_cast<WPARAM>(static_cast<const char*>(payload) + kKPaneKvsTextOffset), 0);
      break;
    case kKPaneKvsRepaint:
      if (m_chartWnd != nullptr) m_chartWnd->Invalidate(FALSE);
      Invalidate(FALSE);
      break;
    case kKPaneKvsRelayout: {
      CRect client;
      GetClientRect(&client);
      LayoutChildren(client);
      break;
    }
    case kKPaneKvsRecalc:
      if (m_chartWnd != nullptr) m_chartWnd->RecalcAll();
      break;
    default:
      break;
  }
  return 0;
}

void CKChartPaneWnd::LeaveDelayedTicks(const std::string& symbol) {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || data == nullptr || g_pStockMgr == nullptr) return;
  if (key->GetAttr().GetExchID() != kKPaneHongKongExchange || key->GetAttr().GetSymbolType() != kKPaneDelayedSymbolType)
    return;
  std::string id;
  if (!g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, symbol, std::string(), id)) return;
  // Without real-time Hong Kong quotes the tick chart cannot follow the new symbol: the pane goes back to days.
  if (!CTAObj::HasRealtimeExchAuth() && data->GetFreqType() == kKPaneTickFreq)
    SendMessage(WM_COMMAND, kpane::kCmdFreqTick, 0);
}

LRESULT CKChartPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
    case WM_PANE_FORCE_SYMBOL: {
      const bool force = message == WM_PANE_FORCE_SYMBOL;
      const char* symbol = reinterpret_cast<const char*>(wParam);
      if (!force && symbol != nullptr) LeaveDelayedTicks(symbol);
      ApplySymbol(symbol != nullptr ? std::string(symbol) : std::string(), force);
      if (force) {
        if (CKChartModeData* data = GetKModeData()) data->AttachWatchList();
      } else if (IPaneMainFrame* frame = GetPaneMainFrame(this)) {
        frame->HideAlertInspector();
      }
      return 0;
    }
    case WM_PANE_LISTID:
      return OnPaneListID(reinterpret_cast<const CListID*>(wParam));
    case WM_PANE_CHILD_CMD:
      if (m_chartWnd != nullptr) m_chartWnd->ActivateInspectorTool(lParam == 1);
      return 0;
    case WM_PANE_COLORS_CHANGED:
      OnColorsChanged();
      return 0;
    case WM_PANE_RELOAD:
      OnPaneReload();
      return 0;
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      return OnKvsNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KCHART_RELAYOUT: {
      CRect client;
      GetClientRect(&client);
      LayoutChildren(client);
      return 0;
    }
    case WM_KCHART_REFRESH:
      if (m_chartWnd != nullptr) m_chartWnd->OnRefresh();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      if (m_chartWnd == nullptr) return 0;
      const UINT code = LOWORD(static_cast<std::uintptr_t>(wParam));
      const UINT position = HIWORD(static_cast<std::uintptr_t>(wParam));
      CWnd* bar = message == WM_HSCROLL ? static_cast<CWnd*>(&m_hScroll) : static_cast<CWnd*>(&m_vScroll);
      if (message == WM_HSCROLL)
        m_chartWnd->OnHScroll(code, position, bar);
      else
        m_chartWnd->OnVScroll(code, position, bar);
      return 0;
    }
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- The inspector splitter -------------------------------------------------------------------------------------

void CKChartPaneWnd::DrawSplitterTracker(const CRect& rect) {
  CRect screen = rect;
  ::ClientToScreen(GetSafeHwnd(), &screen);
  CScreenDC dc;
  CBrush* old = dc.SelectObject(CDC::GetHalftoneBrush());
  dc.PatBlt(screen.left, screen.top, screen.Width(), screen.Height(), PATINVERT);
  dc.SelectObject(old);
}

void CKChartPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  if (m_splitterTracking) {
    DrawSplitterTracker(m_trackRect);
    CRect client;
    GetClientRect(&client);
    const int right = ClampSplitterRight(point.x + kpane::kSplitterWidth / 2, client.left, client.Width());
    m_trackRect.left = right - kpane::kSplitterWidth;
    m_trackRect.right = right;
    DrawSplitterTracker(m_trackRect);
    return;
  }
  if (!m_splitterRect.IsRectEmpty() && m_splitterRect.PtInRect(point)) SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
  CPaneWnd::OnMouseMove(flags, point);
}

void CKChartPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (m_splitterRect.IsRectEmpty() || !m_splitterRect.PtInRect(point)) {
    CPaneWnd::OnLButtonDown(flags, point);
    return;
  }
  SetCapture();
  m_splitterTracking = TRUE;
  m_trackRect = m_splitterRect;
  DrawSplitterTracker(m_trackRect);
}

void CKChartPaneWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_splitterTracking) {
    CPaneWnd::OnLButtonUp(flags, point);
    return;
  }
  m_splitterTracking = FALSE;
  ReleaseCapture();
  DrawSplitterTracker(m_trackRect);
  CRect client;
  GetClientRect(&client);
  const int width = m_trackRect.left - client.left;
  m_inspector->MoveWindow(CRect(client.left, client.top, m_trackRect.left, client.bottom));
  if (CKChartModeData* data = GetKModeData()) data->SetInspWndWidth(width);
  m_splitterRect = CRect(m_trackRect.left, client.top, m_trackRect.right, client.bottom);
  CRect rest(m_trackRect.right, client.top, client.right, client.bottom);
  if (m_chartWnd != nullptr) {
    GrowForFullScreen(rest, m_chartWnd->HasVScrollBar());
    LayoutBars(rest);
    m_chartWnd->MoveWindow(GetChartRect(rest));
  }
  Invalidate(FALSE);
}

void CKChartPaneWnd::OnKillFocus(CWnd* newWnd) {
  CPaneWnd::OnKillFocus(newWnd);
  if (m_chartWnd == nullptr || !m_chartWnd->IsToolCapture()) return;
  m_chartWnd->SendMessage(WM_CANCELMODE, 0, 0);
  m_chartWnd->ReleaseToolCapture();
  m_chartWnd->Invalidate(FALSE);
}
