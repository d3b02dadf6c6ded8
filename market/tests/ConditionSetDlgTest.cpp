// The warrant analysis condition bar: its three fields and its submit button, which hands the pane the query
// "WarrantAnalyze:<base>,<price>,<volatility>,<days>" once each field is a number in its range or "--", and
// otherwise tells the user every refused field and sends nothing; what its fields let a person type; its print.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "market/ConditionSetDlg.h"
#include "market/MarketConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "platform/ui/testing/ResponderScope.h"
#include "quote/QuoteConstants.h"
#include "ta/objects/tests/PixelCount.h"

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

// A bar over a pane that records its queries.
class ConditionSetDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    // A unit test of the bar without an installation: it loads the source tree's string tables itself.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(pane.Create("Pane", "pane", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300), nullptr, 0));
    ASSERT_TRUE(panel.CreateView(&pane));
    panel.MoveWindow(0, 0, 600, 80, TRUE);
    panel.ShowWindow(SW_SHOW);
    pane.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    panel.DestroyWindow();
    pane.DestroyWindow();
    kvRCFileFini();
  }
  RequestsWnd pane;
  CConditionSetDlg panel;
};

TEST_F(ConditionSetDlgTest, TheApplyButtonSendsTheInputsOnlyWhenEachIsANumberOrNone) {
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
      EXPECT_EQ(told.rfind(LoadString(IDS_CONDITION_NOT_A_NUMBER) + "\n\n", 0), 0u) << name << ": " << told;
    } else {
      EXPECT_EQ(pane.requests, std::vector<std::string>{c.sent}) << name;
      EXPECT_TRUE(told.empty()) << name;
    }
  }
  EXPECT_FALSE(LoadString(IDS_CONDITION_NOT_A_NUMBER).empty()) << "the refusal has a text of its own";
}

TEST_F(ConditionSetDlgTest, AFieldIsValidOnlyWhenItsWholeTextIsANumberInRangeOrNone) {
  struct Case {
    const char* text;
    int field;  // 0 to 2
    int reason;
  };
  const Case kCases[] = {
      {"--", 0, CConditionSetDlg::kValid},
      {"--", 2, CConditionSetDlg::kValid},
      {"600", 0, CConditionSetDlg::kValid},
      {"99999.99", 0, CConditionSetDlg::kValid},
      {"1.00", 1, CConditionSetDlg::kValid},
      {"720", 2, CConditionSetDlg::kValid},
      {"0", 2, CConditionSetDlg::kValid},
      {"", 0, CConditionSetDlg::kEmpty},
      {"100000", 0, CConditionSetDlg::kAboveMaximum},
      {"123456789", 0, CConditionSetDlg::kTooLong},
      {"0.5", 0, CConditionSetDlg::kBelowMinimum},
      {"1000", 1, CConditionSetDlg::kAboveMaximum},
      {"721", 2, CConditionSetDlg::kAboveMaximum},
      {"7200", 2, CConditionSetDlg::kTooLong},
      // A conversion that stops at the first other character would take these as numbers.
      {"1,2", 2, CConditionSetDlg::kNotANumber},
      {"1,2", 0, CConditionSetDlg::kNotANumber},
      {"1e3", 0, CConditionSetDlg::kNotANumber},
      {"inf", 0, CConditionSetDlg::kNotANumber},
      {"0x10", 0, CConditionSetDlg::kNotANumber},
      {"-5", 1, CConditionSetDlg::kNotANumber},
      {"1.5", 2, CConditionSetDlg::kNotANumber},
      {"1.2.3", 0, CConditionSetDlg::kNotANumber},
      {".5", 1, CConditionSetDlg::kNotANumber},
  };
  const auto& fields = CConditionSetDlg::Fields();
  ASSERT_EQ(fields.size(), 3u);
  for (const Case& c : kCases) {
    const auto& field = fields[static_cast<size_t>(c.field)];
    EXPECT_EQ(CConditionSetDlg::ValidateNumber(c.text, field.maximum, field.minimum, field.decimals), c.reason)
        << '"' << c.text << "\" in field " << c.field + 1;
  }
  EXPECT_EQ(CConditionSetDlg::ValidateNumber("abc", "", "", true), CConditionSetDlg::kValid) << "no limits: any text";
}

