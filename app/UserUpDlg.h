#pragma once
// CUserUpDlg: the user-information page of the applications installed beside the terminal: each with its
// version and install date in a list that only shows, and every version each has had, oldest first, as text.

#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/UserForm.h"
#include "platform/ui/ListBox.h"

class CUserUpDlg : public CUserForm {
 public:
  // apps: the application list (read when the page is made).
  explicit CUserUpDlg(const CAppUpdates* apps, CWnd* parent = nullptr);
  ~CUserUpDlg() override;

  CListBox& GetApps() { return apps_; }
  // A list entry: the name, then the version and the install date.
  static std::string EntryText(const AppUpdateEntry& app);
  // The history text: per application its name, one line per earlier version and one for the installed
  // version, then an empty line.
  static std::string HistoryText(const std::vector<AppUpdateEntry>& apps);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  const CAppUpdates* source_;
  CListBox apps_;
};
