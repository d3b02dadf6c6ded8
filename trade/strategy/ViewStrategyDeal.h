#pragma once
// The strategy deal view: the trade view of the option strategy group in which the user assembles a multi-leg
// index futures and options order. Each leg is one order of a report row; legs come from the strategy board's
// packs, from a track view's strategies and from the open positions of the account. The ticked legs follow live
// prices, are sent together as one batch and, once sent, kept as a strategy of the history store, which the
// track views follow.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DlgControls.h"
#include "trade/StrategyLegTaker.h"
#include "trade/strategy/StrategyAnalysisPanes.h"
#include "trade/strategy/StrategyPaneDock.h"
#include "trade/views/ReportCellEditor.h"
#include "trade/views/ViewStrategyTitleReport.h"

class CStrategyAnalysis;
class CStrategyKChart;
class CStrategyLegRec;
class CStrategySummary;
class CGalleryPopup;
class CWaitCursor;
struct SymbolInfo;

// Controls and commands of the deal view.
constexpr UINT kDealKeepBoxId = 730;     // keep the legs after sending ("KeepOrder")
constexpr UINT kDealRecordBoxId = 731;   // record the sent legs as a kept strategy (hidden, checked)
constexpr UINT kDealAddOptionId = 740;
constexpr UINT kDealAddFuturesId = 741;
constexpr UINT kDealStrikesUpId = 742;
constexpr UINT kDealStrikesDownId = 743;
constexpr UINT kDealMultiplierId = 744;
constexpr UINT kDealCheckAllId = 750;
constexpr UINT kDealDeleteId = 751;
constexpr UINT kDealSendId = 752;
constexpr UINT kDealPriceMenuId = 753;
constexpr UINT kDealRecordId = 755;      // record the ticked legs and show the track view
constexpr UINT kDealPositionsId = 757;
constexpr UINT kDealLoadFileId = 758;
constexpr UINT kDealSaveFileId = 759;
// The reference buttons: button i (at most ten) has id 760 + i and offers the strategies of one board.
constexpr UINT kDealFirstRefButtonId = 760;
constexpr int kDealMaxRefButtons = 10;
// The price and condition menu's commands.
constexpr UINT kDealAllLimitCmd = 745;
constexpr UINT kDealAllMarketCmd = 746;
constexpr UINT kDealAllRODCmd = 747;
constexpr UINT kDealAllIOCCmd = 748;
constexpr UINT kDealAllFOKCmd = 749;
// The row button that deletes its leg.
constexpr UINT kDealRowDeleteCmd = 6905;
// The docking panes of the parts: the summary, the analysis and the index's K-line chart.
constexpr int kDealSummaryPane = 1;
constexpr int kDealAnalysisPane = 2;
constexpr int kDealChartPane = 3;
// Texts: the view's title, its buttons and the messages of deleting and sending.
constexpr UINT kStrDealTitle = 37336;
constexpr UINT kStrDealNoneTicked = 37462;
constexpr UINT kStrDealAskDelete = 37463;
constexpr UINT kStrDealNoSide = 37453;
constexpr UINT kStrDealStopped = 37021;

// The states StrategySymbolState tells.
constexpr int kStrategySymbolSupported = 1;
constexpr int kStrategySymbolUnsupported = 0;
constexpr int kStrategySymbolUnknown = -1;

// Columns of the legs' report, in order.
enum StrategyDealColumn {
  kDealColCheck = 0,
  kDealColDelete,
  kDealColSide,
  kDealColContract,
  kDealColChange,
  kDealColCurrent,
  kDealColQuantity,
  kDealColPrice,
  kDealColOpenClose,
  kDealColCondition,
  kDealColCount
};

class CViewStrategyDeal : public CViewStrategyTitleReport, public IStrategyLegTaker {
 public:
  DECLARE_DYNCREATE(CViewStrategyDeal, CViewStrategyTitleReport)
  CViewStrategyDeal();
  ~CViewStrategyDeal() override;

