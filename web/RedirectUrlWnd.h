#pragma once
// CRedirectUrlWnd: the hidden window that keeps the server's page map loaded for the whole run, so the HTML
// views can ask it where an old server link (an ".aspx" address with the query values A, B and C) leads now.
// The frame manager owns the one window. The map is asked asynchronously: the answer arrives when the page's
// script has run (a question asked while the map loads waits for it), and at once (the address itself) when
// no map was asked for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"
#include "web/HtmlExternalIdle.h"

class CKVHtmlCtrl;

class CRedirectUrlWnd : public CWnd, public CHtmlExternalIdle {
  DECLARE_DYNCREATE(CRedirectUrlWnd, CWnd)

  CRedirectUrlWnd();
  ~CRedirectUrlWnd() override;

  // Hidden, for the owner, with its own HTML control.
  BOOL CreateRedirectWnd(CWnd* owner);
  // Loads the page map unless it is the address loaded already.
  void NavigateRedirectPage(const std::string& url);
  const std::string& GetRedirectUrl() const { return m_strUrl; }
  BOOL IsMapLoaded() const { return m_loaded ? TRUE : FALSE; }
  // Asks the map's script function (getPageJSON or getPageUrl) with the values; answer gets the script's
  // text, or the address when there is no map, the map is not loaded or its script answers nothing.
  void AskPageMap(const std::string& function, const std::vector<std::string>& values, const std::string& url,
                  std::function<void(const std::string&)> answer);
  CKVHtmlCtrl* GetHtmlCtrl() const { return m_pHtmlCtrl.get(); }

  // ---- CHtmlExternal: the page's end and navigation and GetAppValue answer; the others do nothing ----
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string& url, int, const std::string&, const std::string&, const std::string&,
                        BOOL* cancel) override;
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;

 protected:
  void OnDestroy() override;

 private:
  struct Question {
    std::string function;
    std::vector<std::string> values;
    std::string url;
    std::function<void(const std::string&)> answer;
  };
  void Ask(const Question& question);

  std::unique_ptr<CKVHtmlCtrl> m_pHtmlCtrl;
  // Asked while the map loads; asked when it has loaded.
  std::vector<Question> m_waiting;
  std::string m_strUrl;
  bool m_loaded = false;
  // Lives as long as the window: a script answer that arrives after the window went finds it gone.
  std::shared_ptr<bool> m_alive;
};
