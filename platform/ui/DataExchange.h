#pragma once
// The data exchange of dialog pages (UpdateData): DoDataExchange moves numbers between a page's controls and its
// members, and the range checks refuse a number outside its range with the standard message, the focus put back
// into the control. Once one check failed the rest of the exchange does nothing, as MFC's thrown failure would.

#include <string>

#include "platform/core/WinTypes.h"

class CDialog;
class CKVSpinBox;
class CWnd;

// The message of a number outside [minValue, maxValue].
std::string RangeMessageText(int minValue, int maxValue);

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

  // The control the last DDX_ call worked on (the focus goes there on a failure).
  CWnd* PrepareCtrl(int id);
  // Marks the exchange failed: the focus goes to the last control.
  void Fail();
  BOOL Failed() const { return m_failed; }

  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  int m_idLastControl = 0;

 private:
  BOOL m_failed = FALSE;
};

// A whole number in an edit, or in a spin box's number field. Saving a text that is not a number fails with
// the range message of the widest range.
void DDX_Text(CDataExchange* dx, int id, int& value);
// Saving only: a value outside [minValue, maxValue] shows the range message and fails.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);

// A spin box's integer and a page's field, the box showing it with `decimals`. Filling gives the box the
// decimals, the range (unless the box holds to a range of its own, SetUseInnerMinMax) and the value. Saving
// takes the box's number only when it lies in that range, so a number the range check would refuse never
// reaches the field, even where the page runs no check.
void DDX_SpinBox(CDataExchange* dx, int id, CKVSpinBox& box, int minValue, int maxValue, int decimals, int& value);
// Saving only: a number outside the range (the box's own while it holds to it) or no number fails the
// exchange after the box's range message, the field unchanged; a number inside is left in the field.
void DDV_MinMaxSpinBox(CDataExchange* dx, int id, CKVSpinBox& box, int minValue, int maxValue, int decimals, int& value);
