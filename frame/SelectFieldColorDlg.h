#pragma once
// The field colour dialog: one row per quote field, shown by the title manager's field groups, with a rule per
// colour scheme (a colour, or one of the three two-tone marks that colour a value by its sign). The main frame
// runs it for command 6420 and takes the rows back after OK.

#include <map>

#include "frame/SelectColorDlgBase.h"

class CKVTitleMgr;
class CSelectFieldColorDlg;

class CSelectFieldColorListCtrl : public CColorListCtrl {
 public:
  explicit CSelectFieldColorListCtrl(CSelectFieldColorDlg& dialog) : m_dialog(dialog) {}
  // The column's palette with the default -1 and the row's field id; FALSE outside the colour columns or rows.
  virtual BOOL GetCellPalette(int row, int column, int* count, const COLORREF** colors, COLORREF* defaultColor,
                              int* field);
  BOOL GetCellColor(int row, int column, COLORREF* color) override;
  BOOL GetPalette(int row, int column, int* count, const COLORREF** colors, COLORREF* defaultColor) override;
  std::string ColorToText(COLORREF color) override;
  COLORREF TextToColor(const std::string& text) override;

 private:
  CSelectFieldColorDlg& m_dialog;
};

class CSelectFieldColorDlg : public CSelectColorDlgBase {
 public:
  CSelectFieldColorDlg(CWnd* parent, const CKVTitleMgr* titles);
  CColorListCtrl& GetList() override { return m_list; }
  // The rows the list shows now (indexes into the rows).
  const std::vector<int>& GetShownRows() const { return m_shown; }
  int GetShownRowId(int item) const;
  void ShowGroup(int group);

 protected:
  UINT NameTitle() const override { return IDS_COLOR_DLG_FIELD_NAME; }
  bool HasGroups() const override { return true; }
  COLORREF ResetColor(int) const override { return kColorMarkWhiteBlack; }
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  const CKVTitleMgr* m_titles;
  CSelectFieldColorListCtrl m_list;
  std::map<int, int> m_rowOfField;
};
