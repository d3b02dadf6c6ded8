#pragma once
// CWebCASignDlg: the dialog in which the broker's certificate-protected page is signed. It places a signing host
// (CTradeHostHtml) as its child and sends it to the trade service's signing page with the logged-in user's
// sealed time-and-credential block as the post, so the page opens signed in and hands the host what the user's
// certificate is to sign. The block identifies the user: it goes only to an https page of a trusted host, and
// without one the dialog opens nothing.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CTradeHostHtml;

constexpr UINT IDD_WEB_CA_SIGN = 25744;
constexpr UINT IDC_WEB_CA_SIGN_HOST = 6934;
constexpr UINT IDS_WEB_CA_SIGN_TITLE = 38000;

class CWebCASignDlg : public CDialog {
 public:
  CWebCASignDlg(CWnd* parent, std::string url);

  // The host while the dialog's window stands; null before and after.
  CTradeHostHtml* GetHost() const { return host_; }
  // Whether the signing page was asked for (the sealed block was made and the host navigated).
  bool Navigated() const { return navigated_; }

  // Runs the dialog over the owner for the signing page at url; FALSE (logged) for an empty address.
  static BOOL Open(CWnd* owner, const std::string& url);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::string url_;
  // A module window: it deletes itself with its window.
  CTradeHostHtml* host_ = nullptr;
  bool navigated_ = false;
};
