#include "modes/wizard/WizardPP_MultiChart_1.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardListName.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "ta/kchart/MultiChartModeData.h"

namespace {

constexpr UINT IDS_MULTI_STEP_TITLE_FIRST = 47138;
constexpr UINT IDS_MULTI_STEP_TEXT_FIRST = 47237;
// The labels, those of the multi-chart settings page (36190 + n).
UINT MultiStepText(int n) { return IDS_MODE_MULTI_CHART_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardStepPage::StepTexts MultiChartWizardStepTexts() {
  return {{IDS_MULTI_STEP_TITLE_FIRST, IDS_MULTI_STEP_TEXT_FIRST},
          {IDS_MULTI_STEP_TITLE_FIRST + 1, IDS_MULTI_STEP_TEXT_FIRST + 1}};
}

CWizardPP_MultiChart_1::CWizardPP_MultiChart_1()
    : CWizardStepPage(IDD_WIZARD_MULTICHART_1, PM_MULTICHART, MultiChartWizardStepTexts(), 1, true) {}

void CWizardPP_MultiChart_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(MultiStepText(0)));
  tpl.Static(0, LoadString(MultiStepText(1)), CRect(8, 14, 70, 34));
  tpl.Edit(IDC_MULTI_LIST_NAME, CRect(72, 12, 290, 34), WS_DISABLED);
  tpl.Button(IDC_MULTI_LIST_CHOOSE, LoadString(MultiStepText(2)), CRect(296, 11, 400, 35));
  tpl.CheckBox(IDC_MULTI_LOCK, LoadString(MultiStepText(6)), CRect(8, 46, 300, 66));
  tpl.CheckBox(IDC_WIZARD_MULTI_SHOW_SYMBOL_ID, LoadString(MultiStepText(9)), CRect(8, 72, 300, 92));
}

void CWizardPP_MultiChart_1::ReadModeData(CModeData* data) {
  auto* multi = dynamic_cast<CMultiChartModeData*>(data);
  if (multi == nullptr) return;
  if (const CListID* list = multi->GetListID(1)) {
    m_listType = list->GetType();
    m_listText = list->GetText();
  }
  m_lock = multi->IsSymbolLocked() ? 1 : 0;
  m_showSymbolId = multi->GetShowSymbolID();
}

void CWizardPP_MultiChart_1::WriteModeData(CModeData* data) {
  auto* multi = dynamic_cast<CMultiChartModeData*>(data);
  if (multi == nullptr) return;
  if (CListID* list = multi->GetListID(1)) multi->InitListID(*list, m_listType, m_listText);
  multi->SetLockSymbol(m_lock);
  multi->SetShowSymbolID(m_showSymbolId);
}

void CWizardPP_MultiChart_1::ShowListName() {
  // The symbol-list manager's name of the list or group; the default list's for the other types and for a symbol
  // list it does not know; a group it does not know keeps the text shown.
  std::string shown;
  if (WizardListName(m_listType, m_listText, true, shown)) SetDlgItemText(IDC_MULTI_LIST_NAME, shown);
}

void CWizardPP_MultiChart_1::InitControls() {
  ShowListName();
  SetCheck(IDC_MULTI_LOCK, m_lock != 0);
  SetCheck(IDC_WIZARD_MULTI_SHOW_SYMBOL_ID, m_showSymbolId != 0);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_MultiChart_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id == IDC_MULTI_LIST_CHOOSE) {
    CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
    if (mgr != nullptr &&
        CKVSymbolListMgr::DoSelectUI(mgr, g_pStockMgr->GetSymbolTableMgr(), this, m_listType, m_listText, 1, 0))
      ShowListName();
  } else if (id == IDC_MULTI_LOCK) {
    m_lock = IsChecked(id) ? 1 : 0;
  } else if (id == IDC_WIZARD_MULTI_SHOW_SYMBOL_ID) {
    m_showSymbolId = IsChecked(id) ? 1 : 0;
  } else {
    return CWizardStepPage::OnCommand(wParam, lParam);
  }
  return TRUE;
}
