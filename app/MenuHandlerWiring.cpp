#include "app/MenuHandlerWiring.h"

#include "app/FrameMgr.h"
#include "app/TrustIE.h"
#include "frame/MainFrame.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/WebAddress.h"
#include "services/EncryptedTimePwd.h"
#include "services/LoginAlertDlg.h"

void WireMenuHandlers(CFrameMgr& frameMgr, std::function<std::string(const std::string&)> serverUserId) {
  MenuHandlerServices services;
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
