#include "app/TrustIE.h"

#include <openssl/crypto.h>

#include <optional>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "services/EncryptedTimePwd.h"

namespace {

std::vector<std::string>& TrustedHosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

}  // namespace

void CTrustIE::SetTrustedHosts(std::vector<std::string> hosts) { TrustedHosts() = std::move(hosts); }
const std::vector<std::string>& CTrustIE::GetTrustedHosts() { return TrustedHosts(); }

BOOL CTrustIE::Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) {
  std::string headers;
  std::optional<std::string> block = BuildEncryptedTimePwd(text, TrustedHosts(), headers, std::string());
  if (!block) {
    // The page still opens for the user, only not signed in (BuildEncryptedTimePwd logged why).
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTrustIE::Execute(%d) opens without the signed-in block for service %s",
              record.value, tsid.c_str());
    return OpenInProgramBrowser("CTrustIE", text, std::string(), std::string(), record);
  }
  const BOOL opened = OpenInProgramBrowser("CTrustIE", text, headers, *block, record);
  OPENSSL_cleanse(block->data(), block->size());
  return opened;
}
