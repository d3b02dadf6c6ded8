#include "frame/SelectColorDlgBase.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kColorDlgWidth = 720;
constexpr int kColorDlgHeight = 460;
inline constexpr const char* kTextReset = "預設值";
inline constexpr const char* kTextOk = "確定";
inline constexpr const char* kTextCancel = "取消";

}  // namespace

BOOL CSelectColorDlgBase::SetRows(int count, const ColorDlgRow* rows) {
  if (count <= 0 || rows == nullptr) return FALSE;
  m_rows.assign(rows, rows + count);
  return TRUE;
}

BOOL CSelectColorDlgBase::SetPalette(int column, int count, const COLORREF* colors, COLORREF defaultColor) {
  if (column < 0 || column >= kColorSchemeCount || count <= 0 || colors == nullptr) return FALSE;
  m_palettes[static_cast<size_t>(column)] = {std::vector<COLORREF>(colors, colors + count), defaultColor};
  return TRUE;
}

int CSelectColorDlgBase::GetRows(int count, ColorDlgRow* rows) const {
  if (rows == nullptr || count <= 0) return 0;
  const int copied = std::min(count, static_cast<int>(m_rows.size()));
  std::copy(m_rows.begin(), m_rows.begin() + copied, rows);
  return copied;
}

void CSelectColorDlgBase::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(GetTemplateId() == IDD_SELECT_FIELD_COLOR ? "欄位顏色" : "商品顏色").Size(kColorDlgWidth, kColorDlgHeight);
  if (HasGroups()) tpl.ComboBox(IDC_COLOR_DLG_GROUP, CRect(12, 12, 260, 36), CBS_DROPDOWNLIST);
  tpl.Button(IDC_COLOR_DLG_RESET, kTextReset, CRect(12, kColorDlgHeight - 40, 112, kColorDlgHeight - 12));
  tpl.Button(IDOK, kTextOk, CRect(kColorDlgWidth - 212, kColorDlgHeight - 40, kColorDlgWidth - 112, kColorDlgHeight - 12),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextCancel, CRect(kColorDlgWidth - 104, kColorDlgHeight - 40, kColorDlgWidth - 12, kColorDlgHeight - 12));
}

void CSelectColorDlgBase::SetUpList() {
  CColorListCtrl& list = GetList();
  const int top = HasGroups() ? 44 : 12;
  list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(12, top, kColorDlgWidth - 12, kColorDlgHeight - 52), this,
              IDC_COLOR_DLG_LIST);
  list.InsertColumn(0, LoadString(NameTitle()), LVCFMT_LEFT);
  for (int s = 0; s < kColorSchemeCount; ++s) {
    list.InsertColumn(kColorDlgFirstColumn + s, LoadString(IDS_COLOR_DLG_SCHEME_FIRST + static_cast<UINT>(s)),
                      LVCFMT_CENTER);
    list.SetColorColumn(kColorDlgFirstColumn + s);
  }
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES);
  list.RemeasureItems();
}

void CSelectColorDlgBase::ShowRows(const std::vector<int>& rows) {
  CColorListCtrl& list = GetList();
  list.DeleteAllItems();
  list.ResetSel();
  m_shown = rows;
  for (int index : rows) {
    const ColorDlgRow& row = m_rows[static_cast<size_t>(index)];
    const int item = list.InsertItem(list.GetItemCount(), row.name);
    for (int s = 0; s < kColorSchemeCount; ++s)
      list.SetCellColor(item, kColorDlgFirstColumn + s, row.colors[static_cast<size_t>(s)]);
  }
}

void CSelectColorDlgBase::SizeColumns(int nameWidth) {
  CColorListCtrl& list = GetList();
  CRect client;
  list.GetClientRect(&client);
  const int width = client.Width();
  const int scheme = std::min((width - nameWidth) / kColorSchemeCount, kColorDlgMaxColumnWidth);
  for (int s = 0; s < kColorSchemeCount; ++s) list.SetColumnWidth(kColorDlgFirstColumn + s, scheme);
  list.SetColumnWidth(0, std::max(nameWidth, width - scheme * kColorSchemeCount));
}

BOOL CSelectColorDlgBase::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  const WORD code = HIWORD(wParam);
  CColorListCtrl& list = GetList();
  if (id == IDC_COLOR_DLG_RESET && code == BN_CLICKED) {
    for (ColorDlgRow& row : m_rows)
      for (int s = 0; s < kColorSchemeCount; ++s) row.colors[static_cast<size_t>(s)] = ResetColor(s);
    for (int item = 0; item < static_cast<int>(m_shown.size()); ++item)
      for (int s = 0; s < kColorSchemeCount; ++s) list.SetCellColor(item, kColorDlgFirstColumn + s, ResetColor(s));
    list.Invalidate();
    return TRUE;
  }
  if (id == IDC_COLOR_DLG_LIST && code == kColorListColorChosen) {
    // The list has written the chosen colour into its cell (and forgotten which cell it edited): the shown rows
    // take their cells' values back.
    for (int item = 0; item < static_cast<int>(m_shown.size()); ++item) {
      ColorDlgRow& row = m_rows[static_cast<size_t>(m_shown[static_cast<size_t>(item)])];
      for (int s = 0; s < kColorSchemeCount; ++s) {
        COLORREF color = 0;
        if (list.GetCellColor(item, kColorDlgFirstColumn + s, &color)) row.colors[static_cast<size_t>(s)] = color;
      }
    }
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
