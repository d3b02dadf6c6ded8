#pragma once
// The small modal dialog that downloads one file (an installer an HTML page asks for) while it shows a
// progress bar and the percentage, and then starts the file: only when its detached signature verifies
// against the signer kv.ini names. IDOK after a completed download, IDCANCEL after a failure or a cancel.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "util/HttpDownloadThread.h"

class CDLProgressDlg : public CDialog {
 public:
  CDLProgressDlg(int total, CWnd* parent);
  explicit CDLProgressDlg(CWnd* parent) : CDLProgressDlg(0, parent) {}

  // The file to download and where to; set before the dialog runs.
  void SetParam(const std::string& url, const std::string& destination);
  // The certificate a downloaded program must be signed with; empty (the default) takes the one the program's
  // kv.ini names.
  void SetSignerCertificate(const std::string& path) { m_signer = path; }
  // The certificate authorities https servers are verified against; empty: the system's.
  void SetCaFile(const std::string& path);

  // The bar (control 1295); it has a window only while the dialog runs.
  const CProgressCtrl& GetProgressCtrl() const { return m_progress; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Only a completed download closes with IDOK (Enter before that does nothing): the file is started first.
  void OnOK() override;
  void OnCancel() override;
  // The bar's notifications are answered with 0 and go no further.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnProgress(WPARAM what, LPARAM value);
  void UpdateDisplay(LPARAM position);
  void StartDownloadedFile();

  CProgressCtrl m_progress;
  CHttpDownloadThread m_downloader;
  std::string m_url;
  std::string m_destination;
  int m_total = 0;
  bool m_completed = false;
  std::string m_signer;
  std::string m_caFile;
};
