// The tick pane's symbol and data road: which symbol it shows, the one pooled key it binds for it, and the
// market-data notifications it turns into updates of that key and calls of the children it shows.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/alerts/KvAlertMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/login/KvsConstants.h"
#include "platform/ui/Messages.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "controls/SymbolBoxIds.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/ComboEdit.h"
#include "platform/core/TextCompare.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTabCtrl.h"

BOOL CTickPaneWnd::SetSymbol(const std::string& symbol, BOOL force, BOOL sameAllowed) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || (data->IsSymbolLocked() && !force)) return FALSE;
  const bool same = EqualsNoCase(symbol, data->GetSymbol()) && !sameAllowed;
  if (same && !force) return TRUE;
  if (!data->SetSymbolID(symbol, TRUE, 0)) return FALSE;
  SetEditBarSymbol(data->GetSymbol());
  BindStockKey(TRUE);
  UpdateTabs();
  ResolveIndicator();
  LayoutChildren(data->GetLayout());
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnSymbolChanged();
  }
  EnforceEntitlement();
  SetModified(1, TRUE, FALSE);
  if (GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

BOOL CTickPaneWnd::BindStockKey(BOOL atLatest) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return FALSE;
  if (CToolPaneBase* tools = GetToolPane(); tools != nullptr && atLatest) tools->SetAtLatest(TRUE);
  // The symbol already bound keeps its key and its subscription (a forced set of the same symbol): a key taken
  // before the call stays good, and the series its windows brought up stay in the store. The key reads the
  // symbol's attributes again, as a new one would.
  const bool keep = m_key != nullptr && data->GetSymbol() == m_boundSymbol &&
                    m_pool->FindPoolStockKey(m_boundSymbol) == m_key &&
                    m_key->Setup(m_boundSymbol, 0, nullptr, std::string(), 0, 0);
  if (!keep) {
    // One key at a time: the previous symbol's key leaves the pool before the new one comes in.
    m_key = nullptr;
    m_pool->ClearPoolStockKey();
    m_boundSymbol = data->GetSymbol();
    if (!m_boundSymbol.empty() && m_pool->AddPoolStockKey(m_boundSymbol, 0, 0, 1, 1) != nullptr)
      m_key = m_pool->GetPoolStockKey(m_boundSymbol);
  }
  if (m_key != nullptr) {
    m_key->UpdateQuote();
    m_key->UpdateTick(kTickFreqTrade, 0, 0);
    m_key->UpdateTick(kTickFreqMinute, 0, 0);
  }
  RebuildGroupInfo();
  UpdateBenchmark();
  return m_key != nullptr;
}

void CTickPaneWnd::EnforceEntitlement() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  const int layout = data->GetLayout();
  const bool restricted = m_key != nullptr && m_key->GetAttr().GetSymbolType() == kTickHongKongSymbolType &&
                          m_key->GetAttr().GetExchID() == kTickHongKongExchange &&
                          !IsRealtimeAuthorised(kTickHongKongExchange);
  const int resolved = ResolveSelectedKind(data->GetSubchart(), layout);
  if (!restricted) {
    if (GetPlaceKind(GetVariablePlace(layout)) != resolved) ShowKindInPlace(resolved);
    return;
  }
  const int current = GetPlaceKind(GetVariablePlace(layout));
  bool realtime = false;
  for (int kind : kTickRealtimeKinds) realtime = realtime || (kind == current && kind != kTickKindHongKong);
  if (layout == 1 && (realtime || m_noAvailable))
    ShowKindInPlace(kTickKindQuickWatch);
  else if ((layout == 2 || layout == 3) && realtime)
    ShowKindInPlace(kTickKindQuote);
  else if ((layout == 4 || layout == 5) && realtime)
    ShowKindInPlace(kTickKindQuickWatch);
}

BOOL CTickPaneWnd::IsRepaintDeferred() const { return IsSplitterTracking(); }

void CTickPaneWnd::SetDocModified(int level) {
  if (CPaneFrame* frame = GetPaneFrame()) frame->SetDocModified(level, TRUE, FALSE);
}

BOOL GetSymbolReadID(const CTickPaneWnd* pane, std::string& text) {
  text.clear();
  if (pane == nullptr || pane->GetStockKey() == nullptr) return FALSE;
  text = pane->GetStockKey()->GetSymbolID();
  return text.empty() ? FALSE : TRUE;
}

