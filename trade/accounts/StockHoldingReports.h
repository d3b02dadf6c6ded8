#pragma once
// The four kinds of report of the stock holding view: the full report of every holding but trade type 9, the
// odd shares, the holdings of trade type 9, and a Hong Kong account's holdings.

#include "trade/accounts/StockHoldingReportInterface.h"

class CStockHoldingTT3Report : public CStockHoldingReportInterface {
 public:
  CStockHoldingTT3Report() : CStockHoldingReportInterface(1) {}
  bool SetupHeader() override;
  void SetFullColumns(bool full) override;
  void AddHoldingRow(const std::shared_ptr<COrder>& order) override;
};

class CStockHoldingTT1Report : public CStockHoldingReportInterface {
 public:
  CStockHoldingTT1Report() : CStockHoldingReportInterface(2) {}
  bool SetupHeader() override;
  void AddHoldingRow(const std::shared_ptr<COrder>& order) override;
};

class CStockHoldingTT9Report : public CStockHoldingReportInterface {
 public:
  CStockHoldingTT9Report() : CStockHoldingReportInterface(3) {}
  bool SetupHeader() override;
  void SetFullColumns(bool full) override;
  void AddHoldingRow(const std::shared_ptr<COrder>& order) override;
};

class CStockHoldingHKReport : public CStockHoldingReportInterface {
 public:
  CStockHoldingHKReport() : CStockHoldingReportInterface(4) {}
  bool SetupHeader() override;
  void SetFullColumns(bool full) override;
  void AddHoldingRow(const std::shared_ptr<COrder>& order) override;
};
