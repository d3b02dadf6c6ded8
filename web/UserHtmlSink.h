#pragma once
// CUserHtmlSink: the HTML view of the user pane. Unlike the web pages of a workspace it owns its HTML control
// (a page may hold several user panes beside a web page), and the pane drives it: scroll bars on or off, the two
// stock-key pools of the page's script, navigation with the program's cookies, headers and macros, script events
// by name, the page drawn into a DC for printing, and its keys let go while the pane's tab is hidden.

#include <memory>
#include <string>

#include "web/HtmlViewWnd.h"

class CBitmap;
class CUserPaneModeData;

class CUserHtmlSink : public CHtmlViewWnd {
  DECLARE_DYNCREATE(CUserHtmlSink, CHtmlViewWnd)
  CUserHtmlSink();
  ~CUserHtmlSink() override;

  // The pane navigates: the view opens no address of a document of its own.
  void InitialUpdate() override {}
  void SetScroll(BOOL show);
  BOOL GetScroll() const;
  // The page script's quote and tick pools start empty.
  void InitStockKeyPools();
  // The page rule's item list of a warrant page (WLinkAddrs); a plain view has none.
  virtual void SetPanelItems(const std::string& /*text*/) {}
  // The address of a shortcut item; a plain view has none.
  virtual std::string GetItemAddress(int /*item*/) const { return std::string(); }
  // Opens an address with the cookies and headers the program sets for it and its macros expanded.
  void NavigateUser(const std::string& address);
  // The tab is hidden: the page's keys and symbol map are let go.
  void ReleaseKeys();
  // The page as it shows, drawn into the DC at its origin.
  virtual void DrawToDC(CDC* dc, int scale);
  static constexpr const char* kWarrantSearchValue = "WarrantSearch";
  static constexpr const char* kWarrantSearchHKValue = "WarrantSearchHK";
  // The warrant pages' values "WarrantSearch" and "WarrantSearchHK": the pane's whole filter text, which a
  // non-empty value replaces; other names nothing.
  void GetHostValue(const std::string& name, std::string& out) override;
  void SetHostValue(const std::string& name, const std::string& value) override;
  // How many addresses the view was asked to open (the pane's navigations).
  int GetUserNavigations() const { return m_userNavigations; }
  const std::string& GetUserAddress() const { return m_userAddress; }
  // A page sets the pane list (SetPaneListID): the symbols go to the page window of the pane.
  void OnPageListID(const std::string& text) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The settings of the user pane the sink shows in; null outside one.
  CUserPaneModeData* PaneSettings() const;
  // The window the view's HTML control is made in: the view itself, unless a derived view lays it out in a
  // window of its own (made here, during the view's creation); null when that cannot be made.
  virtual CWnd* MakeCtrlParent() { return this; }
  // The control drawn into the DC at an offset; FALSE when it shows nothing yet.
  BOOL PrintCtrl(CDC* dc, CPoint offset);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<CKVHtmlCtrl> m_ownCtrl;
  int m_userNavigations = 0;
  std::string m_userAddress;
};
