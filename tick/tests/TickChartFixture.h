#pragma once
// The intraday chart in the chart place of a tick pane on a real page (offscreen), on a listed Taiwan stock of the
// quote store; the tests give the symbol its trading sections and ticks through the store, as the feed does.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/tests/TickHostFixture.h"

// Seconds of the day of a time of day.
constexpr int ChartSeconds(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

class TickChartTest : public TickHostTest {
 protected:
  // Opens the chart on the listed stock with these trading sections (HHMMhhmm); settings run on the mode data
  // before the chart reloads its setup.
  void OpenChart(const std::vector<int>& tradeTimes, const std::function<void(CTickModeData&)>& settings = {}) {
    CQuoteStore::SetTradeTimes(kHostListed, tradeTimes);
    OpenWith(RUNTIME_CLASS(CTickChartWnd), kHostListed);
    ASSERT_NE(Chart(), nullptr);
    ASSERT_NE(Key(), nullptr);
    Key()->UpdateQuote();
    if (settings) settings(*Data());
    Reload();
  }
  // The settings changed: the chart rereads its kind, volume mode, indicator and sessions.
  void Reload() {
    Chart()->ReloadChartSetup();
    Chart()->UpdateBarWidth(0);
  }
  // Closes the page and the chart with it.
  void ClosePage() {
    if (page != nullptr && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
  }
  CTickChartWnd* Chart() const { return dynamic_cast<CTickChartWnd*>(Hosted()); }
  CStockKey* Key() const { return Pane() != nullptr ? Pane()->GetStockKey() : nullptr; }
  CTickModeData* Data() const { return Pane()->GetTickModeData(); }
  // Gives the chart window this client size.
  void SizeChart(int width, int height) { Chart()->MoveWindow(CRect(0, 0, width, height)); }
  // Appends trades (time, price) to the symbol's series of the frequency and brings the key up to them.
  void AddTicks(int frequency, const std::vector<std::pair<int, int>>& trades) {
    for (const auto& [time, price] : trades) {
      QuoteFields tick;
      tick[kTickFieldTime].number = time;
      tick[kFieldLast].number = price;
      CQuoteStore::AddTick(kHostListed, frequency, tick);
    }
    Key()->UpdateTick(frequency, 0, 0);
  }
};
