#pragma once
// What a quote cell reads besides the symbol key: the table's symbol list (ids by row) and, when the table keeps
// one, its quote data buffer (values, texts, flags and the bar columns' bounds). The stock-data layer's lists and
// buffers implement them.

#include <string>

#include "platform/core/WinTypes.h"

class IQuoteSymbolList {
 public:
  virtual ~IQuoteSymbolList() = default;
  // The symbol id of a row; FALSE outside the list.
  virtual BOOL GetSymbolIDBuf(int row, std::string& id) const = 0;
};

class IQuoteDataBuf {
 public:
  virtual ~IQuoteDataBuf() = default;
  // The value of a field of a row (the smallest 32-bit integer when missing) and its text.
  virtual int GetFieldValue(int row, int field, std::string& text) const = 0;
  virtual int GetFieldFlag(int row, int field) const = 0;
  virtual int GetFieldState(int row, int field) const = 0;
  // Bounds of the range-bar column (field 161) and of the scale-bar column (field 160).
  virtual void GetRangeBounds(int& low, int& high) const = 0;
  virtual void GetScaleBounds(int& low, int& high) const = 0;
};
