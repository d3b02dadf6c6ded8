#pragma once
// CNewsItem: one headline of the news store and of the news windows' arrays. The store's item holds the
// headline record with its code and extra blocks beside it; a copy (what arrays hold) never holds the blocks.

#include <cstdint>
#include <string>
#include <vector>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CNewsCriteria;

class CNewsItem {
 public:
  CNewsItem();
  // Every field but the blocks: the copy's record says it holds none (the count fields stay).
  CNewsItem(const CNewsItem& other);
  CNewsItem& operator=(const CNewsItem& other);
  CNewsItem(CNewsItem&&) = default;
  CNewsItem& operator=(CNewsItem&&) = default;

  // Releases the blocks, zeroes DayFlag, Time and Record and sets Stripe to 1; the texts stay.
  void Clear();
  // Takes a record and its blocks; the source record is zeroed so nothing is held twice.
  void TakeRecord(HQNewsHeadline& record, HQNewsBlocks& blocks);

  std::string ProviderCode() const;
  std::string Date() const;
  std::string TimeText() const;
  std::string Headline() const;
  int NewsID() const { return Record.newsId; }
  // The non-empty codes of the code block, blanks trimmed, in order.
  std::vector<std::string> Codes() const;
  BOOL HasCodes() const { return Record.codeCount > 0 && Record.codeBlock != 0 && !Blocks.codes.empty(); }

  // The filter of the criteria over the sorted watch symbols and category codes; every item passes without one.
  BOOL Match(const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
             const std::vector<std::string>& categoryCodes) const;
  // Passes unless the date filter is on and both texts are given; then from <= Date <= to.
  BOOL IsInDateRange(const CNewsCriteria* criteria, const std::string& from, const std::string& to) const;

  std::uint32_t DayFlag = 0;
  std::int64_t Time = 0;  // local time of Date and Time, seconds since the epoch
  std::string Key;         // "provider,date,NewsID"
  std::string Symbols;     // comma-separated symbol codes (filled by the arrays)
  std::string Categories;  // comma-separated category codes (filled by the arrays)
  HQNewsHeadline Record{};
  HQNewsBlocks Blocks;     // held beside the record by the store's item only
  BYTE Stripe = 1;
};

// A record's fixed text field as a text (up to its zero or the field's end).
std::string NewsField(const char* field, size_t size);
// The local time of an eight-digit date and a six-digit time (another time length counts as 00:00:00); FALSE
// for a date that is not eight digits or a date or time outside the calendar.
BOOL NewsLocalTime(const std::string& date, const std::string& time, std::int64_t* out);
