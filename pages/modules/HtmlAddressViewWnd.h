#pragma once
// CHtmlAddressViewWnd: a web page document's content window without a browser, for the page side's own tests:
// it keeps the address it was sent to, counts its navigations and loads, answers for symbols as the browser
// view does and draws the address it shows, so the page view's reuse, printing and symbol routing are tested
// without starting a browser engine. It holds no stock keys: nothing of a page is live without a browser.

#include <string>

#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/HtmlView.h"

class CHtmlAddressViewWnd : public CChildViewWnd, public IHtmlView {
  DECLARE_DYNCREATE(CHtmlAddressViewWnd, CChildViewWnd)

  // ---- CChildViewWnd ---------------------------------------------------------------------------------------
  // Shows the document's address (an http2 address as http), which does not count as a navigation.
  void InitialUpdate() override;
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  // A hidden window ends its page's live data.
  void OnViewShow(BOOL shown) override;

  // ---- IHtmlView -------------------------------------------------------------------------------------------
  void NavigatePage(const std::string& address) override;
  std::string GetPageUrl() const override { return m_pageUrl; }
  int GetNavigateCount() const override { return m_navigateCount; }
  void ReleasePageData() override {}
  void ReleaseLiveData(BOOL /*keep*/) override {}
  void ReloadPage() override;
  int GetLoadCount() const override { return m_loadCount; }
  BOOL HasSymbolArea(const std::string& symbol) const override;
  void DrawToDC(CDC* dc, int scale) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  // One load of a page into the window.
  void LoadPage(const std::string& address);

  std::string m_pageUrl;
  int m_navigateCount = 0;
  int m_loadCount = 0;
};
