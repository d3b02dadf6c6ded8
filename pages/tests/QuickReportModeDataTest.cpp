// The quick report pane's settings: how a pane's element loads (the pane ratios, the sync switches, the Layout
// fitted to the markets of the active trade service's account, the values validation corrects) and how it saves.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "pages/model/QuickReportModeData.h"
#include "pages/tests/PageXml.h"

namespace quick_report_mode_test {

// The start-up's hooks for one test: the account's markets and the edit-system-page switch.
class MarketsScope {
 public:
  // The hooks returned by the install are the ones in force before it, and the destructor puts
  // them back, so a scope inside a loop leaves nothing behind for the next row. Both lambdas
  // capture their argument by value because they run long after this constructor has returned.
  MarketsScope(int support, bool editSystemPage) {
    QuickReportModeHooks hooks;
    hooks.activeAccountSupport = [support] { return support; };
    hooks.isEditSystemPage = [editSystemPage] { return editSystemPage; };
    before_ = SetQuickReportModeHooks(std::move(hooks));
  }
  ~MarketsScope() { SetQuickReportModeHooks(std::move(before_)); }

 private:
  QuickReportModeHooks before_;
};

// Loads an element's text as a page load does (load, then validation).
CQuickReportModeData Loaded(const std::string& text) {
  // A failed parse or load is only an EXPECT, so Validate still runs and the caller gets an object
  // either way; the element's text in the message tells which row went wrong.
  CQuickReportModeData data;
  XmlDoc doc(text);
  EXPECT_TRUE(doc.ok) << text;
  EXPECT_TRUE(data.Load(doc.Reader().get(), 0)) << text;
  data.Validate();
  return data;
}

// The raw text is compared as a whole, so the order of the attributes and the absence of one count
// as much as the values.
std::string Saved(CQuickReportModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

TEST(QuickReportModeDataTest, PaneRatiosLoadWithOrWithoutTheirSecondPartAndSaveWithSixDecimals) {
  const MarketsScope markets(CQuickReportModeData::kSupportStock, false);
  struct Row {
    const char* text;
    double first, second;
  };
  // Any part the attribute doesn't give is expected as 0: "0.3" loads as 0.3 and 0, and an element
  // without PaneRatio as 0 and 0.
  for (const Row& row : {Row{R"(<Mode PaneRatio="0.3"/>)", 0.3, 0.0}, Row{R"(<Mode PaneRatio="0.3,0.7"/>)", 0.3, 0.7},
                         Row{R"(<Mode/>)", 0.0, 0.0}}) {
    const CQuickReportModeData data = Loaded(row.text);
    EXPECT_DOUBLE_EQ(data.GetFirstRatio(), row.first) << row.text;
    EXPECT_DOUBLE_EQ(data.GetSecondRatio(), row.second) << row.text;
  }
  // This object is neither loaded nor validated, so the rest of the text shows what a new object
  // saves: no SyncTradeBar at all and a MiniSyncType of -1.
  CQuickReportModeData data;
  data.SetRatios(0.3, 0.7);
  EXPECT_EQ(Saved(data), R"(<Mode PaneRatio="0.300000,0.700000" Layout="0" MiniTradeDealType="0" MiniSyncType="-1"/>)");
}

TEST(QuickReportModeDataTest, SyncTypeFollowsSyncTradeBarOnLoadSaveAndSet) {
  const MarketsScope markets(CQuickReportModeData::kSupportStock, false);
  struct Row {
    const char* text;
    BOOL syncTradeBar;
    int effective;
  };
  // MiniSyncType counts only while SyncTradeBar is on. With the bar on, a missing type takes
  // effect as 0 and a 2 as 2; with it off, both 1 and 9 give -1.
  for (const Row& row : {Row{R"(<Mode SyncTradeBar="1"/>)", TRUE, 0}, Row{R"(<Mode SyncTradeBar="1" MiniSyncType="2"/>)", TRUE, 2},
                         Row{R"(<Mode MiniSyncType="1"/>)", FALSE, -1}, Row{R"(<Mode MiniSyncType="9"/>)", FALSE, -1}}) {
    const CQuickReportModeData data = Loaded(row.text);
    EXPECT_EQ(data.GetSyncTradeBar(), row.syncTradeBar) << row.text;
    EXPECT_EQ(data.GetEffectiveSyncType(), row.effective) << row.text;
  }
  // The 2 is read but has no effect with the bar off, so the save writes -1 and the 2 is gone from
  // the file.
  CQuickReportModeData data = Loaded(R"(<Mode SyncTradeBar="0" MiniSyncType="2"/>)");
  EXPECT_EQ(Saved(data), R"(<Mode PaneRatio="0.000000,0.000000" Layout="0" MiniTradeDealType="0" MiniSyncType="-1"/>)")
      << "no SyncTradeBar, and the effective type";

  struct SetRow {
    int type;
    // The answer is more than a yes or no: 1 and 2 answer TRUE, -1 answers 0 though it does switch
    // the bar off, and the refused 5 and -2 answer 6 and -1. The getters tell whether a type was
    // taken.
    int answer;
    BOOL syncTradeBar;
    int effective;
  };
  CQuickReportModeData set;
  // One object goes through all rows, so their order matters: 5 and -2 follow the accepted 1 and
  // must leave it in force.
  for (const SetRow& row : {SetRow{1, TRUE, TRUE, 1}, SetRow{5, 6, TRUE, 1}, SetRow{-2, -1, TRUE, 1}, SetRow{-1, FALSE, FALSE, -1},
                            SetRow{2, TRUE, TRUE, 2}}) {
    EXPECT_EQ(set.SetSyncType(row.type), row.answer) << row.type;
    EXPECT_EQ(set.GetSyncTradeBar(), row.syncTradeBar) << row.type;
    EXPECT_EQ(set.GetEffectiveSyncType(), row.effective) << row.type;
  }
}

TEST(QuickReportModeDataTest, LayoutIsValidatedAndFittedToTheAccountsMarkets) {
  constexpr int kStock = CQuickReportModeData::kSupportStock;
  constexpr int kFutOpt = CQuickReportModeData::kSupportFutOpt;
  constexpr int kOverseas = CQuickReportModeData::kSupportOverseas;
  struct Row {
    int layout;
    int support;
    bool editSystemPage;
    int want;
  };
  // With no market bits the layout stays as loaded (13, 5 and 20), and so does 13 on the edit
  // system page. Otherwise the markets decide: 13 becomes 3, 4 or 5 depending on the mix, and 9
  // stays with stock and overseas but falls to 0 with stock alone.
  const Row rows[] = {
      {6, kStock, false, 0},
      {7, kStock | kOverseas, false, 0},
      {13, kStock | kFutOpt, false, 3},
      {13, kFutOpt | kOverseas, false, 4},
      {13, kOverseas, false, 5},
      {13, 0, false, 13},
      {13, kFutOpt, true, 13},
      {9, kStock, false, 0},
      {14, kStock, false, 0},
      {9, kStock | kOverseas, false, 9},
      {10, kFutOpt, false, 1},
      {17, kFutOpt, false, 1},
      {5, kFutOpt, false, 4},
      {5, 0, false, 5},
      {5, kOverseas, false, 5},
      {20, 0, false, 20},
  };
  for (const Row& row : rows) {
    // The scope must exist before the element is loaded, since the fitting asks the hooks; it ends
    // with each row.
    const MarketsScope markets(row.support, row.editSystemPage);
    const CQuickReportModeData data = Loaded("<Mode Layout=\"" + std::to_string(row.layout) + "\"/>");
    EXPECT_EQ(data.GetLayout(), row.want) << row.layout << " support " << row.support << " edit " << row.editSystemPage;
  }
}

TEST(QuickReportModeDataTest, SettersIgnoreOutOfRangeValuesAndCopiesCarryEverySetting) {
  const MarketsScope markets(CQuickReportModeData::kSupportStock, false);
  CQuickReportModeData data = Loaded(R"(<Mode PaneRatio="0.25,0.5" Layout="20" MiniTradeDealType="3" SyncTradeBar="1" MiniSyncType="1"/>)");
  for (int bad : {-1, 27}) {
    data.SetLayout(bad);
    // The two settings have different upper limits, so the second pass tries 27 on the layout but
    // 7 on the deal type; -1 is tried on both.
    data.SetMiniTradeDealType(bad < 0 ? bad : 7);
  }
  EXPECT_EQ(data.GetLayout(), 20);
  EXPECT_EQ(data.GetMiniTradeDealType(), 3);
  CQuickReportModeData copy;
  copy.Copy(data);
  EXPECT_EQ(Saved(copy), Saved(data)) << "Copy takes the ratios, Layout, SyncTradeBar, the deal type and MiniSyncType";
  // The copy constructor is a separate path from Copy, so it is checked on its own, by the saved
  // text and again by two getters.
  CQuickReportModeData constructed(data);
  EXPECT_EQ(Saved(constructed), Saved(data)) << "the base part and the own fields";
  EXPECT_EQ(constructed.GetLayout(), 20);
  EXPECT_EQ(constructed.GetMiniSyncType(), 1);
  EXPECT_EQ(GetQuickReportLayoutTitle(20), 51071u);
  EXPECT_EQ(GetQuickReportLayoutTitle(27), 0u);
}

}  // namespace quick_report_mode_test
