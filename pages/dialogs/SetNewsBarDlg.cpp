#include "pages/dialogs/SetNewsBarDlg.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

inline constexpr const char* kTextNewsBarCaption = "新聞列設定";
inline constexpr const char* kTextNewsBarFace = "字型";
inline constexpr const char* kTextNewsBarSize = "字體大小";
inline constexpr const char* kTextNewsBarRows = "顯示列數";
inline constexpr const char* kTextNewsBarAllProviders = "篩選新聞來源";
inline constexpr const char* kTextNewsBarAllCategories = "篩選新聞類別";
inline constexpr const char* kTextNewsBarOK = "確定";
inline constexpr const char* kTextNewsBarCancel = "取消";
const CRect kNewsBarFaceRect(80, 10, 250, 200);
const CRect kNewsBarSizeRect(80, 40, 250, 230);
const CRect kNewsBarRowsRect(80, 70, 250, 260);
const CRect kNewsBarProviderTreeRect(10, 130, 250, 380);
const CRect kNewsBarCategoryTreeRect(260, 130, 500, 380);

// The roots and their direct children, in display order: the two levels the dialog builds.
template <class F>
void ForEachNewsItem(const CNewsTree& tree, F&& f) {
  for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root)) {
    f(root);
    for (HTREEITEM child = tree.GetChildItem(root); child != nullptr; child = tree.GetNextSiblingItem(child))
      f(child);
  }
}

}  // namespace

CSetNewsBarDlg::CSetNewsBarDlg(CWnd*) : CDialog(IDD_SET_NEWS_BAR, nullptr) {}

void CSetNewsBarDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextNewsBarCaption).Size(510, 430);
  tpl.Static(0, kTextNewsBarFace, CRect(10, 12, 76, 32));
  tpl.ComboBox(IDC_NEWSBAR_FACE, kNewsBarFaceRect);
  tpl.Static(0, kTextNewsBarSize, CRect(10, 42, 76, 62));
  tpl.Static(0, kTextNewsBarRows, CRect(10, 72, 76, 92));
  tpl.ComboBox(IDC_NEWSBAR_ROWS, kNewsBarRowsRect);
  tpl.CheckBox(IDC_NEWSBAR_ALL_PROVIDERS, kTextNewsBarAllProviders, CRect(10, 104, 250, 124));
  tpl.CheckBox(IDC_NEWSBAR_ALL_CATEGORIES, kTextNewsBarAllCategories, CRect(260, 104, 500, 124));
  tpl.Button(IDOK, kTextNewsBarOK, CRect(310, 392, 400, 418), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextNewsBarCancel, CRect(410, 392, 500, 418));
}

BOOL CSetNewsBarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(kNewsBarSizeRect, this, IDC_NEWSBAR_SIZE);
  if (m_providerTree.GetSafeHwnd() == nullptr)
    m_providerTree.Create(WS_CHILD | WS_VISIBLE, kNewsBarProviderTreeRect, this, IDC_NEWSBAR_PROVIDERS);
  if (m_categoryTree.GetSafeHwnd() == nullptr)
    m_categoryTree.Create(WS_CHILD | WS_VISIBLE, kNewsBarCategoryTreeRect, this, IDC_NEWSBAR_CATEGORIES);
  m_providerTree.InitImageList();
  m_categoryTree.InitImageList();
  // Without the stock manager's news tables both trees stay empty.
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetNewsCriteria(m_criteria)) m_criteria.Clear();

  FillFaces();
  if (auto* rows = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)) {
    rows->ResetContent();
    for (int n = CNewsBarModeData::kMinRows; n <= CNewsBarModeData::kMaxRows; ++n) rows->AddString(std::to_string(n));
    rows->SetCurSel(m_modeData.GetRows() - CNewsBarModeData::kMinRows);
  }
  if (auto* all = GetDlgItemAs<CButton>(IDC_NEWSBAR_ALL_PROVIDERS)) all->SetCheck(m_modeData.GetFilterProvider() ? 1 : 0);
  FillProviderTree();
  if (auto* all = GetDlgItemAs<CButton>(IDC_NEWSBAR_ALL_CATEGORIES)) all->SetCheck(m_modeData.GetFilterCat() ? 1 : 0);
  FillCategoryTree();

  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_modeData.GetFontSize());
  if (auto* faces = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_FACE)) {
    const std::string face = m_modeData.GetTextFontFace();
    int index = -1;
    for (int i = 0; !face.empty() && i < faces->GetCount(); ++i)
      if (faces->GetLBText(i) == face) index = i;
    if (index < 0) {
      // An empty face, or one not offered, selects the default face.
      const std::string fallback = LoadString(IDS_DEFAULT_TEXT_FACE);
      for (int i = 0; i < faces->GetCount() && index < 0; ++i)
        if (faces->GetLBText(i) == fallback) index = i;
    }
    faces->SetCurSel(index);
  }
  return TRUE;
}

