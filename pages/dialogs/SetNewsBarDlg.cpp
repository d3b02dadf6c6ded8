/*
 * Lets the user edit the news bar's settings on a working copy of its mode data. OnInitDialog
 * loads the news criteria and fills the combos and both trees from that copy; OnOK writes the
 * controls back into it. Each tree is paired with an "all" box: OnCommand carries a click that
 * clears the box to the tree, and WindowProc carries a tree's notice back to the box. OnOK accepts
 * a side when its box is on or something in its tree is checked. The tree items point into the
 * record vectors, so both must be emptied together.
 */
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
// A combo box's height includes its dropped-down list, which is why these rectangles overlap: the
// face box runs from 10 to 200 although the size box starts at 40.
const CRect kNewsBarFaceRect(80, 10, 250, 200);
const CRect kNewsBarSizeRect(80, 40, 250, 230);
const CRect kNewsBarRowsRect(80, 70, 250, 260);
const CRect kNewsBarProviderTreeRect(10, 130, 250, 380);
const CRect kNewsBarCategoryTreeRect(260, 130, 500, 380);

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
  // The size combo and the two trees are not in the template; they are created here, and only
  // while they have no window yet.
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(kNewsBarSizeRect, this, IDC_NEWSBAR_SIZE);
  if (m_providerTree.GetSafeHwnd() == nullptr)
    m_providerTree.Create(WS_CHILD | WS_VISIBLE, kNewsBarProviderTreeRect, this, IDC_NEWSBAR_PROVIDERS);
  if (m_categoryTree.GetSafeHwnd() == nullptr)
    m_categoryTree.Create(WS_CHILD | WS_VISIBLE, kNewsBarCategoryTreeRect, this, IDC_NEWSBAR_CATEGORIES);
  m_providerTree.InitImageList();
  m_categoryTree.InitImageList();
  // Without the stock manager's news tables both trees stay empty.
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetNewsCriteria(m_criteria)) m_criteria.Clear();

  // Has to run before the face is selected further down, which searches the entries added here.
  FillFaces();
  if (auto* rows = GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)) {
    rows->ResetContent();
    for (int n = CNewsBarModeData::kMinRows; n <= CNewsBarModeData::kMaxRows; ++n) rows->AddString(std::to_string(n));
    // Index 0 stands for kMinRows, so the index is the row count less kMinRows; OnOK adds it back.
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
    // If even the default face is not found, the index is still -1 and nothing is selected; OnOK
    // then keeps the stored face.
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
  // Skips empty and repeated names: if the text face equals the default face, it is listed once,
  // at the default's place.
  for (const std::string& name : names) {
    if (name.empty() || std::find(added.begin(), added.end(), name) != added.end()) continue;
    faces->AddString(name);
    added.push_back(name);
  }
}

void CSetNewsBarDlg::FillProviderTree() {
  m_criteria.FillProviderTree(m_providerTree, m_providers, m_modeData.GetProviders());
}

void CSetNewsBarDlg::FillCategoryTree() {
  m_criteria.FillCategoryTree(m_categoryTree, m_categories, m_modeData.GetCategories());
}

// ForEachItem visits the whole tree, but after the first checked item the remaining ones are no
// longer queried.
bool CSetNewsBarDlg::AnyItemChecked(const CNewsTree& tree) {
  bool any = false;
  tree.ForEachItem([&](HTREEITEM item) { any = any || tree.GetCheck(item); });
  return any;
}

// A box that has just been switched on leaves its tree's marks alone, since OnOK then needs no
// checked item on that side.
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
    // In this notice wParam holds the tree's control id instead of mouse key flags, and lParam is
    // 1 when the box is to be checked. Other values of wParam go on to CDialog.
    const int box = wParam == IDC_NEWSBAR_PROVIDERS ? IDC_NEWSBAR_ALL_PROVIDERS : IDC_NEWSBAR_ALL_CATEGORIES;
    if (auto* check = GetDlgItemAs<CButton>(box)) check->SetCheck(lParam == 1 ? 1 : 0);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CSetNewsBarDlg::OnOK() {
  // Rows, size and face go into the working copy before the tree checks, so a refused OK has
  // already stored them; the next OK writes them again.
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
  // The codes are read from the trees, so this has to happen before FreeRecords empties them.
  m_modeData.SetProviders(CNewsCriteria::GetChosenCodes(m_providerTree, false, false));
  m_modeData.SetFilterCat(categoriesAll ? TRUE : FALSE);
  m_modeData.SetCategories(CNewsCriteria::GetChosenCodes(m_categoryTree, true, true));
  FreeRecords();
  CDialog::OnOK();
}

// The items go first because they point to the records; clearing the vectors first would leave the
// items with dangling pointers.
void CSetNewsBarDlg::FreeRecords() {
  m_providerTree.DeleteAllItems();
  m_categoryTree.DeleteAllItems();
  m_providers.clear();
  m_categories.clear();
}
