// The market-if-touched orders on the price ladder: the orders the engine reports by their tasks' GUIDs, summed
// per touch price and side for the MIT columns, and the requests that place and cancel them through the owner.

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "trade/quicktrade/QTKvtReportCtrl4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickTradeInterface4.h"
#include "trade/quicktrade/QuickTradeRec3.h"

namespace {
// Batches from the engine arrive in OnMITOrderUpdate, which copies their orders and hands them one
// by one to UpdateMITOrder. That method files the order in m_mitOrders by GUID, and the GUID in
// m_buyMIT or m_sellMIT under the order's price, so the three maps must change together.
// FillMITCells and the getters read totals and GUIDs back by price. DoMITTrade, DoMITCancel and
// DoMITCancelAll leave the maps alone and only pass requests to the owner.
constexpr UINT IDS_MIT_NO_LAST_PRICE = 38892;
// The MIT quantities take the text colours of the user's own buys and sells (the trade colours of those items
// are their grounds, which text on the report's one ground would not show on).
constexpr int kItemOwnBuys = 0;
constexpr int kItemOwnSells = 4;
constexpr const char* kMITCancelMark = "\xC3\x97";
}  // namespace

// Null for a side other than buy or sell, so callers test the result before they look up a price.
std::map<double, std::unique_ptr<CMITAuthDatas>>* CQTPriceWnd4::MITSide(char side) {
  if (side == kOrderSideBuy) return &m_buyMIT;
  if (side == kOrderSideSell) return &m_sellMIT;
  return nullptr;
}

const std::map<double, std::unique_ptr<CMITAuthDatas>>* CQTPriceWnd4::MITSide(char side) const {
  return const_cast<CQTPriceWnd4*>(this)->MITSide(side);
}

int CQTPriceWnd4::DoMITTrade(char side, int priceType, double touchPrice, const CQTModeData4* settings) {
  KVLogLine(kMITLogName, KVLOG_INFO, "CQTPriceWnd4::DoMITTrade : Prepare Add New MIT Request");
  if (settings == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::DoMITTrade : pModeData  is NULL");
    return 0;
  }
  if (StockMgr() == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::DoMITTrade : m_pStockPool  is NULL");
    return 0;
  }
  CStockKey* key = Key();
  if (key == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::DoMITTrade : pStockKey  is NULL");
    return 0;
  }
  // A task needs a price the market traded at: the reference price the ladder falls back on is none.
  const int last = key->GetField(kFieldLast);
  if (IsMissingOrZero(last) || last == 0x7FFFFFFF) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MIT_NO_LAST_PRICE), MB_OK);
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::DoMITTrade : Invalid PriceRT %d", last);
    return 0;
  }
  const int base = CStockMgr2::GetDecimalBase(key, 0);
  // The field is an integer price: 2315 with a base of 100 gives 23.15. A base of 0 or less leaves
  // the number as it is and avoids a division by zero.
  const double now = base > 0 ? static_cast<double>(last) / base : last;
  // GetMITPrice is read here only for the log, with 1 for buy and 0 for sell; touchPrice goes to
  // the owner unchanged.
  KVLogLine(kMITLogName, KVLOG_INFO,
            "CQTPriceWnd4::DoMITTrade : ID = %s, New Request Price = %.2f , spread = %d , PriceNow = %.2f",
            m_symbol.c_str(), touchPrice, settings->GetMITPrice(side == kOrderSideBuy ? 1 : 0), now);
  return m_owner != nullptr ? m_owner->DoTradeMIT(side, priceType, touchPrice, now, settings) : 0;
}

int CQTPriceWnd4::DoMITCancel(char side, double price) {
  KVLogLine(kMITLogName, KVLOG_INFO, "CQTPriceWnd4::DoMITCancel : BS %c CancelPrice %g", side, price);
  const auto* map = MITSide(side);
  // Without a map, found is just a default iterator; the next test looks at map first, so it is
  // not compared. The price must equal the stored double key exactly.
  auto found = map != nullptr ? map->find(price) : decltype(m_buyMIT.cend()){};
  if (map == nullptr || found == map->end()) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::DoMITCancel : MITAuthData Not find");
    return 0;
  }
  // The GUIDs are held in a local list, so the request does not depend on the entry staying
  // unchanged during the owner's call.
  const std::vector<std::string> guids = found->second->GetGuids();
  if (m_owner == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "m_pQuickTradeWnd2 NULL");
    return 0;
  }
  return m_owner->CancelMIT(guids);
}

int CQTPriceWnd4::DoMITCancelAll(char side) {
  KVLogLine(kMITLogName, KVLOG_INFO, "CQTPriceWnd4::DoMITCancelAll : BS %c", side);
  // An unknown side leaves this list empty, and the owner is still called with it.
  std::vector<std::string> guids;
  if (const auto* map = MITSide(side))
    for (const auto& entry : *map)
      for (const std::string& guid : entry.second->GetGuids()) guids.push_back(guid);
  if (m_owner == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "m_pQuickTradeWnd2 NULL");
    return 0;
  }
  return m_owner->CancelMIT(guids);
}

