// The warrant analysis condition panel: its three inputs and its apply button, which hands the pane the request
// "WarrantAnalyze:<base>,<price>,<volatility>,<days>" once each input is a number or "--", and otherwise tells
// the user and sends nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "market/ConditionSetDlg.h"
#include "market/MarketConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/ResponderScope.h"
#include "quote/QuoteConstants.h"

namespace {

// The pane's side: the requests it is sent, as texts.
class RequestsWnd : public CWnd {
 public:
  std::vector<std::string> requests;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WARRANT_ANALYZE) {
      requests.emplace_back(wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
      return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(ConditionSetDlgTest, TheApplyButtonSendsTheInputsOnlyWhenEachIsANumberOrNone) {
  EnsureApplicationInstance();
  // A unit test of the panel without an installation: it loads the source tree's string tables itself.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  RequestsWnd pane;
  ASSERT_TRUE(pane.Create("Pane", "pane", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CConditionSetDlg panel;
  ASSERT_TRUE(panel.CreateView(&pane));
  panel.SetBaseSymbol("2330.TW");
  for (int i = 0; i < 3; ++i) ASSERT_NE(panel.GetInput(i), nullptr) << i;
  ASSERT_NE(panel.GetApplyButton(), nullptr);
  panel.SetInputTexts({"--", "25", "10"});
  EXPECT_EQ(panel.GetInput(1)->GetWindowText(), "25") << "the inputs show what the pane gives";

  struct Case {
    std::vector<std::string> typed;
    const char* sent;  // null: refused
  };
  const Case kCases[] = {
      {{"600", "25", "10"}, "WarrantAnalyze:2330.TW,600,25,10"},
      {{"--", "25", "10"}, "WarrantAnalyze:2330.TW,--,25,10"},
      {{" 612.5 ", "--", "0"}, "WarrantAnalyze:2330.TW,612.5,--,0"},
      {{"abc", "25", "10"}, nullptr},
      {{"600", "25%", "10"}, nullptr},
      {{"600", "25", ""}, nullptr},
      {{"600", "-", "10"}, nullptr},
  };
  for (const Case& c : kCases) {
    const std::string name = c.typed[0] + "|" + c.typed[1] + "|" + c.typed[2];
    for (int i = 0; i < 3; ++i) panel.GetInput(i)->SetWindowText(c.typed[static_cast<size_t>(i)]);
    std::string told;
    ResponderScope answer([&](const ModalRequest& request) {
      told = request.text;
      return static_cast<int>(IDOK);
    });
    pane.requests.clear();
    panel.GetApplyButton()->Click();
    if (c.sent == nullptr) {
      EXPECT_TRUE(pane.requests.empty()) << name;
      EXPECT_EQ(told, LoadString(IDS_CONDITION_NOT_A_NUMBER)) << name;
    } else {
      EXPECT_EQ(pane.requests, std::vector<std::string>{c.sent}) << name;
      EXPECT_TRUE(told.empty()) << name;
    }
  }
  EXPECT_FALSE(LoadString(IDS_CONDITION_NOT_A_NUMBER).empty()) << "the refusal has a text of its own";
  panel.DestroyWindow();
  pane.DestroyWindow();
  kvRCFileFini();
}

}  // namespace
