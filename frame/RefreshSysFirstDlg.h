#pragma once
// The first refresh after a login: the market-data library fetches the settings, every exchange's symbol table
// and the symbol groups on a worker while a busy bar runs; the cancel button shows after 15 seconds.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "util/Refresher.h"

// The full refresh on its worker thread: progress (WM_REFRESH_DONE 2 with the item's flag), then the end.
class CSysUpdateRefresher : public CRefresher {
 public:
  CSysUpdateRefresher();
  ~CSysUpdateRefresher() override;
  void Run() override;

 protected:
  // Sets the stop flag and aborts the library's refresh.
  void RequestStop() override;
};

class CRefreshSysFirstDlg : public CDialog {
 public:
  CRefreshSysFirstDlg(CWnd* parent, bool disableParent, bool hideParent);
  ~CRefreshSysFirstDlg() override;

  // How the dialog arms its two timers (the window's own timers unless set): tests drive them.
  using TimerStarter = std::function<void(UINT_PTR id, UINT elapseMs)>;
  void SetTimerStarter(TimerStarter starter) { m_startTimer = std::move(starter); }
  // TRUE after the refresh ended successfully.
  bool Succeeded() const { return m_succeeded; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void StartTimer(UINT_PTR id, UINT ms);
  void ShowProgress(int flag);
  void OnEnd(bool succeeded);
  bool CancelEnabled();

  CWnd* m_parentWnd;
  bool m_disableParent;
  bool m_hideParent;
  CProgressCtrl m_bar;
  // Let go, not waited for, when the dialog goes while a refresh ignores its stop.
  CRefresher::Ptr<CSysUpdateRefresher> m_refresher;
  TimerStarter m_startTimer;
  bool m_succeeded = false;
  bool m_ended = false;
};