void CTickPaneWnd::RepaintOrDefer() {
  if (IsRepaintDeferred())
    SetRedrawPending(TRUE);
  else if (GetSafeHwnd() != nullptr)
    Invalidate();
}

BOOL CTickPaneWnd::OnDataNotify(int type, const void* payload) {
  if (!IsReady()) return FALSE;
  CTickModeData* data = GetTickModeData();
  if (type == kHqsSymbolTable) {
    BindStockKey(TRUE);
    UpdateTabs();
    ResolveIndicator();
    if (data != nullptr) {
      ArrangeChildren(data->GetLayout());
      LayoutChildren(data->GetLayout());
    }
    RepaintOrDefer();
  }
  if (m_key == nullptr) return FALSE;
  BOOL concerned = m_key->OnHQSDataNotify(type, payload) != 0;
  if (type == kHqsListQuote && payload != nullptr && !concerned)
    concerned = data == nullptr || EqualsNoCase(static_cast<const char*>(payload), data->GetSymbol());
  if (concerned) {
    switch (type) {
      case kTickNotifySymbol:
        BindStockKey(FALSE);
        UpdateTabs();
        RepaintOrDefer();
        break;
      case kHqsQuote:
        m_key->UpdateQuote();
        RepaintOrDefer();
        break;
      case kHqsQuoteOrTick:
      case kHqsTick:
      case kHqsListQuote: {
        // The key takes what the feed holds now, its minutes too (a trade may open or grow a minute, and the
        // chart draws the minutes); the title shows it when something it shows (or the trades) changed.
        const TitleSnapshot before = TakeTitleSnapshot();
        m_key->UpdateQuote();
        m_key->UpdateTick(kTickFreqTrade, 0, 0);
        m_key->UpdateTick(kTickFreqMinute, 0, 0);
        if (data == nullptr) return concerned;
        const TitleSnapshot after = TakeTitleSnapshot();
        if (after.ticks == before.ticks && after.fields == before.fields &&
            (type == kHqsTick || after.minutes == before.minutes))
          break;
        if (IsRepaintDeferred())
          SetRedrawPending(TRUE);
        else
          InvalidateTitle();
        break;
      }
      default:
        break;
    }
  }
  // Every child in a place hears of every notification, concerned or not; removing one while this runs never
  // makes another miss it (the places are read afresh each step).
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnDataNotify(type, payload, concerned ? 1 : 0);
  }
  return concerned;
}

void CTickPaneWnd::InitialUpdate() {
  CTickModeData* data = GetTickModeData();
  if (data != nullptr && !IsReady()) {
    data->ResolveWatchList();
    if (m_key == nullptr) BindStockKey(FALSE);
    UpdateTabs();
    ResolveIndicator();
    if (m_tabCtrl != nullptr) m_tabCtrl->SetSelectionMark(TRUE);
    ArrangeChildren(data->GetLayout());
    LayoutChildren(data->GetLayout());
    EnforceEntitlement();
    UpdateRotationTimers();
    LoadKeyMap();
    if (GetSafeHwnd() != nullptr) Invalidate();
  }
  CPaneWnd::InitialUpdate();
}

BOOL CTickPaneWnd::GetSymbol(std::string& symbol) {
  if (m_key == nullptr) return FALSE;
  symbol = m_key->GetSymbolID();
  return !symbol.empty();
}

void CTickPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  ReleaseEditBar();
  if (active) {
    if (CTickModeData* data = GetTickModeData()) SetSymbol(data->GetSymbol(), TRUE, TRUE);
  } else {
    // A hidden pane keeps no subscription.
    m_key = nullptr;
    m_pool->ClearPoolStockKey();
  }
  EnablePlaceAutoRefresh(active);
}

void CTickPaneWnd::OnViewVisible(BOOL visible) {
  ReleaseEditBar();
  EnablePlaceAutoRefresh(visible);
}

void CTickPaneWnd::EnablePlaceAutoRefresh(BOOL enable) {
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->EnableAutoRefresh(enable);
  }
}

