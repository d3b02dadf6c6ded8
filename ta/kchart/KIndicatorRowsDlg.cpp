/*
 * Lays out four parameter rows, a text group and two pairs of radio buttons for a derived dialog,
 * then reads back and checks what the user enters. The template is built first; CreateRowControls
 * then adds the spin boxes and the picture button, which the template does not hold, and
 * SetUpRowControls hides the radio buttons and adds the tool tip. After that the row operations
 * shape the rows and ExchangeRows reads them. The search button, Alt+X, Enter and leaving the edit
 * lead through OnCommand or PreTranslateMessage to a search, whose result goes to m_paramText
 * while the edit shows a readable name.
 */
#include "ta/kchart/KIndicatorRowsDlg.h"

#include <cstdlib>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KIndicatorParamRows.h"

using namespace kchart;

namespace {
// Control ids are a base plus the row, so a row outside 0-3 would address some other control or
// run past m_spins.
bool ValidRow(int row) { return row >= 0 && row < kIndicatorRows; }
}  // namespace

CKIndicatorRowsDlg::CKIndicatorRowsDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CKIndicatorRowsDlg::~CKIndicatorRowsDlg() {
  // The pointer is null when SetUpRowControls did not run or failed.
  if (m_toolTip != nullptr) m_toolTip->Destroy();
}

// Must run before CreateRowControls, which places the picture button at the m_textButtonRect set
// here. Both need the same x and y, or the spin boxes miss the gaps left for them.
void CKIndicatorRowsDlg::BuildRowsTemplate(CDialogTemplate& tpl, int x, int y) {
  for (int r = 0; r < kIndicatorRows; ++r) {
    const int top = y + r * kRowPitch;
    // The label and the check box share one place; LabelRow and CaptionCheck decide which of them
    // is seen.
    tpl.Static(IDC_KROW_LABEL + r, std::string(), CRect(x, top + 3, x + kRowLabelWidth, top + kRowHeight));
    tpl.CheckBox(IDC_KROW_CHECK + r, std::string(), CRect(x, top, x + kRowLabelWidth, top + kRowHeight));
    // Skips the spin box with a gap on either side of it, the place CreateRowControls fills.
    const int mate = x + kRowLabelWidth + kRowSpinWidth + 2 * kRowGap;
    tpl.Static(IDC_KROW_MATE + r, std::string(), CRect(mate, top + 3, mate + kRowMateWidth, top + kRowHeight));
  }
  // The choices sit right of the last row (KDJ) and of the second (price).
  const int choiceX = x + kRowLabelWidth + kRowSpinWidth + kRowMateWidth + 3 * kRowGap;
  const int kdjTop = y + 3 * kRowPitch;
  tpl.Button(IDC_KDJ_CHOICE1, LoadString(IDS_KCHOICE_FIRST), CRect(choiceX, kdjTop, choiceX + kChoiceWidth, kdjTop + kRowHeight),
             BS_AUTORADIOBUTTON);
  tpl.Button(IDC_KDJ_CHOICE2, LoadString(IDS_KCHOICE_SECOND),
             CRect(choiceX + kChoiceWidth, kdjTop, choiceX + 2 * kChoiceWidth, kdjTop + kRowHeight), BS_AUTORADIOBUTTON);
  const int priceTop = y + kRowPitch;
  // These two cover the place of row 1's spin box, so only one of the two groups can usefully be
  // visible at a time.
  tpl.Button(IDC_PRICE_CHOICE1, LoadString(IDS_KCHOICE_FIRST),
             CRect(x + kRowLabelWidth, priceTop, x + kRowLabelWidth + kChoiceWidth, priceTop + kRowHeight),
             BS_AUTORADIOBUTTON);
  tpl.Button(IDC_PRICE_CHOICE2, LoadString(IDS_KCHOICE_SECOND),
             CRect(x + kRowLabelWidth + kChoiceWidth, priceTop, x + kRowLabelWidth + 2 * kChoiceWidth,
                   priceTop + kRowHeight),
             BS_AUTORADIOBUTTON);
  // The parameter-text group, on the first row's line.
  tpl.Static(GetTextGroupLabelId(), LoadString(IDS_KTEXT_LABEL), CRect(x, y + 3, x + kRowLabelWidth, y + kRowHeight));
  const int edit = x + kRowLabelWidth + kRowGap;
  tpl.Edit(IDC_KTEXT_EDIT, CRect(edit, y, edit + kTextEditWidth, y + kRowHeight + 2));
  // The search button is a picture button made with the rows' spin boxes.
  m_textButtonRect =
      CRect(edit + kTextEditWidth + kRowGap, y, edit + kTextEditWidth + kRowGap + kTextButtonWidth, y + kRowHeight + 2);
  tpl.Static(IDC_KTEXT_HINT, std::string(), CRect(x, y + kRowPitch, x + kRowLabelWidth + kTextEditWidth, y + kRowPitch + kRowHeight));
}

