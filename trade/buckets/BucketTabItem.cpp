/*
 * Holds one bucket tab and its orders, and converts them to and from XML. A map from key to order
 * owns the orders, while a separate list of keys keeps the sequence in which they were added;
 * GetOrders joins the two, and WriteXML writes in that sequence. On reading, an order is kept only
 * if its account and its symbols can be resolved, and it gets a new key from AddOrder.
 */
#include "trade/buckets/BucketTabItem.h"

#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TSRecordsView.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace {

bool IsTwoLeg(int dealType) { return dealType == kDealTypeOptionPair || dealType == kDealTypeFuturesCombo; }



// COrder reads itself from text, so the parsed element is turned back into unindented UTF-8 XML
// for it.
std::string OuterXml(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

BOOL ReadOrderElement(const pugi::xml_node& element, COrder* order) {
  return order != nullptr && order->ReadXML(OuterXml(element)) ? TRUE : FALSE;
}

// More than a test: an order lacking its account name or second account is looked up among the
// accounts of the active trade service, and a match fills in tsid, accountName and account2. An
// order that has both passes without a lookup.
BOOL IsStoredOrderAccountKnown(COrder* order) {
  if (order == nullptr) return FALSE;
  if (!order->accountName.empty() && !order->account2.empty()) return TRUE;
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  const std::string tsid = deal->GetActServiceTSID();
  const TradeServiceData* service = deal->GetTradeService(tsid);
  if (service == nullptr || service->accounts.empty()) return FALSE;
  const int kind = CDealHelper::AccountKindOf(order->dealType);
  for (const AccInfo& account : service->accounts) {
    // Kind and trade id must both match, as the kind follows from the order's deal type. The
    // sizeof gives Field the length of the fixed-size array.
    if (account.kind != kind || tsrecords::Field(account.tradeId, sizeof account.tradeId) != order->account) continue;
    order->tsid = tsid;
    order->accountName = tsrecords::Field(account.name, sizeof account.name);
    order->account2 = tsrecords::Field(account.tradeKey, sizeof account.tradeKey);
    return TRUE;
  }
  return FALSE;
}

// Only whether the lookups succeed matters; info is discarded. A two-leg deal needs both symbols,
// any other deal just the first.
BOOL IsStoredOrderSymbolKnown(const COrder& order) {
  SymbolInfo info{};
  if (!HQGetTradeSymbolInfo2(order.symbolId, &info)) return FALSE;
  return !IsTwoLeg(order.dealType) || HQGetTradeSymbolInfo2(order.symbolId2, &info) ? TRUE : FALSE;
}

CBucketTabItem::CBucketTabItem() = default;

CBucketTabItem::CBucketTabItem(std::string inst, int type, std::string name, std::string key)
    : Inst(std::move(inst)), Type(type), Name(std::move(name)), Key(std::move(key)) {}

CBucketTabItem::~CBucketTabItem() = default;

BOOL CBucketTabItem::ReadXML(const pugi::xml_node& element) {
  Inst = element.attribute("Inst").as_string();
  Type = std::atoi(element.attribute("Type").as_string());
  Name = element.attribute("Name").as_string();
  Key = element.attribute("Key").as_string();
  // A missing ActiveTab or KeepOrder leaves the member's present value, whereas a missing Type
  // reads as 0.
  if (pugi::xml_attribute active = element.attribute("ActiveTab")) ActiveTab = std::atoi(active.as_string());
  if (pugi::xml_attribute keep = element.attribute("KeepOrder")) KeepOrder = std::atoi(keep.as_string());
  ClearOrders();
  // Numbering starts afresh, and skipped orders use no number: the first order kept in instance X,
  // type 0, becomes X_0_1.
  m_orderCounter = 0;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    auto order = std::make_unique<COrder>();
    // The account check comes first and may complete the order. An order dropped here is not in
    // the tab, so a later WriteXML leaves it out.
    if (!ReadOrderElement(child, order.get()) || !IsStoredOrderAccountKnown(order.get()) ||
        !IsStoredOrderSymbolKnown(*order)) {
      continue;
    }
    AddOrder(std::move(order), nullptr);
  }
  return TRUE;
}

BOOL CBucketTabItem::WriteXML(std::string* text) const {
  if (text == nullptr) return FALSE;
  *text += StrFormat("<Tab Inst='%s' Type='%d' Name='%s' Key='%s' ActiveTab='%d' KeepOrder='%d' >",
                     EscapeXmlText(Inst).c_str(), Type, EscapeXmlText(Name).c_str(), EscapeXmlText(Key).c_str(),
                     ActiveTab, KeepOrder);
  std::vector<COrder*> orders;
  GetOrders(&orders);
  // Each order supplies finished XML, so it is not escaped again as the attribute texts above are.
  for (const COrder* order : orders) *text += order->GetXML();
  *text += "</Tab>";
  return TRUE;
}

// With instance X, type 0 and counter 3 the key is X_0_3, or X_0_3_3 if that is taken. The counter
// does not go back when an order is removed.
std::string CBucketTabItem::MakeOrderKey() {
  ++m_orderCounter;
  std::string key = StrFormat("%s_%d_%d", Inst.c_str(), Type, m_orderCounter);
  // A key read back from an older run may stand in the tab already; the same counter is appended until free.
  while (m_orders.count(key) != 0) key += StrFormat("_%d", m_orderCounter);
  return key;
}

BOOL CBucketTabItem::AddOrder(std::unique_ptr<COrder> order, std::string* key) {
  if (!order) return FALSE;
  const std::string made = MakeOrderKey();
  // The order must carry the key it is stored under, because UpdateOrder and RemoveOrder find it
  // by that.
  order->orderKey = made;
  m_orders[made] = std::move(order);
  m_orderKeys.push_back(made);
  if (key != nullptr) *key = made;
  return TRUE;
}

COrder* CBucketTabItem::FindOrder(const std::string& key) const {
  auto it = m_orders.find(key);
  return it != m_orders.end() ? it->second.get() : nullptr;
}

// Overwrites the stored object in place, so pointers from FindOrder or GetOrders remain valid.
BOOL CBucketTabItem::UpdateOrder(const COrder* order) {
  if (order == nullptr) return FALSE;
  COrder* stored = FindOrder(order->orderKey);
  if (stored == nullptr) return FALSE;
  *stored = *order;
  return TRUE;
}

BOOL CBucketTabItem::RemoveOrder(const COrder* order) {
  if (order == nullptr) return FALSE;
  return m_orders.erase(order->orderKey) != 0 ? TRUE : FALSE;
}

BOOL CBucketTabItem::GetOrders(std::vector<COrder*>* orders) const {
  if (orders == nullptr) return FALSE;
  // RemoveOrder erases from the map alone, so this list can still hold keys of removed orders; the
  // lookup passes over them.
  for (const std::string& key : m_orderKeys) {
    if (COrder* order = FindOrder(key)) orders->push_back(order);
  }
  return TRUE;
}

void CBucketTabItem::ClearOrders() {
  m_orders.clear();
  m_orderKeys.clear();
}
