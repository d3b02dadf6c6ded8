#pragma once
// The settings of a user page pane (pane mode 13), a pane that shows a web page or a local HTML file: the page
// address and whether scroll bars show. Every attribute is kept in its Mode element as the kept mode data keeps
// it, so settings this class does not name yet (WFilterParam, ActiveItem, Collapse, PreClient) survive a load
// and a save; the user page settings sheet edits a copy.

#include <string>

#include "pages/model/KeptModeData.h"

struct CModeDataClass;

class CUserPaneModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrLinkAddr = "LinkAddr";
  static constexpr const char* kAttrShowScroll = "ShowScroll";
  static constexpr const char* kAttrActiveItem = "ActiveItem";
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
  // The shortcut item a warrant page's pane opens (0 without one).
  int GetActiveItem() const { return GetKeptInt(kAttrActiveItem, 0); }
};

// Start-up: the class takes the row of mode 13.
bool RegisterUserPaneModeDataClass();
