#include "trade/strategy/ViewStrategyTrack.h"

#include <algorithm>
#include <utility>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/base/KvMessage.h"
#include "platform/ui/MessageBox.h"
#include "trade/KvtViewConstants.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategyRecordEditDlg.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/StrategyTrackDetail.h"
#include "trade/strategy/StrategyTrackTotal.h"
#include "trade/strategy/TrackStrategyRec.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/ViewStrategyDeal.h"

namespace {

constexpr const char* kTrackLog = "Trade";
constexpr UINT kTrackTemplateId = 424;
// Texts: the view's title, its columns and the question before a strategy is deleted.
constexpr UINT kStrTrackTitle = 37385;
constexpr UINT kStrTrackFirstColumn = 37386;
constexpr UINT kStrTrackAskDelete = 37407;
constexpr UINT kStrTrackAskDeleteEmpty = 37410;
// The buttons over the report: send the checked strategies as kept or reversed, delete them, check all.
struct TrackButton {
  UINT id;
  UINT text;
};
constexpr TrackButton kTrackButtons[] = {{kTrackSendCheckedCmd, 37411}, {kTrackReverseCheckedCmd, 37412},
                                         {kTrackDeleteCheckedCmd, 37413}, {kTrackCheckAllCmd, 37414}};
constexpr int kTrackButtonWidth = 96;
constexpr int kTrackButtonHeight = 24;
constexpr int kTrackGap = 4;

struct TrackColumnRow {
  int width;
  UINT alignment;
};
constexpr TrackColumnRow kTrackColumns[kTrackColCount] = {{36, DT_LEFT},  {70, DT_CENTER}, {230, DT_LEFT},  {80, DT_RIGHT},
                                                     {65, DT_RIGHT}, {55, DT_RIGHT},  {55, DT_RIGHT},  {90, DT_LEFT},
                                                     {45, DT_CENTER}, {45, DT_CENTER}, {40, DT_CENTER}, {40, DT_CENTER}};

// The open track views, in the order they were made.
std::vector<CViewStrategyTrack*>& OpenViews() {
  static std::vector<CViewStrategyTrack*> views;
  return views;
}

}  // namespace

CViewStrategyTrack::CViewStrategyTrack() : CViewStrategyTitleReport(kTrackTemplateId) { OpenViews().push_back(this); }

CViewStrategyTrack::~CViewStrategyTrack() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  auto& views = OpenViews();
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void CViewStrategyTrack::ReloadAll() {
  // A reload never adds or removes views, but a copy keeps the walk safe whatever a view does.
  const std::vector<CViewStrategyTrack*> views = OpenViews();
  for (CViewStrategyTrack* view : views)
    if (view->GetSafeHwnd() != nullptr) view->ReloadStrategies();
}

int CViewStrategyTrack::OpenCount() { return static_cast<int>(OpenViews().size()); }

int CViewStrategyTrack::OnCreate(LPCREATESTRUCT createStruct) {
  if (CViewStrategyTitleReport::OnCreate(createStruct) == -1) return -1;
  CKvtReportCtrl* report = GetReport();
  for (int column = 0; column < kTrackColCount; ++column) {
    const std::string title = LoadString(kStrTrackFirstColumn + static_cast<UINT>(column));
    std::unique_ptr<CKvtReportCol> made =
        column == kTrackColCheck ? std::make_unique<CKvtRepColCheck>(column, title, kTrackColumns[column].width, -1, FALSE, TRUE)
                                 : std::make_unique<CKvtReportCol>(column, title, kTrackColumns[column].width, -1, FALSE, TRUE);
    made->SetAlignment(kTrackColumns[column].alignment);
    if (report->AddColumn(std::move(made)) == nullptr) return -1;
  }
  for (const TrackButton& row : kTrackButtons) {
    auto button = std::make_unique<CButton>();
    if (!CreateDlgControl(*button, this, static_cast<int>(row.id), LoadString(row.text),
                          CRect(0, 0, kTrackButtonWidth, kTrackButtonHeight), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON))
      return -1;
    m_buttons.push_back(std::move(button));
  }
  if (!CreateTrackPanes()) KVLogLine(kTrackLog, KVLOG_FAILURE, "CViewStrategyTrack: the panes cannot be made");
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  // The results count each contract's points by the multipliers' table: it is asked for now.
  CStockKey::AddInfoData(kInfoMultipliers);
  return 0;
}

