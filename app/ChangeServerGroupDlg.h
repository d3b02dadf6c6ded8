#pragma once
// CChangeServerGroupDlg: the user picks another server group of the market data; OK asks once more and hands
// the change to the server-group service, unless the data service is in a state that forbids it.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Dialog.h"

class IServerGroupChangeSvc;

class CChangeServerGroupDlg : public CDialog {
 public:
  // systemStatus: the data service's last system-status code (unset: no frame manager, OK changes nothing).
  CChangeServerGroupDlg(std::shared_ptr<IServerGroupChangeSvc> groups, std::function<int()> systemStatus,
                        CWnd* parent = nullptr);
  ~CChangeServerGroupDlg() override;

  // The group id asked for by the last OK that went through; empty otherwise.
  const std::string& GetNewGroupId() const { return newGroupId_; }
  // The (id, name) pairs the box lists: none when the service's two lists differ in length.
  const std::vector<std::pair<std::string, std::string>>& GetGroups() const { return groupList_; }
  // While the data service reports one of these codes (its push failed, it swaps its group) no change starts.
  static BOOL IsGroupChangeBlocked(int status);
  // The id of the first group whose name contains the text; empty when none does.
  std::string GroupIdOf(const std::string& chosen) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ShowCurrentGroup();
  void LoadGroups();

  std::shared_ptr<IServerGroupChangeSvc> groups_;
  std::function<int()> systemStatus_;
  std::string chosen_;
  std::string newGroupId_;
  std::vector<std::pair<std::string, std::string>> groupList_;
};
