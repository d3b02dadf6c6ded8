/*
 * Sizes, fills and refreshes the record array behind a chart's history set. The constructor and
 * SetCounts both end by dating the projected bars, so the counts have to be in place before that
 * step. Every index goes through GetItem, which tests it against the capacity worked out from the
 * current counts. UpdateInstant picks a getter by data id, lets it write to a local record and
 * copies the result back in one step. RequestMinTickData uses the same id to choose the fields it
 * asks the key for.
 */
#include "data/HistData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/core/Time.h"

namespace {

// Indexed by record kind, so the order has to follow the kHistKind constants: kind 3
// (kHistKindTA2) gives 24 bytes.
constexpr int kElementSizes[kHistKindCount] = {48, 32, 16, 24, 32, 40, 4};
constexpr int kStockValueId = 59;

// The instant getter of a data id and the bytes a failed getter zeroes (0: the record is kept).
struct InstantRule {
  int dataId;
  int (CTAStockKey::*getter)(void*) const;
  int zeroBytes;
};

// Ids 11, 12 and 13 are absent because their getters take an extra argument; UpdateInstant handles
// them in its switch.
const InstantRule kRules[] = {
    {14, &CTAStockKey::GetInstant_BidAsk, 32},          {15, &CTAStockKey::GetInstant_AvgBidAsk, 24},
    {16, &CTAStockKey::GetInstant_AvgTrade, 16},        {22, &CTAStockKey::GetInstant_OI, 16},
    {23, &CTAStockKey::GetInstant_BasDif, 16},          {24, &CTAStockKey::GetInstant_InnerValue, 16},
    {28, &CTAStockKey::GetInstant_TimeValue, 16},       {29, &CTAStockKey::GetInstant_Volatility, 0},
    {30, &CTAStockKey::GetInstant_Delta, 16},           {31, &CTAStockKey::GetInstant_Gamma, 16},
    {32, &CTAStockKey::GetInstant_Theta, 16},           {33, &CTAStockKey::GetInstant_Vega, 16},
    {34, &CTAStockKey::GetInstant_Rho, 16},             {35, &CTAStockKey::GetInstant_TheoryPrice, 16},
    {36, &CTAStockKey::GetInstant_ProbVolatility, 16},  {37, &CTAStockKey::GetInstant_VolatilityImply, 0},
    {38, &CTAStockKey::GetInstant_ProbVolatilityImply, 16}, {39, &CTAStockKey::GetInstant_RatioVol, 16},
    {40, &CTAStockKey::GetInstant_OIPC, 16},            {kStockValueId, &CTAStockKey::GetInstant_StockValue, 16},
};

// Packs the date as yyyymmdd so that dates compare as plain integers: 7 March 2024 becomes
// 20240307.
int LocalDate(std::time_t seconds) {
  const CTime time(seconds);
  return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

}  // namespace

int CHistData::ElementSize(int kind) { return kind >= 0 && kind < kHistKindCount ? kElementSizes[kind] : 0; }

// The room after the counted records is the larger of the uncounted rest and the trailing entries.
// With total 500, count 300, start 10 and trail 5 it is 300 + 200 + 10 = 510; with total 300 it is
// 300 + 5 + 10 = 315. The filled count therefore fits in the capacity.
int CHistData::CalcCapacity(int total, int count, int start, int trail) {
  return count + std::max(total - count, trail) + start;
}

CHistData::CHistData(int dataId, std::string param, int kind, int total, int count, int start, int forward,
                     int trail, const void* source)
    : m_dataId(dataId), m_param(std::move(param)), m_kind(kind), m_total(total), m_count(count), m_start(start),
      m_forward(forward), m_trail(trail) {
  const int size = ElementSize(kind);
  // Negative counts could give a negative capacity, which would turn into a huge size once cast to
  // size_t.
  const int capacity = std::max(0, GetCapacity());
  if (size > 0) {
    const size_t bytes = static_cast<size_t>(capacity) * size;
    // At least one byte is allocated, so a known kind has a non-null array even at capacity 0. The
    // trailing parentheses zero the memory.
    m_data = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[std::max<size_t>(bytes, 1)]());
    // Reads the full capacity from source, not just the filled part: 510 bars mean 510 * 48 =
    // 24480 bytes.
    if (source != nullptr && bytes > 0) std::memcpy(m_data.get(), source, bytes);
  }
  ProjectBarDates();
}