void CViewStrategyTrack::OnDestroy() {
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  DestroyTrackPanes();
  ClearRecords();
  CViewStrategyTitleReport::OnDestroy();
}

void CViewStrategyTrack::OnInitialUpdate() {
  CViewStrategyTitleReport::OnInitialUpdate();
  LayOut();
  ReloadStrategies();
}

void CViewStrategyTrack::LayOut() {
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  int left = kTrackGap;
  for (const auto& button : m_buttons) {
    button->MoveWindow(left, kTrackGap, kTrackButtonWidth, kTrackButtonHeight);
    left += kTrackButtonWidth + kTrackGap;
  }
  const int top = m_buttons.empty() ? 0 : kTrackButtonHeight + 2 * kTrackGap;
  LayOutTrackPanes(CRect(0, top, client.Width(), std::max(top, client.bottom)));
}

void CViewStrategyTrack::OnSize(UINT type, int cx, int cy) {
  CViewStrategyTitleReport::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) LayOut();
}

BOOL CViewStrategyTrack::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kTrackSendCheckedCmd: SendCheckedStrategies(false); return TRUE;
    case kTrackReverseCheckedCmd: SendCheckedStrategies(true); return TRUE;
    case kTrackDeleteCheckedCmd: DeleteCheckedStrategies(); return TRUE;
    case kTrackCheckAllCmd:
      m_checkAll = m_checkAll ? FALSE : TRUE;
      CheckAllRows(m_checkAll);
      return TRUE;
    case kTrackQueryCmd:
      QueryPositions();
      return TRUE;
    case kAccountComboId:
      // Another account: its positions are asked for at once.
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        CViewStrategyTitleReport::OnCommand(wParam, lParam);
        PostMessage(WM_COMMAND, kTrackQueryCmd, 0);
        return TRUE;
      }
      return CViewStrategyTitleReport::OnCommand(wParam, lParam);
    default: return CViewStrategyTitleReport::OnCommand(wParam, lParam);
  }
}

void CViewStrategyTrack::SetViewData(DWORD data) {
  CViewStrategyTitleReport::SetViewData(data);
  m_titleText = LoadString(kStrTrackTitle);
}

int CViewStrategyTrack::GetRowCount() const { return GetReport()->GetRecordCount(); }

CTrackStrategyRec* CViewStrategyTrack::GetRow(int row) const {
  return row >= 0 && row < GetRowCount() ? dynamic_cast<CTrackStrategyRec*>(GetReport()->GetRecord(row)) : nullptr;
}

int CViewStrategyTrack::RowOf(const CReportRecord* record) const {
  for (int row = 0; row < GetRowCount(); ++row)
    if (GetReport()->GetRecord(row) == record) return row;
  return -1;
}

double CViewStrategyTrack::GetTotalProfitLoss() const {
  if (GetReport()->GetSafeHwnd() == nullptr || GetRowCount() == 0) return kMissingPrice;
  double total = 0;
  for (int row = 0; row < GetRowCount(); ++row)
    if (const CTrackStrategyRec* record = GetRow(row)) total += record->GetResult();
  return total;
}

void CViewStrategyTrack::ClearRecords() {
  if (CStockMgr2* stocks = StockMgr())
    for (const std::string& symbol : m_pooled) stocks->DelPoolStockKey(symbol);
  m_pooled.clear();
  if (GetReport()->GetSafeHwnd() == nullptr) return;
  GetReport()->RemoveAllRecords();
  Repopulate();
}

