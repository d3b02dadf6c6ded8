#pragma once
// CTickTSWnd: the time-and-sales list of the tick pane's symbol: one row per trade tick under a band of column
// titles, a flat scroll bar at the right and a corner button that flips the rows between oldest first and newest
// first. The window keeps no tick data: it keeps numbers into the key's tick arrays (main ticks, and the note
// ticks of a symbol with notes as negative numbers) and asks the key for every cell's text when it draws.
// The pre-market and simulated lists derive from it and reuse its operations.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

class CBitmap;
class CDC;
class CFlatScrollbar;
class CFontRefObject;
class CKVTwoStateBtn;
class CToolTipCtrl;

class CTickTSWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickTSWnd, CTickChildWnd)
  CTickTSWnd();
  ~CTickTSWnd() override;

  // What a cell drawer is handed: the DC, the cell, the shown-list row, the code, the right limit and the type.
  struct CellArgs {
    CDC* dc = nullptr;
    CRect cell;
    int row = 0;
    int code = 0;
    int limit = 0;
    int symbolType = 0;
  };

  // ---- Operations the list adds, in slot order ---------------------------------------------------------------
  virtual std::string GetColumnTitle(int code);
  // The tick field's text (in its display form) and value of a list entry; 0 without a key.
  virtual int GetTickFieldText(int entry, int code, std::string& text, int option);
  virtual int GetTickFieldValue(int entry, int code);
  virtual void DrawRows(CDC* dc, const CRect& clip, const CRect& titleBand, const CRect& rowArea, int count,
                        const int* codes, int first, int last, int gap);
  virtual void DrawBidAskCell(const CellArgs& a);
  virtual void DrawVolumeCell(const CellArgs& a);
  virtual int GetColumnSet(int symbolType);
  // Whether the key holds ticks of the frequency the list has not taken yet.
  virtual BOOL IsTickUpdated(int frequency);
  virtual void DrawArea(CDC* dc, const CRect& rect);
  virtual void ApplyLatestAtTop(BOOL toggle, BOOL notify);
  // The order of the settings (flipped first when toggle is set) on the rows, the corner button and its tip.
  void FollowLatestAtTop(CTickModeData& data, BOOL toggle);
  virtual void SetClientSize(int cx, int cy);

  // ---- The tick-window base --------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // The tick chart's inspected main tick becomes a visible row: at the top when oldest first, at the bottom when
  // newest first. Nothing happens for a tick the list does not show or while the bar has no information.
  void SyncToTick(int tick) override;

  // ---- Operations the derived lists call -------------------------------------------------------------------
  void DrawList(CDC* dc, int left, int top, int right, int bottom);
  BOOL NeedsScroll() const;
  void OnVScroll(UINT code, int position);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  // Brings the lists up to the key's ticks. Without reset only what came in is taken: the new ticks are
  // appended, and the rows are made again only when the key's series no longer continues the one taken (another
  // symbol or revision, fewer ticks) or a note stands among the rows already listed.
  // TRUE when the rows listed before stayed as they were.
  BOOL RebuildTickList(BOOL reset);
  void UpdateScrollBar(int reason);
  // TRUE when a width changed (see the .cpp for the rules).
  BOOL CalcColumnWidths(BOOL byTitles, BOOL byRows);
  // The same measured on a given DC: a paint measures on the DC it draws into, whose text metrics may differ
  // from those of a DC without a surface on a real display.
  BOOL CalcColumnWidths(BOOL byTitles, BOOL byRows, CDC* dc);
  void OnTicksAdded();
  BOOL RefreshNoteTicks(BOOL wanted);
  static BOOL HasTickNotes(const CStockKey* key);
  void RenderContent(CDC* dc, int scale, const CRect& rect);
  int GetVolumeUnit(int code, int entry) const;
  int GetPriceFormatOption(int code, int entry) const;
  // FALSE for an empty text; a text too wide even for "9..." ("國..." for titles) becomes string 39123 (FALSE).
  BOOL FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric) const;

  // ---- State the tests and the derived lists read -----------------------------------------------------------
  int GetTickFrequency() const { return m_frequency; }
  int GetColumnSetIndex() const { return m_set; }
  int GetColumnCount() const { return m_setCounts[m_set]; }
  const int* GetColumnCodes() const { return m_sets[m_set]; }
  int GetColumnWidth(int column) const { return m_widths[column]; }
  const std::vector<int>& GetShownList() const { return m_shown; }
  const std::vector<int>& GetMergedList() const { return m_merged; }
  BOOL IsLatestAtTop() const { return m_latestAtTop ? TRUE : FALSE; }
  int GetRowHeight() const { return m_rowHeight; }
  int GetTitleHeight() const { return m_titleHeight; }
  const CRect& GetInnerRect() const { return m_inner; }
  const CRect& GetTitleBand() const { return m_titleBand; }
  const CRect& GetRowArea() const { return m_rowArea; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVTwoStateBtn* GetCornerButton() const { return m_button.get(); }
  int GetVisibleRowCount() const;
  // The rows drawn, first to last (both -1 for an empty list, and while the bar has no information).
  void GetVisibleRowRange(BOOL scrolling, int& first, int& last) const;
  int GetColumnGap() const;
  CRect GetCellRect(int column, int rowPosition) const;
  CRect GetTitleCellRect(int column) const;
  // The room after a price for its note suffix (0 without notes or rows).
  int GetNoteSuffixWidth(CDC* dc) const;
  // The note suffix of an entry: its note name, a mark's text or empty.
  std::string GetNoteSuffix(int entry) const;
  // The texts every cell of a row shows (the tests and pictures read them).
  std::string GetCellText(CDC* dc, int row, int code);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

  // The cell drawers of the other codes.
  void DrawTimeCell(const CellArgs& a);
  void DrawPriceCell(const CellArgs& a);
  void DrawQuantityCell(const CellArgs& a);
  void DrawTextCell(const CellArgs& a);
  void DrawPlainCell(const CellArgs& a, BOOL numeric);
  void DrawCell(const CellArgs& a);
  // Draws a fitted text right-aligned in the cell in the colours.
  void DrawCellText(CDC* dc, const std::string& text, CRect cell, int textColor, int backColor, BOOL numeric);
  // The same in the cell font of the drawer's code.
  void DrawCellInFont(const CellArgs& a, const std::string& text, const CRect& cell, int textColor, int backColor);
  // The colours of a price against the limits and the reference (text index, background index).
  void PriceColors(int value, int& text, int& back) const;
  // The volume's display text of an entry.
  std::string VolumeText(int entry, int code, int& value);
  void DrawTitles(CDC* dc, const CRect& clip, const CRect& band, int count, const int* codes);
  void Layout();
  void ComputeHeights();
  void ResetWidths();
  // The widest cell of each column over the shown rows from..to, measured on the DC (see m_rowWidths).
  void MeasureRowWidths(CDC* dc, int from, int to, int* widest);
  void ForgetRowWidths();
  void InvalidateRows();
  // After new ticks at the newest end: moves the rows on the screen by the rows added and leaves only the new
  // rows' band to paint; FALSE when the view changed in any other way (the caller paints it whole).
  BOOL ScrollToNewRows(const CRect& rowsBefore, int pageBefore, int posBefore, const SCROLLINFO& now, int added);
  // Pulls the key's ticks of the list's frequency when the pane does not (every frequency but the trades).
  void PullOwnTicks();
  // Lays the list out, sets the bar and measures again after its rows were made again, and paints it whole.
  void ShowRowsAgain();
  // The note name of a note entry, empty for a main tick.
  std::string NoteName(int entry) const;
  // A tick field of a list entry read from a key the caller holds (a loop over rows looks the key up once).
  int TickFieldValue(const CStockKey& key, int entry, int code) const;
  // Whether the key's ticks of a frequency continue those the list took: the same symbol and revision, and no
  // fewer of them.
  BOOL ContinuesTaken(const CStockKey& key, int frequency) const;
  BOOL HasScrollInfo() const;
  void ReadScrollInfo(SCROLLINFO& info) const;
  BOOL IsBareFullScreen() const;
  // Whether a symbol of the type shows its price title as an index (types 2, 3, 4, 11, 15).
  static BOOL IsIndexLike(int symbolType);
  void SetColumnSet(int set, std::initializer_list<int> codes);

  int m_sets[kTSColumnSets][kTSMaxColumns] = {};
  int m_setCounts[kTSColumnSets] = {};
  int m_frequency = kTickFreqTrade;
  int m_set = 1;
  int m_widths[kTSMaxColumns] = {};
  // The cell widths of the rows last measured (shown rows from m_rowWidthsFrom on), with the kind of DC they were
  // measured on (its resolution, -1 without a surface, 0 none yet): forgotten when the rows' texts or fonts may
  // have changed.
  struct RowWidths {
    int width[kTSMaxColumns] = {};
  };
  std::vector<RowWidths> m_rowWidths;
  int m_rowWidthsFrom = 0;
  int m_rowWidthsKind = 0;
  const CFontRefObject* m_rowWidthsFonts[2] = {};  // the digit and text cell fonts they were measured in
  // The quote's trade unit and price base the volumes' texts were written with: a quote can change either.
  int m_rowWidthsUnit = 0;
  int m_rowWidthsBase = 0;
  std::vector<int> m_main;
  std::vector<int> m_merged;
  size_t m_rememberedMerged = 0;
  std::vector<int> m_shown;
  std::set<int> m_markA;
  std::set<int> m_markB;
  BOOL m_hasInsertions = FALSE;
  int m_lastIndex = -1;
  // The bar holds scroll information (a cleared bar keeps a page of 1 of its own).
  bool m_hasScrollInfo = false;
  bool m_latestAtTop = false;
  int m_reference = static_cast<int>(0x80000000u);
  int m_limitUp = static_cast<int>(0x80000000u);
  int m_limitDown = static_cast<int>(0x80000000u);
  int m_titleHeight = 0;
  int m_rowHeight = 0;
  CRect m_inner;
  CRect m_titleBand;
  CRect m_rowArea;
  // What the list took of the key's ticks: the symbol, the count and the store's revision, per frequency.
  struct TakenTicks {
    int frequency = 0;
    int count = -1;
    unsigned long long revision = 0;
    std::string symbol;
  };
  std::vector<TakenTicks> m_taken;
  void MarkTaken(int frequency);
  const TakenTicks* FindTaken(int frequency) const;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_button;
  std::unique_ptr<CBitmap> m_buttonPictures;  // the button's two pictures (bitmap 88)
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
