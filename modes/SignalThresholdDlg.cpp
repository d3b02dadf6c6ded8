/*
 * Builds a dialog of six switch-and-threshold rows and passes their state between the controls and
 * the public arrays. The owner fills in the switches, values and market mask before the dialog
 * opens. The template supplies the check boxes and texts; initialization then adds the number
 * boxes, loads the members and closes the gaps left by hidden markets. Ticking a row enables its
 * box, and OK saves and checks the ranges, ending the dialog only when that succeeds.
 */
#include "modes/SignalThresholdDlg.h"

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// The rows' market names among the signal texts, and the place of the dialogs' own texts.
constexpr UINT kRowNameFirst = 0;

// Place n starts at 14 + 30 * n, so place 2 starts at 74. The template, the number boxes and
// PlaceRow share these figures.
constexpr int kRowTop = 14;
constexpr int kRowHeight = 30;

}  // namespace

// captionText and unitText are offsets added to IDS_MODE_SIGNAL_TEXT_FIRST, not full string ids.
CSignalThresholdDlg::CSignalThresholdDlg(UINT templateId, Range range, UINT captionText, UINT unitText)
    : CDialog(templateId), m_range(range), m_captionText(captionText), m_unitText(unitText) {}

CSignalThresholdDlg::~CSignalThresholdDlg() = default;

BYTE CSignalThresholdDlg::RowMask(int row) {
  if (row == 4) return kSignalMaskHongKong;
  if (row == 5) return kSignalMaskTaiwan;
  return kSignalMaskChina;
}

// Null for a row outside 0 to 5, and for every row until OnInitDialog has created the boxes.
CKVSpinBox* CSignalThresholdDlg::GetSpin(int row) const {
  return row >= 0 && row < kSignalThresholdRows ? m_spins[static_cast<size_t>(row)].get() : nullptr;
}

void CSignalThresholdDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + m_captionText)).Size(320, kRowTop + kRowHeight * 6 + 50);
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const int top = kRowTop + kRowHeight * i;
    tpl.CheckBox(IDC_SIGTH_CHECK_FIRST + i, std::string(), CRect(12, top + 2, 32, top + 22));
    tpl.Static(IDC_SIGTH_LABEL_FIRST + i, LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + kRowNameFirst + static_cast<UINT>(i)),
               CRect(34, top + 4, 140, top + 22));
    tpl.Static(IDC_SIGTH_UNIT_FIRST + i, LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + m_unitText), CRect(256, top + 4, 310, top + 22));
  }
  const int bottom = kRowTop + kRowHeight * kSignalThresholdRows + 10;
  tpl.Button(IDOK, LoadString(IDS_MODE_SHEET_OK), CRect(130, bottom, 214, bottom + 26), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_MODE_SHEET_CANCEL), CRect(222, bottom, 306, bottom + 26));
}

BOOL CSignalThresholdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    const int top = kRowTop + kRowHeight * i;
    auto& spin = m_spins[static_cast<size_t>(i)];
    spin = MakeSpin();
    spin->Create(WS_CHILD | WS_VISIBLE, CRect(146, top, 250, top + 24), this, static_cast<UINT>(IDC_SIGTH_SPIN_FIRST + i));
  }
  // Has to follow the loop above, because it dereferences every row's box.
  Exchange(FALSE);
  int place = 0;
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    // With mask 5 (Taiwan and mainland China), rows 0 to 3 keep their places and row 5 moves up to
    // place 4, at top 134.
    const BOOL shown = (m_mask & RowMask(i)) != 0 ? TRUE : FALSE;
    // The shown rows stand one under the other from the top, whichever markets they are.
    if (shown) PlaceRow(i, place++);
    for (int id : {IDC_SIGTH_CHECK_FIRST + i, IDC_SIGTH_LABEL_FIRST + i, IDC_SIGTH_UNIT_FIRST + i})
      if (CWnd* control = GetDlgItem(id)) {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        control->EnableWindow(shown);
      }
    CKVSpinBox* spin = GetSpin(i);
    spin->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    spin->EnableWindow(shown && m_checks[static_cast<size_t>(i)] != 0);
  }
  return TRUE;
}

void CSignalThresholdDlg::PlaceRow(int row, int place) {
  const int top = kRowTop + kRowHeight * place;
  const auto move = [this](int id, const CRect& rect) {
    if (CWnd* control = GetDlgItem(id)) control->MoveWindow(rect);
  };
  move(IDC_SIGTH_CHECK_FIRST + row, CRect(12, top + 2, 32, top + 22));
  move(IDC_SIGTH_LABEL_FIRST + row, CRect(34, top + 4, 140, top + 22));
  move(IDC_SIGTH_UNIT_FIRST + row, CRect(256, top + 4, 310, top + 22));
  GetSpin(row)->MoveWindow(CRect(146, top, 250, top + 24));
}

// Saving overwrites the members before the ranges are checked, so after a refused OK they already
// hold what was read from the controls. The mask plays no part here: hidden rows are exchanged
// too.
BOOL CSignalThresholdDlg::Exchange(BOOL save) {
  CDataExchange dx(this, save);
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    int& check = m_checks[static_cast<size_t>(i)];
    if (save) check = IsDlgButtonChecked(IDC_SIGTH_CHECK_FIRST + i) == BST_CHECKED ? 1 : 0;
    else CheckDlgButton(IDC_SIGTH_CHECK_FIRST + i, check != 0 ? BST_CHECKED : BST_UNCHECKED);
    DDX_SpinBox(&dx, IDC_SIGTH_SPIN_FIRST + i, *GetSpin(i), m_range.minValue, m_range.maxValue, m_range.decimals,
                m_values[static_cast<size_t>(i)]);
  }
  if (!save) return TRUE;
  for (int i = 0; i < kSignalThresholdRows; ++i) {
    if (m_checks[static_cast<size_t>(i)] != 0)
      DDV_MinMaxSpinBox(&dx, IDC_SIGTH_SPIN_FIRST + i, *GetSpin(i), m_range.minValue, m_range.maxValue, m_range.decimals,
                        m_values[static_cast<size_t>(i)]);
    else
      m_values[static_cast<size_t>(i)] = 0;
  }
  return dx.Failed() ? FALSE : TRUE;
}

BOOL CSignalThresholdDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // The bounds keep the row index within 0 to 5, so GetSpin has a box to return: id 1201 gives row
  // 3. Other commands go to the base class.
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_SIGTH_CHECK_FIRST && id < IDC_SIGTH_CHECK_FIRST + kSignalThresholdRows) {
    GetSpin(id - IDC_SIGTH_CHECK_FIRST)->EnableWindow(IsDlgButtonChecked(id) == BST_CHECKED);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CSignalThresholdDlg::OnOK() {
  if (Exchange(TRUE)) CDialog::OnOK();
}