  // ---- slots ----
  void SetViewData(DWORD data) override;
  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;
  void EnableDeal(const std::string& tsid, int flag) override;
  int GetCheckColumn() override { return kDealColCheck; }
  BOOL AcceptAccount(const AccInfo& account) override;
  void ResetView() override { ClearRecords(); }

  // ---- legs ----
  // One leg of the contract, ticked, priced at the contract's current price; FALSE when none was made.
  BOOL AddLeg(const std::string& symbol, const std::string& name, char side, BOOL option, int quantity,
              const std::string& group);
  void RemoveLeg(int row);
  void ClearRecords();
  BOOL AddStrategyPacks(const CStrategyPackVector* packs, BOOL clear, BOOL untick) override;
  BOOL AddStrategyOrders(const std::vector<COrder*>* orders, BOOL clear, BOOL untick) override;
  // Whether the contract may be a leg: an option of TXO or TXON or a futures contract of FITX, FIMTX and their
  // night sessions; the symbol's trade information goes into info.
  static BOOL IsSupportedStrategySymbol(const std::string& symbol, SymbolInfo* info);
  // What the market data tells of a contract now: a strategy contract, another one, or not enough to judge (its
  // trade information or its commodity not there yet).
  static int StrategySymbolState(const std::string& symbol, SymbolInfo* info);
  // Puts the symbol into the quote pool and refreshes the current prices of its rows; the key's reference count.
  int SubscribeSymbol(const std::string& symbol);
  void CheckAllLegs(BOOL check);
  // Every leg at limit (the trading model's suggested price) or at market.
  void SetLegsPriceType(int priceKind);
  // Every leg takes the condition of command 747, 748 or 749.
  void SetLegsCondition(UINT command);
  // The quantity multiplier's choice m.
  void MultiplyQuantities(int multiplier);
  // The leg's contract changed for one the user picks of the same market (its side and quantity stay); FALSE
  // when none was picked.
  BOOL ChangeLegContract(int row);
  // 740 and 741: one option or futures leg the user picks with its side; FALSE when none was added.
  BOOL AddPickedLeg(bool option);
  // Every option leg moves one strike up or down within its own month and kind; when any one already stands at
  // the last strike that way, no leg moves. TRUE when the legs moved.
  BOOL ShiftStrikes(bool up);
  // A leg's price type chosen in its price cell, its side and its condition chosen in theirs.
  void SetLegPriceKind(int row, int priceKind);
  void SetLegSide(int row, char side);
  void SetLegCondition(int row, char condition);
  void SetLegQuantity(int row, int quantity);
  // A price typed or picked in the leg's price cell: a limit at that price, resting for the day.
  void SetLegPrice(int row, double price);
  // The box a click on a quantity or price cell (right of its picker button) opens over it, null while none is
  // open; its end: Enter commits what was typed to the leg, Escape drops it.
  CEdit* GetCellEditor() const { return m_cellEditor.Box(); }
  void EndCellEdit(BOOL commit);

  // ---- sending and recording ----
  // Sends the ticked legs as one batch (752); the send's result, 0 when nothing was sent.
  int SendLegs();
  // Records the ticked legs as kept strategies; FALSE when nothing is ticked.
  BOOL RecordToHistory();
  // 755: records the ticked legs and has the track view show them.
  void RecordAndTrack();
  // 757: asks the broker for the selected account's open positions, which then replace the legs; FALSE when no
  // query started.
  BOOL QueryPositions();
  // The query's wait cursor shows from its start until its answer, failure or time-out.
  bool IsWaitingForPositions() const { return m_wait != nullptr; }

  // ---- reference buttons ----
  // The boards (tab numbers of the strategy group) the reference buttons offer, as the layout gives them.
  const std::vector<int>& GetRefViews() const { return m_refViews; }
  CButton* GetRefButton(int index) const;
  // The reference button's board, entry i of its strategies: a tile with buttons opens the look dialog, a wizard
  // tile runs its wizard; the packs chosen become legs. FALSE when nothing was added.
  BOOL TakeRefStrategy(int button, int entry);

