#pragma once
// The simulated market's news service: the headlines of its three providers, one day at a time. Past days are
// made the first time one is asked for, from the seed, the provider and the date alone (start-up and tests pay
// only for the days they read); the live headlines come from the market as its clock runs and are dressed here
// the same way. What the headline records carry that no rule of the terminal fixes is chosen here:
//   - a day's serials count from 1 per provider and day;
//   - the day flag is 1 for the last kRecentDays trading days before the market's first day and for the days
//     simulated since, 0 for older days;
//   - provider kRecentOnlyProvider keeps only its recent days in its day list: its older archive days answer a
//     symbol's news history alone, so the live news reaches back a week and the history query has days to give;
//   - the code block names the stock (its id, with its exchange suffix) and the two categories of its market;
//   - the story is of one of three kinds (plain text, beginning "<P>", holding "<DIV id=z-sjn>"), now and then
//     the empty story "<P>&nbsp;</P>"; one live story in kLateOneIn arrives kLateStoryMs after its headline.
// Not thread-safe: its owner serialises calls, as for the market.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

struct SimNewsDay {
  int provider = 0;
  int date = 0;        // YYYYMMDD
  int highest = 0;     // the highest serial of the day
  int dayFlag = 0;
};

class CSimNewsDesk {
 public:
  static constexpr int kArchiveDays = 30;       // trading days before the market's first day
  static constexpr int kRecentDays = 5;
  static constexpr int kRecentOnlyProvider = 2;
  static constexpr int kFirstTime = 70000;      // headlines from 07:00 to before 22:00
  static constexpr int kEndTime = 220000;
  static constexpr int kPeriodMinutes = 5;      // one headline every five minutes, the providers in turn
  static constexpr int kLateOneIn = 12;
  static constexpr std::int64_t kLateStoryMs = 60 * 1000;
  static constexpr const char* kEmptyStory = "<P>&nbsp;</P>";

  CSimNewsDesk(std::uint64_t seed, const CSimUniverse& universe, int startDate);

  // The provider of the headline due at a time of day (HHMMSS): the providers take the five-minute steps in turn.
  static int ProviderAt(int time);
  // The titles headlines are written from, "%s" standing for the stock's name.
  static const std::vector<const char*>& Templates();
  // The days the provider lists, oldest first: its archive (the recent days only for kRecentOnlyProvider), then the
  // days of the live headlines given.
  std::vector<SimNewsDay> Days(int provider, const std::vector<SimNews>& live) const;
  // A past day's headlines of a provider in serial order (empty for a day outside the archive).
  const std::vector<SimNews>& ArchiveDay(int provider, int date);
  // Gives a live headline its serial, codes and story (the market picked its stock and title).
  void Dress(SimNews& news, const SimSymbol& stock);
  // The codes of a stock's headline: its id and the two categories of its market.
  static std::vector<std::string> CodesOf(const SimSymbol& stock);
  bool InArchive(int date) const;

 private:
  // The story of a headline and whether it arrives late, from its own draws.
  void WriteStory(SimNews& news, bool live) const;

  std::uint64_t seed_;
  const CSimUniverse& universe_;
  std::vector<int> archiveDates_;  // oldest first
  std::vector<const SimSymbol*> stocks_;
  std::map<std::pair<int, int>, std::vector<SimNews>> archive_;  // (provider, date) -> headlines
  std::map<std::pair<int, int>, int> liveSerials_;               // (provider, date) -> last serial
};