// Assignment is built on this swap, so a field added to the class must be added here too or
// assignment would lose it.
void CHistData::Swap(CHistData& other) {
  std::swap(m_dataId, other.m_dataId);
  std::swap(m_param, other.m_param);
  std::swap(m_kind, other.m_kind);
  std::swap(m_total, other.m_total);
  std::swap(m_count, other.m_count);
  std::swap(m_start, other.m_start);
  std::swap(m_forward, other.m_forward);
  std::swap(m_trail, other.m_trail);
  std::swap(m_data, other.m_data);
}

void* CHistData::GetItem(int index) const {
  if (!m_data || index < 0 || index >= GetCapacity()) return nullptr;
  return m_data.get() + static_cast<size_t>(index) * GetElementSize();
}

// Copies share the array but keep their own counts, so a copy sees the newly written dates while
// its counts stay as they were.
void CHistData::SetCounts(int total, int count, int start, int forward, int trail) {
  m_total = total;
  m_count = count;
  m_start = start;
  m_forward = forward;
  m_trail = trail;
  ProjectBarDates();
}

// The bars beyond the fetched ones get the calendar days after the last fetched bar (weekends included), in
// both date fields; nothing is written at or beyond the capacity.
void CHistData::ProjectBarDates() {
  // Projected entries exist past the filled ones only when forward exceeds trail, since both
  // counts start from the same start + count.
  if (m_kind != kHistKindBar || !m_data || m_forward <= m_trail) return;
  const int filled = GetFilledCount();
  const int capacity = GetCapacity();
  if (filled <= 0 || filled > capacity) return;
  std::int32_t last = 0;
  std::memcpy(&last, GetItem(filled - 1), sizeof(last));
  if (last == kMissingValue || last <= 0) return;
  CTime day(last / 10000, last / 100 % 100, last % 100, 0, 0, 0);
  // With start 10, count 300, trail 5 and forward 8, records 315 to 317 are dated, counting on
  // from record 314.
  const int end = std::min(GetProjectedCount(), capacity);
  for (int i = filled; i < end; ++i) {
    // Stepping the calendar fields (not adding 86400 s) keeps a daylight-saving day on its own date.
    day = CTime(day.GetYear(), day.GetMonth(), day.GetDay() + 1, 0, 0, 0);
    // The day passed above can lie past the month's end, so this relies on CTime carrying it over:
    // 20240131 is followed by 20240201.
    const std::int32_t date = day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay();
    auto* record = static_cast<std::uint8_t*>(GetItem(i));
    std::memcpy(record, &date, sizeof(date));
    std::memcpy(record + 4, &date, sizeof(date));
  }
}

