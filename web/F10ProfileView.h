#pragma once
// CF10ProfileView: a symbol's company profile, a page of the broker's profile service. Stand-alone it is the
// window of a profile document ("http-F10://...?@symbolid=2330.TW|list"), with a quote strip above the page, and
// keeps the document's title and link; embedded in a tick window (CTickF10ProfileView) it takes symbol, list and
// fonts from the tick pane and leaves the document alone. It owns its HTML control (the workspace's stays with
// the other web pages), decides whether a symbol has a profile at all, and steps through the list the user came
// from.

#include <memory>
#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "web/HtmlViewWnd.h"

class CF10QuoteWnd;
class CKVHtmlCtrl;
class CStockKey;

class CF10ProfileView : public CHtmlViewWnd {
  DECLARE_DYNCREATE(CF10ProfileView, CHtmlViewWnd)

  CF10ProfileView();
  ~CF10ProfileView() override;

  // ---- the module window ----
  void InitialUpdate() override;
  BOOL OnKeyText(std::string& text) override;
  BOOL GetSymbol(std::string& out) override;
  // The view's control is its own: nothing to take back when it is shown again.
  void OnViewShow(BOOL /*shown*/) override {}

  // ---- the HTML view ----
  BOOL HasSymbolArea(const std::string& /*symbol*/) const override { return TRUE; }
  void ResizeHtmlCtrl(int cx, int cy) override;
  void ShowSymbolPage(const std::string& symbol) override;
  BOOL OpenInPageDocument(const std::string& url, BOOL swapScheme, BOOL recordHistory) override;
  // Stand-alone: the strip on top (the text font's height plus 6), the child below; embedded: the child only.
  virtual void LayoutChildren(CWnd* child, int cx, int cy);

  // ---- the page's callbacks ----
  void OnTitleChange(const std::string& url, const std::string& title) override;
  void SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) override;
  void GetViewSize(std::string& out) override;
  void OnProgressChange(int progress, int progressMax) override;
  void OnDocumentComplete(const std::string& url) override;
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;
  void OpenPageLink(const std::string& link) override;

  // ---- what the embedding tick window and the strip call ----
  // The view's symbol from the active document's link (or the tick pane's), which also sets the shared list.
  std::string GetProfileSymbol();
  BOOL BindStockKey(const std::string& symbol);
  void ApplyPaneFonts();
  void LoadProfile();
  void ChangeSymbol(const std::string& symbol);
  // Forward for the next-symbol command, back for the previous one.
  void StepSymbolInList(bool forward);
  // Whether the bound symbol has a profile: its tick modes offer the profile and its exchange is authorised.
  BOOL IsProfileAvailable() const;

  CStockKey* GetBoundKey() const { return m_pStockKey; }
  CFontSize& GetProfileFontSize() { return m_fontSize; }
  CF10QuoteWnd* GetQuoteWnd() const { return m_wndQuote.get(); }
  const std::string& GetProfileSymbolID() const { return m_strSymbol; }
  BOOL IsEmbedded() const { return m_bEmbedded; }
  // The pages the view showed for a symbol without a profile and while loading: the no-data page and the
  // loading page, each with the view's style sheet.
  std::string NoDataPage() const;
  std::string LoadingPage() const;
  int GetNoDataCount() const { return m_noDataCount; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A login-service notice (WM_KVS_NOTIFY): the command that the profile data changed reloads the profile;
  // TRUE when it did.
  BOOL OnProfileLoginNotify(int type, const void* record);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // ---- the embedding tick window's part (none for a stand-alone view) ----
  // The tick pane's shown symbol and its list text; FALSE without a pane.
  virtual BOOL GetPaneTarget(std::string* symbol, std::string* list) const;
  // Whether the tick pane shows the window's page now (a pane on a hidden tab does not).
  virtual BOOL IsPaneShown() const { return TRUE; }
  // The tick pane's font size and faces into the view's; FALSE without the pane's settings.
  virtual BOOL GetPaneFonts(CFontSize& fonts) const;
  // The window the focus goes to while the view itself is hidden.
  virtual CWnd* GetFocusOwner() const { return nullptr; }

  void ShowNoDataPage();
  void ShowLoadingPage();
  void RewriteDocumentLink(const std::string& symbol);
  void OnProfileDataNotify(int type, const void* record);
  void OnProfileReload();
  void OnProfileColors();
  void OnProfileFontCommand(UINT id);
  void OnAddToList();
  void RepaintStrip();

  std::unique_ptr<CKVHtmlCtrl> m_ownCtrl;
  std::unique_ptr<CF10QuoteWnd> m_wndQuote;
  // The bound symbol's key; stand-alone, the strip shows it, so it is subscribed and the service pushes the
  // symbol's trades whether or not another window shows the symbol.
  CStockkeyPoolMgr m_stripKeys;
  CStockKey* m_pStockKey = nullptr;  // in m_stripKeys
  std::string m_strPrevList;
  std::string m_strSymbol;
  BOOL m_bEmbedded = FALSE;
  int m_noDataCount = 0;
};
