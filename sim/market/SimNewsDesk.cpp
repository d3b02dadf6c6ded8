/*
 * Makes the simulated news: past days of headlines generated the first time they are asked for,
 * and the numbers, codes and stories of live ones. Archive headlines and stories draw from streams
 * derived from the seed, provider, date and serial, so the order of requests doesn't change them.
 * The constructor fixes the archive's dates and the stocks that headlines may name. Archive and
 * live items both end in the same story writer, which needs the identifying fields and the title
 * filled in first.
 */
#include "sim/market/SimNewsDesk.h"

#include <algorithm>

#include "sim/market/SimClock.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kProviderCount = 3;
constexpr int kStoryKinds = 3;
constexpr int kEmptyStoryOneIn = 20;
constexpr std::uint64_t kStoryStream = 0x4E455753;  // a stream of draws apart from the market's own
constexpr std::uint64_t kArchiveStream = 0x41524348;

// Day number 0 is a Thursday (1970-01-01).
int WeekdayOfDay(std::int64_t day) { return static_cast<int>(((day % 7) + 7 + 4) % 7); }

// Packs the three numbers into decimal places of one key: date 20240105, provider 2, serial 7 give
// 20240105200007. Keys stay distinct while the provider is below 10 and the serial below 100000.
std::uint64_t HeadlineKey(int provider, int date, int serial) {
  return (static_cast<std::uint64_t>(date) * 10 + static_cast<std::uint64_t>(provider)) * 100000 +
         static_cast<std::uint64_t>(serial);
}

}  // namespace

// Each pattern must contain %s: ArchiveDay replaces it without checking, and std::string::replace
// throws when the position is npos.
const std::vector<const char*>& CSimNewsDesk::Templates() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& patterns = *new const std::vector<const char*>{
      "%s 法說會釋出樂觀展望，外資調升目標價",
      "%s 公布上月營收，年增幅優於市場預期",
      "%s 董事會通過配息案，殖利率受矚目",
      "外資連續買超 %s，籌碼面轉強",
      "%s 獲大單挹注，下半年產能滿載",
      "%s 股價震盪，投信轉為賣超",
      "主管機關關注 %s 交易異常，提醒投資人注意風險",
      "%s 擴大海外布局，宣布新廠投資計畫",
  };
  return patterns;
}

CSimNewsDesk::CSimNewsDesk(std::uint64_t seed, const CSimUniverse& universe, int startDate)
    : seed_(seed), universe_(universe) {
  // Keeps pointers into the universe's symbol list, so that list must stay in place as long as the
  // desk is used.
  for (const SimSymbol& s : universe_.Symbols())
    if (s.kind == SimKind::Stock) stocks_.push_back(&s);
  std::int64_t day = CSimClock::DayNumber(startDate);
  while (static_cast<int>(archiveDates_.size()) < kArchiveDays) {
    // Stepping back before the first test keeps the start date itself out: a start on Monday
    // 20240108 makes Friday 20240105 the newest archive day.
    --day;
    const int weekday = WeekdayOfDay(day);
    if (weekday != 0 && weekday != 6) archiveDates_.push_back(CSimClock::DateOfDay(day));
  }
  // Collected newest first; InArchive's binary search and the recent-day cut in Days need
  // ascending order.
  std::reverse(archiveDates_.begin(), archiveDates_.end());
}

// The time is HHMMSS: 93000 becomes 570 minutes. Providers 1 to 3 take the periods in turn.
int CSimNewsDesk::ProviderAt(int time) {
  const int minutes = time / 10000 * 60 + time / 100 % 100;
  return minutes / kPeriodMinutes % kProviderCount + 1;
}

bool CSimNewsDesk::InArchive(int date) const {
  return std::binary_search(archiveDates_.begin(), archiveDates_.end(), date);
}

