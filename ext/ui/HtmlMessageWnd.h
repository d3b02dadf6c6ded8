#pragma once
// CHtmlMessageWnd: the child window in which dialogs show a broker's notice, warning or signed-in page as HTML
// text or as a web address. The page gets no way into the program (no script bridge); a link the user follows
// opens in the desktop's browser when it is an http or https address, and nothing happens for any other.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CWebBrowser;

class CHtmlMessageWnd : public CWnd {
 public:
  CHtmlMessageWnd();
  ~CHtmlMessageWnd() override;

  // Creates the window as a child of parent with its browser view filling it; FALSE when either cannot be made.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Shows HTML text.
  BOOL SetHtmlText(const std::string& html);
  // Opens a web address; headers ("Name: value" lines, CR LF separated) go with the request, and post data makes
  // it a POST. Headers and post data identify the user, so they travel only to https addresses: FALSE (nothing
  // loaded, a line logged) for any other address that would carry them.
  BOOL SetHtmlUrl(const std::string& url, const std::string& headers = std::string(),
                  const std::string& postData = std::string());

  // What the window was last asked to show: the HTML text, or the address (empty for the other one).
  const std::string& GetShownHtml() const { return m_html; }
  const std::string& GetShownUrl() const { return m_url; }

  // The end of each load (TRUE: loaded), and a script run in the page with its result as text: for the
  // window's owner to follow what is shown.
  void SetLoadHandler(std::function<void(BOOL loaded)> handler);
  BOOL RunScript(const std::string& script, std::function<void(const std::string& result)> done);

  // A link the user followed: handed to the desktop's browser when it is an http or https address, refused
  // (and logged) otherwise. TRUE when the desktop took it.
  static BOOL OpenLink(const std::string& url);

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<CWebBrowser> m_browser;
  std::string m_html;
  std::string m_url;
};
