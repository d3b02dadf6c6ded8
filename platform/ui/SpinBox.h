#pragma once
// CSpinBox: an edit with up and down arrows holding a whole number within a range; typing or the arrows never
// leave the range. A change by the user reaches the parent as WM_COMMAND with EN_CHANGE.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CSpinBox : public CWnd {
 public:
  CSpinBox();
  ~CSpinBox() override;

  BOOL CreateSpinBox(CWnd* parent, UINT id, const CRect& rect);
  // The value is brought into the new range.
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  // Kept within the range.
  void SetPos(int value);
  int GetPos() const;
  // The user's typing of a value (kept within the range; the parent hears EN_CHANGE).
  void SetPosAsUser(int value);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
