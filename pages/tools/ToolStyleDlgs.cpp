/*
 * Lets the user restyle a drawn figure through two modal dialogs, one for its colours and one for
 * its pen. The caller loads the current values with a setter, runs the dialog and reads them back
 * with the matching getter. The templates hold only captions and push buttons; OnInitDialog
 * creates the pickers or lists and fills them from the members, so setters must run before the
 * dialog opens. OnCommand copies each choice into the members, which the getters read without
 * touching the controls.
 */
#include "pages/tools/ToolStyleDlgs.h"

#include "config/ColorSet.h"
#include "controls/ControlsConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {
// The dialogs' layouts (dialog units are pixels here).
constexpr CRect kColorLineCaptionRect(10, 14, 100, 34);
constexpr CRect kColorLinePickerRect(100, 10, 170, 34);
constexpr CRect kColorFillCaptionRect(10, 50, 100, 70);
constexpr CRect kColorFillPickerRect(100, 46, 170, 70);
constexpr CRect kColorOKRect(20, 90, 100, 116);
constexpr CRect kColorCancelRect(110, 90, 190, 116);
constexpr CRect kLineStyleCaptionRect(10, 14, 70, 34);
constexpr CRect kLineStyleRect(70, 10, 230, 34);
constexpr CRect kLineWidthCaptionRect(10, 50, 70, 70);
constexpr CRect kLineWidthRect(70, 46, 230, 70);
constexpr CRect kLineOKRect(60, 90, 140, 116);
constexpr CRect kLineCancelRect(150, 90, 230, 116);
// Both dialogs end 10 past their outermost controls: here 190 + 10 = 200 wide and 116 + 10 = 126
// high, so moving a button means changing the size too.
constexpr int kColorDlgWidth = 200;
constexpr int kColorDlgHeight = 126;
constexpr int kLineDlgWidth = 240;
constexpr int kLineDlgHeight = 126;

// The colour a button shows for a stored colour: the figure's default when it has none of its own.
COLORREF Shown(COLORREF color, COLORREF fallback) { return color != kToolDefaultColor ? color : fallback; }
}  // namespace

// ---- CToolColorDlg ----------------------------------------------------------------------------------------------

CToolColorDlg::CToolColorDlg(CWnd* parent) : CDialog(IDD_TOOL_COLOR, parent) {}

// Takes the colours as stored; either may be kToolDefaultColor, which is replaced by a real colour
// only for display.
void CToolColorDlg::SetColors(const ToolLineStyle& style) {
  m_lineColor = style.crLine;
  m_fillColor = style.crFill;
}

// A colour that was not picked anew comes back as SetColors got it, so a figure on
// kToolDefaultColor stays on it instead of being fixed to the colour the button showed.
void CToolColorDlg::GetColors(ToolLineStyle& style) const {
  style.crLine = m_lineColor;
  style.crFill = m_fillColor;
}

// OnInitDialog reads these once, so a call after the dialog has opened does not reach the buttons.
void CToolColorDlg::SetDefaultColors(COLORREF line, COLORREF fill) {
  m_defaultLine = line;
  m_defaultFill = fill;
}

void CToolColorDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TOOL_COLOR_CAPTION)).Size(kColorDlgWidth, kColorDlgHeight);
  tpl.Static(-1, LoadString(IDS_TOOL_LINE_COLOR), kColorLineCaptionRect);
  // This caption has an id because OnInitDialog looks it up to disable it; the line caption is
  // never looked up and makes do with -1.
  tpl.Static(IDC_TOOL_FILL_CAPTION, LoadString(IDS_TOOL_FILL_COLOR), kColorFillCaptionRect);
  tpl.Button(IDOK, LoadString(IDS_TOOL_DLG_OK), kColorOKRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_TOOL_DLG_CANCEL), kColorCancelRect);
}

