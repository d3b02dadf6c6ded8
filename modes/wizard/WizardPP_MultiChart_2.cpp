#include "modes/wizard/WizardPP_MultiChart_2.h"

#include "config/FontMgr2.h"
#include "data/SymbolUtil.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/MultiChartModeData.h"
#include "util/DlgSeparator.h"

namespace {

constexpr UINT IDS_MULTI_NO_MARK = 43519;
constexpr int kMultiSeparatorMargin = 7;
UINT MultiStep2Text(int n) { return IDS_MODE_MULTI_CHART_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardPP_MultiChart_2::CWizardPP_MultiChart_2()
    : CWizardStepPage(IDD_WIZARD_MULTICHART_2, PM_MULTICHART, MultiChartWizardStepTexts(), 2, true) {}

void CWizardPP_MultiChart_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(MultiStep2Text(0)));
  tpl.Static(0, LoadString(MultiStep2Text(3)), CRect(8, 14, 54, 34));
  tpl.Static(0, LoadString(MultiStep2Text(4)), CRect(140, 14, 186, 34));
  tpl.CheckBox(IDC_MULTI_CYCLE_MODE, LoadString(MultiStep2Text(5)), CRect(8, 46, 186, 66));
  tpl.CheckBox(IDC_MULTI_MARK, LoadString(MultiStep2Text(7)), CRect(8, 78, 110, 98));
  tpl.Edit(IDC_MULTI_MARK_SYMBOL, CRect(112, 76, 290, 98), ES_AUTOHSCROLL);
  tpl.Static(IDC_MULTI_SEPARATOR_1, std::string(), CRect(8, 110, 400, 114));
  tpl.CheckBox(IDC_MULTI_VOL_CHART, LoadString(MultiStep2Text(8)), CRect(8, 122, 200, 142));
  tpl.Static(0, LoadString(MultiStep2Text(10)), CRect(8, 154, 90, 174));
  tpl.Static(0, LoadString(MultiStep2Text(11)), CRect(8, 186, 90, 206));
  tpl.Static(0, LoadString(MultiStep2Text(12)), CRect(8, 218, 90, 238));
  tpl.ComboBox(IDC_MULTI_TEXT_FACE, CRect(94, 216, 300, 240));
  tpl.Static(0, LoadString(MultiStep2Text(13)), CRect(8, 250, 90, 270));
  tpl.ComboBox(IDC_MULTI_DIGIT_FACE, CRect(94, 248, 300, 272));
}

BOOL CWizardPP_MultiChart_2::OnInitDialog() {
  m_spinRow.Create(WS_CHILD | WS_VISIBLE, CRect(56, 12, 126, 34), this, IDC_MULTI_ROW);
  m_spinCol.Create(WS_CHILD | WS_VISIBLE, CRect(188, 12, 258, 34), this, IDC_MULTI_COL);
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(188, 44, 258, 66), this, IDC_MULTI_CYCLE_TIME);
  m_btnSearch.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(296, 75, 320, 99), this, IDC_MULTI_MARK_SEARCH);
  m_lineWidthCombo.Create(CRect(94, 152, 180, 176), this, IDC_MULTI_LINE_WIDTH);
  m_sizeCombo.Create(CRect(94, 184, 260, 208), this, IDC_MULTI_FONT_SIZE);
  if (m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent))
    m_btnSearch.SetIcon(&m_images, kModeImageSearch);
  m_btnSearch.SetBtnStyle(kModeIconStyleList, 1);
  for (CKVSpinBox* spin : {&m_spinRow, &m_spinCol, &m_spinCycle}) {
    spin->SetDecimals(0);
    spin->SetUseInnerMinMax(TRUE);
  }
  m_spinRow.SetRange(kMultiChartGridMin, kMultiChartGridMax);
  m_spinCol.SetRange(kMultiChartGridMin, kMultiChartGridMax);
  m_spinCycle.SetRange(kMultiChartCycleMin, kMultiChartCycleMax);
  const BOOL result = CWizardStepPage::OnInitDialog();
  if (CWnd* placeholder = GetDlgItem(IDC_MULTI_SEPARATOR_1)) placeholder->ShowWindow(SW_HIDE);
  return result;
}

