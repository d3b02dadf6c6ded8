#pragma once
// A K-chart window on a pane over the simulated market: the fixture's stock on a daily or minute chart with MA
// 5/10/20 over volume, MACD and KD sub charts, loaded the way the pane loads it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/KVSymbolEditToolBar.h"
#include "controls/SymbolBoxIds.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/tests/TAObjFixture.h"
#include "ta/objects/InspBar.h"
#include "ta/objects/InspConstants.h"

inline constexpr int kChartWndMinute = 2;

// The K-chart pane as the chart window sees it, and the main frame above it.
class ChartWndPane : public CWnd, public CKChartPaneHost, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return colors; }
  CKChartModeData* GetKModeData() override { return data; }
  CStockKey* GetStockKey() override { return key; }
  int GetDataFreq(CStockKey*, CKChartModeData* settings) override { return settings->GetFreqType(); }
  BOOL IsActiveKPane() const override { return FALSE; }
  BOOL IsMenuTracking() const override { return FALSE; }
  // The frame shows neither caption nor bars while set.
  BOOL IsBareFullScreen() const override { return bareFullScreen; }
  BOOL bareFullScreen = FALSE;
  BOOL GetChartScrollInfo(SCROLLINFO& info) const override {
    info = scroll;
    return hasScroll;
  }
  void SetChartScrollInfo(const SCROLLINFO& info) override {
    scroll = info;
    hasScroll = TRUE;
  }

  CWnd* GetAlertInspector() const override { return alertInspector; }
  CInspectWnd* GetInspectWnd() const override { return inspector; }
  BOOL IsInspectorShown() const override { return inspector != nullptr && inspector->IsWindowVisible(); }
  CInspectWnd* inspector = nullptr;
  // The frame's symbol edit bar, made hidden on the first call as the main frame makes its own.
  CKVSymbolEditToolBar* GetSymbolEditToolBar() override {
    if (bar != nullptr) return bar.get();
    bar = std::make_unique<CKVSymbolEditToolBar>();
    if (!bar->CreateSymbolBar(this, kFrameSymbolBarId, {})) bar.reset();
    return bar.get();
  }
  // The frame resolves what was typed: a known id in any case.
  BOOL ResolveSymbolInput(const std::string& text, std::string& id) override {
    for (const char* known : {"2330.TW", "2317.TW"}) {
      if (!EqualsNoCase(text, known)) continue;
      id = known;
      return TRUE;
    }
    return FALSE;
  }
  // The status texts a tool showed, and how often it asked for the idle text again.
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  std::vector<std::string> statusTexts;
  int idleTexts = 0;
  std::vector<UINT> commands;
  // The symbols and the commands the chart sent the pane.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_SYMBOL && wParam != 0) sentSymbols.emplace_back(reinterpret_cast<const char*>(wParam));
    if (message == WM_COMMAND) commands.push_back(static_cast<UINT>(LOWORD(wParam)));
    if (message == WM_SETMESSAGESTRING && wParam == AFX_IDS_IDLEMESSAGE) ++idleTexts;
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // The frame's inspector bar, made hidden on the first call as the main frame makes its own at its creation.
  CInspector* GetInspector() const override {
    if (inspectorBar != nullptr) return inspectorBar.get();
    inspectorBar = std::make_unique<CInspector>();
    auto* self = const_cast<ChartWndPane*>(this);
    if (!inspectorBar->Create(self, "inspector", inspector::kBarId, inspector::kFontSize, colors)) inspectorBar.reset();
    return inspectorBar.get();
  }
  mutable std::unique_ptr<CInspector> inspectorBar;
  std::unique_ptr<CKVSymbolEditToolBar> bar;
  std::vector<std::string> sentSymbols;

  CColorSet* colors = nullptr;
  CWnd* alertInspector = nullptr;
  CKChartModeData* data = nullptr;
  CStockKey* key = nullptr;
  SCROLLINFO scroll;
  BOOL hasScroll = FALSE;
};

class ChartWndFixture : public TAObjFixture<> {
 protected:
  void TearDown() override {
    if (chart != nullptr) chart->DestroyWindow();
    if (pane.bar != nullptr) pane.bar->DestroyWindow();
    if (pane.inspectorBar != nullptr) pane.inspectorBar->DestroyWindow();
    pane.DestroyWindow();
    TAObjFixture<>::TearDown();
  }
  // showNews: the sixth sub chart, the news area, is shown under the three indicator sub charts.
  void Configure(int freq, bool showNews = false) {
    modeData.SetSymbolID(kTAObjStock, TRUE, 0);
    modeData.SetFreq(freq);
    modeData.Validate();
    CKChartMainParam* main = modeData.GetMainParam(freq);
    main->SetChartType(kchart::kStyleCandles);
    for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) main->SetMA(i, FALSE);
    const int periods[] = {5, 10, 20};
    for (int i = 0; i < 3; ++i) {
      main->SetMA(i, TRUE);
      main->SetMAParam(i, periods[i]);
    }
    const int groups[] = {kchart::kGroupVolume, kchart::kGroupOscillator, kchart::kGroupOscillator};
    const int ids[] = {2001, 1004, 1002};
    for (int i = 0; i < kchart::kSubChartCount; ++i) {
      CKChartSubParam* sub = modeData.GetSubParam(freq, i);
      sub->SetShown(i < 3 || (showNews && i == kchart::kSubChartCount - 1) ? TRUE : FALSE);
      if (i >= 3) continue;
      sub->SetID(0, groups[i]);
      sub->SetID(1, ids[i]);
      modeData.SetSubParamDefaults(freq, *sub);
    }
  }
  // The settings on a frequency, the key bound after some trading, and the chart loaded on the pane.
  void Open(int freq, int width = 900, int height = 640, bool showNews = false) {
    Configure(freq, showNews);
    ASSERT_TRUE(key.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
    mgr.SetMarketFeed(TRUE);
    Trade(kTAObjFirstTrading);
    key.UpdateTick(1, 0, 0);
    key.UpdateQuote();
    pane.colors = &colors;
    pane.data = &modeData;
    pane.key = &key;
    ASSERT_TRUE(pane.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, width + 20, height + 20), nullptr, 0));
    chart = new CTAChartWnd;  // deletes itself with its window
    ASSERT_TRUE(chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &pane,
                              1));
    chart->SetNeedRecalc();
    ASSERT_TRUE(chart->PrepareChart(&key, freq, FALSE));
    chart->UpdateScrollBar();
    chart->CalcKChartInfo(TRUE, nullptr);
    ASSERT_GT(chart->GetTAObj()->GetBarCount(), 0);
  }

  ChartWndPane pane;
  CTAChartWnd* chart = nullptr;
};

// A daily chart of 900 by 640 pixels over the simulated market, and its main area.
class DailyChartFixture : public ChartWndFixture {
 protected:
  void SetUp() override {
    ChartWndFixture::SetUp();
    Open(kTAObjDaily, 900, 640);
    main = chart->GetAreaRects()[0];
    ASSERT_FALSE(main.IsRectEmpty());
  }
  // Where the chart puts a stored point of the main area now.
  CPoint PixelOf(const ToolPoint& point) {
    CToolLogicPoint logical;
    BOOL visible = FALSE;
    CPoint pixel;
    EXPECT_TRUE(chart->StoredToLogical(0, kTAObjDaily, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible));
    EXPECT_TRUE(chart->LogicalToPixelEx(0, &pixel, &logical, FALSE, &visible));
    return pixel;
  }
  CRect main;
};
