#include "services/MgrHqQuote.h"

#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/Module.h"
#include "services/MgrHqConstants.h"

namespace {
using HQQuoteInitFn = BOOL (*)(void* instance, const char* folder, const char* classId, const char* progId);
using HQQuoteProcessCmdLineFn = int (*)(const char* commandLine, int* keepRunning, int* out);
using HQQuoteRegisterClassFactoryFn = BOOL (*)();
using HQQuoteFiniFn = void (*)();
}  // namespace

CMgrHqQuote::~CMgrHqQuote() {
  if (module_ != nullptr) FreeLibrary(module_);
}

int CMgrHqQuote::QuoteApi() const { return Host().GetIniValues().quoteApi; }

BOOL CMgrHqQuote::InitPre(int* keepRunning) {
  CMgrObj::InitPre(keepRunning);
  if (QuoteApi() == 0) return TRUE;
  const std::string folder = moduleFolder_.empty() ? CConfig::GetBaseFolder() : moduleFolder_;
  if (module_ == nullptr) module_ = LoadLibraryFromFolder(folder, kHqQuoteModule);
  if (module_ == nullptr) return TRUE;  // the module is optional
  auto init = reinterpret_cast<HQQuoteInitFn>(GetProcAddress(module_, "HQQuoteInit"));
  auto cmdLine = reinterpret_cast<HQQuoteProcessCmdLineFn>(GetProcAddress(module_, "HQQuoteProcessCmdLine"));
  auto factory = reinterpret_cast<HQQuoteRegisterClassFactoryFn>(GetProcAddress(module_, "HQQuoteRegisterClassFactory"));
  if (init == nullptr || cmdLine == nullptr || factory == nullptr) return TRUE;
  if (!init(nullptr, folder.c_str(), kHqQuoteClassId, kHqQuoteProgId)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHqQuote::InitPre() HQQuoteInit fails.");
    return FALSE;
  }
  if (cmdLine(Host().GetCommandLine().c_str(), keepRunning, &cmdLineOut_) != 0 && !factory()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHqQuote::InitPre() HQQuoteRegisterClassFactory fails.");
    return FALSE;
  }
  return TRUE;
}

BOOL CMgrHqQuote::InitPos(CWnd* parent) {
  parent_ = parent;
  return TRUE;
}

BOOL CMgrHqQuote::TermPos() {
  CMgrObj::TermPos();
  if (QuoteApi() != 0 && module_ != nullptr) {
    if (auto fini = reinterpret_cast<HQQuoteFiniFn>(GetProcAddress(module_, "HQQuoteFini"))) fini();
    FreeLibrary(module_);
    module_ = nullptr;
  }
  return TRUE;
}
