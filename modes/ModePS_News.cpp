/*
 * Runs the two-page settings sheet of the news mode; both pages reach the same mode data copy
 * through the sheet. Page 1 touches it only in LoadData and SaveData, so its buttons and boxes
 * hold the pending choice in between. Page 2 keeps its pending list in m_listId and its pending
 * codes as checks in two trees, filled from criteria that g_pStockMgr supplies. The tree items
 * point into the page's record buffers, so OnApply and OnCancel both go through FreeRecords, and
 * OnApply must read the checks before that.
 */
#include "modes/ModePS_News.h"

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "news/NewsModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_NEWS_TEXT_FIRST.
enum NewsTextId : UINT {
  kTextNewsPage1 = 0,
  kTextNewsPage2,
  kTextNewsList,
  kTextNewsDetail,
  kTextNewsScroll,
  kTextNewsSpeed,
  kTextNewsSize,
  kTextNewsFace,
  kTextNewsTitle,
  kTextNewsBySymbol,
  kTextNewsChoose,
  kTextNewsByProvider,
  kTextNewsByCategory,
};

// The enum value is the offset from the first string id: kTextNewsByCategory is 12 and loads
// IDS_MODE_NEWS_TEXT_FIRST + 12. The texts of both pages share one run, so an entry added in the
// middle moves all later ones, whichever page they belong to.
std::string NewsText(NewsTextId text) { return LoadString(IDS_MODE_NEWS_TEXT_FIRST + text); }

const CRect kNewsSizeRect(96, 150, 260, 174);
// The trees go below the filter boxes of BuildPage, which end at y 92, and keep the same left
// edges of 12 and 218, so the two layouts have to change together.
const CRect kNewsProviderRect(12, 96, 206, 300);
const CRect kNewsCategoryRect(218, 96, 412, 300);

}  // namespace

// ---- Page 1 --------------------------------------------------------------------------------------------------

CModePP_News_1::CModePP_News_1() : CModeApplyPage(IDD_MODE_NEWS_1) {}

CNewsModeData* CModePP_News_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_News*>(GetSheet());
  return sheet != nullptr ? sheet->GetNewsData() : nullptr;
}

void CModePP_News_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(NewsText(kTextNewsPage1)).Size(424, 320);
  tpl.Button(IDC_NEWS_TYPE_LIST, NewsText(kTextNewsList), CRect(12, 12, 200, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NEWS_TYPE_DETAIL, NewsText(kTextNewsDetail), CRect(12, 38, 200, 58), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NEWS_TYPE_SCROLL, NewsText(kTextNewsScroll), CRect(12, 64, 200, 84), BS_AUTORADIOBUTTON);
  tpl.Static(0, NewsText(kTextNewsSpeed), CRect(32, 94, 110, 114));
  tpl.ComboBox(IDC_NEWS_SPEED, CRect(112, 92, 260, 116));
  tpl.Static(IDC_NEWS_SEPARATOR_1, std::string(), CRect(12, 130, 412, 134));
  tpl.Static(0, NewsText(kTextNewsSize), CRect(12, 152, 92, 172));
  tpl.Static(0, NewsText(kTextNewsFace), CRect(12, 184, 92, 204));
  tpl.ComboBox(IDC_NEWS_TEXT_FACE, CRect(96, 182, 300, 206));
  tpl.Static(IDC_NEWS_SEPARATOR_2, std::string(), CRect(12, 220, 412, 224));
  tpl.CheckBox(IDC_NEWS_SHOW_TITLE, NewsText(kTextNewsTitle), CRect(12, 240, 200, 260));
}

BOOL CModePP_News_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(kNewsSizeRect, this, IDC_NEWS_FONT_SIZE);
  for (int id : {IDC_NEWS_SEPARATOR_1, IDC_NEWS_SEPARATOR_2})
    if (CWnd* placeholder = GetDlgItem(id)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_News_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_NEWS_SEPARATOR_1, kNewsSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_NEWS_SEPARATOR_2, kNewsSeparatorMargin);
}