// TRUE also covers the cases with nothing to refresh: an empty set, a zero tick index or a data id
// without a getter. FALSE means that the key is null or its quote is not valid, or that the record
// has no address.
BOOL CHistData::UpdateInstant(const CTAStockKey* key, int frequency) {
  const int last = GetFilledCount() - 1;
  if (last < 0 || last >= GetCapacity()) return TRUE;
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  if (key->GetTickCurrentIndex(1) == 0) return TRUE;
  void* item = GetItem(last);
  if (item == nullptr) return FALSE;
  // The getters and the correction below work on a copy as large as the largest record shape, so a set whose
  // records are smaller than its data type's shape is never written past.
  TAData_4 work{};
  // Bytes of a record beyond the size of work are neither read nor written, so they keep their old
  // content.
  const size_t itemSize = std::min<size_t>(static_cast<size_t>(GetElementSize()), sizeof work);
  std::memcpy(&work, item, itemSize);
  void* record = &work;
  int got = 0;
  int zeroBytes = 0;
  switch (m_dataId) {
    case 11:
    case 12:
      got = key->GetInstant_InOut(record, m_dataId);
      zeroBytes = 24;
      break;
    case 13:
      // The parameter text is read as a number: "1" passes true, "0" passes false.
      got = key->GetInstant_OpenBidAsk(record, std::atoi(m_param.c_str()) != 0);
      zeroBytes = 24;
      break;
    default: {
      const InstantRule* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                             [this](const InstantRule& r) { return r.dataId == m_dataId; });
      // Returning here skips the copy back, so the stored record stays untouched.
      if (rule == std::end(kRules)) return TRUE;
      got = (key->*(rule->getter))(record);
      zeroBytes = rule->zeroBytes;
      break;
    }
  }
  // Zeroing starts at the record's first byte, so the date is cleared with the values. With
  // zeroBytes 0, as for ids 29 and 37, the copy goes back without being cleared.
  if (got == 0) {
    if (zeroBytes > 0) std::memset(record, 0, static_cast<size_t>(zeroBytes));
  } else if (m_dataId == kStockValueId && frequency > 8 && frequency != 11) {
    // The day's value of the stock-value series is the server's history value plus what today added, once the
    // server's history lags today (longer frequencies than daily, and not frequency 11).
    const int quoteTime = key->GetField(kFieldQuoteTime);
    const int today = quoteTime != kMissingValue && quoteTime > 0 ? LocalDate(quoteTime) : 0;
    TAData_1 history{};
    int count = 0;
    if (today > 0 && key->GetNewTAData(kStockValueId, frequency, std::string(), -1, 1, &history, &count, 1) &&
        history.date > 0 && history.value[0] != kMissingDouble) {
      const int ack = key->GetHistAckDate(frequency);
      if (ack > 0 && history.date < today) {
        work.date = history.date;
        // With a history value of 500 and an instant value of 20, the result is 500 if the
        // acknowledged date is today and 520 otherwise. The record takes the history's date in
        // both cases.
        work.value[0] = ack == today ? history.value[0] : work.value[0] + history.value[0];
      }
    }
  }
  std::memcpy(item, &work, itemSize);
  return TRUE;
}

BOOL CHistData::RequestMinTickData(CTAStockKey* key, int frequency) {
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  int typeCode = 0;
  std::vector<int> fields;
  switch (m_dataId) {
    case 11: {
      int a = 0, b = 0;
      // The type code and both fields depend on the symbol type here; the other ids use fixed
      // ones.
      GetMinTickFields(key->GetAttr().GetSymbolType(), typeCode, a, b);
      fields = {a, b};
      break;
    }
    case 14:
      typeCode = 2, fields = {kTickFieldBidOrderVolume, kTickFieldAskOrderVolume, kTickFieldTradedTotal};
      break;
    case 15:
      typeCode = 2, fields = {kFieldBidAverageOrder, kFieldAskAverageOrder};
      break;
    case 16:
      typeCode = 2, fields = {kFieldTradeAverage};
      break;
    case 17:
      typeCode = 6, fields = {kBoardFieldBidVolume, kBoardFieldAskVolume};
      break;
    case 18:
      typeCode = 6, fields = {kBoardFieldBidCount, kBoardFieldAskCount};
      break;
    case 19:
      typeCode = 7, fields = {kFieldBidOrderCount, kFieldAskOrderCount};
      break;
    case 23:
      typeCode = 1, fields = {kTickFieldBasis};
      break;
    default:
      return FALSE;
  }
  // TRUE tells the caller that the request was made, not that data has arrived. The field list
  // lives only until this method returns.
  key->GetNewTAMinTickData(m_dataId, typeCode, fields.data(), static_cast<int>(fields.size()), frequency);
  return TRUE;
}

// Symbol type 3, for example, gives type code 4 with fields 15 and 14, in that order. A type
// outside 1 to 4 gives three zeros, which RequestMinTickData passes on unchanged.
void CHistData::GetMinTickFields(int symbolType, int& typeCode, int& field1, int& field2) {
  if (symbolType == 1) {
    typeCode = 1, field1 = 51, field2 = 53;
  } else if (symbolType >= 2 && symbolType <= 4) {
    typeCode = 4, field1 = 15, field2 = 14;
  } else {
    typeCode = 0, field1 = 0, field2 = 0;
  }
}
