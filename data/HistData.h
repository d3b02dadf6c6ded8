#pragma once
// One history data set of a chart: an array of records of one of seven kinds (bars, ticks or the analysis
// record shapes) with the counts that place the visible range, the leading and the trailing entries in it. Copies
// share the array; the set dates the entries beyond the fetched bars and refreshes its last record from the
// symbol's instant values.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/WinTypes.h"

class CTAStockKey;

// Record kinds and their sizes: a bar (48 bytes), a tick (32) and the analysis records of 1 to 4 values (16 to
// 40) and the bare date (4). The first 32-bit field of every record is its date as yyyymmdd.
constexpr int kHistKindBar = 0;
constexpr int kHistKindTick = 1;
constexpr int kHistKindTA1 = 2;
constexpr int kHistKindTA2 = 3;
constexpr int kHistKindTA3 = 4;
constexpr int kHistKindTA4 = 5;
constexpr int kHistKindTA = 6;
constexpr int kHistKindCount = 7;

class CHistData {
 public:
  // Allocates capacity records, zero-filled; copies capacity records from source when it is not null (the
  // source stays the caller's). Then dates the projected bars.
  CHistData(int dataId, std::string param, int kind, int total, int count, int start, int forward, int trail,
            const void* source);
  CHistData(const CHistData& other) = default;
  CHistData& operator=(CHistData other) {
    Swap(other);
    return *this;
  }
  virtual ~CHistData() = default;
  void Swap(CHistData& other);

  // The set's array (null for a kind outside 0 to 6) and the address of one record.
  void* GetDataArray() const { return m_data.get(); }
  void* GetItem(int index) const;

  int GetDataID() const { return m_dataId; }
  std::string GetParamText() const { return m_param; }
  int GetKind() const { return m_kind; }
  int GetTotal() const { return m_total; }
  int GetCount() const { return m_count; }
  int GetStart() const { return m_start; }
  int GetForward() const { return m_forward; }
  int GetTrail() const { return m_trail; }
  int GetEnd() const { return m_start + m_count; }
  int GetFilledCount() const { return CalcFilledCount(m_count, m_start, m_trail); }
  int GetProjectedCount() const { return m_start + m_count + m_forward; }
  int GetCapacity() const { return CalcCapacity(m_total, m_count, m_start, m_trail); }
  int GetElementSize() const { return ElementSize(m_kind); }
  static int ElementSize(int kind);

  static int CalcCapacity(int total, int count, int start, int trail);
  static int CalcFilledCount(int count, int start, int trail) { return count + start + trail; }
  // New counts on the same array (the caller checked that the capacity stays), then the dates again.
  void SetCounts(int total, int count, int start, int forward, int trail);

  // Refreshes the last filled record from the key's instant values (daily and longer charts).
  BOOL UpdateInstant(const CTAStockKey* key, int frequency);
  // Asks the quote library for the minute-tick analysis data of the set's data id (intraday charts).
  BOOL RequestMinTickData(CTAStockKey* key, int frequency);
  // The type code and two fields of data id 11 for a symbol type.
  static void GetMinTickFields(int symbolType, int& typeCode, int& field1, int& field2);

 private:
  void ProjectBarDates();

  int m_dataId = 0;
  std::string m_param;
  int m_kind = 0;
  int m_total = 0;
  int m_count = 0;
  int m_start = 0;
  int m_forward = 0;
  int m_trail = 0;
  std::shared_ptr<std::uint8_t[]> m_data;  // only the array of the set's own kind exists
};
