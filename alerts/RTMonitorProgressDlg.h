#pragma once
// CRTMonitorProgressDlg: the small modeless wait window the alert list puts over itself while it re-sorts its
// rows after a header click, so a user with a long list sees why the list does not answer for a moment.

#include <string>

#include "platform/ui/Dialog.h"

class CRTMonitorProgressDlg : public CDialog {
 public:
  explicit CRTMonitorProgressDlg(CWnd* parent);

  // The texts of the window shown; FALSE while it has no window.
  BOOL SetCaption(const std::string& text);
  BOOL SetMessage(const std::string& text);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  // Centred on the parent it was made for.
  BOOL OnInitDialog() override;

 private:
  CWnd* m_parent = nullptr;
};
