// The performance sheet's dates and symbols: the typed dates and the periods of the frequencies, what OK refuses
// and clears, the reopened picker of a history date of today, and the default buttons that skip those checks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/ui/SelectDateDlg.h"
#include "market/MarketConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Performance.h"
#include "modes/PerformanceDates.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeDataClass.h"
#include "platform/core/StrFormat.h"
#include "ta/compare/EffectModeData.h"

namespace {

// Checks the date and symbol rules of the performance sheet at two levels: first the bare
// functions that read a typed date and compare a start and an end by calendar period, then the
// whole sheet run modally. Each sheet test prepares a data copy, hands it to the sheet, acts on
// the open sheet and sends OK or a default command. The dialog result, the recorded message boxes
// and the copy's values afterwards tell whether the input passed. The frequency codes below serve
// both levels.
constexpr int kDays = 0;
constexpr int kWeeks = 1;
constexpr int kMonths = 2;

TEST(PerformanceDates, TypedDatesReadAsTheyShouldAndRollPastTheMonthsEnd) {
  struct Row {
    const char* text;
    DateTextResult result;
    const char* shown;
  };
  // The day is checked against 31, not against the month's own length, and the surplus rolls over:
  // February 2024 has 29 days, so day 30 becomes March 1, while February 2023 has 28 and gives
  // March 2. A wrong separator or digit count is a format error; a well-formed text with month 13,
  // day 32 or a year such as 1969 or 3001 is a range error.
  const Row rows[] = {
      {"2024/2/30", DateTextResult::kOk, "2024/03/01"},   {"2023/2/30", DateTextResult::kOk, "2023/03/02"},
      {"2023 / 01 / 05", DateTextResult::kOk, "2023/01/05"}, {"@2023/1/5", DateTextResult::kOk, "2023/01/05"},
      {"2024-02-10", DateTextResult::kFormat, ""},        {"2024/0210", DateTextResult::kFormat, ""},
      {"24/1/1", DateTextResult::kFormat, ""},            {"2024/01/011", DateTextResult::kFormat, ""},
      {"1969/12/31", DateTextResult::kRange, ""},         {"2023/13/01", DateTextResult::kRange, ""},
      {"2023/12/32", DateTextResult::kRange, ""},         {"3001/01/01", DateTextResult::kRange, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    CTime date;
    EXPECT_EQ(ParsePerformanceDate(row.text, date), row.result);
    // A refused row has no date to show, so the parsed value is looked at only after kOk.
    if (row.result == DateTextResult::kOk) {
      EXPECT_EQ(FormatPerformanceDate(date), row.shown);
      // None of the three parts can be negative, so a sum of zero means that each of them is zero.
      EXPECT_EQ(date.GetHour() + date.GetMinute() + date.GetSecond(), 0) << "local midnight";
    }
  }
}

// The calendar period counts, not the distance: March 31 and April 1 are one day apart and pass by
// months, March 5 and 28 are 23 days apart and do not. Weeks run from Sunday to Saturday. Days
// ignore the time, so 8:00 and 20:00 of one date are refused. Code 5 is treated as months, and an
// end before its start is refused like a shared period.
TEST(PerformanceDates, AStartAndAnEndInOnePeriodOfTheFrequencyAreRefused) {
  struct Row {
    int freq;
    CTime start, end;
    // The string resource with the period's name, or 0 when the two dates pass.
    UINT refusal;
  };
  // 2024/03/03 is a Sunday, 2024/03/09 the Saturday after it.
  const Row rows[] = {
      {kMonths, CTime(2024, 3, 5, 0, 0, 0), CTime(2024, 3, 28, 0, 0, 0), IDS_PERF_PERIOD_MONTHS},
      {kMonths, CTime(2024, 3, 31, 0, 0, 0), CTime(2024, 4, 1, 0, 0, 0), 0},
      {kMonths + 3, CTime(2024, 3, 5, 0, 0, 0), CTime(2024, 3, 28, 0, 0, 0), IDS_PERF_PERIOD_MONTHS},
      {kWeeks, CTime(2024, 3, 3, 0, 0, 0), CTime(2024, 3, 9, 0, 0, 0), IDS_PERF_PERIOD_WEEKS},
      {kWeeks, CTime(2024, 3, 9, 0, 0, 0), CTime(2024, 3, 10, 0, 0, 0), 0},
      {kDays, CTime(2024, 3, 9, 8, 0, 0), CTime(2024, 3, 9, 20, 0, 0), IDS_PERF_PERIOD_DAYS},
      {kDays, CTime(2024, 3, 9, 0, 0, 0), CTime(2024, 3, 10, 0, 0, 0), 0},
      {kDays, CTime(2024, 3, 10, 0, 0, 0), CTime(2024, 3, 9, 0, 0, 0), IDS_PERF_PERIOD_DAYS},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.freq << " " << FormatPerformanceDate(row.start));
    EXPECT_EQ(PerformancePeriodRefusal(row.freq, row.start, row.end), row.refusal);
  }
}

class ModePSPerformanceTest : public ModeSheetTestBase {
 protected:
  // The defaults of mode 16 are of the performance pane's class, as start-up registers it.
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // Must be read before the registration below replaces the entry; TearDown puts this value
    // back.
    m_classBefore = GetModeDataClass(GetModeDataClassTable(), kPerfSheetMode);
    ASSERT_TRUE(RegisterEffectModeDataClass());
    // Comes after the registration, because the default button's test casts the defaults of this
    // mode to CEffectModeData.
    CDefaultModeSet::Get().ResetAll();
  }
  void TearDown() override {
    // gtest runs TearDown even when the assertion in SetUp failed; the earlier class is already
    // noted by then, so the table is restored in that case too.
    RegisterModeDataClass(kPerfSheetMode, m_classBefore);
    ModeSheetTestBase::TearDown();
  }
  // The callback sets up the copy before the sheet takes ownership of it. Tests read the outcome
  // through GetEffectData, so the sheet has to outlive those checks.
  std::unique_ptr<CModePS_Performance> MakeSheet(const std::function<void(CEffectModeData&)>& prepare) {
    auto copy = std::make_unique<CEffectModeData>();
    prepare(*copy);
    return std::make_unique<CModePS_Performance>(nullptr, std::move(copy));
  }
  // Builds the expected box text from the same resources, the period's name inside the refusal
  // sentence, so no test depends on the wording.
  static std::string Refusal(UINT period) {
    return FormatResource(LoadString(IDS_PERF_PERIOD_REFUSED), {LoadString(period)});
  }
  const CModeDataClass* m_classBefore = nullptr;
};

