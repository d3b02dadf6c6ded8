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

 private:
  BOOL m_hongKong = FALSE;
  std::map<int, std::string> m_entries;
};
