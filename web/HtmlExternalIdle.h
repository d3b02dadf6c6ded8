#pragma once
// CHtmlExternalIdle: a page host whose page may call window.external but gets nothing done: every operation does
// nothing and answers nothing (0, FALSE, an empty text), except that a command answers TRUE. The hosts that
// answer a few operations (the redirect window's app values, the section bar's title and links) override those.

#include <string>

#include "web/HtmlExternal.h"

class CHtmlExternalIdle : public CHtmlExternal {
 public:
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
  void OnDocumentComplete(const std::string&) override {}
  void OnBeforeNavigate(const std::string&, int, const std::string&, const std::string&, const std::string&,
                        BOOL*) override {}
  void IsActiveWorkspace(int* result) override { *result = 0; }
  void ShowSymbolMenu(const std::string&) override {}
  void SetWorkspaceText(const std::string&, const std::string&) override {}
  void GetWorkspaceText(const std::string&, std::string&) override {}
  void OnWriteLog(const std::string&) override {}
  void GetHtmlData(const std::string&, const std::string&, const std::string&, std::string&) override {}
  void AddHtmlData(const std::string&, const std::string&, const std::string&) override {}
  void RemoveHtmlData(const std::string&, const std::string&, const std::string&) override {}
  void ClearHtmlDataItem(const std::string&, const std::string&, const std::string&) override {}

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
  void GetAppValue(const std::string&, const std::string&, const std::string&, std::string&) override {}
};