int CViewStrategyTrack::PurgeUnsupportedStrategies(CStrategyMgr* store) {
  if (store == nullptr) return 0;
  int purged = 0;
  for (int index = 0; index < store->GetCount();) {
    const CStrategyRecord* strategy = store->GetAt(index);
    bool unsupported = false;
    for (int u = 0; strategy != nullptr && u < strategy->GetUnitCount() && !unsupported; ++u) {
      // Only what the market data says of a contract decides: one it cannot tell yet keeps its strategy.
      unsupported = CViewStrategyDeal::StrategySymbolState(strategy->GetUnit(u)->m_strProdID, nullptr) ==
                    kStrategySymbolUnsupported;
    }
    if (!unsupported) {
      ++index;
      continue;
    }
    KVLogLine(kTrackLog, KVLOG_INFO, "CViewStrategyTrack: the kept strategy %s holds an unsupported contract; deleted",
              strategy->GetKey().c_str());
    store->RemoveAt(index);
    ++purged;
  }
  return purged;
}

BOOL CViewStrategyTrack::AddStrategyRow(int index) {
  CStrategyMgr* store = StrategyStore();
  const CStrategyRecord* strategy = store != nullptr ? store->GetAt(index) : nullptr;
  if (strategy == nullptr) return FALSE;
  std::vector<COrder> legs;
  CStockMgr2* stocks = StockMgr();
  for (int u = 0; u < strategy->GetUnitCount(); ++u) {
    const CStrategyUnit* unit = strategy->GetUnit(u);
    SymbolInfo info{};
    // A contract the market data cannot describe yet is not shown; its strategy stays kept.
    if (!CViewStrategyDeal::IsSupportedStrategySymbol(unit->m_strProdID, &info)) return FALSE;
    COrder leg;
    leg.symbolId = unit->m_strProdID;
    leg.symbolName = std::string(info.name, strnlen(info.name, sizeof info.name));
    leg.dealType = info.value == kFutOptTypeOption ? kDealTypeOption : kDealTypeFutures;
    leg.side = unit->m_nVol < 0 ? kOrderSideSell : kOrderSideBuy;
    leg.quantity = std::abs(unit->m_nVol);
    leg.price = unit->m_dPrice;
    if (stocks != nullptr && stocks->AddPoolStockKey(leg.symbolId, 0) != nullptr) {
      m_pooled.push_back(leg.symbolId);
      leg.currentPrice = stocks->GetPriceNow(leg.symbolId);
    }
    legs.push_back(std::move(leg));
  }
  if (legs.empty()) return FALSE;
  const auto [target, stopLoss] = strategy->GetProfitLoss();
  auto record = std::make_unique<CTrackStrategyRec>(strategy->GetKey(), strategy->GetCreateDate(), std::move(legs),
                                                    target, stopLoss);
  return GetReport()->AddRecord2(std::move(record), FALSE) != nullptr ? TRUE : FALSE;
}

void CViewStrategyTrack::ReloadStrategies() {
  if (GetReport()->GetSafeHwnd() == nullptr) return;
  m_reloading = true;
  CStrategyMgr* store = StrategyStore();
  if (PurgeUnsupportedStrategies(store) > 0) store->Save(std::string());
  ClearRecords();
  for (int index = 0; store != nullptr && index < store->GetCount(); ++index) AddStrategyRow(index);
  Repopulate();
  m_reloading = false;
  // The comparison follows the strategies now kept.
  if (GetSafeHwnd() != nullptr) PostMessage(WM_COMMAND, kTrackQueryCmd, 0);
}

void CViewStrategyTrack::RefreshSymbol(const std::string& symbol) {
  CStockMgr2* stocks = StockMgr();
  if (m_reloading || stocks == nullptr || symbol.empty()) return;
  CStockKey* key = stocks->GetPoolStockKey(symbol);
  if (key == nullptr) return;
  key->UpdateQuote();
  const double price = stocks->GetPriceNow(symbol);
  bool changed = false;
  for (int row = 0; row < GetRowCount(); ++row)
    if (CTrackStrategyRec* record = GetRow(row); record != nullptr && record->UpdatePrice(symbol, price)) changed = true;
  if (m_total) m_total->UpdateSymbolPrice(symbol);
  if (changed) {
    GetReport()->Invalidate(FALSE);
    FollowRows();
  }
}

