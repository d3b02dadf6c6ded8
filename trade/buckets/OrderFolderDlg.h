#pragma once
// COrderFolderDlg: the free-floating order folder of the frame manager, the window a view's orders go to when its
// page has no bucket view. Its body is one bucket window (child 9911) over all four markets with the trade bar,
// securities first; the dialog hands the trade views' commands to it, Enter never closes it, minimising hides it,
// and its caption's pin keeps it above the other windows (on at first).

#include <memory>
#include <string>

#include "ext/ui/CaptionPinDlg.h"
#include "platform/core/MessageBase.h"

constexpr UINT IDD_ORDER_FOLDER = 25173;
// wParam 1 enables the bucket window, anything else disables it.
constexpr UINT WM_BUCKET_ENABLE = WM_USER + 778;

class CKvtBucketWnd;

class COrderFolderDlg : public CCaptionPinDlg {
 public:
  static constexpr int kBucketWndId = 9911;

  explicit COrderFolderDlg(CWnd* parent = nullptr);
  ~COrderFolderDlg() override;
  // A trade login or logout relayed by the frame manager: at a login the bucket window shows its market again
  // from the store just read, then its lists hear of the login; at a logout they hear of it.
  void OnTradeLoginChanged(const std::string& text, BOOL login);
  CKvtBucketWnd* GetBucketWnd() const { return m_bucket.get(); }
  // How many trade-view commands reached the dialog (the last one's code).
  int GetCommandCount() const { return m_commands; }
  int GetLastCommand() const { return m_lastCommand; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PlaceBucket();

  std::unique_ptr<CKvtBucketWnd> m_bucket;
  int m_commands = 0;
  int m_lastCommand = 0;
};