void CSetNewsBarDlg::FillFaces() {
  auto* faces = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_FACE);
  if (faces == nullptr) return;
  faces->ResetContent();
  // The font manager's faces: the default face of the language and the current text and digit faces.
  std::vector<std::string> names = {LoadString(IDS_DEFAULT_TEXT_FACE), CFontMgr2::GetTextFace(),
                                    CFontMgr2::GetDigitFace()};
  std::vector<std::string> added;
  for (const std::string& name : names) {
    if (name.empty() || std::find(added.begin(), added.end(), name) != added.end()) continue;
    faces->AddString(name);
    added.push_back(name);
  }
}

void CSetNewsBarDlg::FillProviderTree() {
  m_providerTree.DeleteAllItems();
  m_providers.assign(static_cast<size_t>(m_criteria.GetProviderCount()), NewsProviderRecord{});
  for (int i = 0; i < m_criteria.GetProviderCount(); ++i) {
    NewsProviderRecord& record = m_providers[static_cast<size_t>(i)];
    if (!m_criteria.GetProvider(i, record.data())) continue;
    HTREEITEM item = m_providerTree.InsertItem(CNewsCriteria::ProviderName(record.data()), kNewsMarkNone,
                                               kNewsMarkNone);
    m_providerTree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.data()));
  }
  MarkChosen(m_providerTree, m_modeData.GetProviders(), false);
}

void CSetNewsBarDlg::FillCategoryTree() {
  CNewsTree& tree = m_categoryTree;
  tree.DeleteAllItems();
  m_categories.assign(static_cast<size_t>(m_criteria.GetSelectedCount()), NewsCategoryRecord{});
  for (int i = 0; i < m_criteria.GetSelectedCount(); ++i) m_criteria.GetCategory(i, m_categories[static_cast<size_t>(i)].data());
  auto insert = [&](NewsCategoryRecord& record, HTREEITEM parent) {
    HTREEITEM item = tree.InsertItem(CNewsCriteria::CategoryName(record.data()), kNewsMarkNone, kNewsMarkNone, parent);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.data()));
    return item;
  };
  // Top-level categories first.
  for (NewsCategoryRecord& record : m_categories)
    if (CNewsCriteria::CategoryParent(record.data()).empty()) insert(record, CTreeCtrl::TVI_ROOT);
  // Then each child under its parent, searched from the parent of the record before; once a parent cannot be
  // found from there, that record and every later one become root items.
  HTREEITEM from = tree.GetRootItem();
  bool flat = false;
  for (NewsCategoryRecord& record : m_categories) {
    const std::string parent = CNewsCriteria::CategoryParent(record.data());
    if (parent.empty()) continue;
    HTREEITEM found = nullptr;
    for (HTREEITEM root = flat ? nullptr : from; root != nullptr; root = tree.GetNextSiblingItem(root))
      if (tree.GetParentItem(root) == nullptr && CNewsCriteria::CategoryCode(reinterpret_cast<const char*>(
                                                     tree.GetItemData(root))) == parent) {
        found = root;
        break;
      }
    if (found == nullptr) {
      flat = true;
      insert(record, CTreeCtrl::TVI_ROOT);
      continue;
    }
    from = found;
    insert(record, found);
  }
  MarkChosen(tree, m_modeData.GetCategories(), true);
  // A checked root with children not all checked shows as partly chosen.
  for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root)) {
    if (!tree.GetCheck(root) || tree.GetChildItem(root) == nullptr) continue;
    bool all = true;
    for (HTREEITEM child = tree.GetChildItem(root); child != nullptr; child = tree.GetNextSiblingItem(child))
      all = all && tree.GetCheck(child);
    if (!all) tree.SetMark(root, kNewsMarkPartly, TRUE);
  }
}