void CModePP_News_1::LoadData() {
  CNewsModeData* data = Data();
  if (data == nullptr) return;
  auto* faces = GetDlgItemAs<CComboBox>(IDC_NEWS_TEXT_FACE);
  const int type = data->GetType();
  // A type that matches none of the three leaves all buttons clear; EnableSpeed and SaveData then
  // change nothing for the type, so the stored value survives.
  CheckDlgButton(IDC_NEWS_TYPE_LIST, type == kNewsTypeList ? 1 : 0);
  CheckDlgButton(IDC_NEWS_TYPE_DETAIL, type == kNewsTypeDetail ? 1 : 0);
  CheckDlgButton(IDC_NEWS_TYPE_SCROLL, type == kNewsTypeScroll ? 1 : 0);
  if (auto* speed = GetDlgItemAs<CComboBox>(IDC_NEWS_SPEED)) {
    speed->ResetContent();
    for (int i = 0; i < kNewsSpeedCount; ++i) speed->AddString(LoadString(IDS_NEWS_SPEED_FIRST + static_cast<UINT>(i)));
    // Speeds 1 and 3 are the first and last items; anything else reads as the normal speed.
    speed->SetCurSel(data->GetSpeed() == 1 ? 0 : data->GetSpeed() == 3 ? 2 : 1);
  }
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(faces, data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  CheckDlgButton(IDC_NEWS_SHOW_TITLE, data->GetShowTitle() != 0 ? 1 : 0);
  EnableSpeed();
}

// The speed box is enabled for the scrolling type alone. With no type button checked its state is
// left as it is.
void CModePP_News_1::EnableSpeed() {
  CWnd* speed = GetDlgItem(IDC_NEWS_SPEED);
  if (speed == nullptr) return;
  if (IsDlgButtonChecked(IDC_NEWS_TYPE_SCROLL)) speed->EnableWindow(TRUE);
  else if (IsDlgButtonChecked(IDC_NEWS_TYPE_LIST) || IsDlgButtonChecked(IDC_NEWS_TYPE_DETAIL)) speed->EnableWindow(FALSE);
}

BOOL CModePP_News_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == IDC_NEWS_TYPE_LIST || id == IDC_NEWS_TYPE_DETAIL || id == IDC_NEWS_TYPE_SCROLL) &&
      HIWORD(wParam) == BN_CLICKED) {
    // One type at a time, whatever the buttons' own grouping does.
    for (int other : {IDC_NEWS_TYPE_LIST, IDC_NEWS_TYPE_DETAIL, IDC_NEWS_TYPE_SCROLL}) CheckDlgButton(other, other == id ? 1 : 0);
    EnableSpeed();
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

BOOL CModePP_News_1::SaveData() {
  CNewsModeData* data = Data();
  if (data == nullptr) return TRUE;
  // The detail window flag is stored together with the type and is 1 for the detail type only, so
  // a new type has to set both.
  if (IsDlgButtonChecked(IDC_NEWS_TYPE_LIST)) {
    data->SetType(kNewsTypeList);
    data->SetShowDetailWnd(0);
  } else if (IsDlgButtonChecked(IDC_NEWS_TYPE_DETAIL)) {
    data->SetType(kNewsTypeDetail);
    data->SetShowDetailWnd(1);
  } else if (IsDlgButtonChecked(IDC_NEWS_TYPE_SCROLL)) {
    data->SetType(kNewsTypeScroll);
    data->SetShowDetailWnd(0);
  }
  if (auto* speed = GetDlgItemAs<CComboBox>(IDC_NEWS_SPEED)) {
    const int item = speed->GetCurSel();
    // Turns the item back into the speed that LoadData reads: items 0, 1 and 2 give 1, 2 and 3. A
    // stored speed of 7 would be shown as item 1 and saved as 2.
    data->SetSpeed(item == 0 ? 1 : item == 1 ? 2 : 3);
  }
  data->SetFontSize(m_sizeCombo.GetSelSize());
  const std::string face = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_NEWS_TEXT_FACE));
  if (!face.empty()) data->SetTextFontFace(face);
  data->SetShowTitle(IsDlgButtonChecked(IDC_NEWS_SHOW_TITLE) ? 1 : 0);
  return TRUE;
}

// ---- Page 2 --------------------------------------------------------------------------------------------------

CModePP_News_2::CModePP_News_2() : CModeApplyPage(IDD_MODE_NEWS_2) {}

