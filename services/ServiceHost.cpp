#include "services/ServiceHost.h"

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {
const std::string kEmpty;
const std::string kDefaultLang = "TW";
}  // namespace

const std::string& IServiceHost::GetCommandLine() const { return kEmpty; }
const std::string& IServiceHost::GetVersionLong() const { return kEmpty; }
const std::string& IServiceHost::GetLang() const { return kDefaultLang; }
const std::string& IServiceHost::GetEditionCode() const { return kEmpty; }
const std::string& IServiceHost::GetIdentity() const { return kEmpty; }
const std::string& IServiceHost::GetIdentityWithLangCode() const { return kEmpty; }
const std::string& IServiceHost::GetLocalIP() const { return kEmpty; }
const std::string& IServiceHost::GetKvsRegPath() const { return kEmpty; }

CKVLog& IServiceHost::MainLog() {
  static CKVLog unbound;
  return unbound;
}

int IServiceHost::ShowTopMessage(const std::string& text, UINT type) {
  return kvShowMessageStr(nullptr, text, type | MB_TOPMOST);
}

int IServiceHost::RunTradeLoginDlg(int, int* loginResult) {
  if (loginResult != nullptr) *loginResult = 0;
  return IDCANCEL;
}

int IServiceHost::ShowMessageOver(CWnd* owner, const std::string& text, UINT type) {
  return kvShowMessageStr(owner != nullptr ? owner->GetSafeHwnd() : nullptr, text, type);
}

int IServiceHost::RunDialogOverFrames(CDialog& /*dialog*/) { return IDCANCEL; }

IServiceHost& IServiceHost::Neutral() {
  static IServiceHost neutral;
  return neutral;
}