std::string CSetNewsBarDlg::ItemCode(CNewsTree& tree, HTREEITEM item, bool category) {
  const auto* record = reinterpret_cast<const char*>(tree.GetItemData(item));
  if (record == nullptr) return std::string();
  return category ? CNewsCriteria::CategoryCode(record) : CNewsCriteria::ProviderCode(record);
}

void CSetNewsBarDlg::MarkChosen(CNewsTree& tree, const std::vector<std::string>& codes, bool category) {
  for (const std::string& code : codes) {
    HTREEITEM hit = nullptr;
    ForEachNewsItem(tree, [&](HTREEITEM item) {
      if (hit == nullptr && EqualsNoCase(ItemCode(tree, item, category), code)) hit = item;
    });
    if (hit != nullptr) tree.SetMark(hit, kNewsMarkChosen, TRUE);
  }
}

std::vector<std::string> CSetNewsBarDlg::ChosenCodes(CNewsTree& tree, bool category, bool withPartly) {
  std::vector<std::string> codes;
  ForEachNewsItem(tree, [&](HTREEITEM item) {
    const int mark = tree.GetMark(item);
    if (mark == kNewsMarkChosen || (withPartly && mark == kNewsMarkPartly)) codes.push_back(ItemCode(tree, item, category));
  });
  return codes;
}

bool CSetNewsBarDlg::AnyItemChecked(const CNewsTree& tree) {
  bool any = false;
  ForEachNewsItem(tree, [&](HTREEITEM item) { any = any || tree.GetCheck(item); });
  return any;
}

BOOL CSetNewsBarDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if ((id == IDC_NEWSBAR_ALL_PROVIDERS || id == IDC_NEWSBAR_ALL_CATEGORIES) && HIWORD(wParam) == BN_CLICKED) {
    auto* box = GetDlgItemAs<CButton>(id);
    // Clearing an "all" box clears its whole tree.
    if (box != nullptr && box->GetCheck() == 0)
      (id == IDC_NEWSBAR_ALL_PROVIDERS ? m_providerTree : m_categoryTree).SetCheckAll(kNewsMarkNone);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

LRESULT CSetNewsBarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A tree's change notice: its "all" box follows whether any root is checked.
  if (message == WM_LBUTTONDOWN && (wParam == IDC_NEWSBAR_PROVIDERS || wParam == IDC_NEWSBAR_CATEGORIES)) {
    const int box = wParam == IDC_NEWSBAR_PROVIDERS ? IDC_NEWSBAR_ALL_PROVIDERS : IDC_NEWSBAR_ALL_CATEGORIES;
    if (auto* check = GetDlgItemAs<CButton>(box)) check->SetCheck(lParam == 1 ? 1 : 0);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CSetNewsBarDlg::OnOK() {
  if (auto* rows = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)) m_modeData.SetRows(rows->GetCurSel() + CNewsBarModeData::kMinRows);
  m_modeData.SetFontSize(m_sizeCombo.GetSelSize());
  if (auto* faces = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_FACE))
    if (faces->GetCurSel() >= 0) m_modeData.SetTextFontFace(faces->GetLBText(faces->GetCurSel()));
  auto* allProviders = GetDlgItemAs<CButton>(IDC_NEWSBAR_ALL_PROVIDERS);
  auto* allCategories = GetDlgItemAs<CButton>(IDC_NEWSBAR_ALL_CATEGORIES);
  const bool providersAll = allProviders != nullptr && allProviders->GetCheck() != 0;
  const bool categoriesAll = allCategories != nullptr && allCategories->GetCheck() != 0;
  if (!providersAll && !AnyItemChecked(m_providerTree)) {
    kvShowMessage(IDS_NEWSBAR_NO_PROVIDER, MB_OK);
    return;
  }
  if (!categoriesAll && !AnyItemChecked(m_categoryTree)) {
    kvShowMessage(IDS_NEWSBAR_NO_CATEGORY, MB_OK);
    return;
  }
  m_modeData.SetFilterProvider(providersAll ? TRUE : FALSE);
  m_modeData.SetProviders(ChosenCodes(m_providerTree, false, false));
  m_modeData.SetFilterCat(categoriesAll ? TRUE : FALSE);
  m_modeData.SetCategories(ChosenCodes(m_categoryTree, true, true));
  FreeRecords();
  CDialog::OnOK();
}

void CSetNewsBarDlg::FreeRecords() {
  m_providerTree.DeleteAllItems();
  m_categoryTree.DeleteAllItems();
  m_providers.clear();
  m_categories.clear();
}
