#pragma once
// CProgressCtrlEx: the progress bar of dialogs that wait for work of unknown length. In busy mode Start sets
// the bar running (it moves without a position) and End stops it; in position mode it is a plain bar.

#include "platform/core/WinTypes.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Rect.h"

class CProgressCtrlEx : public CProgressCtrl {
 public:
  static constexpr int kModePosition = 0;
  static constexpr int kModeBusy = 1;

  // busyIntervalMs: how often the running bar moves; pos: the position shown in position mode.
  CProgressCtrlEx(UINT busyIntervalMs, int pos);

  // Creates the bar at rect (the place a dialog keeps for it) with the id.
  BOOL Create(CWnd* parent, UINT id, const CRect& rect);
  // The mode (kModePosition or kModeBusy), from the next Start on.
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  // Busy mode: the bar runs; position mode: it shows its position. FALSE without a window.
  BOOL Start();
  // Stops a running bar; harmless when it does not run.
  void End();
  BOOL IsRunning() const { return IsMarqueeRunning(); }

 private:
  UINT m_busyIntervalMs;
  int m_initialPos;
  int m_mode = kModePosition;
};
