#pragma once
// The user's data refresh: three tab pages (settings, exchanges, groups) choose what the market-data library
// fetches again; a modal progress dialog runs the refresh on a worker thread and shows its result.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"

struct RefreshJob;
class CRefreshDlg;

// One tab page: type 0 settings, 1 exchanges, 2 groups.
class CRefreshSymbolDlg : public CDialog {
 public:
  CRefreshSymbolDlg(int type, CWnd* parent);
  int GetType() const { return m_type; }
  CCheckListBox& GetItems() { return m_items; }
  // Reads the checked items into a job; FALSE when nothing is checked.
  BOOL Validate(RefreshJob& job) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int m_type;
  CCheckListBox m_items;
};

// The running refresh: an animation, the state and the result, close and cancel.
class CRefreshingDlg : public CDialog {
 public:
  explicit CRefreshingDlg(CRefreshDlg* owner);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CRefreshDlg* m_owner;
  CAnimateCtrl m_animation;
};

class CRefreshDlg : public CDialog {
 public:
  explicit CRefreshDlg(CWnd* parent = nullptr);
  ~CRefreshDlg() override;

  CTabCtrl& GetTabs() { return m_tabs; }
  CRefreshSymbolDlg* GetPage(int index) const;
  const std::string& GetResultText() const { return m_result; }

  // Used by the progress dialog: starts the worker of the selected page's job, posting its end to target;
  // stops it (waiting within the bound, then leaving it to end on its own); builds the result text.
  void StartWorker(CWnd* target);
  void StopWorker();
  void BuildResultText();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void RunRefresh();

  CTabCtrl m_tabs;
  std::vector<std::unique_ptr<CRefreshSymbolDlg>> m_pages;
  std::shared_ptr<RefreshJob> m_job;
  std::string m_result;
};