LRESULT CTickPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL: {
      CTickModeData* data = GetTickModeData();
      if (data == nullptr || wParam == 0) return 0;
      const char* symbol = reinterpret_cast<const char*>(wParam);
      if (*symbol != '\0') SetSymbol(symbol, FALSE, FALSE);
      return 0;
    }
    case WM_PANE_FORCE_SYMBOL:
      if (wParam != 0 && *reinterpret_cast<const char*>(wParam) != '\0') {
        SetSymbol(reinterpret_cast<const char*>(wParam), TRUE, FALSE);
        if (CTickModeData* data = GetTickModeData()) data->ResolveWatchList();
      }
      return 0;
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      return OnKvsNotify(static_cast<int>(wParam), lParam);
    case WM_PANE_LISTID:
      return OnPaneListID(reinterpret_cast<const CListID*>(wParam));
    case WM_PANE_RELOAD:
      OnPaneReload();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      OnColorsChanged();
      return 0;
    case WM_PANE_REBIND:
      return OnEditBarRebind();
    case WM_PANE_RETURN_EDIT_BAR:
      return ReleaseEditBar();
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header != nullptr && header->idFrom == kSymbolEditBoxId && header->code == kComboEditExecute) {
        OnEditBarSymbol();
        return 0;
      }
      return CPaneWnd::WindowProc(message, wParam, lParam);
    }
    case WM_CONTEXTMENU:
      ShowTickContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_MOUSELEAVE:
      OnTitleMouseLeave();
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_MOUSEWHEEL:
      return OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
    case WM_KEYDOWN:
      if (RouteToolKey(message, wParam, lParam)) return 0;
      if (OnTickKeyDown(static_cast<UINT>(wParam))) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_KEYUP:
    case WM_CHAR:
      if (RouteToolKey(message, wParam, lParam)) return 0;
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_CHILD_CMD:
      return OnPaneChildCmd(wParam, lParam);
    case WM_PANEFRAME_SELECT_TAB:
      // The tab strip's selection changed.
      if (m_tabCtrl != nullptr && m_tabCtrl->GetSafeHwnd() != nullptr)
        SelectKind(GetAvailableKind(static_cast<int>(wParam)));
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

void CTickPaneWnd::SendToPlaceChildren(UINT message, WPARAM wParam, LPARAM lParam, BOOL skipHongKong) {
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) continue;
    if (skipHongKong && child->IsKindOf(GetKindClassName(kTickKindHongKong))) continue;
    child->SendMessage(message, wParam, lParam);
  }
}

LRESULT CTickPaneWnd::OnKvsNotify(int type, LPARAM payload) {
  if (!IsReady()) return 0;
  if (type == kTickKvsPassOn) {
    SendToPlaceChildren(WM_KVS_NOTIFY, static_cast<WPARAM>(type), payload, TRUE);
    return 0;
  }
  if (type != kTickKvsUpdate || payload == 0) return 0;
  const char* record = reinterpret_cast<const char*>(payload);
  std::int32_t kind = 0;
  std::memcpy(&kind, record + kTickKvsKindOffset, sizeof kind);
  const std::string text(record + kTickKvsTextOffset,
                         strnlen(record + kTickKvsTextOffset, kTickKvsRecordSize - kTickKvsTextOffset));
  CTickModeData* data = GetTickModeData();
  switch (kind) {
    case kTickKvsKindLists:
    case kTickKvsKindLists2:
      if (data != nullptr && (m_watchList == nullptr || !m_watchList->IsUpToDate())) {
        const std::string before = data->GetWatchListID().ToString();
        if (ReloadWatchList() && m_watchList->GetResolvedID().ToString() != before) {
          data->SetListID(m_watchList->GetResolvedID());
          data->ResolveWatchList();
          SetModified(1, TRUE, FALSE);
        }
      }
      break;
    case kTickKvsKindKeyboard:
      LoadKeyMap();
      break;
    case kTickKvsKindSyncSymbol:
      SendToPlaceChildren(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()), 0, TRUE);
      break;
    case kTickKvsKindLoginState:
      SendToPlaceChildren(WM_KVS_NOTIFY, static_cast<WPARAM>(type), payload, TRUE);
      if (text == kTickKvsLoginTabsText) UpdateTabs();
      break;
    case kTickKvsKindRepaint:
    case kTickKvsKindRepaint2:
      for (int place = 0; place < kTickPlaceCount; ++place)
        if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
          child->Invalidate();
      if (GetSafeHwnd() != nullptr) Invalidate();
      break;
    case kTickKvsKindAlerts: {
      // The children's handlers read the alert map under the same lock, which is not re-entrant: refresh the
      // map under it, and pass the update on only once it is released.
      {
        auto lock = CKvAlertMgr::AlertWLock();
        CKvAlertMgr::RefreshAlerts();
      }
      SendToPlaceChildren(WM_KVS_NOTIFY, static_cast<WPARAM>(type), payload, TRUE);
      break;
    }
    default:
      if (kind >= kTickKvsKindPassFirst && kind <= kTickKvsKindPassLast)
        SendToPlaceChildren(WM_KVS_NOTIFY, static_cast<WPARAM>(type), payload, TRUE);
      break;
  }
  return 0;
}

