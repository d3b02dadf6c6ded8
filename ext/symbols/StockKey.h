#pragma once
// A symbol's live key of the quote library: its field values (integer and text), its attributes and the
// library's information lists. Values come from a feed (the stock-data layer, or a test) through the setters.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"

// The missing integer value of every quote field.
constexpr int kMissingInt = static_cast<int>(0x80000000u);

// Information lists of CStockKey::GetInfoArray.
constexpr int kInfoSymbolCategories = 6;  // text 0 the category code in decimal, text 1 its name
constexpr int kInfoTable = 8;             // text 0 prefix, text 2 code, text 3 name

// One entry of an information list: its texts.
using CInfoEntry = std::vector<std::string>;
using CInfoArray = std::vector<CInfoEntry>;

class CStockKey {
 public:
  CStockKey() = default;
  explicit CStockKey(const CStockAttr& attr) : m_attr(attr) {}
  virtual ~CStockKey() = default;

  // The field's integer value; kMissingInt when the key has none.
  int GetField(int field) const;
  // The integer value and its text (the text set with the value, else the decimal number; empty when missing).
  int GetFieldString(int field, std::string& text, int mode) const;
  void SetField(int field, int value);
  void SetField(int field, int value, const std::string& text);
  void ClearField(int field) { m_fields.erase(field); }

  BOOL IsQuoteValid() const { return m_quoteValid; }
  void SetQuoteValid(BOOL valid) { m_quoteValid = valid; }
  double GetStockValue() const { return m_stockValue; }
  void SetStockValue(double value) { m_stockValue = value; }
  // Symbol types 7 and 8 (indices and sectors) show their value as a traded amount.
  static BOOL IsShowStockValueFieldAsVol(int symbolType);

  // Session index 0 to 3 as HHMMhhmm; kMissingInt when there is no such session.
  int GetTradeTime(int index) const;
  void SetTradeTime(int index, int hhmmhhmm);
  std::string GetExtAttrField() const { return m_extAttr; }
  void SetExtAttrField(const std::string& text) { m_extAttr = text; }
  std::string GetEMGStockTitleUnit() const { return m_attr.GetEMGStockTitleUnit(); }
  void SetEMGStockTitleUnit(const std::string& text) { m_attr.SetEMGStockTitleUnit(text); }

  const CStockAttr& GetAttr() const { return m_attr; }
  CStockAttr& GetAttr() { return m_attr; }

  // The library's information list of a type (the same for every key); empty when the feed gave none.
  CInfoArray GetInfoArray(int type) const;
  // The feed's side: replaces (or with an empty list removes) the list of a type.
  static void SetInfoArray(int type, const CInfoArray& entries);

 private:
  struct Value {
    int number = kMissingInt;
    std::string text;
    bool hasText = false;
  };
  CStockAttr m_attr;
  std::map<int, Value> m_fields;
  int m_tradeTimes[4] = {kMissingInt, kMissingInt, kMissingInt, kMissingInt};
  BOOL m_quoteValid = FALSE;
  double m_stockValue = 0;
  std::string m_extAttr;
};
