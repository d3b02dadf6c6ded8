#pragma once
// A look-up of a symbol by its id in the quote library, without a live key: known ids answer their attributes.

#include <string>

#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"

class CStaticKey {
 public:
  explicit CStaticKey(const std::string& id);

  // Field 1 (the id): 0 with the id text when the symbol is known, else the missing value (-2147483648).
  int GetFieldString(int field, std::string& text) const;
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
