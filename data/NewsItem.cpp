/*
 * Turns the fixed-width headline records of the market-data service into items that can be
 * filtered. A record and its blocks come in through TakeRecord; the text getters cut their fields
 * out of the record on demand, and Codes does the same with the code block. Match and
 * IsInDateRange only read the item. Both code filters of Match need the blocks, so a copied item,
 * which has none, fails them.
 */
#include "data/NewsItem.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "data/NewsCriteria.h"

namespace {

// Also true for an empty text, so the callers test the length as well.
bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TrimBlanks(std::string text) {
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone ends here; its npos would make substr throw.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Some code of the item is in the sorted list.
bool AnyCodeIn(const CNewsItem& item, const std::vector<std::string>& sorted) {
  if (!item.HasCodes()) return false;
  // The search needs the list in ascending string order; in an unsorted one it can miss a code
  // that is there.
  for (const std::string& code : item.Codes())
    if (std::binary_search(sorted.begin(), sorted.end(), code)) return true;
  return false;
}

}  // namespace

// strnlen keeps the read inside the field when the text fills it and no zero follows.
std::string NewsField(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

BOOL NewsLocalTime(const std::string& date, const std::string& time, std::int64_t* out) {
  if (date.size() != 8 || !AllDigits(date)) return FALSE;
  std::tm tm{};
  tm.tm_year = std::stoi(date.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(date.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(date.substr(6, 2));
  if (time.size() == 6 && AllDigits(time)) {
    tm.tm_hour = std::stoi(time.substr(0, 2));
    tm.tm_min = std::stoi(time.substr(2, 2));
    tm.tm_sec = std::stoi(time.substr(4, 2));
  }
  // mktime rewrites tm in place, so the requested fields are kept for the comparison. For 20230230
  // it moves on to 2 March: tm_mon is 2 against the asked 1, and the result is FALSE.
  const std::tm asked = tm;
  // A negative flag lets the C library decide whether daylight saving applies. Left at 0, a summer
  // time could come back moved by an hour and fail the comparison.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // mktime moves a day or an hour outside the calendar on; such a record is not a time at all.
  if (t == static_cast<std::time_t>(-1) || tm.tm_year != asked.tm_year || tm.tm_mon != asked.tm_mon ||
      tm.tm_mday != asked.tm_mday || tm.tm_hour != asked.tm_hour || tm.tm_min != asked.tm_min ||
      tm.tm_sec != asked.tm_sec)
    return FALSE;
  if (out != nullptr) *out = static_cast<std::int64_t>(t);
  return TRUE;
}

CNewsItem::CNewsItem() { std::memset(&Record, 0, sizeof Record); }

CNewsItem::CNewsItem(const CNewsItem& other)
    : DayFlag(other.DayFlag),
      Time(other.Time),
      Key(other.Key),
      Symbols(other.Symbols),
      Categories(other.Categories),
      Record(other.Record),
      Stripe(other.Stripe) {
  Record.codeBlock = 0;
  Record.extraBlock = 0;
}

CNewsItem& CNewsItem::operator=(const CNewsItem& other) {
  if (this != &other) {
    // Going through the copy constructor applies the same rule for the blocks, and the move then
    // replaces this item's own blocks with the copy's empty ones.
    CNewsItem copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void CNewsItem::Clear() {
  Blocks = HQNewsBlocks{};
  DayFlag = 0;
  Time = 0;
  std::memset(&Record, 0, sizeof Record);
  Stripe = 1;
}

void CNewsItem::TakeRecord(HQNewsHeadline& record, HQNewsBlocks& blocks) {
  Record = record;
  Blocks = std::move(blocks);
  // A moved-from object need not be empty, so the source is reset explicitly.
  blocks = HQNewsBlocks{};
  std::memset(&record, 0, sizeof record);
}

std::string CNewsItem::ProviderCode() const { return NewsField(Record.provider, sizeof Record.provider); }
std::string CNewsItem::Date() const { return NewsField(Record.date, sizeof Record.date); }
std::string CNewsItem::TimeText() const { return NewsField(Record.time, sizeof Record.time); }
std::string CNewsItem::Headline() const { return NewsField(Record.headline, sizeof Record.headline); }

std::vector<std::string> CNewsItem::Codes() const {
  std::vector<std::string> codes;
  if (Record.codeCount <= 0) return codes;
  // The codes lie back to back in fields of HQ_NEWS_CODE_FIELD characters. The smaller of the
  // record's count and the whole fields in the block bounds the loop: a count of 5 over a block of
  // 3 fields reads 3.
  const size_t count = std::min(static_cast<size_t>(Record.codeCount), Blocks.codes.size() / HQ_NEWS_CODE_FIELD);
  for (size_t i = 0; i < count; ++i) {
    const char* field = Blocks.codes.data() + i * HQ_NEWS_CODE_FIELD;
    // A field that starts with a blank counts as unused, even when text follows.
    if (field[0] == ' ') continue;
    std::string code = TrimBlanks(NewsField(field, HQ_NEWS_CODE_FIELD));
    if (!code.empty()) codes.push_back(std::move(code));
  }
  return codes;
}

BOOL CNewsItem::Match(const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
                      const std::vector<std::string>& categoryCodes) const {
  if (criteria == nullptr) return TRUE;
  if (criteria->IsDayFlagFilterOn() && DayFlag == 0) return FALSE;
  // One selected provider with the item's code is enough; with the filter on and none selected,
  // the item is rejected.
  if (criteria->IsProviderFilterOn()) {
    const std::string code = ProviderCode();
    bool found = false;
    char entry[kNewsProviderRecordSize];
    for (int i = 0; i < criteria->GetProviderCount() && !found; ++i)
      found = criteria->IsProviderSelected(i) && criteria->GetProvider(i, entry) &&
              CNewsCriteria::ProviderCode(entry) == code;
    if (!found) return FALSE;
  }
  if (criteria->IsCategoryFilterOn() && !AnyCodeIn(*this, categoryCodes)) return FALSE;
  if (criteria->IsSymbolFilterOn() && !AnyCodeIn(*this, watchSymbols)) return FALSE;
  return TRUE;
}

BOOL CNewsItem::IsInDateRange(const CNewsCriteria* criteria, const std::string& from, const std::string& to) const {
  if (criteria == nullptr || !criteria->IsDateFilterOn() || from.empty() || to.empty()) return TRUE;
  const std::string date = Date();
  // For YYYYMMDD texts string order is calendar order, so no conversion is needed.
  return from <= date && to >= date ? TRUE : FALSE;
}
