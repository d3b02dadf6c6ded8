#pragma once
// CKVHtmlCtrl: the HTML control the main frame keeps for each workspace and its HTML views borrow in turn. It
// shows web pages and HTML text, reports the top-level page's events to its host (IHtmlCtrlHost), and offers a
// trusted page (CHtmlTrustGate) the host's operations as methods of window.external, each answering a
// promise. Only trusted pages get the user's cookies and the control's extra request headers. The page's
// title and markup are kept as the page last reported them, so the host reads them without waiting.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/HtmlCtrlHost.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CWebBrowser;

class CKVHtmlCtrl : public CWnd {
 public:
  CKVHtmlCtrl();
  ~CKVHtmlCtrl() override;

  BOOL Create(CWnd* parent, UINT id, const CRect& rect);

  // The host the control reports to and calls for the page (not owned); null detaches. ReturnHandler detaches
  // too: the control then answers the page's calls with null itself.
  void SetHtmlExternal(IHtmlCtrlHost* host);
  IHtmlCtrlHost* GetHtmlExternal() const { return m_host; }
  void ReturnHandler();

  // Opens an address (headers: "Name: value" lines; post data makes it a POST of its first postLength
  // bytes). flags and target are the callers' navigation options; the page always opens in this control.
  BOOL Navigate(const std::string& url, DWORD flags, const std::string& target, const std::string& headers,
                const std::string& postData, DWORD postLength);
  BOOL Navigate2(const std::string& url);
  // Shows HTML text; with a base, relative addresses resolve against it and the base decides its trust.
  BOOL SetHtmlText(const std::string& html, const std::string& baseUrl = std::string());
  // Shows HTML text that others delivered (a data service's block) read-only: none of its scripts runs, not now
  // and not in a page it leads to, so it reaches nothing of the host whatever its base. With a base its
  // relative addresses (its pictures) resolve against it. The control's pages stay so until SetHtmlText
  // or a navigation of the program's shows another.
  BOOL SetStaticHtml(const std::string& html, const std::string& baseUrl = std::string());
  // Whether the control's pages may load anything from outside the program (pictures, styles, frames of http,
  // https, ftp or file addresses); on at first.
  void SetOutsideLoads(BOOL allow);
  // Links the user follows are told to the parent instead of loading, so the page stays in place: a symbol
  // link (an address of kHtmlSymbolLinkPrefix) as WM_HTMLCTRL_SYMBOL_LINK with its code, any other as
  // WM_HTMLCTRL_URL_LINK with its address.
  void SetNoticeParent(BOOL notice);
  BOOL GetNoticeParent() const { return m_noticeParent; }
  // The address of a symbol link to the code (escaped for an attribute).
  static std::string SymbolLinkAddress(const std::string& code);
  BOOL Refresh();
  BOOL Stop();

  // Extra request headers ("Name: value" lines) sent with every request to a trusted host from now on.
  void SetHeader(const std::string& headers);
  const std::string& GetHeader() const { return m_headers; }
  // The cookies of the program's store for an address, as a "Cookie:" value: set once at start-up.
  static void SetCookieSource(std::function<std::string(const std::string& url)> source);

  void SetDomain(const std::string& domain) { m_domain = domain; }
  const std::string& GetDomain() const { return m_domain; }
  void Set3DBorder(int border) { m_border = border; }
  // Scroll bars shown or hidden, the scroll type and the scroll bars' colour style: applied at the next
  // re-layout (WM_HTMLCTRL_RELAYOUT) and after every load.
  void SetScroll(BOOL scroll) { m_scroll = scroll; }
  void SetCustomScrollType(int type) { m_scrollType = type; }
  void SetScrollBarColor(int style);
  // Scroll bars shown even when the page fits (vertical, horizontal), as read-only panels keep their width.
  void SetMustHaveScroll(BOOL vertical, BOOL horizontal);
  // The scroll bars' colours of a colour style (0 to 5; another style takes 0's): the thumb and the track.
  struct ScrollBarColors {
    const char* thumb;
    const char* track;
  };
  static ScrollBarColors GetScrollBarColors(int style);
  BOOL GetScroll() const { return m_scroll; }
  int GetCustomScrollType() const { return m_scrollType; }
  void SetbFilterKeyboard(BOOL filter) { m_filterKeyboard = filter; }
  BOOL GetbFilterKeyboard() const { return m_filterKeyboard; }
  BOOL MoveScrollBar(int position, BOOL vertical);
  // Scrolls the page as a vertical scroll bar's code asks (SB_LINEUP to SB_BOTTOM); WM_VSCROLL does the same.
  // FALSE for another code or without a page.
  BOOL ScrollPage(UINT code);
  // The scroll code of a scrolling key (Page Up, Page Down, Up, Down); FALSE for any other key.
  static BOOL KeyScrollCode(UINT key, UINT* code);
  void ClearScrollInfo();

