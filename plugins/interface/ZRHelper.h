#pragma once
// The helper the maker's libraries and the add-on plug-ins reach the program's quote, symbol, formatting and
// log services through (IZRApp::GetHelper), with its four sub-helpers. Slot order matters: the libraries call
// by position. Integer results use the quote library's missing value, -2147483648, for "none".

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

// ---- the quote library's objects some helper calls take; the caller holds them ----

// A quote record: the symbol text (two leading characters, then the symbol id), its type, sub-type and decimals.
struct ZRQuoteRecord {
  std::string symbolText;
  int symbolType = 0;
  int subType = 0;
  int decimals = 0;
};

// A quote object's data: prepared before values are read by index or by row and column, then released.
class IZRQuoteData {
 public:
  virtual BOOL Prepare(int mode) = 0;
  virtual int GetValue(int index) = 0;
  virtual int GetValueAt(int row, int column) = 0;
  virtual void Release() = 0;

 protected:
  ~IZRQuoteData() = default;
};

class IZRQuoteObject {
 public:
  // The quote record (asked with 0); null when the object has none.
  virtual const ZRQuoteRecord* GetRecord(int which) = 0;
  // The object's own data; null when it has none.
  virtual IZRQuoteData* GetData() = 0;

 protected:
  ~IZRQuoteObject() = default;
};

// Turns a quote value into its text: prepared with the record and the value (it may hand back an extra word),
// then asked for the text in a radix with the record's decimals.
class IZRValueFormatter {
 public:
  virtual void Prepare(const ZRQuoteRecord* record, int value, int* extra) = 0;
  virtual std::string Format(int value, int radix, int decimals, int extra) = 0;

 protected:
  ~IZRValueFormatter() = default;
};

// ---- the sub-helpers ----

class IZRSymbleHelper {
 public:
  virtual std::string GetSymbolFullID(const char* id, const char* market, int symbolType) = 0;
  virtual std::string GetTradeSymbolName(std::string symbol, int symbolType) = 0;
  virtual int GetVolUnit(int deal, int tradeType, std::string symbol) = 0;
  virtual int GetMaxVol(int deal, int tradeType, std::string symbol, std::string secondSymbol) = 0;
  // 4 when the symbol is under disposal measures for a new order (message says why), else 0; a non-zero flag
  // asks nothing and gives 0.
  virtual int CheckDisposalStock(int flag, std::string symbol, int unused, std::string& message, unsigned option) = 0;
  virtual std::string GetVolUnitTypeString(int deal, int tradeType, std::string symbol, int value) = 0;
  virtual ~IZRSymbleHelper() = default;
};

// The trade-log ("REvoru") and the MIT-log ("ZAZarav") writers. Type 1 writes at level 128, 2 at 64
// (information), 3 at 8 (failure), any other at 256 (trace). Any thread may write; returns 1.
class IZRWTLogHelper {
 public:
  virtual int WriteLog(int type, std::string text) = 0;
  virtual ~IZRWTLogHelper() = default;
};

class IZRMITLogHelper {
 public:
  virtual int WriteLog(int type, std::string text) = 0;
  virtual ~IZRMITLogHelper() = default;
  // The market-if-touched engine's name for WriteLog.
  int Write(int type, const std::string& text) { return WriteLog(type, text); }
};

