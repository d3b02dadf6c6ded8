#pragma once
// CBucketTabItem: one order bucket, a named tab of prepared orders of one group (the window instance and the
// market that own it). It owns its orders and names each by an order key made from the group and a counter.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class COrder;
namespace pugi {
class xml_node;
}  // namespace pugi

class CBucketTabItem {
 public:
  CBucketTabItem();
  CBucketTabItem(std::string inst, int type, std::string name, std::string key);
  virtual ~CBucketTabItem();
  CBucketTabItem(const CBucketTabItem&) = delete;
  CBucketTabItem& operator=(const CBucketTabItem&) = delete;

  // Reads the attributes of a "Tab" element and its orders; an order whose account or symbol the trade side
  // does not know is dropped (the tab stays).
  BOOL ReadXML(const pugi::xml_node& element);
  // Appends the start tag, every order's own XML and "</Tab>" (attribute values escaped).
  BOOL WriteXML(std::string* text) const;

  // Takes the order (FALSE for null), makes its key, writes the key into the order and hands it back.
  BOOL AddOrder(std::unique_ptr<COrder> order, std::string* key);
  // Assigns the given order to the stored one of the same order key; FALSE when there is none.
  BOOL UpdateOrder(const COrder* order);
  // Deletes the stored order of the same order key; its key stays in the key list and is skipped from then on.
  BOOL RemoveOrder(const COrder* order);
  // Appends the stored orders in the order they were added.
  BOOL GetOrders(std::vector<COrder*>* orders) const;
  void ClearOrders();
  // The stored order of that key; null when none.
  COrder* FindOrder(const std::string& key) const;
  int GetOrderCount() const { return static_cast<int>(m_orders.size()); }

  std::string Inst;
  int Type = 0;
  std::string Name;
  std::string Key;
  int ActiveTab = 0;
  int KeepOrder = 0;

 private:
  std::string MakeOrderKey();

  std::vector<std::string> m_orderKeys;
  int m_orderCounter = 0;
  std::map<std::string, std::unique_ptr<COrder>> m_orders;
};

// Whether an order read from a file belongs to an account of the active trade service (filling its service and
// account texts from it) and names symbols the market data knows; the order files of the order lists read
// their orders with the same checks.
BOOL IsStoredOrderAccountKnown(COrder* order);
BOOL IsStoredOrderSymbolKnown(const COrder& order);
// An order read from its own element of a stored file (COrder::ReadXML of the element's text).
BOOL ReadOrderElement(const pugi::xml_node& element, COrder* order);