CWnd* CViewStrategyTrack::OwnerWnd() { return StrategyViewOwner(this); }

BOOL CViewStrategyTrack::SendStrategyOrders(int row, bool reverse) { return SendRows({row}, reverse); }

BOOL CViewStrategyTrack::SendRows(const std::vector<int>& rows, bool reverse) {
  CKvtViewInterface* face = GetKvtViewFace();
  if (face == nullptr || rows.empty()) return FALSE;
  std::vector<COrder> orders;
  for (int row : rows) {
    const CTrackStrategyRec* record = GetRow(row);
    std::vector<COrder> legs;
    // A leg without a buy or sell side abandons the whole hand-over.
    if (record == nullptr || !StrategyOrdersToSend(record->Legs(), reverse, &legs)) return FALSE;
    orders.insert(orders.end(), legs.begin(), legs.end());
  }
  const TradeViewLocation deal = face->GetViewLocation(kLocationOrderView);
  CWnd* owner = OwnerWnd();
  if (deal.IsNone() || owner == nullptr) return FALSE;
  auto* list = new std::vector<COrder*>();
  for (const COrder& order : orders) list->push_back(new COrder(order));
  ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_ORDERS, static_cast<WPARAM>(deal.viewIndex),
                reinterpret_cast<LPARAM>(list), [list] {
                  for (COrder* order : *list) delete order;
                  delete list;
                });
  return TRUE;
}

std::vector<int> CViewStrategyTrack::CheckedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < GetRowCount(); ++row)
    if (const CTrackStrategyRec* record = GetRow(row); record != nullptr && record->IsTicked()) rows.push_back(row);
  return rows;
}

BOOL CViewStrategyTrack::SendCheckedStrategies(bool reverse) {
  const std::vector<int> rows = CheckedRows();
  if (rows.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoneTicked), MB_OK | MB_TOPMOST);
    return FALSE;
  }
  return SendRows(rows, reverse);
}

int CViewStrategyTrack::DeleteCheckedStrategies() {
  const std::vector<int> rows = CheckedRows();
  if (rows.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrDealNoneTicked), MB_OK | MB_TOPMOST);
    return 0;
  }
  if (kvShowMessageStr(GetSafeHwnd(), LoadString(kStrTrackAskDelete), MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  CStrategyMgr* store = StrategyStore();
  int deleted = 0;
  // From the last to the first; the walk stops at the first strategy the store cannot delete.
  for (auto it = rows.rbegin(); it != rows.rend() && store != nullptr; ++it) {
    if (store->RemoveByKey(GetRow(*it)->GetKey()) == 0) break;
    ++deleted;
  }
  if (deleted > 0) store->Save(std::string());
  if (CWnd* owner = OwnerWnd()) ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_CHANGED, static_cast<WPARAM>(-1), 0);
  ReloadStrategies();
  return deleted;
}

void CViewStrategyTrack::CheckAllRows(BOOL check) {
  bool changed = false;
  for (int row = 0; row < GetRowCount(); ++row) {
    CTrackStrategyRec* record = GetRow(row);
    if (record == nullptr || record->IsTicked() == check) continue;
    record->SetItemChecked(kTrackColCheck, check);
    changed = true;
  }
  if (changed) Repopulate();
}

