#pragma once
// CHtmlViewWnd: the module window that shows a web page inside a page document. It borrows the HTML control of
// its main frame's current workspace, navigates it with the program's macros, cookies and headers (old server
// links through the page map), answers the page's script bridge (live quotes and ticks, its context, the
// HTML data store, its side menu) and tells the page of quote changes, colour and font changes and the login.
// It ties the page to the document: title, page address, recent list, and the symbol of the page.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/HtmlView.h"
#include "web/HtmlExternal.h"
#include "web/HtmlPageQuotes.h"

class CDLProgressDlg;
class CHtmlMenuData;
class CKVHtmlCtrl;
class CMainFrame;

class CHtmlViewWnd : public CChildViewWnd, public CHtmlExternal, public IHtmlView {
  DECLARE_DYNCREATE(CHtmlViewWnd, CChildViewWnd)

  CHtmlViewWnd();
  ~CHtmlViewWnd() override;

  // ---- CChildViewWnd ----
  void InitialUpdate() override;
  BOOL GetSymbol(std::string& out) override;
  BOOL PostCommand(int command) override;
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  // A view shown again takes the workspace's control back from the view that borrowed it meanwhile and shows
  // its page again; a hidden one ends its live data.
  void OnViewShow(BOOL shown) override;
  // The keys of the page, before the page gets them: the module window's rules, then, while a page is shown,
  // the function keys of keyboard type 1 (the numeric pad's minus and plus, F7, F8 and the rest of the table).
  BOOL PreTranslateMessage(MSG* msg) override;

  // ---- the view's own operations, in the order subclasses override them ----
  BOOL HasSymbolArea(const std::string& symbol) const override;
  virtual void ResizeHtmlCtrl(int cx, int cy);
  virtual void OnPageListID(const std::string& /*text*/) {}
  virtual void ShowSymbolPage(const std::string& symbol);
  // Makes the document the document of a new web page; TRUE when it did.
  virtual BOOL OpenInPageDocument(const std::string& url, BOOL swapScheme, BOOL recordHistory);

  // ---- what other parts call ----
  void NavigatePage(const std::string& url, BOOL swapScheme, BOOL recordHistory, BOOL mapUrl);
  // One navigation of the control; with mapUrl an old server link goes through the page map first, whose
  // answer the navigation waits for (kPageMapWaitMs at most, never in a nested loop). A newer navigation of
  // the view replaces one still waiting.
  void NavigateTo(const std::string& url, const std::string& headers, BOOL mapUrl);
  void FireScript(const std::string& name, const std::vector<std::string>& args = {});
  void ReleaseHtmlData();
  void ClearHtmlData();
  void RebuildCss();
  void UpdateColorSetName();
  const std::string& GetCss() const { return m_strCss; }
  const std::string& GetColorSetName() const { return m_strColorSetName; }
  void ExecMenuCommand(const std::string& text);
  void ShowMenuXml();
  void ShowMenuSelection();
  void OpenSymbolView(const std::string& command, const std::string& symbol);
  // Downloads the address into the program's own temporary folder through the view's download dialog; TRUE when
  // the dialog ended with IDOK. FALSE (logged) without the dialog or while it runs an earlier download.
  BOOL DownloadToTemp(const std::string& url);
  // Print and print preview of the page through the page view's print road.
  BOOL PrintPage();
  BOOL PrintPreviewPage();
  void ApplyKeyboardFilter();
  // Removes the part from the first "|" up to (not including) the first "&c".
  static void StripLinkTail(std::string& url);
  // The values A, B and C of an old server link's query, upper-cased, and whether it had several parameters.
  static std::vector<std::string> OldLinkValues(const std::string& url, int* parameterCount);
  // The page's "V2SetMenuType" command: the entry to select, the menu type and the menu key, in that order in
  // its "param" array, each one the page gave as a text. False for a text that is no JSON object.
  struct MenuTypeRequest {
    std::optional<std::string> selection;
    std::optional<std::string> menuType;
    std::optional<std::string> menuKey;
  };
  static bool ReadMenuTypeRequest(const std::string& text, MenuTypeRequest* request);
  // The page map's answer for an old server link: the page's server path ("url") and whether the page comes
  // with the help pane ("hMenu"). False when it names no path.
  struct PageMapAnswer {
    std::string path;
    bool withHelp = false;
  };
  static bool ReadPageMapAnswer(const std::string& text, PageMapAnswer* answer);

