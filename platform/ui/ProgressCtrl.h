#pragma once
// A progress bar in Win32 terms: a position inside a range (0 to 100 until set), clamped to the range as the
// common control clamps it. Dialogs create it over the place their layout keeps for it.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CProgressCtrl : public CWnd {
 public:
  CProgressCtrl();
  ~CProgressCtrl() override;

  BOOL CreateProgress(CWnd* parent, UINT id, const CRect& rect);
  // A range whose upper end lies below its lower end becomes the single value lower. The position is clamped
  // into the new range.
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  // Sets the position (clamped to the range); returns the previous one.
  int SetPos(int pos);
  int GetPos() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
