#pragma once
// CKVSpinBox: a number box with up and down arrows (the page-number box of the page dialogs). The number is
// typed or stepped within a range; CheckRange is the dialogs' standard check of the typed number, which tells
// the user the range and puts the focus back when the number lies outside it.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CEdit;

class CKVSpinBox : public CWnd {
  DECLARE_DYNCREATE(CKVSpinBox, CWnd)
  CKVSpinBox();
  ~CKVSpinBox() override;

  static constexpr int kArrowWidth = 16;

  using CWnd::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // A shown number is brought into the new range.
  void SetRange(int lower, int upper);
  int GetLower() const { return m_lower; }
  int GetUpper() const { return m_upper; }
  // Shows the number (clamped to the range); the parent is not told.
  void SetPos(int pos);
  // The typed number; valid FALSE when the text is not a whole number.
  int GetPos(BOOL* valid = nullptr) const;
  // TRUE when the typed number lies in the range; otherwise the message (its "%d" places take the range's
  // ends) is shown, the focus goes to the box and FALSE is returned.
  BOOL CheckRange();
  // The dialogs' exchange check with the fixed ends they pass: the box is held to its own range while its
  // own-range switch is on (a dialog turns it on when it gives the box a value of a range of its own), else to
  // [lower, upper]. The message and the focus as CheckRange.
  BOOL CheckRange(int lower, int upper);
  void SetUseInnerMinMax(BOOL use) { m_useInnerMinMax = use; }
  BOOL GetUseInnerMinMax() const { return m_useInnerMinMax; }
  void SetRangeMessage(const std::string& text) { m_rangeMessage = text; }
  // Precision: the number is held as an integer and shown with this many decimals (200 with two shows
  // "2.00"); typed text may give fewer decimals, never more. The range ends in the message are shown so too.
  void SetDecimals(int decimals);
  int GetDecimals() const { return m_decimals; }
  // The wizard pages' names: SetDP is SetDecimals; GetDpBase is the divisor that turns the integer into the
  // shown number (100 with two decimals); SetValue and GetValue are SetPos and GetPos.
  void SetDP(int decimals) { SetDecimals(decimals); }
  int GetDpBase() const;
  void SetValue(int value) { SetPos(value); }
  int GetValue() const { return GetPos(); }
  // With precision (the default) an arrow steps by the last shown decimal (0.01 with two); without it by a
  // whole shown unit, for boxes whose decimals are only shown, never stepped through.
  void SetUsePrecision(BOOL use) { m_usePrecision = use; }
  BOOL GetUsePrecision() const { return m_usePrecision; }
  CEdit* GetEdit() const { return m_edit.get(); }

  // A user's actions: a click on the up (+1) or down (-1) arrow, which moves the number by the box's step, a
  // number chosen (clamped to the range) and typing a text. All but typing tell the parent EN_CHANGE once;
  // typing tells it as the edit box does.
  BOOL StepAsUser(int direction);
  BOOL SetPosAsUser(int pos);
  void TypeAsUser(const std::string& text);

 protected:
  // What one arrow click adds to the integer.
  virtual int GetArrowStep() const { return m_usePrecision ? 1 : GetDpBase(); }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL CheckAgainst(int lower, int upper);

  std::unique_ptr<CEdit> m_edit;
  int m_lower = 0;
  int m_upper = 100;
  int m_decimals = 0;
  BOOL m_useInnerMinMax = FALSE;
  BOOL m_usePrecision = TRUE;
  std::string m_rangeMessage = "請輸入 %d 到 %d 之間的整數。";
};
