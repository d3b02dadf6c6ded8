#pragma once
// CTickChartChequeRateHtmlWnd: the filter page of the bills-rate module, a page of the installation's System/
// folder in an HTML control of the window's own. The page picks deal kinds, classes and a term range and hands
// them over as three texts (terms, kinds, classes) through its script bridge; the window checks them, keeps them
// and sends the module window the filter text "terms-kinds-classes". A filter kept in the page's link is sent the
// same way when the page loads. The page is the login's HTML server's; the bridge answers only pages the trust
// gate lets through (that server among them), and this page navigates nowhere else.

#include <string>

class CChildViewWnd;

#include "tick/TickChequeRateFilterView.h"
#include "web/UserHtmlSink.h"

class CTickChartChequeRateHtmlWnd : public CUserHtmlSink, public ITickChequeRateFilterView {
  DECLARE_DYNCREATE(CTickChartChequeRateHtmlWnd, CUserHtmlSink)
  CTickChartChequeRateHtmlWnd();
  ~CTickChartChequeRateHtmlWnd() override;

  // The page on the login's HTML server, by the server's macro.
  static constexpr const char* kPageAddress = "http://[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?a=S&c=10";

  // Loads the page after sending the module the filter the page's link keeps.
  void InitialUpdate() override;
  // The three texts, each kept as the page sent it.
  void SetSettings(const std::string& terms, const std::string& kinds, const std::string& classes);
  // The page's filter: terms must be digits and commas and neither kinds nor classes empty, else the page's
  // message (60311, 60309, 60310) and nothing changes; a passing filter goes to the module and is kept.
  BOOL ApplyPageFilter(const std::string& terms, const std::string& kinds, const std::string& classes);
  // The page's checks of a filter: FALSE after the page's message (60311, 60309, 60310) for a failing one.
  BOOL CheckPageFilter(const std::string& terms, const std::string& kinds, const std::string& classes);
  // The kept filter to a window; nothing while it is incomplete or without the window.
  void SendSettings(CWnd* target) const;
  // "terms-kinds-classes"; empty while any of the three is empty.
  std::string GetJoinedText() const;
  // The filter of a page link's extra text: its non-empty pieces between "-", exactly three of them; FALSE (and
  // nothing kept) otherwise. The module is sent the kept filter either way.
  BOOL LoadLinkSettings();
  const std::string& GetPageAddress() const { return m_pageAddress; }
  // The page's address with the macro, which a page of the module has its own of.
  virtual const char* GetPageAddressTemplate() const { return kPageAddress; }
  // The address the page loads from: the login's HTML server in the macro's place, the link tail left off.
  void SetPageAddress();

  // ---- ITickChequeRateFilterView ----
  void InitialUpdateFilter() override { InitialUpdate(); }
  BOOL GetFilterText(std::string& text) override;
  void PrintFilter(CDC* dc, int scale) override { DrawToDC(dc, scale); }
  // Hands the date to the page's "chgTradeDateChange" as its argument; a page without that function gets nothing.
  void SetTradeDate(const std::string& date) override;

  // The font commands (larger, smaller, the default size) on the window's own size: when the size changed the
  // page is styled again in it ("OnSetCSS") and laid out anew; TRUE then.
  BOOL OnPageFontCommand(UINT id);
  // The window's colour set changed: the page takes its style and the scroll bars its colours.
  void OnPageColorsChanged();
  const CFontSize& GetPageFontSize() const { return m_fontSize; }
  // 6105 and 6106 while the size can step, 6107 always.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;

  // ---- the page's bridge ----
  void HostCallA(const std::string& terms, const std::string& kinds, const std::string& classes) override;
  void HostCallB(const std::string& a, const std::string& b, const std::string& c, std::string& out) override;

 protected:
  // The window's own font size starts at the user's default size.
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SendFilterToModule() const;
  // The module window the page sits in, directly or inside its pane; null outside a module.
  CChildViewWnd* OwningModule() const;

  std::string m_terms;
  std::string m_kinds;
  std::string m_classes;
  std::string m_pageAddress;
};
