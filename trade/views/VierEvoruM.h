#pragma once
// CVierEvoruM: the order-entry view for many orders at once. Below the trade bar a grid lists prepared orders,
// one row each, that the user checks and sends together or one by one. Orders come from the trade bar, from
// other trade views (WM_TRADE_VIEW_COMMAND -2 and -14) and from the order bucket tab the list mirrors, so the
// same orders show in every window of that tab; with keep-orders off the orders the broker accepted leave the
// list and the bucket.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/DlgControls.h"
#include "trade/views/MultiOrderCheck.h"
#include "trade/views/MultiOrderLayout.h"
#include "trade/views/ReportCellEditor.h"
#include "trade/views/VierEvoru.h"

struct AccInfo;
class CBucketOrderMgr;
class CKvtPropExchangeXMLNode;
class CXTPPropExchangeXMLNode;
class CMultiOrderRec;
class CStockKey;
struct BucketSyncEvent;
struct KvtReportMetricsNotify;

class CVierEvoruM : public CVierEvoru {
  DECLARE_DYNCREATE(CVierEvoruM, CVierEvoru)

 public:
  CVierEvoruM();
  ~CVierEvoruM() override;

  // ---- slots ----
  void SetViewData(DWORD data) override;
  // Besides the trade bar's: the keep-orders switch ("UserUI") and the rows' orders ("Orders"), so the list is
  // the same when its group shows again.
  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;
  void EnableDeal(const std::string& tsid, int flag) override;
  void OnPaintView(CDC& dc) override;
  int GetCheckColumn() override { return 0; }
  // Lists copies of the orders, each with an account of the active service filled in; FALSE at the first that
  // cannot be listed (those before it stay).
  virtual BOOL AddOrders(const std::vector<COrder*>& orders);
  // One row from a copy of the order (the copy is the row's); FALSE when no row was made.
  virtual BOOL AddOrderRow(const COrder* order);
  virtual void OnAfterInitialUpdate() {}
  virtual BOOL IsAccountOfView(const AccInfo& account);
  // A quote of one of a two-leg row's symbols (a leg, or its spread product): the row's order takes the
  // current price worked out from it; FALSE when the key does not price the row (the price stays unknown).
  // The list of a market without two-leg orders prices none.
  virtual BOOL RefreshRowPrice(CStockKey* /*key*/, CMultiOrderRec& /*row*/) { return FALSE; }
  virtual BOOL CreateColumns();

  // The market of orders the list takes from files and settings (the deal type of its trade bar).
  virtual int ListDealType() const { return kDealTypeStock; }
  // How many rows the list holds at most.
  virtual int MaxRows() const;

  // Order files ("PlmOrdersFile", Big5): every row's order, written whole or not at all; FALSE when the file
  // cannot be written.
  BOOL ExportOrders(const std::string& path);
  // The orders of a file that fit the list's market, name symbols the market data knows and belong to an
  // account of the active service become rows (after the checked rows and every bucket order went, as a new
  // list starts); how many were taken, -1 when the file does not read.
  int ImportOrders(const std::string& path);
  // The folder the order files are kept in (made when missing); empty when it cannot be made.
  static std::string OrderFileFolder();

  // The bucket tab the list mirrors (empty: none; the list then keeps its rows alone).
  void SetBucketKey(const std::string& key) {
    m_bucketKey = key;
    m_ownBucket = false;
  }
  // A broker grid outside a bucket window mirrors its market's bucket of the broker grids, made in the store when
  // missing: every window's broker grid of that market shows the same rows, and the store keeps them between
  // runs. FALSE without a store, inside a bucket window (whose tab gives the bucket) or for a list.
  BOOL TakeBrokerBucket();
  const std::string& GetBucketKey() const { return m_bucketKey; }

