#pragma once
// The certificate service's message to the user about one certificate (an account type and its owner): its
// HTML body in a window of its own, which the trade-server bridge keeps per certificate and shows again when a
// new message comes.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CHtmlMessageWnd;

constexpr UINT IDD_MSG_CA_DLG = 388;
constexpr int IDC_MSG_CA_VIEW = 6538;
constexpr UINT IDS_MSG_CA_TITLE = 37223;

class CMsgCADlg : public CDialog {
 public:
  explicit CMsgCADlg(CWnd* parent);
  ~CMsgCADlg() override;

  // Keeps the part of the text from "<BODY" through "</BODY>" and shows it when the window exists; a text
  // without both is kept as it stands and shown only when the window opens again.
  void SetHtml(const std::string& html);
  const std::string& GetHtml() const { return html_; }
  CHtmlMessageWnd* GetView() const { return view_.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  std::unique_ptr<CHtmlMessageWnd> view_;
  std::string html_;
};
