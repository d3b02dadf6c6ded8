#include "pages/tools/ToolStyleDlgs.h"

#include <cctype>
#include <cstdio>

#include "ext/base/KVLog.h"
#include "pages/tools/ToolConstants.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
constexpr size_t kToolColorDigits = 6;
constexpr int kToolColorChannelBits = 8;
constexpr int kToolColorChannelMask = 0xFF;
// The pen styles in the order of the style list (the list index is the style).
constexpr const char* kToolLineStyleNames[] = {"實線", "虛線", "點線", "點虛線", "雙點虛線"};

int RedOf(int color) { return color & kToolColorChannelMask; }
int GreenOf(int color) { return (color >> kToolColorChannelBits) & kToolColorChannelMask; }
int BlueOf(int color) { return (color >> (2 * kToolColorChannelBits)) & kToolColorChannelMask; }

// The colour shown for a style's value: the kind's own where the style has none.
int ShownColor(int color, int fallback) { return color != -1 ? color : fallback; }
}  // namespace

std::string FormatToolColor(int color) {
  if (color < 0) return std::string();
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

BOOL ParseToolColor(const std::string& text, int& color) {
  const std::string trimmed = TrimWhitespace(text);
  if (trimmed.size() != kToolColorDigits + 1 || trimmed[0] != '#') return FALSE;
  for (size_t i = 1; i < trimmed.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(trimmed[i]))) return FALSE;
  const int rgb = static_cast<int>(std::stoul(trimmed.substr(1), nullptr, 16));
  const int red = (rgb >> (2 * kToolColorChannelBits)) & kToolColorChannelMask;
  const int green = (rgb >> kToolColorChannelBits) & kToolColorChannelMask;
  const int blue = rgb & kToolColorChannelMask;
  color = red | (green << kToolColorChannelBits) | (blue << (2 * kToolColorChannelBits));
  return TRUE;
}

// ---- CToolColorDlg ----------------------------------------------------------------------------------------------

CToolColorDlg::CToolColorDlg(const ToolStyle& style, int kind, int defaultLine, int defaultFill, CWnd* parent)
    : CDialog(IDD_TOOL_COLOR, parent),
      m_style(style),
      m_kind(kind),
      m_defaultLine(defaultLine),
      m_defaultFill(defaultFill) {}

BOOL CToolColorDlg::HasFillOption(int kind) {
  return kind == kToolTypeRectangle || kind == kToolTypeCircle ? TRUE : FALSE;
}

void CToolColorDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("顏色").Size(280, 150);
  tpl.Static(-1, "線條顏色：", CRect(10, 14, 100, 34));
  tpl.Edit(IDC_TOOL_LINE_COLOR, CRect(100, 10, 190, 34));
  tpl.CheckBox(IDC_TOOL_FILL, "填滿：", CRect(10, 46, 100, 66));
  tpl.Edit(IDC_TOOL_FILL_COLOR, CRect(100, 42, 190, 66));
  tpl.Button(IDC_TOOL_DEFAULT_COLORS, "預設", CRect(200, 10, 270, 34));
  tpl.Button(IDOK, "確定", CRect(110, 110, 190, 136), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(200, 110, 270, 136));
}

BOOL CToolColorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_TOOL_LINE_COLOR, FormatToolColor(ShownColor(m_style.lineColor, m_defaultLine)));
  const BOOL fillable = HasFillOption(m_kind);
  CheckDlgButton(IDC_TOOL_FILL, fillable && m_style.fillColor != -1 ? BST_CHECKED : BST_UNCHECKED);
  GetDlgItem(IDC_TOOL_FILL)->EnableWindow(fillable);
  SetDlgItemText(IDC_TOOL_FILL_COLOR, FormatToolColor(ShownColor(m_style.fillColor, m_defaultFill)));
  EnableFillColor();
  return TRUE;
}

void CToolColorDlg::EnableFillColor() {
  GetDlgItem(IDC_TOOL_FILL_COLOR)
      ->EnableWindow(HasFillOption(m_kind) && IsDlgButtonChecked(IDC_TOOL_FILL) == BST_CHECKED);
}

BOOL CToolColorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_TOOL_FILL:
      EnableFillColor();
      return TRUE;
    case IDC_TOOL_DEFAULT_COLORS:
      SetDlgItemText(IDC_TOOL_LINE_COLOR, FormatToolColor(m_defaultLine));
      SetDlgItemText(IDC_TOOL_FILL_COLOR, FormatToolColor(m_defaultFill));
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CToolColorDlg::OnOK() {
  int line = m_style.lineColor;
  if (!ParseToolColor(GetDlgItemText(IDC_TOOL_LINE_COLOR), line)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolColorDlg::OnOK line colour '%s' is not #RRGGBB",
              GetDlgItemText(IDC_TOOL_LINE_COLOR).c_str());
    GotoDlgCtrl(GetDlgItem(IDC_TOOL_LINE_COLOR));
    return;
  }
  int fill = m_style.fillColor;
  if (HasFillOption(m_kind)) {
    // An unfilled shape stores no fill colour.
    fill = -1;
    if (IsDlgButtonChecked(IDC_TOOL_FILL) == BST_CHECKED && !ParseToolColor(GetDlgItemText(IDC_TOOL_FILL_COLOR), fill)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolColorDlg::OnOK fill colour '%s' is not #RRGGBB",
                GetDlgItemText(IDC_TOOL_FILL_COLOR).c_str());
      GotoDlgCtrl(GetDlgItem(IDC_TOOL_FILL_COLOR));
      return;
    }
  }
  m_style.lineColor = line;
  m_style.fillColor = fill;
  CDialog::OnOK();
}

// ---- CToolLineDlg -----------------------------------------------------------------------------------------------

CToolLineDlg::CToolLineDlg(const ToolStyle& style, CWnd* parent) : CDialog(IDD_TOOL_LINE, parent), m_style(style) {}

void CToolLineDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("線條").Size(260, 120);
  tpl.Static(-1, "樣式：", CRect(10, 14, 70, 34));
  tpl.ComboBox(IDC_TOOL_LINE_STYLE, CRect(70, 10, 250, 34), CBS_DROPDOWNLIST);
  tpl.Static(-1, "寬度：", CRect(10, 46, 70, 66));
  tpl.ComboBox(IDC_TOOL_LINE_WIDTH, CRect(70, 42, 250, 66), CBS_DROPDOWNLIST);
  tpl.Button(IDOK, "確定", CRect(90, 82, 170, 108), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(180, 82, 250, 108));
}

BOOL CToolLineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* styles = GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE);
  auto* widths = GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH);
  for (const char* name : kToolLineStyleNames) styles->AddString(name);
  for (int width = kToolLineWidthMin; width <= kToolLineWidthMax; ++width) widths->AddString(std::to_string(width));
  styles->SetCurSel(m_style.lineStyle >= kToolLineStyleSolid && m_style.lineStyle <= kToolLineStyleLast
                        ? m_style.lineStyle
                        : kToolLineStyleSolid);
  widths->SetCurSel((m_style.lineWidth >= kToolLineWidthMin && m_style.lineWidth <= kToolLineWidthMax
                         ? m_style.lineWidth
                         : kToolLineWidthMin) -
                    kToolLineWidthMin);
  return TRUE;
}

void CToolLineDlg::OnOK() {
  const int style = GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE)->GetCurSel();
  const int width = GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH)->GetCurSel();
  if (style >= 0) m_style.lineStyle = style;
  if (width >= 0) m_style.lineWidth = width + kToolLineWidthMin;
  CDialog::OnOK();
}