void CTickPaneWnd::ReleaseWatchList() {
  if (m_watchList == nullptr) return;
  m_watchList->Release();
  m_watchList = nullptr;
}

BOOL CTickPaneWnd::ReloadWatchList() {
  ReleaseWatchList();
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return FALSE;
  CListID* id = data->GetListID(0);
  CStockList* list = nullptr;
  if (id == nullptr || !g_pStockMgr->CreateStockList(id, &list, 0) || list == nullptr) return FALSE;
  m_watchList = list;
  // The symbol table of the list: its entries with their indexes.
  m_watchList->GetTable().RemoveAll();
  m_watchList->RebuildTable();
  return TRUE;
}

LRESULT CTickPaneWnd::OnPaneListID(const CListID* listId) {
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) {
    if (GetSafeHwnd() != nullptr) Invalidate();
    return 0;
  }
  if (listId == nullptr || listId == &data->GetWatchListID()) return 0;
  data->SetListID(*listId);
  data->ResolveWatchList();
  if (!ReloadWatchList()) return 0;
  SetModified(1, TRUE, FALSE);
  return 1;
}

void CTickPaneWnd::OnPaneReload() {
  if (!IsReady()) return;
  if (m_key != nullptr && IsVisiblePane()) {
    m_key->UpdateQuote();
    m_key->UpdateTick(kTickFreqTrade, 0, 0);
    m_key->UpdateTick(kTickFreqMinute, 0, 0);
  }
  if (CTickModeData* data = GetTickModeData()) {
    LayoutChildren(data->GetLayout());
    for (int place = 0; place < kTickPlaceCount; ++place)
      if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
        child->RedrawNow();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPaneWnd::OnColorsChanged() {
  if (!IsReady()) return;
  for (auto& child : m_children)
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnPaneRefresh();
  ApplyTabColors();
  ApplyEditBarColors();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

std::string CTickPaneWnd::GetNeighbourSymbol(const std::vector<std::string>& list, const std::string& symbol,
                                             BOOL forward) {
  if (list.empty()) return symbol;
  auto it = std::find_if(list.begin(), list.end(), [&](const std::string& s) { return EqualsNoCase(s, symbol); });
  if (it == list.end()) return list.front();
  const size_t index = static_cast<size_t>(it - list.begin());
  if (forward) return list[(index + 1) % list.size()];
  return list[(index + list.size() - 1) % list.size()];
}

BOOL CTickPaneWnd::UpdateBenchmark() {
  CTickModeData* data = GetTickModeData();
  return data != nullptr && SetupBenchmarkLists(*data, m_key) ? TRUE : FALSE;
}

BOOL CTickPaneWnd::SetupBenchmarkLists(CTickModeData& settings, CStockKey* key) {
  CTickModeData* data = &settings;
  if (key == nullptr) {
    for (int i = 0; i < kBenchListCount; ++i)
      if (auto list = data->GetBenchmarkList(i)) list->GetItems().clear();
    return FALSE;
  }
  int index = CBenchList::GetDefaultIndex();
  fnStockDataGetInt(key, LoadString(kBenchStoreIndexName), &index);
  for (int i : {kBenchListRelated, kBenchListBenchmark}) {
    auto list = data->GetBenchmarkList(i);
    if (list == nullptr) continue;
    CBenchList fresh(i);
    fresh.FillDefaults(key);
    CBenchList stored(i);
    stored.Load(key);
    stored.CopyShownFlagsTo(&fresh);
    if (i == kBenchListBenchmark) {
      stored.CopyExtraTo(&fresh);
      for (int j = 0; j < fresh.GetExtraCount(); ++j) {
        const std::string symbol = fresh.GetExtraSymbol(j);
        CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
        std::string known;
        if (symbol.empty() || table == nullptr || table->LookUpSymbolGetString(kSymLookUpID, symbol, std::string(), known))
          continue;
        fresh.SetExtraSymbol(j, std::string());
        fresh.SetExtraShown(j, FALSE);
      }
    }
    fresh.Save(key);
    *list = fresh;
  }
  auto related = data->GetBenchmarkList(kBenchListRelated);
  data->SetBenchmarkIndex(related != nullptr && related->GetCount() > 0 ? index : 0);
  return TRUE;
}