BOOL CViewStrategyTrack::DeleteStrategy(int row, bool ask) {
  const CTrackStrategyRec* record = GetRow(row);
  if (record == nullptr) return FALSE;
  if (ask && kvShowMessageStr(GetSafeHwnd(), LoadString(kStrTrackAskDelete), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return FALSE;
  CStrategyMgr* store = StrategyStore();
  if (store == nullptr || store->RemoveByKey(record->GetKey()) == 0) return FALSE;
  store->Save(std::string());
  // Every track view shows the store again, this one too.
  if (CWnd* owner = OwnerWnd()) ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_CHANGED, static_cast<WPARAM>(-1), 0);
  ReloadStrategies();
  return TRUE;
}

BOOL CViewStrategyTrack::EditStrategy(int row) {
  CTrackStrategyRec* record = GetRow(row);
  CStrategyMgr* store = StrategyStore();
  if (record == nullptr || store == nullptr) return FALSE;
  CStrategyRecordEditDlg dialog(record->Legs(), record->GetTarget(), record->GetStopLoss(), this);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  CStrategyRecord* strategy = store->FindByKey(record->GetKey());
  // A strategy no longer kept, or kept with other legs, is left as it is.
  if (strategy == nullptr || strategy->GetUnitCount() != static_cast<int>(dialog.Legs().size())) return FALSE;
  for (int u = 0; u < strategy->GetUnitCount(); ++u) {
    const COrder& leg = dialog.Legs()[static_cast<size_t>(u)];
    strategy->GetUnit(u)->m_dPrice = leg.price;
    strategy->GetUnit(u)->m_nVol = leg.side == kOrderSideSell ? -leg.quantity : leg.quantity;
  }
  strategy->SetProfitLoss(dialog.GetTarget(), dialog.GetStopLoss());
  record->Apply(dialog.Legs(), dialog.GetTarget(), dialog.GetStopLoss());
  Repopulate();
  const std::string key = record->GetKey();
  if (record->IsEmpty() &&
      kvShowMessageStr(GetSafeHwnd(), LoadString(kStrTrackAskDeleteEmpty), MB_YESNO | MB_ICONQUESTION) == IDYES)
    store->RemoveByKey(key);
  store->Save(std::string());
  // Every track view shows the store again (a deleted strategy goes from all of them), and this one's total
  // follows.
  if (CWnd* owner = OwnerWnd()) ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_CHANGED, static_cast<WPARAM>(-1), 0);
  ReloadStrategies();
  return TRUE;
}

BOOL CViewStrategyTrack::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (nm == nullptr || nm->hdr.idFrom != CKvtReportCtrl::kControlId || nm->hdr.code != NM_CLICK)
    return CViewStrategyTitleReport::OnNotify(wParam, lParam, result);
  if (nm->iRow < 0 || nm->pColumn == nullptr) return TRUE;
  const int row = RowOf(nm->pRecord);
  switch (nm->pColumn->GetItemIndex()) {
    case kTrackColCheck:
      if (CTrackStrategyRec* record = GetRow(row)) {
        record->SetItemChecked(kTrackColCheck, record->IsTicked() ? FALSE : TRUE);
        Repopulate();
      }
      break;
    case kTrackColKeep: SendStrategyOrders(row, false); break;
    case kTrackColReverse: SendStrategyOrders(row, true); break;
    case kTrackColDelete: DeleteStrategy(row, true); break;
    case kTrackColEdit: EditStrategy(row); break;
    default: break;
  }
  return TRUE;
}

LRESULT CViewStrategyTrack::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == XTPWM_DOCKINGPANE_NOTIFY)
    return m_dock.OnDockingPaneNotify(wParam, lParam, [this](int id) { return PartOfPane(id); });
  if (message == WM_HQ_DATA_NOTIFY) {
    // The multipliers' table came: every result is worked out again.
    if (wParam == kHqsInfoTable && !m_reloading) {
      for (int row = 0; row < GetRowCount(); ++row)
        if (CTrackStrategyRec* record = GetRow(row)) record->Refresh();
      if (GetReport()->GetSafeHwnd() != nullptr) GetReport()->Invalidate(FALSE);
      return 0;
    }
    if ((wParam == kHqsQuote || wParam == kHqsQuoteOrTick || wParam == kHqsTick) && lParam != 0)
      RefreshSymbol(reinterpret_cast<const char*>(lParam));
    return 0;
  }
  return CViewStrategyTitleReport::WindowProc(message, wParam, lParam);
}

void RegisterStrategyTrackView() { REGISTER_RUNTIME_CLASS(CViewStrategyTrack); }
