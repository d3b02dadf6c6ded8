#include "frame/MainFrame.h"

#include <cstdio>
#include <optional>

#include "frame/FrameConstants.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"

namespace {

std::string SectionKey(const std::string& settingsKey) {
  return StrFormat("%s\\%s", settingsKey.c_str(), kFrameSettingSection);
}

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::LoadFrame(UINT /*resourceId*/, DWORD style) {
  CRect rect;
  if (!LoadWindowRect(&rect)) rect = DefaultRect();
  // The frame is created hidden; RestoreFrame shows it once its contents are in place.
  if (!CreateEx(0, "VESKAMainFrame", title_, style & ~WS_VISIBLE, rect, nullptr, 0)) return FALSE;
  createRect_ = rect;
  return TRUE;
}

void CMainFrame::RestoreFrame(int /*mode*/, CWnd* /*param*/) {
  ShowWindow(SW_SHOW);
  // A shown window's rectangle may include a border the creation rectangle did not: the place is saved in the
  // creation's terms, so a frame reopened at its saved place does not move or grow by the border each time.
  CRect outer;
  GetWindowRect(&outer);
  border_ = CRect(outer.left - createRect_.left, outer.top - createRect_.top, outer.right - createRect_.right,
                  outer.bottom - createRect_.bottom);
}

CRect CMainFrame::DefaultRect() const {
  // Frame n starts on monitor n - 1 (wrapping), a little inside its corner.
  const std::vector<CRect>& monitors = CMonitor::GetMonitors();
  CRect area(0, 0, kFrameDefaultWidth, kFrameDefaultHeight);
  int index = frameNumber_ > 0 ? frameNumber_ - 1 : 0;
  if (!monitors.empty()) area = monitors[static_cast<size_t>(index) % monitors.size()];
  int step = kFrameCascadeStep * (monitors.empty() ? index : index / static_cast<int>(monitors.size()));
  int left = area.left + kFrameCascadeStep + step;
  int top = area.top + kFrameCascadeStep + step;
  return CRect(left, top, left + kFrameDefaultWidth, top + kFrameDefaultHeight);
}

BOOL CMainFrame::LoadWindowRect(CRect* rect) const {
  if (rect == nullptr || settingsKey_.empty()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  store->Refresh();
  std::optional<RegValue> value = store->GetValue(SectionKey(settingsKey_), kFrameWindowRectValue);
  if (!value || value->type != REG_SZ) return FALSE;
  CRect read;
  char tail = 0;
  if (std::sscanf(value->data.c_str(), "%d,%d,%d,%d%c", &read.left, &read.top, &read.right, &read.bottom, &tail) != 4)
    return FALSE;
  // A rectangle that is empty or inverted was not written by a frame: the frame takes its default place.
  if (read.Width() <= 0 || read.Height() <= 0) return FALSE;
  *rect = read;
  return TRUE;
}

BOOL CMainFrame::SaveWindowRect() const {
  if (GetSafeHwnd() == nullptr || settingsKey_.empty()) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  CRect rect;
  GetWindowRect(&rect);
  rect = CRect(rect.left - border_.left, rect.top - border_.top, rect.right - border_.right,
               rect.bottom - border_.bottom);
  std::string text = StrFormat("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
  if (!store->SetValue(SectionKey(settingsKey_), kFrameWindowRectValue, RegValue::Text(text))) return FALSE;
  return store->Save() ? TRUE : FALSE;
}

void CMainFrame::OnDestroy() {
  // A minimised frame would come back at the minimised place: keep the place it had before.
  if (!IsIconic()) SaveWindowRect();
  CWnd::OnDestroy();
}

void CMainFrame::PostNcDestroy() {
  DestroyedHandler handler = std::move(destroyed_);
  if (handler) handler(this);
  delete this;
}