  // Checks every checked row in row order and, when all pass, sends them together; the send's result, 0 when
  // nothing was sent.
  LRESULT SendCheckedOrders();
  // Asks and then removes the checked rows (and their bucket orders).
  void DeleteCheckedOrders();
  void CheckAll(BOOL checked);
  BOOL IsKeepOrders() const;
  // Every row goes (their pool keys given back); the bucket keeps its orders.
  void RemoveAllRows();
  // A quote of the symbol: the rows of that symbol show its current price, the two-leg rows holding it the
  // price RefreshRowPrice works out.
  void RefreshCurrentPrice(const std::string& symbol);
  // The symbols a row's quotes come from: its symbol; both legs of a two-leg combination; the combined id of a
  // spread (none when its legs are not of one market).
  static std::vector<std::string> QuotedSymbols(const COrder& order);
  // The trade library's pool key of a symbol, null without one.
  static CStockKey* PoolKeyOf(const std::string& symbol);
  // The row's product, changed through the trade library's product search (two legs for deal kinds 3 and 6)
  // for the row's futures account: the row takes the chosen product and leg sides, its pool key and current
  // price, and loses the old product's price; FALSE when the user cancelled or there is no such row.
  BOOL ChangeProduct(int row);

  // The account box (670) of a list that has one (HasAccountBox): the service's accounts of this list, with the
  // all-accounts item on top when there is more than one; the first is selected; disabling leaves it empty.
  virtual void FillAccountBox(const std::string& tsid, int enable);
  // Lists the orders of the list's bucket tab again for the account the box shows; nothing without the tab.
  void Reload();
  CComboBox* GetAccountBox() { return &m_accountBox; }
  // The account the box shows; null for all accounts, for none, or without a box.
  const AccInfo* SelectedAccount() const;

  // The grid's table: which column shows what (the lists share one; each broker grid has its market's).
  virtual const CMultiOrderLayout& Layout() const { return CMultiOrderLayout::List(); }
  // The grid's column of a role (kMultiCol*, kMultiRole*), -1 when its table has none.
  int ColumnOf(int role) const { return Layout().ColumnOf(role); }
  // The grid's column of a role, null when its table has none.
  CReportColumn* ColumnFor(int role) const;
  CKvtReportCtrl* GetGrid() { return &m_grid; }
  int GetRowCount() const { return m_grid.GetRecordCount(); }
  CMultiOrderRec* GetRow(int row) const;
  CButton* GetButton(int id);
  CButton* GetKeepBox() { return &m_keepBox; }
  // The box a click on a quantity or price cell opens over it (null while none is open), and its end: Enter
  // commits what was typed to the row's order, Escape drops it.
  CEdit* GetCellEditor() const { return m_cellEditor.Box(); }
  void EndCellEdit(BOOL commit);