int CQTPriceWnd4::UpdateMITOrder(IZROrder* order, const std::string& guid, int action) {
  IZROrder* subject = order;
  if (action == kMITRemove) {
    auto stored = m_mitOrders.find(guid);
    if (stored == m_mitOrders.end()) return 0;
    // Side and price are taken from the stored order because they decided where the GUID was
    // filed. The caller's order may be null for a remove.
    subject = stored->second;
  }
  if (subject == nullptr) return 0;
  auto* side = MITSide(subject->GetBS());
  if (side == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::UpdateMITOrder : BS Error");
    return 0;
  }
  if (guid.empty()) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::UpdateMITOrder : GUID Empty");
    return 0;
  }
  if (action == kMITAdd || action == kMITReset) {
    // A known GUID is refused, since overwriting its pointer would lose the order stored there
    // without releasing it.
    if (m_mitOrders.count(guid) != 0) {
      KVLogLine(kMITLogName, KVLOG_FAILURE, "CQTPriceWnd4::UpdateMITOrder : GUID Exsit");
      return 0;
    }
    m_mitOrders[guid] = order;
    std::unique_ptr<CMITAuthDatas>& entry = (*side)[order->GetUserPrice()];
    // The first order at a price creates its entry. The entry is given the address of m_mitOrders,
    // which is declared before the price maps and so is destroyed after them.
    if (entry == nullptr) entry = std::make_unique<CMITAuthDatas>(&m_mitOrders);
    entry->Add(guid);
    return 1;
  }
  if (action != kMITRemove) return 0;
  auto entry = side->find(subject->GetUserPrice());
  if (entry == side->end()) return 0;
  // An emptied price entry stays: its total reads 0.
  entry->second->Remove(guid);
  // The GUID leaves both maps before the release, so neither still leads to an order the ladder
  // has given up.
  m_mitOrders.erase(guid);
  subject->Release();
  // A successful remove also takes over the caller's own copy. The comparison with subject keeps
  // one reference from being released twice.
  if (order != nullptr && order != subject) order->Release();
  return 1;
}

void CQTPriceWnd4::ClearMIT() {
  // The map holds plain pointers, so clearing it would not release the orders.
  for (auto& entry : m_mitOrders)
    if (entry.second != nullptr) entry.second->Release();
  m_mitOrders.clear();
  m_buyMIT.clear();
  m_sellMIT.clear();
}

int CQTPriceWnd4::OnMITOrderUpdate(int action, const QTMITUpdates* entries) {
  if (entries == nullptr) return 0;
  // A reset with an empty list still empties the ladder; a null list has already returned and
  // changes nothing.
  if (action == kMITReset) ClearMIT();
  int result = 1;
  for (const std::unique_ptr<QTMITUpdate>& entry : *entries) {
    // Skipped entries do not count as refused, so they leave the result at 1.
    if (entry == nullptr || entry->kind == 1) continue;
    IZROrder* copy = nullptr;
    if (entry->order != nullptr) {
      copy = new CZROrder;
      entry->order->CopyOrder(copy);
    }
    if (UpdateMITOrder(copy, entry->id, action) == 0) {
      // A refused add leaves the copy to us; a refused remove never took it.
      if (copy != nullptr) copy->Release();
      // A refusal marks the batch but does not stop it: if the second of three adds repeats a
      // GUID, the first and third are still taken and the result is 0.
      result = 0;
    }
  }
  Refresh();
  return result;
}

int CQTPriceWnd4::GetMITTotal(double price, char side) const {
  const auto* map = MITSide(side);
  if (map == nullptr) return 0;
  auto found = map->find(price);
  return found != map->end() ? found->second->GetTotal() : 0;
}

std::vector<std::string> CQTPriceWnd4::GetMITGuids(double price, char side) const {
  const auto* map = MITSide(side);
  if (map == nullptr) return {};
  auto found = map->find(price);
  return found != map->end() ? found->second->GetGuids() : std::vector<std::string>();
}

int CQTPriceWnd4::MITUnits(int quantity) const {
  if (!IsStockDeal(m_dealKind)) return quantity;
  const int unit = COrderUtil::GetVolUnit(m_dealKind, kOrderTradeRegular, m_symbol);
  // Integer division drops the remainder: with a unit of 1000, 2500 gives 2 and 999 gives 0.
  return unit > 0 ? quantity / unit : quantity;
}

void CQTPriceWnd4::FillMITCells(int row, double price) {
  auto* record = dynamic_cast<CQuickTradeRec3*>(m_control->GetRecord(row));
  if (record == nullptr) return;
  const struct {
    char side;
    int column;
    int mark;
    int color;
  } sides[] = {{kOrderSideBuy, kBuyMIT, kBuyMITCancel, kItemOwnBuys},
               {kOrderSideSell, kSellMIT, kSellMITCancel, kItemOwnSells}};
  for (const auto& side : sides) {
    const int total = MITUnits(GetMITTotal(price, side.side));
    // A total of 0, including one rounded down by MITUnits, writes nothing, so the cells keep what
    // they already hold.
    if (total == 0) continue;
    record->GetCell(side.column)->SetValue(StrFormat("%d", total));
    record->GetCell(side.column)->SetTextColor(
        ItemText(side.color, CQuickTradeRec3::DefaultTextColor(side.side == kOrderSideBuy ? kBuyOrders : kSellOrders)));
    if (total >= 1) record->GetCell(side.mark)->SetValue(kMITCancelMark);
  }
}
