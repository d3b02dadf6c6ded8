#pragma once
// CKVImageFileDialog: the picture file dialog of the save-as-picture command: a file path and what to capture
// (1 the whole view, 2 the active pane). The path is typed into its edit, the capture chosen with its two
// buttons; after an IDOK run GetPathName and GetCaptureChoice give them.

#include <string>

#include "platform/ui/Dialog.h"

// Control ids of the dialog (the path edit and the two capture choices).
constexpr int IDC_IMAGEFILE_PATH = 1001;
constexpr int IDC_IMAGEFILE_CAPTURE_VIEW = 1002;
constexpr int IDC_IMAGEFILE_CAPTURE_PANE = 1003;
constexpr UINT IDD_IMAGEFILE = 47258;
constexpr int kCaptureWholeView = 1;
constexpr int kCaptureActivePane = 2;
// What the save-as-picture command proposes: the extension, the name and the flags (OFN_OVERWRITEPROMPT,
// OFN_HIDEREADONLY and OFN_EXTENSIONDIFFERENT).
inline constexpr const char* kPictureDefaultExt = "Bmp";
inline constexpr const char* kPictureFileName = "*.bmp";
constexpr DWORD kPictureDialogFlags = 1030;

// Appends the extension (".bmp") unless the path already ends with it, compared without regard to case.
void EnsureFileExtension(std::string& path, const std::string& extension);

class CKVImageFileDialog : public CDialog {
 public:
  // open: an open dialog (else save); the default extension, the first file name, the OFN_ flags and the
  // filter text are kept for the caller; capture: the first choice (1 or 2).
  CKVImageFileDialog(BOOL open, const std::string& defaultExt, const std::string& fileName, DWORD flags,
                     const std::string& filter, int capture, CWnd* parent);

  std::string GetPathName() const { return m_path; }
  // 1 the whole view, 2 the active pane.
  int GetCaptureChoice() const { return m_capture; }
  BOOL IsOpenDialog() const { return m_open; }
  const std::string& GetDefaultExt() const { return m_defaultExt; }
  DWORD GetFlags() const { return m_flags; }
  const std::string& GetFilter() const { return m_filter; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Takes the path and the capture choice; an empty path, or one with a wildcard (the proposed "*.bmp"), keeps
  // the dialog open.
  void OnOK() override;

 private:
  void SetCapture(int capture);

  BOOL m_open;
  std::string m_defaultExt;
  std::string m_path;
  DWORD m_flags;
  std::string m_filter;
  int m_capture;
};
