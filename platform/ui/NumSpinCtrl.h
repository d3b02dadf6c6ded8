#pragma once
// CNumSpinCtrl: up and down arrows that step the decimal number of a buddy CNumEdit within a range by a fixed
// delta, shown with the spin's decimals. The number lives in the buddy's text, so what the user types is what
// the spin reads.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CNumEdit;

class CNumSpinCtrl : public CWnd {
 public:
  CNumSpinCtrl() = default;
  ~CNumSpinCtrl() override = default;

  using CWnd::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The edit that holds the number (not owned); it takes the spin's decimals.
  void SetBuddy(CNumEdit* buddy);
  CNumEdit* GetBuddy() const { return m_buddy; }
  // An upper end below the lower one is taken as equal to it.
  void SetRange(double lower, double upper);
  void GetRange(double& lower, double& upper) const;
  void SetDelta(double delta);
  double GetDelta() const { return m_delta; }
  void SetDecimals(int decimals);
  int GetDecimals() const { return m_decimals; }
  // Shows the number in the buddy, brought into the range; the parent is not told.
  void SetPos(double pos);
  // The number the buddy holds, as typed (not brought into the range); valid FALSE (and 0) while it holds
  // none or there is no buddy.
  double GetPos(BOOL* valid = nullptr) const;

  // A user's click on the up (+1) or down (-1) arrow: the number moves by the delta within the range (a number
  // that does not read starts from the lower end) and the buddy's parent hears it as the user's typing.
  BOOL StepAsUser(int direction);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

 private:
  CNumEdit* m_buddy = nullptr;
  double m_lower = 0;
  double m_upper = 100;
  double m_delta = 1;
  int m_decimals = 0;
};
