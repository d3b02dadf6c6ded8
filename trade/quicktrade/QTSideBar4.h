#pragma once
// CQTSideBar4: the quick-trade window's side bar while futures or options are traded: two list buttons that
// fill the product buttons from the system list or the trade service's lists, the product buttons (the last
// five products, newest first), the reload button (the warning button once the trade connection came back),
// the day's order counts per side, the open position, its average cost and the floating profit at the current
// price. The stock bar (CQTSideBar4Stk) is this bar with its own products, lists and holdings line.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTRecentList4.h"

class CButton;
class CCustomButton4;
class CCustomRecordItem4;
class CGridButtonCtrlQT;
class CQTModeData4;
class CQTSideTable4;

class CQTSideBar4 : public CWnd, public CQTBarInterface4 {
 public:
  // The order table: a caption column and a buy and a sell column over six rows.
  static constexpr int kOrderRows = 6;
  static constexpr int kRowOrdered = 0;
  static constexpr int kRowStates = 4;
  static constexpr int kRowOpen = 5;
  static constexpr int kColCaption = 0;
  static constexpr int kColBuy = 1;
  static constexpr int kColSell = 2;
  // Layout: the margin at the sides, the spacing of stacked controls, the button height without a header.
  static constexpr int kMargin = 3;
  static constexpr int kSpacing = 6;
  static constexpr int kDefaultButtonHeight = 20;
  static constexpr int kGridRows = 5;
  // The product grid: flat cells of at least this width, rows 1.5 lines high, blue text.
  static constexpr int kGridFlat = 1;
  static constexpr int kGridCellWidth = 180;
  static constexpr float kGridHeightRatio = 1.5f;
  static constexpr COLORREF kGridTextColor = 16711680;
  static constexpr COLORREF kWarningTextColor = 255;
  // The tables' fonts until the window gives one: the kit's regular size.
  static constexpr LONG kRegularFontHeight = -12;
  // The trade kinds of the futures and options group.
  static bool IsFutOptKind(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 6; }

  CQTSideBar4();
  ~CQTSideBar4() override;

  // A visible child of the quick-trade window with that control id.
  BOOL Create(CWnd* parent, UINT id);

  BOOL SetSymbol(const std::string& symbol, int tradeKind, int force) override;
  BOOL UpdateOrders(const std::vector<COrder*>* orders) override;
  BOOL UpdatePositions(const std::vector<COrder*>* positions) override;
  BOOL UpdateHoldings(int first, int second, int third) override;
  void LoadProdList() override;
  BOOL ShowReloadWarning() override;
  void SetOwner(CQuickTradeInterface4* owner) override { m_owner = owner; }
  CWnd* GetWnd() override { return this; }
  HWND GetSafeHwnd() const override { return CWnd::GetSafeHwnd(); }
  void ClearPositions() override { m_positions.clear(); }
  BOOL DestroyWindow() override;

  // The window's font for the tables and the product cells (the bar's WM_SETFONT).
  void ApplyFont(const LOGFONT& font);
  // The four near-month futures and the at-the-money option of the market's option group, as the bar's own
  // product list.
  void BuildDefaultProdList();
  // The floating profit of the kept positions at the symbol's current price.
  void UpdateProfit(const std::string& symbol);
  // The symbols of the list, those of the bar's trade kinds, become the product buttons.
  void LoadSymbolList(const std::vector<std::string>& symbols);

  const std::string& GetSymbol() const { return m_symbol; }
  int GetKind() const { return m_kind; }
  const CQTRecentList4& GetRecentList() const { return m_recent; }
  const std::vector<std::string>& GetProdList() const { return m_prodList; }
  BOOL IsProdListPending() const { return m_prodListPending; }
  // A cell of the order table by its row (0 to 5, whether shown or not) and column; "" for a row removed.
  std::string GetOrderText(int row, int column) const;
  // Whether the order table shows the row.
  bool IsOrderRowShown(int row) const;
  std::string GetAverageText() const;
  std::string GetProfitText() const;
  CQTSideTable4* GetOrderTable() const { return m_orders.get(); }
  CQTSideTable4* GetAverageTable() const { return m_average.get(); }
  CQTSideTable4* GetProfitTable() const { return m_profit.get(); }
  CGridButtonCtrlQT* GetGrid() const { return m_grid.get(); }
  CButton* GetReloadButton() const { return m_reload.get(); }
  CCustomButton4* GetWarningButton() const { return m_warning.get(); }
  CButton* GetSystemListButton() const { return m_systemList.get(); }
  CButton* GetTradeListsButton() const { return m_tradeLists.get(); }
  // The text a product cell shows.
  std::string GetGridText(int index) const;

