#include "frame/MenuCustomHandler.h"

#include <algorithm>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/IEBrowserWnd.h"
#include "ext/trade/DealMgr.h"

namespace {

// The program's title, which the program's browser windows carry.
constexpr UINT kProgramTitleId = 57344;

MenuHandlerServices& Services() {
  static MenuHandlerServices services;
  return services;
}

}  // namespace

void SetMenuHandlerServices(MenuHandlerServices services) { Services() = std::move(services); }
const MenuHandlerServices& GetMenuHandlerServices() { return Services(); }

BOOL CMenuCustomHandler::OpenInProgramBrowser(const char* handlerName, const std::string& text,
                                              const std::string& headers, const std::string& postData,
                                              const MenuHandlerRecord& record) {
  if (CIEBrowserWnd::Open(text, headers, LoadString(kProgramTitleId), postData) != nullptr) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::Execute(%d) the page did not open: %s", handlerName, record.value,
            text.c_str());
  return FALSE;
}

BOOL CMenuCustomHandler::Execute(const std::string& text, const std::string& /*tsid*/,
                                 const MenuHandlerRecord& record) {
  return OpenInProgramBrowser("CMenuCustomHandler", text, std::string(), std::string(), record);
}

BOOL CMenuPurchaseHandler::Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) {
  const MenuHandlerServices& services = GetMenuHandlerServices();
  std::string headers;
  std::optional<std::string> block = services.sealedBlock ? services.sealedBlock(text, headers) : std::nullopt;
  if (!block) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              "CMenuPurchaseHandler::Execute(%d) no signed-in block for service %s: nothing opened", record.value,
              tsid.c_str());
    return FALSE;
  }
  const BOOL opened = OpenInProgramBrowser("CMenuPurchaseHandler", text, headers, *block, record);
  std::fill(block->begin(), block->end(), '\0');
  return opened;
}

BOOL RunMenuHandlerByClass(const std::string& className, const std::string& text, const std::string& tsid,
                           const MenuHandlerRecord& record) {
  const CRuntimeClass* cls = className.empty() ? nullptr : CRuntimeClass::FromName(className);
  if (cls == nullptr) cls = RUNTIME_CLASS(CMenuPurchaseHandler);
  std::unique_ptr<CObject> object(cls->CreateObject());
  auto* handler = dynamic_cast<CMenuCustomHandler*>(object.get());
  if (handler == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "RunMenuHandlerByClass(%s) is no menu handler", className.c_str());
    return FALSE;
  }
  return handler->Execute(text, tsid, record);
}

BOOL OpenUrlByClass(const std::string& url, const std::string& className, int value) {
  if (url.empty() || className.empty()) return FALSE;
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  return RunMenuHandlerByClass(className, url, tsid, MenuHandlerRecord{value, 0});
}
