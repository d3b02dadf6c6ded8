#pragma once
// CTickBrokerData: one broker row of the boards' broker lists (code, names, amount and price), with the name
// lookup in the information tables, the texts a row shows and the colours of its price.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CColorSet;
class CStockAttr;
class CStockKey;

class CTickBrokerData {
 public:
  CTickBrokerData() { Clear(); }
  virtual ~CTickBrokerData() = default;

  void Clear();
  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  void Assign(const std::string& code, double value, int price);
  std::string GetCode() const { return m_code; }
  double GetValue() const { return m_value; }
  int GetPrice() const { return m_price; }
  const std::string& GetName() const { return m_name; }
  const std::string& GetShortName() const { return m_shortName; }
  const std::string& GetExtra(int which) const { return which == 0 ? m_extra2 : m_extra3; }

  // Fills the names from the information table of the row's kind (the entry whose first text is the code).
  void LookupName(const CStockKey* key, BOOL withExtras);
  // The texts the row shows, long or short (see the .cpp for the columns of each kind).
  void FormatTexts(std::vector<std::string>& texts, BOOL longForm, const CStockAttr* attr) const;
  // Text and background colours of the row's price against the key's limits and reference.
  void GetColors(const CColorSet* colours, const CStockKey* key, COLORREF& text, COLORREF& back) const;
  // The same as colour-set indexes (the colours follow from them).
  void GetColorIndexes(const CStockKey* key, int& text, int& back) const;
  std::string GetPriceText(const CStockAttr* attr) const;

 private:
  std::string m_code;
  std::string m_name;
  std::string m_shortName;
  std::string m_extra2;
  std::string m_extra3;
  double m_value = 0;
  int m_price = static_cast<int>(0x80000000u);
  int m_kind = 1;
};
