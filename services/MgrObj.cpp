#include "services/MgrObj.h"

#include <atomic>

#include "platform/ui/Messages.h"

namespace {
// Control ids of the managers' windows come from one process-wide counter; the first window gets id 1.
std::atomic<UINT> g_nextManagerWindowId{0};
}  // namespace

CMgrObj::CMgrObj(std::string name, Window window) : name_(std::move(name)), window_(window) {}

CMgrObj::~CMgrObj() = default;

BOOL CMgrObj::InitPre(int* keepRunning) {
  if (keepRunning) *keepRunning = 1;
  return TRUE;
}

BOOL CMgrObj::InitPos(CWnd* parent) {
  if (window_ == Window::None) {
    parent_ = parent;
    return TRUE;
  }
  if (GetSafeHwnd() != nullptr) return TRUE;
  if (parent != nullptr && !::IsWindow(parent->GetSafeHwnd())) return FALSE;
  if (parent == nullptr) parent = Host().GetOwnerMainFrame();
  parent_ = parent;
  UINT id = ++g_nextManagerWindowId;
  return CreateHidden(std::string(), std::string(), parent, id);
}

BOOL CMgrObj::TermPre() { return TRUE; }

BOOL CMgrObj::TermPos() {
  terminated_ = TRUE;
  return TRUE;
}

BOOL CMgrObj::Connect(BOOL, int) { return TRUE; }
int CMgrObj::GetConnState() { return 0; }
void CMgrObj::SetConnState(int) {}
LRESULT CMgrObj::OnNotify(WPARAM, LPARAM) { return 0; }
BOOL CMgrObj::FilterMessage(void*) { return FALSE; }
void CMgrObj::Reserved() {}

LRESULT CMgrObj::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  UINT serviceMessage = ServiceMessage();
  if (serviceMessage != 0 && message == serviceMessage) return terminated_ ? 0 : OnNotify(wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}
