#pragma once
// CReportAuthMatchInterface: what fills one order or fill report control from a query: it gives the control its
// custom heading, runs the refresh cycle (fill, populate, fit, scroll back to where the user was), switches the
// colour scheme of the rows, and keeps the visible columns and the sort of its report kind in the user's
// column-layout text.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "trade/ReportColumnLayout.h"

class CAuthMatchReportCtrl;
class CReportColor;
class CReportControl;

class CReportAuthMatchInterface {
 public:
  // The minimum width of a column the refresh fits.
  static constexpr int kFitMinimum = 10;
  // The column chooser's commands: fit the columns, show or hide them all, and the first column's (the others'
  // follow by their index).
  static constexpr UINT kCmdFitColumns = 498;
  static constexpr UINT kCmdAllColumns = 499;
  static constexpr UINT kCmdFirstColumn = 500;

  // control: not owned; kind: the report kind the subclass keeps.
  CReportAuthMatchInterface(CAuthMatchReportCtrl* control, int kind);
  virtual ~CReportAuthMatchInterface();

  CAuthMatchReportCtrl* GetControl() const { return m_control; }
  int GetKind() const { return m_kind; }

  // Whether a query may run: the control's window exists, the heading is installed and checks, and the subclass is
  // ready.
  virtual BOOL CanQuery();
  // A new custom heading over the control's columns; FALSE without the control's window.
  virtual BOOL InstallHeader();
  virtual BOOL CheckHeader() { return TRUE; }
  virtual BOOL IsReady() const = 0;
  // Fills the control with the rows of a query's answer (the two request arguments and the shared data).
  virtual BOOL FillRecords(WPARAM request, LPARAM detail, CAuthMatchReportCtrl& control,
                           const std::shared_ptr<void>& data) = 0;

  // The refresh cycle: nothing without the control's window; with clear the records go first; a fill that fails
  // ends it (FALSE); else the control is populated with every row expanded, fitted (spread, no key column) and
  // scrolled by the scroll code (the position in the high word for the thumb codes). The data is released in
  // every case.
  BOOL Refresh(WPARAM request, LPARAM detail, std::shared_ptr<void> data, UINT scrollCode, int scrollPosition,
               BOOL clear);

  // Every row of the family takes the scheme's number in its own colour object, and every scheme-coloured text
  // cell the number as its colour index.
  static void ApplyColorScheme(CReportControl& control, std::shared_ptr<CReportColor> scheme);

  // The control's segment of the layout text for the table: each column's key and visibility in the control's
  // column order, the sort.
  std::string BuildColumnLayout(const ReportFieldKeyTable& table) const;
  // Takes the table's segment of a layout text: the columns in its order and shown as it says, its sort applied.
  // A layout that does not read keeps the default (every column shown, no sort); FALSE then.
  BOOL ApplyColumnLayout(const std::string& layout, const ReportFieldKeyTable& table);
  // Sorts by the column of an item index, ascending for direction 1 and descending otherwise; index -1 or
  // direction 0 resets the sort.
  void ApplySort(int column, int direction);

  // A column's caption in the chooser: under a two-level (tree) heading its path, the caption of the band over it,
  // a backslash and its own; else its own. Empty for an index outside the columns.
  static std::string ColumnChooserCaption(const CAuthMatchReportCtrl& control, int index);
  // The column chooser of a right click on the heading at a screen point: an item showing or hiding all the
  // selectable columns (ticked while all show), one item per selectable column (by column index, ticked while it
  // shows, captioned as above) and an item fitting the columns. The choice is applied and the columns fitted;
  // TRUE when they were.
  static BOOL ShowColumnMenu(const CPoint& screenPoint, CAuthMatchReportCtrl& control,
                             const std::vector<int>& selectable);

 private:
  CAuthMatchReportCtrl* m_control;
  int m_kind;
};
