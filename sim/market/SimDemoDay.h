#pragma once
// Where the demo's market starts when a person starts the demo at a wall-clock time: a trading day already
// traded from its open up to a point, so that every chart shows a day's course at any hour. Well inside Taiwan's
// stock hours that point is now (the market then runs on live with the clock); otherwise it is the last weekday's
// session traded up to late morning. Near the stocks' open there would be no stock course to show yet, and near
// their close the market would stop trading minutes after the start, so those edges count as outside.

#include <cstdint>
#include <optional>
#include <string>

struct SimDemoDay {
  std::int64_t openMs = 0;   // UTC ms the market starts at: the day's first open (Taiwan futures)
  std::int64_t readyMs = 0;  // UTC ms the market is traded up to before it goes on live
};

// Market-local times of the demo's trading day (HHMMSS).
constexpr int kSimDemoOpenTime = 84500;       // Taiwan futures open; stocks follow at 09:00
constexpr int kSimDemoLiveFromTime = 91500;   // live from here: the stocks have traded a quarter of an hour
constexpr int kSimDemoLiveUntilTime = 123000; // live up to here: an hour of trading is left before the close
constexpr int kSimDemoReadyTime = 110000;     // outside the live hours the session is shown traded up to here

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
