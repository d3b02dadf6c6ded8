#pragma once
// CTickBestBuySellExWnd: the best bid/ask board of ten price levels a side, as a text table of label, price and
// volume. Symbols that have no ten-level book get the board of five levels it derives from. The ten levels show in
// one column (view 3: the asks above the bids) or in two columns side by side (view 4); a small two-state button
// in the bottom-right corner switches the view, which the owner pane's tick settings keep, and a flat scroll bar
// on the right scrolls the rows that do not fit. The table is kept as a picture between paints: after a quote
// change only the cells whose look changed are drawn again.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/BoardPicture.h"
#include "tick/TickBestBuySellWnd.h"

class CFlatScrollbar;
class CKVTwoStateBtn;

// The ten levels' row labels.
constexpr int kExBoardLevels = 10;
// A level's volume field follows its price field by five.
constexpr int kExVolumeOffset = 5;
constexpr UINT kExStrBidSummary = 62511;
constexpr UINT kExStrBidLevel1 = 62512;  // bid levels 1-10: 62512-62521
constexpr UINT kExStrAskSummary = 62522;
constexpr UINT kExStrAskLevel1 = 62523;  // ask levels 1-10: 62523-62532
constexpr UINT kExStrPriceHead = 62535;  // the single column's head over its prices
constexpr UINT kExStrTipView3 = 43710;
constexpr UINT kExStrTipView4 = 43711;
// The views and the board kinds that stand for them.
constexpr int kExViewSingle = 3;
constexpr int kExViewDouble = 4;
// Controls: the scroll bar and the view button, 16 pixels a side, its pictures from bitmap 57.
constexpr UINT kExScrollBarId = 7600;
constexpr UINT kExViewButtonId = 8987;
constexpr DWORD kExViewButtonStyle = 0x54000300;
constexpr int kExButtonSize = 16;
constexpr UINT kExButtonBitmap = 57;
// Colours of the colour set: the summary band and the lines.
constexpr int kExColorSummaryBand = 399;
constexpr int kExColorLine = 70;
// The exchange whose book has no summary rows and no price marks; the two whose login value opens ten levels.
constexpr int kExExchangeNoSummary = 9;
// Price marks: at most this wide, and how many ticks beyond the tenth level double an arrow.
constexpr int kExMarkWidth = 10;
constexpr int kExMarkFarTicks = 10;
constexpr int kExMinSpare = 10;

class CTickBestBuySellExWnd : public CTickBestBuySellWnd {
  DECLARE_DYNCREATE(CTickBestBuySellExWnd, CTickBestBuySellWnd)
  CTickBestBuySellExWnd();
  ~CTickBestBuySellExWnd() override;

  // ---- The board's slots ------------------------------------------------------------------------------------
  void DrawBoard(CDC* dc, const CRect& rect, const CRect& clip) override;
  void DrawTitleCell(CDC* dc, CRect cell, const CRect& area, int titleId, int mode, UINT alignment,
                     BOOL status) override;
  void DrawFieldCell(CDC* dc, CRect cell, const CRect& area, int field, int mode) override;
  // 1 for types 1, 6 and 9; 2 for type 16, 3 for it on exchanges 8 and 9 whose login value opens ten levels;
  // 0 otherwise. In view 4 a kind of 3 counts as 4.
  BOOL GetBoardKind(const CStockKey* key, int& kind) override;
  // The row label of a field (the bid and ask captions for fields 40 and 42).
  std::string GetTitleText(int titleId) override;
  int GetFieldText(int field, std::string& text) override;
  CellLook GetFieldLook(int field, int mode) override;

  // ---- Its own slots ----------------------------------------------------------------------------------------
  virtual void DrawSingleColumn(CDC* dc, const CRect& rect);
  virtual void DrawTwoColumns(CDC* dc, const CRect& rect);
  virtual void MeasureColumnWidths(CDC* dc);
  // Places the button and the scroll bar on the table rectangle and sets the bar's range for the view.
  virtual void LayoutScrollBar();
  virtual CRect CalcTableRect();

