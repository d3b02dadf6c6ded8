#include "ext/ui/KeyboardHook.h"

#include "platform/ui/KeyHook.h"

CKeyboardHook::~CKeyboardHook() { Stop(); }

void CKeyboardHook::Start() {
  SetThreadKeyHook([this](MSG* msg) { return msg != nullptr && Offer(*msg); });
  m_running = true;
}

void CKeyboardHook::Stop() {
  if (!m_running) return;
  SetThreadKeyHook({});
  m_running = false;
}

bool CKeyboardHook::Offer(const MSG& msg) const {
  const UINT vk = static_cast<UINT>(msg.wParam);
  if (m_target == nullptr || m_keys.count(vk) == 0) return false;
  // Posted, as a hook running inside another window's key handling must not run the state change there.
  return ::PostMessage(m_target, kHotkeyPressedMessage, vk, 0) != FALSE;
}
