#pragma once
// The quote library's key for technical analysis: the instant values of the analysis data of a symbol (written
// into the caller's last history record), its last history record of a data type, and the minute-tick data
// requests of the charts. The feed (or a test) supplies the values.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"

// The analysis record shapes: a date (yyyymmdd) and 1 to 4 values.
#pragma pack(push, 4)
struct TAData_1 {
  std::int32_t date;
  std::int32_t reserved;
  double value[1];
};
struct TAData_2 {
  std::int32_t date;
  std::int32_t reserved;
  double value[2];
};
struct TAData_3 {
  std::int32_t date;
  std::int32_t reserved;
  double value[3];
};
struct TAData_4 {
  std::int32_t date;
  std::int32_t reserved;
  double value[4];
};
#pragma pack(pop)
static_assert(sizeof(TAData_1) == 16 && sizeof(TAData_2) == 24 && sizeof(TAData_3) == 32 && sizeof(TAData_4) == 40);

// A minute-tick request as the library received it.
struct MinTickRequest {
  int dataId = 0;
  int typeCode = 0;
  std::vector<int> fields;
  int frequency = 0;
};

class CTAStockKey : public CStockKey {
 public:
  using CStockKey::CStockKey;

  // The instant getters: each fills the record's values (the date is the caller's) and returns 1, or 0 when
  // the key has no instant value of that data type. A key's instant values are the ones handed to it
  // (SetInstant), else the data service's of its symbol (the store's, which the feed keeps).
  // The opening bid and ask's data type, and the number its open form (the market less two of its parts, the
  // service's text "1") goes by among the instant values.
  static constexpr int kOpenBidAskId = 13;
  static constexpr int kOpenBidAskNetId = 1013;

  int GetInstant_InOut(void* record, int dataId) const { return Fill(dataId, record); }
  // The day's opening bid and ask: the service's value when it gave one (type 13, or 1013 for the open form), else,
  // for the whole market (open FALSE) of the types with an opening series (tick set 8), fields 40 and 42 of its
  // newest entry, once the key took that set.
  int GetInstant_OpenBidAsk(void* record, BOOL open) const;
  // The tick set that carries a symbol type's opening bid and ask: 8 for types 1, 3, 16, 23 and 24, the order
  // totals' 2 for types 2, 4, 6, 9, 11 and 20, none (-1) for the others.
  static int GetOpeningTickSet(int symbolType);
  // The same for any key: a chart key's own answer, the ticks of a plain key (the panes keep plain keys).
  static int InstantOpenBidAskOf(const CStockKey& key, void* record, BOOL open);
  int GetInstant_BidAsk(void* record) const { return Fill(14, record); }
  int GetInstant_AvgBidAsk(void* record) const { return Fill(15, record); }
  int GetInstant_AvgTrade(void* record) const { return Fill(16, record); }
  int GetInstant_OI(void* record) const { return Fill(22, record); }
  int GetInstant_BasDif(void* record) const { return Fill(23, record); }
  int GetInstant_InnerValue(void* record) const { return Fill(24, record); }
  int GetInstant_TimeValue(void* record) const { return Fill(28, record); }
  int GetInstant_Volatility(void* record) const { return Fill(29, record); }
  int GetInstant_Delta(void* record) const { return Fill(30, record); }
  int GetInstant_Gamma(void* record) const { return Fill(31, record); }
  int GetInstant_Theta(void* record) const { return Fill(32, record); }
  int GetInstant_Vega(void* record) const { return Fill(33, record); }
  int GetInstant_Rho(void* record) const { return Fill(34, record); }
  int GetInstant_TheoryPrice(void* record) const { return Fill(35, record); }
  int GetInstant_ProbVolatility(void* record) const { return Fill(36, record); }
  int GetInstant_VolatilityImply(void* record) const { return Fill(37, record); }
  int GetInstant_ProbVolatilityImply(void* record) const { return Fill(38, record); }
  int GetInstant_RatioVol(void* record) const { return Fill(39, record); }
  int GetInstant_OIPC(void* record) const { return Fill(40, record); }
  int GetInstant_StockValue(void* record) const { return Fill(59, record); }

  using CStockKey::GetNewTAData;
  // The last history record of a data type at a frequency (one TAData_1); FALSE when there is none.
  BOOL GetNewTAData(int dataId, int frequency, const std::string& param, int from, int count, TAData_1* result,
                    int* resultCount, int flag) const;
  // The date up to which the server acknowledged the history of a frequency: the one the feed set, else the
  // newest history bar's (19700101 without bars); 0 for a key bound to no symbol.
  int GetHistAckDate(int frequency) const;
  // Brings the key's minute series of the day up to the store's; FALSE for a key that is not bound.
  BOOL UpdateMinTickData(int frequency);
  // Today's bars of a minute frequency from the key's minute series: the service's own lengths dated by their
  // end, the others by their start (seconds of the day); the number handed over.
  int GetMinTickData(int frequency, CLibArray<MinTickRecord>& out) const;
  // Asks the library to build the minute-tick analysis data; the request is kept (GetLastMinTickRequest).
  void GetNewTAMinTickData(int dataId, int typeCode, const int* fields, int count, int frequency);
  const MinTickRequest& GetLastMinTickRequest() const { return m_lastRequest; }

  // ---- the feed's side ----
  // The instant values of a data type this key alone answers (1013 is the open form of type 13), before the
  // service's; an empty list removes them.
  void SetInstant(int dataId, const std::vector<double>& values);
  void SetLastHistory(int dataId, int date, double value) { m_history[dataId] = {date, value}; }
  void SetHistAckDate(int date) { m_ackDate = date; }

 private:
  static constexpr int kOpeningOwnSet = 8;
  static constexpr int kOpeningOrderTotalsSet = 2;
  int Fill(int dataId, void* record) const;
  static int FillValues(int dataId, const std::vector<double>& values, void* record);
  // The data service's instant values of the key's symbol into the record; 0 when the store holds none.
  static int FillFromService(const CStockKey& key, int dataId, void* record);
  // The whole market's opening from a key's ticks into the record's two values; 0 when the key holds none.
  static int OpeningFromTicks(const CStockKey& key, void* record);

  std::map<int, std::vector<double>> m_instant;
  std::map<int, std::pair<int, double>> m_history;
  int m_ackDate = 0;
  MinTickRequest m_lastRequest;
};
