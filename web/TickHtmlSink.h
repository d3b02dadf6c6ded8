#pragma once
// CTickHtmlSink: the one HTML view of a tick pane that its web-page windows borrow in turn. It owns its HTML
// control, loads the server's page of the kind in force for the pane's symbol (URL item 7 with the page number
// and the symbol's type and sub type), styles it in the pane's font sizes and answers the page's whole script
// bridge as the HTML view does: live quotes and ticks, HTML data items, page values. What is the tick pane's
// own: the style sheet ("CSSTYPE"), the page's value "TickSubMode" kept in the pane's settings, its keys and
// wheel going to the pane, and the refusal page for a symbol whose exchange the user may not see.

#include <memory>
#include <string>

#include "tick/TickHtmlSinkBaseWnd.h"
#include "web/HtmlViewWnd.h"

class CTickModeData;
class CTickPaneWnd;

class CTickHtmlSink : public CHtmlViewWnd, public ITickHtmlSink {
  DECLARE_DYNCREATE(CTickHtmlSink, CHtmlViewWnd)
  CTickHtmlSink();
  ~CTickHtmlSink() override;

  // ---- the module window ----
  // Loads the page of m_nTickSubMode for the pane's symbol (or the refusal page).
  void InitialUpdate() override;
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  BOOL GetSymbol(std::string& out) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // ---- the HTML view ----
  BOOL HasSymbolArea(const std::string& /*symbol*/) const override { return TRUE; }
  void ResizeHtmlCtrl(int cx, int cy) override;
  // The symbol text is the pane's: the page is loaded again when the pane is shown.
  void ShowSymbolPage(const std::string& symbol) override;
  BOOL OpenInPageDocument(const std::string& url, BOOL swapScheme, BOOL recordHistory) override;

  // ---- the sink's own ----
  void DrawContent(CDC* dc, int scale) override;
  virtual LRESULT OnColorsChanged();
  virtual LRESULT OnReload();
  virtual void OnFontSizeCommand(UINT id);
  // The scale that fits the sink's picture on a printer page of that size, at least 1.
  static int ScaleForPrint(int pageWidth, int pageHeight, int cx, int cy);
  // Whether the page symbol may be shown: not empty, and its exchange authorised.
  BOOL IsSymbolAuthorized() const;
  BOOL IsLoaded() const { return m_bLoaded; }
  // The address of the page for the pane's symbol (its read id where it has one, which becomes the page
  // symbol); empty when the configuration, the pane or the symbol gives none.
  std::string BuildPageUrl();
  const CFontSize& GetFontSize() const { return m_fontSize; }

  // ---- ITickHtmlSink ----
  CWnd* GetSinkWnd() override { return this; }
  CKVHtmlCtrl* GetSinkCtrl() const override { return m_pHtmlCtrl; }
  void SetTickSubMode(int page) override { m_nTickSubMode = page; }
  int GetTickSubMode() const override { return m_nTickSubMode; }
  void ApplyPaneFont() override;
  void SetControlNoFocus(BOOL noFocus) override;
  BOOL GetControlNoFocus() const override;
  void ReleaseSinkPageData() override { ReleasePageData(); }
  void UpdateSinkColorSetName() override { UpdateColorSetName(); }
  const std::string& GetLoadedPage() const override { return m_loadedPage; }

  // ---- the bridge, where the sink differs from the HTML view ----
  void OnTitleChange(const std::string& url, const std::string& title) override;
  void SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) override;
  void GetViewSize(std::string& out) override;
  void OnProgressChange(int /*progress*/, int /*progressMax*/) override {}
  void OnDocumentComplete(const std::string& url) override;
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;
  void SetHostValue(const std::string& name, const std::string& value) override;
  void GetHostValue(const std::string& name, std::string& out) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  // The tick pane above the sink (through the window that holds it); null outside one.
  CTickPaneWnd* GetOwnerPane() const;
  CTickModeData* GetPaneSettings() const;
  std::string GetPaneSymbol() const;
  void BuildCss() { RebuildCss(); }
  void ShowBlankPage();
  void ShowNotAuthorizedPage();
  // Draws the control's picture into the DC, offset by the control's place in the sink.
  BOOL PrintControl(CDC* dc, int scale);

  std::unique_ptr<CKVHtmlCtrl> m_ownCtrl;
  int m_nTickSubMode;
  BOOL m_bLoaded = FALSE;
  // The program's own page (the refusal) is shown: a restyle makes it again rather than telling a page.
  BOOL m_bRefusal = FALSE;
  std::string m_loadedPage;
};
