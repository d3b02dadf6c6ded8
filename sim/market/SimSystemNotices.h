#pragma once
// The system notice the simulated data service pushes to a demo client a minute after its first connection: one
// notice for every user of the edition, in the service's UTF-8 form, its words and number picked by the market's
// seed so that a demo run shows the same notice each time.

#include <cstdint>
#include <string>

// How long after the first connection of a demo market the notice comes.
constexpr int kSimDemoNoticeDelayMs = 60000;

// The notice's XML text: for the edition code, dated by the stamp "YYYYMMDD-hhmmss".
std::string SimDemoNoticeXml(std::uint64_t seed, const std::string& editionCode, const std::string& stamp);
