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
#include "web/HtmlExternal.h"

class CKVHtmlCtrl;

class CRedirectUrlWnd : public CWnd, public CHtmlExternal {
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

  // ---- CHtmlExternal: only GetAppValue answers; the other operations do nothing ----
  void OnTitleChange(const std::string&, const std::string&) override {}
  void SetPageContext(const std::string&, const std::string&, const std::string&) override {}
  void QuerySymbol(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void PostPageFunction(const std::string&, char) override {}
  void OpenChartPage(const std::string&, char) override {}
  void AddSymbolsToGroup(const std::string&, const std::string&) override {}
  void SetSymbolBoxText(const std::string&) override {}
  void SetWorkspaceValues(const std::string&, const std::string&, const std::string&) override {}
  void GetWorkspaceValue(int, std::string&) override {}
  void SetNeighbourSymbols(const std::string&, const std::string&) override {}
  void GetViewSize(std::string&) override {}
  void OnProgressChange(int, int) override {}
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string& url, int, const std::string&, const std::string&, const std::string&,
                        BOOL* cancel) override;
  void IsActiveWorkspace(int* result) override { *result = 0; }
  void ShowSymbolMenu(const std::string&) override {}
  void SetWorkspaceText(const std::string&, const std::string&) override {}
  void GetWorkspaceText(const std::string&, std::string&) override {}
  void OnWriteLog(const std::string&) override {}
  void GetHtmlData(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void AddHtmlData(const std::string&, const std::string&, const std::string&) override {}
  void RemoveHtmlData(const std::string&, const std::string&, const std::string&) override {}
  void ClearHtmlDataItem(const std::string&, const std::string&, const std::string&) override {}
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;
  void EnableCss(int, int) override {}
  void OpenPageLink(const std::string&) override {}
  void OpenPageSpec(const std::string&) override {}
  void HostCallA(const std::string&, const std::string&, const std::string&) override {}
  void HostCallB(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void RegValueExists(const std::string&, int* result) override { *result = 0; }
  void DownloadFile(const std::string&, const std::string&, const std::string&, int* result) override { *result = 0; }
  void RefreshLayout() override {}
  BOOL SubscribeQuotes(const std::string&) override { return FALSE; }
  BOOL SubscribeTick(const std::string&, const std::string&) override { return FALSE; }
  void UnsubscribeQuotes() override {}
  void UnsubscribeTick(const std::string&, const std::string&) override {}
  BOOL ReadQuoteText(const std::string&, const std::string&, std::string&) override { return FALSE; }
  BOOL ReadTickText(const std::string&, const std::string&, const std::string&, std::string&) override {
    return FALSE;
  }
  void OpenTemplatePage(const std::string&) override {}
  void HostCallC(const std::string&, const std::string&, const std::string&) override {}
  void HostCallD(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void GetUserSymbolLists(const std::string&, std::string&) override {}
  void GetHoldings(const std::string&, std::string&) override {}
  void SetPaneListID(const std::string&) override {}
  void HostCallE(const std::string&) override {}
  void SetHostValue(const std::string&, const std::string&) override {}
  void GetHostValue(const std::string&, std::string&) override {}
  void RequestMenu(const std::string&, const std::string&) override {}
  void SetMenuXml(const std::string&) override {}
  void SetMenuReplaceRules(const std::string&) override {}
  void SetMenuSelection(const std::string&) override {}
  void GetSymbolName(const std::string&, std::string&) override {}
  void SetSymbolPageMap(const std::string&) override {}
  BOOL SubscribeQuotesJson(const std::string&) override { return FALSE; }
  BOOL SubscribeTickJson(const std::string&) override { return FALSE; }
  void EndQuoteList() override {}
  void HostCallF(const std::string&, const std::string&) override {}
  BOOL ReadQuoteJson(const std::string&, std::string&) override { return FALSE; }
  BOOL ReadTickJson(const std::string&, std::string&) override { return FALSE; }
  BOOL ExecCommand(const std::string&, const std::string&, const std::string&) override { return TRUE; }
  void SaveHtmlData(const std::string&, const std::string&) override {}
  void LoadHtmlData(const std::string&, std::string&) override {}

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
