#pragma once
// Where the demo's market starts when a person starts the demo at a wall-clock time: a trading day already
// traded from its open up to a point, so that every chart shows a day's course at any hour. From late morning to
// a quarter of an hour before the first midday break that point is now (the market then runs on live with the
// clock); otherwise it is the last weekday's session traded up to late morning. Earlier in the morning the stocks
// would show only minutes of their course (none before their open), and once Shanghai and Shenzhen break at 11:30
// (Hong Kong at 12:00) a page of those markets stands still while the others trade: a start later than a quarter
// of an hour before that break counts as outside, so that a start always sees every market trade a while.

#include <cstdint>
#include <optional>
#include <string>

struct SimDemoDay {
  std::int64_t openMs = 0;   // UTC ms the market starts at: the day's first open (Taiwan futures)
  std::int64_t readyMs = 0;  // UTC ms the market is traded up to before it goes on live
};

// Market-local times of the demo's trading day (HHMMSS).
constexpr int kSimDemoOpenTime = 84500;        // Taiwan futures open; stocks follow at 09:00
constexpr int kSimDemoReadyTime = 110000;      // outside the live hours the session is shown traded up to here
constexpr int kSimDemoLiveFromTime = 110000;   // live from here: the stocks have traded the same morning
constexpr int kSimDemoLiveUntilTime = 111500;  // live up to here: every market trades 15 minutes on

SimDemoDay SimDemoDayAt(std::int64_t wallUtcMs);

// The demo's own settings file beside the program (the demo login and the market): a real installation has none.
inline constexpr const char* kSimDemoSettingsFile = "DemoLogin.ini";
// Its market section: Rate is the demo market's average trades a second over the open symbols, a whole number
// from 0 (no trading) to kSimDemoMaxRate; load tests raise it.
inline constexpr const char* kSimDemoMarketSection = "Market";
inline constexpr const char* kSimDemoRateKey = "Rate";
constexpr int kSimDemoMaxRate = 20000;

// The rate the settings file sets; nothing when the file, the section or the key is missing or the value is not
// such a number (the market then keeps its own).
std::optional<double> SimDemoRateOf(const std::string& settingsFile);
