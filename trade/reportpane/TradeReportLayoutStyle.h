#pragma once
// CTradeReportLayoutStyle: how a trade report view shares its window between the query bar, the order report
// and the fills report. One class per layout (combined, one above the other, side by side); a style owns no
// window: it makes the two report controls in place of their placeholders, builds the query-bar rows, moves
// the controls at every resize, draws and drags the splitter (kept as a share of the window in the mode data,
// so a resize keeps it where the user left it) and picks each report's columns for the group shown.

#include <cstddef>
#include <initializer_list>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

class CDC;
class CKvtReportCtrl;
class CResizeDialog;
class CTradeReportModeData;
class CTradeReportStyleOwner;

class CTradeReportLayoutStyle {
 public:
  explicit CTradeReportLayoutStyle(CTradeReportStyleOwner* owner) : m_owner(owner) {}
  virtual ~CTradeReportLayoutStyle() = default;
  CTradeReportLayoutStyle(const CTradeReportLayoutStyle&) = delete;
  CTradeReportLayoutStyle& operator=(const CTradeReportLayoutStyle&) = delete;

  // A layout switched to this style: the rows again, missing reports made (existing ones keep their rows),
  // controls shown and enabled by the rows, the columns of the group.
  virtual void Rebuild() = 0;
  virtual void DrawSplitter(CDC& dc) = 0;
  virtual void OnLButtonDown(UINT flags, CPoint point) = 0;
  virtual void OnMouseMove(UINT flags, CPoint point) = 0;
  // The splitter from the mode data's ratio, and back; false, nothing changed, without mode data.
  virtual bool LoadSplitterPos() = 0;
  virtual bool SaveSplitterPos() = 0;
  virtual void BuildControlRows() = 0;
  // Once, when the view's dialog starts: the reports made (or emptied), controls hidden and disabled by the
  // rows, the group's reports made.
  virtual void Init() = 0;
  // Places everything in the client rectangle; returns what is left over.
  virtual CRect Layout(const CRect& client) = 0;
  virtual void ApplyStockColumns() = 0;
  virtual void ApplyFutOptColumns() = 0;
  virtual void ApplyOverseasColumns() = 0;

  // Whether the number cells of the order report's records drop their ending zeros (price and average fill
  // price): the stock report's items 7 and 12, the futures and options report's 5 and 10, the overseas
  // report's 8 and 13 (cells that are not trimmable numbers are left alone).
  virtual void ApplyStockNumberTrim();
  virtual void ApplyFutOptNumberTrim();
  virtual void ApplyOverseasNumberTrim();

  CTradeReportStyleOwner* GetOwner() const { return m_owner; }
  CResizeDialog* GetOwnerWnd() const;
  CTradeReportModeData* GetModeData() const;
  // The column operation of the owner's selected group; another group does nothing.
  void ApplyColumns();
  // The number-trimming operation of the owner's selected group; another group does nothing.
  void ApplyNumberTrim();
  // Stores the query bar's rectangle and arranges the first row at the top of r; returns what is left below
  // ((0, 0, 0, 0) when nothing is).
  CRect PlaceQueryBar(CRect r);
  const CRect& GetQueryBarRect() const { return m_queryBar; }

 protected:
  // One control of a style's query-bar rows.
  struct RowEntry {
    int row;  // 1, 2 ...
    int id;
    bool visible;
    bool enabled;
    int alignment;
  };
  // Replaces the owner's rows by these (entries in display order, grouped by row).
  void BuildRows(const RowEntry* entries, size_t count);
  // The one-bar rows of the combined and side-by-side layouts; they differ only in whether the fills show.
  void BuildQueryBarRows(bool showMatches);
  void InitWith(UINT captionId, int queryAreaId);
  void RebuildWith(UINT captionId, int queryAreaId);

  // A control's rectangle in the dialog's client coordinates; empty when the dialog lacks it.
  CRect ControlRect(int id) const;
  // Moves a report control when its window exists.
  static void MoveReport(CKvtReportCtrl& report, const CRect& rect);
  // Column arrangements by the columns' item indexes: hide every column; show the listed ones from the left in
  // that order (ids the report lacks are skipped); hide one.
  static void HideAllColumns(CKvtReportCtrl& report);
  static void ShowColumns(CKvtReportCtrl& report, std::initializer_list<int> ids);
  static void HideColumn(CKvtReportCtrl& report, int id);
  // Whether this layout trims the order report's numbers: the split layouts do, the combined one not.
  virtual bool TrimsNumbers() const { return true; }
  // Sets the trim value of the listed number cells of every record of a report (a virtual report's one row
  // record); nothing while the report has no window.
  static void TrimNumbers(CKvtReportCtrl& report, std::initializer_list<int> items, bool trim);
  // The stock order report's column 6 shows only for real (not simulated) trading.
  static void ShowStockSimColumn(CKvtReportCtrl& report);
  // The walk over the group's order column table: position i gets the table's entry i, visible by its default
  // (every one visible with allVisible).
  void ApplyOrderColumnTable(int group, bool allVisible);
  static bool IsCaptured(const CResizeDialog* dialog);
  // The splitter's shared steps: the mode data with the dialog's client rectangle (null, nothing read, when
  // either is missing); a press on the splitter takes the mouse with a sizing cursor; its 2-pixel black line.
  CTradeReportModeData* SplitterContext(CRect* client) const;
  void CaptureOnSplitter(const CRect& splitter, CPoint point, int cursor);
  // A move of the mouse: over the splitter it shows the sizing cursor. The dialog while the splitter is dragged,
  // with the body rectangle the splitter moves in; null otherwise.
  CResizeDialog* DraggedSplitter(const CRect& splitter, CPoint point, int cursor, CRect* body) const;
  // The end of a drag step: both reports at their new places and the dialog painted at once.
  void PlaceDraggedReports(CResizeDialog& dialog, const CRect& orders, const CRect& matches);
  static void DrawSplitterLine(CDC& dc, CPoint from, CPoint to);

  // An empty rectangle becomes (0, 0, 0, 0).
  static CRect Normalized(const CRect& r);

  CRect m_queryBar;

 private:
  // Runs the step of the owner's selected group; another group runs none.
  using GroupStep = void (CTradeReportLayoutStyle::*)();
  void ForSelectedGroup(GroupStep stock, GroupStep futOpt, GroupStep overseas);
  bool MakeReport(CKvtReportCtrl& report, int id);
  void SetOrderCaption(UINT captionId);
  void AnchorQueryArea(int queryAreaId);

  CTradeReportStyleOwner* m_owner;
};
