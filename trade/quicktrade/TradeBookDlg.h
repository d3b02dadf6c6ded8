#pragma once
// CTradeBookDlg: the frame manager's floating trade book. Its trade book window (child 9988) is not built yet:
// the dialog keeps its place and follows the trade login, and the status bar's trade book button shows and hides
// it.

#include <string>

#include "ext/ui/OwnerDrawCaptionDlg.h"

class CTradeBookDlg : public COwnerDrawCaptionDlg {
 public:
  static constexpr int kStateTextId = 1001;

  explicit CTradeBookDlg(CWnd* parent = nullptr);
  // A trade login or logout relayed by the frame manager.
  void NotifyTradeLogin(BOOL loggedIn, const std::string& tsid);
  BOOL IsTradeLoggedIn() const { return m_loggedIn ? TRUE : FALSE; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }

 private:
  bool m_loggedIn = false;
};
