#pragma once
// CCommStatusDlg: the frame manager's communication-status window. It shows the login and data servers in use,
// the data connection's state and when it changed, the data stream's counters, the data service's system status
// and the local address; it runs a network test (ping and route trace) of a chosen host and moves the user to
// another server group. The frame manager makes it at start-up, feeds it the data connection's state and shows
// it modeless on command; its window goes when the user closes it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/NetTest.h"
#include "platform/ui/ResizeDialog.h"

class CChangeServerGroupMsgDlg;
class IServerGroupChangeSvc;

// What the window reads of the program: the data service's last system-status code, and the server and path of
// the active login (the trade bridge's in a trade edition, else the login service's).
struct CommStatusSources {
  std::function<int()> systemStatus;
  std::function<BOOL(std::string& server, std::string& path)> loginServer;
};

class CCommStatusDlg : public CResizeDialog {
 public:
  // groups: the server-group change (null: the group button does nothing). Creates no window.
  CCommStatusDlg(CommStatusSources sources, std::shared_ptr<IServerGroupChangeSvc> groups, CWnd* parent = nullptr);
  ~CCommStatusDlg() override;

  // The data connection changed: only states 3, 4 and 5 are recorded; state 3 while the data comes by HTTP
  // pulling is marked so. The time of the change is kept, and the window (when it exists) shows both.
  void SetConnState(int state, const std::string& text);
  const std::string& GetConnStateText() const { return stateText_; }

  // The text the window shows for a system-status code (0: the connection-state text, when there is one); FALSE
  // for a code whose text stays as it was.
  static BOOL GetServerStateText(int code, const std::string& stateText, std::string& out);
  // The connection-state text a state is recorded with.
  static std::string ConnStateText(int state, const std::string& text, BOOL pulling);
  // The host of a server text ("host", "host:port", "scheme://host:port/path").
  static std::string HostOfServer(const std::string& server);

  // The network test button: starts a test, or stops the running one.
  void OnTestButton();
  BOOL IsTestRunning() const { return netTest_.IsRunning(); }
  // The server-group button: the change dialog, then the message window while the change takes effect.
  void OnChangeGroupButton();
  CChangeServerGroupMsgDlg* GetGroupMessageWindow() const { return groupMsg_.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy() override;

 private:
  void RefreshInfo();
  void RefreshState();
  void ShowCounters();
  void FillTestHosts();
  std::string LoginServerText(std::string* host) const;
  std::string ChosenTestHost();
  void AppendResult(const std::string& text);
  void EndTest();
  void OnNetTestDone(WPARAM wParam, LPARAM lParam);
  void OnKvsNotify(WPARAM type, LPARAM payload);
  void CloseWindow();
  void CloseGroupMessage();

  CommStatusSources sources_;
  std::shared_ptr<IServerGroupChangeSvc> groups_;
  CNetTest netTest_;
  std::string testCaption_;
  std::vector<std::string> testHosts_;  // the host of each entry of the test-host box
  std::int64_t lastFrameTime_ = -1;
  std::string stateText_;
  std::string stateTime_;
  std::string serverState_;
  std::unique_ptr<CChangeServerGroupMsgDlg> groupMsg_;
  std::string changingGroup_;
};
