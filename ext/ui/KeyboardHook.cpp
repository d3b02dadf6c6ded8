#include "ext/ui/KeyboardHook.h"

#include "platform/ui/KeyHook.h"

namespace {

// The hook the thread's key hook asks now: a hook started earlier and stopped later leaves it in place.
thread_local const CKeyboardHook* t_current = nullptr;

}  // namespace

CKeyboardHook::~CKeyboardHook() { Stop(); }

void CKeyboardHook::Start() {
  SetThreadKeyHook([this](MSG* msg) { return msg != nullptr && Offer(*msg); });
  t_current = this;
  m_running = true;
}

void CKeyboardHook::Stop() {
  if (!m_running) return;
  m_running = false;
  if (t_current != this) return;
  SetThreadKeyHook({});
  t_current = nullptr;
}

bool CKeyboardHook::Offer(const MSG& msg) const {
  const UINT vk = static_cast<UINT>(msg.wParam);
  if (m_target == nullptr || m_keys.count(vk) == 0) return false;
  // Posted, as a hook running inside another window's key handling must not run the state change there.
  return ::PostMessage(m_target, kHotkeyPressedMessage, vk, 0) != FALSE;
}