void CWizardPP_MultiChart_2::ReadModeData(CModeData* data) {
  auto* multi = dynamic_cast<CMultiChartModeData*>(data);
  if (multi == nullptr) return;
  m_markId = multi->GetMarkID();
  m_cycleMode = multi->GetCycleMode();
  m_cycleTime = multi->GetCycleTime();
  m_row = multi->GetRow();
  m_col = multi->GetCol();
  m_lineWidth = multi->GetLineWidth();
  m_mark = multi->GetMark();
  m_volChart = multi->GetVolChart();
  m_fontSize = multi->GetFontSize();
  m_textFace = multi->GetTextFontFace();
  m_digitFace = multi->GetDigitFontFace();
}

void CWizardPP_MultiChart_2::WriteModeData(CModeData* data) {
  auto* multi = dynamic_cast<CMultiChartModeData*>(data);
  if (multi == nullptr) return;
  multi->SetRow(m_row);
  multi->SetCol(m_col);
  multi->SetCycleMode(m_cycleMode);
  if (m_cycleMode != 0) multi->SetCycleTime(m_cycleTime);
  multi->SetMark(m_mark);
  // With the mark off the stored mark symbol stays as it was.
  if (m_mark != 0) multi->SetMarkID(m_markId);
  multi->SetVolChart(m_volChart);
  multi->SetLineWidth(m_lineWidth);
  multi->SetFontSize(m_fontSize);
  multi->SetTextFontFace(m_textFace);
  multi->SetDigitFontFace(m_digitFace);
}

void CWizardPP_MultiChart_2::InitControls() {
  auto* text = GetDlgItemAs<CComboBox>(IDC_MULTI_TEXT_FACE);
  auto* digit = GetDlgItemAs<CComboBox>(IDC_MULTI_DIGIT_FACE);
  FillModeFaceCombo(text, m_textFace, IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(digit, m_digitFace, IDS_DEFAULT_DIGIT_FACE);
  m_textFace = GetModeFaceComboText(text);
  m_digitFace = GetModeFaceComboText(digit);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_fontSize);
  SetCheck(IDC_MULTI_CYCLE_MODE, m_cycleMode != 0);
  m_spinCycle.SetPos(m_cycleTime);
  m_spinCycle.EnableWindow(m_cycleMode != 0);
  m_spinRow.SetPos(m_row);
  m_spinCol.SetPos(m_col);
  SetCheck(IDC_MULTI_MARK, m_mark != 0);
  m_markEdit.ShowListed(this, m_markId);
  if (m_markEdit.shown.empty()) m_markId.clear();
  SetCheck(IDC_MULTI_VOL_CHART, m_volChart != 0);
  m_lineWidthCombo.InitWidths();
  m_lineWidthCombo.SelectWidth(m_lineWidth);
  CWizardStepPage::InitControls();
}

void CWizardPP_MultiChart_2::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_MULTI_ROW, m_spinRow, kMultiChartGridMin, kMultiChartGridMax, 0, m_row);
  DDV_MinMaxSpinBox(dx, IDC_MULTI_ROW, m_spinRow, kMultiChartGridMin, kMultiChartGridMax, 0, m_row);
  DDX_SpinBox(dx, IDC_MULTI_COL, m_spinCol, kMultiChartGridMin, kMultiChartGridMax, 0, m_col);
  DDV_MinMaxSpinBox(dx, IDC_MULTI_COL, m_spinCol, kMultiChartGridMin, kMultiChartGridMax, 0, m_col);
  if (m_cycleMode != 0) {
    DDX_SpinBox(dx, IDC_MULTI_CYCLE_TIME, m_spinCycle, kMultiChartCycleMin, kMultiChartCycleMax, 0, m_cycleTime);
    DDV_MinMaxSpinBox(dx, IDC_MULTI_CYCLE_TIME, m_spinCycle, kMultiChartCycleMin, kMultiChartCycleMax, 0, m_cycleTime);
  }
}

