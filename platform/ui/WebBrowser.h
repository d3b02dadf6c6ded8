#pragma once
// The browser control of the HTML panes, pages and dialogs: a child window that shows HTML text or a web address,
// runs scripts, offers the page a script bridge object (the page calls window.<name>.call(method, argument)) and
// prints what it shows to a PDF file with a header and a footer on every page. Program code sees no browser
// engine: the control lives on Qt WebEngine inside the window layer.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CWebBrowser : public CWnd {
 public:
  CWebBrowser();
  ~CWebBrowser() override;

  BOOL CreateBrowser(CWnd* parent, UINT id, const CRect& rect);

  // Shows HTML text (relative addresses resolve against baseUrl) or opens an address. The load ends later: the
  // load handler says how (TRUE: loaded).
  BOOL LoadHtml(const std::string& html, const std::string& baseUrl = std::string());
  BOOL Navigate(const std::string& url);
  // Opens an address with request headers; with post data the request is a POST carrying it.
  using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
  BOOL NavigateRequest(const std::string& url, const HttpHeaders& headers, const std::string& postData);
  using LoadHandler = std::function<void(BOOL loaded)>;
  void SetLoadHandler(LoadHandler handler);
  std::string GetTitle() const;

  // The script bridge: an object the page's scripts reach as window.<name> once the page has loaded; each
  // call(method, argument) of the page reaches the handler on the window's thread. Pages of a control that
  // never sets one get no channel to the program at all.
  using BridgeHandler = std::function<void(const std::string& method, const std::string& argument)>;
  BOOL SetBridge(const std::string& name, BridgeHandler handler);

  // Links the user follows (a click, a form, a script opening a window or a new tab): while a handler is set
  // the view never goes there itself; the handler gets the address instead. Loads asked by the program
  // (LoadHtml, Navigate) and the page's own frames are not links. An empty function lets links load again.
  using LinkHandler = std::function<void(const std::string& url)>;
  void SetLinkHandler(LinkHandler handler);

  // Runs a script in the page; done receives its result as text (empty for none).
  BOOL RunScript(const std::string& script, std::function<void(const std::string& result)> done);

  // Prints the page to a PDF file, the header text at the top and the footer text at the bottom of every page;
  // done says whether the file was written.
  BOOL PrintToPdf(const std::string& path, const std::string& header, const std::string& footer,
                  std::function<void(BOOL written)> done);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
