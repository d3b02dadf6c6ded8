#pragma once
// CFileDialog: the open and save file dialog, as the program asks for it (an MFC filter text such as
// "PFX File(*.pfx)|*.pfx||", a default extension, an initial folder and the OFN_ flags), shown with the
// toolkit's own file dialog. In tests the modal responder answers it like any dialog: it gets this object as
// the request's dialog, sets the chosen path with SetPathName and returns IDOK or IDCANCEL.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

class CFileDialog : public CWnd {
 public:
  // open: an open dialog, else a save dialog. defaultExt: added to a typed name without one ("*.pfx" and
  // "pfx" alike). fileName: the name (or path) proposed.
  CFileDialog(BOOL open, const std::string& defaultExt = std::string(), const std::string& fileName = std::string(),
              DWORD flags = 0, const std::string& filter = std::string(), CWnd* parent = nullptr);

  void SetInitialFolder(const std::string& folder) { initialFolder_ = folder; }
  const std::string& GetInitialFolder() const { return initialFolder_; }
  // The dialog's caption; empty leaves the toolkit's own "Open" or "Save As".
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& GetTitle() const { return title_; }
  // IDOK with a chosen path, IDCANCEL otherwise.
  virtual INT_PTR DoModal();
  // Ends the running dialog with a result, as its owner going away under it must (IDCANCEL: nothing chosen);
  // DoModal then answers that result whatever the user or a test's answer did. Nothing when it does not run.
  void EndModal(INT_PTR result);
  BOOL IsModalRunning() const { return running_ ? TRUE : FALSE; }
  const std::string& GetPathName() const { return path_; }
  void SetPathName(const std::string& path) { path_ = path; }
  BOOL IsOpenDialog() const { return open_; }
  DWORD GetFlags() const { return flags_; }
  const std::string& GetDefaultExt() const { return defaultExt_; }

  // The toolkit's filter text of an MFC filter: "Name|patterns|Name|patterns||" to "Name (patterns);;...",
  // patterns separated by blanks.
  static std::string ToolkitFilter(const std::string& filter);
  // The default extension without its "*." or ".".
  static std::string BareExtension(const std::string& defaultExt);

 private:
  INT_PTR RunModal();
  BOOL open_;
  std::string defaultExt_;
  DWORD flags_;
  std::string filter_;
  CWnd* parent_;
  std::string initialFolder_;
  std::string title_;
  std::string path_;
  bool running_ = false;
  std::optional<INT_PTR> ended_;
  std::function<void()> rejectShown_;
};
