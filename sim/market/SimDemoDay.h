#pragma once
// Where the demo's market starts when a person starts the demo at a wall-clock time: a trading day already
// traded from its open up to a point, so that every chart shows a day's course at any hour. From late morning to
// the last hour of Taiwan's stock session that point is now (the market then runs on live with the clock);
// otherwise it is the last weekday's session traded up to late morning. Earlier in the morning the stocks would
// show only minutes of their course (none before their open), and in the last hour the market would stop trading
// minutes after the start, so those hours count as outside.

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
constexpr int kSimDemoLiveUntilTime = 123000;  // live up to here: an hour of trading is left before the close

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
