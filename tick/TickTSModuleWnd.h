#pragma once
// CTickTSModuleWnd: the list of the cheque-rate time-and-sales module: the module base's trade list that, for the
// cheque-rate family (symbol type 32), shows only the records its filter passes (kinds, class, a number range,
// a status mode the module's detail page sets), pairs each row with the first record of its id whose status
// routed it away, and paints each row in its status's colour. The filter itself is CTSModuleFilter's.

#include <string>

#include "tick/TSModuleFilter.h"
#include "tick/ZIVBaseWnd.h"

class CTickTSModuleWnd : public ZIVBaseWnd {
  DECLARE_DYNCREATE(CTickTSModuleWnd, ZIVBaseWnd)
  CTickTSModuleWnd();

  // The record columns' codes (the record fields).
  static constexpr int kCodeId = CTSModuleFilter::kFieldRecordId;
  static constexpr int kCodeKind = CTSModuleFilter::kFieldKind;
  static constexpr int kCodeClass = CTSModuleFilter::kFieldClass;
  static constexpr int kCodeRanged = CTSModuleFilter::kFieldRanged;
  static constexpr int kCodeStatus = CTSModuleFilter::kFieldStatus;
  // Rows and titles are this much taller than the base's.
  static constexpr int kExtraHeight = 6;

  // ---- The base's operations this list replaces -------------------------------------------------------------
  CRect GetTitleRect(CDC* dc, BOOL scrolling) override;
  std::string GetColumnTitle(int code) override;
  void RebuildTickList(BOOL reset) override;
  void DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int count, const int* codes, int gap) override;
  void DrawRows(CDC* dc, const CRect& clip, const CRect& rowArea, int count, const int* codes, int first, int last,
                int gap) override;
  void DrawTitleCell(CDC* dc, const CRect& cell, int code, int limit) override;
  void DrawCell(const CellArgs& a) override;
  void DrawTimeCell(const CellArgs& a) override;
  void DrawPriceCell(const CellArgs& a) override;
  void DrawVolumeCell(const CellArgs& a) override;
  BOOL MeasureRowWidths(CDC* dc, std::vector<int>& widths) override;
  int GetColumnGap(const CRect& titleBand, const CRect& rowArea, int count) override;
  int GetColumnSet(int symbolType) override;
  // Rows six pixels taller than the base's.
  int GetRowPitch() const override { return m_rowHeight + kExtraHeight; }
  // A gap follows every column, the last one's too.
  int GetTableGapCount(int count) const override { return count; }

  // ---- What the module host uses ----------------------------------------------------------------------------
  // Takes the detail page's filter text and refreshes; the empty text changes nothing (FALSE, no refresh).
  BOOL ApplyFilterText(const std::string& text);
  // 0 to 2 (0: every class); any other value sets 0 and gives FALSE.
  BOOL SetClassFilter(int value);
  // "kinds&class", as the navigation history keeps it, and back.
  std::string GetParamText() const { return m_filter.GetParamText(); }
  BOOL RestoreParamText(const std::string& text);
  const CTSModuleFilter& GetFilter() const { return m_filter; }
  // Rebuilds the rows, sets the bar and paints the list at once.
  void Refresh();

  // ---- The row being drawn, and what the tests read ----------------------------------------------------------
  // The status and partner of a shown-list row (the partner's fields stand in its price, volume and record
  // columns; the time stays the row's own).
  void FindRowPartner(int entry);
  int GetRowStatus() const { return m_rowStatus; }
  int GetRowPartner() const { return m_rowPartner; }
  // The text a row's cell of a code shows, after FindRowPartner of the row's entry.
  std::string GetModuleCellText(int row, int code);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The entry a record column reads: the row's partner when it has one, else the row's own entry.
  int SourceEntry(int row) const;
  // Fills and outlines a cell's background to the larger of its right edge and the limit.
  void DrawCellBackground(CDC* dc, const CRect& cell, int limit, int colour, int outline);
  void DrawModuleText(const CellArgs& a, const std::string& text, UINT align, BOOL numeric);
  std::string RecordCellText(int row, int code);

  CTSModuleFilter m_filter;
  int m_rowStatus = 0;
  int m_rowPartner = -1;
};
