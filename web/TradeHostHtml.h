#pragma once
// CTradeHostHtml: the HTML view that shows a broker's certificate-protected page and signs for it. The page
// hands the host the user id ("UID"), the account type ("ACCTYPE") and, last, the data to sign ("SIGNDATA")
// through its script bridge; the host asks the active trade service for the user's certificate record, loads
// the certificate plug-in through the trade-service proxy, signs, and calls the page back with the signature
// ("returnCASign") or the reason it could not sign ("returnCAError"), never a message box. Only the document of
// the page the host was navigated to may hand it values. It owns its HTML control.

#include <memory>
#include <string>

#include "web/HtmlViewWnd.h"

class CKVHtmlCtrl;

class CTradeHostHtml : public CHtmlViewWnd {
  DECLARE_DYNCREATE(CTradeHostHtml, CHtmlViewWnd)

  CTradeHostHtml();
  ~CTradeHostHtml() override;
  // Like every module window it deletes itself when its window is destroyed.

  // The host's own window as the signing dialog places it.
  BOOL CreateHost(CWnd* parent, UINT id, const CRect& rect);
  // Navigates the control (headers and post data as the control takes them); the page's origin becomes the one
  // whose documents may hand over values.
  BOOL Navigate(const std::string& url, const std::string& headers, const std::string& postData, DWORD postSize);
  void SetSilent(BOOL silent);
  void SetScroll(BOOL scroll);

  const std::string& GetUserId() const { return m_userId; }
  const std::string& GetSignData() const { return m_signData; }
  int GetAccountType() const { return m_accountType; }
  // How many answers the page was given (either function), for what a caller waits on.
  int GetAnswerCount() const { return m_answers; }

  // ---- the bridge ----
  void SetWorkspaceText(const std::string& name, const std::string& value) override;
  void OnTitleChange(const std::string& url, const std::string& title) override;
  void GetViewSize(std::string& out) override;
  void OnProgressChange(int progress, int progressMax) override;
  void OnDocumentComplete(const std::string& url) override;
  void OnPageListID(const std::string& /*text*/) override {}
  BOOL PreTranslateMessage(MSG* msg) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The message the host posts itself to sign after the page's call returned.
  static constexpr UINT kSignDataMessage = WM_USER + 417;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void DoSignData();
  void Fail(const std::string& logText, const std::string& pageText);
  // Whether the document now shown comes from the page the host was navigated to.
  bool FromOwnPage() const;

  std::unique_ptr<CKVHtmlCtrl> m_ownCtrl;
  std::string m_userId;
  std::string m_signData;
  int m_accountType = 1;
  std::string m_pageOrigin;
  int m_answers = 0;
};
