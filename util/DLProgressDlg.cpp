#include "util/DLProgressDlg.h"

#include <vector>

#include "ext/base/RcFile.h"
#include "util/DownloadConstants.h"
#include "util/ProgressText.h"
#include "util/SignedProgram.h"

namespace {

constexpr int kRangeHigh = 100;
const CRect kProgressBarRect(10, 32, 290, 50);

}  // namespace

CDLProgressDlg::CDLProgressDlg(int total, CWnd* parent) : CDialog(IDD_DL_PROGRESS, parent), m_total(total) {}

void CDLProgressDlg::SetParam(const std::string& url, const std::string& destination) {
  m_url = url;
  m_destination = destination;
}

void CDLProgressDlg::SetCaFile(const std::string& path) {
  m_caFile = path;
  m_downloader.SetCaFile(path);
}

void CDLProgressDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_DL_CAPTION)).Size(300, 90);
  tpl.Static(IDC_DL_PROGRESS_TEXT, LoadString(IDS_DL_LABEL), CRect(10, 10, 290, 30));
  // The bar (control 1295) is created in OnInitDialog over the band between the text and the button.
  tpl.Button(IDCANCEL, LoadString(IDS_DL_CANCEL), CRect(210, 55, 290, 80));
}

BOOL CDLProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_progress.GetSafeHwnd() == nullptr) m_progress.CreateProgress(this, IDC_DL_PROGRESS_BAR, kProgressBarRect);
  m_progress.SetRange(0, kRangeHigh);
  m_completed = false;
  if (!m_url.empty() && !m_destination.empty()) {
    m_downloader.SetParam(m_url, m_destination);
    m_downloader.SetContext(nullptr);
    m_downloader.SetNotifyWindow(GetSafeHwnd());
    m_downloader.OpenSession();
    if (!m_downloader.IsRunning()) m_downloader.Start();
  }
  return TRUE;
}

LRESULT CDLProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DOWNLOAD_PROGRESS) {
    OnProgress(wParam, lParam);
    return 1;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CDLProgressDlg::OnProgress(WPARAM what, LPARAM value) {
  switch (what) {
    case kDownloadNotifyTotal:
      m_total = static_cast<int>(value);
      UpdateDisplay(0);
      break;
    case kDownloadNotifyPosition:
      UpdateDisplay(value);
      break;
    case kDownloadNotifyFailed:
      SetDlgItemText(IDC_DL_PROGRESS_TEXT, LoadString(IDS_DL_FAILED));
      PostMessage(WM_COMMAND, IDCANCEL, 0);
      break;
    case kDownloadNotifyDone:
      m_completed = true;
      SetDlgItemText(IDC_DL_PROGRESS_TEXT, LoadString(IDS_DL_COMPLETED));
      if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
      PostMessage(WM_COMMAND, IDOK, 0);
      break;
    default:
      break;
  }
}

void CDLProgressDlg::UpdateDisplay(LPARAM position) {
  if (m_progress.GetSafeHwnd() == nullptr) return;
  const double total = m_total == 0 ? 1.0 : static_cast<double>(m_total);
  const int percent = static_cast<int>(static_cast<double>(position) * 100.0 / total);
  m_progress.SetPos(percent);
  SetDlgItemText(IDC_DL_PROGRESS_TEXT, ProgressLabelText(GetDlgItemText(IDC_DL_PROGRESS_TEXT), percent));
}

void CDLProgressDlg::OnOK() {
  if (!m_completed) return;
  StartDownloadedFile();
  m_downloader.CloseSession();
  CDialog::OnOK();
}

void CDLProgressDlg::StartDownloadedFile() {
  if (m_destination.empty()) return;
  // The signature comes from beside the file on the server; without one that verifies nothing starts.
  CSignedProgram::FetchSignature(m_url, m_destination, m_caFile);
  const CSignedProgram check(m_signer.empty() ? CSignedProgram::DefaultSigner() : m_signer);
  std::vector<std::string> args;
  if (m_destination.find(kQuietInstallerMark) != std::string::npos) {
    args = {kQuietInstallerArg1, kQuietInstallerArg2};
  }
  const pid_t pid = check.Start(m_destination, args, nullptr);
  // As on Windows the dialog waits for the installer to end before it closes.
  if (pid > 0) CSignedProgram::Wait(pid);
}

void CDLProgressDlg::OnCancel() {
  if (m_downloader.IsRunning()) {
    m_downloader.Stop();
    m_downloader.CloseSession();
  }
  CDialog::OnCancel();
}

BOOL CDLProgressDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (static_cast<int>(LOWORD(wParam)) == IDC_DL_PROGRESS_BAR) {
    if (result != nullptr) *result = 0;
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}