void CKIndicatorRowsDlg::BuildButtonsTemplate(CDialogTemplate& tpl, int width, int height) {
  // Places are counted back from the right and bottom edges, so the buttons keep their corner when
  // the dialog's size changes.
  const int buttonTop = height - kDlgMargin - kParamDlgButtonHeight;
  const int right = width - kDlgMargin;
  tpl.Button(IDOK, LoadString(IDS_KCHART_DLG_OK),
             CRect(right - 2 * kParamDlgButtonWidth - kRowGap, buttonTop, right - kParamDlgButtonWidth - kRowGap,
                   buttonTop + kParamDlgButtonHeight),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_KCHART_DLG_CANCEL),
             CRect(right - kParamDlgButtonWidth, buttonTop, right, buttonTop + kParamDlgButtonHeight));
}

// Stops at the first control that cannot be created, which leaves the later rows without a spin
// box. A missing picture is only logged, as the button works without it.
BOOL CKIndicatorRowsDlg::CreateRowControls(int x, int y) {
  for (int r = 0; r < kIndicatorRows; ++r) {
    const int left = x + kRowLabelWidth + kRowGap;
    const int top = y + r * kRowPitch;
    m_spins[static_cast<size_t>(r)] = std::make_unique<CKVSpinBox>();
    if (!m_spins[static_cast<size_t>(r)]->Create(WS_CHILD | WS_VISIBLE, CRect(left, top, left + kRowSpinWidth, top + kRowHeight + 2),
                                                 this, static_cast<UINT>(IDC_KROW_SPIN + r))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKIndicatorRowsDlg::CreateRowControls() spin box %d fail", r);
      return FALSE;
    }
  }
  // The caption shows only when the picture cannot be read.
  if (!m_textButton.Create("...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, m_textButtonRect, this,
                           static_cast<UINT>(IDC_KTEXT_BUTTON))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKIndicatorRowsDlg::CreateRowControls() parameter button fail");
    return FALSE;
  }
  m_textButton.SetBtnStyle(kTextButtonStyle, 1);
  if (m_textButtonImages.Create(GetResBitmapPath(IDB_KTEXT_BUTTON), kTextButtonImageSize, kTextButtonTransparent))
    m_textButton.SetIcon(&m_textButtonImages, kTextButtonImage);
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKIndicatorRowsDlg::CreateRowControls() picture %u fail", IDB_KTEXT_BUTTON);
  return TRUE;
}

BOOL CKIndicatorRowsDlg::SetUpRowControls() {
  ShowKdjChoice(false);
  ShowPriceChoice(false);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this) || !m_toolTip->AddTool(static_cast<UINT>(IDC_KTEXT_BUTTON), LoadString(IDS_KTEXT_BUTTON_TIP))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKIndicatorRowsDlg::SetUpRowControls() tool tip fail");
    // Dropping the object here keeps the destructor from calling Destroy on a tip that was not
    // fully set up.
    m_toolTip.reset();
    return FALSE;
  }
  return TRUE;
}

// Null for a row outside 0-3 and for a row whose box has not been made yet. The row operations
// test for this; ExchangeRows does not and needs all four boxes.
CKVSpinBox* CKIndicatorRowsDlg::Spin(int row) const {
  return ValidRow(row) ? m_spins[static_cast<size_t>(row)].get() : nullptr;
}