TEST_F(ConditionSetDlgTest, TheQueryCarriesTheThreeTextsOrListsEveryRefusedField) {
  struct Case {
    std::string symbol;
    std::vector<std::string> texts;
    bool ok;
    std::string text;  // the query, or what the error text holds after its heading
    int focusId;
  };
  const std::string heading = LoadString(IDS_CONDITION_NOT_A_NUMBER) + "\n\n";
  const Case kCases[] = {
      {"2330.TW", {"--", "--", "0"}, true, "WarrantAnalyze:2330.TW,--,--,0", 0},
      {"2330.TW", {"612.5", "25", "10"}, true, "WarrantAnalyze:2330.TW,612.5,25,10", 0},
      {"2330.TW", {"--", "--", "1,2"}, false, "持有天數0~720,長度不超過 3 個字元", IDC_CONDITION_HOLD_DAYS},
      {"2330.TW", {"100000", "25", "721"}, false,
       "基準價1.00~99999.99,長度不超過 8 個字元\n持有天數0~720,長度不超過 3 個字元", IDC_CONDITION_BASE_PRICE},
      {"2330.TW", {"5", "0.5", "3"}, false, "波動率(%)1.00~999.99,長度不超過 6 個字元\n", IDC_CONDITION_VOLATILITY},
      {"", {"--", "--", "0"}, false, "", 0},
  };
  for (const Case& c : kCases) {
    const CConditionSetDlg::Query query = CConditionSetDlg::BuildQuery(c.symbol, c.texts);
    const std::string name = c.symbol + ":" + c.texts[0] + "|" + c.texts[1] + "|" + c.texts[2];
    EXPECT_EQ(query.ok, c.ok) << name;
    EXPECT_EQ(query.focusId, c.focusId) << name;
    if (c.ok)
      EXPECT_EQ(query.text, c.text) << name;
    else if (c.symbol.empty())
      EXPECT_EQ(query.text, LoadString(IDS_CONDITION_NO_SYMBOL)) << name;
    else
      EXPECT_EQ(query.text, heading + c.text) << name;
  }
}

TEST_F(ConditionSetDlgTest, TheFieldsTakeDigitsAndOnePointAfterTheFirstCharacter) {
  struct Case {
    const char* text;
    const char* excluded;
    bool accepted;
  };
  const Case kCases[] = {
      {"12", "", true},  {"12.5", "", true}, {"", "", true},     {"--", "", true},   {"-", "", true},
      {".", "", false},  {".5", "", false},  {"1.2.", "", false}, {"1..", "", false}, {"1,2", "", false},
      {"1e3", "", false}, {"a", "", false},  {"12", ".", true},   {"1.", ".", false}, {"---", "", false},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CUIEditBox::IsAcceptableText(c.text, c.excluded) != FALSE, c.accepted)
        << '"' << c.text << "\" refusing \"" << c.excluded << '"';
}

