// The simulated broker's trade password change page: the old password must be the user's, the new one then
// stands for the user's next login. A test can make it refuse every change, with or without a reason.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "sim/broker/SimLoginDesk.h"
#include "sim/broker/SimXml.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

std::string ChangeAnswer(int code, const std::string& errCode, const std::string& desc, bool refused) {
  return simxml::Element("ChangePwd", {{"Code", StrFormat("%d", code)},
                                       {"ErrCode", errCode},
                                       {"Desc", desc},
                                       {"Refused", refused ? "1" : "0"}});
}

}  // namespace

SimLoginUser* CSimLoginDesk::FindChangeUser(const std::string& branchId, const std::string& uid) {
  for (SimLoginUser& user : m_users) {
    if (EqualsNoCase(user.uid, uid) || user.loginId == uid || (!branchId.empty() && user.loginId == branchId + "-" + uid))
      return &user;
  }
  return nullptr;
}

std::string CSimLoginDesk::AnswerChangePwd(const Form& form) {
  std::lock_guard<std::mutex> guard(m_lock);
  SimLoginUser* user = FindChangeUser(simxml::Get(form, "BranchID"), simxml::Get(form, "UID"));
  if (user == nullptr) return ChangeAnswer(kCodeUnknownId, "E_ID", "查無此帳號", false);
  auto refuse = m_switches.find(SimLoginSwitch::RefuseChangePwd);
  if (refuse != m_switches.end()) {
    // An empty switch value: a refusal that gives no reason at all.
    if (refuse->second.empty()) return ChangeAnswer(0, std::string(), std::string(), true);
    return ChangeAnswer(0, "E_CHG", refuse->second, true);
  }
  if (user->password != simxml::Get(form, "OldPassword")) return ChangeAnswer(0, "E_OLDPWD", "原密碼錯誤", true);
  const std::string newPassword = simxml::Get(form, "NewPassword");
  if (newPassword.empty() || newPassword == user->password)
    return ChangeAnswer(0, "E_NEWPWD", "新密碼不可與原密碼相同", true);
  user->password = newPassword;
  ++m_passwordChanges;
  return ChangeAnswer(0, std::string(), std::string(), false);
}

int CSimLoginDesk::PasswordChanges() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_passwordChanges;
}
