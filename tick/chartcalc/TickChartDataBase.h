#pragma once
// The root of the intraday chart calculators: the tick settings and the symbol a chart window binds them to before
// every computation. A calculator without either answers failure to every computation; it owns neither.

#include <memory>
#include <vector>

class CStockKey;
class CTickModeData;

// The benchmark symbols of a chart: keys the chart window owns, from one load of the benchmark list to the next.
using CBenchKeys = std::vector<std::unique_ptr<CStockKey>>;

class CTickChartDataBase {
 public:
  virtual ~CTickChartDataBase() = default;

  void SetData(CStockKey* key, CTickModeData* settings) {
    m_key = key;
    m_settings = settings;
  }
  CStockKey* GetKey() const { return m_key; }
  CTickModeData* GetSettings() const { return m_settings; }
  bool HasData() const { return m_key != nullptr && m_settings != nullptr; }

 protected:
  CTickModeData* m_settings = nullptr;
  CStockKey* m_key = nullptr;
};