// A box alone would not prove that the sheet stayed open. The callback therefore ends with
// IDCANCEL, which becomes the result only if OK has not already closed the sheet with IDOK.
TEST_F(ModePSPerformanceTest, OkRefusesDatesThatAreNoDatesOrInOnePeriodAndKeepsTheSheetOpen) {
  struct Row {
    // 1 reads the single history date, 2 reads the start and the end.
    int mode;
    int freq;
    const char* first;   // the history date, or the start
    const char* second;  // the end
    std::string message;
  };
  const Row rows[] = {
      {2, kMonths, "2024/03/05", "2024/03/28", Refusal(IDS_PERF_PERIOD_MONTHS)},
      {2, kWeeks, "2024/03/03", "2024/03/09", Refusal(IDS_PERF_PERIOD_WEEKS)},
      {2, kDays, "2024/03/09", "2024/03/09", Refusal(IDS_PERF_PERIOD_DAYS)},
      {1, kDays, "2024-02-10", "", LoadString(IDS_PERF_DATE_FORMAT)},
      {1, kDays, "1969/12/31", "", LoadString(IDS_PERF_DATE_RANGE)},
      {2, kDays, "2024/03/01", "2023/13/01", LoadString(IDS_PERF_DATE_RANGE)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " " + row.second);
    auto sheet = MakeSheet([&](CEffectModeData& d) {
      d.SetRangeMode(row.mode);
      d.SetFreqTypeCode(row.freq);
    });
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Performance_1& page = sheet->GetPage1();
      page.SetDlgItemText(row.mode == 1 ? IDC_PERF_HIST_DATE : IDC_PERF_START_DATE, row.first);
      if (row.mode == 2) page.SetDlgItemText(IDC_PERF_END_DATE, row.second);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      // Exactly one box per OK: a date that cannot be read gives its own message and no period
      // refusal on top of it.
      EXPECT_EQ(boxes, std::vector<std::string>{row.message});
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL) << "OK did not close the sheet";
  }
}

// The second row types nonsense into both date boxes under range mode 0. OK must still pass and
// leave the stored start alone, which shows that the boxes are not parsed in that mode.
TEST_F(ModePSPerformanceTest, PassingDatesAreStoredAndARecentPeriodReadsNoDate) {
  struct Row {
    int mode;
    const char* first;
    const char* second;
  };
  const Row rows[] = {{2, "2024/03/31", "2024/4/1"}, {0, "not a date", "2024/13/40"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first);
    auto sheet = MakeSheet([&](CEffectModeData& d) {
      d.SetRangeMode(row.mode);
      d.SetFreqTypeCode(kMonths);
      // A start unlike any typed one, so that an untouched value can be told from a stored one.
      d.SetStartDate(CTime(2020, 1, 1, 0, 0, 0));
    });
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CModePP_Performance_1& page = sheet->GetPage1();
      page.SetDlgItemText(IDC_PERF_START_DATE, row.first);
      page.SetDlgItemText(IDC_PERF_END_DATE, row.second);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.empty());
    const CEffectModeData& data = *sheet->GetEffectData();
    EXPECT_EQ(FormatPerformanceDate(data.GetStartDate()), row.mode == 2 ? "2024/03/31" : "2020/01/01");
    // The copy was given no end date, so only the row that types one has something to compare.
    if (row.mode == 2) {
      EXPECT_EQ(FormatPerformanceDate(data.GetEndDate()), "2024/04/01");
    }
  }
}

