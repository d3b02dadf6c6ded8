#pragma once
// The options of one class and contract month: ascending by strike, the call and the put of a strike next to
// each other (call first). The list points at contracts its class owns.

#include <string>
#include <vector>

class CSymbolInfoFutOpt;

class COptSymbolList {
 public:
  COptSymbolList(int year, int month, std::string series) : m_nYear(year), m_nMonth(month), m_strSeries(std::move(series)) {}

  // Puts the option at its place: after every strike below it, a call before the put of its strike.
  void Insert(CSymbolInfoFutOpt* option);
  // The option of a strike (a number, or the exchange's text read as one) and kind; with a year and month, only
  // when the list is of that month. Null when the list has none.
  CSymbolInfoFutOpt* GetOptSymbolInfo(double strike, int call) const;
  CSymbolInfoFutOpt* GetOptSymbolInfo(const std::string& strike, int call) const;
  CSymbolInfoFutOpt* GetOptSymbolInfo(double strike, int year, int month, int call) const;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  CSymbolInfoFutOpt* GetAt(int index) const;
  const std::vector<CSymbolInfoFutOpt*>& Items() const { return m_items; }
  int GetYear() const { return m_nYear; }
  int GetMonth() const { return m_nMonth; }
  const std::string& GetSeries() const { return m_strSeries; }

 private:
  int m_nYear;
  int m_nMonth;
  std::string m_strSeries;
  std::vector<CSymbolInfoFutOpt*> m_items;
};
