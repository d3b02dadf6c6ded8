#include "frame/SelectFieldColorDlg.h"

#include "config/ColorRules.h"
#include "ext/symbols/KVTitleMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

// The name column is as wide as six wide characters and a percent sign.
inline constexpr const char* kNameSample = "國國國國國國%";
constexpr COLORREF kMarks[] = {kColorMarkWhiteBlack, kColorMarkRedGreen, kColorMarkGreenRed};
constexpr const char* kMarkTexts[] = {"-1", "-2", "-3"};

}  // namespace

BOOL CSelectFieldColorListCtrl::GetCellPalette(int row, int column, int* count, const COLORREF** colors,
                                               COLORREF* defaultColor, int* field) {
  if (column < kColorDlgFirstColumn || column >= kColorDlgFirstColumn + kColorSchemeCount) return FALSE;
  if (row < 0 || row >= static_cast<int>(m_dialog.GetShownRows().size())) return FALSE;
  const ColorDlgPalette& palette = m_dialog.GetPaletteOf(column - kColorDlgFirstColumn);
  if (palette.colors.empty()) return FALSE;
  *count = static_cast<int>(palette.colors.size());
  *colors = palette.colors.data();
  *defaultColor = kColorMarkWhiteBlack;
  if (field != nullptr) *field = m_dialog.GetShownRowId(row);
  return TRUE;
}

BOOL CSelectFieldColorListCtrl::GetPalette(int row, int column, int* count, const COLORREF** colors,
                                           COLORREF* defaultColor) {
  return GetCellPalette(row, column, count, colors, defaultColor, nullptr);
}

BOOL CSelectFieldColorListCtrl::GetCellColor(int row, int column, COLORREF* color) {
  if (CColorListCtrl::GetCellColor(row, column, color)) return TRUE;
  for (COLORREF mark : kMarks)
    if (*color == mark && IsColorColumn(column) && !GetItemText(row, column).empty()) return TRUE;
  return FALSE;
}

std::string CSelectFieldColorListCtrl::ColorToText(COLORREF color) {
  for (size_t i = 0; i < std::size(kMarks); ++i)
    if (color == kMarks[i]) return kMarkTexts[i];
  return CColorListCtrl::ColorToText(color);
}

COLORREF CSelectFieldColorListCtrl::TextToColor(const std::string& text) {
  for (size_t i = 0; i < std::size(kMarks); ++i)
    if (text == kMarkTexts[i]) return kMarks[i];
  return CColorListCtrl::TextToColor(text);
}

CSelectFieldColorDlg::CSelectFieldColorDlg(CWnd* parent, const CKVTitleMgr* titles)
    : CSelectColorDlgBase(IDD_SELECT_FIELD_COLOR, parent), m_titles(titles), m_list(*this) {}

int CSelectFieldColorDlg::GetShownRowId(int item) const {
  if (item < 0 || item >= static_cast<int>(m_shown.size())) return 0;
  return m_rows[static_cast<size_t>(m_shown[static_cast<size_t>(item)])].id;
}

BOOL CSelectFieldColorDlg::OnInitDialog() {
  CSelectColorDlgBase::OnInitDialog();
  auto* groups = GetDlgItemAs<CComboBox>(IDC_COLOR_DLG_GROUP);
  if (m_titles != nullptr) {
    const std::vector<std::string> names = m_titles->GetFieldGroupNames();
    for (size_t i = 0; i < names.size(); ++i) groups->SetItemData(groups->AddString(names[i]), i);
  }
  groups->SetCurSel(0);
  SetUpList();
  m_rowOfField.clear();
  for (size_t i = 0; i < m_rows.size(); ++i) m_rowOfField[m_rows[i].id] = static_cast<int>(i);
  ShowGroup(0);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  SizeColumns(dc.GetTextExtent(kNameSample).cx);
  return TRUE;
}

void CSelectFieldColorDlg::ShowGroup(int group) {
  std::vector<int> shown;
  if (m_titles != nullptr) {
    for (int field : m_titles->GetFieldGroupContent(group)) {
      auto it = m_rowOfField.find(field);
      if (!IsUncolouredField(field) && it != m_rowOfField.end()) shown.push_back(it->second);
    }
  }
  ShowRows(shown);
}

BOOL CSelectFieldColorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  const WORD code = HIWORD(wParam);
  if (id == IDC_COLOR_DLG_GROUP && code == CBN_SELCHANGE) {
    auto* groups = GetDlgItemAs<CComboBox>(IDC_COLOR_DLG_GROUP);
    const int sel = groups->GetCurSel();
    if (sel >= 0) ShowGroup(static_cast<int>(groups->GetItemData(sel)));
    return TRUE;
  }
  return CSelectColorDlgBase::OnCommand(wParam, lParam);
}
