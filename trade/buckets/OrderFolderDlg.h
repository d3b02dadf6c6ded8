#pragma once
// COrderFolderDlg: the free-floating order folder of the frame manager, the window a view's orders go to when its
// page has no bucket view. The bucket window it will host (child 9911) is not built yet: the dialog hands the
// trade views' commands to that child when there is one, Enter never closes it, minimising hides it, and its
// caption's pin keeps it above the other windows (on at first).

#include <string>

#include "ext/ui/CaptionPinDlg.h"
#include "platform/core/MessageBase.h"

constexpr UINT IDD_ORDER_FOLDER = 25173;
// wParam 1 enables the bucket window, anything else disables it.
constexpr UINT WM_BUCKET_ENABLE = WM_USER + 778;

class COrderFolderDlg : public CCaptionPinDlg {
 public:
  static constexpr int kBucketWndId = 9911;
  static constexpr int kStateTextId = 1001;

  explicit COrderFolderDlg(CWnd* parent = nullptr);
  // A trade login or logout relayed by the frame manager.
  void OnTradeLoginChanged(const std::string& text, BOOL login);
  // How many trade-view commands reached the dialog (the last one's code).
  int GetCommandCount() const { return m_commands; }
  int GetLastCommand() const { return m_lastCommand; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int m_commands = 0;
  int m_lastCommand = 0;
};
