#pragma once
// The small modal dialog the quote table shows while a long batch of quote data arrives: it shows the share
// done as a percentage and tells its owner whether the batch completed or the user cancelled.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"

constexpr UINT kIdProgressDialog = 358;
constexpr int kIdProgressBar = 1295;
constexpr int kIdProgressText = 1151;
// wParam of the owner's notice: the batch completed, or the user cancelled.
constexpr WPARAM kProgressCompleted = 1;
constexpr WPARAM kProgressCancelled = 2;

class CProgressDlg : public CDialog {
 public:
  explicit CProgressDlg(CWnd* owner) : CProgressDlg(0, owner) {}
  CProgressDlg(int total, CWnd* owner) : CDialog(kIdProgressDialog, owner), m_total(total), m_owner(owner) {}

  // The owner sets it before each position update.
  int m_total = 0;

  // Shows position / total as a percentage; at the total the owner is told and the dialog closes.
  void SetProgress(int position);
  // Closes the dialog with OK when the flag is not zero.
  void CloseOK(int flag);
  // The percentage last shown (the bar's position).
  int GetPos() const { return m_progress.GetPos(); }
  // The bar (control 1295); it has a window only while the dialog runs.
  const CProgressCtrl& GetProgressCtrl() const { return m_progress; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  // The bar's notifications are answered with 0 and go no further.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void NotifyOwner(WPARAM result);

  CWnd* m_owner = nullptr;
  CProgressCtrl m_progress;
};
