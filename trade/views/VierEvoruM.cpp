#include "trade/views/VierEvoruM.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "controls/ControlCreate.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/IHVLotSize.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/ProductSearchDlg.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/ReportNotify.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/ui/ViewConstants.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "frame/TradeWorkspaceIds.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketSyncEvent.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/buckets/KvtBucketWnd.h"
#include "trade/KvtViewConstants.h"
#include "trade/ReportColumnFit.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/MultiOrderWarnDlg.h"
#include "trade/views/OrderFile.h"
#include "trade/views/ReportCellList.h"
#include "trade/views/VierEvoruMEmerge.h"
#include "trade/views/ViewZEPHKTradeM.h"
#include "trade/views/ViewZEPTradeM.h"
#include "trade/views/ViewZEPTradeMFutOpt.h"
#include "trade/views/ViewGradient.h"

namespace {
// View data 2: the list shows no prices of its own.
constexpr DWORD kViewDataWithoutPrices = 2;

constexpr const char* kListLog = "Trade";
constexpr const char* kViewName = "CVierEvoruM";
constexpr DWORD kGridStyle = 0x50810115;
// The buttons' row under the trade bar and the gap between them.
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 4;
constexpr int kKeepBoxWidth = 130;
// The futures list's side column: wide enough for both legs' sides of a two-leg order ("買進/賣出").
constexpr int kFutOptSideWidth = 100;
// The gradient of the view's ground: trade colours 6 to 4.
constexpr int kGroundTopColor = 6;
constexpr int kGroundBottomColor = 4;

struct ButtonRow {
  int id;
  UINT text;
};
constexpr ButtonRow kButtons[] = {{kMultiOrderCheckAllId, kTextCheckAll},       {kMultiOrderUncheckAllId, kTextUncheckAll},
                                  {kMultiOrderSpecialPriceId, kTextSpecialPrice}, {kMultiOrderSendId, kTextSendChecked},
                                  {kMultiOrderDeleteId, kTextDeleteChecked},    {kMultiOrderImportId, kTextImport},
                                  {kMultiOrderExportId, kTextExport}};

// The trading unit of an emerging stock as the trade library counts it.
int EmergingUnit(const COrder& order) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || deal->GetLotSizeIF() == nullptr) return 0;
  const std::string tradeId = HQGetTradeID(order.symbolId);
  return deal->GetLotSizeIF()->GetLotSize(tradeId.empty() ? order.symbolId.c_str() : tradeId.c_str());
}

// The futures list's symbol column: wide enough for both legs of a two-leg order ("TXO23000C/TXO23100C").
constexpr int kFutOptSymbolWidth = 216;
// The account kind of futures and options accounts, and the database items of a product its change refreshes.
constexpr int kFuturesAccountKind = 2;
constexpr int kProductDBData = 2;

constexpr const char* kOrderFileFolder = "User\\OrderBucket\\";
// The broker grids' columns a narrow grid narrows, in this order, and the least width each keeps.
constexpr std::pair<int, int> kBrokerFitMinimums[] = {{kMultiColSymbol, 120}, {kMultiColPrice, 110}, {kMultiColSide, 60},
                                                      {kMultiColOrderType, 60}, {kMultiColTradeType, 60},
                                                      {kMultiColAccount, 100}};
// A cell list's pop-up commands: the base plus the entry's value.
constexpr UINT kCellListMenuBase = 0x7300;

}  // namespace

CVierEvoruM::CVierEvoruM() : CVierEvoruM(kMultiOrderTemplateId) {}

CVierEvoruM::CVierEvoruM(UINT templateId) : CVierEvoru(templateId, 1) {}

CVierEvoruM::~CVierEvoruM() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CVierEvoruM::OnCreate(LPCREATESTRUCT createStruct) {
  // The account box is made before the rows' layout places it.
  if (!CreateAccountBox()) return -1;
  if (CVierEvoru::OnCreate(createStruct) == -1) return -1;
  for (const ButtonRow& row : kButtons) {
    auto button = std::make_unique<CButton>();
    if (!CreateDlgControl(*button, this, row.id, LoadString(row.text), CRect(0, 0, kButtonWidth, kButtonHeight),
                          WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON)) {
      return -1;
    }
    m_buttons.push_back(std::move(button));
  }
  if (!CreateDlgControl(m_keepBox, this, kMultiOrderKeepBoxId, LoadString(kTextKeepOrders),
                        CRect(0, 0, kKeepBoxWidth, kButtonHeight), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX)) {
    return -1;
  }
  if (!m_grid.Create(kGridStyle, CRect(0, 0, 0, 0), this, CKvtReportCtrl::kControlId)) return -1;
  if (!CreateColumns()) return -1;
  if (CStockMgr2* stocks = StockMgr()) stocks->AddNotifyWnd(GetSafeHwnd());
  LayOut();
  return 0;
}

namespace {

// The column of a table entry: check boxes; the choice, side, quantity and price columns that edit a row; texts.
std::unique_ptr<CKvtReportCol> MakeMultiOrderColumn(const MultiOrderColumnDef& def, int column) {
  const std::string title = LoadString(def.caption);
  const BOOL sortable = def.sortable ? TRUE : FALSE;
  const BOOL visible = def.visible ? TRUE : FALSE;
  if (def.check) return std::make_unique<CKvtRepColCheck>(column, title, def.width, def.image, sortable, visible);
  switch (def.role) {
    case kMultiColTradeType:
    case kMultiColOrderType:
    case kMultiColCondition:
    case kMultiColOpenClose:
      return std::make_unique<CKvtRepColOT>(column, title, def.width, def.image, sortable, visible);
    case kMultiColSide: return std::make_unique<CKvtRepColBS>(column, title, def.width, def.image, sortable, visible);
    case kMultiColQuantity:
      return std::make_unique<CKvtRepColVol>(column, title, def.width, def.image, sortable, visible);
    case kMultiColPrice:
      return std::make_unique<CKvtRepColPrice>(column, title, def.width, def.image, sortable, visible);
    default: return std::make_unique<CKvtReportCol>(column, title, def.width, def.image, sortable, visible);
  }
}

// A row of the list's market, for the pickers its columns start with.
COrder MarketRow(int dealType) {
  COrder order;
  order.dealType = dealType;
  return order;
}

}  // namespace

BOOL CVierEvoruM::CreateColumns() {
  const CMultiOrderLayout& layout = Layout();
  for (int column = 0; column < layout.Count(); ++column) {
    const MultiOrderColumnDef& def = layout.Column(column);
    std::unique_ptr<CKvtReportCol> made = MakeMultiOrderColumn(def, column);
    made->SetAlignment(def.alignment);
    made->SetResizable(def.resizable ? TRUE : FALSE);
    if (m_grid.AddColumn(std::move(made)) == nullptr) {
      KVLogLine(kListLog, KVLOG_FAILURE, "%s column %d cannot be made", kViewName, column);
      return FALSE;
    }
  }
  // The broker's stock grid's order-type column starts with the choices of the active service's configuration.
  if (IsBrokerGrid() && ListDealType() == kDealTypeStock) SetOrderTypeChoices(std::string());
  // The quantity cells are typed in digits and both lists start on the pickers of the list's market.
  const COrder market = MarketRow(ListDealType());
  if (auto* quantity = dynamic_cast<CKvtRepColVol*>(ColumnFor(kMultiColQuantity))) {
    quantity->SetEditStyle(kKvtEditDigitsOnly);
    quantity->SetPicker(std::make_unique<CKvtVolPicker>(VolPickerTypeOf(market)));
  }
  if (auto* price = dynamic_cast<CKvtRepColPrice*>(ColumnFor(kMultiColPrice))) {
    const int type = PricePickerTypeOf(market);
    if (type >= 0) price->SetPicker(std::make_unique<CKvtPricePicker2>(type));
  }
  return TRUE;
}


CReportColumn* CVierEvoruM::ColumnFor(int role) const {
  const int column = ColumnOf(role);
  return column >= 0 ? m_grid.FindColumn(column) : nullptr;
}

void CVierEvoruM::ShowColumn(int role, BOOL visible) {
  if (CReportColumn* column = ColumnFor(role)) column->SetVisible(visible);
}

std::unique_ptr<CMultiOrderRec> CVierEvoruM::MakeRow(std::unique_ptr<COrder> order) const {
  auto record = std::make_unique<CMultiOrderRec>(std::move(order), Layout());
  if (IsBrokerGrid()) record->SetUnpricedText(kMultiOrderUnpricedText);
  return record;
}

void CVierEvoruM::ReleasePoolKey(CMultiOrderRec& row) {
  if (CStockMgr2* stocks = StockMgr())
    for (const std::string& symbol : row.PoolKeys()) stocks->DelPoolStockKey(symbol);
  row.SetPoolKeys({});
}

void CVierEvoruM::RemoveAllRows() {
  EndCellEdit(FALSE);
  for (int row = 0; row < GetRowCount(); ++row)
    if (CMultiOrderRec* record = GetRow(row)) ReleasePoolKey(*record);
  m_grid.RemoveAllRecords();
  m_accountKey.clear();
}

