#pragma once
// CBrowseDialog: the folder browser, titled and starting at a folder, shown with the toolkit's own folder
// dialog. In tests the modal responder answers it like any dialog: it gets this object as the request's
// dialog, sets the chosen folder with SetSelPath and returns IDOK or IDCANCEL.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CBrowseDialog : public CWnd {
 public:
  CBrowseDialog(const std::string& title, const std::string& startFolder, CWnd* parent = nullptr);

  // IDOK with a chosen folder, IDCANCEL otherwise.
  virtual INT_PTR DoModal();
  const std::string& GetTitle() const { return title_; }
  // The folder chosen (before DoModal: the start folder).
  const std::string& GetSelPath() const { return path_; }
  void SetSelPath(const std::string& path) { path_ = path; }

 private:
  std::string title_;
  CWnd* parent_;
  std::string path_;
};
