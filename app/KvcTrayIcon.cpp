#include "app/KvcTrayIcon.h"

#include <vector>

#include "platform/ui/Monitors.h"

namespace {
constexpr int kFallbackWidth = 40;
constexpr int kFallbackHeight = 20;
}  // namespace

void CKvcTrayIcon::StartAnimation(UINT elapseMs) {
  animating_ = true;
  CTrayIcon::StartAnimation(elapseMs);
}

void CKvcTrayIcon::StopAnimation() {
  animating_ = false;
  CTrayIcon::StopAnimation();
}

BOOL CKvcTrayIcon::GetIconRect(CRect* out) const {
  if (out == nullptr || !IsCreated() || !IsSystemTrayAvailable()) return FALSE;
  if (GetIconGeometry(out)) return TRUE;
  std::vector<CRect> screens = EnumDisplayMonitorRects();
  if (!screens.empty()) {
    const CRect& main = screens.front();
    *out = CRect(main.right - kFallbackWidth, main.bottom - kFallbackHeight, main.right, main.bottom);
  }
  return FALSE;
}