 protected:
  // A market variant's list made on its own dialog template.
  explicit CVierEvoruM(UINT templateId);
  // A row of the grid for an order it takes (the row's own copy).
  virtual std::unique_ptr<CMultiOrderRec> MakeRow(std::unique_ptr<COrder> order) const;
  // Shows or hides the column of a role, when the grid's table has one.
  void ShowColumn(int role, BOOL visible);
  // A broker grid's shown columns take their table widths and share the room the grid has beyond them; a
  // narrower grid narrows its widest texts' columns first, and scrolls only below their least widths.
  // width: the grid's client width, -1 for the one it has now.
  void FitColumns(int width = -1);
  // A row's condition once its price kind changed: the lists' rule (FitListCondition); a broker grid may have
  // its own.
  virtual void FitRowCondition(COrder* order) const;
  // Whether the list has the special-price button (752) at all; where it has, the view data and the Hong Kong
  // price option still decide whether it shows.
  virtual bool OffersSpecialPrices() const { return true; }
  // Places a variant's own controls on the buttons' row, from the left edge given.
  // The account box is placed first; the left edge after the controls placed.
  virtual int PlaceRowControls(int left, int top, int height);
  // Whether the list shows the orders of one account (or of all) through an account box on the buttons' row.
  virtual bool HasAccountBox() const { return false; }
  // The list is emptied, then takes copies of the orders of the account the box shows (all of them for the
  // all-accounts item), checked; FALSE at the first that makes no row.
  BOOL AddOrdersOfShownAccount(const std::vector<COrder*>& orders);
  // The broker's grids: their Delete key asks before the row and its bucket order go (a list's takes the row out
  // of the list only), and the orders of an order file arrive unticked, going out only once the user ticks them.
  virtual bool IsBrokerGrid() const { return false; }
  // The Delete key on the focused row.
  void DeleteFocusedRow(int row);
  // Takes the row out of the list and its order out of the bucket; with ask, only after the user said yes.
  void DeleteRow(int row, BOOL ask);
  // The row a record is (-1 for none).
  int RowOf(const CMultiOrderRec* record) const;
  // The role of the column of a click on a row of the grid (a notification's lParam; in a shared actions cell the
  // half clicked) and the row clicked; -1 for any other notification.
  int ClickedRowColumn(LPARAM lParam, int* row) const;
  // A row's order changed: its cells, the bucket and the grid follow.
  void RowChanged(CMultiOrderRec& record);
  // Shows a cell's list (value, text) under the cell of a role, the current value ticked; the value picked, -1 for
  // none.
  int PickFromCellList(int row, int role, const std::vector<std::pair<int, std::string>>& entries, int current);
  // PickFromCellList for a choice column (CKvtRepColOT: its choices) or the price column's price kinds: the
  // column takes the entries its cell offers now.
  int PickFromColumn(int row, int role, std::vector<std::pair<int, std::string>> entries, int current);
  // The bucket store and the sender the list's changes go under (the host's window); null without either.
  CBucketOrderMgr* Buckets() const;
  void Repopulate();
  // Every window of the bucket tab shows the order's change.
  void UpdateInBucket(const COrder* order);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnListCommand(WPARAM code, LPARAM argument, bool* handled);
  BOOL AddOneFromElsewhere(const COrder* order);
  BOOL AddManyFromElsewhere(const std::vector<COrder*>& orders);
  void OnBucketEvent(const BucketSyncEvent* event);
  BOOL SendRow(int row);
  // A broker's grid shows the multi-order warning before a send, once a run unless the user wants it again.
  void WarnBeforeSend();
  // The trade-type cell's list, shown under the cell; the row takes the type the user picks.
  void PickTradeType(int row);
  // The order-type cell's list, by the credit type of the row's account.
  void PickOrderType(int row);
  // The broker's stock grid's order-type column takes the order types the service's configuration gives
  // (BrokerOrderTypes; none without one), which it returns.
  std::vector<int> SetOrderTypeChoices(const std::string& tsid);
  // A broker grid's futures or options row's open/close cell: the values its market takes.
  void PickOffset(int row);
  // A broker grid's quantity and price cells start with a button that lists their column's picker's values (the
  // picker of the row's market): whether a click is on it, and the button drawn.
  bool OnPickerButton(const NMREPORTRECORDITEM& nm) const;
  void AddPickerButton(KvtReportMetricsNotify* nm) const;
  // The row takes the quantity picked, as if typed.
  void PickQuantity(int row);
  // The price column takes the picker of the order's market (none for a two-leg option pair, whose legs price
  // it); whether it has one then.
  bool FitPricePicker(const COrder& order);
  // The Up and Down keys in a quantity or price cell's box (a spin): the quantity one unit up or down, the price
  // one step of its market's price grid; FALSE when the text is no such number (the box keeps the key).
  bool StepCellEdit(int direction);
  // The row takes the price picked, or market (a Hong Kong row's market button above the prices: market, and
  // from market the limit the Hong Kong price rule gives its side).
  void PickPrice(int row);
  // A futures or options row's condition cell: ROD (not at market), IOC, FOK.
  void PickCondition(int row);
  // A futures or options row's price cell: limit or market. A combination's limit is its legs' combined price;
  // any other row's limit is then typed, starting from the price it has (or the fitting one when it was at
  // market).
  void PickPriceKind(int row);
  // A broker grid's stock row's price cell: a limit (the fitting price, then typed over), limit up, limit down,
  // the reference price or market.
  void PickStockPriceKind(int row);
  // The editor over the cell of a role (quantity or price) of a row.
  void OpenCellEditor(int row, int role);
  void CommitCell(CMultiOrderRec& record, int role, const std::string& text);
  // The role a click on a grid cell stands for: its column's, or in a shared actions cell the half clicked.
  int RoleOfClick(const NMREPORTRECORDITEM& nm) const;
  // The futures account a row's product search is for: the service's futures account of the order's account
  // id, else its first futures account; null without one.
  const AccInfo* FuturesAccountOf(const COrder& order) const;
  // Space ticks or clears the focused row, Delete takes it out of the list; FALSE for the keys the rows keep.
  bool OnGridKey(UINT vk);
  // The trade library's report of orders it took or refused: with keep-orders off, the listed orders leave
  // the bucket and the checked rows the list.
  LRESULT OnOrderState(WPARAM state, LPARAM orders);
  // Keeps the rows the predicate says to keep, in their order; the others' orders go.
  template <class Keep>
  void KeepRows(Keep keep);
  void RemoveAcceptedAfterSend(const std::vector<COrder*>& sent);
  void LayOut();
  // Whether the active trade service takes Hong Kong orders at the price option (its default settings say).
  static bool HKPriceOptionAllowed();
  // Whether the special-price button shows now: the list has one, shows its own prices and offers no price option.
  bool SpecialPriceShown() const;
  // The price option's column and the special-price button as the list's market and the service allow.
  void ShowHKPriceOption();
  void ReleasePoolKey(CMultiOrderRec& row);
  // The row holds the pool keys of the symbols its quotes come from and shows its current price from them.
  void TakePoolKeys(CMultiOrderRec& record, const std::vector<std::string>& quoted);
  HWND HostWnd() const;
  void StoreInBucket(COrder* order);
  void RemoveFromBucket(const COrder* order);
  int ShowListMessage(UINT id, UINT type);
  void LogCheck(const char* tag, const std::string& text);
  void SyncKeepBox();
  void ExchangeUserUI(CXTPPropExchangeXMLNode* node);
  void ExchangeOrders(CXTPPropExchangeXMLNode* node);
  // The rows' orders in the order a settings section or an order file keeps them: row order, the broker's grids
  // from the last row to the first.
  std::vector<const COrder*> StoredOrders() const;
  void AskAndExport();
  void AskAndImport();