BOOL CWizardPP_MultiChart_2::ApplyMarkText(const std::string& text) {
  m_markEdit.busy = TRUE;
  std::string found;
  const BOOL resolved = m_markEdit.Resolve(this, text, found);
  m_markEdit.busy = FALSE;
  if (resolved) m_markId = found;
  return resolved;
}

BOOL CWizardPP_MultiChart_2::ResolveTyped() {
  const std::string typed = m_markEdit.Typed(this);
  if (typed.empty()) {
    m_markEdit.ShowListed(this, m_markId);
    if (m_markEdit.shown.empty()) m_markId.clear();
    return TRUE;
  }
  if (m_markEdit.ShowsTyped(this) && !m_markId.empty()) return TRUE;
  if (ApplyMarkText(typed)) return TRUE;
  if (CWnd* edit = GetDlgItem(IDC_MULTI_MARK_SYMBOL)) GotoDlgCtrl(edit);
  return FALSE;
}

BOOL CWizardPP_MultiChart_2::SaveData() {
  if (!UpdateData(TRUE)) return FALSE;
  if (m_mark == 0) return TRUE;
  if (m_markEdit.Typed(this).empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MULTI_NO_MARK), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return ResolveTyped();
}

BOOL CWizardPP_MultiChart_2::OnKillActive() {
  // An unresolved mark text keeps the user here, whatever the mark switch says.
  if (!ResolveTyped()) return FALSE;
  return CWizardStepPage::OnKillActive();
}

void CWizardPP_MultiChart_2::SearchMark() {
  // The symbol on show opens the search afresh; a new text is looked up.
  ApplyMarkText(m_markEdit.ShowsTyped(this) ? std::string() : m_markEdit.Typed(this));
}

BOOL CWizardPP_MultiChart_2::PreTranslateMessage(MSG* msg) {
  if (IsModeSearchKey(msg) && m_btnSearch.IsWindowEnabled()) {
    SearchMark();
    return TRUE;
  }
  CWnd* edit = GetDlgItem(IDC_MULTI_MARK_SYMBOL);
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && edit != nullptr &&
      msg->hwnd == edit->GetSafeHwnd()) {
    // Enter looks the text up again, also when it is the one on show.
    if (!ApplyMarkText(m_markEdit.Typed(this))) GotoDlgCtrl(edit);
    return TRUE;
  }
  return CWizardStepPage::PreTranslateMessage(msg);
}

BOOL CWizardPP_MultiChart_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_MULTI_MARK_SYMBOL && code == EN_KILLFOCUS) {
    if (!m_markEdit.busy && ShouldResolveOnLeave()) {
      if (m_markEdit.Typed(this).empty()) {
        m_markId.clear();
        m_markEdit.shown.clear();
      } else if (!m_markEdit.ShowsTyped(this)) {
        ResolveTyped();
      }
    }
    return TRUE;
  }
  if (code == CBN_SELCHANGE) {
    if (id == IDC_MULTI_LINE_WIDTH) m_lineWidth = m_lineWidthCombo.GetSelWidth();
    else if (id == IDC_MULTI_FONT_SIZE) m_fontSize = m_sizeCombo.GetSelSize();
    else if (id == IDC_MULTI_TEXT_FACE) m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
    else if (id == IDC_MULTI_DIGIT_FACE) m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
    else return CWizardStepPage::OnCommand(wParam, lParam);
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_MULTI_MARK_SEARCH: SearchMark(); return TRUE;
    case IDC_MULTI_CYCLE_MODE:
      m_cycleMode = IsChecked(id) ? 1 : 0;
      m_spinCycle.EnableWindow(m_cycleMode != 0);
      return TRUE;
    case IDC_MULTI_MARK: m_mark = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_MULTI_VOL_CHART: m_volChart = IsChecked(id) ? 1 : 0; return TRUE;
    default: return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
