#pragma once
// The paint manager of the symbol edit tool bar: measures and draws its combo box and the bar's background in
// the owner's colours (background B, edit background E, text T) instead of the command-bar theme's, so the bar
// looks like the chart or quote window it floats over.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

class CDC;

// The command-bar theme's colours and measures the paint manager starts from (the kit's colours 15, 30, 53
// and 61, its pop-up label margin and gripper width).
constexpr COLORREF kBarThemeColor15 = RGB(0, 0, 0);
constexpr COLORREF kBarThemeColor30 = RGB(255, 255, 255);
constexpr COLORREF kBarThemeColor53 = RGB(127, 157, 185);
constexpr COLORREF kBarThemeColor61 = RGB(0, 45, 150);
constexpr COLORREF kBarThemeGripperColor = RGB(221, 231, 238);
constexpr int kBarThemePopupLabelMargin = 3;
constexpr int kBarThemePopupGripperWidth = 24;
// The symbol edit tool bar keeps one pixel between its edge and its box on every side.
constexpr int kSymbolBarBorder = 1;
// "No colour" for the fill-and-frame step.
constexpr COLORREF kBarNoColor = static_cast<COLORREF>(-1);

// The thumb (drop-down button) is twice the average character width plus 4, never below 15; a height is the
// height of " " plus 2; a caption is measured 5 pixels wider than its text.
constexpr int kComboThumbExtra = 4;
constexpr int kComboThumbMinimum = 15;
constexpr int kComboHeightExtra = 2;
constexpr int kComboCaptionExtra = 5;
constexpr int kComboIconExtra = 4;
inline constexpr const char* kComboHeightText = " ";

// The selected and pressed states of a control as the kit counts them: 2 and 3 are keyboard selection.
constexpr int kSelectedKeyboard = 2;
constexpr int kSelectedKeyboardAlt = 3;

// What the size of a combo box depends on.
struct ToolBarComboMeasure {
  std::string caption;  // may hold "&" mnemonics
  BOOL captionVisible = FALSE;
  BOOL imageVisible = FALSE;
  int iconWidth = 0;
  int controlWidth = 0;
  BOOL popupBar = FALSE;
  int buttonHeight = 0;  // the bar's button height
};

struct ToolBarComboSize {
  int width = 0;
  int height = 0;
  int thumbWidth = 0;
  int labelWidth = 0;
};

// The state a combo box is drawn in.
struct ToolBarComboDraw {
  CRect rect;
  int labelWidth = 0;
  int thumbWidth = 0;
  std::string caption;
  BOOL enabled = TRUE;
  int selected = 0;  // 0 none, 1 mouse, 2 or 3 keyboard
  BOOL dropped = FALSE;
  BOOL popupBar = FALSE;
  std::string editText;
  COLORREF editTextColor = kBarThemeColor15;
  CRect editRect;  // where the edit text goes; the area between the label and the thumb when empty
};

// The kind of bar whose background is drawn.
struct ToolBarBackground {
  CRect client;
  BOOL floating = FALSE;
  BOOL popup = FALSE;
  BOOL flat = FALSE;
  BOOL gripper = FALSE;  // a pop-up bar type that shows its gripper column
  CRect ownerControl;    // a pop-up bar: the control it dropped from, in the bar's coordinates (may be empty)
};

class CToolBarPaintManager {
 public:
  CToolBarPaintManager();

  void SetBackColor(COLORREF color) { m_backColor = color; }
  void SetEditBackColor(COLORREF color) { m_editBackColor = color; }
  void SetTextColor(COLORREF color) { m_textColor = color; }
  COLORREF GetBackColor() const { return m_backColor; }
  COLORREF GetEditBackColor() const { return m_editBackColor; }
  COLORREF GetTextColor() const { return m_textColor; }
  // The edit background the box's edit line is painted with.
  COLORREF GetControlEditBackColor() const { return m_editBackColor; }
  // When set, the combo's edit text is painted by the paint manager too.
  void SetDrawEditText(BOOL draw) { m_drawEditText = draw; }
  BOOL GetDrawEditText() const { return m_drawEditText; }

  // The standard font is both the icon font (edit text, heights, thumb) and the regular font (captions).
  void SetStandardFont(const LOGFONT& font);
  void SetIconFont(const LOGFONT& font) { m_iconFont = font; }
  void SetRegularFont(const LOGFONT& font) { m_regularFont = font; }
  const LOGFONT& GetIconFont() const { return m_iconFont; }
  const LOGFONT& GetRegularFont() const { return m_regularFont; }

  // The combo box's size without drawing it.
  ToolBarComboSize CalcComboBoxSize(CDC& dc, const ToolBarComboMeasure& combo) const;
  // The thumb width alone, in the icon font.
  int CalcThumbWidth(CDC& dc) const;
  void DrawComboBox(CDC& dc, const ToolBarComboDraw& combo) const;
  // A button face: selected and pressed 2 or 3 count as keyboard states.
  void DrawRectangle(CDC& dc, const CRect& rect, int selected, int pressed, BOOL enabled, BOOL checked,
                     BOOL poppedUp) const;
  void FillCommandBarEntry(CDC& dc, const ToolBarBackground& bar) const;

  // Fills the rectangle with fill unless it is kBarNoColor and frames it with frame when that differs from
  // fill and is not kBarNoColor.
  static void FillAndFrame(CDC& dc, const CRect& rect, COLORREF fill, COLORREF frame);
  // The small downward triangle of a drop-down button, centred in the rectangle.
  static void DrawComboExpandMark(CDC& dc, const CRect& rect, COLORREF color);
  // The caption without its "&" mnemonics ("&&" stays one "&").
  static std::string StripMnemonics(const std::string& caption);

 private:
  COLORREF m_backColor = kBarThemeColor30;
  COLORREF m_editBackColor = kBarThemeColor30;
  COLORREF m_textColor = kBarThemeColor15;
  BOOL m_drawEditText = FALSE;
  LOGFONT m_iconFont;
  LOGFONT m_regularFont;
};
