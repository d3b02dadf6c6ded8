#pragma once
// The settings of a user page pane (pane mode 13), a pane that shows a web page or a local HTML file: the page
// address, whether scroll bars show, and for a warrant page its pages' filters, its chosen shortcut item and its
// collapsed state with the rectangle to restore. Every attribute is kept in its Mode element as the kept mode
// data keeps it, so what the element holds besides survives a load and a save; the user page settings sheet
// edits a copy.

#include <string>

#include "pages/model/KeptModeData.h"
#include "platform/ui/Rect.h"

struct CModeDataClass;

class CUserPaneModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrLinkAddr = "LinkAddr";
  static constexpr const char* kAttrShowScroll = "ShowScroll";
  static constexpr const char* kAttrActiveItem = "ActiveItem";
  static constexpr const char* kAttrWFilterParam = "WFilterParam";
  static constexpr const char* kAttrCollapse = "Collapse";
  static constexpr const char* kAttrPreClient = "PreClient";
  // The warrant page's first shortcut item (its search page).
  static constexpr int kDefaultActiveItem = 25220;
  static constexpr const char* kDefaultLinkAddr = "about:blank";
  static constexpr int kDefaultShowScroll = 1;

  CUserPaneModeData();
  CUserPaneModeData(const CUserPaneModeData& other);
  // Every setting, the fonts and whatever else the element held; nothing for the same object.
  CUserPaneModeData& operator=(const CUserPaneModeData& other);

  const char* GetClassName() const override { return "CUserPaneModeData"; }
  static const CModeDataClass& RuntimeClass();

  // An address stored empty stays empty (only a missing attribute gives the default).
  std::string GetLinkAddr() const { return GetKeptAttr(kAttrLinkAddr, kDefaultLinkAddr); }
  void SetLinkAddr(const std::string& address) { SetKeptAttr(kAttrLinkAddr, address); }
  int GetShowScroll() const { return GetKeptInt(kAttrShowScroll, kDefaultShowScroll); }
  void SetShowScroll(int show) { SetKeptInt(kAttrShowScroll, show); }
  // The shortcut item a warrant page's pane opens.
  int GetActiveItem() const { return GetKeptInt(kAttrActiveItem, kDefaultActiveItem); }
  void SetActiveItem(int item) { SetKeptInt(kAttrActiveItem, item); }
  // The warrant pages' filters: entries "key?parameters" joined by ";", the key the query of a page's link.
  std::string GetWFilterParam() const { return GetKeptAttr(kAttrWFilterParam, std::string()); }
  // An empty text leaves the filters as they are.
  void SetWFilterParam(const std::string& text);
  int GetCollapse() const { return GetKeptInt(kAttrCollapse, 0); }
  void SetCollapse(int collapsed) { SetKeptInt(kAttrCollapse, collapsed); }
  // The page's client rectangle before it collapsed; empty (0, 0, 0, 0) when none or unreadable.
  void GetPreClient(CRect& rect) const;
  void SetPreClient(int left, int top, int right, int bottom);
  // The base's checks, then a filter text of the older form (one page's parameters, no key) is keyed by the
  // query of the pane's link.
  void Validate() override;
};

// Start-up: the class takes the row of mode 13.
bool RegisterUserPaneModeDataClass();
