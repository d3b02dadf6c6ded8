#pragma once
// The history schedule window: exchanges and symbol types in a task panel, the schedule groups of the chosen
// type in a list (window, last run, next start, state, a menu button and a progress bar per row). It owns the
// scheduler and receives its workers' progress and end messages.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "data/HistSchedule.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/TaskPanel.h"
#include "util/SizedListCtrl.h"

class CScheduler;

// The group list: a report list with a progress bar and a menu button placed in cells of every row.
class CPrgListCtrl : public CSizedListCtrl {
 public:
  ~CPrgListCtrl() override;
  int m_progressColumn = -1;
  int m_buttonColumn = -1;
  // Recreates a progress bar (id 6800 + row) and a menu button (id 6850 + row) for every row.
  void RecreateRowControls();
  void DestroyRowControls();
  CProgressCtrl* GetRowProgress(int row) const;
  CButton* GetRowButton(int row) const;

 protected:
  // The row buttons' clicks go on to the list's parent.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::unique_ptr<CProgressCtrl>> m_bars;
  std::vector<std::unique_ptr<CButton>> m_buttons;
};

// The task panel: a click on an exchange's caption also shows the type chosen last in that exchange.
class CScheduleTaskPanel : public CTaskPanel {
 protected:
  void OnLButtonUp(UINT flags, CPoint point) override;
};

class CHistScheduleDlg : public CResizeDialog, public IHistScheduleView {
 public:
  explicit CHistScheduleDlg(CWnd* parent = nullptr);
  ~CHistScheduleDlg() override;

  // Creates the scheduler (and loads it) the first time, starts it, and creates the window when it does not
  // exist yet. FALSE when loading or starting failed (logged).
  BOOL StartScheduler();
  void StopScheduler();
  void RestartScheduler(const std::string& text);

  // IHistScheduleView. RefreshGroup from another thread is posted to the window's thread.
  CWnd* GetNotifyWnd() override { return this; }
  CScheduler* GetScheduler() override { return m_scheduler.get(); }
  BOOL RefreshGroup(CGroupSchedule* group, int mode) override;

  CPrgListCtrl& GetList() { return m_list; }
  CScheduleTaskPanel& GetTaskPanel() { return m_panel; }
  CScheduleTemp<CGroupSchedule>* GetCurrentType() const { return m_currentType; }
  // Shows the groups of a type, as a click on its item in the task panel does.
  void ShowType(int exchange, int type);
  // Runs a row menu command on the group of a row, as the menu would.
  void RunRowCommand(int row, UINT command);
  // The row menu's entries and whether each is enabled for the row's group.
  std::vector<std::pair<UINT, bool>> GetRowMenuState(int row) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void BuildTaskPanel();
  void FillList();
  void RefreshRow(int row, int mode);
  int FindRow(const CGroupSchedule* group) const;
  void UpdateRowTexts(int row, CGroupSchedule* group, bool all);
  void OpenRowMenu(int row, CPoint screen);
  void OnProgress(CGroupSchedule* group, LPARAM kind);
  void OnRunEnd(WPARAM finished, CGroupSchedule* group);
  CGroupSchedule* GroupOfRow(int row) const;
  void DeleteScheduler();

  std::unique_ptr<CScheduler> m_scheduler;
  CPrgListCtrl m_list;
  CScheduleTaskPanel m_panel;
  CScheduleTemp<CGroupSchedule>* m_currentType = nullptr;
  std::atomic<std::thread::id> m_windowThread{};
};
