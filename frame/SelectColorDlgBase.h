#pragma once
// What the field and symbol colour dialogs share: their rows and six palettes as the main frame hands them over
// and reads them back, the list with a name column and six scheme columns, and the sizing of those columns.

#include <array>
#include <vector>

#include "controls/ColorListCtrl.h"
#include "frame/ColorDlgRows.h"
#include "platform/ui/Dialog.h"

class CSelectColorDlgBase : public CDialog {
 public:
  CSelectColorDlgBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

  // FALSE for no rows; the dialog keeps a copy.
  BOOL SetRows(int count, const ColorDlgRow* rows);
  // FALSE for a column above 5 (or below 0), no colours or a count of 0 or below.
  BOOL SetPalette(int column, int count, const COLORREF* colors, COLORREF defaultColor);
  // Copies at most the dialog's rows back; the number copied.
  int GetRows(int count, ColorDlgRow* rows) const;
  const ColorDlgPalette& GetPaletteOf(int column) const { return m_palettes[static_cast<size_t>(column)]; }
  virtual CColorListCtrl& GetList() = 0;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  // The name column's title and whether the dialog has the group box.
  virtual UINT NameTitle() const = 0;
  virtual bool HasGroups() const { return false; }
  // The value every cell of a scheme takes on the reset button.
  virtual COLORREF ResetColor(int scheme) const = 0;
  // The reset button, and the colour chosen in a cell stored into its row.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The columns, the colour columns marked, grid lines.
  void SetUpList();
  // Shows the rows (by index into m_rows) in the list.
  void ShowRows(const std::vector<int>& rows);
  void SizeColumns(int nameWidth);

  std::vector<ColorDlgRow> m_rows;
  std::array<ColorDlgPalette, kColorSchemeCount> m_palettes;
  std::vector<int> m_shown;
};
