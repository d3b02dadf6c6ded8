#pragma once
// The login notices the broker keeps for the securities accounts of the active trade service, shown after a
// trade login when the trade settings ask for them. The broker's notice query is not asked yet: the dialog
// shows that there are no notices.

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class LoginAlertDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25533;
  static constexpr int kNoticeBoxId = 711;

  explicit LoginAlertDlg(CWnd* parent = nullptr);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
};