void CVierEvoruM::OnDestroy() {
  EndCellEdit(FALSE);
  if (m_ownBucket)
    if (CBucketOrderMgr* store = GetKvtViewFace() != nullptr ? GetKvtViewFace()->GetBucketOrderMgr() : nullptr)
      store->RemoveSyncWnd(GetSafeHwnd());
  if (CStockMgr2* stocks = StockMgr()) stocks->RemoveNotifyWnd(GetSafeHwnd());
  RemoveAllRows();
  if (m_grid.GetSafeHwnd() != nullptr) m_grid.DestroyWindow();
  CVierEvoru::OnDestroy();
}

void CVierEvoruM::OnSize(UINT type, int cx, int cy) {
  CVierEvoru::OnSize(type, cx, cy);
  LayOut();
}

void CVierEvoruM::LayOut() {
  if (m_grid.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  int top = 0;
  if (m_tradeBar.GetSafeHwnd() != nullptr) {
    CRect bar;
    m_tradeBar.GetWindowRect(&bar);
    top = bar.Height();
  }
  int left = kButtonGap;
  // Placed by the view data, not by what shows now: a list made inside a hidden window lays out its buttons too.
  for (const auto& button : m_buttons) {
    if (button->GetDlgCtrlID() == kMultiOrderSpecialPriceId && !SpecialPriceShown()) continue;
    button->MoveWindow(left, top + kButtonGap, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
  }
  m_keepBox.MoveWindow(left + kButtonGap, top + kButtonGap, kKeepBoxWidth, kButtonHeight);
  PlaceRowControls(left + 2 * kButtonGap + kKeepBoxWidth, top + kButtonGap, kButtonHeight);
  const int gridTop = top + kButtonHeight + 2 * kButtonGap;
  // The grid's frame stays as it is: its rows' width follows the window's at once.
  CRect outer;
  CRect inner;
  m_grid.GetWindowRect(&outer);
  m_grid.GetClientRect(&inner);
  m_grid.MoveWindow(0, gridTop, client.Width(), std::max(0, client.bottom - gridTop));
  FitColumns(client.Width() - (outer.Width() - inner.Width()));
}

void CVierEvoruM::FitColumns(int width) {
  if (!IsBrokerGrid() || m_grid.GetSafeHwnd() == nullptr) return;
  CRect area;
  m_grid.GetClientRect(&area);
  if (width >= 0) area.right = area.left + width;
  const CMultiOrderLayout& layout = Layout();
  std::vector<ReportFitColumn> fit;
  std::vector<CReportColumn*> shown;
  for (int column = 0; column < layout.Count(); ++column) {
    CReportColumn* made = m_grid.FindColumn(column);
    if (made == nullptr || !made->IsVisible()) continue;
    fit.push_back({column, layout.Column(column).width, layout.Column(column).resizable});
    shown.push_back(made);
  }
  // A narrow grid takes the shortage from the widest texts' columns first, down to what their usual texts need.
  std::vector<std::pair<int, int>> keys;
  for (const auto& [role, least] : kBrokerFitMinimums)
    if (ColumnOf(role) >= 0) keys.emplace_back(ColumnOf(role), least);
  FitReportColumns(fit, area.Width(), true, keys);
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetWidth(fit[i].width);
  m_grid.ApplyColumnWidths();
}

void CVierEvoruM::OnInitialUpdate() {
  CVierEvoru::OnInitialUpdate();
  ShowHKPriceOption();
  SyncKeepBox();
  OnAfterInitialUpdate();
}

void CVierEvoruM::OnPaintView(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  ExcludeFooter(&client);
  FillViewGradient(dc, client, GetColor(kGroundTopColor), GetColor(kGroundBottomColor));
}

void CVierEvoruM::SetViewData(DWORD data) {
  CVierEvoru::SetViewData(data);
  if (m_grid.GetSafeHwnd() == nullptr || data == static_cast<DWORD>(-1)) return;
  // View data 2 lists orders without their own prices: no price column and no special prices.
  const BOOL withPrices = data != kViewDataWithoutPrices ? TRUE : FALSE;
  ShowColumn(kMultiColPrice, withPrices);
  ShowHKPriceOption();
}

bool CVierEvoruM::HKPriceOptionAllowed() {
  CDealMgr* deal = DealMgr();
  TradeDefaultSetting setting;
  return deal != nullptr && deal->GetTradeDefaultSetting(std::string(), &setting) &&
         setting.values[TradeDefaultSetting::kHKPriceOptionValue] != 0;
}

void CVierEvoruM::ShowHKPriceOption() {
  if (m_grid.GetSafeHwnd() == nullptr) return;
  // A Hong Kong list of a service that takes the option shows its column and has no special prices; any other
  // list has neither the column nor the option.
  m_hkPriceOption = ListDealType() == kDealTypeHongKong && HKPriceOptionAllowed();
  ShowColumn(kMultiColHKOption, m_hkPriceOption ? TRUE : FALSE);
  const bool special = SpecialPriceShown();
  if (CButton* button = GetButton(kMultiOrderSpecialPriceId)) {
    button->ShowWindow(special ? SW_SHOW : SW_HIDE);
    button->EnableWindow(special ? TRUE : FALSE);
  }
  LayOut();
}

bool CVierEvoruM::SpecialPriceShown() const {
  return OffersSpecialPrices() && GetViewData() != kViewDataWithoutPrices && !m_hkPriceOption;
}

BOOL CVierEvoruM::IsAccountOfView(const AccInfo& account) {
  return account.kind == 0 || account.kind == 1 || account.kind == 4 ? TRUE : FALSE;
}

void CVierEvoruM::EnableDeal(const std::string& tsid, int flag) {
  if (flag != 0) TakeBrokerBucket();
  FillAccountBox(tsid, flag);
  // Order entry off: the broker's securities and futures grids warn again at the next login's first send (the Hong
  // Kong grid keeps the user's choice for the run).
  if (flag == 0 && IsBrokerGrid() && ListDealType() != kDealTypeHongKong) CMultiOrderWarnDlg::ResetSuppression();
  for (int id : {kMultiOrderImportId, kMultiOrderExportId})
    if (CButton* button = GetButton(id)) button->EnableWindow(flag != 0);
  if (flag == 0 && m_grid.GetSafeHwnd() != nullptr) {
    // Logged out: the rows go, the bucket keeps the orders for the next login.
    RemoveAllRows();
    Repopulate();
  }
  int accounts = 0;
  if (CDealMgr* deal = DealMgr()) {
    if (const TradeServiceData* service = deal->GetTradeService(tsid))
      accounts = static_cast<int>(std::count_if(service->accounts.begin(), service->accounts.end(),
                                                [this](const AccInfo& a) { return IsAccountOfView(a) != FALSE; }));
  }
  if (m_grid.GetSafeHwnd() != nullptr) ShowColumn(kMultiColAccount, accounts >= 2 ? TRUE : FALSE);
  CVierEvoru::EnableDeal(tsid, flag);
  // The option is the service's: a login to another service may offer it or take it away.
  ShowHKPriceOption();
  // A list showing one account's orders lists the bucket tab's again for the account its box now shows.
  if (HasAccountBox() && flag != 0) Reload();
}

CMultiOrderRec* CVierEvoruM::GetRow(int row) const { return dynamic_cast<CMultiOrderRec*>(m_grid.GetRecord(row)); }

CButton* CVierEvoruM::GetButton(int id) {
  for (const auto& button : m_buttons)
    if (button->GetDlgCtrlID() == id) return button.get();
  return nullptr;
}

BOOL CVierEvoruM::IsKeepOrders() const { return m_keepBox.GetSafeHwnd() != nullptr && m_keepBox.GetCheck() != 0; }

// ---- the bucket ----

CBucketOrderMgr* CVierEvoruM::Buckets() const {
  CKvtViewInterface* face = GetKvtViewFace();
  CBucketOrderMgr* store = face != nullptr ? face->GetBucketOrderMgr() : nullptr;
  return store != nullptr && !m_bucketKey.empty() && store->FindTab(m_bucketKey) != nullptr ? store : nullptr;
}

HWND CVierEvoruM::HostWnd() const {
  // A grid on the broker grids' own bucket is its own sender: the grids of two windows follow each other, whatever
  // hosts them.
  if (m_ownBucket) return GetSafeHwnd();
  CWnd* parent = GetParent();
  return parent != nullptr ? parent->GetSafeHwnd() : GetSafeHwnd();
}

void CVierEvoruM::StoreInBucket(COrder* order) {
  CBucketOrderMgr* store = Buckets();
  if (store == nullptr) return;
  // A bucket window stores the orders it hands on first and gives them their keys: each is kept once.
  const CBucketTabItem* tab = store->FindTab(m_bucketKey);
  if (!order->orderKey.empty() && tab != nullptr && tab->FindOrder(order->orderKey) != nullptr) return;
  store->AddOrder(HostWnd(), m_bucketKey, order, &order->orderKey);
}

void CVierEvoruM::UpdateInBucket(const COrder* order) {
  if (CBucketOrderMgr* store = Buckets()) store->UpdateOrder(HostWnd(), m_bucketKey, const_cast<COrder*>(order));
}

void CVierEvoruM::RemoveFromBucket(const COrder* order) {
  if (CBucketOrderMgr* store = Buckets()) store->RemoveOrder(HostWnd(), m_bucketKey, const_cast<COrder*>(order));
}

BOOL CVierEvoruM::TakeBrokerBucket() {
  CKvtViewInterface* face = GetKvtViewFace();
  CBucketOrderMgr* store = face != nullptr ? face->GetBucketOrderMgr() : nullptr;
  if (!IsBrokerGrid() || store == nullptr || dynamic_cast<CKvtBucketWnd*>(face) != nullptr) return FALSE;
  if (!m_bucketKey.empty() && !m_ownBucket) return FALSE;
  // Found again at each login: the store reads its file anew then.
  const int type = CKvtBucketWnd::TabTypeOfSet(CKvtBucketWnd::ViewSetOfDealKind(ListDealType()));
  std::vector<CBucketTabItem*> tabs;
  store->GetGroupTabs(kBrokerGridBucketInst, type, &tabs);
  CBucketTabItem* tab = !tabs.empty() ? tabs.front() : store->AddTab(HostWnd(), kBrokerGridBucketInst, type, 0, kBrokerGridBucketName);
  if (tab == nullptr) {
    KVLogLine(kListLog, KVLOG_FAILURE, "%s the broker grids' bucket of type %d cannot be made", kViewName, type);
    return FALSE;
  }
  m_bucketKey = tab->Key;
  if (!m_ownBucket) store->AddSyncWnd(GetSafeHwnd());
  m_ownBucket = true;
  SyncKeepBox();
  return TRUE;
}

void CVierEvoruM::SyncKeepBox() {
  CKvtViewInterface* face = GetKvtViewFace();
  CBucketOrderMgr* store = face != nullptr ? face->GetBucketOrderMgr() : nullptr;
  const CBucketTabItem* tab = store != nullptr ? store->FindTab(m_bucketKey) : nullptr;
  if (tab != nullptr && m_keepBox.GetSafeHwnd() != nullptr) m_keepBox.SetCheck(tab->KeepOrder != 0 ? 1 : 0);
}

// ---- rows ----

BOOL CVierEvoruM::AddOrderRow(const COrder* order) {
  if (order == nullptr || m_grid.GetSafeHwnd() == nullptr) return FALSE;
  auto copy = std::make_unique<COrder>(*order);
  if (copy->condition == ' ') copy->condition = kOrderConditionROD;
  copy->tradeType = ListTradeTypeOf(*copy);
  const std::vector<std::string> quoted = QuotedSymbols(*copy);
  if (quoted.empty()) {
    KVLogLine(kListLog, KVLOG_FAILURE, "%s the legs %s and %s make no spread", kViewName, copy->symbolId.c_str(),
              copy->symbolId2.c_str());
    return FALSE;
  }
  if (copy->symbolName.empty()) {
    // A symbol the quote service does not know makes no row: both legs of a combination, the spread product
    // of a spread (named after its first leg).
    SymbolInfo info{};
    for (const std::string& symbol : quoted) {
      if (HQGetTradeSymbolInfo2(symbol, &info)) continue;
      KVLogLine(kListLog, KVLOG_FAILURE, "%s %s is not known to the quote service: no row", kViewName, symbol.c_str());
      return FALSE;
    }
    if (!HQGetTradeSymbolInfo2(copy->symbolId, &info)) return FALSE;
    copy->symbolName.assign(info.name, strnlen(info.name, sizeof info.name));
    if (copy->tradeType == kOrderTradeTwoLeg && HQGetTradeSymbolInfo2(copy->symbolId2, &info))
      copy->symbolName2.assign(info.name, strnlen(info.name, sizeof info.name));
  }
  if (m_accountKey.empty()) m_accountKey = copy->account;
  std::unique_ptr<CMultiOrderRec> record = MakeRow(std::move(copy));
  CMultiOrderRec* added = record.get();
  // The broker's grids show the newest order on top; their stores go from the last row up, so a store read back
  // row by row gives the same rows.
  if (IsBrokerGrid())
    m_grid.InsertRecord2(0, std::move(record), FALSE);
  else
    m_grid.AddRecord2(std::move(record), FALSE);
  TakePoolKeys(*added, quoted);
  Repopulate();
  return TRUE;
}

void CVierEvoruM::TakePoolKeys(CMultiOrderRec& record, const std::vector<std::string>& quoted) {
  COrder* order = record.GetOrder();
  std::vector<std::string> held;
  if (CStockMgr2* stocks = StockMgr()) {
    for (const std::string& symbol : quoted)
      if (stocks->AddPoolStockKey(symbol, 0) != nullptr) held.push_back(symbol);
    if (!IsTwoLegTradeType(order->tradeType) && !held.empty()) order->currentPrice = stocks->GetPriceNow(order->symbolId);
  }
  record.SetPoolKeys(std::move(held));
  // A two-leg row's current price is worked out from its legs' quotes as they are now.
  if (IsTwoLegTradeType(order->tradeType) && !quoted.empty() && StockMgr() != nullptr) {
    if (CStockKey* key = StockMgr()->GetPoolStockKey(quoted.front())) {
      RefreshRowPrice(key, record);
      record.Refresh();
    }
  }
}

std::vector<std::string> CVierEvoruM::QuotedSymbols(const COrder& order) {
  if (order.tradeType == kOrderTradeTwoLeg) return {order.symbolId, order.symbolId2};
  if (order.tradeType == kOrderTradeSpread) {
    std::string product;
    if (!COrderUtil::MakeFutureMProdID(order.symbolId, order.symbolId2, &product)) return {};
    return {product};
  }
  return {order.symbolId};
}

CStockKey* CVierEvoruM::PoolKeyOf(const std::string& symbol) {
  CStockMgr2* stocks = StockMgr();
  return stocks != nullptr && !symbol.empty() ? stocks->GetPoolStockKey(symbol) : nullptr;
}

BOOL CVierEvoruM::AddOrders(const std::vector<COrder*>& orders) {
  for (const COrder* order : orders) {
    if (order == nullptr) return FALSE;
    COrder copy = *order;
    if (!FillOrderAccount(&copy, kFillAccountStock)) return FALSE;
    copy.checked = TRUE;
    if (!AddOrderRow(&copy)) return FALSE;
  }
  return TRUE;
}

BOOL CVierEvoruM::AddOneFromElsewhere(const COrder* order) {
  if (order == nullptr) return FALSE;
  if (GetRowCount() >= MaxRows()) {
    ShowListMessage(kMsgListFull, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  COrder copy = *order;
  if (!PrepareOrderForList(&copy)) return FALSE;
  copy.checked = TRUE;
  StoreInBucket(&copy);
  return AddOrderRow(&copy);
}

BOOL CVierEvoruM::AddManyFromElsewhere(const std::vector<COrder*>& orders) {
  // Every order is tested first: one that cannot be listed adds none of them.
  std::vector<COrder> copies;
  for (const COrder* order : orders) {
    if (order == nullptr) return FALSE;
    if (GetRowCount() + static_cast<int>(copies.size()) >= MaxRows()) {
      ShowListMessage(kMsgListFull, MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    COrder copy = *order;
    if (!PrepareOrderForList(&copy)) return FALSE;
    copy.checked = TRUE;
    copies.push_back(std::move(copy));
  }
  for (COrder& copy : copies) {
    StoreInBucket(&copy);
    AddOrderRow(&copy);
  }
  return TRUE;
}

template <class Keep>
void CVierEvoruM::KeepRows(Keep keep) {
  // The control removes its records only all at once: the kept rows' orders are taken out and listed again; a
  // row that goes gives its symbols' pool keys back.
  struct Kept {
    std::unique_ptr<COrder> order;
    std::vector<std::string> poolKeys;
    bool legPriceKnown;
  };
  std::vector<Kept> kept;
  // The rows are made again: a cell being edited loses its row.
  EndCellEdit(FALSE);
  for (int row = 0; row < GetRowCount(); ++row) {
    CMultiOrderRec* record = GetRow(row);
    if (record == nullptr) continue;
    if (keep(*record)) {
      kept.push_back({record->DetachOrder(), record->PoolKeys(), record->IsLegPriceKnown()});
    } else {
      ReleasePoolKey(*record);
    }
  }
  m_grid.RemoveAllRecords();
  for (Kept& row : kept) {
    std::unique_ptr<CMultiOrderRec> record = MakeRow(std::move(row.order));
    record->SetPoolKeys(std::move(row.poolKeys));
    record->SetLegPriceKnown(row.legPriceKnown);
    record->Refresh();
    m_grid.AddRecord2(std::move(record), FALSE);
  }
  if (GetRowCount() == 0) m_accountKey.clear();
  Repopulate();
}

void CVierEvoruM::Repopulate() {
  if (m_grid.GetSafeHwnd() != nullptr) m_grid.Populate();
}

void CVierEvoruM::CheckAll(BOOL checked) {
  for (int row = 0; row < GetRowCount(); ++row) {
    CMultiOrderRec* record = GetRow(row);
    if (record == nullptr) continue;
    record->SetChecked(checked);
    UpdateInBucket(record->GetOrder());
  }
  Repopulate();
}

void CVierEvoruM::DeleteRow(int row, BOOL ask) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  if (ask && ShowListMessage(kMsgListDeleteAsk, MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) != IDYES) return;
  RemoveFromBucket(record->GetOrder());
  KeepRows([record](const CMultiOrderRec& r) { return &r != record; });
}

void CVierEvoruM::DeleteCheckedOrders() {
  if (GetRowCount() == 0) return;
  std::vector<const CMultiOrderRec*> checked;
  for (int row = 0; row < GetRowCount(); ++row)
    if (GetRow(row) != nullptr && GetRow(row)->IsChecked()) checked.push_back(GetRow(row));
  if (checked.empty()) {
    ShowListMessage(kMsgListNoneChecked, MB_OK | MB_TOPMOST);
    return;
  }
  if (ShowListMessage(kMsgListDeleteAsk, MB_YESNO | MB_ICONQUESTION | MB_TOPMOST) != IDYES) return;
  for (const CMultiOrderRec* record : checked) RemoveFromBucket(record->GetOrder());
  KeepRows([](const CMultiOrderRec& r) { return !r.IsChecked(); });
}

// ---- sending ----

int CVierEvoruM::ShowListMessage(UINT id, UINT type) {
  return kvShowMessageStr(GetSafeHwnd(), LoadString(id), type);
}

void CVierEvoruM::LogCheck(const char* tag, const std::string& text) {
  KVLogLine(kListLog, KVLOG_FAILURE, "%s %s %s", kViewName, tag, text.c_str());
}

LRESULT CVierEvoruM::SendCheckedOrders() {
  std::vector<int> rows;
  for (int row = 0; row < GetRowCount(); ++row)
    if (GetRow(row) != nullptr && GetRow(row)->IsChecked()) rows.push_back(row);
  if (rows.empty()) {
    ShowListMessage(kMsgListNoneChecked, MB_OK | MB_TOPMOST);
    LogCheck("CHECK_SEL", LoadString(kMsgListNoneChecked));
    return 0;
  }
  WarnBeforeSend();
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return 0;
  for (int row : rows) {
    COrder* order = GetRow(row)->GetOrder();
    order->bookNo.clear();
    deal->GetOrderTDate(order);
    CStockKey* key = StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(order->symbolId) : nullptr;
    const ListOrderCheck check = CheckListOrderForSend(*order, key, EmergingUnit(*order));
    if (check.Passed()) continue;
    ShowListMessage(check.message, MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
    LogCheck(check.tag, LoadString(check.message));
    m_grid.SetFocus();
    m_grid.HandleFocusRow(row);
    return 0;
  }
  std::vector<std::unique_ptr<COrder>> copies;
  std::vector<COrder*> orders;
  std::vector<int> dealTypes;
  for (int row : rows) {
    copies.push_back(std::make_unique<COrder>(*GetRow(row)->GetOrder()));
    orders.push_back(copies.back().get());
    dealTypes.push_back(orders.back()->dealType);
  }
  // Each order is confirmed unless its own market skips it: the batch goes unconfirmed only when all do.
  const CTradePriceSetting* setting = deal->GetTradeSetting();
  const BOOL noConfirm = setting != nullptr && setting->SkipsConfirmationOfAll(dealTypes) ? TRUE : FALSE;
  BOOL showOrders = FALSE;
  const LRESULT result =
      deal->SendOrder(orders, kOrderActionNew, &showOrders, GetSafeHwnd(), GetSafeHwnd(), noConfirm, 0);
  // The answers go back into the rows' orders, and into the bucket, so every window shows them.
  for (size_t i = 0; i < rows.size(); ++i) {
    CMultiOrderRec* record = GetRow(rows[i]);
    *record->GetOrder() = *orders[i];
    record->Refresh();
    UpdateInBucket(record->GetOrder());
  }
  if (result != 0 && showOrders != FALSE) {
    if (CKvtViewInterface* face = GetKvtViewFace()) {
      const TradeViewLocation query = face->GetViewLocation(kLocationQueryView);
      if (!query.IsNone())
        face->PostLocationRequest(MAKELONG(static_cast<WORD>(query.groupId - kTradeGroupIdBase),
                                           static_cast<WORD>(query.viewIndex)),
                                  0);
    }
  }
  if (!IsKeepOrders()) RemoveAcceptedAfterSend(orders);
  Repopulate();
  return result;
}

void CVierEvoruM::RemoveAcceptedAfterSend(const std::vector<COrder*>& sent) {
  for (const COrder* order : sent)
    if ((order->flag & kOrderFlagAccepted) != 0) RemoveFromBucket(order);
  // Checked rows the broker did not take stay, ready to be sent again.
  KeepRows([this](CMultiOrderRec& r) {
    if (!r.IsChecked()) return true;
    if ((r.GetOrder()->flag & kOrderFlagAccepted) != 0) return false;
    r.GetOrder()->ResetNewOrderResData();
    r.Refresh();
    UpdateInBucket(r.GetOrder());
    return true;
  });
}

void CVierEvoruM::WarnBeforeSend() {
  if (!IsBrokerGrid()) return;
  std::vector<AccInfo> accounts;
  for (const auto& account : m_accounts) accounts.push_back(*account);
  CMultiOrderWarnDlg::WarnBeforeSend(this, accounts, SelectedAccount());
}

BOOL CVierEvoruM::SendRow(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return FALSE;
  COrder* order = record->GetOrder();
  UINT message = 0;
  if (order->side == kOrderSideNone) message = kMsgListNoSide;
  else if (order->quantity == 0) message = kMsgListNoQuantity;
  else if (!order->CheckVolValid(StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(order->symbolId) : nullptr))
    message = kMsgListBadUnit;
  else if (ListOrderLacksPrice(*order) && (order->dealType != kDealTypeOptionPair || order->priceKind == kOrderPriceLimit))
    message = kMsgListNoPrice;
  if (message != 0) {
    ShowListMessage(message, MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
    return FALSE;
  }
  WarnBeforeSend();
  const LRESULT result = SendSingleOrder(order, &m_grid);
  const bool accepted = (order->flag & kOrderFlagAccepted) != 0;
  record->Refresh();
  if (result != 0 && !IsKeepOrders() && accepted) {
    RemoveFromBucket(order);
    KeepRows([record](const CMultiOrderRec& r) { return &r != record; });
    return TRUE;
  }
  UpdateInBucket(order);
  Repopulate();
  return result != 0 ? TRUE : FALSE;
}

// ---- settings ----

void CVierEvoruM::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  CVierEvoru::DoPropExchange(node);
  if (node == nullptr || !node->OnBeforeExchange()) return;
  if (!node->IsLoading()) {
    // Stored afresh each time: what the sections held before goes.
    for (const char* name : {kUserUISection, kOrdersSection})
      if (auto old = node->GetSection(name); old != nullptr && old->OnBeforeExchange()) old->RemoveSelf();
  }
  if (auto userUI = node->GetSection(kUserUISection)) ExchangeUserUI(userUI.get());
  if (auto orders = node->GetSection(kOrdersSection)) ExchangeOrders(orders.get());
}

void CVierEvoruM::ExchangeUserUI(CXTPPropExchangeXMLNode* node) {
  if (m_keepBox.GetSafeHwnd() == nullptr || !node->OnBeforeExchange()) return;
  int keep = IsKeepOrders() ? 1 : 0;
  node->ExchangeInt(kKeepOrderValue, keep, 0);
  if (node->IsLoading()) m_keepBox.SetCheck(keep != 0 ? 1 : 0);
}

void CVierEvoruM::ExchangeOrders(CXTPPropExchangeXMLNode* node) {
  if (!node->OnBeforeExchange()) return;
  if (!node->IsLoading()) {
    for (const COrder* stored : StoredOrders()) {
      CXTPPropExchangeXMLNode order(FALSE, kOrderElement);
      if (order.LoadFromString(stored->GetXML())) node->PutSection(order);
    }
    return;
  }
  CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(tsid) : nullptr;
  if (service == nullptr || service->accounts.empty()) return;
  for (const auto& section : node->GetSections(kOrderElement)) {
    COrder order;
    if (!section->OnBeforeExchange() || !order.ReadXML(section->GetXML()) ||
        !AcceptListOrder(&order, ListDealType(), service, tsid)) {
      continue;
    }
    StoreInBucket(&order);
    AddOrderRow(&order);
  }
  Repopulate();
}

// ---- order files ----

std::string CVierEvoruM::OrderFileFolder() { return MakeOrderFileFolder(kOrderFileFolder); }

std::vector<const COrder*> CVierEvoruM::StoredOrders() const {
  std::vector<const COrder*> orders;
  for (int row = 0; row < GetRowCount(); ++row)
    if (const CMultiOrderRec* record = GetRow(row)) orders.push_back(record->GetOrder());
  if (IsBrokerGrid()) std::reverse(orders.begin(), orders.end());
  return orders;
}

BOOL CVierEvoruM::ExportOrders(const std::string& path) {
  if (!WriteOrderFile(path, StoredOrders())) {
    KVLogLine(kListLog, KVLOG_FAILURE, "CVierEvoruM the order file %s is not written", path.c_str());
    return FALSE;
  }
  return TRUE;
}

int CVierEvoruM::ImportOrders(const std::string& path) {
  // A new list starts: every bucket order of the rows goes, and so do the checked rows.
  for (int row = 0; row < GetRowCount(); ++row) RemoveFromBucket(GetRow(row)->GetOrder());
  KeepRows([](const CMultiOrderRec& r) { return !r.IsChecked(); });
  std::vector<COrder> orders;
  if (!ReadOrderFile(path, ListDealType(), &orders)) {
    KVLogLine(kListLog, KVLOG_FAILURE, "CVierEvoruM the order file %s does not read", path.c_str());
    return -1;
  }
  int taken = 0;
  for (COrder& order : orders) {
    if (IsBrokerGrid()) order.checked = FALSE;
    StoreInBucket(&order);
    if (AddOrderRow(&order)) ++taken;
  }
  Repopulate();
  return taken;
}

void CVierEvoruM::AskAndExport() {
  const std::string path = ChooseOrderFile(this, false, kOrderFileFolder);
  if (!path.empty()) ExportOrders(path);
}

void CVierEvoruM::AskAndImport() {
  const std::string path = ChooseOrderFile(this, true, kOrderFileFolder);
  if (path.empty()) return;
  // A file that does not read leaves the list empty: the user is told, beside the log line.
  if (ImportOrders(path) < 0) ShowListMessage(kMsgListFileUnread, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

// ---- cells ----

int CVierEvoruM::ClickedRowColumn(LPARAM lParam, int* row) const {
  const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (nm == nullptr || nm->hdr.idFrom != CKvtReportCtrl::kControlId || nm->hdr.code != NM_CLICK || nm->iRow < 0 ||
      nm->pColumn == nullptr)
    return -1;
  *row = RowOf(dynamic_cast<CMultiOrderRec*>(nm->pRecord));
  return RoleOfClick(*nm);
}

int CVierEvoruM::RoleOfClick(const NMREPORTRECORDITEM& nm) const {
  if (nm.pColumn == nullptr) return -1;
  const int column = nm.pColumn->GetItemIndex();
  const int role = Layout().RoleOf(column);
  if (role != kMultiColDelete || !Layout().ActionsInOneCell()) return role;
  // The actions cell: its left half deletes the row, its right half sends it.
  CRect cell;
  for (int shown = 0; shown < m_grid.GetColumnCount(); ++shown) {
    if (m_grid.GetColumn(shown) != nm.pColumn) continue;
    if (m_grid.GetCellRect(nm.iRow, shown, &cell) && nm.pt.x >= cell.left + cell.Width() / 2) return kMultiColSend;
  }
  return kMultiColDelete;
}

int CVierEvoruM::RowOf(const CMultiOrderRec* record) const {
  for (int row = 0; row < GetRowCount(); ++row)
    if (GetRow(row) == record) return row;
  return -1;
}

void CVierEvoruM::RowChanged(CMultiOrderRec& record) {
  record.Refresh();
  UpdateInBucket(record.GetOrder());
  Repopulate();
}

void CVierEvoruM::OpenCellEditor(int row, int role) {
  CMultiOrderRec* record = GetRow(row);
  const int column = ColumnOf(role);
  if (record == nullptr || column < 0) return;
  if (role == kMultiColPrice && !ListPriceEditable(*record->GetOrder())) return;
  EndCellEdit(FALSE);
  if (!m_cellEditor.Open(this, kMultiOrderCellEditId, m_grid, row, column, record, role))
    KVLogLine(kListLog, KVLOG_FAILURE, "%s the editor of cell %d of row %d cannot be made", kViewName, column, row);
}

void CVierEvoruM::EndCellEdit(BOOL commit) {
  if (!m_cellEditor.IsOpen()) return;
  // The row edited, if it is still there (the record is only compared, never read).
  const CReportRecord* edited = m_cellEditor.Record();
  int row = -1;
  for (int i = 0; i < GetRowCount() && row < 0; ++i)
    if (GetRow(i) == edited) row = i;
  const int role = m_cellEditor.What();
  const std::string text = m_cellEditor.Close();
  if (commit && row >= 0) CommitCell(*GetRow(row), role, text);
  if (m_grid.GetSafeHwnd() != nullptr) m_grid.SetFocus();
}

void CVierEvoruM::CommitCell(CMultiOrderRec& record, int role, const std::string& text) {
  COrder* order = record.GetOrder();
  if (role == kMultiColQuantity) {
    int quantity = 0;
    // The broker's Hong Kong grid caps a quantity above what one order may carry at that maximum.
    const int maxVolume = IsBrokerGrid() && order->dealType == kDealTypeHongKong ? order->GetMaxVol(PoolKeyOf(order->symbolId)) : 0;
    if (CapListQuantity(*order, text, maxVolume, &quantity) == kOrderCheckAboveMaxVolume) {
      const std::string message = COrderUtil::OrderCheckErrorString(kOrderCheckAboveMaxVolume, order->symbolId, 0);
      LogCheck("CHECK_VOL", message);
      kvShowMessageStr(GetSafeHwnd(), message, MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
      order->quantity = quantity;
      RowChanged(record);
      return;
    }
    const int check = ReadListQuantity(*order, text, &quantity);
    if (check != kOrderValid) {
      // Refused: the cell shows the row's quantity again.
      const std::string message = COrderUtil::OrderCheckErrorString(check, order->symbolId, 0);
      LogCheck("CHECK_VOL", message);
      kvShowMessageStr(GetSafeHwnd(), message, MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
      record.Refresh();
      Repopulate();
      return;
    }
    order->quantity = quantity;
  } else if (role == kMultiColPrice) {
    double price = 0;
    if (!ReadListPrice(text, &price)) {
      KVLogLine(kListLog, KVLOG_FAILURE, "%s the typed price '%s' is no price", kViewName, text.c_str());
      record.Refresh();
      Repopulate();
      return;
    }
    // A typed price is a limit price; a market order that had none goes back to the limit's condition. A Hong
    // Kong row of a list that offers the price option keeps its price type.
    order->price = price;
    if (!m_hkPriceOption || order->dealType != kDealTypeHongKong) {
      const bool wasLimit = order->priceKind == kOrderPriceLimit;
      order->priceKind = kOrderPriceLimit;
      if (!wasLimit) FitRowCondition(order);
    }
  } else {
    return;
  }
  RowChanged(record);
}

bool CVierEvoruM::OnGridKey(UINT vk) {
  if (vk != VK_SPACE && vk != VK_DELETE) return false;
  CMultiOrderRec* record = GetRow(m_grid.GetFocusedRow());
  if (record == nullptr) return false;
  if (vk == VK_SPACE) {
    record->SetChecked(record->IsChecked() ? FALSE : TRUE);
    RowChanged(*record);
  } else {
    DeleteFocusedRow(m_grid.GetFocusedRow());
  }
  return true;
}

void CVierEvoruM::DeleteFocusedRow(int row) {
  if (IsBrokerGrid()) {
    DeleteRow(row, TRUE);
    return;
  }
  const CMultiOrderRec* record = GetRow(row);
  // The key takes the row out of this list only; the bucket keeps its order.
  KeepRows([record](const CMultiOrderRec& r) { return &r != record; });
}

LRESULT CVierEvoruM::OnOrderState(WPARAM state, LPARAM lParam) {
  const auto* orders = reinterpret_cast<const std::vector<COrder*>*>(lParam);
  if (state < kOrderStateListFirst || state > kOrderStateListLast || orders == nullptr || IsKeepOrders()) return 0;
  bool any = false;
  for (const COrder* order : *orders) {
    // An order the library still warns of stays until the user saw the warning.
    if (order == nullptr || (order->flag & kOrderFlagWarn) != 0) continue;
    for (int row = 0; row < GetRowCount(); ++row) {
      const COrder* listed = GetRow(row)->GetOrder();
      if (listed->orderKey.empty() || listed->orderKey != order->orderKey) continue;
      RemoveFromBucket(listed);
      any = true;
    }
  }
  if (any) KeepRows([](const CMultiOrderRec& r) { return !r.IsChecked(); });
  return 0;
}

int CVierEvoruM::PickFromCellList(int row, int role, const std::vector<std::pair<int, std::string>>& entries,
                                  int current) {
  const int column = ColumnOf(role);
  if (column < 0) return -1;
  return PickFromReportCell(this, m_grid, row, column, entries, current, kCellListMenuBase);
}

int CVierEvoruM::PickFromColumn(int row, int role, std::vector<std::pair<int, std::string>> entries, int current) {
  // The column keeps what its cells offer now: a choice column its choices, the price column its price kinds.
  if (auto* choices = dynamic_cast<CKvtRepColOT*>(ColumnFor(role))) {
    choices->SetChoices(std::move(entries));
    return PickFromCellList(row, role, choices->GetChoices(), current);
  }
  if (auto* price = dynamic_cast<CKvtRepColPrice*>(ColumnFor(role))) {
    price->SetPriceKinds(std::move(entries));
    return PickFromCellList(row, role, price->GetPriceKinds(), current);
  }
  return PickFromCellList(row, role, entries, current);
}

void CVierEvoruM::PickTradeType(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  if (order->dealType != kDealTypeStock && order->dealType != kDealTypeEmerging) return;
  // The list's entries in their order: regular, fixed-price session, odd-share. Emerging stocks have no
  // fixed-price session: their rows are regular or odd-share.
  std::vector<std::pair<int, std::string>> entries;
  for (int type : {kOrderTradeRegular, kOrderTradeFixed, kOrderTradeOdd})
    if (type != kOrderTradeFixed || order->dealType != kDealTypeEmerging)
      entries.emplace_back(type, LoadString(kTextTradeRegular + static_cast<UINT>(type)));
  const int picked = PickFromColumn(row, kMultiColTradeType, std::move(entries), order->tradeType);
  if (picked < 0) return;
  CStockKey* key = StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(order->symbolId) : nullptr;
  ChangeListTradeType(order, picked, key);
  RowChanged(*record);
}

void CVierEvoruM::PickCondition(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  // A futures or options row picks its condition, and so does a broker grid's stock row; a combination's follows
  // its legs, and an order at market cannot rest in the book, so it has no ROD.
  // In the broker's futures grid a combination picks IOC or FOK: it cannot rest in the book either.
  const bool brokerStock = IsBrokerGrid() && (order->dealType == kDealTypeStock || order->dealType == kDealTypeEmerging);
  const bool brokerCombination = IsBrokerGrid() && order->tradeType == kOrderTradeTwoLeg;
  if (!IsFuturesDeal(order->dealType) && !brokerStock) return;
  if (order->tradeType == kOrderTradeTwoLeg && !brokerCombination) return;
  std::vector<std::pair<int, std::string>> entries;
  for (const auto& [condition, text] : {std::pair{kOrderConditionROD, kTextConditionROD},
                                        {kOrderConditionIOC, kTextConditionIOC},
                                        {kOrderConditionFOK, kTextConditionFOK}}) {
    if (condition == kOrderConditionROD && (order->priceKind == kOrderPriceMarket || brokerCombination)) continue;
    entries.emplace_back(condition, LoadString(text));
  }
  const int picked = PickFromColumn(row, kMultiColCondition, std::move(entries), order->condition);
  if (picked < 0) return;
  order->condition = static_cast<char>(picked);
  RowChanged(*record);
}

void CVierEvoruM::PickPriceKind(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  const std::vector<std::pair<int, std::string>> entries = {{kOrderPriceLimit, LoadString(kTextLimitPrice)},
                                                            {kOrderPriceMarket, LoadString(kTextMarketPrice)}};
  const int picked = PickFromColumn(row, kMultiColPrice, std::move(entries), order->priceKind);
  if (picked < 0) return;
  // A typed limit row that stays a limit keeps its price: the user goes on to type it.
  const bool typed = ListPriceEditable(*order);
  if (picked == kOrderPriceMarket || order->priceKind != kOrderPriceLimit || !typed) {
    SetListMarketPrice(order, picked == kOrderPriceMarket, &CVierEvoruM::PoolKeyOf, false);
    FitRowCondition(order);
    RowChanged(*record);
  }
  if (picked == kOrderPriceLimit && typed) OpenCellEditor(RowOf(record), kMultiColPrice);
}

void CVierEvoruM::PickStockPriceKind(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  // The fixed-price session has no price of its own.
  if (order->tradeType == kOrderTradeFixed) return;
  std::vector<std::pair<int, std::string>> entries = {{kOrderPriceLimit, LoadString(kTextLimitPrice)}};
  for (int kind = kOrderPriceLimitUp; kind <= kOrderPriceMarket; ++kind)
    entries.emplace_back(kind, LoadString(kTextPriceKindFirst + static_cast<UINT>(kind - kOrderPriceLimitUp)));
  const int picked = PickFromColumn(row, kMultiColPrice, std::move(entries), order->priceKind);
  if (picked < 0) return;
  if (picked == kOrderPriceLimit) {
    // A limit starts from the fitting price of the row's side, which the user then types over.
    if (order->priceKind != kOrderPriceLimit || order->price == 0)
      order->price = COrderUtil::GetFitPrice(PoolKeyOf(order->symbolId), order->side);
    order->priceKind = kOrderPriceLimit;
    RowChanged(*record);
    OpenCellEditor(RowOf(record), kMultiColPrice);
    return;
  }
  order->priceKind = picked;
  order->price = 0;
  RowChanged(*record);
}

void CVierEvoruM::PickOrderType(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  if (order->dealType == kDealTypeHongKong) {
    const std::vector<std::pair<int, std::string>> entries = {
        {kHKOrderTypeEnhancedLimit, LoadString(kTextHKOrderTypeEnhancedLimit)},
        {kHKOrderTypeAuction, LoadString(kTextHKOrderTypeAuction)}};
    const int picked = PickFromColumn(row, kMultiColOrderType, std::move(entries), order->orderType);
    if (picked < 0) return;
    ChangeListHKOrderType(order, picked);
    RowChanged(*record);
    return;
  }
  // Odd shares trade in cash only: their order type stays 0.
  if ((order->dealType != kDealTypeStock && order->dealType != kDealTypeEmerging) || order->tradeType == kOrderTradeOdd)
    return;
  std::vector<int> types;
  if (IsBrokerGrid()) {
    // The broker's grid offers what its service's configuration says, whatever the account's credit; without a
    // configuration the cell offers nothing.
    types = SetOrderTypeChoices(order->tsid);
    if (types.empty()) return;
  } else {
    int credit = 0;
    if (CDealMgr* deal = DealMgr()) {
      if (const TradeServiceData* service = deal->GetTradeService(order->tsid.empty() ? deal->GetActServiceTSID() : order->tsid))
        for (const AccInfo& account : service->accounts)
          if (order->account == std::string(account.tradeId, strnlen(account.tradeId, sizeof account.tradeId)))
            credit = account.credit;
    }
    types = ListOrderTypes(credit);
  }
  std::vector<std::pair<int, std::string>> entries;
  for (int type : types) entries.emplace_back(type, OrderTypeCaption(type));
  const int picked = PickFromColumn(row, kMultiColOrderType, std::move(entries), order->orderType);
  if (picked < 0) return;
  order->orderType = picked;
  RowChanged(*record);
}

std::vector<int> CVierEvoruM::SetOrderTypeChoices(const std::string& tsid) {
  ITSConfig* config = CDealMgr::GetConfigObject(tsid);
  const std::vector<int> types = BrokerOrderTypes(config);
  if (config != nullptr) config->Release();
  std::vector<std::pair<int, std::string>> choices;
  for (int type : types) choices.emplace_back(type, OrderTypeCaption(type));
  if (auto* column = dynamic_cast<CKvtRepColOT*>(ColumnFor(kMultiColOrderType))) column->SetChoices(std::move(choices));
  return types;
}

void CVierEvoruM::PickOffset(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  std::vector<int> offsets;
  if (!CDealMgr::GetOffSetAry(order->dealType, &offsets)) return;
  std::vector<std::pair<int, std::string>> entries;
  for (int offset : offsets) entries.emplace_back(offset, CTradeFormatUtil::GetOffserString(offset));
  const int picked = PickFromColumn(row, kMultiColOpenClose, std::move(entries), order->openClose);
  if (picked < 0) return;
  order->openClose = picked;
  RowChanged(*record);
}

// ---- messages ----

void CVierEvoruM::OnBucketEvent(const BucketSyncEvent* event) {
  if (event == nullptr || event->SenderWnd == HostWnd() || event->OrderItem == nullptr) return;
  if (event->TabItem == nullptr || event->TabItem->Key != m_bucketKey) return;
  const std::string key = event->OrderItem->orderKey;
  switch (event->Kind) {
    case BUCKET_ORDER_ADDED: {
      COrder copy = *event->OrderItem;
      if (CheckOrderBeforeAdd(&copy) == 0) return;
      copy.checked = TRUE;
      AddOrderRow(&copy);
      return;
    }
    case BUCKET_ORDER_UPDATED:
      for (int row = 0; row < GetRowCount(); ++row) {
        CMultiOrderRec* record = GetRow(row);
        if (record == nullptr || record->GetOrder()->orderKey != key) continue;
        *record->GetOrder() = *event->OrderItem;
        if (record->GetOrder()->condition == ' ') record->GetOrder()->condition = kOrderConditionROD;
        record->GetOrder()->tradeType = ListTradeTypeOf(*record->GetOrder());
        if (IsTwoLegTradeType(record->GetOrder()->tradeType)) {
          const std::vector<std::string> quoted = QuotedSymbols(*record->GetOrder());
          if (CStockKey* key = quoted.empty() ? nullptr : PoolKeyOf(quoted.front())) RefreshRowPrice(key, *record);
        }
        record->Refresh();
      }
      Repopulate();
      return;
    case BUCKET_ORDER_REMOVED: {
      bool removed = false;
      KeepRows([&](const CMultiOrderRec& r) {
        if (removed || r.GetOrder()->orderKey != key) return true;
        removed = true;
        return false;
      });
      return;
    }
    default:
      return;
  }
}

LRESULT CVierEvoruM::OnListCommand(WPARAM code, LPARAM argument, bool* handled) {
  *handled = true;
  if (code == kTradeViewCmdToBucket) return AddOneFromElsewhere(reinterpret_cast<const COrder*>(argument));
  if (code == kTradeViewCmdAddOrders) {
    const auto* orders = reinterpret_cast<const std::vector<COrder*>*>(argument);
    return orders != nullptr ? AddManyFromElsewhere(*orders) : FALSE;
  }
  if (code == kTradeViewCmdBucketSync) {
    OnBucketEvent(reinterpret_cast<const BucketSyncEvent*>(argument));
    return 0;
  }
  // An order the trade bar hands a list (its own bar or the one its container shares) becomes a row; the
  // list's send button sends it.
  if (code == kTradeViewCmdSendOrder) {
    return AddOneFromElsewhere(reinterpret_cast<const COrder*>(argument));
  }
  *handled = false;
  return 0;
}

LRESULT CVierEvoruM::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INPLACE_EDIT_END) {
    EndCellEdit(wParam != 0 ? TRUE : FALSE);
    return 0;
  }
  if (message == WM_INPLACE_EDIT_STEP) return StepCellEdit(static_cast<INT_PTR>(wParam) < 0 ? -1 : 1) ? 1 : 0;
  if (message == WM_ORDER_STATE_NOTIFY) return OnOrderState(wParam, lParam);
  // The store's changes of the broker grids' own bucket: another window's grid changed its rows.
  if (message == WM_BUCKET_SYNC) {
    if (m_ownBucket) OnBucketEvent(reinterpret_cast<const BucketSyncEvent*>(wParam));
    return 1;
  }
  if (message == WM_HQ_DATA_NOTIFY) {
    if ((wParam == kHqsQuote || wParam == kHqsQuoteOrTick || wParam == kHqsTick) && lParam != 0)
      RefreshCurrentPrice(reinterpret_cast<const char*>(lParam));
    return 0;
  }
  if (message == WM_TRADE_VIEW_COMMAND) {
    bool handled = false;
    const LRESULT result = OnListCommand(wParam, lParam, &handled);
    if (handled) return result;
  }
  return CVierEvoru::WindowProc(message, wParam, lParam);
}

void CVierEvoruM::RefreshCurrentPrice(const std::string& symbol) {
  CStockMgr2* stocks = StockMgr();
  if (stocks == nullptr || symbol.empty() || GetRowCount() == 0) return;
  bool changed = false;
  double price = 0;
  bool priced = false;
  for (int row = 0; row < GetRowCount(); ++row) {
    CMultiOrderRec* record = GetRow(row);
    if (record == nullptr) continue;
    if (IsTwoLegTradeType(record->GetOrder()->tradeType)) {
      // Priced from every quote the row holds a key of: a move of either leg moves a combination's price.
      CStockKey* key = record->HoldsPoolKey(symbol) ? stocks->GetPoolStockKey(symbol) : nullptr;
      if (key == nullptr) continue;
      RefreshRowPrice(key, *record);
      record->Refresh();
      changed = true;
      continue;
    }
    if (record->GetOrder()->symbolId != symbol) continue;
    if (!priced) {
      price = stocks->GetPriceNow(symbol);
      priced = true;
    }
    if (record->GetOrder()->currentPrice == price) continue;
    record->GetOrder()->currentPrice = price;
    record->Refresh();
    changed = true;
  }
  if (changed) m_grid.Invalidate(FALSE);
}

const AccInfo* CVierEvoruM::FuturesAccountOf(const COrder& order) const {
  CDealMgr* deal = DealMgr();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(deal->GetActServiceTSID()) : nullptr;
  if (service == nullptr) return nullptr;
  const AccInfo* first = nullptr;
  for (const AccInfo& account : service->accounts) {
    if (account.kind != kFuturesAccountKind) continue;
    if (order.account == account.tradeId) return &account;
    if (first == nullptr) first = &account;
  }
  return first;
}

BOOL CVierEvoruM::ChangeProduct(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return FALSE;
  COrder* order = record->GetOrder();
  const AccInfo* account = FuturesAccountOf(*order);
  ProductPick leg1{order->symbolId, order->symbolName, order->side};
  ProductPick leg2{order->symbolId2, order->symbolName2, order->side2 == kOrderSideSell ? kOrderSideSell : kOrderSideBuy};
  const bool twoLegs = order->dealType == kDealTypeOptionPair || order->dealType == kDealTypeFuturesCombo;
  const int confirmed = twoLegs ? CallSymbolDlgSearchM(this, account, order->dealType, &leg1, &leg2)
                                : CallSymbolDlgSearch(this, account, order->dealType, &leg1);
  if (confirmed == 0) return FALSE;
  // The old product leaves the pool before the new one enters it, so a row never holds two references.
  ReleasePoolKey(*record);
  order->symbolId = leg1.symbolId;
  order->symbolName = leg1.name;
  if (twoLegs) {
    order->side = leg1.side;
    order->symbolId2 = leg2.symbolId;
    order->symbolName2 = leg2.name;
    order->side2 = leg2.side;
  }
  // The price was the old product's.
  order->price = 0;
  order->currentPrice = 0;
  const std::vector<std::string> quoted = QuotedSymbols(*order);
  if (quoted.empty())
    KVLogLine(kListLog, KVLOG_FAILURE, "%s the legs %s and %s make no spread: the row has no quotes", kViewName,
              order->symbolId.c_str(), order->symbolId2.c_str());
  TakePoolKeys(*record, quoted);
  // The new product's database items (its trading rules) are asked for afresh.
  if (CStockKey* key = quoted.empty() || StockMgr() == nullptr ? nullptr : StockMgr()->GetPoolStockKey(quoted.front()))
    key->UpdateDBData(kProductDBData, std::string());
  LogCheck("ChangeProduct", order->symbolId);
  RowChanged(*record);
  return TRUE;
}

BOOL CVierEvoruM::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kMultiOrderAccountBoxId:
      if (HIWORD(wParam) == CBN_SELCHANGE) Reload();
      return TRUE;
    case kMultiOrderCheckAllId: CheckAll(TRUE); return TRUE;
    case kMultiOrderUncheckAllId: CheckAll(FALSE); return TRUE;
    case kMultiOrderSendId: SendCheckedOrders(); return TRUE;
    case kMultiOrderDeleteId: DeleteCheckedOrders(); return TRUE;
    case kMultiOrderExportId: AskAndExport(); return TRUE;
    case kMultiOrderImportId: AskAndImport(); return TRUE;
    case kMultiOrderSpecialPriceId:
      for (int row = 0; row < GetRowCount(); ++row) {
        COrder* order = GetRow(row)->GetOrder();
        if (order->tradeType == kOrderTradeFixed) continue;
        // The broker's stock grid sends its rows at market in real trading; the simulated market and the lists
        // take the limit of the row's side.
        if (IsBrokerGrid() && ListDealType() == kDealTypeStock && DealMgr() != nullptr && !DealMgr()->IsTradeSimType(0))
          order->priceKind = kOrderPriceMarket;
        else
          order->priceKind = order->side == kOrderSideSell ? kOrderPriceLimitDown : kOrderPriceLimitUp;
        order->price = 0;
        GetRow(row)->Refresh();
        UpdateInBucket(order);
      }
      Repopulate();
      return TRUE;
    case kMultiOrderKeepBoxId: {
      CKvtViewInterface* face = GetKvtViewFace();
      if (CBucketOrderMgr* store = face != nullptr ? face->GetBucketOrderMgr() : nullptr)
        store->SetKeepOrder(m_bucketKey, IsKeepOrders() ? 1 : 0);
      return TRUE;
    }
    default:
      return CVierEvoru::OnCommand(wParam, lParam);
  }
}

BOOL CVierEvoruM::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == CKvtReportCtrl::kControlId && header->code == NM_KEYDOWN) {
    *result = OnGridKey(reinterpret_cast<const NMKEY*>(lParam)->nVKey) ? 1 : 0;
    return TRUE;
  }
  if (header != nullptr && header->idFrom == CKvtReportCtrl::kControlId && header->code == XTP_NM_REPORT_ITEMMETRICS) {
    AddPickerButton(reinterpret_cast<KvtReportMetricsNotify*>(lParam));
    return CVierEvoru::OnNotify(wParam, lParam, result);
  }
  // A sort from the heading fits a broker grid's columns again as at its first showing: a column the user
  // stretched gives its room back.
  if (header != nullptr && header->idFrom == CKvtReportCtrl::kControlId && header->code == XTP_NM_REPORT_SORTORDERCHANGED) {
    FitColumns();
    return TRUE;
  }
  const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (nm == nullptr || nm->hdr.idFrom != CKvtReportCtrl::kControlId || nm->hdr.code != NM_CLICK)
    return CVierEvoru::OnNotify(wParam, lParam, result);
  if (nm->iRow < 0) {
    ToggleCheckAllFromHeader(nm);
    for (int row = 0; row < GetRowCount(); ++row) {
      GetRow(row)->SetChecked(GetRow(row)->IsItemChecked(ColumnOf(kMultiColCheck)));
      UpdateInBucket(GetRow(row)->GetOrder());
    }
    return TRUE;
  }
  CMultiOrderRec* record = dynamic_cast<CMultiOrderRec*>(nm->pRecord);
  if (record == nullptr || nm->pColumn == nullptr) return TRUE;
  int row = -1;
  for (int i = 0; i < GetRowCount(); ++i)
    if (GetRow(i) == record) row = i;
  switch (RoleOfClick(*nm)) {
    case kMultiColCheck:
      record->SetChecked(record->IsChecked() ? FALSE : TRUE);
      UpdateInBucket(record->GetOrder());
      Repopulate();
      break;
    case kMultiColTradeType: PickTradeType(row); break;
    case kMultiColOrderType: PickOrderType(row); break;
    case kMultiColCondition: PickCondition(row); break;
    case kMultiColSide: {
      COrder* order = record->GetOrder();
      // The broker's grids keep a two-leg row's sides as its product search chose them.
      if (IsBrokerGrid() && (order->dealType == kDealTypeOptionPair || order->dealType == kDealTypeFuturesCombo)) break;
      order->side = order->side == kOrderSideSell ? kOrderSideBuy : kOrderSideSell;
      // A two-leg order turns as a whole: turning leg 1 alone would put both legs on one side (or part them),
      // which is another combination at another price.
      if (IsTwoLegTradeType(order->tradeType) && order->side2 != kOrderSideNone)
        order->side2 = order->side2 == kOrderSideSell ? kOrderSideBuy : kOrderSideSell;
      record->Refresh();
      UpdateInBucket(order);
      Repopulate();
      break;
    }
    case kMultiColPrice: {
      const COrder& order = *record->GetOrder();
      // The column lists from the picker of the row clicked; a two-leg option pair's has none.
      if (IsBrokerGrid()) FitPricePicker(order);
      if (OnPickerButton(*nm)) {
        PickPrice(row);
        break;
      }
      // A futures or options row chooses limit or market first; an options combination's price is never typed.
      if (IsFuturesDeal(order.dealType) && (ListPriceEditable(order) || order.tradeType == kOrderTradeTwoLeg)) {
        PickPriceKind(row);
        break;
      }
      // A broker grid's stock row picks its price kind first: a typed limit or a price without number.
      if (IsBrokerGrid() && (order.dealType == kDealTypeStock || order.dealType == kDealTypeEmerging)) {
        PickStockPriceKind(row);
        break;
      }
      OpenCellEditor(row, kMultiColPrice);
      break;
    }
    case kMultiColQuantity:
      if (OnPickerButton(*nm))
        PickQuantity(row);
      else
        OpenCellEditor(row, kMultiColQuantity);
      break;
    case kMultiColHKOption: {
      COrder* order = record->GetOrder();
      // Only where the service takes the option, and not for an order at market, which has no price to option.
      if (!m_hkPriceOption || order->dealType != kDealTypeHongKong || order->priceKind == kOrderPriceMarket) break;
      order->priceKind = order->priceKind == kPriceKindHKOption ? kOrderPriceLimit : kPriceKindHKOption;
      record->Refresh();
      UpdateInBucket(order);
      Repopulate();
      break;
    }
    case kMultiColOpenClose: {
      if (record->OffersOffsetChoices()) {
        PickOffset(row);
        break;
      }
      COrder* order = record->GetOrder();
      order->openClose = order->openClose == kOrderOpenClosePresetOther ? kOrderOpenCloseAuto : kOrderOpenClosePresetOther;
      record->Refresh();
      UpdateInBucket(order);
      Repopulate();
      break;
    }
    case kMultiRoleChoice: {
      // A Hong Kong row switches between a reserved and a normal order.
      COrder* order = record->GetOrder();
      order->reserved = order->reserved == kHKChoiceReserved ? 0 : kHKChoiceReserved;
      record->Refresh();
      UpdateInBucket(order);
      Repopulate();
      break;
    }
    case kMultiColDelete: DeleteRow(row, TRUE); break;
    case kMultiColSend: SendRow(row); break;
    default: break;
  }
  return TRUE;
}

int CVierEvoruM::MaxRows() const { return kMultiOrderMaxRows; }

void CVierEvoruM::FitRowCondition(COrder* order) const { FitListCondition(order); }

CVierEvoruMFutOpt::CVierEvoruMFutOpt() : CVierEvoruMFutOpt(kMultiOrderTemplateId) {}

CVierEvoruMFutOpt::CVierEvoruMFutOpt(UINT templateId) : CVierEvoruM(templateId) {
  m_tradeBar.SetTrade(kDealTypeFutures);
}

BOOL CVierEvoruMFutOpt::IsAccountOfView(const AccInfo& account) {
  return account.kind == 0 || account.kind == 2 ? TRUE : FALSE;
}

BOOL CVierEvoruMFutOpt::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  // A two-leg row shows both legs' sides.
  ColumnFor(kMultiColSide)->SetWidth(kFutOptSideWidth);
  // Futures and options rows show their condition, which follows the price type, and their open/close flag;
  // they have no trade or order types of the stock market.
  for (int role : {kMultiColCondition, kMultiColOpenClose}) ShowColumn(role, TRUE);
  for (int role : {kMultiColTradeType, kMultiColOrderType}) ShowColumn(role, FALSE);
  // A two-leg row names both legs.
  ColumnFor(kMultiColSymbol)->SetWidth(kFutOptSymbolWidth);
  // Their rows' products change through the product button (the last column, so the columns keep their places).
  ShowColumn(kMultiColProduct, TRUE);
  return TRUE;
}

BOOL CVierEvoruMFutOpt::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  int row = -1;
  if (ClickedRowColumn(lParam, &row) == kMultiColProduct) {
    ChangeProduct(row);
    return TRUE;
  }
  return CVierEvoruM::OnNotify(wParam, lParam, result);
}

BOOL CVierEvoruMFutOpt::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kMultiOrderSpecialPriceId) return CVierEvoruM::OnCommand(wParam, lParam);
  for (int row = 0; row < GetRowCount(); ++row) {
    CMultiOrderRec* record = GetRow(row);
    if (record == nullptr) continue;
    SetListMarketPrice(record->GetOrder(), true, &CVierEvoruM::PoolKeyOf, false);
    FitRowCondition(record->GetOrder());
    record->Refresh();
    UpdateInBucket(record->GetOrder());
  }
  GetGrid()->Populate();
  return TRUE;
}

