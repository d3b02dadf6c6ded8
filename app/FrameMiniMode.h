#pragma once
// The frame manager's three display states and the two hot keys that switch between them: normal (the main
// frames shown), mini (the frames hidden, a small top-most mini window shown instead) and hidden (everything
// hidden, the tray icons too). The keys reach the frame manager through the keyboard hook as
// WM_HOTKEY_PRESSED; the frames' commands 6266 and 6267 and a second start of the program set a state directly.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/KeyboardHook.h"
#include "ext/ui/MiniModeWnd.h"
#include "platform/core/WinTypes.h"

class CFrameMgr;
class CKvcMgr;
class IProgramFacts;
class CMainFrame;

class CFrameMiniMode {
 public:
  static constexpr int kNormal = 0;
  static constexpr int kMini = 1;
  static constexpr int kHidden = 2;

  // The program names the edition the mini window is made for; the service managers answer whether the data
  // service is there to switch back to.
  CFrameMiniMode(CFrameMgr& frameMgr, IProgramFacts& program, CKvcMgr& services);
  ~CFrameMiniMode();
  CFrameMiniMode(const CFrameMiniMode&) = delete;
  CFrameMiniMode& operator=(const CFrameMiniMode&) = delete;

  // Reads the keys from the frame manager's keys file again (a key the file does not give stays), moves the
  // hook from the old keys to the new ones and starts it, reporting to the frame manager's window.
  void LoadHotkeys();
  // The hook stops and the mini window goes (the frame manager's window is going).
  void Stop();
  // A key the hook reported: the state change its table gives, then the switch.
  void OnHotkeyPressed(UINT vk);
  // The previous state becomes the current one, the current the given one, then the switch runs.
  void SetState(int state);
  // The mini window's key setting: key 0 or 1 changes (and the pair is saved); the menus show it at once in
  // the normal state, else after the return to it. FALSE, the pair saved all the same, for another index.
  BOOL SetHotkey(int index, UINT vk);

  int GetState() const { return state_; }
  int GetPrevious() const { return previous_; }
  bool MenusNeedKeys() const { return menusNeedKeys_; }
  // The mini window while it exists, else null.
  HWND GetMiniWindow() const;
  const CMiniModeWnd* GetMiniModeWnd() const { return window_.get(); }
  CMiniModeWnd* GetMiniModeWnd() { return window_.get(); }
  // A main frame is closing while others stay: a mini window that stands for it is handed to the first other
  // frame.
  void RebindMiniWindow(const CMainFrame& closing);
  const CKeyboardHook& GetHook() const { return hook_; }

 private:
  void RunSwitch();
  void ShowMainFrames(bool show);
  bool ShowMiniWindow(bool show);
  void HidePopups();
  // The record the mini window is made (kCreate) or re-initialised (kReinit) with for that main frame.
  mInitParameter MiniParameter(CMainFrame& owner, int kind) const;
  void ShowKeysOnMenus();

  CFrameMgr& frameMgr_;
  IProgramFacts& program_;
  CKvcMgr& services_;
  CKeyboardHook hook_;
  std::unique_ptr<CMiniModeWnd> window_;
  std::vector<std::string> hiddenPlugins_;
  int state_ = kNormal;
  int previous_ = kNormal;
  bool menusNeedKeys_ = false;
};
