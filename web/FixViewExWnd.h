#pragma once
// CFixViewExWnd: the fixed-page view (module 22) whose template reaches a few operations of the program through
// window.external: a symbol's page function, whether its workspace is active, clearing an HTML data item and
// opening a page link; every other operation does nothing. The template comes from the login's data service
// and is shown with the login's HTML server as its base, so the trust gate lets its scripts reach the bridge.

#include <string>

#include "web/FixViewWnd.h"
#include "web/HtmlExternalIdle.h"

class CFixViewExWnd : public CFixViewWnd, public CHtmlExternalIdle {
  DECLARE_DYNCREATE(CFixViewExWnd, CFixViewWnd)
  // The symbol type whose page functions the bridge posts, and the main frame's functions it posts.
  static constexpr int kPageFunctionSymbolType = 31;
  static constexpr int kFunctionSubTypeOne = 31;
  static constexpr int kFunctionOtherSubType = 32;

  // The view names no symbol of its own to the frame.
  BOOL GetSymbol(std::string& out) override;
  // A posted command comes back to the view itself.
  BOOL PostCommand(int command) override;
  BOOL CreateHtmlCtrl() override;

  // ---- the bridge ----
  void PostPageFunction(const std::string& text, char mode) override;
  void IsActiveWorkspace(int* result) override;
  void ClearHtmlDataItem(const std::string& service, const std::string& key, const std::string& param) override;
  void OpenPageLink(const std::string& link) override;
  void OnDocumentComplete(const std::string& url) override;

 protected:
  BOOL SetTemplateHtml(const std::string& page) override;
};