namespace {

// A key's last price (else, when asked, its reference price) in price units; FALSE when it has none.
bool KeyPrice(CStockKey* key, bool orReference, double* price) {
  if (key == nullptr) return false;
  key->UpdateQuote();
  int value = key->GetField(kFieldLast);
  if (value == kMissingInt && orReference) value = key->GetField(kFieldReference);
  if (value == kMissingInt) return false;
  *price = static_cast<double>(value) / CStockMgr2::GetDecimalBase(key, 0);
  return true;
}

}  // namespace

BOOL CVierEvoruMFutOpt::RefreshRowPrice(CStockKey* key, CMultiOrderRec& row) {
  COrder* order = row.GetOrder();
  if (key == nullptr || order == nullptr) return FALSE;
  const std::string& id = key->GetAttr().GetID();
  double price = 0;
  if (order->tradeType == kOrderTradeSpread) {
    std::string product;
    if (!COrderUtil::MakeFutureMProdID(order->symbolId, order->symbolId2, &product) || product != id) return FALSE;
    const bool known = KeyPrice(key, true, &price);
    order->currentPrice = known ? price : 0;
    row.SetLegPriceKnown(known);
    return known ? TRUE : FALSE;
  }
  if (order->tradeType != kOrderTradeTwoLeg || (id != order->symbolId && id != order->symbolId2)) return FALSE;
  CStockMgr2* stocks = StockMgr();
  if (stocks == nullptr) return FALSE;
  CStockKey* leg2 = stocks->GetPoolStockKey(order->symbolId2);
  if (leg2 == nullptr && !row.HoldsPoolKey(order->symbolId2)) {
    leg2 = stocks->AddPoolStockKey(order->symbolId2, 0);
    if (leg2 != nullptr) row.AddPoolKey(order->symbolId2);
  }
  double price1 = 0;
  double price2 = 0;
  const bool known = KeyPrice(stocks->GetPoolStockKey(order->symbolId), false, &price1) && KeyPrice(leg2, false, &price2);
  row.SetLegPriceKnown(known);
  if (!known) {
    order->currentPrice = 0;
    return FALSE;
  }
  if (price1 == price2) KVLogLine(kListLog, KVLOG_INFO, "CVierEvoruMFutOpt MultiPriceRT unknown pricing exception");
  order->legPrice1 = price1;
  order->legPrice2 = price2;
  order->currentPrice = order->side == order->side2 ? price1 + price2 : price2 - price1;
  return TRUE;
}

