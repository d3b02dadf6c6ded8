#pragma once
// The program's helper of the libraries and the add-on plug-ins: quote, symbol and formatting services over
// the quote and trade libraries, and its four sub-helpers, which it owns. The application interface object
// makes it at start-up.

#include <memory>
#include <string>

#include "plugins/interface/ZRHelper.h"

class CZRSymbleHelperImp;
class CZRWTLogImp;
class CZRMITLogImp;
class CZRStockPool;

class CZRHelperImp : public IZRHelper {
 public:
  CZRHelperImp();
  ~CZRHelperImp() override;

  // Makes the four sub-helpers (none is kept when one cannot be made); 1.
  int CreateSubHelpers();
  void DeleteSubHelpers();
  // The version the add-on trade plug-in reports, and the check against the version the trade service asks
  // for: a notice when the add-on is older (forced: every time, 1; optional: once a run, 0). 0 when no notice
  // is due.
  void SetAddonVersion(double version) { addonVersion_ = version; }
  double GetAddonVersion() const { return addonVersion_; }
  BOOL CheckAddonVersion(HWND parent);

  IZRSymbleHelper* GetSymbleHelper() override;
  IZRWTLogHelper* GetWTLogHelper() override;
  IZRMITLogHelper* GetMITLogHelper() override;
  IZRStockPool* GetStockPool() override;
  std::string FormatQuoteValue(IZRValueFormatter* formatter, int index, IZRQuoteObject* quote,
                               IZRQuoteData* data) override;
  std::string FormatQuoteValue2(IZRValueFormatter* formatter, int row, int column, IZRQuoteObject* quote,
                                IZRQuoteData* data) override;
  std::string GetSpotID(IZRQuoteObject* quote) override;
  bool MakeFutureMProdID(std::string first, std::string second, std::string& out) override;
  int GetBarPriceField(IZRQuoteObject* quote, int side, int* decimals, int kind) override;
  double StepPrice(std::string symbol, std::string mode, BOOL up, double price) override;
  std::string GetFieldText(std::string symbol, int field) override;
  std::string FormatNumber(double value) override;
  std::string GetMainUID() override;
  BOOL IsNumber(std::string text) override;
  BOOL ShowAnnounce(std::string url, std::string html, HWND parent) override;
  int Reserved(int, int) override { return 1; }
  std::string GetTradeID(std::string symbol) override;
  BOOL ResolveSymbol(CWnd* parent, std::string text, std::string* id, std::string* description) override;
  BOOL IsEqual(double a, double b) override;
  BOOL IsGreaterOrEqual(double a, double b) override;
  BOOL IsLessOrEqual(double a, double b) override;

 private:
  std::unique_ptr<CZRSymbleHelperImp> symbols_;
  std::unique_ptr<CZRWTLogImp> wtLog_;
  std::unique_ptr<CZRMITLogImp> mitLog_;
  std::unique_ptr<CZRStockPool> stockPool_;
  double addonVersion_ = 0;
  int announced_ = 0;  // the optional notice was shown this run
};
