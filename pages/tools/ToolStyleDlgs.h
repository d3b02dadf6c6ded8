#pragma once
// The drawing-property dialogs of a figure selected with the modify tool: CToolColorDlg sets its line colour and,
// for rectangles and circles, its fill colour with two colour buttons; CToolLineDlg sets its pen style and width
// with the two pen lists. Both exchange their values with the figure's ToolLineStyle.

#include "controls/ColorPicker.h"
#include "controls/LineStyleComboBox.h"
#include "controls/LineWidthComboBox.h"
#include "data/ToolData.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_TOOL_LINE = 11065;
constexpr UINT IDD_TOOL_COLOR = 11066;
constexpr int IDC_TOOL_LINE_COLOR = 1101;
constexpr int IDC_TOOL_FILL_COLOR = 1102;
constexpr int IDC_TOOL_FILL_CAPTION = 1152;
constexpr int IDC_TOOL_LINE_WIDTH = 1275;
constexpr int IDC_TOOL_LINE_STYLE = 1276;

// A new dialog's colours: red lines, green fills.
constexpr COLORREF kToolDlgLineColor = 255;
constexpr COLORREF kToolDlgFillColor = 65280;

// The dialogs' texts.
constexpr UINT IDS_TOOL_COLOR_CAPTION = 25180;
constexpr UINT IDS_TOOL_LINE_COLOR = 25181;
constexpr UINT IDS_TOOL_FILL_COLOR = 25182;
constexpr UINT IDS_TOOL_LINE_CAPTION = 25183;
constexpr UINT IDS_TOOL_PEN_STYLE = 25184;
constexpr UINT IDS_TOOL_PEN_WIDTH = 25185;
constexpr UINT IDS_TOOL_DLG_OK = 37148;
constexpr UINT IDS_TOOL_DLG_CANCEL = 37149;

class CToolColorDlg : public CDialog {
 public:
  explicit CToolColorDlg(CWnd* parent = nullptr);
  void SetColors(const ToolLineStyle& style);
  // Writes the line and fill colours; the pen is left as it is.
  void GetColors(ToolLineStyle& style) const;
  void SetDefaultColors(COLORREF line, COLORREF fill);
  COLORREF GetLineColor() const { return m_lineColor; }
  COLORREF GetFillColor() const { return m_fillColor; }

  // Whether the figure has a fill (rectangles and circles); set by the caller before DoModal.
  BOOL m_bFillAllowed = TRUE;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CKvColorPicker m_linePicker;
  CKvColorPicker m_fillPicker;
  COLORREF m_lineColor = kToolDlgLineColor;
  COLORREF m_fillColor = kToolDlgFillColor;
  COLORREF m_defaultLine = kToolDlgLineColor;
  COLORREF m_defaultFill = kToolDlgFillColor;
};

class CToolLineDlg : public CDialog {
 public:
  explicit CToolLineDlg(CWnd* parent = nullptr);
  void SetLineStyle(const ToolLineStyle& style);
  // Writes the pen style and width; a width no item stands for (outside 1 to 5) comes back as it went in.
  void GetLineStyle(ToolLineStyle& style) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CKvLineStyleComboBox m_styleCombo;
  CKvLineWidthComboBox m_widthCombo;
  int m_penStyle = 0;
  int m_penWidth = 1;
};
