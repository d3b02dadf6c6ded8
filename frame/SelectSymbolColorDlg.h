#pragma once
// The symbol colour dialog: one row per symbol category with the colour of its names in each colour scheme. The
// main frame runs it for command 6419 and takes the rows back after OK.

#include "frame/SelectColorDlgBase.h"

class CSelectSymbolColorDlg;

class CSelectSymbolColorListCtrl : public CColorListCtrl {
 public:
  explicit CSelectSymbolColorListCtrl(CSelectSymbolColorDlg& dialog) : m_dialog(dialog) {}
  // Columns 1 to 6: that scheme's palette, with the scheme's fixed symbol colour as the default.
  BOOL GetPalette(int row, int column, int* count, const COLORREF** colors, COLORREF* defaultColor) override;

 private:
  CSelectSymbolColorDlg& m_dialog;
};

class CSelectSymbolColorDlg : public CSelectColorDlgBase {
 public:
  explicit CSelectSymbolColorDlg(CWnd* parent);
  CColorListCtrl& GetList() override { return m_list; }

 protected:
  UINT NameTitle() const override { return IDS_COLOR_DLG_SYMBOL_NAME; }
  BOOL OnInitDialog() override;
  COLORREF ResetColor(int scheme) const override;

 private:
  CSelectSymbolColorListCtrl m_list;
};