 protected:
  // What the stock bar answers otherwise.
  virtual bool AcceptsKind(int kind) const { return kind == 1 || kind == 2; }
  virtual const char* ListSuffix() const;
  virtual UINT TradeListsTextId() const;
  virtual int GridCellWidth() const { return kGridCellWidth; }
  virtual std::unique_ptr<CGridButtonCtrlQT> MakeGrid() const;
  virtual std::vector<std::string> SavedProducts(const CQTModeData4& settings) const;
  virtual void SaveProducts(CQTModeData4& settings, const std::vector<std::string>& symbols) const;
  // LoadProdList without saved products.
  virtual void LoadUnsavedProducts() { LoadSymbolList(std::vector<std::string>(m_prodList)); }
  virtual bool KindChangeRearranges(int oldKind, int newKind) const;
  virtual bool RebuildsAfterRecent() const { return true; }
  virtual void ApplyKindLayout();
  // Controls below the order table (the stock bar's holdings line) placed after the layout.
  virtual void LayoutExtras(int width) { (void)width; }
  virtual BOOL CreateExtras() { return TRUE; }
  virtual void ApplyFontToExtras(const LOGFONT& font) { (void)font; }
  // A product taken from the bar's own lists while loading.
  virtual void AddToProdList(const std::string& symbol);
  // The holdings line's click (the stock bar only).
  virtual BOOL OnTableClick(UINT id, int row, int column) {
    (void)id;
    (void)row;
    (void)column;
    return FALSE;
  }

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Whether a left-button release on that window gives the keyboard back to the ladder.
  virtual bool RefocusesAfterClickOn(HWND target) const {
    (void)target;
    return true;
  }

  // A table of two columns (caption, value) and one row, as the average-cost and profit lines are.
  std::unique_ptr<CQTSideTable4> MakeLineTable(UINT id, UINT captionId);
  void Layout();
  void AddRecentSymbol(const std::string& symbol, int kind);
  void SaveRecentSymbols();
  void RebuildSymbolGrid();
  void ReturnFocus(int value, BOOL always);
  void LoadSystemList();
  void LoadTradeServiceLists();
  void PopulateOrderTable();
  // Removes rows of the order table for good / hides one until the table is made again.
  void RemoveOrderRow(int row) { m_rowRemoved[static_cast<size_t>(row)] = true; }
  void HideOrderRow(int row) { m_rowHidden[static_cast<size_t>(row)] = true; }
  bool IsOrderRowPresent(int row) const { return !m_rowRemoved[static_cast<size_t>(row)]; }
  // False when the cell already shows the text.
  bool SetOrderText(int row, int column, const std::string& text);
  static void SetLineValue(CQTSideTable4* table, const std::string& text);
  static std::string LineValue(const CQTSideTable4* table);
  void ApplyFontToTable(CQTSideTable4& table, const LOGFONT& font);
  CQuickTradeInterface4* Owner() const { return m_owner; }
  const LOGFONT& Font() const { return m_font; }
  int HeaderHeight() const;
  CQTSideTable4* OrdersTable() const { return m_orders.get(); }

 private:
  void OnGridNotify(WORD event, int index);
  void OnSymbolPicked(const std::string& symbol, int kind);
  void OnReload();
  void ReleaseDefaults();
  double CurrentPrice(const COrder& record) const;
  double ContractMultiplier(const COrder& record) const;

  std::unique_ptr<CGridButtonCtrlQT> m_grid;
  std::unique_ptr<CButton> m_reload;
  std::unique_ptr<CCustomButton4> m_warning;
  std::unique_ptr<CButton> m_systemList;
  std::unique_ptr<CButton> m_tradeLists;
  std::unique_ptr<CQTSideTable4> m_orders;
  std::unique_ptr<CQTSideTable4> m_average;
  std::unique_ptr<CQTSideTable4> m_profit;
  std::string m_symbol;
  CQuickTradeInterface4* m_owner = nullptr;
  std::vector<COrder*> m_positions;
  BOOL m_prodListPending = TRUE;
  CQTRecentList4 m_recent;
  std::vector<std::string> m_prodList;
  // The default futures whose keys the bar holds while they are its products.
  std::vector<std::string> m_heldDefaults;
  int m_kind = 99;
  // What the order table shows of each row, whether it is shown, and the cells that show it.
  std::array<std::array<std::string, 3>, kOrderRows> m_orderTexts;
  std::array<bool, kOrderRows> m_rowRemoved{};
  std::array<bool, kOrderRows> m_rowHidden{};
  std::array<std::array<CCustomRecordItem4*, 3>, kOrderRows> m_orderCells{};
  LOGFONT m_font;
  int m_gridWidth = 0;

 protected:
  explicit CQTSideBar4(std::size_t recentLimit);
};
