#pragma once
// The modal dialog that follows a background process of the market-data service (started over the symbols of a
// quote table's list before it prints): it shows the share done as a percentage, closes when the process has
// finished and aborts the process when the user cancels. It hears the progress as data notifications the stock
// manager relays to every registered window.

#include <cstdint>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"

// The payload of a progress notification.
struct BackProcProgress {
  std::int32_t total = 0;
  std::int32_t done = 0;
  std::int32_t processId = 0;
  std::int32_t finished = 0;  // non-zero once the process has ended
};
static_assert(sizeof(BackProcProgress) == 16, "four 32-bit integers");

class CPrintProgressDlg : public CDialog {
 public:
  explicit CPrintProgressDlg(CWnd* parent);

  // Starts the background process over the comma-separated items and keeps its id; the caller then runs the
  // dialog modally. FALSE (logged) when the service refuses: the dialog would then wait for nothing.
  BOOL StartProcess(const std::string& items);

  int GetProcessID() const { return m_processId; }
  // The total item count of the process (0 until the first progress).
  int GetTotal() const { return m_total; }
  // The bar (control 1295); it has a window only while the dialog runs.
  const CProgressCtrl& GetProgressCtrl() const { return m_progress; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  // Registers the window for the relayed data notifications; creation fails when that fails.
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  BOOL OnInitDialog() override;
  // Aborts the process, then ends the dialog with IDCANCEL.
  void OnCancel() override;
  // The bar's notifications are answered with 0 and go no further.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnDataNotify(WPARAM type, LPARAM lParam);

  CProgressCtrl m_progress;
  int m_total = 0;
  int m_processId = 0;
  CWnd* m_parent = nullptr;
  BOOL m_registered = FALSE;
};
