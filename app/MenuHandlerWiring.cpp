#include "app/MenuHandlerWiring.h"

#include <cstdlib>

#include "app/FrameMgr.h"
#include "app/TrustIE.h"
#include "frame/MainFrame.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/Profile.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WebAddress.h"
#include "services/EncryptedTimePwd.h"
#include "services/LoginAlertDlg.h"

namespace {

constexpr const char* kWebSection = "Web";

MenuHandlerSettings ReadSettings(const std::string& iniPath) {
  const auto text = [&iniPath](const char* key) {
    return TrimWhitespace(GetPrivateProfileStringA(kWebSection, key, std::string(), iniPath));
  };
  const auto number = [&text](const char* key) {
    const std::string value = text(key);
    char* end = nullptr;
    const long long parsed = value.empty() ? 0 : std::strtoll(value.c_str(), &end, 10);
    return end != nullptr && *end == '\0' && parsed > 0 ? parsed : 0;
  };
  MenuHandlerSettings settings;
  settings.tokenNumber = text("WebTokenNumber");
  settings.userIdCodes = text("UserIdCodes");
  settings.caDivisor = number("CARuleDivisor");
  settings.caModulus = number("CARuleModulus");
  settings.caPurchaseParts = text("CAPurchaseParts");
  return settings;
}

}  // namespace

void WireMenuHandlers(CFrameMgr& frameMgr, std::function<std::string(const std::string&)> serverUserId,
                      const std::string& iniPath) {
  MenuHandlerServices services;
  services.settings = ReadSettings(iniPath);
  services.sealedBlock = [](const std::string& url, std::string& headers) {
    return BuildEncryptedTimePwd(url, CTrustIE::GetTrustedHosts(), headers, std::string());
  };
  services.isTrustedHttps = [](const std::string& url) {
    return IsHttpsAddress(url) && IsHostInList(WebAddressHost(url), CTrustIE::GetTrustedHosts());
  };
  services.showLoginNotice = [&frameMgr] {
    LoginAlertDlg dialog(frameMgr.GetMainFrame(0));
    dialog.DoModal();
  };
  services.frameManagerWnd = [&frameMgr] { return frameMgr.GetSafeHwnd(); };
  services.firstMainFrameWnd = [&frameMgr] {
    CMainFrame* frame = frameMgr.GetMainFrame(0);
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
  };
  services.serverUserId = std::move(serverUserId);
  SetMenuHandlerServices(std::move(services));
}

void UnwireMenuHandlers() { SetMenuHandlerServices({}); }
