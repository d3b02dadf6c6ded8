#pragma once
// The start and closing splash: a picture with a line of text, shown while the program starts (the main thread
// keeps painting it while it waits for the service thread) and while it shuts down.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CBitmap;

struct SplashSettings {
  UINT bitmapId = 0;
  COLORREF transparent = 0xFF00FF;
  COLORREF textColor = 0xFFFFFF;
  std::string text;
  CRect textRect;
  // With a watchdog, the splash removes itself after this many milliseconds (0: none).
  int watchdogMs = 0;
  // The splash minimises itself after this many seconds (0: never).
  int minimiseAfterSeconds = 0;
};

class CSplashWnd : public CWnd {
 public:
  explicit CSplashWnd(SplashSettings settings);
  ~CSplashWnd() override;

  // Creates and shows the window on the calling (main) thread.
  BOOL Create();
  // Marks the splash closing and closes its window.
  void Close();
  const SplashSettings& GetSettings() const { return settings_; }
  // The picture file of a bitmap id under the install folder's res/bitmaps.
  static std::string PicturePath(UINT bitmapId);

 protected:
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;

 private:
  SplashSettings settings_;
  std::unique_ptr<CBitmap> picture_;
  bool closing_ = false;
};
