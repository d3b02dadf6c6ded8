#include "ext/marketdata/HQNews.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/TextCompare.h"
#include "sim/market/SimNewsSources.h"

using hqlib::Fails;
using hqlib::Lib;

namespace {

constexpr size_t kProviderCodeField = 7;

struct DayHandle {
  int provider = 0;
  int date = 0;
};

struct StockQuery {
  std::string symbol;
  int date = 0;
  int days = 0;
  bool cleared = false;
};

// The handles the service gave out; each is the address of its own entry, checked against the table before use.
struct Handles {
  std::mutex mutex;
  std::set<DayHandle*> days;
  std::set<StockQuery*> queries;
};
Handles& H() {
  static Handles handles;
  return handles;
}

std::string EntryCode(const char* entry) {
  return entry == nullptr ? std::string() : std::string(entry, strnlen(entry, kProviderCodeField));
}

// The provider number of a code the market knows; 0 for any other text.
int ProviderNumber(const std::string& code) {
  for (const SimNewsProvider& p : SimNewsProviders())
    if (p.code == code) return std::atoi(code.c_str());
  return 0;
}

int DateNumber(const std::string& text) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::atoi(text.c_str());
}

// Copies a UTF-8 text into a field, cut before a character that would not fit, zero-terminated.
void PutText(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  size_t n = std::min(size - 1, text.size());
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(field, text.data(), n);
}

// The headlines of a provider's day: the archive's, or the live ones of a day the market has run.
std::vector<SimNews> DayHeadlines(CSimMarket& m, int provider, int date) {
  if (m.NewsDesk().InArchive(date)) return m.NewsDesk().ArchiveDay(provider, date);
  std::vector<SimNews> out;
  for (const SimNews& n : m.News())
    if (n.provider == provider && n.date == date) out.push_back(n);
  return out;
}

void WriteHeadline(const SimNews& n, HQNewsHeadline& record, HQNewsBlocks& blocks) {
  std::memset(&record, 0, sizeof record);
  PutText(record.provider, sizeof record.provider, std::to_string(n.provider));
  PutText(record.date, sizeof record.date, std::to_string(n.date));
  char time[8];
  std::snprintf(time, sizeof time, "%06d", n.time);
  PutText(record.time, sizeof record.time, time);
  record.mark = 'N';
  PutText(record.text, sizeof record.text, n.symbols);
  record.newsId = static_cast<std::int16_t>(n.serial);
  PutText(record.headline, sizeof record.headline, n.title);
  blocks.codes.assign(n.codes.size() * HQ_NEWS_CODE_FIELD, ' ');
  for (size_t i = 0; i < n.codes.size(); ++i)
    std::memcpy(blocks.codes.data() + i * HQ_NEWS_CODE_FIELD, n.codes[i].data(),
                std::min<size_t>(n.codes[i].size(), HQ_NEWS_CODE_FIELD));
  record.codeCount = static_cast<std::int16_t>(n.codes.size());
  record.codeBlock = blocks.codes.empty() ? 0 : 1;
  blocks.extra.clear();
}

}  // namespace

BOOL HQAddNews(const char* entry) {
  const std::string code = EntryCode(entry);
  if (ProviderNumber(code) == 0 || Fails(HQOp::GetNews)) return FALSE;
  Lib().AddNews(code);
  return TRUE;
}

BOOL HQRemoveNews(const char* entry) { return Lib().RemoveNews(EntryCode(entry)) ? TRUE : FALSE; }

int HQNewsSubscriptions(const std::string& provider) { return Lib().NewsSubscriptions(provider); }

BOOL HQGetNewsSymbolInfos(const char* entry, std::vector<HQNewsSymbolInfo>* days) {
  if (days == nullptr) return FALSE;
  days->clear();
  const int provider = ProviderNumber(EntryCode(entry));
  if (provider == 0 || Fails(HQOp::GetNews)) return FALSE;
  const std::vector<SimNewsDay> made =
      Lib().WithMarket([&](CSimMarket& m) { return m.NewsDesk().Days(provider, m.News()); });
  for (const SimNewsDay& d : made) {
    HQNewsSymbolInfo info{};
    PutText(info.provider, sizeof info.provider, std::to_string(d.provider));
    PutText(info.date, sizeof info.date, std::to_string(d.date));
    info.highest = static_cast<std::int16_t>(std::min(d.highest, 32767));
    info.dayFlag = d.dayFlag;
    days->push_back(info);
  }
  return TRUE;
}

