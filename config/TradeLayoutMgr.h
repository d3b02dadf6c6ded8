#pragma once
// The trade group documents by group id, read from trade-layout texts (root section "YVConfig", groups in
// "GroupDoc" sections), and the trade view sets ("TradeViewSet" sections), loaded once.

#include <map>
#include <memory>
#include <string>

#include "config/TradeGroupItem.h"
#include "platform/core/WinTypes.h"

class CTradeLayoutMgr {
 public:
  virtual ~CTradeLayoutMgr() = default;
  // Replaces the group stored under id by the last "GroupDoc" of the text with that ID. FALSE for an empty
  // text or one that does not parse.
  BOOL LoadGroupFromString(const std::string& xml, int id, int option);
  BOOL LoadGroupFromNode(const pugi::xml_node& node, int id);
  CTradeGroupItem* FindGroup(int id) const;
  void Clear() { m_groups.clear(); }

 private:
  std::map<int, std::unique_ptr<CTradeGroupItem>> m_groups;
};

class CTradeViewSetItem {
 public:
  virtual ~CTradeViewSetItem() = default;
  BOOL Load(const pugi::xml_node& section);

  int id = -1;
  int tradeBarType = 0;
  BOOL tradeBar = FALSE;
  std::string tradeBarLayout;
  std::unique_ptr<CTradeGroupItem> group;
};

class CTradeViewSetMgr {
 public:
  virtual ~CTradeViewSetMgr() = default;
  // FALSE when already loaded (the first result stays) or the text does not parse.
  BOOL Load(const std::string& xml);
  CTradeViewSetItem* Find(int id) const;
  BOOL IsLoaded() const { return m_loaded ? TRUE : FALSE; }
  void Clear() {
    m_sets.clear();
    m_loaded = false;
  }

 private:
  std::map<int, std::unique_ptr<CTradeViewSetItem>> m_sets;
  bool m_loaded = false;
};
