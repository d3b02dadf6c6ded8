/*
 * Keeps the quote table's symbol list and its two locks in members and moves them between the mode
 * data and the controls. The list is a type and a name that belong together: ReadModeData takes
 * the pair from list 1 of the mode data, OnChooseList replaces it with the one picked in the
 * dialog, and WriteModeData puts it back. The edit button depends on the type, so it is set again
 * when a new list is chosen.
 */
#include "modes/wizard/WizardPP_Quote_1.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "modes/KSheetTexts.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardListName.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The step's caption is the quote settings page's; the list, its choice and the symbol lock are the K-line
// settings' labels; editing the list and the group lock have their own.
constexpr UINT IDS_QUOTE_STEP_CAPTION = IDS_MODE_QUOTE_TEXT_FIRST;
constexpr UINT IDS_QUOTE_STEP_EDIT = 36238;
constexpr UINT IDS_QUOTE_STEP_LOCK_GROUP = 36239;

// Only a user list (type 1) can be edited in the library's list editor.
constexpr int kEditableListType = 1;

}  // namespace

CWizardPP_Quote_1::CWizardPP_Quote_1()
    : CWizardStepPage(IDD_WIZARD_QUOTE_1, PM_QUOTE, QuoteWizardStepTexts(), QuoteWizardStepOf(IDD_WIZARD_QUOTE_1), true) {}

void CWizardPP_Quote_1::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, LoadString(IDS_QUOTE_STEP_CAPTION));
  tpl.Static(0, KSheetText(kTextKList), CRect(8, 14, 80, 34));
  // Read-only because the name is half of a pair: a typed name would leave m_listType at the old
  // list's type.
  tpl.Edit(IDC_WIZARD_QUOTE_LIST_NAME, CRect(84, 12, 300, 34), ES_READONLY);
  tpl.Button(IDC_WIZARD_QUOTE_LIST_CHOOSE, KSheetText(kTextKChooseList), CRect(304, 12, 400, 34));
  tpl.Button(IDC_WIZARD_QUOTE_LIST_EDIT, LoadString(IDS_QUOTE_STEP_EDIT), CRect(304, 42, 400, 64));
  tpl.CheckBox(IDC_WIZARD_QUOTE_LOCK_SYMBOL, KSheetText(kTextKLock), CRect(8, 80, 300, 100));
  tpl.CheckBox(IDC_WIZARD_QUOTE_LOCK_GROUP, LoadString(IDS_QUOTE_STEP_LOCK_GROUP), CRect(8, 108, 300, 128));
}

void CWizardPP_Quote_1::ReadModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  // Without a list 1 the members keep what they hold, at first type 0 and an empty name.
  if (const CListID* list = quote->GetListID(1)) {
    m_listType = list->GetType();
    m_listName = list->GetText();
  }
  m_lockSymbol = quote->IsSymbolLocked() ? 1 : 0;
  m_lockGroup = quote->GetLockGroup();
}

void CWizardPP_Quote_1::WriteModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  // The list is filled in place inside the mode data, so nothing is stored for it when there is no
  // list 1. The locks are written either way.
  if (CListID* list = quote->GetListID(1)) quote->InitListID(*list, m_listType, m_listName);
  quote->SetLockSymbol(m_lockSymbol);
  quote->SetLockGroup(m_lockGroup);
}

void CWizardPP_Quote_1::ShowListName(int type, const std::string& name) {
  std::string shown;
  if (WizardListName(type, name, true, shown)) SetDlgItemText(IDC_WIZARD_QUOTE_LIST_NAME, shown);
}

void CWizardPP_Quote_1::InitControls() {
  Enable(IDC_WIZARD_QUOTE_LIST_NAME, FALSE);
  ShowListName(m_listType, m_listName);
  Enable(IDC_WIZARD_QUOTE_LIST_EDIT, m_listType == kEditableListType);
  SetCheck(IDC_WIZARD_QUOTE_LOCK_SYMBOL, m_lockSymbol != 0);
  SetCheck(IDC_WIZARD_QUOTE_LOCK_GROUP, m_lockGroup);
  CWizardStepPage::InitControls();
}

void CWizardPP_Quote_1::OnChooseList() {
  if (g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr) return;
  // The dialog gets copies, and the members take them over only when it succeeds, so a cancelled
  // choice leaves the type and the name as they were.
  int type = m_listType;
  std::string name = m_listName;
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, name, 1, 0))
    return;
  m_listType = type;
  m_listName = name;
  ShowListName(m_listType, m_listName);
  Enable(IDC_WIZARD_QUOTE_LIST_EDIT, m_listType == kEditableListType);
}

void CWizardPP_Quote_1::OnEditList() {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  // The type is tested here as well, so the handler does not rely on the button being grey for
  // other types.
  if (lists == nullptr || table == nullptr || m_listType != kEditableListType) return;
  // A list the manager does not hold has nothing to edit.
  if (lists->FindSymbolList(kListUser, m_listName) < 0) return;
  // The list is built from the members because a fresh choice is not in the mode data until
  // WriteModeData has run.
  CListID list;
  list.SetData(m_listType, m_listName, 1);
  CKVSymbolListMgr::DoGroupListUI(lists, table, this, list);
}

BOOL CWizardPP_Quote_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED is 0, and a menu command has 0 in the high word too, so passing this test does not
  // prove that one of the step's own controls was clicked. Ids not listed below therefore still go
  // to the base class.
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case IDC_WIZARD_QUOTE_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_WIZARD_QUOTE_LIST_EDIT:
      OnEditList();
      return TRUE;
    case IDC_WIZARD_QUOTE_LOCK_SYMBOL:
      m_lockSymbol = IsChecked(IDC_WIZARD_QUOTE_LOCK_SYMBOL);
      return TRUE;
    case IDC_WIZARD_QUOTE_LOCK_GROUP:
      m_lockGroup = IsChecked(IDC_WIZARD_QUOTE_LOCK_GROUP) != FALSE;
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
