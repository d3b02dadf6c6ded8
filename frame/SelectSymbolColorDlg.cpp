#include "frame/SelectSymbolColorDlg.h"

#include <algorithm>

#include "config/ColorRules.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"

BOOL CSelectSymbolColorListCtrl::GetPalette(int, int column, int* count, const COLORREF** colors,
                                            COLORREF* defaultColor) {
  if (column < kColorDlgFirstColumn || column >= kColorDlgFirstColumn + kColorSchemeCount) return FALSE;
  const int scheme = column - kColorDlgFirstColumn;
  const ColorDlgPalette& palette = m_dialog.GetPaletteOf(scheme);
  if (palette.colors.empty()) return FALSE;
  *count = static_cast<int>(palette.colors.size());
  *colors = palette.colors.data();
  *defaultColor = GetFixedSymbolColor(scheme);
  return TRUE;
}

CSelectSymbolColorDlg::CSelectSymbolColorDlg(CWnd* parent)
    : CSelectColorDlgBase(IDD_SELECT_SYMBOL_COLOR, parent), m_list(*this) {}

BOOL CSelectSymbolColorDlg::OnInitDialog() {
  CSelectColorDlgBase::OnInitDialog();
  SetUpList();
  std::vector<int> all;
  for (size_t i = 0; i < m_rows.size(); ++i) all.push_back(static_cast<int>(i));
  ShowRows(all);
  // The name column is as wide as its widest name.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int nameWidth = 0;
  for (const ColorDlgRow& row : m_rows) nameWidth = std::max(nameWidth, static_cast<int>(dc.GetTextExtent(row.name).cx));
  SizeColumns(nameWidth + 2 * CColorListCtrl::kCellInset);
  return TRUE;
}

COLORREF CSelectSymbolColorDlg::ResetColor(int scheme) const { return GetFixedSymbolColor(scheme); }