// The text is set even when the row is being hidden, so hiding with an empty text also wipes the
// old label.
void CKIndicatorRowsDlg::LabelRow(int row, bool visible, const std::string& text) {
  if (!ValidRow(row)) return;
  SetDlgItemText(IDC_KROW_LABEL + row, text);
  const int show = visible ? SW_SHOW : SW_HIDE;
  if (CWnd* label = GetDlgItem(IDC_KROW_LABEL + row)) label->ShowWindow(show);
  ShowSpin(row, visible);
}

void CKIndicatorRowsDlg::SetDecimals(int row, int decimals) {
  if (CKVSpinBox* spin = Spin(row)) spin->SetDecimals(decimals);
}

void CKIndicatorRowsDlg::SetRange(int row, int lower, int upper) {
  if (CKVSpinBox* spin = Spin(row)) spin->SetRange(lower, upper);
}

void CKIndicatorRowsDlg::SetValue(int row, int value) {
  CKVSpinBox* spin = Spin(row);
  if (spin == nullptr) return;
  spin->SetPos(value);
  // Turns the row's own range back on after ClearValue turned it off; ExchangeRows then checks the
  // row against it.
  spin->SetUseInnerMinMax(TRUE);
}

// ExchangeRows reads all four rows, hidden ones too, so a row the indicator does not use needs a
// neutral value and no leftover range of its own.
void CKIndicatorRowsDlg::ClearValue(int row) {
  CKVSpinBox* spin = Spin(row);
  if (spin == nullptr) return;
  // The cleared value must show whatever range the row had.
  spin->SetRange(kExchangeLo, kExchangeHi);
  spin->SetDecimals(0);
  spin->SetPos(kClearedRowValue);
  spin->SetUseInnerMinMax(FALSE);
}

// Leaves the label alone, so a row can keep its label or check box without a number beside it.
void CKIndicatorRowsDlg::ShowSpin(int row, bool visible) {
  if (!ValidRow(row)) return;
  const int show = visible ? SW_SHOW : SW_HIDE;
  if (CKVSpinBox* spin = Spin(row)) spin->ShowWindow(show);
  if (CWnd* mate = GetDlgItem(IDC_KROW_MATE + row)) mate->ShowWindow(show);
}

void CKIndicatorRowsDlg::CaptionCheck(int row, bool visible, const std::string& text) {
  if (!ValidRow(row)) return;
  SetDlgItemText(IDC_KROW_CHECK + row, text);
  if (CWnd* box = GetDlgItem(IDC_KROW_CHECK + row)) box->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CKIndicatorRowsDlg::SetCheck(int row, bool checked) {
  if (ValidRow(row)) CheckDlgButton(IDC_KROW_CHECK + row, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Hides all the rows before changing any value. The check boxes are not touched; HideChecks does
// that.
void CKIndicatorRowsDlg::ResetRows() {
  for (int r = 0; r < kIndicatorRows; ++r) LabelRow(r, false, std::string());
  for (int r = 0; r < kIndicatorRows; ++r) ClearValue(r);
}

// Clears the captions but not the check marks, which ReadLineChecks still reads from hidden boxes.
void CKIndicatorRowsDlg::HideChecks() {
  for (int r = 0; r < kIndicatorRows; ++r) CaptionCheck(r, false, std::string());
}

void CKIndicatorRowsDlg::ShowTextGroup(bool visible) {
  const int show = visible ? SW_SHOW : SW_HIDE;
  for (int id : {GetTextGroupLabelId(), IDC_KTEXT_EDIT, IDC_KTEXT_BUTTON, IDC_KTEXT_HINT})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show);
}

void CKIndicatorRowsDlg::SetTextReadOnly(bool readOnly) {
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_KTEXT_EDIT)) edit->SetReadOnly(readOnly ? TRUE : FALSE);
}