BOOL CToolColorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const CColorSet* colors = GetWndColorSet(this);
  // The pickers are held by reference, so the loop sets up the member controls themselves; the
  // colours are copies.
  const struct {
    CKvColorPicker& picker;
    int id;
    CRect rect;
    COLORREF color;
    COLORREF fallback;
  } pickers[] = {{m_linePicker, IDC_TOOL_LINE_COLOR, kColorLinePickerRect, m_lineColor, m_defaultLine},
                 {m_fillPicker, IDC_TOOL_FILL_COLOR, kColorFillPickerRect, m_fillColor, m_defaultFill}};
  for (const auto& p : pickers) {
    // A button that fails is logged and skipped: the other is still set up, and the failed one's
    // colour goes back unchanged.
    if (!p.picker.Create(p.rect, this, static_cast<UINT>(p.id))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolColorDlg::OnInitDialog colour button %d cannot be made", p.id);
      continue;
    }
    p.picker.ModifyCPStyle(0, kColorPickerStyleDefaultRow);
    p.picker.SetColorSet(colors);
    p.picker.SetDefaultColor(p.fallback);
    // With kToolDefaultColor stored and a red fallback the button shows red, while the member
    // keeps kToolDefaultColor.
    p.picker.SetColor(Shown(p.color, p.fallback));
  }
  if (!m_bFillAllowed) {
    if (CWnd* caption = GetDlgItem(IDC_TOOL_FILL_CAPTION)) caption->EnableWindow(FALSE);
    m_fillPicker.EnableWindow(FALSE);
  }
  return TRUE;
}

// The members keep a pick even if the dialog is then cancelled, so the caller has to go by
// DoModal's result before using GetColors.
BOOL CToolColorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A colour picked on either button is the dialog's at once, before OK.
  if (HIWORD(wParam) == kColorPickerSelChange) {
    if (LOWORD(wParam) == IDC_TOOL_LINE_COLOR) {
      m_lineColor = m_linePicker.GetColor();
      return TRUE;
    }
    if (LOWORD(wParam) == IDC_TOOL_FILL_COLOR) {
      m_fillColor = m_fillPicker.GetColor();
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

// ---- CToolLineDlg -----------------------------------------------------------------------------------------------

CToolLineDlg::CToolLineDlg(CWnd* parent) : CDialog(IDD_TOOL_LINE, parent) {}

void CToolLineDlg::SetLineStyle(const ToolLineStyle& style) {
  m_penStyle = style.nStyle;
  m_penWidth = style.nWidth;
}

void CToolLineDlg::GetLineStyle(ToolLineStyle& style) const {
  style.nStyle = m_penStyle;
  style.nWidth = m_penWidth;
}

void CToolLineDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TOOL_LINE_CAPTION)).Size(kLineDlgWidth, kLineDlgHeight);
  tpl.Static(-1, LoadString(IDS_TOOL_PEN_STYLE), kLineStyleCaptionRect);
  tpl.Static(-1, LoadString(IDS_TOOL_PEN_WIDTH), kLineWidthCaptionRect);
  tpl.Button(IDOK, LoadString(IDS_TOOL_DLG_OK), kLineOKRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_TOOL_DLG_CANCEL), kLineCancelRect);
}

BOOL CToolLineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // If the style list fails, the width list is not tried. The dialog still opens, and the pen
  // values go back as they came.
  if (!m_styleCombo.Create(kLineStyleRect, this, IDC_TOOL_LINE_STYLE) ||
      !m_widthCombo.Create(kLineWidthRect, this, IDC_TOOL_LINE_WIDTH)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolLineDlg::OnInitDialog the pen lists cannot be made");
    return TRUE;
  }
  m_styleCombo.InitStyles();
  m_widthCombo.InitWidths();
  m_styleCombo.FitFieldToText();
  m_widthCombo.FitFieldToText();
  // Selecting comes after InitStyles and InitWidths, since the lists need their items before one
  // can be chosen.
  m_styleCombo.SelectStyle(m_penStyle);
  m_widthCombo.SelectWidth(m_penWidth);
  return TRUE;
}

BOOL CToolLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == CBN_SELCHANGE) {
    if (LOWORD(wParam) == IDC_TOOL_LINE_STYLE) {
      // Style 0 is a valid choice, so only a negative answer is ignored and the former style kept.
      if (m_styleCombo.GetSelStyle() >= 0) m_penStyle = m_styleCombo.GetSelStyle();
      return TRUE;
    }
    if (LOWORD(wParam) == IDC_TOOL_LINE_WIDTH) {
      // A width must be at least 1, so 0 is refused here although it is accepted for a style.
      if (m_widthCombo.GetSelWidth() > 0) m_penWidth = m_widthCombo.GetSelWidth();
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}
