#pragma once
// CUserInfoDlg: the frame manager's user-information window: the login name over a tab control whose pages
// show the user's authorisations, the installed applications and the updates offered for them. The frame manager makes it at start-up and
// shows it on command (1921); its window stays until the frame manager goes.

#include <functional>
#include <memory>
#include <vector>

#include "app/UserVerDlg.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"

class CAppUpdates;
class CUserForm;

class CUserInfoDlg : public CDialog {
 public:
  // versions: the frame manager's application list when the pages are made (null: none), its download folder,
  // installer and version check.
  explicit CUserInfoDlg(UserVersionHooks versions, CWnd* parent = nullptr);
  ~CUserInfoDlg() override;

  // The login name of the user settings into 6638.
  void RefreshUserName();
  // The current page refreshes itself.
  void RefreshPage();
  // Makes page index (0 the authorisations, 1 the installed applications, 2 the updates) the current one; FALSE
  // for another.
  BOOL SelectPage(int index);
  // The update page made current; action kUserVerActionDownload then downloads (or installs, when complete) the
  // selected package. FALSE without the window.
  BOOL ShowVersionPage(int action);
  CUserVerDlg* GetVersionPage() const;
  int GetCurrentPage() const { return current_; }
  CUserForm* GetPage(int index) const;
  CTabCtrl& GetTabs() { return tabs_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnDestroy() override;

 private:
  UserVersionHooks versions_;
  CTabCtrl tabs_;
  std::vector<std::unique_ptr<CUserForm>> pages_;
  int current_ = 0;
};