HQNewsDay HQGetNewsSymbol(const std::string& provider, const std::string& date) {
  const int number = ProviderNumber(provider);
  const int day = DateNumber(date);
  if (number == 0 || day == 0 || Fails(HQOp::GetNews)) return nullptr;
  const bool known = Lib().WithMarket([&](CSimMarket& m) {
    for (const SimNewsDay& d : m.NewsDesk().Days(number, m.News()))
      if (d.date == day) return true;
    return false;
  });
  if (!known) return nullptr;
  auto* handle = new DayHandle{number, day};
  std::lock_guard<std::mutex> lock(H().mutex);
  H().days.insert(handle);
  return handle;
}

void HQReleaseNewsSymbol(HQNewsDay day) {
  std::lock_guard<std::mutex> lock(H().mutex);
  auto* handle = static_cast<DayHandle*>(day);
  if (H().days.erase(handle) != 0) delete handle;
}

namespace {

bool LookUpDay(HQNewsDay day, DayHandle* out) {
  std::lock_guard<std::mutex> lock(H().mutex);
  auto* handle = static_cast<DayHandle*>(day);
  if (H().days.count(handle) == 0) return false;
  *out = *handle;
  return true;
}

}  // namespace

int HQGetNewsHeadline(HQNewsDay day, HQNewsHeadline* buffer, int first, int count, const std::string&,
                      std::vector<HQNewsBlocks>* blocks) {
  DayHandle d;
  if (buffer == nullptr || count <= 0 || first <= 0 || !LookUpDay(day, &d) || Fails(HQOp::GetNews)) return 0;
  const std::vector<SimNews> headlines = Lib().WithMarket([&](CSimMarket& m) { return DayHeadlines(m, d.provider, d.date); });
  if (blocks != nullptr) blocks->assign(static_cast<size_t>(count), HQNewsBlocks{});
  int written = 0;
  for (const SimNews& n : headlines) {
    if (n.serial < first || n.serial >= first + count) continue;
    HQNewsBlocks own;
    WriteHeadline(n, buffer[written], blocks != nullptr ? (*blocks)[static_cast<size_t>(written)] : own);
    if (blocks == nullptr) buffer[written].codeBlock = 0;
    ++written;
  }
  if (blocks != nullptr) blocks->resize(static_cast<size_t>(written));
  return written;
}

namespace {

// The story of a provider's headline of a day, allocated for the caller; FALSE while it is not ready or when there
// is none.
BOOL CopyStory(int provider, int date, int serial, char** text, int* length) {
  if (Lib().StoryPending(provider, date, serial)) return FALSE;
  std::string body;
  const bool found = Lib().WithMarket([&](CSimMarket& m) {
    for (const SimNews& n : DayHeadlines(m, provider, date))
      if (n.serial == serial) {
        body = n.body;
        return true;
      }
    return false;
  });
  if (!found) return FALSE;
  *text = new char[body.size() + 1];
  std::memcpy(*text, body.c_str(), body.size() + 1);
  *length = static_cast<int>(body.size());
  return TRUE;
}

}  // namespace

BOOL HQGetNewsDetail(HQNewsDay day, int newsId, char** text, int* length, const std::string&) {
  if (text == nullptr || length == nullptr) return FALSE;
  *text = nullptr;
  *length = 0;
  DayHandle d;
  if (!LookUpDay(day, &d) || Fails(HQOp::GetNews)) return FALSE;
  return CopyStory(d.provider, d.date, newsId, text, length);
}

BOOL HQGetStockNewsDetail(HQStockNews query, const std::string& provider, const std::string& date, int serial,
                          char** text, int* length, const std::string&) {
  if (text == nullptr || length == nullptr) return FALSE;
  *text = nullptr;
  *length = 0;
  {
    std::lock_guard<std::mutex> lock(H().mutex);
    if (H().queries.count(static_cast<StockQuery*>(query)) == 0) return FALSE;
  }
  const int day = DateNumber(date);
  if (day == 0 || Fails(HQOp::GetNews)) return FALSE;
  return CopyStory(std::atoi(provider.c_str()), day, serial, text, length);
}

