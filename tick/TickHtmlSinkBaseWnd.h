#pragma once
// CTickHtmlSinkBaseWnd: a tick window that shows a page of the broker's HTML server for the pane's symbol in the
// pane's one shared HTML control (the sink). The window that is shown borrows the sink: it becomes the sink's
// parent and loads the page of its kind (URL item 7 of the menu configuration, with the kind's page number and
// the symbol's type and sub type). Every kind of the class is offered; the server answers for the symbol, and a
// symbol whose exchange the user may not see gets the refusal page. The kind's name shows only while no page
// covers the window.

#include <string>
#include <vector>

#include "ext/ui/HtmlCtrlHost.h"
#include "tick/TickChildWnd.h"

class CKVHtmlCtrl;

// While it holds the sink the window is the control's host: a page that asks for the program's style sheet
// (EnableCss, then GetAppValue "CSSTYPE") gets the colour scheme's style text in the pane's font sizes and is told
// ("OnSetCSS") to fetch it again when the pane's fonts or colours change; its value "TickSubMode" (SetHostValue,
// GetHostValue) is kept in the pane's settings. Every other call of the page answers null.
class CTickHtmlSinkBaseWnd : public CTickKindPlaceholderWnd, public IHtmlCtrlHost {
  DECLARE_DYNCREATE(CTickHtmlSinkBaseWnd, CTickKindPlaceholderWnd)
  CTickHtmlSinkBaseWnd() = default;

  // The server's page number of a kind; 0 for a kind without one.
  static int GetTickSubMode(int kind);
  static constexpr int kPageUrlItem = 7;
  BOOL IsAvailable() override { return TRUE; }

  // The pane's sink (not owned); the pane hands it over when it has made it.
  void SetSharedHtmlView(CKVHtmlCtrl* sink) { m_sink = sink; }
  // The owner pane's sink (the one handed over without a pane); null without either.
  CKVHtmlCtrl* GetSharedHtmlView();

  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // A character typed in the page goes to the pane's tool-key test: TRUE (kept from the page) for the pane's key.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The address of the kind's page for the pane's symbol; FALSE (empty) without a pane, a key, an authorised
  // exchange, the URL item or a web address after the macros.
  BOOL BuildPageUrl(std::string& url);
  // Whether the sink is this window's now.
  BOOL HoldsSink() const;
  // The page last asked for: its address, or the refusal page's text.
  const std::string& GetLoadedPage() const { return m_loaded; }
  // The style sheet the pages get: the scheme's style text, its font macros in the pane's sizes.
  std::string BuildCss() const;

  // ---- IHtmlCtrlHost ----
  void OnTitleChange(const std::string& /*url*/, const std::string& /*title*/) override {}
  void OnProgressChange(int /*progress*/, int /*progressMax*/) override {}
  // The page the window asked for is there (or failed): the control, hidden while it loaded, shows again.
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string& /*url*/) override { m_cssEnabled = FALSE; }
  std::string OnScriptCall(int slot, const std::string& method, const std::vector<std::string>& args) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  // The sink is the pane's: it goes back to the pane rather than down with this window.
  void OnDestroy() override;

 private:
  // Loads the kind's page into the sink this window holds, or the refusal page.
  void LoadPage();
  void ShowRefusal();
  // The page held takes the pane's colours and font sizes again.
  void Restyle();
  void ReturnSink();

  CKVHtmlCtrl* m_sink = nullptr;
  BOOL m_savedNoFocus = TRUE;
  BOOL m_cssEnabled = FALSE;
  std::string m_loaded;
  BOOL m_refused = FALSE;
};
