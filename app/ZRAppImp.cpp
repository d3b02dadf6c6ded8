#include "app/ZRAppImp.h"

#include <algorithm>
#include <utility>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "app/ZRHelperImp.h"
#include "app/ZRQTHelperImp.h"
#include "app/ZRTradeHelperImp.h"
#include "ext/login/KvsProxy.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "trade/strategy/QTMITBridge.h"
#include "trade/strategy/TaskMgr.h"

namespace {
const char* const kShowAlertHistProperty = "m_bShowAlertHistDlg";
}  // namespace

// The utility-properties object of interface 20: the alert-history setting by name.
class CZRAppImp::UtilProperties : public IZRUitl {
 public:
  explicit UtilProperties(const ZRAppServices& services) : services_(services) {}
  virtual ~UtilProperties() = default;
  std::string GetProperty(const std::string& name) override {
    if (name != kShowAlertHistProperty) return std::string();
    return services_.readShowAlertHist && services_.readShowAlertHist() ? "TRUE" : "FALSE";
  }
  BOOL SetProperty(const std::string& name, const std::string& value) override {
    if (name != kShowAlertHistProperty || !services_.writeShowAlertHist) return FALSE;
    services_.writeShowAlertHist(value == "TRUE");
    return TRUE;
  }

 private:
  const ZRAppServices& services_;
};

CZRAppImp::CZRAppImp(ZRAppServices services) : services_(std::move(services)) {}

CZRAppImp::~CZRAppImp() {
  // The engine's worker uses the helpers until its Term has returned: it ends first.
  if (taskMgr_) taskMgr_->Term();
  taskMgr_.reset();
  util_.reset();
  frameManager_ = nullptr;
  sinks_.clear();  // the sinks are not told
  if (qtHelper_) qtHelper_->CleanUp();
  qtHelper_.reset();
  if (tradeHelper_) tradeHelper_->SetMainWnd(nullptr);
  tradeHelper_.reset();
  helper_.reset();
}

void CZRAppImp::Init(CWnd* frameManager) {
  frameManager_ = frameManager;
  helper_ = std::make_unique<CZRHelperImp>();
  helper_->CreateSubHelpers();
  tradeHelper_ = std::make_unique<CZRTradeHelperImp>(services_.accountMgr);
  tradeHelper_->SetMainWnd(frameManager);
  qtHelper_ = std::make_unique<CZRQTHelperImp>(services_.accountMgr);
  if (frameManager != nullptr && !qtHelper_->CreateWnd(frameManager))
    MainLog()(kLogFailure).Write("CZRAppImp::Init the quick-trade helper's window cannot be made");
  // The market-if-touched engine; without it the program goes on and hands out no MIT host.
  auto taskMgr = std::make_unique<CTaskMgr>();
  if (taskMgr->Init(helper_.get(), tradeHelper_.get(), qtHelper_.get()) != 0) {
    taskMgr_ = std::move(taskMgr);
    // The quick-trade windows make their tasks and read the engine's rows through these.
    RegisterQuickTradeMIT();
  } else
    MainLog()(kLogFailure).Write("CZRAppImp::Init the market-if-touched engine did not start");
}

IMITHost* CZRAppImp::GetMITHost() { return taskMgr_.get(); }

IZRHelper* CZRAppImp::GetHelper() { return helper_.get(); }
IZRTradeHelper* CZRAppImp::GetTradeHelper() { return tradeHelper_.get(); }
IZRQTHelper* CZRAppImp::GetQTHelper() { return qtHelper_.get(); }

CWnd* CZRAppImp::MainFrame() const {
  if (frameManager_ == nullptr || !services_.mainFrame) return nullptr;
  return services_.mainFrame();
}

bool CZRAppImp::SingleDbPasses(CWnd* mainFrame) const {
  return mainFrame != nullptr && services_.singleDbCheck && services_.singleDbCheck(mainFrame);
}

int CZRAppImp::GetLoginState() {
  if (MainFrame() == nullptr) return kZRLoginNoFrame;
  bool loggedIn = services_.hasStockMgr && services_.hasStockMgr() && services_.isLoggedIn && services_.isLoggedIn();
  return loggedIn ? kZRLoginLoggedIn : kZRLoginLoggedOut;
}

IHQService* CZRAppImp::GetHQService() {
  return frameManager_ != nullptr && services_.hqService ? services_.hqService() : nullptr;
}

IHQCmdService* CZRAppImp::GetCmdService() {
  return frameManager_ != nullptr && services_.cmdService ? services_.cmdService() : nullptr;
}

int CZRAppImp::GetCmdServiceInitResult() {
  return frameManager_ != nullptr && services_.cmdServiceInitResult ? services_.cmdServiceInitResult() : 0;
}

int CZRAppImp::GetCmdServiceConnection() {
  return frameManager_ != nullptr && services_.cmdServiceConnection ? services_.cmdServiceConnection() : 0;
}

int CZRAppImp::AddSink(IZRAppSink* sink) {
  if (sink == nullptr || std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) return 0;
  sinks_.push_back(sink);
  return 1;
}

int CZRAppImp::RemoveSink(IZRAppSink* sink) {
  if (sink == nullptr) return 0;
  auto it = std::find(sinks_.begin(), sinks_.end(), sink);
  if (it != sinks_.end()) sinks_.erase(it);
  return 1;
}

void CZRAppImp::AddSymbolsToGroup(HWND parent, std::string symbols, int mode) {
  CWnd* main = MainFrame();
  if (parent == nullptr || symbols.empty() || !SingleDbPasses(main) || !services_.addSymbolsToGroup) return;
  services_.addSymbolsToGroup(CWnd::FromHandle(parent), symbols, mode);
}

