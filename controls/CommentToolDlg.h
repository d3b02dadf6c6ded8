#pragma once
// CCommentToolDlg: the dialog in which the user writes and styles a text note placed on a chart: its text, font
// size, bold, italic and underline, alignment and colour. The note tool fills it before DoModal and reads it
// after; its apply button hands the values to the tool's preview at once.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CCommentToolDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25004;
  static constexpr int kBoldId = 25006;
  static constexpr int kItalicId = 25007;
  static constexpr int kUnderlineId = 25008;
  static constexpr int kAlignLeftId = 25010;
  static constexpr int kAlignCentreId = 25011;
  static constexpr int kAlignRightId = 25012;
  static constexpr int kApplyId = 25013;
  static constexpr int kSizeId = 25015;
  static constexpr int kTextId = 25016;
  // The font flags: bit 1 bold, bit 2 italic, bit 4 underline.
  static constexpr int kFlagBold = 1;
  static constexpr int kFlagItalic = 2;
  static constexpr int kFlagUnderline = 4;
  // The longest note, in characters.
  static constexpr int kMaxTextChars = 512;

  explicit CCommentToolDlg(CWnd* parent);

  COLORREF m_color = 255;
  std::string m_strSize = "12";
  int m_nFlags = 0;
  int m_nAlign = 0;
  std::string m_strText;
  int m_nIndex = -1;
  // The apply button's preview: the dialog's values as they stand (set by the note tool).
  std::function<void(const CCommentToolDlg&)> onApply;

  // The size as a number (atoi of its text).
  int GetFontSize() const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Refused with message 35088 while the text is empty.
  void OnOK() override;

 private:
  // The controls into the fields; the text cut to its longest length.
  void ReadControls();
  void ShowStyle();
  // The placeholder stands in the empty text box until the user types.
  bool m_placeholder = false;
};