  // Calls the page's script function of that name with the texts as string arguments, when the page defines
  // it; FALSE without a name or a page. Calls run in the order they were made.
  BOOL FireEvent(const std::string& name, const std::vector<std::string>& args);
  // The text of the first element of a tag name, and the page's body markup, as the page last reported them.
  BOOL GetHtmltagContent(const std::string& tag, std::string& text) const;
  BOOL GetHtmlBody(std::string& text) const;
  std::string GetUrl() const;
  std::string GetTitle() const { return m_title; }

  // The page takes the focus; a page taking it, or a click into it (also one that takes no focus), posts
  // WM_HTMLCTRL_SETFOCUS to the parent.
  void SetFocusToDocument();
  // Whether the page takes the keyboard focus; a control set to take none gives the focus up at once.
  void SetTakeFocus(BOOL take);
  BOOL GetTakeFocus() const;
  void SetNoFocus(BOOL noFocus) { SetTakeFocus(noFocus ? FALSE : TRUE); }
  // A control that takes no keys: a key pressed while its page has the focus never reaches the page (the windows
  // around it are offered the key first, as always).
  void SetNoKeyDown(BOOL noKeys) { m_noKeyDown = noKeys; }
  BOOL GetNoKeyDown() const { return m_noKeyDown; }
  // The characters typed in the page are first offered to the windows around it (WM_CHAR in their
  // PreTranslateMessage); one they take never reaches the page.
  void SetOfferCharacters(BOOL offer);
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL Copy();
  BOOL SelectAll();
  // Whether text of the page is selected now.
  BOOL IsSelectedNow() const;
  // Without a menu of its own the engine's menu never opens: a right click is told to the parent instead, on a
  // symbol link as WM_HTMLCTRL_SYMBOL_MENU, elsewhere as WM_CONTEXTMENU (kHtmlMenuKindSelection over selected
  // text, else the control's handle). The engine's menu is the default.
  void SetContextMenu(BOOL own);
  // The document's laid-out width and height in pixels; FALSE before the page has a size.
  BOOL GetHtmlDocSize(CSize* size) const;
  // Prints the page through the engine to a PDF file with the header and footer texts on every page; done says
  // whether the file was written. FALSE (done not called) without a page.
  BOOL PrintToPdf(const std::string& path, const std::string& header, const std::string& footer,
                  std::function<void(BOOL written)> done);
  // Draws the page as it shows into a DC at a scale (printing, pictures); FALSE without a page picture.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);
  // Runs a script in the page, done gets its result as text; for the control's own users and their tests.
  BOOL RunScript(const std::string& script, std::function<void(const std::string& result)> done);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::string Call(const std::string& method, const std::string& argumentsJson);
  void Relayout();
  void ShowPageScripts(BOOL run);
  void TakeSnapshot();

  std::unique_ptr<CWebBrowser> m_browser;
  IHtmlCtrlHost* m_host = nullptr;
  std::string m_headers;
  std::string m_domain;
  int m_border = 0;
  BOOL m_scroll = TRUE;
  int m_scrollType = 0;
  int m_scrollColor = -1;  // no colour style: the engine's own bars
  BOOL m_mustScrollV = FALSE;
  BOOL m_mustScrollH = FALSE;
  BOOL m_noKeyDown = FALSE;
  BOOL m_noticeParent = FALSE;
  BOOL m_filterKeyboard = FALSE;
  std::string m_title;
  std::string m_markup;  // the page's markup at its last load
  std::string m_body;
};
