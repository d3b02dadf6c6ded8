#pragma once
// The per-service trade layout texts: the trade-service plug-in a service's entry names hands out its layout
// (groups of trade views, trade bar, menus), its home group and its trade view sets as Big5 XML; the builder gives
// them as UTF-8 XML, the menus cut down to what the service's business mask supports.

#include <string>

class CLayoutBuilder {
 public:
  // The whole layout (root "YVConfig"); empty when the service names no plug-in or the plug-in has none.
  static std::string GetLayoutXML(const std::string& tsid);
  // The trade view sets (root "YVConfig", "TradeViewSet" sections).
  static std::string GetTradeViewSetXML(const std::string& tsid);
  // The trade book's group (513) below a "YVConfig" root.
  static std::string GetTradeBookXML(const std::string& tsid);
  // The broker's home group: one "GroupDoc" element as the root.
  static std::string GetHomeXML(const std::string& tsid);
  // The menu sections of the layout ("TradeMenu2007", "TradeMenu" below a "YVConfig" root) for a business mask.
  static std::string GetMenuXML(int mask, const std::string& tsid);

  // The menu sections of a layout text without the items and popups whose "type" shares no bit with mask; a
  // popup left without items goes too. Empty when the text does not parse or has no menu section.
  static std::string FilterMenuXML(const std::string& layoutXml, int mask);
};
