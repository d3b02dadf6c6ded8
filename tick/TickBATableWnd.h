#pragma once
// CTickBATableWnd: the bid/ask detail of the tick pane's symbol (kind 7). A stock shows its best five levels over
// its whole book, every price level of both sides with its volume, the bids from the highest and the asks from
// the lowest, with volume bars when the table is wide enough and a scroll bar when the book is longer than the
// window. An index shows the order statistics of a market, a Hong Kong security its broker queue level by level,
// the other Hong Kong securities their best N levels (N from their extended attribute 8). A contract shows its
// order statistics, an emerging or strategic-board stock its quoting brokers; every other type shows the no-detail
// caption.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/BrokerQueueData.h"
#include "tick/BrokerQueueRow.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickRecords.h"

class CBitmap;
class CButton;
class CDC;
class CFlatScrollbar;
class CKVTwoStateBtn;
class CStockKey;

class CTickBATableWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickBATableWnd, CTickChildWnd)
  CTickBATableWnd();
  ~CTickBATableWnd() override;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // Not without a key, nor for a symbol whose extended attribute 8 has "V1" 0 or 1, nor for a stock when the
  // active trade service's accounts may not trade it (support bit 0x10).
  BOOL IsAvailable() override;

  // The book from the key's tick series 3: levels of side '0' into the bid book, '1' into the ask book, each
  // sorted ascending by price, with their volume sums; a level without price or volume, or of another side, is
  // left out. FALSE without a key (or when the books cannot grow), the books then empty.
  BOOL BuildBookLevels();
  const CTickDataArray& GetBidBook() const { return m_bidBook; }
  const CTickDataArray& GetAskBook() const { return m_askBook; }
  int GetBidSum() const { return m_bidSum; }
  int GetAskSum() const { return m_askSum; }

  // Reasons: 1 data rebuilt, 2 settings changed, 4 size changed.
  void UpdateScrollBar(int reason);
  BOOL IsScrollInUse() const { return m_scrollInUse ? TRUE : FALSE; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // Whether the symbol's table scrolls (stocks; the broker flavours will too).
  static BOOL IsScrollableSymbol(const CStockKey* key);
  // The area of the scrolling rows: below the quote table and the book's header (layouts 1 to 3) or the book's
  // header alone (layouts 4 and 5, none when the header is asked for), centred on the natural widths.
  CRect GetTableRect(CDC* dc, BOOL header);
  void OnVScroll(UINT code, int position);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

  // ---- Rendering ---------------------------------------------------------------------------------------------
  // The text and colours a value cell of a quote field shows: prices (17-21, 27-31) against the limits and the
  // reference, volumes (22-26, 32-36) and the sides' totals (106, 107, the book sums with sums set) formatted as
  // volumes, the totals in parentheses; "--" for a missing value or a price of 0.
  std::string GetValueText(int code, BOOL sums, int& textColor, int& backColor) const;
  // A level's volume (22-26, 32-36) as the symbol formats volumes, in the unit of its price denominator; an
  // emerging stock's best volumes in units with their odd shares; "--" without the value or the denominator.
  std::string GetLevelVolumeText(int code) const;
  // A label's text (the bid and ask titles 17, 27, their volumes' 22, 32 and the book's 49, 50).
  static std::string GetLabelText(int code);
  // The colours of a price against the day's limits (their own background) and the reference price.
  static void GetPriceColours(const CStockKey& key, int price, int& textColor, int& backColor);
  // A text too wide for the cell: kept when the cell is at least as wide as the smaller of it and the probe
  // ("國..." for labels, "9..." or "(9..." for values), else "(..." for a bracketed total that fits, else "...".
  static void ShortenCellText(CDC* dc, std::string& text, int width, BOOL value);
  // The gap rule over the natural widths w0-w4 in a width: the uniform width returned (0 for natural widths).
  int GetColumnGap(int left, int right, int& gap) const;
  // Natural widths of the quote table's four columns for the best five and, with book, of the book's too.
  void MeasureColumns(CDC* dc, BOOL book, int levels = kBoardLevels);
  // The wide layout's six widths and the gap in a width; FALSE when its bars would be narrower than 50 pixels.
  BOOL FitWideLayout(int width, int& gap);
  int GetColumnWidth(int column) const { return m_widths[column]; }
  int GetWideWidth(int column) const { return m_wide[column]; }
  // The largest volume of the best five levels of both sides (and of the book with book set).
  int GetLargestVolume(BOOL book) const;
  // What the last paint drew: the wide layout, the first book row shown and the number of book rows (of a best-N
  // table its level rows).
  BOOL WasWide() const { return m_drawnWide ? TRUE : FALSE; }
  int GetFirstBookRow() const { return m_drawnFirstRow; }
  int GetBookRowsDrawn() const { return m_drawnRows; }

  // ---- Statistics of an index's markets ----------------------------------------------------------------------
  // A value of the newest record (record 0 with first) of the statistics of a market 1 to 3 (market 1 reads the
  // order totals of series 2 while its own series has none): 40-43, 97, 98 the record's fields, 40-43 less their
  // limit orders (351-354) when those are left out; 115 and 116 the sides' differences of volume and count; 117
  // to 119 the average order of the bids, the asks and the trades, 120 the difference of the first two. Missing
  // (and "--") without a record, a field or an operand.
  int GetMarketStatValue(int market, int code, std::string& text, BOOL first) const;
  // The same for the window's own market.
  int GetStatValue(int code, std::string& text, BOOL first) const;
  // Market 4: section 2 its first part (series 36), 3 its second (37), 1 the sum of the two.
  int GetMarket4StatValue(int code, std::string& text, int section) const;
  // A count in 1/10000 of an order as the match statistics show it: whole from 100000 units, two decimals from
  // 1000, four below.
  static std::string FormatScaledCount(int value);
  int GetVariant() const { return m_variant; }
  // The text and colour of a statistics value cell of an index (market 4: its section); a positive difference
  // has its "+".
  std::string GetStatCellText(int code, BOOL first, int section, int& textColor) const;
  // A label of the statistics table (the rows' codes 40, 42, 97, 115, the titles 150-152, the parts 158, 159):
  // alternateA the statistics' titles, alternateB the day's first record.
  static std::string GetStatLabelText(int code, BOOL alternateA, BOOL alternateB);
  // The index's controls: a market button 1 to 4 shows its market (writes it to the settings, repaints when it
  // changed); the limit-order choice (1101 leaves them out, 1102 keeps them in).
  void OnMarketButton(int market);
  void OnNoUpDownChanged(UINT id);
  // The controls above an index's statistics and the market's title band below them; hidden for other symbols.
  void LayoutControls();
  CKVTwoStateBtn* GetMarketButton(int market) const { return m_marketButtons[market - 1].get(); }
  CButton* GetLimitChoice(int index) const { return m_radios[index].get(); }
  const CRect& GetTitleBand() const { return m_headerBand; }
  // ---- Statistics of a futures or options contract ----------------------------------------------------------
  // Types 6, 8 and 9 show five columns (the fifth the derived orders 122, 123, 311), 11 and 26 four with the
  // statistics' titles.
  static BOOL IsContractStatsType(int symbolType);
  // The text and colour of a contract's statistics cell: the quote field (40-43, 115-120, 122, 123, 311; 97 the
  // day's volume, field 52, in the five-column form), or with first the day's first order totals (record 0 of
  // series 2, "0" without one; 97 the first trade's volume); 98 and 119 only with the statistics' titles, 122,
  // 123 and 311 only without. A positive difference has its "+".
  std::string GetContractCellText(int code, BOOL first, int& textColor) const;
  // The statistics rows the last paint drew.
  int GetStatRowsDrawn() const { return m_statRowsDrawn; }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL IsLimitOrdersLeftOut() const { return m_noUpDown ? TRUE : FALSE; }
  int GetMarket() const { return m_market; }

  // ---- Brokers' quotes: emerging stocks (type 12) and the strategic board (type 27) -----------------------------
  static BOOL IsBrokerQuoteType(int symbolType);
  // Asks the data service for the brokers' information table of the symbol's type (1 or 5).
  void RequestInfoData();
  // The broker rows from the key's information ticks (series 9): each side's brokers as they came (a side keeps
  // its first 20), their codes, volumes (an emerging stock's in units with their odd shares; a tick of one
  // without a price denominator is left out) and prices, named from the information table of the type. FALSE
  // without a key.
  BOOL BuildBrokerQuotes();
  int GetBrokerRowCount(int side) const { return m_brokerRowCount[side == 0 ? 0 : 1]; }
  const CTickBrokerData* GetBrokerRow(int side, int row) const;
  // An emerging stock's best bid (22) or ask (32) volume in units with its odd shares: "%d" of whole units for sub
  // type 602, "0" without units, three decimals with odd shares, none without; "--" for a missing input or with
  // "V1" 0.
  std::string GetEmergingVolumeText(int code) const;
  const std::vector<long>& GetInOutFigures() const { return m_inOut; }
  // The broker rows the last paint drew (the longer side's) and the first of them.
  int GetBrokerRowsDrawn() const { return m_drawnRows; }

  // ---- The Hong Kong broker queue ----------------------------------------------------------------------------
  // A Hong Kong security whose table is its broker queue (sub types 2, 201, 203, 204, 205).
  static BOOL IsBrokerQueueSymbol(const CStockKey* key);
  // The queue from the key's broker-queue series, with the broker count of every level of both sides and the
  // larger of the two per level (the level's line count); FALSE, the counts empty, without a key or when the
  // queue does not load.
  BOOL BuildBrokerQueue();
  const CTickHKBrokerData& GetBrokerQueue() const { return m_queue; }
  const std::vector<int>& GetQueueCounts(int side) const { return m_queueCounts[side == 0 ? 0 : 1]; }
  const std::vector<int>& GetQueueLevelLines() const { return m_queueLines; }
  // The queue's lines over all levels: each level its header, its title line and one line per broker of its
  // longer side.
  int GetQueueLineTotal() const;
  // A broker's number as the queue shows it (four digits) and its name from the quote library's broker table
  // (the entry whose first or last number is it or whose range holds it); empty without an entry.
  static std::string GetQueueBrokerText(int number);
  std::string GetQueueBrokerName(int number) const;
  // ---- The best N of the other Hong Kong securities ---------------------------------------------------------
  // A Hong Kong security without a broker queue: its table is its best N levels.
  static BOOL IsQuoteOnlySymbol(const CStockKey* key);
  // N: "V1" of extended attribute 8, five without it, at most twenty.
  int GetQuoteLevels() const;
  // The first line and the number of lines the last paint drew of the queue.
  int GetFirstQueueLine() const { return m_drawnFirstRow; }
  int GetQueueLinesDrawn() const { return m_drawnRows; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  // The vertical scroll bar every variant has; FALSE (logged) when it cannot be made.
  BOOL CreateScrollBar();
  // Whether any of the table's tick series brought new ticks at the last request.
  BOOL AnyTableSeriesUpdated() const;
  // The row height (the larger of the two fonts) and the digit font's height.
  int RowHeight(CDC* dc) const;
  int DigitHeight(CDC* dc) const;
  // A cell's text in the font of the kind (0 labels, left-aligned; 1 values, right-aligned), ending at the cell's
  // right edge (starting at its left one without alignRight), cut at the table's, shortened when it does not fit.
  void DrawCellText(CDC* dc, std::string text, const CRect& cell, const CRect& table, int kind, int textColor,
                    int backColor, BOOL alignRight = TRUE);
  int m_variant = kBATableVariantDetail;
  // The natural widths of the table's columns, measured per paint.
  int m_widths[5] = {};
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;

 private:
  struct Cell {
    CRect rect;
    int code = 0;
    BOOL sums = FALSE;
  };
  void Reset();
  // Rebuilds the flavour's rows from the key (a stock's book, a Hong Kong queue) with the scroll bar, or hides
  // the bar of a flavour that does not scroll.
  void RebuildByType();
  // Brings the key's tick series of the symbol's table up to the store's (the book, a market's statistics, the
  // order totals).
  void RequestSeries();
  void RepaintTable();
  void UpdateInOutFigures(const CStockKey* key);
  BOOL HasNewTableTicks() const;
  void DrawContent(CDC* dc, const CRect& area);
  void DrawStockTable(CDC* dc, const CRect& area, BOOL quote);
  // The best levels' header and rows; the bottom of the last row drawn.
  int DrawQuoteRows(CDC* dc, const CRect& table, BOOL wide, int uniform, int gap, int levels = kBoardLevels);
  // The table of price levels in an area: its columns measured (with the book's), the scroll bar's room kept,
  // wide with volume bars when they fit and some volume is shown, else the gap rule's uniform width and gap.
  CRect PlaceLevelTable(CDC* dc, const CRect& area, BOOL book, int levels, int& uniform, int& gap);
  // The best N of a Hong Kong security without a broker queue, wide with volume bars when they fit.
  void DrawQuoteOnly(CDC* dc, const CRect& area);
  void DrawBookRows(CDC* dc, const CRect& table, BOOL wide, int uniform, int gap);
  void DrawValueCell(CDC* dc, const CRect& cell, const CRect& table, int code, BOOL sums);
  void DrawLabelCell(CDC* dc, const CRect& cell, const CRect& table, int code);
  void DrawBookCell(CDC* dc, const CRect& cell, const CRect& table, const CTickData* level, BOOL price);
  void DrawNoDetailCaption(CDC* dc, const CRect& area);
  void DrawBrokerQueueTable(CDC* dc, const CRect& area);
  // The brokers' right edge: the scroll bar's room left, or a little beyond the area in bare full screen.
  int BrokerAreaRight(const CRect& area, int scrollRoom) const;
  void DrawQuoteLine(CDC* dc, const CRect& line);
  void DrawBrokerRow(CDC* dc, const CRect& rect, int side, int row, BOOL totals);
  void DrawBrokerRows(CDC* dc, const CRect& rows, int rowHeight, BOOL totals);
  void DrawBrokerQuoteTable(CDC* dc, const CRect& area, BOOL quoteLine);
  void DrawBrokerTotalsTable(CDC* dc, const CRect& area);
  // Whether the flavour keeps its scroll bar, disabled, when everything fits (the broker flavours).
  BOOL KeepsScrollBar() const;
  // One line of a side's half of the queue: the level's header, its titles or one of its brokers.
  void DrawQueueLine(CDC* dc, const CRect& half, int level, int side, int line, int titleWidth);
  // The visible rows and total rows of the table's scrolling part for the symbol's flavour.
  void CountScrollRows(CDC* dc, const CRect& table, int& visible, int& total) const;
  BOOL CreateIndexControls();
  void LoadMarketBitmaps();
  // The limit-order choice's texts in the table's colours (its WM_CTLCOLOR answer).
  void ApplyChoiceColours();
  void LoadModeSettings();
  void UpdateButtonFonts();
  // The statistics' column widths, with the value texts of the paint read into the cells below.
  void MeasureStatColumns(CDC* dc);
  void DrawTitleBand(CDC* dc);
  void DrawStatistics(CDC* dc, const CRect& area);
  void MeasureContractColumns(CDC* dc);
  void DrawFuturesTable(CDC* dc, const CRect& area);
  // The left edges of the columns of a row: wide six, narrow four.
  void ColumnLefts(const CRect& table, BOOL wide, int uniform, int gap, int* lefts, int* widths) const;

  int m_wide[6] = {};
  int m_bidSum = 0;
  int m_askSum = 0;
  CTickDataArray m_bidBook;
  CTickDataArray m_askBook;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  bool m_scrollInUse = false;
  // A record's value of a code (the derived codes from its fields, 40 to 43 less their limit orders with
  // leaveOutLimits); missing without the record or an operand.
  int RecordStatValue(int frequency, int index, int code, bool leaveOutLimits) const;
  // The text of a statistics value: "--" missing, the match statistics' scaled trade volume, else as the quote
  // library formats the field for the symbol.
  std::string StatText(int code, int value) const;

  std::unique_ptr<CButton> m_radios[2];
  std::unique_ptr<CKVTwoStateBtn> m_marketButtons[4];
  std::unique_ptr<CBitmap> m_marketBitmaps[4];
  // A statistics value as this paint shows it: by section (markets 1 to 3: the newest record, then the day's
  // first; market 4: its three sections), column and row. Read again at every paint, never kept beyond it.
  struct StatCell {
    std::string text;
    int colour = 0;
    bool read = false;
  };
  StatCell m_statCells[3][3][4];
  CRect m_titleBand;
  CRect m_headerBand;
  int m_statRowsDrawn = 0;
  int m_market = 1;
  bool m_noUpDown = false;
  int m_lastLimits[2];
  CTickBrokerData m_brokerRows[2][kBATableBrokerRows];
  int m_brokerRowCount[2] = {0, 0};
  int m_totalWidths[6] = {};
  std::vector<long> m_inOut;
  // The settings and colours a paint draws its cells with, looked up once for the paint (null outside one).
  CTickModeData* m_paintData = nullptr;
  CColorSet* m_paintColours = nullptr;
  CTickHKBrokerData m_queue;
  std::vector<int> m_queueCounts[2];
  std::vector<int> m_queueLines;
  std::vector<std::vector<std::string>> m_queueNames;
  bool m_drawnWide = false;
  int m_drawnFirstRow = 0;
  int m_drawnRows = 0;
};
