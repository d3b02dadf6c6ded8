#pragma once
// The one object the maker's libraries and the add-on plug-ins reach the program through (login state, the data
// and command services, helper interfaces, the main frame's menus and numbered functions, symbol-list dialogs),
// and the listener they register to hear of trade-login and quote-connection changes. Slot order matters: the
// libraries call by position.

#include <string>

#include "ext/base/ZRUitl.h"
#include "platform/core/WinTypes.h"

class CMenu;
class CWnd;
class IHQService;
class IHQCmdService;
class IZRHelper;
class IZRTradeHelper;
class IZRQTHelper;
class IMITHost;
class IZRFontMgr;
class IZRColorSet;

class IZRAppSink {
 public:
  // 0 after the user logged in to a trade service, 1 after the logout.
  virtual void OnTradeLoginChanged(int state) = 0;
  // 0 when the data service reports the connection up, 1 when down.
  virtual void OnQuoteConnectionChanged(int state) = 0;

 protected:
  ~IZRAppSink() = default;
};

class IZRApp {
 public:
  virtual int GetLoginState() = 0;
  virtual IHQService* GetHQService() = 0;
  virtual IHQCmdService* GetCmdService() = 0;
  virtual int GetCmdServiceInitResult() = 0;
  virtual int GetCmdServiceConnection() = 0;
  virtual int AddSink(IZRAppSink* sink) = 0;
  virtual int RemoveSink(IZRAppSink* sink) = 0;
  virtual IZRHelper* GetHelper() = 0;
  virtual IZRTradeHelper* GetTradeHelper() = 0;
  virtual IZRQTHelper* GetQTHelper() = 0;
  virtual IMITHost* GetMITHost() = 0;
  virtual void AddSymbolsToGroup(HWND parent, std::string symbols, int mode) = 0;
  virtual void* GetInterface(int id) = 0;
  virtual BOOL PostFrameFunction(int function, int mode) = 0;
  virtual void TrackCommandMenu(CMenu* menu, int unused, int x, int y, CWnd* owner) = 0;
  virtual IZRFontMgr* GetFontMgr() = 0;
  virtual std::string GetUserValue(std::string key) = 0;
  virtual std::string GetAppInfo(std::string key) = 0;
  virtual BOOL CheckSingleDB() = 0;
  virtual CMenu* CreateSymbolMenu(std::string symbol) = 0;
  virtual IZRColorSet* GetColorSet() = 0;
  virtual ~IZRApp() = default;
  virtual int Reserved1() = 0;
  virtual int Reserved2() = 0;
  virtual std::string ShowSymbolSearch(HWND parent, std::string text, int unused) = 0;
  virtual void ShowSymbolListDialog(void* argument) = 0;
  virtual void NotifySymbolListChanged(int changed, std::string name) = 0;
};

