#include "modes/wizard/WizardPP_TradeReport_1.h"

#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr const char* kTextWizardTradeReport = "報表";
constexpr const char* kTextWizardStrip = "RIR";
// The page: the settings page's controls at the left, the steps' column at the right.
constexpr int kWizardPageWidth = 580;
constexpr int kWizardPageHeight = 320;
constexpr CRect kStepPlace(420, 8, 572, 312);
constexpr int kStepLineGap = 4;
// The steps' titles and texts: the wizard's own title first, the steps after the first, the finish.
constexpr UINT IDS_WIZARD_FIRST_STEP = 36016;
constexpr UINT IDS_WIZARD_STEP_TITLE_BASE = 47143;
constexpr UINT IDS_WIZARD_STEP_TEXT_BASE = 47242;
constexpr UINT IDS_WIZARD_LAST_STEP = 47100;
// The kind of step this page tells the wizard it is.
constexpr LPARAM kWizardStepKind = 5;

}  // namespace

CWizardPP_TradeReport_1::CWizardPP_TradeReport_1()
    : CModePP_TradeReport_1(IDD_WIZARD_TRADE_REPORT_1, IDC_WIZARD_TRADE_REPORT_COMBO_HOLDINGS, true) {}

CWizardPropertySheet* CWizardPP_TradeReport_1::GetWizard() const {
  return dynamic_cast<CWizardPropertySheet*>(GetParent());
}

CQuickReportModeData* CWizardPP_TradeReport_1::Data() const {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? dynamic_cast<CQuickReportModeData*>(wizard->GetModeData(PM_QUICKREPORT)) : nullptr;
}

void CWizardPP_TradeReport_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextWizardTradeReport).Size(kWizardPageWidth, kWizardPageHeight);
  BuildControls(tpl, false);
  tpl.Static(IDC_WIZARD_STEP_PLACE, std::string(), kStepPlace);
}

void CWizardPP_TradeReport_1::RebuildStrip() {
  CWizardPropertySheet* wizard = GetWizard();
  CWnd* place = GetDlgItem(IDC_WIZARD_STEP_PLACE);
  if (wizard == nullptr || place == nullptr) return;
  place->ShowWindow(SW_HIDE);
  CRect rect;
  place->GetWindowRect(&rect);
  ScreenToClient(GetSafeHwnd(), &rect);
  if (m_strip.GetSafeHwnd() == nullptr) m_strip.Create(kTextWizardStrip, WS_CHILD | WS_VISIBLE, rect, this, IDC_WIZARD_STEP_STRIP);
  m_strip.RemoveAll();
  m_strip.AddHeader(IDS_WIZARD_FIRST_STEP, std::string());
  for (int n = 0; n + 1 < wizard->GetPageCount(); ++n)
    m_strip.AddHeader(IDS_WIZARD_STEP_TITLE_BASE + static_cast<UINT>(n), LoadString(IDS_WIZARD_STEP_TEXT_BASE + static_cast<UINT>(n)));
  m_strip.AddHeader(IDS_WIZARD_LAST_STEP, std::string());
  m_strip.SetActiveTab(1);
  m_strip.SetFixedTab(1);
}

void CWizardPP_TradeReport_1::LoadData() {
  RebuildStrip();
  CModePP_TradeReport_1::LoadData();
}

BOOL CWizardPP_TradeReport_1::OnSetActive() {
  CWizardPropertySheet* wizard = GetWizard();
  if (wizard == nullptr) return FALSE;
  wizard->PostMessage(WM_WIZARD_PAGE_ACTIVE, 0, kWizardStepKind);
  CWnd* title = wizard->GetDlgItem(IDC_WIZARD_STEP_TITLE);
  CWnd* text = wizard->GetDlgItem(IDC_WIZARD_STEP_TEXT);
  if (title != nullptr && text != nullptr && !m_titleMoved) {
    CRect textRect;
    text->GetWindowRect(&textRect);
    ScreenToClient(wizard->GetSafeHwnd(), &textRect);
    title->GetWindowRect(&m_titleRect);
    ScreenToClient(wizard->GetSafeHwnd(), &m_titleRect);
    text->ShowWindow(SW_HIDE);
    title->MoveWindow(textRect);
    m_titleMoved = true;
  }
  return CModePP_TradeReport_1::OnSetActive();
}

BOOL CWizardPP_TradeReport_1::OnKillActive() {
  CWizardPropertySheet* wizard = GetWizard();
  if (wizard == nullptr) return FALSE;
  if (m_titleMoved) {
    if (CWnd* text = wizard->GetDlgItem(IDC_WIZARD_STEP_TEXT)) text->ShowWindow(SW_SHOW);
    if (CWnd* title = wizard->GetDlgItem(IDC_WIZARD_STEP_TITLE)) title->MoveWindow(m_titleRect);
    m_titleMoved = false;
  }
  return CModePP_TradeReport_1::OnKillActive();
}

BOOL CWizardPP_TradeReport_1::OnWizardFinish() {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? wizard->ValidateAndApplySteps() : FALSE;
}

void CWizardPP_TradeReport_1::OnLButtonDown(UINT flags, CPoint point) {
  // A plain click on the page is the wizard's (it may move the window by it).
  if (flags == 0) {
    if (CWizardPropertySheet* wizard = GetWizard()) {
      wizard->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
      return;
    }
  }
  CModePP_TradeReport_1::OnLButtonDown(flags, point);
}

void CWizardPP_TradeReport_1::OnPaint(CDC& dc) {
  CModePP_TradeReport_1::OnPaint(dc);
  CWnd* place = GetDlgItem(IDC_WIZARD_STEP_PLACE);
  if (place == nullptr) return;
  CRect rect;
  place->GetWindowRect(&rect);
  ScreenToClient(GetSafeHwnd(), &rect);
  dc.FillSolidRect(CRect(rect.right + kStepLineGap, rect.top, rect.right + kStepLineGap + 1, rect.bottom),
                   GetSysColor(COLOR_BTNSHADOW));
}