void* CZRAppImp::GetInterface(int id) {
  switch (id) {
    case kZRInterfaceAlertMgr:
      return services_.alertMgr ? services_.alertMgr() : nullptr;
    case kZRInterfaceSymbolAlertMgr: {
      void* mgr = services_.symbolAlertMgr ? services_.symbolAlertMgr() : nullptr;
      if (mgr == nullptr) MainLog()(kShellLogFailure).Write("Get IZRSymbolAlertMgr fail!");
      return mgr;
    }
    case kZRInterfaceSymbolAlertData:
      return services_.symbolAlertData ? services_.symbolAlertData() : nullptr;
    case kZRInterfaceUtil:
      if (!util_) util_ = std::make_unique<UtilProperties>(services_);
      return static_cast<IZRUitl*>(util_.get());
    default:
      return nullptr;
  }
}

BOOL CZRAppImp::PostFrameFunction(int function, int mode) {
  CWnd* main = MainFrame();
  if (main == nullptr || !SingleDbPasses(main) || (mode != 0 && mode != 1)) return FALSE;
  if (services_.isBareFullScreen && services_.isBareFullScreen(main) && services_.leaveBareFullScreen)
    services_.leaveBareFullScreen(main);
  if (services_.postFunction) services_.postFunction(main, mode, function);
  return TRUE;
}

void CZRAppImp::TrackCommandMenu(CMenu* menu, int /*unused*/, int x, int y, CWnd* owner) {
  if (menu == nullptr || owner == nullptr) return;
  UINT id = menu->TrackPopupMenu(TPM_RETURNCMD, x, y, owner);
  bool forMainFrame = (id >= kMainFrameCommandFirst && id <= kMainFrameCommandLast) || id == kMainFrameExtraCommand;
  if (!forMainFrame) {
    owner->SendMessage(WM_COMMAND, id, 0);
    return;
  }
  CWnd* main = MainFrame();
  if (main == nullptr) return;
  if (services_.isBareFullScreen && services_.isBareFullScreen(main) && services_.leaveBareFullScreen)
    services_.leaveBareFullScreen(main);
  if (SingleDbPasses(main)) main->SendMessage(WM_COMMAND, id, 0);
}

IZRFontMgr* CZRAppImp::GetFontMgr() { return services_.fontMgr ? services_.fontMgr() : nullptr; }

std::string CZRAppImp::GetUserValue(std::string key) {
  if (MainFrame() == nullptr || !services_.userValue) return std::string();
  return services_.userValue(key);
}

std::string CZRAppImp::GetAppInfo(std::string key) {
  static const char* const kKeys[] = {"APPVERSION", "DDESERVERNAME", "UserPath", "UserDataPath",
                                      "APPID",      "InstallFolder", "APPLANG"};
  if (!services_.appInfo) return std::string();
  for (const char* k : kKeys)
    if (key == k) return services_.appInfo(key);
  return std::string();
}

BOOL CZRAppImp::CheckSingleDB() { return SingleDbPasses(MainFrame()) ? TRUE : FALSE; }

CMenu* CZRAppImp::CreateSymbolMenu(std::string symbol) {
  CWnd* main = MainFrame();
  if (main == nullptr || symbol.empty()) return nullptr;
  std::unique_ptr<CMenu> menu = services_.symbolMenu ? services_.symbolMenu(main, symbol) : nullptr;
  if (menu) {
    std::string text = services_.loadString ? services_.loadString(IDS_SYMBOL_MENU_EXTRA) : std::string();
    menu->AppendMenu(MF_STRING, kSymbolMenuExtraCommand, text);
  }
  if (services_.setLinkTarget) services_.setLinkTarget(main, symbol);
  return menu.release();  // the caller owns the menu
}

IZRColorSet* CZRAppImp::GetColorSet() {
  CWnd* main = MainFrame();
  return main != nullptr && services_.colorSet ? services_.colorSet(main) : nullptr;
}

std::string CZRAppImp::ShowSymbolSearch(HWND parent, std::string text, int /*unused*/) {
  CWnd* main = MainFrame();
  if (main == nullptr || parent == nullptr || !SingleDbPasses(main) || !services_.symbolSearch) return std::string();
  return services_.symbolSearch(parent, text);
}

void CZRAppImp::ShowSymbolListDialog(void* argument) {
  CWnd* main = MainFrame();
  if (main == nullptr || argument == nullptr || !SingleDbPasses(main) || !services_.symbolListDialog) return;
  if (services_.symbolListDialog(argument) != 0) KVSCall("", -1, kKvsCallSymbolListChanged, "");
}

void CZRAppImp::NotifySymbolListChanged(int changed, std::string name) {
  if (changed == 0 || name.empty() || !SingleDbPasses(MainFrame())) return;
  KVSCall("", -1, kKvsCallSymbolListChanged, "");
}

void CZRAppImp::FireTradeLoginChanged(int code) {
  int state = code == 2 ? 0 : code == 0 ? 1 : -1;
  if (state < 0) return;
  std::vector<IZRAppSink*> sinks = sinks_;  // a sink may remove itself while told
  for (IZRAppSink* sink : sinks) sink->OnTradeLoginChanged(state);
}

void CZRAppImp::FireQuoteConnectionChanged(int state) {
  std::vector<IZRAppSink*> sinks = sinks_;
  for (IZRAppSink* sink : sinks) sink->OnQuoteConnectionChanged(state);
}
