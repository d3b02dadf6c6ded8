#pragma once
// The drawing-property dialogs of a selected drawing: CToolColorDlg edits its line colour and, for the shapes
// that are filled (rectangles and circles), whether and with which colour they are filled; CToolLineDlg edits its
// pen (style and width). Both work on a copy of the drawing's style, read back with GetStyle after IDOK.
// Colours are entered as "#RRGGBB".

#include <string>

#include "data/ToolData.h"
#include "platform/ui/Dialog.h"

// The pen styles of a drawing's line (the platform's pen styles, solid to dash-dot-dot) and its widths.
constexpr int kToolLineStyleSolid = 0;
constexpr int kToolLineStyleLast = 4;
constexpr int kToolLineWidthMin = 1;
constexpr int kToolLineWidthMax = 10;

// What the dialogs edit of a drawing's look: its colours (-1 the tool's default) and its pen.
struct ToolStyle {
  int lineColor = -1;
  int fillColor = -1;
  int lineStyle = kToolLineStyleSolid;
  int lineWidth = kToolLineWidthMin;
  bool operator==(const ToolStyle&) const = default;

  static ToolStyle FromLine(const ToolLineStyle& line) {
    return {static_cast<int>(line.crLine), static_cast<int>(line.crFill), line.nStyle, line.nWidth};
  }
  void ToLine(ToolLineStyle& line) const {
    line.crLine = static_cast<COLORREF>(lineColor);
    line.crFill = static_cast<COLORREF>(fillColor);
    line.nStyle = lineStyle;
    line.nWidth = lineWidth;
  }
};

constexpr UINT IDD_TOOL_COLOR = 25163;
constexpr UINT IDD_TOOL_LINE = 25164;
constexpr int IDC_TOOL_LINE_COLOR = 1201;
constexpr int IDC_TOOL_FILL = 1202;
constexpr int IDC_TOOL_FILL_COLOR = 1203;
constexpr int IDC_TOOL_DEFAULT_COLORS = 1204;
constexpr int IDC_TOOL_LINE_STYLE = 1205;
constexpr int IDC_TOOL_LINE_WIDTH = 1206;

// "#RRGGBB" of a colour value (0x00BBGGRR); empty for -1 (no colour).
std::string FormatToolColor(int color);
// The colour value of "#RRGGBB" (case ignored, spaces around allowed); FALSE for any other text.
BOOL ParseToolColor(const std::string& text, int& color);

class CToolColorDlg : public CDialog {
 public:
  // defaultLine, defaultFill: the kind's own colours, offered by the default button and shown where the style
  // has none yet.
  CToolColorDlg(const ToolStyle& style, int kind, int defaultLine, int defaultFill, CWnd* parent = nullptr);
  const ToolStyle& GetStyle() const { return m_style; }
  // Whether the kind has the fill option (rectangles and circles).
  static BOOL HasFillOption(int kind);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void EnableFillColor();

  ToolStyle m_style;
  int m_kind;
  int m_defaultLine;
  int m_defaultFill;
};

class CToolLineDlg : public CDialog {
 public:
  explicit CToolLineDlg(const ToolStyle& style, CWnd* parent = nullptr);
  const ToolStyle& GetStyle() const { return m_style; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  ToolStyle m_style;
};
