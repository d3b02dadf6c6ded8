#pragma once
// CUserVerDlg: the user-information page of the updates the installed applications are offered: one row per
// package with its details, downloaded into the installation's Download folder on a worker with its progress,
// and a complete package handed to the frame manager's installer, which runs it at exit once its signature by
// the update signer verifies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/UserForm.h"
#include "platform/ui/ProgressCtrl.h"
#include "util/DownloadContext.h"
#include "util/HttpDownloadThread.h"
#include "util/SizedListCtrl.h"

// What the page reaches of the program: the application list, the folder packages are downloaded into, the
// installer (the path, whether to ask first, the owner of its messages) and the login service's version check.
struct UserVersionHooks {
  std::function<CAppUpdates*()> apps;
  std::function<std::string()> downloadFolder;
  std::function<BOOL(const std::string& path, BOOL ask, CWnd* owner)> install;
  std::function<void()> checkVersions;
};

class CUserVerDlg : public CUserForm {
 public:
  explicit CUserVerDlg(UserVersionHooks hooks, CWnd* parent = nullptr);
  ~CUserVerDlg() override;

  CSizedListCtrl& GetList() { return list_; }
  CProgressCtrl& GetProgress() { return progress_; }
  BOOL IsDownloading() const { return download_.IsRunning(); }

  // The version notice (found: 1 a newer version, 0 none; also 0 each time the window shows): the list is
  // loaded again, and a visible page says what was found. Nothing while a download runs.
  void OnVersionNotice(int found);
  // The window shows again: the list is loaded again unless a download runs (no notice box).
  void Refresh() override;
  // The download-or-install button on the selected row.
  void OnDownloadButton();
  void OnStopButton();
  // Hands a row's complete package to the installer; a package it refuses is offered again from the start.
  BOOL Install(int row, BOOL ask);

  // The package's file in folder (made when missing): KEY_language_version_ and the file name of its address
  // after the last "/" or "\" ("KvSetup.exe" when it has neither). FALSE when the folder cannot be made.
  static BOOL GetUpdateDownloadPath(const AppUpdateEntry& entry, const std::string& folder, std::string* path);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  struct Row {
    std::string key;  // the application's AppList key
    std::unique_ptr<DownloadContext> context;
  };
  void LoadList();
  void EnableDetails(bool on);
  void EnableVersionCheck(bool on);
  void ShowDetails();
  void ShowCount(std::uint32_t count);
  void OnProgress(WPARAM what, LPARAM value);
  AppUpdateEntry* EntryOf(int row) const;
  int SelectedRow() const;
  int ShowTop(UINT text, UINT type, const std::string& extra = std::string());

  UserVersionHooks hooks_;
  CSizedListCtrl list_;
  CProgressCtrl progress_;
  CHttpDownloadThread download_;
  std::vector<Row> rows_;
  std::string destination_;
  std::uint32_t total_ = 0;
  int downloadRow_ = -1;
};
