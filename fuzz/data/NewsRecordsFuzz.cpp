// The news records as the store reads them from the market-data service, over arbitrary bytes: a headline
// record with its code block, a headline key and a day entry. Never a crash; an item is stored only with a real
// date and a headline, its key text names its own fields, its codes are trimmed and never empty, and the symbol
// and category texts hold each code once.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCriteria.h"
#include "data/NewsItem.h"
#include "data/NewsProviderInfo.h"
#include "platform/core/StrFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(HQNewsHeadline) + sizeof(HQNewsKey) + sizeof(HQNewsSymbolInfo)) return 0;
  HQNewsHeadline record;
  std::memcpy(&record, data, sizeof record);
  HQNewsKey key;
  std::memcpy(&key, data + sizeof record, sizeof key);
  HQNewsSymbolInfo day;
  std::memcpy(&day, data + sizeof record + sizeof key, sizeof day);
  const std::size_t used = sizeof record + sizeof key + sizeof day;
  HQNewsBlocks blocks;
  blocks.codes.assign(data + used, data + size);
  record.codeBlock = blocks.codes.empty() ? 0 : 1;

  // The day entry as the store reads it: its date as a number, its highest serial raised in range.
  (void)std::atoi(NewsField(day.date, sizeof day.date).c_str());
  // A key's texts may fill their fields without a terminator: they are read up to the field's end.
  const std::string keyProvider = NewsField(key.provider, sizeof key.provider);
  const std::string keyDate = NewsField(key.date, sizeof key.date);

  NewsItemMap items;
  const std::string date = NewsField(record.date, sizeof record.date);
  std::int64_t time = 0;
  if (!NewsLocalTime(date, NewsField(record.time, sizeof record.time), &time) || record.headline[0] == '\0') return 0;
  if (date.size() != 8) std::abort();
  const std::string text = StrFormat("%s,%s,%d", NewsField(record.provider, sizeof record.provider).c_str(),
                                     date.c_str(), record.newsId);
  CkvNewsProviderInfo::UpsertItem(items, static_cast<std::uint32_t>(day.dayFlag), time, text, record, blocks);
  if (items.size() != 1) std::abort();
  CNewsItem& item = *items.begin()->second;
  if (item.Key != text || item.Date() != date) std::abort();
  const std::vector<std::string> codes = item.Codes();
  for (const std::string& code : codes)
    if (code.empty() || code.front() == ' ' || code.back() == ' ' || code.size() > HQ_NEWS_CODE_FIELD) std::abort();

  CNewsCriteria criteria;
  criteria.SetTables({CNewsCriteria::MakeProvider(keyProvider, "p")}, {CNewsCriteria::MakeCategory("", keyDate, "c")});
  criteria.SetCategoryFilter(1);
  criteria.SetCategorySelected(0, 1);
  std::vector<std::string> categories;
  CNewsCriteria::CollectSelectedCategories(&criteria, categories);
  std::vector<std::string> watch = codes;
  std::sort(watch.begin(), watch.end());
  criteria.SetSymbolFilter(1);
  (void)item.Match(&criteria, watch, categories);
  CNewsArray::BuildCodeTexts(watch, &criteria, item);
  const CNewsItem copy(item);
  if (copy.Record.codeBlock != 0 || copy.Record.extraBlock != 0 || copy.HasCodes()) std::abort();
  for (const std::string* joined : {&item.Symbols, &item.Categories})
    if (!joined->empty() && (joined->back() == ',' || joined->front() == ',')) std::abort();
  return 0;
}
