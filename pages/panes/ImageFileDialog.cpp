/*
 * Lets the user type a picture path and pick one of two capture choices in a dialog whose template
 * is built in code. m_path and m_capture carry the state: OnInitDialog puts them into the controls
 * and an accepted OnOK writes the controls back, so after a cancel both still hold the starting
 * values. The open flag, default extension, flags and filter are only stored for the caller and
 * change nothing in the dialog.
 */
#include "pages/panes/ImageFileDialog.h"

#include "ext/base/RcFile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "pages/panes/PaneConstants.h"

namespace {
constexpr UINT IDS_IMAGEFILE_CAPTION = 47259;
constexpr UINT IDS_CAPTURE_VIEW = 47260;
constexpr UINT IDS_CAPTURE_PANE = 47261;
constexpr UINT IDS_OK = 47262;
}  // namespace

// The size test comes first because the subtraction would wrap for a path shorter than the
// extension. With ".bmp", "a.BMP" stays as it is, while "a.png" becomes "a.png.bmp": another
// extension is kept, not replaced.
void EnsureFileExtension(std::string& path, const std::string& extension) {
  if (path.size() >= extension.size() && EqualsNoCase(path.substr(path.size() - extension.size()), extension)) return;
  path += extension;
}

// A capture value other than 2, such as 0, becomes the whole view, so m_capture is 1 or 2 from the
// start.
CKVImageFileDialog::CKVImageFileDialog(BOOL open, const std::string& defaultExt, const std::string& fileName,
                                       DWORD flags, const std::string& filter, int capture, CWnd* parent)
    : CDialog(IDD_IMAGEFILE, parent),
      m_open(open),
      m_defaultExt(defaultExt),
      m_path(fileName),
      m_flags(flags),
      m_filter(filter),
      m_capture(capture == kCaptureActivePane ? kCaptureActivePane : kCaptureWholeView) {}

void CKVImageFileDialog::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_IMAGEFILE_CAPTION))
      .Size(360, 120)
      .Edit(IDC_IMAGEFILE_PATH, CRect(10, 10, 350, 34))
      .CheckBox(IDC_IMAGEFILE_CAPTURE_VIEW, LoadString(IDS_CAPTURE_VIEW), CRect(10, 44, 180, 64), BS_AUTOCHECKBOX)
      .CheckBox(IDC_IMAGEFILE_CAPTURE_PANE, LoadString(IDS_CAPTURE_PANE), CRect(180, 44, 350, 64), BS_AUTOCHECKBOX)
      .Button(IDOK, LoadString(IDS_OK), CRect(180, 80, 260, 106))
      .Button(IDCANCEL, LoadString(IDS_CANCEL), CRect(270, 80, 350, 106));
}

BOOL CKVImageFileDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_IMAGEFILE_PATH, m_path);
  SetCapture(m_capture);
  return TRUE;
}

void CKVImageFileDialog::SetCapture(int capture) {
  CheckDlgButton(IDC_IMAGEFILE_CAPTURE_VIEW, capture == kCaptureWholeView ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_IMAGEFILE_CAPTURE_PANE, capture == kCaptureActivePane ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CKVImageFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The two capture choices behave as one radio group.
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == IDC_IMAGEFILE_CAPTURE_VIEW || id == IDC_IMAGEFILE_CAPTURE_PANE)) {
    // An auto check box has already toggled itself when the click arrives, so clicking the checked
    // one would leave both clear. Setting both boxes again restores exactly one choice.
    SetCapture(id == IDC_IMAGEFILE_CAPTURE_PANE ? kCaptureActivePane : kCaptureWholeView);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CKVImageFileDialog::OnOK() {
  const std::string path = GetDlgItemText(IDC_IMAGEFILE_PATH);
  // The members are written only after this test, so a refused path leaves them unchanged; the
  // focus goes back to the edit for another try.
  if (path.empty() || path.find_first_of("*?") != std::string::npos) {
    if (CWnd* edit = GetDlgItem(IDC_IMAGEFILE_PATH)) GotoDlgCtrl(edit);
    return;
  }
  m_path = path;
  m_capture = IsDlgButtonChecked(IDC_IMAGEFILE_CAPTURE_PANE) == BST_CHECKED ? kCaptureActivePane : kCaptureWholeView;
  CDialog::OnOK();
}
