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
// The broker cell's entries: the value of the entry that names none, the others the broker's place in the table.
constexpr int kBrokerNoneValue = 0;
constexpr int kBrokerFirstValue = 1;

}  // namespace

CVierEvoruMEmerge::CVierEvoruMEmerge() : CVierEvoruM(kMultiOrderAccountTemplateId) {
  m_tradeBar.SetTrade(kDealTypeEmerging);
}

CVierEvoruMEmerge::~CVierEvoruMEmerge() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CVierEvoruMEmerge::OnCreate(LPCREATESTRUCT createStruct) {
  if (CVierEvoruM::OnCreate(createStruct) == -1) return -1;
  // The brokers' table comes from the market data; the broker cells list what it holds when they are clicked.
  if (!CStockKey::AddInfoData(kEmergingBrokerInfoKind))
    KVLogLine(kEmergeLog, KVLOG_NOTICE, "CVierEvoruMEmerge no service takes the brokers' table %d",
              kEmergingBrokerInfoKind);
  return 0;
}

BOOL CVierEvoruMEmerge::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  // Emerging rows name their broker; their trade type is regular or odd-share, their order type the account's.
  ShowColumn(kMultiColBroker, TRUE);
  return TRUE;
}

BOOL CVierEvoruMEmerge::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }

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