  // ---- orders files ----
  // Writes every leg to the orders file; FALSE when it cannot be written.
  BOOL SaveLegs(const std::string& path);
  // Adds the file's supported strategy legs to the list; -1 (nothing added) when the file does not read.
  int LoadLegs(const std::string& path);
  // Adds the stored legs of supported contracts, each with a new id; how many were added.
  int AddStoredLegs(const std::vector<COrder>& stored);

  // ---- the query cycle ----
  BOOL MakeRequests() override;
  int ParseResult(ITSResult* result) override;
  void EnableQueryControls(BOOL enable) override;

  // ---- the analysis ----
  // The summary and analysis panes under the legs (null before the view's window is made).
  CStrategyAnalysis* GetAnalysis() const { return m_panes.Analysis(); }
  CStrategySummary* GetSummary() const { return m_panes.Summary(); }
  // The index's K-line chart below the summary (null before the view's window is made).
  CStrategyKChart* GetKChart() const { return m_panes.KChart(); }
  // The docking pane of a part (kDealSummaryPane ...), null before the view was first laid out.
  CDockingPane* GetDockedPane(int id) const { return m_dock.FindPane(id); }

  // ---- what tests and the program read ----
  int GetLegCount() const;
  CStrategyLegRec* GetLeg(int row) const;
  // The quantity multiplier's gallery 744 opens (null before the first opening).
  const CGalleryPopup* GetMultiplierGallery() const { return m_multiplierGallery.get(); }
  BOOL IsLegTicked(int row) const;
  void SetLegTicked(int row, BOOL ticked);
  CButton* GetKeepBox() { return &m_keepBox; }
  CButton* GetButton(UINT id);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL CreateColumns();
  void LayOut();
  void Repopulate();
  int RowOf(const CReportRecord* record) const;
  void RefreshSymbol(const std::string& symbol);
  LRESULT OnOrderState(WPARAM state, LPARAM lParam);
  void DeleteTicked();
  void ShowPriceMenu();
  void ShowMultiplierMenu();
  void OnCellClick(int row, int column);
  // The quantity and price cells: a click on the picker button at the cell's left end lists the column's
  // picker's values, elsewhere the quantity is typed and the price picks limit (then typed) or market.
  void OnQuantityClick(int row, bool onPicker);
  void OnPriceClick(int row, bool onPicker);
  void OpenCellEditor(int row, int column);
  void CommitCell(int row, int column, const std::string& text);
  bool StepCellEdit(int direction);
  // The condition column offers what a price type allows: ROD only at a limit.
  void FitConditionChoices(int priceKind);
  int PickFromList(int row, int column, const std::vector<std::pair<int, std::string>>& entries, int current);
  std::vector<COrder*> TickedOrders() const;
  CWnd* OwnerWnd();

  void MakeRefButtons();
  // The summary and the analysis: made with the view, laid out under the legs, given the ticked legs.
  BOOL CreateAnalysisPanes();
  void DestroyAnalysisPanes();
  // Docks the panes in the bottom of the area and answers what is left above them for the legs.
  CRect LayOutAnalysis(const CRect& area);
  // The part window a pane holds (kDealSummaryPane ...), null when it was not made.
  CWnd* PartOfPane(int id) const;
  void SyncAnalysis();
  void ShowRefMenu(int button);

  std::vector<std::unique_ptr<CButton>> m_buttons;
  std::vector<int> m_refViews;
  std::vector<std::unique_ptr<CButton>> m_refButtons;
  CButton m_keepBox;
  CButton m_recordBox;
  BOOL m_checkAll = FALSE;
  bool m_loading = false;
  int m_keepOrder = 0;
  // Held from the start of the positions query to its end; the view's end ends it too.
  std::unique_ptr<CWaitCursor> m_wait;
  std::unique_ptr<CGalleryPopup> m_multiplierGallery;
  CStrategyAnalysisPanes m_panes;
  CStrategyPaneDock m_dock{false};
  // The box over a quantity or price cell; What() is its column.
  CReportCellEditor m_cellEditor;
};

// The deal view's run-time class for the trade layouts.
void RegisterStrategyDealView();
