#include "frame/SplashWnd.h"

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

constexpr UINT_PTR kWatchdogTimer = 1;
constexpr UINT_PTR kMinimiseTimer = 2;
// Size of the splash when its picture is missing.
constexpr int kFallbackWidth = 480;
constexpr int kFallbackHeight = 320;
constexpr COLORREF kFallbackBackground = RGB(16, 40, 72);

}  // namespace

CSplashWnd::CSplashWnd(SplashSettings settings) : settings_(std::move(settings)), picture_(new CBitmap) {}

CSplashWnd::~CSplashWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

std::string CSplashWnd::PicturePath(UINT bitmapId) {
  return ResolveWinPath(GetInstallFolder(), StrFormat("res\\bitmaps\\%u.png", bitmapId));
}

BOOL CSplashWnd::Create() {
  picture_->LoadFromFile(PicturePath(settings_.bitmapId));
  CSize size = picture_->IsLoaded() ? picture_->GetSize() : CSize(kFallbackWidth, kFallbackHeight);
  if (!CreateEx(0, "VeskaSplash", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), nullptr, 0))
    return FALSE;
  if (settings_.watchdogMs > 0) SetTimer(kWatchdogTimer, static_cast<UINT>(settings_.watchdogMs));
  if (settings_.minimiseAfterSeconds > 0) SetTimer(kMinimiseTimer, static_cast<UINT>(settings_.minimiseAfterSeconds) * 1000);
  UpdateWindow();
  return TRUE;
}

void CSplashWnd::Close() {
  closing_ = true;
  if (GetSafeHwnd() != nullptr) SendMessage(WM_CLOSE);
}

void CSplashWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kFallbackBackground);
  if (picture_->IsLoaded()) picture_->DrawTransparent(&dc, 0, 0, settings_.transparent);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(settings_.textColor);
  CRect textRect = settings_.textRect;
  dc.DrawText(settings_.text, &textRect, DT_LEFT | DT_WORDBREAK);
}

void CSplashWnd::OnTimer(UINT_PTR id) {
  if (id == kMinimiseTimer) {
    KillTimer(kMinimiseTimer);
    ShowWindow(SW_MINIMIZE);
    return;
  }
  if (id == kWatchdogTimer) {
    // The shut-down took longer than the watchdog allows: the splash goes away, the shut-down goes on.
    KillTimer(kWatchdogTimer);
    DestroyWindow();
  }
}