  // ---- The tick-window base ---------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // ---- What the tests and the pictures read --------------------------------------------------------------------
  int GetView() const { return m_view; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVTwoStateBtn* GetViewButton() const { return m_viewButton.get(); }
  const CRect& GetTableRect() const { return m_table; }
  // The scroll range's last position for the current view (21 or 10 here).
  virtual int GetScrollRangeMax() const;
  // The row height the rows and the scrolling use: the board's row height of the pane's direct child holding
  // this window, when that child is a tick window; 0 otherwise.
  int GetRowHeight() const;
  // A price mark the last paint drew: the field of its row and what it is.
  enum class MarkKind { kBidDiamond, kAskDiamond, kDownArrow, kDoubleDownArrow, kUpArrow, kDoubleUpArrow };
  struct DrawnMark {
    int field = 0;
    MarkKind kind = MarkKind::kBidDiamond;
    CRect rect;
  };
  const std::vector<DrawnMark>& GetDrawnMarks() const { return m_marks; }
  // The rows of the last ten-level paint, top to bottom: the field of each row's price cell.
  const std::vector<int>& GetDrawnRows() const { return m_rows; }
  // The drawing steps (cells, bands, marks, lines) the last ten-level paint drew: all of them when the layout
  // changed, after a quote change only the changed cells and those reaching into them.
  size_t GetStepsDrawn() const { return m_picture.GetStepsDrawn(); }
  int GetLabelWidth() const { return m_labelWidth; }
  int GetPriceWidth() const { return m_priceWidth; }
  int GetVolumeWidth() const { return m_volumeWidth; }

  // The price field of a level (1-10) of a side, and its label string.
  static int LevelPriceField(bool bid, int level);
  static UINT LevelLabelId(bool bid, int level);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void CollectShownQuote(const CStockKey* key, std::vector<int>& quote) override;
  // The view button's pressing: views 2 and 4 become 3, view 3 becomes 4; stored in the owner's settings.
  virtual void OnViewButton();
  void OnVScroll(UINT code, int track);
  // The kind the board shows now (0 without a key).
  int CurrentKind();
  // Lays the table out again for kinds 3 and 4; hides the button and the bar for the others.
  void LayoutForKind();
  void SetButtonChecked();
  // The view stored in the owner pane's settings (3 without an owner or for a value neither 3 nor 4).
  int StoredView() const;
  BOOL IsSummaryShown() const;
  // The texts of the board's rows (its label and the looks of its price and volume cells), all 22 of them,
  // read once a paint for the measuring and the drawing.
  void ReadRowTexts();
  // Adds the drawing steps of one ten-level row (price field; a summary row by its summary field) with its
  // cells from the top, and its price marks.
  void AddLevelRow(CDC* dc, const CRect& row, int priceField);
  void AddPriceMarks(const CRect& row, int priceField, int priceRight);
  // The start of a paint's steps: the columns measured, the summaries read and the steps of before forgotten.
  // The row height; no row is drawn at 0 or less.
  int BeginSteps(CDC* dc);
  // Adds the rows of fields, one under the other from the scrolled top, between left and right, those that lie
  // inside rect; and a line above the row at index divider (fields.size(): none) unless it is rect's top row.
  void AddLevelColumn(CDC* dc, const std::vector<int>& fields, int left, int right, const CRect& rect, int rowHeight,
                      size_t divider);
  // A line in the table's line colour, LineTo's end point left out.
  void AddLine(CPoint from, CPoint to);
  // Draws the steps added since the paint began onto the DC, through the kept picture of the table.
  void PaintSteps(CDC* dc, const CRect& rect);
  void DrawStep(CDC* dc, size_t index);
  // Reads the summaries for the marks of the rows about to be drawn.
  void ReadSummaries();
  void DrawLine(CDC* dc, CPoint from, CPoint to);
  // Draws the button and the scroll bar into a picture at their places (views 3 and 4).
  void PrintControls(CDC* dc, int scale);

  int m_view = kExViewSingle;
  int m_labelWidth = 0;
  int m_priceWidth = 0;
  int m_volumeWidth = 0;
  CRect m_table;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_viewButton;
  std::vector<DrawnMark> m_marks;
  std::vector<int> m_rows;
  // The two summaries as this paint shows them, read once for every row's marks.
  struct SummarySeen {
    int value = 0;
    std::string text;
  };
  SummarySeen m_bidSummary;
  SummarySeen m_askSummary;
  // The rows' texts of this paint: the bid levels, the ask levels, then the bid and ask summaries.
  struct RowTexts {
    std::string title;
    CellLook price;
    CellLook volume;
  };
  std::array<RowTexts, 2 * kExBoardLevels + 2> m_texts;
  // What each drawing step of this paint draws, beside its look in m_steps.
  enum class StepKind { kBand, kLabel, kField, kMarks, kLine };
  struct StepDraw {
    StepKind kind = StepKind::kBand;
    // The cell (a band's row, a mark's box) and the row it stands in; a band's, a line's or the marks' colour; a
    // line's two ends.
    CRect cell;
    CRect row;
    int field = 0;
    COLORREF colour = 0;
    CPoint from;
    CPoint to;
    // A mark step's marks in m_marks.
    size_t firstMark = 0;
    size_t marks = 0;
  };
  // The marks of a row's step, in the box between its price and its volume.
  void DrawPriceMarks(CDC* dc, const StepDraw& step);
  // Appends a step: how it draws (the cell, the row it stands in, its field and colour) and what it shows.
  StepDraw& AddStep(StepKind kind, const CRect& cell, const CRect& row, int field, COLORREF colour,
                    CBoardPicture::Step look);
  std::vector<StepDraw> m_stepDraws;
  std::vector<CBoardPicture::Step> m_steps;
  CBoardPicture m_picture;
};
