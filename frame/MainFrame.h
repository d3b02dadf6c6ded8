#pragma once
// A main frame of the terminal: a top-level window carrying a frame number, which keeps its place on the desktop
// in its own registry key so that each frame comes back where it was left. The frame manager creates, numbers
// and counts the frames; a frame tells it when its window is gone.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CMainFrame : public CWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  void SetFrameNumber(int number) { frameNumber_ = number; }
  int GetFrameNumber() const { return frameNumber_; }
  // The registry key (below HKEY_CURRENT_USER) of the frame's settings.
  void SetSettingsKey(std::string key) { settingsKey_ = std::move(key); }
  const std::string& GetSettingsKey() const { return settingsKey_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Creates the frame's window from the frame resource with the given style, at its saved place (or a place of
  // its own on the monitor of its number); FALSE when the window cannot be created.
  BOOL LoadFrame(UINT resourceId, DWORD style);
  // Restores the frame's bars and workspace and shows it.
  void RestoreFrame(int mode, CWnd* param);
  // The place the frame saved last time, when there is one (in creation terms: without the window border).
  BOOL LoadWindowRect(CRect* rect) const;
  BOOL SaveWindowRect() const;

  // Called once the window is destroyed, before the object deletes itself.
  using DestroyedHandler = std::function<void(CMainFrame*)>;
  void SetDestroyedHandler(DestroyedHandler handler) { destroyed_ = std::move(handler); }

 protected:
  void OnDestroy() override;
  // A frame lives as long as its window, as MFC frames do.
  void PostNcDestroy() override;

 private:
  CRect DefaultRect() const;

  int frameNumber_ = 0;
  std::string settingsKey_;
  std::string title_;
  CRect createRect_;
  CRect border_;  // the shown window's rectangle less the creation rectangle, per side
  DestroyedHandler destroyed_;
};
