/*
 * Keeps one counted entry per item name, with the text last reported for it, so callers can raise
 * a change only when TakeText returns true.
 */
#include "ext/marketdata/HQHtmlItems.h"

void CHQHtmlItems::Add(const HQHtmlItemName& name, int symbolIndex) {
  Item& item = items_[name];
  ++item.subscribers;
  // The latest Add decides the symbol for all subscribers of the name; the remembered text stays.
  item.symbolIndex = symbolIndex;
}

bool CHQHtmlItems::Remove(const HQHtmlItemName& name) {
  auto it = items_.find(name);
  if (it == items_.end()) return false;
  if (--it->second.subscribers <= 0) items_.erase(it);
  return true;
}

bool CHQHtmlItems::Clear(const HQHtmlItemName& name) {
  auto it = items_.find(name);
  if (it == items_.end()) return false;
  it->second.told = false;
  it->second.lastText.clear();
  return true;
}

std::vector<HQHtmlItemName> CHQHtmlItems::ItemsOf(int symbolIndex) const {
  std::vector<HQHtmlItemName> names;
  for (const auto& [name, item] : items_)
    if (item.symbolIndex == symbolIndex) names.push_back(name);
  return names;
}

bool CHQHtmlItems::TakeText(const HQHtmlItemName& name, const std::string& text) {
  auto it = items_.find(name);
  if (it == items_.end()) return false;
  // told separates an item not yet reported from one whose last text was empty, so a first empty
  // text returns true.
  if (it->second.told && it->second.lastText == text) return false;
  it->second.told = true;
  it->second.lastText = text;
  return true;
}

int CHQHtmlItems::Subscribers(const HQHtmlItemName& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? 0 : it->second.subscribers;
}