  BOOL CreateAccountBox();

  CKvtReportCtrl m_grid;
  CButton m_keepBox;
  CComboBox m_accountBox;
  // The accounts the box's items point to (copies: the service's list is read afresh at each login).
  std::vector<std::unique_ptr<AccInfo>> m_accounts;
  // The box over a quantity or price cell; What() is the cell's role.
  CReportCellEditor m_cellEditor;
  std::vector<std::unique_ptr<CButton>> m_buttons;
  std::string m_accountKey;
  std::string m_bucketKey;
  // The bucket is the broker grids' own (TakeBrokerBucket): the grid hears the store's changes itself.
  bool m_ownBucket = false;
  // A Hong Kong list whose service takes the price option: its rows tick the option (price type 5).
  bool m_hkPriceOption = false;
};
// The futures and options list: its trade bar and the orders it takes from files are of that market, and its
// account column counts the futures accounts.
class CVierEvoruMFutOpt : public CVierEvoruM {
  DECLARE_DYNCREATE(CVierEvoruMFutOpt, CVierEvoruM)

 public:
  CVierEvoruMFutOpt();
  int ListDealType() const override { return kDealTypeFutures; }
  BOOL IsAccountOfView(const AccInfo& account) override;
  // A combination shows the legs' last prices (kept as its legs' prices) added when both legs are on one side,
  // else leg 1's taken from leg 2's; a spread its product's last price, else its reference price.
  BOOL RefreshRowPrice(CStockKey* key, CMultiOrderRec& row) override;
  BOOL CreateColumns() override;

 protected:
  // A variant of the list made on its own dialog template.
  explicit CVierEvoruMFutOpt(UINT templateId);
  // The special-price button sets every row at market.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // A row's product button changes its product.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// The Hong Kong list: Hong Kong orders and accounts, and no limit on its rows.
class CVierEvoruMHK : public CVierEvoruM {
  DECLARE_DYNCREATE(CVierEvoruMHK, CVierEvoruM)

 public:
  CVierEvoruMHK();
  int ListDealType() const override { return kDealTypeHongKong; }
  int MaxRows() const override;
  BOOL IsAccountOfView(const AccInfo& account) override;
  BOOL CreateColumns() override;

 protected:
  // A variant of the list made on its own dialog template.
  explicit CVierEvoruMHK(UINT templateId);
};

void RegisterMultiOrderViews();