  CKVHtmlCtrl* GetHtmlCtrl() const { return m_pHtmlCtrl; }
  CHtmlPageQuotes& PageQuotes() { return m_quotes; }
  BOOL IsCssEnabled() const { return m_bCssEnabled != 0 ? TRUE : FALSE; }
  BOOL IsMenuShown() const { return m_bMenuShown != 0 ? TRUE : FALSE; }
  const std::string& GetViewUrl() const { return m_strUrl; }
  const std::string& GetSymbolID() const { return m_strSymbolID; }
  const std::string& GetPrevSymbol() const { return m_strPrevSymbol; }
  const std::string& GetNextSymbol() const { return m_strNextSymbol; }

  // ---- IHtmlView ----
  void NavigatePage(const std::string& address) override { NavigatePage(address, FALSE, FALSE, TRUE); }
  std::string GetPageUrl() const override { return m_strPageUrl; }
  int GetNavigateCount() const override { return m_nNavigateCount; }
  void ReleasePageData() override;
  void ReleaseLiveData(BOOL keep) override;
  void ReloadPage() override;
  int GetLoadCount() const override { return m_loadCount; }
  void DrawToDC(CDC* dc, int scale) override;

  // ---- CHtmlExternal ----
  void OnTitleChange(const std::string& url, const std::string& title) override;
  void SetPageContext(const std::string& area, const std::string& symbolId, const std::string& mode) override;
  void QuerySymbol(const std::string& kind, const std::string& a, const std::string& b, std::string& out) override;
  void PostPageFunction(const std::string& text, char mode) override;
  void OpenChartPage(const std::string& symbols, char kind) override;
  void AddSymbolsToGroup(const std::string& symbols, const std::string& unused) override;
  void SetSymbolBoxText(const std::string& text) override;
  void SetWorkspaceValues(const std::string& value0, const std::string& value1, const std::string& value2) override;
  void GetWorkspaceValue(int n, std::string& out) override;
  void SetNeighbourSymbols(const std::string& previous, const std::string& next) override;
  void GetViewSize(std::string& out) override;
  void OnProgressChange(int progress, int progressMax) override;
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string& url, int flags, const std::string& targetFrame,
                        const std::string& postData, const std::string& headers, BOOL* cancel) override;
  void IsActiveWorkspace(int* result) override;
  void ShowSymbolMenu(const std::string& symbol) override;
  void SetWorkspaceText(const std::string& name, const std::string& value) override;
  void GetWorkspaceText(const std::string& name, std::string& out) override;
  void OnWriteLog(const std::string& text) override;
  void GetHtmlData(const std::string& service, const std::string& key, const std::string& param,
                   std::string& out) override;
  void AddHtmlData(const std::string& service, const std::string& key, const std::string& param) override;
  void RemoveHtmlData(const std::string& service, const std::string& key, const std::string& param) override;
  void ClearHtmlDataItem(const std::string& service, const std::string& key, const std::string& param) override;
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;
  void EnableCss(int a, int b) override;
  void OpenPageLink(const std::string& link) override;
  void OpenPageSpec(const std::string& text) override;
  void HostCallA(const std::string&, const std::string&, const std::string&) override {}
  void HostCallB(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void RegValueExists(const std::string& path, int* result) override;
  void DownloadFile(const std::string& unused, const std::string& url, const std::string& mode, int* result) override;
  void RefreshLayout() override;
  BOOL SubscribeQuotes(const std::string& ids) override;
  BOOL SubscribeTick(const std::string& symbol, const std::string& tickIds) override;
  void UnsubscribeQuotes() override;
  void UnsubscribeTick(const std::string& symbol, const std::string& unused) override;
  BOOL ReadQuoteText(const std::string& ids, const std::string& fields, std::string& out) override;
  BOOL ReadTickText(const std::string& symbol, const std::string& fields, const std::string& tickInfo,
                    std::string& out) override;
  void OpenTemplatePage(const std::string& text) override;
  void HostCallC(const std::string&, const std::string&, const std::string&) override {}
  void HostCallD(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void GetUserSymbolLists(const std::string& unused, std::string& out) override;
  void GetHoldings(const std::string& account, std::string& out) override;
  void SetPaneListID(const std::string& text) override { OnPageListID(text); }
  void HostCallE(const std::string&) override {}
  void SetHostValue(const std::string&, const std::string&) override {}
  void GetHostValue(const std::string&, std::string&) override {}
  void RequestMenu(const std::string& menuKey, const std::string& menuType) override;
  void SetMenuXml(const std::string& xml) override;
  void SetMenuReplaceRules(const std::string& rules) override;
  void SetMenuSelection(const std::string& code) override;
  void GetSymbolName(const std::string& symbolId, std::string& out) override;
  void SetSymbolPageMap(const std::string& list) override;
  BOOL SubscribeQuotesJson(const std::string& json) override;
  BOOL SubscribeTickJson(const std::string& json) override;
  void EndQuoteList() override;
  void HostCallF(const std::string&, const std::string&) override {}
  BOOL ReadQuoteJson(const std::string& json, std::string& out) override;
  BOOL ReadTickJson(const std::string& json, std::string& out) override;
  BOOL ExecCommand(const std::string& name, const std::string& arg, const std::string& unused) override;
  void SaveHtmlData(const std::string& key, const std::string& value) override;
  void LoadHtmlData(const std::string& key, std::string& out) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

  CMainFrame* GetOwnerFrame() const;
  // Takes the workspace's control over: the view becomes its host and its parent.
  void TakeHtmlCtrl();
  void OnHqDataNotify(int type, const void* record);
  // A changed HTML data item (notification 39): fetched again into the cache and told to the page when the view
  // subscribed it; TRUE when it did.
  BOOL OnHtmlDataNotify(const void* record);
  void OnLoginNotify(int type, const void* record);
  void OnFontSizeCommand(UINT id);
  void OnColorsChanged();
  void OnPaneReload();
  std::string Expand(const std::string& text, const std::string& symbol = std::string()) const;
  void StartNavigation(const std::string& address, const std::string& headers);

  CKVHtmlCtrl* m_pHtmlCtrl = nullptr;  // the workspace's, not owned
  int m_nNavigateCount = 0;
  int m_loadCount = 0;
  std::string m_strUrl;
  std::string m_strPageUrl;
  std::string m_strTitle;
  std::string m_strArea;
  std::string m_strSymbolID;
  std::string m_strMode;
  std::string m_strPrevSymbol;
  std::string m_strNextSymbol;
  std::string m_strCss;
  CFontSize m_fontSize;
  std::string m_strColorSetName;
  int m_bCssEnabled = 0;
  // 1 once the page handed over a menu or chose an entry of one.
  int m_bMenuShown = 0;
  CHtmlPageQuotes m_quotes;
  std::unique_ptr<CHtmlMenuData> m_pMenuData;
  // The dialog of the page's downloads (null when it could not be made).
  std::unique_ptr<CDLProgressDlg> m_pDownloadDlg;
  std::map<std::string, std::string> m_mapSymbolPage;
  // The page's HTML data items by "[service][key][param]", with the text last fetched.
  struct HtmlDataItem {
    std::string service, key, param;
    bool cached = false;
    std::string cache;
  };
  std::map<std::string, HtmlDataItem> m_htmlData;
  BOOL m_notifyRegistered = FALSE;
  // The navigation waiting for the page map: its number (a newer one replaces it), address and headers.
  int m_pendingNavigation = 0;
  std::string m_pendingUrl;
  std::string m_pendingHeaders;
  // Lives as long as the view: an answer of the page map that arrives after the view went finds it gone.
  std::shared_ptr<CHtmlViewWnd*> m_self;
};
