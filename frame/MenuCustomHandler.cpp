#include "frame/MenuCustomHandler.h"

#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/IEBrowserWnd.h"
#include "ext/trade/DealMgr.h"
#include "platform/ui/DesktopBrowser.h"

namespace {

// The program's title, which the program's browser windows carry.
constexpr UINT kProgramTitleId = 57344;

}  // namespace

BOOL CMenuCustomHandler::OpenWebAddress(const char* handlerName, const std::string& text,
                                        const MenuHandlerRecord& record) {
  const DesktopBrowserResult result = OpenInDesktopBrowser(text);
  if (result == DesktopBrowserResult::kRefused) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::Execute(%d) not a web address: %s", handlerName, record.value,
              text.c_str());
    return FALSE;
  }
  if (result != DesktopBrowserResult::kOpened) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::Execute(%d) the desktop browser did not open %s", handlerName,
              record.value, text.c_str());
    return FALSE;
  }
  return TRUE;
}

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
  if (!OpenWebAddress("CMenuPurchaseHandler", text, record)) return FALSE;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO,
            "CMenuPurchaseHandler::Execute(%d) opened for service %s without the time-and-password block",
            record.value, tsid.c_str());
  return TRUE;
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
