#pragma once
// CUserHtmlSinkEx: the user pane's HTML view on a warrant page: it builds the page's shortcut entries from its
// WLinkAddrs text ("number_address" items joined by commas) and gives the address of the item the pane's
// ActiveItem names; on a Hong Kong warrant page its flag is set.

#include <map>
#include <string>

#include "web/UserHtmlSink.h"

class CUserHtmlSinkEx : public CUserHtmlSink {
  DECLARE_DYNCREATE(CUserHtmlSinkEx, CUserHtmlSink)
  CUserHtmlSinkEx() = default;
  explicit CUserHtmlSinkEx(BOOL hongKong) : m_hongKong(hongKong) {}

  BOOL IsHongKong() const { return m_hongKong; }
  void SetLinkAddrs(const std::string& text) override;
  // Empty for the item that opens no page (25221) and for an item the entries do not hold.
  std::string GetItemAddress(int item) const override;
  const std::map<int, std::string>& GetEntries() const { return m_entries; }
  // The key of the shortcut item's page in the filters: the query of its link (after the first "?"); empty when
  // the item has no link or the link no query.
  std::string GetItemFilterKey(int item) const;

  // The warrant filters ("key?parameters" entries joined by ";"): the parameters of the page of a key, the last
  // entry holding the key winning; empty without one.
  static std::string ReadPageFilter(const std::string& filter, const std::string& key);
  // The filters with the page's parameters replaced by value, or "key?value" added when no entry has the key.
  // An entry that holds the key but no "?" names no parameters: it is kept as it is, and the value added.
  static std::string WritePageFilter(const std::string& filter, const std::string& key, const std::string& value);

  // The page's "WarrantSearch" value: the filter of the page of the pane's chosen item, kept in the pane's
  // settings.
  void GetHostValue(const std::string& name, std::string& out) override;
  void SetHostValue(const std::string& name, const std::string& value) override;

 private:
  BOOL m_hongKong = FALSE;
  std::map<int, std::string> m_entries;
};