// Today against today always shares a week, so OK is refused and the picker opens. Choosing today
// again is refused a second time and reopens it, and cancelling ends the loop: two pickers, two
// boxes.
TEST_F(ModePSPerformanceTest, AHistoryDateOfTodayReopensThePickerUntilItIsCancelled) {
  auto sheet = MakeSheet([](CEffectModeData& d) {
    d.SetRangeMode(1);
    d.SetFreqTypeCode(kWeeks);
  });
  std::vector<std::string> boxes;
  int pickers = 0;
  // One responder serves the sheet, its boxes and the picker, because the nested windows open
  // while the sheet's own SendMessage of IDOK is still running.
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    if (auto* picker = dynamic_cast<CSelectDateDlg*>(request.dialog)) {
      // The first time today once more (refused again), then the user gives up.
      ++pickers;
      if (pickers == 1) {
        picker->GetPicker().SetTime(CTime::GetCurrentTime());
        picker->SendMessage(WM_COMMAND, IDOK, 0);
        return IDOK;
      }
      return IDCANCEL;
    }
    // Any other dialog is cancelled, so only the sheet itself reaches the typing below.
    if (request.dialog != sheet.get()) return IDCANCEL;
    sheet->GetPage1().SetDlgItemText(IDC_PERF_HIST_DATE, FormatPerformanceDate(CTime::GetCurrentTime()));
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  const INT_PTR result = sheet->DoModal();
  // The responder holds references to locals of this test and must be gone before they are.
  SetModalResponder(nullptr);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(pickers, 2);
  EXPECT_EQ(boxes, (std::vector<std::string>(2, Refusal(IDS_PERF_PERIOD_WEEKS))));
}

TEST_F(ModePSPerformanceTest, RepeatedComparisonSymbolsAreClearedOnceAndASecondOkPasses) {
  auto sheet = MakeSheet([](CEffectModeData& d) {
    d.SetSymbolID("B", TRUE, 0);
    d.SetOthersID({"A", "B", "A", "a", "", ""});
  });
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_EFFECT_DUPLICATES_REMOVED)});
    // Cleared entries leave empty slots and the rest keep their positions. Empty slots do not
    // count as repeats of each other, or the second OK would be stopped as well. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(sheet->GetPage1().GetOthers(), (std::vector<std::string>{"A", "", "", "a", "", ""}))
        << "the main symbol's repeat and the second A go; the lower-case a is another symbol";
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(sheet->GetEffectData()->GetOthersID(), (std::vector<std::string>{"A", "", "", "a", "", ""}));
}

// Mode 7 is shown as mode 0, with the controls enabled to match, and OK then writes 0 over the
// stored 7.
TEST_F(ModePSPerformanceTest, AStoredRangeModeBeyondTheThreeReadsAsTheRecentPeriod) {
  auto sheet = MakeSheet([](CEffectModeData& d) { d.SetRangeMode(7); });
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Performance_1& page = sheet->GetPage1();
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_PERF_RANGE_RELATIVE));
    EXPECT_TRUE(page.GetDlgItem(IDC_PERF_RANGE_TYPE)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_PERF_HIST_DATE)->IsWindowEnabled());
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(sheet->GetEffectData()->GetRangeMode(), 0);
}

// The same dates by months are refused by OK in an earlier test, and the first comparison symbol
// repeats the main one. Storing defaults must accept both as they stand.
TEST_F(ModePSPerformanceTest, TheDefaultButtonStoresThePageWithoutTheDateAndSymbolChecks) {
  auto sheet = MakeSheet([](CEffectModeData& d) {
    d.SetRangeMode(2);
    d.SetFreqTypeCode(kMonths);
    d.SetSymbolID("B", TRUE, 0);
    d.SetOthersID({"B", "", "", "", "", ""});
  });
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDYES, [&] {
    CModePP_Performance_1& page = sheet->GetPage1();
    page.SetDlgItemText(IDC_PERF_START_DATE, "2024/03/05");
    page.SetDlgItemText(IDC_PERF_END_DATE, "2024/03/28");
    sheet->SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  ASSERT_EQ(boxes.size(), 1u) << "only the question of the default button";
  auto* defaults = dynamic_cast<CEffectModeData*>(CDefaultModeSet::Get().GetModeData(kPerfSheetMode));
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->GetRangeMode(), 2);
  EXPECT_EQ(defaults->GetOthersID().front(), "B") << "no duplicate was removed";
}

}  // namespace
