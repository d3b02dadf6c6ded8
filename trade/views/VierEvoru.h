#pragma once
// CVierEvoru: the trade view that places orders. It hosts the trade library's order-entry bar across its top,
// sends the order the bar hands it (WM_TRADE_VIEW_COMMAND -1), and owns the single-order send and the checks
// every view of the order-entry family uses for orders arriving from elsewhere. CVierEvoruFutOpt is the same
// view with its bar on futures and options.

#include <functional>
#include <string>

#include "ext/trade/TradeBar.h"
#include "platform/core/WinTypes.h"
#include "trade/views/ViewStrategyBaseFooter.h"

class CKvtAppProp;
class CKvtReportCtrl;
class COrder;

class CVierEvoru : public CViewStrategyBaseFooter {
  DECLARE_DYNCREATE(CVierEvoru, CViewStrategyBaseFooter)

 public:
  static constexpr UINT kTemplateId = 401;
  // Account kinds FillOrderAccount looks for: securities, futures and options, Hong Kong.
  static constexpr int kFillAccountStock = 1;
  static constexpr int kFillAccountFutures = 2;
  static constexpr int kFillAccountHongKong = 3;

  CVierEvoru();
  ~CVierEvoru() override;

  // What a view learns of the trade pane it works for: the pane's service and the pane's trade layout document
  // (null when it has none): the container's answers (when the view has one yet), else the current trade pane of
  // the main frame that holds the view, and the active service when that names none. The test seam: a source
  // installed here answers instead, for views a test makes outside any main frame (the program installs none).
  struct TradePaneInfo {
    std::string tsid;
    CKvtAppProp* layout = nullptr;
  };
  using TradePaneSource = std::function<TradePaneInfo(CWnd* view)>;
  static void SetTradePaneSource(TradePaneSource source);

  // ---- slots ----
  void SetViewData(DWORD data) override;
  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;
  void EnableDeal(const std::string& tsid, int flag) override;
  void OnPaintView(CDC& dc) override;
  // Hands an order to the trade bar's form: 1 when it took it, 0 without an order, bar window or form.
  virtual int TakeOrderToTradeBar(COrder* order);
  // Answers true in every view of the order-entry family.
  virtual BOOL IsOrderEntryView() const { return TRUE; }

  // Sends one order (grid: the multi-order grid whose row holds it, or none); the result of the deal manager's
  // send, 0 when it was refused. The answer is written back into the order.
  LRESULT SendSingleOrder(COrder* order, CKvtReportCtrl* grid);
  // Fills an empty account of an order with the active service's first account of the kind; TRUE when the
  // order has an account afterwards.
  static BOOL FillOrderAccount(COrder* order, int accountKind);
  // The question whether an order that failed its check goes on anyway (the check's text and string 37464,
  // Yes/No): 1 for Yes. tradeType is what the check's text names the order's trade type by.
  static int AskToTakeFailedOrder(HWND owner, int result, const std::string& symbol, int tradeType);
  // The trade type the check's text is asked with when the order's own does not matter.
  static constexpr int kAnyTradeType = 999;
  // Readies an order that is to become a row of a multi-order list; FALSE when it cannot be.
  BOOL PrepareOrderForList(COrder* order);
  // Readies and checks an order from elsewhere before a list takes it: 1 when the list may add it, 0 when not
  // (the user declined an order that fails its check).
  int CheckOrderBeforeAdd(COrder* order);

  CTradeBar* GetTradeBar() { return &m_tradeBar; }
  BOOL HasTradeBarWindow() const { return m_tradeBar.GetSafeHwnd() != nullptr ? TRUE : FALSE; }
  DWORD GetViewData() const { return m_viewData; }
  int GetListFlag() const { return m_listFlag; }

 protected:
  // The multi-order list views pass their own template and list flag.
  CVierEvoru(UINT templateId, int listFlag);

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnInitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  TradePaneInfo CurrentTradePane();

  CTradeBar m_tradeBar;
  int m_listFlag = 0;

 private:
  BOOL CreateTradeBar();
  LRESULT OnTradeViewCommand(WPARAM code, LPARAM argument);
  void OpenResultView(const COrder& order);
  int AskAboutFailedCheck(int result, const std::string& symbol);

  DWORD m_viewData = 0;
};

class CVierEvoruFutOpt : public CVierEvoru {
  DECLARE_DYNCREATE(CVierEvoruFutOpt, CVierEvoru)

 public:
  CVierEvoruFutOpt();
};

// Registers the order-entry views for creation by class name; the start-up path calls it.
void RegisterOrderEntryViews();
