#include "trade/views/VierEvoruMEmerge.h"

#include <cstring>
#include <utility>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/LayoutUIUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/ui/Messages.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"

namespace {

constexpr const char* kEmergeLog = "Trade";
// The account box on the buttons' row: wide enough for an account's name and id; its list fits its texts.
constexpr int kAccountBoxWidth = 180;
constexpr int kAccountBoxListHeight = 200;
// The broker cell's entries: the value of the entry that names none, the others the broker's place in the table.
constexpr int kBrokerNoneValue = 0;
constexpr int kBrokerFirstValue = 1;

}  // namespace

CVierEvoruMEmerge::CVierEvoruMEmerge() : CVierEvoruM(kMultiOrderEmergeTemplateId) {
  m_tradeBar.SetTrade(kDealTypeEmerging);
}

CVierEvoruMEmerge::~CVierEvoruMEmerge() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CVierEvoruMEmerge::OnCreate(LPCREATESTRUCT createStruct) {
  // The box is made before the rows' layout places it.
  if (!CreateDlgControl(m_accountBox, this, kMultiOrderAccountBoxId, std::string(),
                        CRect(0, 0, kAccountBoxWidth, kAccountBoxListHeight),
                        WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST)) {
    KVLogLine(kEmergeLog, KVLOG_FAILURE, "CVierEvoruMEmerge the account box cannot be made");
    return -1;
  }
  if (CVierEvoruM::OnCreate(createStruct) == -1) return -1;
  // The brokers' table comes from the market data; the broker cells list what it holds when they are clicked.
  if (!CStockKey::AddInfoData(kEmergingBrokerInfoKind))
    KVLogLine(kEmergeLog, KVLOG_NOTICE, "CVierEvoruMEmerge no service takes the brokers' table %d",
              kEmergingBrokerInfoKind);
  return 0;
}

void CVierEvoruMEmerge::PlaceRowControls(int left, int top, int height) {
  if (m_accountBox.GetSafeHwnd() == nullptr) return;
  m_accountBox.MoveWindow(left, top, kAccountBoxWidth, height);
}

BOOL CVierEvoruMEmerge::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  // Emerging rows name their broker; their trade type is regular or odd-share, their order type the account's.
  GetGrid()->GetColumn(kMultiColBroker)->SetVisible(TRUE);
  return TRUE;
}

const AccInfo* CVierEvoruMEmerge::SelectedAccount() const {
  if (m_accountBox.GetSafeHwnd() == nullptr) return nullptr;
  const int selected = m_accountBox.GetCurSel();
  if (selected < 0) return nullptr;
  return reinterpret_cast<const AccInfo*>(m_accountBox.GetItemData(selected));
}

void CVierEvoruMEmerge::FillAccountBox(const std::string& tsid, int enable) {
  if (m_accountBox.GetSafeHwnd() == nullptr) return;
  m_accountBox.ResetContent();
  m_accounts.clear();
  if (enable == 0) {
    m_accountBox.SetCurSel(-1);
    return;
  }
  CDealMgr* deal = DealMgr();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(tsid) : nullptr;
  if (service != nullptr)
    for (const AccInfo& account : service->accounts)
      if (IsAccountOfView(account)) m_accounts.push_back(std::make_unique<AccInfo>(account));
  // The all-accounts item leads the list when there is more than one account to choose from.
  if (m_accounts.size() >= 2) m_accountBox.SetItemData(m_accountBox.AddString(LoadString(kTextAllAccounts)), 0);
  for (const auto& account : m_accounts)
    m_accountBox.SetItemData(m_accountBox.AddString(GetAccountDisplayText(*account)),
                             reinterpret_cast<DWORD_PTR>(account.get()));
  if (m_accountBox.GetCurSel() < 0 && m_accountBox.GetCount() > 0) m_accountBox.SetCurSel(0);
  LayoutUIUtil::CalcFitComboBoxWidth(&m_accountBox);
}

void CVierEvoruMEmerge::EnableDeal(const std::string& tsid, int flag) {
  FillAccountBox(tsid, flag);
  CVierEvoruM::EnableDeal(tsid, flag);
  if (flag != 0) Reload();
}

void CVierEvoruMEmerge::Reload() {
  CBucketOrderMgr* store = Buckets();
  const CBucketTabItem* tab = store != nullptr ? store->FindTab(GetBucketKey()) : nullptr;
  if (tab == nullptr) return;
  std::vector<COrder*> orders;
  tab->GetOrders(&orders);
  RemoveAllRows();
  AddOrders(orders);
}

BOOL CVierEvoruMEmerge::AddOrders(const std::vector<COrder*>& orders) {
  RemoveAllRows();
  const AccInfo* shown = SelectedAccount();
  const std::string shownId =
      shown != nullptr ? std::string(shown->tradeId, strnlen(shown->tradeId, sizeof shown->tradeId)) : std::string();
  BOOL added = TRUE;
  for (const COrder* order : orders) {
    if (order == nullptr) continue;
    if (shown != nullptr && order->account != shownId) continue;
    COrder copy = *order;
    copy.checked = TRUE;
    if (!AddOrderRow(&copy)) {
      added = FALSE;
      break;
    }
  }
  Repopulate();
  return added;
}

BOOL CVierEvoruMEmerge::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kMultiOrderAccountBoxId) {
    if (HIWORD(wParam) == CBN_SELCHANGE) Reload();
    return TRUE;
  }
  return CVierEvoruM::OnCommand(wParam, lParam);
}

std::vector<std::pair<std::string, std::string>> CVierEvoruMEmerge::BrokerEntries() {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const CInfoEntry& row : CStockKey().GetInfoArray(kEmergingBrokerInfoKind))
    if (row.size() >= 2 && !row[0].empty()) entries.emplace_back(row[0], row[1]);
  return entries;
}

void CVierEvoruMEmerge::PickBroker(int row) {
  CMultiOrderRec* record = GetRow(row);
  if (record == nullptr) return;
  COrder* order = record->GetOrder();
  const std::vector<std::pair<std::string, std::string>> brokers = BrokerEntries();
  if (brokers.empty())
    KVLogLine(kEmergeLog, KVLOG_NOTICE, "CVierEvoruMEmerge the market data lists no brokers: only none is offered");
  std::vector<std::pair<int, std::string>> entries = {{kBrokerNoneValue, LoadString(kTextBrokerNone)}};
  int current = order->brokerId.empty() ? kBrokerNoneValue : -1;
  for (size_t i = 0; i < brokers.size(); ++i) {
    const int value = kBrokerFirstValue + static_cast<int>(i);
    entries.emplace_back(value, brokers[i].first + " " + brokers[i].second);
    if (brokers[i].first == order->brokerId) current = value;
  }
  const int picked = PickFromCellList(row, kMultiColBroker, entries, current);
  if (picked < 0) return;
  if (picked == kBrokerNoneValue) {
    order->brokerId.clear();
    order->brokerName.clear();
  } else {
    const auto& [code, name] = brokers[static_cast<size_t>(picked - kBrokerFirstValue)];
    order->brokerId = code;
    order->brokerName = name;
  }
  RowChanged(*record);
}

BOOL CVierEvoruMEmerge::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  int row = -1;
  if (ClickedRowColumn(lParam, &row) == kMultiColBroker) {
    PickBroker(row);
    return TRUE;
  }
  return CVierEvoruM::OnNotify(wParam, lParam, result);
}
