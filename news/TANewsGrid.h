#pragma once
// CTANewsGrid: the headline rows of the K chart's news strip: the news store's items about the chart's symbol
// for the recent days and the symbol's own headlines for the older days, general items first, each row a
// marker, the date and time and the headline. A click or Enter shows the story in the frame's news detail bar.

#include <memory>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "controls/Grid.h"
#include "ext/marketdata/HQNewsRecords.h"

class CNewsArray;
class CNewsCriteria;
class CStockNewsArray;
class CTANewsWnd;
class CToolTipCtrl;
class ITANewsHost;

class CTANewsGrid : public CGrid {
 public:
  // Query kinds: the store's news, the symbol's news, or both (the store's days first).
  static constexpr int kKindGeneral = 0;
  static constexpr int kKindStock = 1;
  static constexpr int kKindBoth = 2;
  // What GetRecord found.
  static constexpr int kRecordNone = -1;
  static constexpr int kRecordGeneral = 0;
  static constexpr int kRecordStock = 1;
  // Scroll codes.
  enum ScrollCode {
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollTo = 4,
    SelectPrevious = 5,
    SelectNext = 6,
  };
  static constexpr int kColMarker = 0;
  static constexpr int kColTime = 1;
  static constexpr int kColHeadline = 2;
  static constexpr int kColumns = 3;
  // The cells' hit rectangles are kept for this many visible rows; rows below take no hit.
  static constexpr int kCellRectRows = 100;
  static constexpr UINT kHoverTimerId = 9095;
  static constexpr UINT kHoverTimerMs = 300;
  static constexpr size_t kTipMaxChars = 80;

  // The days of a kind-2 query: the store's part and the symbol's part.
  struct DateSplit {
    std::string stockDate;
    int stockDays = 0;
    std::string generalFrom;
    std::string generalTo;
    bool operator==(const DateSplit&) const = default;
  };
  // How the days up to date split for days days when the store reaches back to earliest (empty: it holds
  // nothing); nothing is set for a date without a year, month or day.
  static BOOL SplitDateRange(const std::string& date, int days, const std::string& earliest, DateSplit& split);
  // "%.4d%.2d%.2d" of the calendar day before a date.
  static std::string PreviousDay(const std::string& date);

  CTANewsGrid();
  ~CTANewsGrid() override;

  // A grid without header over an empty rectangle; -1 on failure, else 0.
  int Create(CWnd* parent, UINT id);

  // A query; TRUE when it changed what the rows show (the lists flags: read the store, read the symbol's news).
  BOOL SetQuery(const std::string& symbol, const std::string& date, int days, int kind, BOOL reloadGeneral,
                BOOL reloadStock);
  void ReleaseLists();
  // Both lists emptied and asked for again; no scroll and the first item selected.
  void ClearNews();
  int GetCount() const;
  // The item at index: its record of either kind; kRecordGeneral, kRecordStock or kRecordNone.
  int GetRecord(int index, HQStockNewsHeadline* stock, HQNewsHeadline* general) const;
  BOOL HasData() const;
  BOOL UsesGeneralNews() const { return m_kind == kKindGeneral || m_kind == kKindBoth ? TRUE : FALSE; }
  // A new headline of the store, put in its place when it passes; TRUE when it was.
  BOOL InsertGeneralNews(const HQNewsKey& key);
  BOOL NeedsScrollBar(int cx, int cy);
  void Scroll(int code, int position = 0);
  // Enter: the selected item's story in the news detail bar.
  void OpenSelected();
  void MeasureRowHeight();
  void ApplyColumnWidths();
  void SetupColumns();

  int GetTopIndex() const { return m_topIndex; }
  int GetSelectedIndex() const { return m_selectedIndex; }
  int GetHoverRow() const { return m_hoverRow; }
  int GetKind() const { return m_kind; }
  const DateSplit& GetDates() const { return m_dates; }
  const CNewsArray* GetGeneralNews() const { return m_generalNews.get(); }
  const CStockNewsArray* GetStockNews() const { return m_stockNews.get(); }
  int GetPageRows() { return GetVisibleRowCount(0); }
  // The item row's cell under a point (-1: none) and its column; rows past the kept rectangles find nothing.
  int HitCell(CPoint point, int* column);
  // The rectangle a visible row's cell was last drawn in (empty when none).
  CRect GetCellRect(int column, int row) const;
  // The tip of an item: its time, two blanks and the headline trimmed on the right, at most 80 characters.
  std::string TipTextOf(int index) const;
  // The tip control over the rows (null when it could not be made).
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  // Column 1's text: "MM/DD HH:MM" of a record of either kind.
  static std::string TimeText(const std::string& date, const std::string& time);

  // ---- drawing and geometry of the grid ----
  int CalcColumnRects() override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  int GetRowHeight() override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;

 private:
  CTANewsWnd* GetNewsWnd() const;
  ITANewsHost* GetHost() const;
  CFontRef GetTextFont() const;
  BOOL IsBareFullScreen() const;
  BOOL FillGeneralNews(BOOL reset, const std::string& from, const std::string& to);
  BOOL FetchStockNews(const std::string& symbol, const std::string& date, int days, BOOL reset);
  // The store's filter for the chart's symbol: the criteria and the codes of the symbol and its related ones.
  BOOL BuildGeneralFilter(const CNewsArray& list, CNewsCriteria& criteria, std::vector<std::string>& codes);
  void RestoreSelection(int kind, const HQStockNewsHeadline& stock, const HQNewsHeadline& general);
  void ShowItem(int index);
  int ClampedTop(int rows) const;
  void ClearCellRects();
  void PostToChart(UINT flags, CPoint point);
  void InvalidateRowBand(int row);
  std::vector<int> CalcColumnWidths();

  int m_topIndex = 0;
  int m_lastCx = 0;
  int m_lastCy = 0;
  std::unique_ptr<CStockNewsArray> m_stockNews;
  std::unique_ptr<CNewsArray> m_generalNews;
  CRect m_cellRects[kColumns][kCellRectRows];
  int m_selectedIndex = 0;
  int m_hoverRow = -1;
  int m_hoverColumn = -1;
  std::string m_symbol;
  std::string m_date;
  int m_days = 0;
  int m_kind = kKindGeneral;
  DateSplit m_dates;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
