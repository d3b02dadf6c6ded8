#pragma once
// The program's implementation of the application interface. What it reaches of the running program (the main
// frame, the stock manager, the services, the dialogs) is handed in by the frame manager as a set of calls, so
// it holds no pointer into windows that may go away; a missing call means the part it serves is absent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ZRApp.h"

class CAccountMgr;
class CZRHelperImp;
class CZRTradeHelperImp;
class CZRQTHelperImp;
class CTaskMgr;

struct ZRAppServices {
  std::function<CWnd*()> mainFrame;                 // the first main frame, null when none
  std::function<bool()> hasStockMgr;
  std::function<bool()> isLoggedIn;                 // the login service's word
  std::function<IHQService*()> hqService;
  std::function<IHQCmdService*()> cmdService;
  std::function<int()> cmdServiceInitResult;
  std::function<int()> cmdServiceConnection;
  std::function<bool(CWnd* mainFrame)> singleDbCheck;
  std::function<void(CWnd* parent, const std::string& symbols, int mode)> addSymbolsToGroup;
  std::function<void*()> alertMgr;                  // interface 7
  std::function<void*()> symbolAlertMgr;            // interface 17
  std::function<void*()> symbolAlertData;           // interface 18
  std::function<bool()> readShowAlertHist;          // the alert-history setting
  std::function<void(bool)> writeShowAlertHist;
  std::function<bool(CWnd*)> isBareFullScreen;
  std::function<void(CWnd*)> leaveBareFullScreen;
  std::function<void(CWnd*, int flag, int function)> postFunction;
  std::function<IZRFontMgr*()> fontMgr;
  std::function<std::string(const std::string&)> userValue;
  std::function<std::string(const std::string&)> appInfo;
  std::function<std::unique_ptr<CMenu>(CWnd* mainFrame, const std::string& symbol)> symbolMenu;
  std::function<void(CWnd* mainFrame, const std::string& symbol)> setLinkTarget;
  std::function<IZRColorSet*(CWnd*)> colorSet;
  std::function<std::string(HWND parent, const std::string& text)> symbolSearch;  // empty: none chosen
  std::function<int(void* argument)> symbolListDialog;
  std::function<std::string(UINT)> loadString;
  std::function<CAccountMgr*()> accountMgr;         // the login identity manager, null when none
};

class CZRAppImp : public IZRApp {
 public:
  explicit CZRAppImp(ZRAppServices services);
  ~CZRAppImp() override;

  // Called once by the frame manager right after construction: makes the helpers.
  void Init(CWnd* frameManager);

  int GetLoginState() override;
  IHQService* GetHQService() override;
  IHQCmdService* GetCmdService() override;
  int GetCmdServiceInitResult() override;
  int GetCmdServiceConnection() override;
  int AddSink(IZRAppSink* sink) override;
  int RemoveSink(IZRAppSink* sink) override;
  IZRHelper* GetHelper() override;
  CZRHelperImp* GetHelperImp() const { return helper_.get(); }
  IZRTradeHelper* GetTradeHelper() override;
  IZRQTHelper* GetQTHelper() override;
  IMITHost* GetMITHost() override;
  void AddSymbolsToGroup(HWND parent, std::string symbols, int mode) override;
  void* GetInterface(int id) override;
  BOOL PostFrameFunction(int function, int mode) override;
  void TrackCommandMenu(CMenu* menu, int unused, int x, int y, CWnd* owner) override;
  IZRFontMgr* GetFontMgr() override;
  std::string GetUserValue(std::string key) override;
  std::string GetAppInfo(std::string key) override;
  BOOL CheckSingleDB() override;
  CMenu* CreateSymbolMenu(std::string symbol) override;
  IZRColorSet* GetColorSet() override;
  int Reserved1() override { return 0; }
  int Reserved2() override { return 0; }
  std::string ShowSymbolSearch(HWND parent, std::string text, int unused) override;
  void ShowSymbolListDialog(void* argument) override;
  void NotifySymbolListChanged(int changed, std::string name) override;

  // The stock manager's news for the sinks: code 2 a trade login, 0 a trade logout (anything else: nothing).
  void FireTradeLoginChanged(int code);
  void FireQuoteConnectionChanged(int state);
  size_t SinkCount() const { return sinks_.size(); }

 private:
  class UtilProperties;
  CWnd* MainFrame() const;
  bool SingleDbPasses(CWnd* mainFrame) const;

  ZRAppServices services_;
  CWnd* frameManager_ = nullptr;
  std::vector<IZRAppSink*> sinks_;
  std::unique_ptr<UtilProperties> util_;
  // The helpers live from Init to the destructor, which ends them last.
  std::unique_ptr<CZRHelperImp> helper_;
  std::unique_ptr<CZRTradeHelperImp> tradeHelper_;
  std::unique_ptr<CZRQTHelperImp> qtHelper_;
  // The market-if-touched engine, the MIT host: made after the helpers it borrows, ended before them.
  std::unique_ptr<CTaskMgr> taskMgr_;
};