BOOL HQUpdateNews(const std::string& provider) {
  if (Fails(HQOp::GetNews)) return FALSE;
  std::vector<std::string> codes = provider.empty() ? Lib().SubscribedNews() : std::vector<std::string>{provider};
  for (const std::string& code : codes) {
    if (Lib().NewsSubscriptions(code) == 0) continue;
    char payload[kProviderCodeField + 1] = {};
    PutText(payload, sizeof payload, code);
    Lib().Post(HQ_NOTIFY_NEWS, payload, sizeof payload);
  }
  return TRUE;
}

HQStockNews HQGetStockNewsSymbol(const std::string& symbol, const std::string& date, int days) {
  const int day = DateNumber(date);
  if (symbol.empty() || day == 0 || days <= 0 || Fails(HQOp::GetNews)) return nullptr;
  auto* query = new StockQuery{symbol, day, days, false};
  std::lock_guard<std::mutex> lock(H().mutex);
  H().queries.insert(query);
  return query;
}

BOOL HQGetStockNewsHeadline(HQStockNews query, std::vector<HQStockNewsHeadline>* headlines, const std::string&) {
  if (headlines == nullptr) return FALSE;
  headlines->clear();
  StockQuery q;
  {
    std::lock_guard<std::mutex> lock(H().mutex);
    auto* handle = static_cast<StockQuery*>(query);
    if (H().queries.count(handle) == 0) return FALSE;
    q = *handle;
  }
  if (Fails(HQOp::GetNews)) return FALSE;
  if (q.cleared) return TRUE;
  Lib().WithMarket([&](CSimMarket& m) {
    // The query's days: the provider days up to its date, the newest `days` of them, newest first.
    std::vector<int> dates;
    for (const SimNewsDay& d : m.NewsDesk().Days(1, m.News()))
      if (d.date <= q.date) dates.push_back(d.date);
    if (static_cast<int>(dates.size()) > q.days) dates.erase(dates.begin(), dates.end() - q.days);
    std::reverse(dates.begin(), dates.end());
    for (int date : dates) {
      std::vector<SimNews> all;
      for (const SimNewsProvider& p : SimNewsProviders()) {
        std::vector<SimNews> part = DayHeadlines(m, std::atoi(p.code.c_str()), date);
        all.insert(all.end(), part.begin(), part.end());
      }
      std::sort(all.begin(), all.end(), [](const SimNews& a, const SimNews& b) {
        return a.time != b.time ? a.time > b.time : a.provider > b.provider;
      });
      for (const SimNews& n : all) {
        if (std::find(n.codes.begin(), n.codes.end(), q.symbol) == n.codes.end()) continue;
        HQStockNewsHeadline h{};
        PutText(h.symbol, sizeof h.symbol, q.symbol);
        PutText(h.provider, sizeof h.provider, std::to_string(n.provider));
        PutText(h.date, sizeof h.date, std::to_string(n.date));
        char time[8];
        std::snprintf(time, sizeof time, "%06d", n.time);
        PutText(h.time, sizeof h.time, time);
        h.newsId = static_cast<std::int16_t>(n.serial);
        PutText(h.headline, sizeof h.headline, n.title);
        headlines->push_back(h);
      }
    }
    return 0;
  });
  return TRUE;
}

std::vector<std::string> hqlib::StockNewsQueriesJoinedBy(const std::vector<std::string>& codes, int date) {
  std::vector<std::string> joined;
  std::lock_guard<std::mutex> lock(H().mutex);
  for (const std::string& code : codes) {
    if (std::find(joined.begin(), joined.end(), code) != joined.end()) continue;
    for (const StockQuery* q : H().queries)
      if (!q->cleared && q->symbol == code && q->date >= date) {
        joined.push_back(code);
        break;
      }
  }
  return joined;
}

void HQReleaseStockNewsSymbol(HQStockNews query) {
  std::lock_guard<std::mutex> lock(H().mutex);
  auto* handle = static_cast<StockQuery*>(query);
  if (H().queries.erase(handle) != 0) delete handle;
}

void HQClearStockNewsHeadline(HQStockNews query, int) {
  std::lock_guard<std::mutex> lock(H().mutex);
  auto* handle = static_cast<StockQuery*>(query);
  if (H().queries.count(handle) != 0) handle->cleared = true;
}
