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

class CDC;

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

  // Whether the page's own scripts run (its script elements, handlers and script addresses); on at first. Off,
  // RunScript still runs the program's scripts, in a world of their own over the page's document.
  void SetPageScripts(BOOL run);
  BOOL GetPageScripts() const { return m_pageScripts ? TRUE : FALSE; }

  // Runs a script in the page; done receives its result as text (empty for none).
  BOOL RunScript(const std::string& script, std::function<void(const std::string& result)> done);

  // Engine events of the top-level page only (a frame inside it reports nothing): the title, the load's progress,
  // a navigation about to start and the end of a load, each with the page's address; and the page taking the
  // keyboard focus (a click or a tab into it, or FocusPage).
  struct PageEvents {
    std::function<void(const std::string& url, const std::string& title)> titleChanged;
    std::function<void(int progress, int progressMax)> progressChanged;
    std::function<void(const std::string& url)> beforeNavigate;
    std::function<void(const std::string& url)> documentComplete;
    std::function<void()> focusTaken;
    // A mouse button went down inside the page, whether or not the page takes the focus.
    std::function<void()> pressed;
  };
  void SetPageEvents(PageEvents events);
  // The top-level page's address; for HTML text, the base it was given (empty without one).
  std::string GetUrl() const;

  // The guarded bridge: one object on the channel, offered only to top-level pages the gate accepts. For such a
  // page the channel and pageScript (run at document creation in the top frame) are installed before the page
  // starts; every other page gets neither, and the
  // decision is taken again at each top-level navigation. Each call is judged again against the page's address
  // at the time of the call: a page no longer trusted gets null and the call is never made. A call answers the
  // handler's text (JSON) to the page's promise, in call order; the first refused call of each address is told
  // to refused. pageScript runs as the body of a function of one argument, call(method, args), which answers
  // a promise of the handler's answer (args an array). A control has either this bridge or SetBridge's.
  using TrustGate = std::function<bool(const std::string& url)>;
  using GuardedCall = std::function<std::string(const std::string& method, const std::string& argumentsJson)>;
  using RefusalHandler = std::function<void(const std::string& url)>;
  BOOL SetGuardedBridge(const std::string& name, const std::string& pageScript, TrustGate gate, GuardedCall call,
                        RefusalHandler refused);

  // Headers added to each request of the page (its own resources included); the source is asked per address.
  using RequestHeaderSource = std::function<HttpHeaders(const std::string& url)>;
  void SetRequestHeaderSource(RequestHeaderSource source);
  // Whether the page may load anything from outside the program (addresses of http, https, ftp, file and web
  // sockets: pictures, styles, frames, the page itself); on at first. Off, every such request is refused, so text
  // that others delivered shows what it holds and reaches nobody.
  void SetOutsideLoads(BOOL allow);

  // Keys pressed in the page are first offered to this window and the windows around it (PreTranslateMessage,
  // as the message loop offers its windows' keys): a key one of them takes never reaches the page.
  // With characters offered, a key that types a character and that no window took is offered again as the
  // character (WM_CHAR, its UTF-16 code), as the message loop offers the character a key makes; a character one of
  // them takes never reaches the page. Off by default: the page's fields type their characters themselves.
  void SetOfferCharacters(BOOL offer) { m_offerCharacters = offer != FALSE; }
  BOOL GetOfferCharacters() const { return m_offerCharacters ? TRUE : FALSE; }

  // The engine's own commands on the page, and the keyboard focus into it.
  enum class PageAction { Copy, SelectAll, Reload, Stop };
  BOOL TriggerAction(PageAction action);
  // Whether text of the page is selected now, as the engine last told it.
  BOOL HasSelection() const;
  // The page's laid-out size in pixels, as the engine last told it; FALSE without a page or a size yet.
  BOOL GetContentsSize(CSize* size) const;

  // A right click in the page: the link under it (empty for none), whether text is selected, the screen point.
  struct ContextRequest {
    std::string link;
    BOOL selection = FALSE;
    CPoint screen;
  };
  using ContextHandler = std::function<void(const ContextRequest& request)>;
  // With a handler the engine's own menu never opens: the handler decides what a right click does. Null gives
  // the engine's menu back.
  void SetContextHandler(ContextHandler handler);
  void FocusPage();
  // Whether the page may take the keyboard focus (a click or a tab into it); a page that may not gives it up.
  void SetTakesFocus(BOOL takes);
  BOOL TakesFocus() const;

  // A server certificate (a PEM file) the program trusts although no authority signed it, as a broker's own
  // loopback service: a page of 127.0.0.1 or localhost whose server presents exactly this certificate loads;
  // the same certificate under any other host name, and any other certificate the engine finds fault with, is
  // refused as before. FALSE when the file holds no certificate.
  static BOOL TrustServerCertificate(const std::string& pemFile);
  static void ForgetTrustedCertificates();

  // A text as a script's string literal (JSON quoting), so no outside text ever becomes script code.
  static std::string ScriptText(const std::string& text);

  // Prints the page to a PDF file, the header text at the top and the footer text at the bottom of every page;
  // done says whether the file was written.
  BOOL PrintToPdf(const std::string& path, const std::string& header, const std::string& footer,
                  std::function<void(BOOL written)> done);
  // Draws the page as it shows into a DC, each pixel scale times larger, its top-left corner at (dx, dy); FALSE
  // without a DC, a scale, a size or a picture of the page.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  bool m_takesFocus = true;
  bool m_pageScripts = true;
  bool m_offerCharacters = false;
};
