#pragma once
// What an add-on plug-in of the program's Plugin folder and the program offer each other: the plug-in's
// window object, the program's window event sink, and the five exports a plug-in module has (looked up by
// name each time they are needed). Slot order matters: the plug-ins call by position.

#include "platform/core/WinTypes.h"

class IZRApp;
class IExtUIWindowEvent;
struct MSG;

class IExtUIWindow {
 public:
  virtual void Reserved0() = 0;
  virtual void Show(BOOL show) = 0;
  virtual BOOL IsVisible() = 0;
  virtual BOOL IsAlive() = 0;  // the window exists
  virtual void Reserved4() = 0;
  virtual void Advise(IExtUIWindowEvent* sink) = 0;
  virtual void Unadvise(IExtUIWindowEvent* sink) = 0;

 protected:
  ~IExtUIWindow() = default;
};

// The program's sink of a plug-in window's events. Kind 2 of OnWindowEvent: the window has closed.
class IExtUIWindowEvent {
 public:
  virtual void OnWindowNotify(int first, int second) = 0;
  virtual void OnWindowEvent(IExtUIWindow* window, int kind) = 0;
  virtual ~IExtUIWindowEvent() = default;
};

// The kind of window event that says the plug-in's window has closed.
constexpr int kExtUIWindowClosed = 2;

// The exports, with C linkage. frameMgr is the program's frame manager window (a CWnd).
extern "C" {
using ZRPluginInitFn = IExtUIWindow* (*)(IZRApp* app, void* frameMgr);  // null: refused
using ZRPluginCmdFn = double (*)(int command, const char* text);
using ZRPluginPreTranslateMessageFn = int (*)(MSG* msg);  // non-zero: the message is taken
using ZRPluginUIActionFn = void (*)(int action, int param);
using ZRPluginFiniFn = void (*)(IExtUIWindow* window);
}

constexpr const char* kZRPluginInit = "ZRPluginInit";
constexpr const char* kZRPluginCmd = "ZRPluginCmd";
constexpr const char* kZRPluginPreTranslateMessage = "ZRPluginPreTranslateMessage";
constexpr const char* kZRPluginUIAction = "ZRPluginUIAction";
constexpr const char* kZRPluginFini = "ZRPluginFini";

// The UI actions the program tells every loaded plug-in: a trade login and a trade logout.
constexpr int kZRPluginActionTradeLogin = 5;
constexpr int kZRPluginActionTradeLogout = 3;
// ZRPluginCmd's commands of the add-on trade offer: whether the add-on is enabled for a login id, and its
// version.
constexpr int kZRPluginCmdEnabled = 0;
constexpr int kZRPluginCmdVersion = 1;