std::vector<SimNewsDay> CSimNewsDesk::Days(int provider, const std::vector<SimNews>& live) const {
  std::vector<SimNewsDay> days;
  if (provider < 1 || provider > kProviderCount) return days;
  // Every archive day has the same number of headlines per provider, counted without making them.
  int perDay = 0;
  // Must step through the same slots as ArchiveDay, or the count given here would differ from the
  // last serial made there.
  for (int minutes = kFirstTime / 10000 * 60; minutes < kEndTime / 10000 * 60; minutes += kPeriodMinutes)
    if (ProviderAt(minutes / 60 * 10000 + minutes % 60 * 100) == provider) ++perDay;
  const int recentFrom = static_cast<int>(archiveDates_.size()) - kRecentDays;
  const int listedFrom = provider == kRecentOnlyProvider ? recentFrom : 0;
  for (size_t i = static_cast<size_t>(std::max(listedFrom, 0)); i < archiveDates_.size(); ++i)
    days.push_back(SimNewsDay{provider, archiveDates_[i], perDay, static_cast<int>(i) >= recentFrom ? 1 : 0});
  for (const SimNews& n : live) {
    if (n.provider != provider) continue;
    // Only the last entry is compared, so live items must come grouped by date to give one entry a
    // day.
    if (days.empty() || days.back().date != n.date) days.push_back(SimNewsDay{provider, n.date, 0, 1});
    days.back().highest = std::max(days.back().highest, n.serial);
  }
  return days;
}

const std::vector<SimNews>& CSimNewsDesk::ArchiveDay(int provider, int date) {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& none = *new const std::vector<SimNews>();
  if (provider < 1 || provider > kProviderCount || !InArchive(date) || stocks_.empty()) return none;
  auto found = archive_.find({provider, date});
  if (found != archive_.end()) return found->second;
  std::vector<SimNews>& day = archive_[{provider, date}];
  CSimRandom random(CSimRandom::Derive(seed_ ^ kArchiveStream, HeadlineKey(provider, date, 0)));
  const std::vector<const char*>& patterns = Templates();
  for (int minutes = kFirstTime / 10000 * 60; minutes < kEndTime / 10000 * 60; minutes += kPeriodMinutes) {
    const int time = minutes / 60 * 10000 + minutes % 60 * 100;
    if (ProviderAt(time) != provider) continue;
    // The stock is drawn before the pattern; swapping or adding draws would change the archive's
    // headlines for a given seed.
    const SimSymbol& stock = *stocks_[static_cast<size_t>(random.Below(static_cast<std::int64_t>(stocks_.size())))];
    std::string title = patterns[static_cast<size_t>(random.Below(static_cast<std::int64_t>(patterns.size())))];
    title.replace(title.find("%s"), 2, stock.name);
    SimNews n;
    n.provider = provider;
    n.date = date;
    n.time = time;
    n.timeMs = CSimClock::FromLocal(date, time);
    n.serial = static_cast<int>(day.size()) + 1;
    n.title = title;
    n.symbols = stock.id;
    n.codes = CodesOf(stock);
    WriteStory(n, false);
    day.push_back(std::move(n));
  }
  return day;
}

void CSimNewsDesk::Dress(SimNews& news, const SimSymbol& stock) {
  // Counts from 1 for each provider and date, before WriteStory, whose draws depend on the serial.
  news.serial = ++liveSerials_[{news.provider, news.date}];
  news.codes = CodesOf(stock);
  WriteStory(news, true);
}

std::vector<std::string> CSimNewsDesk::CodesOf(const SimSymbol& stock) {
  const std::string::size_type dot = stock.id.rfind('.');
  const std::string suffix = dot == std::string::npos ? std::string() : stock.id.substr(dot + 1);
  std::vector<std::string> codes{stock.id};
  if (suffix == "TW") codes.insert(codes.end(), {"TW", "TW01"});
  else if (suffix == "HK") codes.insert(codes.end(), {"HK", "HK01"});
  else if (suffix == "SH") codes.insert(codes.end(), {"CN", "CN01"});
  else if (suffix == "SZ") codes.insert(codes.end(), {"CN", "CN02"});
  return codes;
}

void CSimNewsDesk::WriteStory(SimNews& news, bool live) const {
  CSimRandom random(CSimRandom::Derive(seed_ ^ kStoryStream, HeadlineKey(news.provider, news.date, news.serial)));
  const int kind = static_cast<int>(random.Below(kStoryKinds));
  const bool empty = random.Below(kEmptyStoryOneIn) == 0;
  // Drawn last and only for live items, so the kind and emptiness draws are unaffected by it.
  news.lateStory = live && random.Below(kLateOneIn) == 0;
  const std::string more = "市場人士表示，後續仍須觀察整體景氣與資金動向。（模擬新聞，內容僅供展示）";
  if (empty) news.body = kEmptyStory;
  else if (kind == 0) news.body = news.title + "。" + more;
  else if (kind == 1) news.body = "<P>" + news.title + "。</P><P>" + more + "</P>";
  else news.body = "<DIV id=z-sjn><P>" + news.title + "。</P></DIV><P>" + more + "</P>";
}