// Keys of the trade library's stock-key pool, by symbol. A symbol not in the pool gives -2147483648 unless said
// otherwise. The helper owns the pool object and deletes it as a plain object.
class IZRStockPool {
 public:
  virtual int AddPoolStockKey(std::string symbol) = 0;
  virtual int DelPoolStockKey(std::string symbol) = 0;
  virtual int GetFieldString(std::string symbol, int field, std::string& out) = 0;
  virtual int FindUpperPrice(std::string symbol, int price) = 0;
  virtual int FindUpperPrice1(std::string symbol, int price) = 0;
  virtual int FindLowerPrice(std::string symbol, int price) = 0;
  virtual int FindLowerPrice1(std::string symbol, int price) = 0;
  virtual int FindSpread(std::string symbol, int price) = 0;
  virtual int GetField(std::string symbol, int field) = 0;
  virtual int CheckUpperPrice(std::string symbol, int price) = 0;
  virtual BOOL GetPriceString(std::string symbol, int price, std::string& out, int mode) = 0;  // FALSE: not pooled
  virtual BOOL IsPooled(std::string symbol) = 0;
  virtual int GetTickField(std::string symbol, int frequency, int index, int field) = 0;
  virtual int GetTickFieldString(std::string symbol, int frequency, int position, int field, std::string& out,
                                 int mode) = 0;
  virtual int GetTickCount(std::string symbol, int frequency) = 0;  // 0 when not pooled
  virtual int GetDecimalPt(std::string symbol) = 0;                 // 0 when not pooled

 protected:
  ~IZRStockPool() = default;
};

// ---- the helper ----

class IZRHelper {
 public:
  virtual IZRSymbleHelper* GetSymbleHelper() = 0;
  virtual IZRWTLogHelper* GetWTLogHelper() = 0;
  virtual IZRMITLogHelper* GetMITLogHelper() = 0;
  virtual IZRStockPool* GetStockPool() = 0;
  // A quote value as text; "--" when it cannot be read or is not valid.
  virtual std::string FormatQuoteValue(IZRValueFormatter* formatter, int index, IZRQuoteObject* quote,
                                       IZRQuoteData* data) = 0;
  // The value at a row and column; an empty text without formatter, quote or data.
  virtual std::string FormatQuoteValue2(IZRValueFormatter* formatter, int row, int column, IZRQuoteObject* quote,
                                        IZRQuoteData* data) = 0;
  virtual std::string GetSpotID(IZRQuoteObject* quote) = 0;
  virtual bool MakeFutureMProdID(std::string first, std::string second, std::string& out) = 0;
  virtual int GetBarPriceField(IZRQuoteObject* quote, int side, int* decimals, int kind) = 0;
  // One tick up or down from a price, kept inside the day's price limits; with a mode, plain steps of 1. 0 when
  // the symbol's key cannot be had.
  virtual double StepPrice(std::string symbol, std::string mode, BOOL up, double price) = 0;
  virtual std::string GetFieldText(std::string symbol, int field) = 0;  // "--" without a key
  // "%.4f" without trailing zeros (and without the point when nothing follows it).
  virtual std::string FormatNumber(double value) = 0;
  virtual std::string GetMainUID() = 0;
  // At least one digit, at most one "-" and one "."; other characters are not checked.
  virtual BOOL IsNumber(std::string text) = 0;
  virtual BOOL ShowAnnounce(std::string url, std::string html, HWND parent) = 0;
  virtual int Reserved(int first, int second) = 0;
  virtual std::string GetTradeID(std::string symbol) = 0;
  virtual BOOL ResolveSymbol(CWnd* parent, std::string text, std::string* id, std::string* description) = 0;
  // Comparisons of prices that treat a difference under 1e-7 as none.
  virtual BOOL IsEqual(double a, double b) = 0;
  virtual BOOL IsGreaterOrEqual(double a, double b) = 0;
  virtual BOOL IsLessOrEqual(double a, double b) = 0;
  virtual ~IZRHelper() = default;

  // The names the market-if-touched engine calls: one tick of the product up (up 1) or down; an empty product
  // steps by 1.
  double GetNextTickPrice(const std::string& product, int up, double price) {
    if (product.empty()) return up != 0 ? price + 1 : price - 1;
    return StepPrice(product, std::string(), up != 0 ? TRUE : FALSE, price);
  }
  int IsAtOrAbove(double a, double b) { return IsGreaterOrEqual(a, b) ? 1 : 0; }
  int IsAtOrBelow(double a, double b) { return IsLessOrEqual(a, b) ? 1 : 0; }
};
