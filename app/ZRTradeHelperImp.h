#pragma once
// The program's trade helper of the libraries and the add-on plug-ins: the trade library's accounts, settings
// and order sending, and the account manager's flags. The market-if-touched engine sends its orders through
// SendOrder from its worker thread; the helper holds no lock of its own.

#include <functional>
#include <string>
#include <vector>

#include "ext/trade/ProductSearchDlg.h"
#include "plugins/interface/ZRTradeHelper.h"

class CAccountMgr;
class COrder;

class CZRTradeHelperImp : public IZRTradeHelper {
 public:
  // accountMgr: the program's login identity manager (null: none).
  explicit CZRTradeHelperImp(std::function<CAccountMgr*()> accountMgr);
  ~CZRTradeHelperImp() override;

  // The window the trade library's dialogs belong to when the frame manager is gone; cleared before deletion.
  void SetMainWnd(CWnd* window) { mainWnd_ = window; }

  int GetConnState() override;
  unsigned GetSupportTrade() override;
  BOOL GetAccounts(std::vector<AccInfo*>* out, int flagNumber, BOOL copy) override;
  COLORREF GetTradeColor(int index) override;
  int SymbolDlgSearchStock(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name) override;
  int SymbolDlgSearchFuture(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name) override;
  int SymbolDlgSearchFutureM(CWnd* parent, void*& first, int& firstCount, void*& second, int& secondCount) override;
  int SymbolDlgSearchOption(CWnd* parent, ZRPtrArray* symbols, std::string& id, std::string& name,
                            int& kind) override;
  int SymbolDlgSearchOptionM(CWnd* parent, void*& first, int& firstCount, void*& second, int& secondCount,
                             std::string& id, int& side, void*& extra) override;
  double CalcGuaranteeMoneyFutures(std::string symbol, int kind, double price) override;
  double CalcGuaranteeMoneyFuturesM(std::string symbol, std::string& out, std::string second, int kind,
                                    double price) override;
  double CalcGuaranteeMoneyOption(std::string symbol, int offset, int side, int priceType, double price,
                                  double strike) override;
  double CalcGuaranteeMoneyOptionM(void* object, std::string symbol, int side, std::string first, std::string second,
                                   double price, int kind, int priceType) override;
  std::string ConvertNumber(const char* text, int decimals) override;
  int GetTradeBarSetting(const char* service, int deal, void* setting) override;
  double GetTableValue(int deal, const ZRTableParams* params) override;
  IZROrder* NewOrder(int flag) override;
  int CheckVolValid(IZROrder* order) override;
  std::string OrderCheckErrorString(IZROrder* order, int code, std::string text, int tradeType) override;
  int GetOrderTDate(IZROrder* order) override;
  int SendOrder(ZRPtrArray* orders, int action, CWnd* owner, int noConfirm, int special) override;
  std::string Reserved(int, int) override { return std::string(); }
  BOOL GetTradeOption(int deal, std::string name, int* out) override;
  BOOL GetSampleSymbol(int kind, std::string& out) override;
  BOOL GetSymbolTradeKind(std::string symbol, int* out) override;
  void GetQuickSymbols(std::vector<std::string>* out) override;
  BOOL IsNoConfirm(int deal) override;
  int GetAccountFlag(std::string uid, std::string key1, std::string key2, int market, int number) override;
  char GetOffsetChar(int value) override;
  int GetTradeDefaultSetting(const char* service, TradeDefaultSetting* out) override;

  // A special-order record as a new order of the trade library; null for a deal kind it does not take.
  static COrder* ConvertSpecialOrder(const ZRSpecialOrder& record);

 private:
  HWND MainHwnd() const;
  int SendSpecial(ZRPtrArray* records, int action);
  // The product search of one leg (side: the option's side, in and out) or of two.
  static int SearchOneProduct(CWnd* parent, int deal, std::string& id, std::string& name, int* side);
  int SearchTwoLegs(CWnd* parent, int deal, void*& first, int& firstCount, void*& second, int& secondCount);
  static bool FirstFuturesContract(std::string& out);
  static bool NearestOption(std::string& out);
  static double UnderlyingPrice(const std::string& target);

  std::function<CAccountMgr*()> accountMgr_;
  CWnd* mainWnd_ = nullptr;
  // The legs the last two-leg search chose: what its pointers point at, until the next one; where it starts.
  ProductPick legs_[2];
};
