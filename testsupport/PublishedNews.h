#pragma once
// The headlines the data service has published as the market runs, read through its news calls the way the news
// store reads them: each provider's newest day and the serials it reached. Tests and benchmarks that hand the
// store its headlines themselves take the keys of those published since they last looked.

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ext/marketdata/HQNews.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/TextCompare.h"
#include "testsupport/NewsKey.h"

struct PublishedHeadline {
  HQNewsKey key{};
  std::string time;  // HHMMSS
  std::string headline;
};

class PublishedNews {
 public:
  // The simulated service's provider codes.
  static constexpr const char* kProviders[] = {"1", "2", "3"};

  // The headlines of each provider's newest day published since the last call (the first call: all of that day),
  // oldest first; each key names one serial.
  std::vector<PublishedHeadline> Next() {
    std::vector<PublishedHeadline> found;
    for (const char* code : kProviders) {
      std::vector<HQNewsSymbolInfo> days;
      if (!HQGetNewsSymbolInfos(code, &days) || days.empty()) continue;
      const std::string date = RecordFieldText(days.back().date, sizeof days.back().date);
      auto& [seenDate, seenSerial] = seen_[code];
      if (seenDate != date) {
        seenDate = date;
        seenSerial = 0;
      }
      HQNewsDay day = HQGetNewsSymbol(code, date);
      for (int serial = seenSerial + 1; day != nullptr && serial <= days.back().highest; ++serial) {
        HQNewsHeadline record{};
        std::vector<HQNewsBlocks> blocks;
        if (HQGetNewsHeadline(day, &record, serial, 1, "VK", &blocks) != 1) continue;
        found.push_back({MakeNewsKey(code, date, serial), RecordFieldText(record.time, sizeof record.time),
                         RecordFieldText(record.headline, sizeof record.headline)});
      }
      if (day != nullptr) HQReleaseNewsSymbol(day);
      seenSerial = std::max(seenSerial, static_cast<int>(days.back().highest));
    }
    std::stable_sort(found.begin(), found.end(), [](const PublishedHeadline& a, const PublishedHeadline& b) {
      return std::make_tuple(std::string(a.key.date), a.time) < std::make_tuple(std::string(b.key.date), b.time);
    });
    return found;
  }

 private:
  std::map<std::string, std::pair<std::string, int>> seen_;
};