void CKIndicatorRowsDlg::SetKdjChoice(int value) {
  if (GetDlgItem(IDC_KDJ_CHOICE1) == nullptr || GetDlgItem(IDC_KDJ_CHOICE2) == nullptr) return;
  if (value != 1 && value != 2) return;
  // Both radios are set explicitly, so the old choice is cleared in the same call.
  CheckDlgButton(IDC_KDJ_CHOICE1, value == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_KDJ_CHOICE2, value == 2 ? BST_CHECKED : BST_UNCHECKED);
}

// 0 also stands for a dialog without these radios.
int CKIndicatorRowsDlg::GetKdjChoice() const {
  if (GetDlgItem(IDC_KDJ_CHOICE1) == nullptr || GetDlgItem(IDC_KDJ_CHOICE2) == nullptr) return 0;
  if (IsDlgButtonChecked(IDC_KDJ_CHOICE1) == BST_CHECKED) return 1;
  return IsDlgButtonChecked(IDC_KDJ_CHOICE2) == BST_CHECKED ? 2 : 0;
}

// Any value but 2 selects the first radio, unlike SetKdjChoice, which ignores values other than 1
// and 2.
void CKIndicatorRowsDlg::SetPriceChoice(int value) {
  CheckDlgButton(IDC_PRICE_CHOICE1, value != 2 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PRICE_CHOICE2, value == 2 ? BST_CHECKED : BST_UNCHECKED);
}

// With neither radio checked the answer is 1, so callers get no "none" value here.
int CKIndicatorRowsDlg::GetPriceChoice() const {
  if (IsDlgButtonChecked(IDC_PRICE_CHOICE1) == BST_CHECKED || IsDlgButtonChecked(IDC_PRICE_CHOICE2) != BST_CHECKED)
    return 1;
  return 2;
}