CVierEvoruMHK::CVierEvoruMHK() : CVierEvoruMHK(kMultiOrderTemplateId) {}

CVierEvoruMHK::CVierEvoruMHK(UINT templateId) : CVierEvoruM(templateId) { m_tradeBar.SetTrade(kDealTypeHongKong); }

int CVierEvoruMHK::MaxRows() const { return std::numeric_limits<int>::max(); }

BOOL CVierEvoruMHK::IsAccountOfView(const AccInfo& account) { return account.kind == 3 ? TRUE : FALSE; }

BOOL CVierEvoruMHK::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  // Hong Kong orders have no trade types of the Taiwan market and order types of their own; they show their
  // condition and the broker's answer.
  ShowColumn(kMultiColTradeType, FALSE);
  for (int role : {kMultiColCondition, kMultiColMessage}) ShowColumn(role, TRUE);
  return TRUE;
}

void RegisterMultiOrderViews() {
  REGISTER_RUNTIME_CLASS(CVierEvoruM);
  REGISTER_RUNTIME_CLASS(CVierEvoruMEmerge);
  REGISTER_RUNTIME_CLASS(CVierEvoruMFutOpt);
  REGISTER_RUNTIME_CLASS(CVierEvoruMHK);
  REGISTER_RUNTIME_CLASS(CViewZEPTradeM);
  REGISTER_RUNTIME_CLASS(CViewZEPTradeMFutOpt);
  REGISTER_RUNTIME_CLASS(CViewZEPHKTradeM);
}
