#include "modes/wizard/WizardPP_News_2.h"

#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardListName.h"
#include "modes/wizard/WizardTickSteps.h"
#include "news/NewsModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

UINT NewsPage2Text(int n) { return IDS_MODE_NEWS_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardPP_News_2::CWizardPP_News_2() : CWizardStepPage(IDD_WIZARD_NEWS_2, PM_NEWS, NewsWizardStepTexts(), 2, true) {}

void CWizardPP_News_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(NewsPage2Text(1)));
  tpl.CheckBox(IDC_NEWS2_FILTER_SYMBOL, LoadString(NewsPage2Text(9)), CRect(8, 8, 260, 28));
  tpl.Edit(IDC_NEWS2_LIST_NAME, CRect(24, 32, 290, 54), WS_DISABLED);
  tpl.Button(IDC_NEWS2_LIST_CHOOSE, LoadString(NewsPage2Text(10)), CRect(296, 31, 400, 55));
  tpl.CheckBox(IDC_NEWS2_FILTER_PROVIDER, LoadString(NewsPage2Text(11)), CRect(8, 64, 200, 84));
  tpl.CheckBox(IDC_NEWS2_FILTER_CAT, LoadString(NewsPage2Text(12)), CRect(208, 64, 400, 84));
}

BOOL CWizardPP_News_2::OnInitDialog() {
  m_providerTree.Create(WS_CHILD | WS_VISIBLE, CRect(8, 88, 200, 308), this, IDC_NEWS2_PROVIDERS);
  m_categoryTree.Create(WS_CHILD | WS_VISIBLE, CRect(208, 88, 400, 308), this, IDC_NEWS2_CATEGORIES);
  m_providerTree.InitImageList();
  m_categoryTree.InitImageList();
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_News_2::OnDestroy() {
  FreeRecords();
  CWizardStepPage::OnDestroy();
}

void CWizardPP_News_2::FreeRecords() {
  // The items point into the buffers: they go first.
  if (m_providerTree.GetSafeHwnd() != nullptr) m_providerTree.DeleteAllItems();
  if (m_categoryTree.GetSafeHwnd() != nullptr) m_categoryTree.DeleteAllItems();
  m_providerRecords.clear();
  m_categoryRecords.clear();
}

void CWizardPP_News_2::ReadModeData(CModeData* data) {
  auto* news = dynamic_cast<CNewsModeData*>(data);
  if (news == nullptr) return;
  if (const CListID* list = news->GetListID(1)) m_listId = *list;
  m_providers = news->GetProviders();
  m_categories = news->GetCategories();
  m_filterSymbol = news->GetFilterSymbol();
  m_filterProvider = news->GetFilterProvider();
  m_filterCat = news->GetFilterCat();
}

void CWizardPP_News_2::WriteModeData(CModeData* data) {
  auto* news = dynamic_cast<CNewsModeData*>(data);
  if (news == nullptr) return;
  news->SetFilterSymbol(m_filterSymbol);
  if (CListID* list = news->GetListID(1)) news->InitListID(*list, m_listId.GetType(), m_listId.GetText());
  if (m_providerTree.GetSafeHwnd() != nullptr) {
    m_providers = CNewsCriteria::GetChosenCodes(m_providerTree, false, false);
    m_categories = CNewsCriteria::GetChosenCodes(m_categoryTree, true, true);
  }
  news->SetFilterProvider(m_filterProvider);
  news->SetProviders(m_providers);
  news->SetFilterCat(m_filterCat);
  news->SetCategories(m_categories);
}

void CWizardPP_News_2::ShowListName() {
  std::string shown;
  if (NewsStepListName(m_listId.GetType(), m_listId.GetText(), shown)) SetDlgItemText(IDC_NEWS2_LIST_NAME, shown);
}

void CWizardPP_News_2::InitControls() {
  FreeRecords();
  SetCheck(IDC_NEWS2_FILTER_SYMBOL, m_filterSymbol != 0);
  ShowListName();
  if (g_pStockMgr == nullptr || !g_pStockMgr->FillNewsCriteria(&m_criteria)) m_criteria.Clear();
  SetCheck(IDC_NEWS2_FILTER_PROVIDER, m_filterProvider != 0);
  m_criteria.FillProviderTree(m_providerTree, m_providerRecords, m_providers);
  SetCheck(IDC_NEWS2_FILTER_CAT, m_filterCat != 0);
  m_criteria.FillCategoryTree(m_categoryTree, m_categoryRecords, m_categories);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_News_2::SaveData() {
  m_filterSymbol = IsChecked(IDC_NEWS2_FILTER_SYMBOL) ? 1 : 0;
  const bool providers = !IsChecked(IDC_NEWS2_FILTER_PROVIDER) || m_providerTree.AnyChecked();
  const bool categories = !IsChecked(IDC_NEWS2_FILTER_CAT) || m_categoryTree.AnyChecked();
  m_filterProvider = IsChecked(IDC_NEWS2_FILTER_PROVIDER) && providers ? 1 : 0;
  m_filterCat = IsChecked(IDC_NEWS2_FILTER_CAT) && categories ? 1 : 0;
  if (providers && categories) return TRUE;
  kvShowMessageStr(GetSafeHwnd(), LoadString(!providers ? IDS_NEWS_NO_PROVIDER : IDS_NEWS_NO_CATEGORY), MB_OK);
  return FALSE;
}

BOOL CWizardPP_News_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_NEWS2_FILTER_PROVIDER:
      m_filterProvider = IsChecked(id) ? 1 : 0;
      // Clearing a filter box clears every check of its tree.
      if (m_filterProvider == 0) m_providerTree.SetCheckAll(kNewsMarkNone);
      return TRUE;
    case IDC_NEWS2_FILTER_CAT:
      m_filterCat = IsChecked(id) ? 1 : 0;
      if (m_filterCat == 0) m_categoryTree.SetCheckAll(kNewsMarkNone);
      return TRUE;
    case IDC_NEWS2_FILTER_SYMBOL:
      m_filterSymbol = IsChecked(id) ? 1 : 0;
      return TRUE;
    case IDC_NEWS2_LIST_CHOOSE: {
      CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
      int type = m_listId.GetType();
      std::string text = m_listId.GetText();
      if (mgr != nullptr && CKVSymbolListMgr::DoSelectUI(mgr, g_pStockMgr->GetSymbolTableMgr(), this, type, text, 0, 0)) {
        if (auto* news = dynamic_cast<CNewsModeData*>(GetOwnCopy())) news->InitListID(m_listId, type, text);
        ShowListName();
        SetCheck(IDC_NEWS2_FILTER_SYMBOL, TRUE);
        m_filterSymbol = 1;
      }
      return TRUE;
    }
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}

LRESULT CWizardPP_News_2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A tree's change notice: its filter box follows whether any root is checked.
  if (message == WM_LBUTTONDOWN && (wParam == IDC_NEWS2_PROVIDERS || wParam == IDC_NEWS2_CATEGORIES)) {
    const bool provider = wParam == IDC_NEWS2_PROVIDERS;
    SetCheck(provider ? IDC_NEWS2_FILTER_PROVIDER : IDC_NEWS2_FILTER_CAT, lParam == 1);
    (provider ? m_filterProvider : m_filterCat) = lParam == 1 ? 1 : 0;
  }
  return CWizardStepPage::WindowProc(message, wParam, lParam);
}
