#pragma once
// The strategy statistics dialog: every candidate combination one strategy template enumerates for a contract
// series, each with the strategy calculator's figures, sortable by any column; the combinations the user selects
// go back to the caller with OK. Opened for a strategy card of the strategy page.

#include <string>

#include "platform/ui/DlgControls.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/NumSpinCtrl.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/strategy/LookListCtrl.h"

class CStrategyPack;
class CStrategyPackVector;
class CStrategyPane;

// The dialog and its controls.
constexpr UINT IDD_STRATEGY_LOOK = 413;
constexpr int IDC_LOOK_LIST = 1225;
constexpr int IDC_LOOK_CALC = 740;
constexpr int IDC_LOOK_OK = 741;
constexpr int IDC_LOOK_SPIN = 1245;
constexpr int IDC_LOOK_FACTOR = 1121;
constexpr int IDC_LOOK_GAP_LABEL = 650;
constexpr int IDC_LOOK_GAP = 670;
constexpr int IDC_LOOK_SERIES = 671;
constexpr int IDC_LOOK_SERIES_LABEL = 672;
constexpr int IDC_LOOK_FACTOR_LABEL = 673;

// Its texts.
constexpr UINT IDS_LOOK_CAPTION = 38078;
constexpr UINT IDS_LOOK_GAP_LABEL = 38079;
constexpr UINT IDS_LOOK_SERIES_LABEL = 38080;
constexpr UINT IDS_LOOK_FACTOR_LABEL = 38081;
constexpr UINT IDS_LOOK_CALC = 38082;
constexpr UINT IDS_LOOK_OK = 38083;
constexpr UINT IDS_LOOK_FIRST_COLUMN = 38070;  // 38070 to 38077, the eight columns
constexpr UINT IDS_LOOK_SERIES_NEAR = 64151;
constexpr UINT IDS_LOOK_SERIES_NEXT = 64152;
constexpr UINT IDS_LOOK_SERIES_WEEKLY = 64150;
constexpr UINT IDS_LOOK_NO_LOSS = 37351;
constexpr UINT IDS_LOOK_NO_SELECTION = 37359;
constexpr UINT IDS_LOOK_FACTOR_RANGE = 39000;
constexpr UINT IDS_LOOK_NO_CANDIDATE = 63584;

constexpr int kLookColumnCount = 8;
// The calculation factor: the price range's width in standard moves of the underlying.
constexpr double kLookFactorLow = 0.5;
constexpr double kLookFactorHigh = 20;
constexpr double kLookFactorStep = 0.5;
constexpr double kLookFactorStart = 2;
constexpr int kLookFactorDecimals = 1;
// The factors the range message names: above the first, at most the second.
constexpr int kLookFactorMessageLow = 0;
constexpr int kLookFactorMessageHigh = 20;
// WM_TRADE_VIEW_COMMAND code of a contract table change, with its two kinds.
constexpr WPARAM kTradeViewCmdContractsChanged = static_cast<WPARAM>(-6);
constexpr LPARAM kContractsChangedOptions = 5;
constexpr LPARAM kContractsChangedFutures = 10;

class CStrategyLookDlg : public CResizeDialog {
 public:
  CStrategyLookDlg(CStrategyPane* pane, CWnd* parent);
  ~CStrategyLookDlg() override;

  // Where OK puts the new vector of the selected packs (the caller owns and frees it); null: nowhere.
  void SetResultHolder(CStrategyPackVector** holder) { m_holder = holder; }

  // The factor the last computation used, shared by every statistics dialog of the run.
  static double GetLastFactor();
  static void SetLastFactor(double factor);

  int GetSortColumn() const { return m_sortColumn; }
  BOOL IsSortAscending() const { return m_sortAscending ? TRUE : FALSE; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  // Rebuilds the rows from the rule's candidates; FALSE when the rule could not enumerate (the dialog ends).
  BOOL FillList();
  // Gives back every row's pack and its pool keys, then deletes the rows.
  void ClearList();
  std::string RowText(const CStrategyPack& pack);
  // Puts the calculator's figures of a row in its columns; FALSE (texts kept) when the row cannot be valued.
  BOOL ComputeRow(int row, double factor);
  // Checks the factor (with a message, or quietly falling back to the last accepted one), then values every row.
  BOOL ComputeAll(BOOL withMessage);
  void FitColumns();
  void OnHeaderClick(int column);
  void SortRows();
  void OnOkButton();
  // Keeps the factor's text to one decimal.
  void LimitFactorText();
  CStrategyPack* PackAt(int row) const;
  // Gives back the pool keys of a pack's legs.
  static void ReleaseLegKeys(const CStrategyPack& pack);

  CStrategyPane* m_pane;
  CStrategyPackVector** m_holder = nullptr;
  CLookListCtrl m_list;
  CNumEdit m_edit;
  CNumSpinCtrl m_spin;
  int m_sortColumn = 0;
  bool m_sortAscending = true;
  int m_sortClicks = 0;
  bool m_futuresListed = false;
  std::string m_lastText;
  // The underlying whose pool key the fill took (empty: none), given back with the rows.
  std::string m_pooledUnderlying;
};
