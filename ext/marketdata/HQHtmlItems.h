#pragma once
// The HTML data items pages subscribe (service, key, parameter), each counted once per subscriber and tied to
// the symbol whose trades change it, with the text last told of, so that a trade that leaves an item's text
// as it was raises nothing. Internal to the library; the caller holds its lock.

#include <map>
#include <string>
#include <tuple>
#include <vector>

struct HQHtmlItemName {
  std::string service, key, param;
  bool operator<(const HQHtmlItemName& other) const {
    return std::tie(service, key, param) < std::tie(other.service, other.key, other.param);
  }
};

class CHQHtmlItems {
 public:
  void Add(const HQHtmlItemName& name, int symbolIndex);
  // FALSE for an item nobody subscribed; the item goes with its last subscriber.
  bool Remove(const HQHtmlItemName& name);
  // Forgets the text last told of: the item's next trade is told whatever its text.
  bool Clear(const HQHtmlItemName& name);
  void RemoveAll() { items_.clear(); }
  std::vector<HQHtmlItemName> ItemsOf(int symbolIndex) const;
  // Records the item's current text; true when it differs from the one last told of (or none was).
  bool TakeText(const HQHtmlItemName& name, const std::string& text);
  int Subscribers(const HQHtmlItemName& name) const;

 private:
  struct Item {
    int subscribers = 0;
    int symbolIndex = -1;
    bool told = false;
    std::string lastText;
  };
  std::map<HQHtmlItemName, Item> items_;
};
