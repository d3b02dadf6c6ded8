#pragma once
// The keyboard hook the frame manager registers its two hot keys with: once started, a registered key pressed
// in any window of the program (the mini window included, a modal dialog's too) is taken from that window and
// reported to the target window with kHotkeyPressedMessage, wParam the key's virtual-key code.

#include <set>

#include "platform/ui/Wnd.h"

class CKeyboardHook {
 public:
  static constexpr UINT kHotkeyPressedMessage = WM_APP + 101;

  CKeyboardHook() = default;
  CKeyboardHook(const CKeyboardHook&) = delete;
  CKeyboardHook& operator=(const CKeyboardHook&) = delete;
  ~CKeyboardHook();

  void SetTarget(HWND target) { m_target = target; }
  void AddKey(UINT vk) { m_keys.insert(vk); }
  void RemoveKey(UINT vk) { m_keys.erase(vk); }
  // Starting again is harmless; only one hook runs per thread, so the last started one is the one asked.
  void Start();
  void Stop();
  bool IsRunning() const { return m_running; }
  bool HasKey(UINT vk) const { return m_keys.count(vk) != 0; }

 private:
  bool Offer(const MSG& msg) const;

  HWND m_target = nullptr;
  std::set<UINT> m_keys;
  bool m_running = false;
};
