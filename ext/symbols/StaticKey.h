#pragma once
// A look-up of a symbol by its id in the quote library, without a live key: known ids answer their attributes.

#include <string>

#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"

class CStaticKey {
 public:
  explicit CStaticKey(const std::string& id);

  // Field 1 (the id) and field 110 (the symbol type): the value with its text when the symbol is known, else
  // the missing value (-2147483648) and no text.
  int GetFieldString(int field, std::string& text) const;
  // The decimals the symbol's prices are scaled by (0 for an unknown symbol), and the tick size at a price with
  // the decimals a price there shows written to *digits, as the symbol's attributes give them.
  int GetDecimalPt() const { return m_known ? m_attr.GetDecimalPt() : 0; }
  int FindSpread(int price, int* digits) const { return m_attr.FindSpread(price, digits); }
  std::string GetExtAttrField() const;
  BOOL IsKnown() const { return m_known; }
  const CStockAttr& GetAttr() const { return m_attr; }

  // The feed's side: makes a symbol known (with its extended attribute text), or forgets every symbol.
  static void Register(const CStockAttr& attr, const std::string& extAttr = std::string());
  static void ClearAll();

 private:
  CStockAttr m_attr;
  std::string m_extAttr;
  BOOL m_known = FALSE;
};