TEST_F(ConditionSetDlgTest, TheBarsFieldsRefuseWhatCannotBeTypedAndAPastedTextIsStillChecked) {
  CConditionSetDlg& bar = panel;
  // A new bar's conditions set nothing: the query of its fields as they start.
  EXPECT_EQ(bar.GetInputTexts(), (std::vector<std::string>{"--", "--", "0"}));
  ASSERT_NE(bar.GetDlgItem(IDC_CONDITION_BASE_PRICE), nullptr);
  ASSERT_NE(bar.GetDlgItem(IDC_CONDITION_VOLATILITY), nullptr);
  ASSERT_NE(bar.GetDlgItem(IDC_CONDITION_HOLD_DAYS), nullptr);
  ASSERT_NE(bar.GetDlgItem(IDC_CONDITION_APPLY), nullptr);
  bar.SetBaseSymbol("2330.TW");
  bar.GetApplyButton()->Click();
  EXPECT_EQ(pane.requests, std::vector<std::string>{"WarrantAnalyze:2330.TW,--,--,0"});

  CEdit* days = bar.GetInput(2);
  CEdit* price = bar.GetInput(0);
  days->SetWindowText("");
  EXPECT_FALSE(days->TypeText(".")) << "no point in the days";
  EXPECT_TRUE(days->TypeText("12"));
  EXPECT_FALSE(days->TypeText("12.")) << "no point in the days";
  EXPECT_EQ(days->GetWindowText(), "12");
  price->SetWindowText("");
  EXPECT_FALSE(price->TypeText(".")) << "no point first";
  EXPECT_TRUE(price->TypeText("12."));
  EXPECT_FALSE(price->TypeText("12..")) << "no second point";
  EXPECT_FALSE(price->TypeText("1,2"));

  // A text that reached a field another way is checked whole: "1,2" is no hold days and nothing is sent.
  days->SetWindowText("1,2");
  price->SetWindowText("--");
  pane.requests.clear();
  std::string told;
  {
    ResponderScope answer([&](const ModalRequest& request) {
      told = request.text;
      return static_cast<int>(IDOK);
    });
    EXPECT_FALSE(bar.Submit());
  }
  EXPECT_TRUE(pane.requests.empty());
  EXPECT_NE(told.find("持有天數0~720"), std::string::npos) << told;

  // Another underlying typed with no main frame to read it: nothing is sent and the fields stay.
  bar.GetSymbolEdit()->SetWindowText("2317");
  days->SetWindowText("5");
  EXPECT_FALSE(bar.Submit());
  EXPECT_TRUE(pane.requests.empty());
  EXPECT_EQ(bar.GetInputTexts()[2], "5");
  EXPECT_EQ(bar.GetBaseSymbolText(), "2330.TW");

  // Printing paints the bar and its controls: the fields' texts stand out from the bar's ground.
  bar.SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  MemoryCanvas canvas(600, 80, RGB(0, 128, 0));
  bar.Print(&canvas.dc);
  EXPECT_EQ(CountColour(canvas.dc, RGB(0, 128, 0), CRect(0, 0, 600, 80)), 0) << "the bar's ground covers the DC";
  CRect field;
  price->GetWindowRect(&field);
  ScreenToClient(bar.GetSafeHwnd(), &field);
  EXPECT_GT(CountOther(canvas.dc, RGB(0, 0, 0), field), 0) << "the field is painted in its place";
}

}  // namespace

namespace {

// The list fills the fields until it gave a real price and volatility; from then on the fields are the user's,
// until another underlying resets them and the list fills them again.
TEST_F(ConditionSetDlgTest, TheListFillsTheFieldsUntilItGaveARealPriceAndVolatility) {
  panel.SetBaseSymbol("2330.TW");
  struct Step {
    const char* base;  // null: the same underlying
    std::vector<std::string> fill;
    std::vector<std::string> shown;
    bool filled;
  };
  const Step kSteps[] = {
      {nullptr, {"600", "30"}, {"--", "--", "0"}, false},            // fewer than three texts
      {nullptr, {"", "30", "5"}, {"--", "--", "0"}, false},          // an empty price
      {nullptr, {"--", "30", ""}, {"--", "30", "0"}, false},         // no price yet: filled again later
      {nullptr, {"600", "--", "5"}, {"600", "--", "5"}, false},
      {nullptr, {"612.5", "31.2", "5"}, {"612.5", "31.2", "5"}, true},
      {nullptr, {"640", "28", "9"}, {"612.5", "31.2", "5"}, true},   // kept from then on
      {"2317.TW", {}, {"--", "--", "0"}, false},                     // another underlying resets
      {nullptr, {"105", "22", "0"}, {"105", "22", "0"}, true},
  };
  int step = 0;
  for (const Step& s : kSteps) {
    if (s.base != nullptr) panel.SetBaseSymbol(s.base);
    if (!s.fill.empty()) panel.SetInputTexts(s.fill);
    EXPECT_EQ(panel.GetInputTexts(), s.shown) << "step " << step;
    EXPECT_EQ(panel.IsFilled(), s.filled) << "step " << step;
    ++step;
  }
}

}  // namespace
