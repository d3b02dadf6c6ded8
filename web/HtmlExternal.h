#pragma once
// CHtmlExternal: what the HTML control asks of the window that shows a page, in the control's order: the
// top-level page's events and every operation a trusted page's scripts call on window.external. Each call of
// the page reaches the operation of its place with the page's arguments in order (a missing one empty or 0)
// and answers the page's promise with the operation's answer: its out text, its result, both as
// {result, text} for the JSON reads, or null for operations without one.

#include <string>
#include <vector>

#include "ext/ui/HtmlCtrlHost.h"
#include "platform/core/WinTypes.h"

class CHtmlExternal : public IHtmlCtrlHost {
 public:
  ~CHtmlExternal() override = default;

  void OnTitleChange(const std::string& url, const std::string& title) override = 0;          // 0
  virtual void SetPageContext(const std::string& area, const std::string& symbolId,
                              const std::string& mode) = 0;                                            // 1
  virtual void QuerySymbol(const std::string& kind, const std::string& a, const std::string& b,
                           std::string& out) = 0;                                                      // 2
  virtual void PostPageFunction(const std::string& text, char mode) = 0;                               // 3
  virtual void OpenChartPage(const std::string& symbols, char kind) = 0;                               // 4
  virtual void AddSymbolsToGroup(const std::string& symbols, const std::string& unused) = 0;           // 5
  virtual void SetSymbolBoxText(const std::string& text) = 0;                                          // 6
  virtual void SetWorkspaceValues(const std::string& value0, const std::string& value1,
                                  const std::string& value2) = 0;                                      // 7
  virtual void GetWorkspaceValue(int n, std::string& out) = 0;                                         // 8
  virtual void SetNeighbourSymbols(const std::string& previous, const std::string& next) = 0;         // 9
  virtual void GetViewSize(std::string& out) = 0;                                                      // 10
  void OnProgressChange(int progress, int progressMax) override = 0;                           // 11
  void OnDocumentComplete(const std::string& url) override = 0;                                // 12
  virtual void OnBeforeNavigate(const std::string& url, int flags, const std::string& targetFrame,
                                const std::string& postData, const std::string& headers, BOOL* cancel) = 0;  // 13
  virtual void IsActiveWorkspace(int* result) = 0;                                                     // 14
  virtual void ShowSymbolMenu(const std::string& symbol) = 0;                                          // 15
  virtual void SetWorkspaceText(const std::string& name, const std::string& value) = 0;               // 16
  virtual void GetWorkspaceText(const std::string& name, std::string& out) = 0;                       // 17
  virtual void OnWriteLog(const std::string& text) = 0;                                                // 18
  virtual void GetHtmlData(const std::string& service, const std::string& key, const std::string& param,
                           std::string& out) = 0;                                                      // 19
  virtual void AddHtmlData(const std::string& service, const std::string& key, const std::string& param) = 0;  // 20
  virtual void RemoveHtmlData(const std::string& service, const std::string& key,
                              const std::string& param) = 0;                                           // 21
  virtual void ClearHtmlDataItem(const std::string& service, const std::string& key,
                                 const std::string& param) = 0;                                        // 22
  virtual void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                           std::string& out) = 0;                                                      // 23
  virtual void EnableCss(int a, int b) = 0;                                                            // 24
  virtual void OpenPageLink(const std::string& link) = 0;                                              // 25
  virtual void OpenPageSpec(const std::string& text) = 0;                                              // 26
  virtual void HostCallA(const std::string& a, const std::string& b, const std::string& c) = 0;       // 27
  virtual void HostCallB(const std::string& a, const std::string& b, const std::string& c,
                         std::string& out) = 0;                                                        // 28
  virtual void RegValueExists(const std::string& path, int* result) = 0;                               // 29
  virtual void DownloadFile(const std::string& unused, const std::string& url, const std::string& mode,
                            int* result) = 0;                                                          // 30
  virtual void RefreshLayout() = 0;                                                                    // 31
  virtual BOOL SubscribeQuotes(const std::string& ids) = 0;                                            // 32
  virtual BOOL SubscribeTick(const std::string& symbol, const std::string& tickIds) = 0;              // 33
  virtual void UnsubscribeQuotes() = 0;                                                                // 34
  virtual void UnsubscribeTick(const std::string& symbol, const std::string& unused) = 0;             // 35
  virtual BOOL ReadQuoteText(const std::string& ids, const std::string& fields, std::string& out) = 0;  // 36
  virtual BOOL ReadTickText(const std::string& symbol, const std::string& fields, const std::string& tickInfo,
                            std::string& out) = 0;                                                     // 37
  virtual void OpenTemplatePage(const std::string& text) = 0;                                          // 38
  virtual void HostCallC(const std::string& a, const std::string& b, const std::string& c) = 0;       // 39
  virtual void HostCallD(const std::string& a, const std::string& b, const std::string& c,
                         std::string& out) = 0;                                                        // 40
  virtual void GetUserSymbolLists(const std::string& unused, std::string& out) = 0;                   // 41
  virtual void GetHoldings(const std::string& account, std::string& out) = 0;                         // 42
  virtual void SetPaneListID(const std::string& text) = 0;                                             // 43
  virtual void HostCallE(const std::string& text) = 0;                                                 // 44
  virtual void SetHostValue(const std::string& name, const std::string& value) = 0;                   // 45
  virtual void GetHostValue(const std::string& name, std::string& out) = 0;                           // 46
  virtual void RequestMenu(const std::string& menuKey, const std::string& menuType) = 0;              // 47
  virtual void SetMenuXml(const std::string& xml) = 0;                                                 // 48
  virtual void SetMenuReplaceRules(const std::string& rules) = 0;                                      // 49
  virtual void SetMenuSelection(const std::string& code) = 0;                                          // 50
  virtual void GetSymbolName(const std::string& symbolId, std::string& out) = 0;                      // 51
  virtual void SetSymbolPageMap(const std::string& list) = 0;                                          // 52
  virtual BOOL SubscribeQuotesJson(const std::string& json) = 0;                                       // 53
  virtual BOOL SubscribeTickJson(const std::string& json) = 0;                                         // 54
  virtual void EndQuoteList() = 0;                                                                     // 55
  virtual void HostCallF(const std::string& a, const std::string& b) = 0;                             // 56
  virtual BOOL ReadQuoteJson(const std::string& json, std::string& out) = 0;                          // 57
  virtual BOOL ReadTickJson(const std::string& json, std::string& out) = 0;                           // 58
  virtual BOOL ExecCommand(const std::string& name, const std::string& arg, const std::string& unused) = 0;  // 59
  virtual void SaveHtmlData(const std::string& key, const std::string& value) = 0;                    // 60
  virtual void LoadHtmlData(const std::string& key, std::string& out) = 0;                            // 61

  // The control's side: its navigation event in the operation's shape (never cancelled), and a page's call
  // to the operation of its place.
  void OnBeforeNavigate(const std::string& url) final;
  std::string OnScriptCall(int slot, const std::string& method, const std::vector<std::string>& args) final;
};