CNewsModeData* CModePP_News_2::Data() const {
  auto* sheet = dynamic_cast<CModePS_News*>(GetSheet());
  return sheet != nullptr ? sheet->GetNewsData() : nullptr;
}

void CModePP_News_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(NewsText(kTextNewsPage2)).Size(424, 320);
  tpl.CheckBox(IDC_NEWS2_FILTER_SYMBOL, NewsText(kTextNewsBySymbol), CRect(12, 12, 260, 32));
  tpl.Edit(IDC_NEWS2_LIST_NAME, CRect(32, 38, 300, 60), WS_DISABLED);
  tpl.Button(IDC_NEWS2_LIST_CHOOSE, NewsText(kTextNewsChoose), CRect(308, 37, 412, 61));
  tpl.CheckBox(IDC_NEWS2_FILTER_PROVIDER, NewsText(kTextNewsByProvider), CRect(12, 72, 206, 92));
  tpl.CheckBox(IDC_NEWS2_FILTER_CAT, NewsText(kTextNewsByCategory), CRect(218, 72, 412, 92));
}

BOOL CModePP_News_2::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  if (m_providerTree.GetSafeHwnd() == nullptr)
    m_providerTree.Create(WS_CHILD | WS_VISIBLE, kNewsProviderRect, this, IDC_NEWS2_PROVIDERS);
  if (m_categoryTree.GetSafeHwnd() == nullptr)
    m_categoryTree.Create(WS_CHILD | WS_VISIBLE, kNewsCategoryRect, this, IDC_NEWS2_CATEGORIES);
  m_providerTree.InitImageList();
  m_categoryTree.InitImageList();
  LoadData();
  return TRUE;
}

void CModePP_News_2::LoadData() {
  CNewsModeData* data = Data();
  if (data == nullptr) return;
  CheckDlgButton(IDC_NEWS2_FILTER_SYMBOL, data->GetFilterSymbol() != 0 ? 1 : 0);
  // The page works on its own copy of the list id, so a list chosen in OnCommand reaches the mode
  // data only in SaveData.
  if (const CListID* list = data->GetListID(1)) m_listId = *list;
  // The name as the symbol-list manager shows it (the default list's name for type 0); the id keeps its type.
  CListID shown;
  data->InitListID(shown, m_listId.GetType(), m_listId.GetText());
  SetDlgItemText(IDC_NEWS2_LIST_NAME, shown.GetName());
  // Without a stock manager, or when it cannot supply the criteria, an empty set is used, so
  // nothing from an earlier load stays in m_criteria.
  if (g_pStockMgr == nullptr || !g_pStockMgr->FillNewsCriteria(&m_criteria)) m_criteria.Clear();
  CheckDlgButton(IDC_NEWS2_FILTER_PROVIDER, data->GetFilterProvider() != 0 ? 1 : 0);
  // m_providers is the buffer the tree's items point into, so it must not be cleared while the
  // tree still has items.
  m_criteria.FillProviderTree(m_providerTree, m_providers, data->GetProviders());
  CheckDlgButton(IDC_NEWS2_FILTER_CAT, data->GetFilterCat() != 0 ? 1 : 0);
  m_criteria.FillCategoryTree(m_categoryTree, m_categories, data->GetCategories());
}