void CKIndicatorRowsDlg::ShowKdjChoice(bool visible) {
  for (int id : {IDC_KDJ_CHOICE1, IDC_KDJ_CHOICE2})
    if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CKIndicatorRowsDlg::ShowPriceChoice(bool visible) {
  for (int id : {IDC_PRICE_CHOICE1, IDC_PRICE_CHOICE2})
    if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

// Rows are stored as they pass, so after FALSE the array may be partly filled and must not be
// used. With 10 in row 0 and 5 typed in row 1, row 1's minimum becomes 10, values[0] is stored and
// row 1 is refused.
BOOL CKIndicatorRowsDlg::ExchangeRows(int indicator, std::array<int, 4>& values) {
  if (CKIndicatorParamRows::SecondFollowsFirst(indicator)) {
    // The typed text stays as typed: a new range would clamp it into passing.
    CKVSpinBox* second = Spin(1);
    const std::string typed = second->GetEdit()->GetText();
    // The minimum is taken afresh from row 0 on each call, so it also falls again when row 0 is
    // lowered.
    second->SetRange(Spin(0)->GetPos(), second->GetUpper());
    second->GetEdit()->SetText(typed);
  }
  for (int r = 0; r < kIndicatorRows; ++r) {
    CKVSpinBox* spin = Spin(r);
    if (!spin->CheckRange(kExchangeLo, kExchangeHi)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CKIndicatorRowsDlg::ExchangeRows() row %d refused", r);
      return FALSE;
    }
    values[static_cast<size_t>(r)] = spin->GetPos();
  }
  return TRUE;
}

std::vector<BOOL> CKIndicatorRowsDlg::ReadLineChecks() const {
  std::vector<BOOL> flags;
  for (int r = 0; r < kIndicatorRows; ++r) flags.push_back(IsDlgButtonChecked(IDC_KROW_CHECK + r) == BST_CHECKED);
  return flags;
}

// A search that is cancelled or finds nothing leaves both m_paramText and the edit as they were.
// Indicators without a search do nothing.
void CKIndicatorRowsDlg::OnParamButton() {
  const int id = GetShownIndicator();
  std::string name;
  std::string code;
  if (id == kIndicatorCompare) {
    std::string symbol;
    std::string display;
    // Both calls must succeed before anything is stored, so the symbol and the text shown for it
    // stay in step.
    if (SearchSymbol(this, std::string(), symbol) && FormatSymbolInfo(symbol, display)) {
      m_paramText = symbol;
      SetDlgItemText(IDC_KTEXT_EDIT, display);
    }
    return;
  }
  if (id == kIndicatorFinance) {
    if (SearchFinanceIndicator(this, m_paramText, name, code) && !code.empty()) {
      m_paramText = code;
      SetDlgItemText(IDC_KTEXT_EDIT, GetInfoName(code));
    }
    return;
  }
  if (id == kIndicatorOption) {
    std::string number;
    if (SearchOptionIndicator(this, m_paramText, name, code, number) && !code.empty()) {
      m_paramText = code;
      SetDlgItemText(IDC_KTEXT_EDIT, GetInfoNameOfType(code, kInfoTableOption));
      // atoi turns text without a leading number into 0.
      m_labelShow = std::atoi(number.c_str());
    }
    return;
  }
  const bool commodity = id == kIndicatorCommodity;
  // Past this point only commodity and raw material remain; they share one search and differ in
  // table and captions.
  if (!commodity && id != kIndicatorRawMaterial) return;
  const int table = commodity ? kInfoTableCommodity : kInfoTableRawMaterial;
  const std::string captionA = commodity ? std::string() : LoadString(IDS_RAW_MATERIAL_CAPTION_A);
  const std::string captionB = commodity ? std::string() : LoadString(IDS_RAW_MATERIAL_CAPTION_B);
  if (SearchCommodityIndicator(this, m_paramText, name, code, captionA, captionB, table) && !code.empty()) {
    m_paramText = code;
    SetDlgItemText(IDC_KTEXT_EDIT, GetInfoNameOfType(code, table));
  }
}

// Enter passes true, so an empty edit still opens the search; leaving the edit passes false, so an
// empty edit lets the user go on.
BOOL CKIndicatorRowsDlg::CheckTypedSymbol(bool evenEmpty) {
  if (GetShownIndicator() != kIndicatorCompare) return TRUE;
  const std::string typed = GetDlgItemText(IDC_KTEXT_EDIT);
  if (typed.empty() && !evenEmpty) return TRUE;
  std::string symbol;
  std::string display;
  // The edit may still hold the display text of an earlier choice, which is then searched again.
  if (SearchSymbol(this, typed, symbol) && FormatSymbolInfo(symbol, display)) {
    m_paramText = symbol;
    SetDlgItemText(IDC_KTEXT_EDIT, display);
    return TRUE;
  }
  GotoDlgCtrl(GetDlgItem(IDC_KTEXT_EDIT));
  return FALSE;
}

BOOL CKIndicatorRowsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_KTEXT_BUTTON && HIWORD(wParam) == BN_CLICKED) {
    OnParamButton();
    return TRUE;
  }
  if (id == IDC_KTEXT_EDIT && HIWORD(wParam) == EN_KILLFOCUS) {
    // Leaving for Cancel, for no window, or while Enter checks: no check here.
    CWnd* focus = GetFocusedCtrl();
    if (!m_enterChecking && focus != nullptr && focus != GetDlgItem(IDCANCEL)) CheckTypedSymbol(false);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CKIndicatorRowsDlg::PreTranslateMessage(MSG* msg) {
  // Alt+X works only while the button could be clicked; otherwise the key goes on to the base
  // class.
  if (msg->message == WM_SYSKEYDOWN && msg->wParam == 'X') {
    CWnd* button = GetDlgItem(IDC_KTEXT_BUTTON);
    if (button != nullptr && button->IsWindowEnabled() && button->IsWindowVisible()) {
      OnParamButton();
      return TRUE;
    }
  }
  CWnd* edit = GetDlgItem(IDC_KTEXT_EDIT);
  // Enter in the edit is consumed whatever the check says, so it does not reach the default OK
  // button and close the dialog.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && edit != nullptr && msg->hwnd == edit->GetSafeHwnd()) {
    // The search can take the focus from the edit, and the EN_KILLFOCUS this sends would start a
    // second check inside the first.
    m_enterChecking = true;
    CheckTypedSymbol(true);
    m_enterChecking = false;
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}
