#pragma once
// A progress bar in Win32 terms: a position inside a range (0 to 100 until set), clamped to the range as the
// common control clamps it. Dialogs create it over the place their layout keeps for it. A bar made with
// PBS_MARQUEE can instead run as a busy bar that moves without a position while work of unknown length goes on.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CProgressCtrl : public CWnd {
 public:
  CProgressCtrl();
  ~CProgressCtrl() override;

  // style: PBS_MARQUEE for a bar that can run busy.
  BOOL CreateProgress(CWnd* parent, UINT id, const CRect& rect, DWORD style = 0);
  // A range whose upper end lies below its lower end becomes the single value lower. The position is clamped
  // into the new range.
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  // Sets the position (clamped to the range); returns the previous one.
  int SetPos(int pos);
  int GetPos() const;
  // Starts (on) or stops the busy run of a PBS_MARQUEE bar, moving every intervalMs; FALSE for another bar.
  // Stopped, the bar shows its position again.
  BOOL SetMarquee(BOOL on, UINT intervalMs);
  BOOL IsMarqueeRunning() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