BOOL CModePP_News_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  if (id == IDC_NEWS2_LIST_CHOOSE) {
    CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
    int type = m_listId.GetType();
    std::string text = m_listId.GetText();
    if (mgr != nullptr &&
        CKVSymbolListMgr::DoSelectUI(mgr, g_pStockMgr->GetSymbolTableMgr(), this, type, text, 0, 0)) {
      if (CNewsModeData* data = Data()) data->InitListID(m_listId, type, text);
      SetDlgItemText(IDC_NEWS2_LIST_NAME, m_listId.GetName());
      // Choosing a list implies filtering by it, so the box is ticked as well.
      CheckDlgButton(IDC_NEWS2_FILTER_SYMBOL, 1);
    }
    return TRUE;
  }
  // Ticking a box leaves the tree as it is; SaveData refuses a ticked filter while nothing in its
  // tree is checked.
  if (id == IDC_NEWS2_FILTER_PROVIDER || id == IDC_NEWS2_FILTER_CAT) {
    // Clearing a filter box clears every check of its tree.
    if (!IsDlgButtonChecked(id)) (id == IDC_NEWS2_FILTER_PROVIDER ? m_providerTree : m_categoryTree).SetCheckAll(kNewsMarkNone);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

// The trees report through WM_LBUTTONDOWN with the control id in wParam, where a real mouse press
// carries the key flags. The two ids must therefore differ from every combination of those flags,
// or a press on the page would be taken for a notice. An lParam of 1 ticks the filter box,
// anything else clears it.
LRESULT CModePP_News_2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A tree's change notice: its filter box follows whether any root is checked.
  if (message == WM_LBUTTONDOWN && (wParam == IDC_NEWS2_PROVIDERS || wParam == IDC_NEWS2_CATEGORIES)) {
    CheckDlgButton(wParam == IDC_NEWS2_PROVIDERS ? IDC_NEWS2_FILTER_PROVIDER : IDC_NEWS2_FILTER_CAT, lParam == 1 ? 1 : 0);
    return 0;
  }
  return CModeApplyPage::WindowProc(message, wParam, lParam);
}

BOOL CModePP_News_2::SaveData() {
  CNewsModeData* data = Data();
  if (data == nullptr) return TRUE;
  UINT refusal = 0;
  // Both filters are tested before the first write, so a refused save leaves the copy untouched.
  // With both filters ticked and both trees unchecked only the provider message appears.
  if (IsDlgButtonChecked(IDC_NEWS2_FILTER_PROVIDER) && !m_providerTree.AnyChecked()) refusal = IDS_NEWS_NO_PROVIDER;
  else if (IsDlgButtonChecked(IDC_NEWS2_FILTER_CAT) && !m_categoryTree.AnyChecked()) refusal = IDS_NEWS_NO_CATEGORY;
  if (refusal != 0) {
    kvShowMessage(refusal, MB_OK);
    // The save can be refused while page 1 is showing, so this page is brought forward for the
    // user to see what is missing.
    if (CPropertySheet* sheet = GetSheet()) sheet->SetActivePage(this);
    return FALSE;
  }
  data->SetFilterSymbol(IsDlgButtonChecked(IDC_NEWS2_FILTER_SYMBOL) ? 1 : 0);
  if (CListID* list = data->GetListID(1)) data->InitListID(*list, m_listId.GetType(), m_listId.GetText());
  data->SetFilterProvider(IsDlgButtonChecked(IDC_NEWS2_FILTER_PROVIDER) ? 1 : 0);
  data->SetProviders(CNewsCriteria::GetChosenCodes(m_providerTree, false, false));
  data->SetFilterCat(IsDlgButtonChecked(IDC_NEWS2_FILTER_CAT) ? 1 : 0);
  data->SetCategories(CNewsCriteria::GetChosenCodes(m_categoryTree, true, true));
  return TRUE;
}

BOOL CModePP_News_2::OnApply() {
  // A refusal returns with the trees intact, so the user can correct the choice and try again; the
  // records go only after their checks were read.
  if (!SaveData()) return FALSE;
  FreeRecords();
  return TRUE;
}

void CModePP_News_2::OnCancel() {
  FreeRecords();
  CModeApplyPage::OnCancel();
}

// Leaves both trees and both buffers empty; only LoadData fills them again.
void CModePP_News_2::FreeRecords() {
  // The items point into the buffers: they go first.
  m_providerTree.DeleteAllItems();
  m_categoryTree.DeleteAllItems();
  m_providers.clear();
  m_categories.clear();
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_News::CModePS_News(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kNewsSheetIdentity, parent, kNewsSheetMode, TakeModeDataCopy<CNewsModeData>(std::move(copy))) {
  AddPage(&m_page1);
  AddPage(&m_page2);
}

CNewsModeData* CModePS_News::GetNewsData() const { return dynamic_cast<CNewsModeData*>(GetModeDataCopy()); }

BOOL CModePS_News::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  // Runs after the base class has set up the sheet. The two labels match the two pages added in
  // the constructor, with G and R as access keys by the usual ampersand rule.
  CreatePageSelectors({"(&G)", "(&R)"});
  return result;
}
