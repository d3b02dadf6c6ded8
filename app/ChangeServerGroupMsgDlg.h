#pragma once
// CChangeServerGroupMsgDlg: the small window the communication-status window shows, without a modal loop,
// while a change of server group takes effect: first that the change runs, then that the new group answered.

#include <string>

#include "platform/ui/Dialog.h"

class CChangeServerGroupMsgDlg : public CDialog {
 public:
  explicit CChangeServerGroupMsgDlg(CWnd* parent = nullptr);
  ~CChangeServerGroupMsgDlg() override;

  // The text shown (kept for the window made later).
  void SetText(const std::string& text);
  const std::string& GetText() const { return text_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;

 private:
  std::string text_;
};
