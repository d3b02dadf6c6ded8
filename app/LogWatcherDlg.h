#pragma once
// CLogWatcherDlg: the log watcher's window. It shows the program's main log of today as rows (newest first),
// filtered by log name and level and kept to a row count, follows the file as it grows through a folder
// watcher and takes the next day's file after midnight. The frame manager makes it at start-up and shows it
// modeless on command 1923; OK and Cancel hide it, and its window goes at shut-down.

#include <memory>
#include <string>

#include "app/LogWatchReader.h"
#include "platform/ui/ResizeDialog.h"
#include "util/SizedListCtrl.h"

class CWatcher;

class CLogWatcherDlg : public CResizeDialog {
 public:
  // log: the log whose day files are shown, under the name logName; clock: null for the system's. Creates no
  // window.
  CLogWatcherDlg(const CKVLog& log, std::string logName, CLogWatchReader::Clock clock = {}, CWnd* parent = nullptr);
  ~CLogWatcherDlg() override;

  const std::string& GetWatchFolder() const { return watchFolder_; }
  const std::string& GetCurrentLogPath() const { return reader_.CurrentPath(); }
  const std::string& GetBaseCaption() const { return baseCaption_; }
  CSizedListCtrl& GetList() { return list_; }
  const CLogWatchReader& GetReader() const { return reader_; }
  // TRUE while the folder watcher runs.
  BOOL IsWatching() const;

  // The folder button: the folder browser, and on another folder than the one shown, that folder's day file.
  void OnChooseFolder();
  // The open button: the file dialog, then the chosen file in the desktop's handler.
  void OnOpenFile();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void OnFolderChanged(WPARAM what);
  void Reload();
  void ReadNewLines();
  // Puts the reader's new rows at the list's top (all of them after a reload) and drops those past its count.
  void ShowRows(bool all);
  void ShowCaption();
  void TakeMaxRows();
  void TakeNameFilter();

  CLogWatchReader reader_;
  std::string watchFolder_;
  std::string maxRowsText_;
  std::string baseCaption_;
  CSizedListCtrl list_;
  std::unique_ptr<CWatcher> watcher_;
};
