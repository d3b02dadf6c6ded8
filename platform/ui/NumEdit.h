#pragma once
// CNumEdit: an edit for a positive decimal number. Only digits and one decimal point may be typed, with at most
// its number of decimals after the point; anything else is refused as it is typed. Each change the user makes is
// told to the parent as EN_UPDATE and then EN_CHANGE, in the order Windows edits tell them.

#include <string>

#include "platform/ui/DlgControls.h"

class CNumEdit : public CEdit {
 public:
  static constexpr int kDefaultDecimals = 2;

  // Creates the edit as a child of the parent, with its id.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // Digits allowed after the point (0: whole numbers only).
  void SetDecimals(int decimals);
  int GetDecimals() const { return m_decimals; }
  // The number shown; valid FALSE (and 0) while the text holds none.
  double GetValue(BOOL* valid = nullptr) const;
  // Shows the number with the edit's decimals; the parent is not told.
  void SetValue(double value);
  // The text as this edit would show a number.
  std::string FormatValue(double value) const;
  // Whether a text is one the edit takes from the user: empty, or digits with at most one point and at most the
  // decimals after it.
  static bool IsNumberText(const std::string& text, int decimals);

 protected:
  BOOL IsTextAcceptable(const std::string& text) const override;
  void OnUserEdit() override;

 private:
  int m_decimals = kDefaultDecimals;
};
