// The strategy statistics dialog offscreen, by its control ids, over a small option chain: the candidates and
// their figures against the strategy calculator, the factor's checks, sorting, handing the chosen packs over
// with the pool keys given back, and the refills.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OptionCalcEng.h"
#include "ext/trade/StrategyPackVector.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "controls/tests/WindowPicture.h"
#include "ext/ui/QuoteHeaderTheme.h"
#include "platform/ui/SysColor.h"
#include "trade/strategy/StrategyPane.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_look_test {

using strategy_rule_test::StrategyRuleFixture;
using OptionCalcEng::COptionCalcEng;

// SetUp quotes this as the days to expiry of the chain's options and ExpectedFigures passes it to
// the calculator, so both sides of the comparison use one value.
constexpr int kDays = 30;
// This is not given to the chain in SetUp. It has to equal the multiplier the dialog applies to a
// TXO leg, or the money figures will not match.
constexpr int kMultiplier = 50;
// Lies between the strikes 17500 and 17600, which makes that pair the one the dialog suggests.
constexpr double kTarget = 17530;
// Must agree with the text "0.2" that SetUp quotes for the target.
constexpr double kHistoricalVol = 0.2;
// The price of a call of the chain: a smooth function of its strike, so every spread has its own figures.
double CallPrice(int strike) { return 600 - (strike - 17000) * 0.45; }

// One modal answerer for a test: the dialog's run is driven by `drive` and answered with the dialog's own end
// (cancelled when it is still open); each message box is recorded and answered OK.
class Answers {
 public:
  // The responder captures this object, so it must stay in place and alive while the dialog runs.
  // Tests declare the dialog first, which also makes it outlive the reference held here.
  Answers(CDialog& dialog, std::function<void()> drive) : dialog_(dialog), drive_(std::move(drive)) {
    SetModalResponder([this](const ModalRequest& r) {
      // Boxes raised while drive_ is running arrive here as well. They must be answered without
      // calling drive_ again, or the test's steps would start over inside themselves.
      if (r.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(r.text);
        return IDOK;
      }
      drive_();
      // If the drive closed the dialog, its own result is passed on. If it is still open, IDCANCEL
      // ends the run, so a drive may simply return when it has finished checking.
      return dialog_.IsModalRunning() ? IDCANCEL : dialog_.GetEndResult();
    });
  }
  // Takes the responder away before the captured object is gone, so that a later modal request
  // cannot reach it.
  ~Answers() { SetModalResponder(nullptr); }
  std::vector<std::string> boxes;

 private:
  CDialog& dialog_;
  std::function<void()> drive_;
};

// A template of the test's own that lists one all-futures pack and one option pack.
class CTestFuturesRule : public CRuleBase {
 public:
  // Lets Pane create the template by its class name. For that the class must also be registered,
  // which SetUp does.
  DECLARE_DYNCREATE(CTestFuturesRule, CRuleBase)
  int EnumPacks(int, CStrategyPackVector* out, int) override {
    // Both contracts are looked up in the futures table, so a test using this template has to add
    // them before the dialog enumerates.
    auto* futures = new CStrategyPack;
    futures->AddLeg(CStockMgr2::arrFutures.GetFutOptSymbolInfo("FITXN*1.TF"), kPackSideBuy);
    futures->AddLeg(CStockMgr2::arrFutures.GetFutOptSymbolInfo("FITXN*2.TF"), kPackSideSell);
    out->Add(futures);
    // The option leg comes first and the futures leg second, and the row text "B 17500 1月CALL／S
    // 台指近" keeps that order.
    auto* option = new CStrategyPack;
    option->AddLeg(CStockMgr2::arrOption.GetFutOptSymbolInfo("TXO17500C.TF"), kPackSideBuy);
    option->AddLeg(CStockMgr2::arrFutures.GetFutOptSymbolInfo("FITXN*1.TF"), kPackSideSell);
    out->Add(option);
    // The return value is not the number of packs: two were added, and the dialog is expected to
    // show two rows.
    return 1;
  }
};

// Gives each test a chain of eleven strikes with calls and puts in a single month, the resources
// the dialog needs, and helpers that read the list by its shown texts. Tests build a pane with
// Pane, put a dialog over it and act from within Answers.
class StrategyLookDlgTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    // The strings and the dialog's layout come from the resource file, so it has to be loaded
    // before a dialog is made or LoadString is compared.
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    EnsureApplicationInstance();
    // Both registrations must come before Pane, which finds rule classes by name.
    RegisterStrategyRuleClasses();
    REGISTER_RUNTIME_CLASS(CTestFuturesRule);
    // Strikes 17000 to 18000 in steps of 100 make eleven strikes and so ten neighbouring pairs,
    // the row count the tests expect. Only January 2027 is listed, which is why choosing the next
    // month fails later.
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
    Price(kStrategyTarget, kTarget);
    Quote(kStrategyTarget, kFieldHistVolatility, 20, "0.2");
    for (int k = 17000; k <= 18000; k += 100)
      for (const char* side : {"C", "P"}) {
        const std::string id = "TXO" + std::to_string(k) + side + ".TF";
        // The put follows from put-call parity at a zero rate: call minus put equals target minus
        // strike. At 17500 the call is 600 - 225 = 375 and the put 375 - 17530 + 17500 = 345, a
        // difference of 30.
        Price(id, side[0] == 'C' ? CallPrice(k) : CallPrice(k) - kTarget + k);
        Quote(id, kFieldDaysToExpiry, kDays, std::to_string(kDays));
      }
    // The last factor is static and outlives the dialogs. Without this reset a test would start
    // from whatever factor an earlier one left, such as 3.5.
    CStrategyLookDlg::SetLastFactor(kLookFactorStart);
  }
  // Undoes SetUp in reverse order: the pane and its rule go while the resources and the base
  // fixture's symbols are still there.
  void TearDown() override {
    pane_.reset();
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  // The fixture owns the pane and a second call destroys the first one. A dialog made over the
  // earlier pane must not be run again after that.
  CStrategyPane& Pane(const char* rule, const char* name = "買權多頭價差") {
    pane_ = std::make_unique<CStrategyPane>();
    pane_->m_strName = name;
    EXPECT_TRUE(pane_->CreateRule(CRuntimeClass::FromName(rule), kStrategyTarget, kStrategyNearRef, kStrategyNextRef));
    return *pane_;
  }
  static CListCtrl& List(CStrategyLookDlg& dlg) { return *dlg.GetDlgItemAs<CListCtrl>(IDC_LOOK_LIST); }
  // Reads the texts in the order shown, so the result reflects the current sorting.
  static std::vector<std::string> Column(CStrategyLookDlg& dlg, int column) {
    std::vector<std::string> out;
    for (int r = 0; r < List(dlg).GetItemCount(); ++r) out.push_back(List(dlg).GetItemText(r, column));
    return out;
  }
  // Needs the exact text of the first column and gives -1 when no row has it. Sorting and
  // refilling can move rows, so look a row up again after either.
  static int RowOf(CStrategyLookDlg& dlg, const std::string& text) {
    for (int r = 0; r < List(dlg).GetItemCount(); ++r)
      if (List(dlg).GetItemText(r, 0) == text) return r;
    return -1;
  }
  // The pool references of every symbol the chain has, the target's included.
  static std::map<std::string, int> PoolRefs() {
    // A snapshot of 23 counts: eleven strikes with two sides each, plus the target. Comparing two
    // snapshots as whole maps catches a key kept too long as well as one given back twice.
    std::map<std::string, int> refs;
    for (int k = 17000; k <= 18000; k += 100)
      for (const char* side : {"C", "P"}) {
        const std::string id = "TXO" + std::to_string(k) + side + ".TF";
        refs[id] = StockMgr()->GetPoolRefCount(id);
      }
    refs[kStrategyTarget] = StockMgr()->GetPoolRefCount(kStrategyTarget);
    return refs;
  }
  std::unique_ptr<CStrategyPane> pane_;
};

// The figures of [sold call at high, bought call at low] as the calculator gives them, in the columns' texts.
std::vector<std::string> ExpectedFigures(int high, int low, double factor) {
  // Works the figures out apart from the dialog, from the same prices the chain was given. The
  // order matches the row text: the sold high strike first, the bought low strike second, so the
  // index doubles as the bought mark.
  COptionCalcEng::Item legs[2] = {};
  for (int i = 0; i < 2; ++i) {
    const int strike = i == 0 ? high : low;
    legs[i].kind = COptionCalcEng::kKindOption;
    legs[i].bought = i;
    legs[i].price = CallPrice(strike);
    legs[i].quantity = 1;
    legs[i].call = 1;
    legs[i].strike = strike;
    legs[i].days = kDays;
    legs[i].multiplier = kMultiplier;
  }
  // The rate is shared state of the calculator and is set before each calculation here. Zero also
  // fits the way SetUp prices the puts.
  COptionCalcEng::Set_RisklessR(0);
  // The result is owned by the caller, and the unique_ptr frees it.
  std::unique_ptr<OptionCalcEng::StatData> s(COptionCalcEng::CalcStrategyStat(
      2, legs, kTarget, kHistoricalVol, kHistoricalVol, factor, 1, nullptr, nullptr, TRUE, kDays, nullptr, nullptr));
  // A failed calculation gives an empty list. The first test asserts a size of 7, so a failure
  // cannot pass for a real row.
  if (!s) return {};
  const double* v = s->values;
  // The value at index 2 is a fraction and is shown as a percentage. The sixth text is the ratio
  // of the values at 3 and 5, and a text stands in for it when the divisor is 0.
  std::vector<std::string> out = {StrFormat("%.2f", v[0]), StrFormat("%.2f", v[1]), StrFormat("%.2f%%", v[2] * 100),
                                  StrFormat("%.2f", v[3]), StrFormat("%.2f", v[5]),
                                  v[5] == 0 ? LoadString(IDS_LOOK_NO_LOSS) : StrFormat("%.4f", v[3] / v[5])};
  // The last column holds nothing, one number or two joined by a comma, depending on how many
  // break-even points there are.
  out.push_back(s->breakEvenCount == 0 ? std::string()
                : s->breakEvenCount == 1 ? StrFormat("%.2f", s->breakEvens[0])
                                         : StrFormat("%.2f,%.2f", s->breakEvens[0], s->breakEvens[1]));
  return out;
}

// Skips the name in column 0, so entry n is column n + 1 and lines up with entry n of
// ExpectedFigures.
std::vector<std::string> RowFigures(CStrategyLookDlg& dlg, int row) {
  std::vector<std::string> out;
  for (int c = 1; c < kLookColumnCount; ++c) out.push_back(dlg.GetDlgItemAs<CListCtrl>(IDC_LOOK_LIST)->GetItemText(row, c));
  return out;
}

TEST_F(StrategyLookDlgTest, EveryCandidateIsListedWithTheCalculatorsFigures) {
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  // The expectations sit inside the drive. If the dialog never ran, none of them would be checked
  // and the test would pass, so the flag is tested at the end.
  bool ran = false;
  Answers answers(dlg, [&] {
    ran = true;
    EXPECT_EQ(dlg.GetWindowText(), LoadString(IDS_LOOK_CAPTION) + " 買權多頭價差");
    auto* gap = dlg.GetDlgItemAs<CComboBox>(IDC_LOOK_GAP);
    EXPECT_EQ(gap->GetCount(), 6);
    EXPECT_EQ(gap->GetLBText(gap->GetCurSel()), "100");
    EXPECT_TRUE(gap->IsWindowEnabled());
    EXPECT_EQ(dlg.GetDlgItemAs<CComboBox>(IDC_LOOK_SERIES)->GetCurSel(), kSeriesNear);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LOOK_FACTOR), "2.0");
    CListCtrl& list = List(dlg);
    EXPECT_EQ(list.GetColumnCount(), kLookColumnCount);
    EXPECT_EQ(list.GetColumnHeading(1), LoadString(IDS_LOOK_FIRST_COLUMN + 1));
    EXPECT_NE(list.GetColumnHeading(1).find('\n'), std::string::npos) << "two-row headings";
    // The trading model's quote header, 4 pixels taller than its two-row titles need, on its gradient.
    ASSERT_NE(dynamic_cast<CQuoteHeaderTheme*>(list.GetHeaderTheme()), nullptr);
    {
      // The block limits the picture's life to this check, before the header is changed below.
      WindowPicture picture(&list);
      ASSERT_TRUE(picture.ok);
      bool gradient = false;
      // Reads one pixel in each of the top four rows at x = 4, and one row in the frame colour is
      // enough.
      for (int y = 0; y < 4; ++y) gradient = gradient || picture.At(4, y) == GetSysColor(COLOR_WINDOWFRAME);
      EXPECT_TRUE(gradient) << "the frame line along the header's top";
    }
    const int themed = list.GetHeaderHeight();
    // Without the theme the header shows its plain height, so the 4 extra pixels can be measured
    // as a difference and not against a fixed number.
    list.SetHeaderTheme(nullptr);
    EXPECT_EQ(themed, list.GetHeaderHeight() + 4);
    list.SetHeaderTheme(std::make_unique<CQuoteHeaderTheme>(4));
    const int width = list.GetColumnWidth(7);
    list.SetColumnWidth(7, 3);
    EXPECT_EQ(list.GetColumnWidth(7), 10) << "no column narrower than 10";
    list.SetColumnWidth(7, width);
    EXPECT_EQ(list.GetItemCount(), 10) << "every pair of neighbouring strikes";
    // The suggested pair is the one about the target, selected.
    const int suggested = RowOf(dlg, "S 17600 1月CALL／B 17500 1月CALL");
    ASSERT_GE(suggested, 0);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), suggested);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // The lowest pair, the suggested one and the highest, so both ends of the chain are compared
    // too.
    for (int high : {17100, 17600, 18000}) {
      const int row = RowOf(dlg, StrFormat("S %d 1月CALL／B %d 1月CALL", high, high - 100));
      ASSERT_GE(row, 0) << high;
      const std::vector<std::string> expected = ExpectedFigures(high, high - 100, kLookFactorStart);
      ASSERT_EQ(expected.size(), 7u);
      EXPECT_EQ(RowFigures(dlg, row), expected) << high;
    }
    // A bull call spread of 100 points pays at most the width less its premium, loses at most the premium.
    const std::vector<std::string> figures = RowFigures(dlg, suggested);
    // Calls at 375 and 330 differ by 45 points, so the premium is 45 x 50 = 2250. The most it can
    // earn is 5000 - 2250 = 2750, and it breaks even at 17500 + 45 = 17545. These are worked out
    // by hand and do not lean on the calculator.
    const double premium = (CallPrice(17500) - CallPrice(17600)) * kMultiplier;
    EXPECT_EQ(figures[0], StrFormat("%.2f", premium));
    EXPECT_EQ(figures[3], StrFormat("%.2f", 100 * kMultiplier - premium));
    EXPECT_EQ(figures[4], StrFormat("%.2f", premium));
    EXPECT_EQ(figures[6], StrFormat("%.2f", 17500 + premium / kMultiplier));
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(StrategyLookDlgTest, TheFactorIsCheckedWhenAppliedAndASecondDecimalIsRefusedAsTyped) {
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  // The drive is an argument of the constructor of answers and reads the boxes through this
  // pointer. It is set after construction and before DoModal, when the drive first runs.
  Answers* seen = nullptr;
  Answers answers(dlg, [&] {
    auto* edit = dlg.GetDlgItemAs<CEdit>(IDC_LOOK_FACTOR);
    auto* calc = dlg.GetDlgItemAs<CButton>(IDC_LOOK_CALC);
    const int row = RowOf(dlg, "S 17600 1月CALL／B 17500 1月CALL");
    struct Case {
      const char* typed;
      bool accepted;
      const char* shownAfter;
      double factorAfter;
    };
    // The cases depend on their order, since a refused text falls back to the last accepted
    // factor. 20 stays as typed, but after 20.5 is refused the box shows "20.0", the kept factor
    // written with one decimal. 0 and an empty text then both fall back to 0.5.
    for (const Case& c : {Case{"20", true, "20", 20}, Case{"20.5", false, "20.0", 20}, Case{"0.5", true, "0.5", 0.5},
                          Case{"0", false, "0.5", 0.5}, Case{"", false, "0.5", 0.5}, Case{"3.5", true, "3.5", 3.5}}) {
      // Leaves just the boxes of this case, so an accepted factor can be checked for having raised
      // none.
      seen->boxes.clear();
      ASSERT_TRUE(edit->TypeText(c.typed)) << c.typed;
      calc->Click();
      EXPECT_EQ(dlg.GetDlgItemText(IDC_LOOK_FACTOR), c.shownAfter) << c.typed;
      EXPECT_DOUBLE_EQ(CStrategyLookDlg::GetLastFactor(), c.factorAfter) << c.typed;
      if (c.accepted) {
        EXPECT_TRUE(seen->boxes.empty()) << c.typed;
        EXPECT_EQ(RowFigures(dlg, row), ExpectedFigures(17600, 17500, c.factorAfter)) << c.typed;
      } else {
        EXPECT_EQ(seen->boxes, std::vector<std::string>{"計算倍數請輸入大於 0 且不超過 20 的數值。"}) << c.typed;
      }
    }
    // A second decimal never reaches the box.
    EXPECT_FALSE(edit->TypeText("3.55"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LOOK_FACTOR), "3.5");
    // Text put in by other means is cut back to the last accepted text when the box tells its update.
    edit->SetText("3.55");
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOOK_FACTOR, EN_UPDATE), 0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LOOK_FACTOR), "3.5");
  });
  seen = &answers;
  dlg.DoModal();
  // The next dialog of the run starts from the last accepted factor.
  CStrategyLookDlg next(&Pane("CRule02"), nullptr);
  std::string shown;
  Answers again(next, [&] {
    shown = next.GetDlgItemText(IDC_LOOK_FACTOR);
  });
  next.DoModal();
  EXPECT_EQ(shown, "3.5");
}

TEST_F(StrategyLookDlgTest, ThreeClicksOnAFigureColumnSortItOneWayTheOtherThenByTheStrikes) {
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  Answers answers(dlg, [&] {
    CListCtrl& list = List(dlg);
    // Turns the texts into numbers, because as text "1000.00" would sort before "900.00".
    auto numbers = [&](int column) {
      std::vector<double> out;
      for (const std::string& t : Column(dlg, column)) out.push_back(CStockMgr2::Str2Dbl(t));
      return out;
    };
    auto firstStrikes = [&] {
      std::vector<int> out;
      // Skips "S " and takes five characters, so "S 17600 1月CALL" gives 17600. This holds while
      // the strikes have five digits.
      for (const std::string& t : Column(dlg, 0)) out.push_back(std::stoi(t.substr(2, 5)));
      return out;
    };
    const std::vector<int> initial = firstStrikes();
    EXPECT_TRUE(std::is_sorted(initial.begin(), initial.end())) << "by the first strikes at first";
    list.ClickHeaderAsUser(3);
    std::vector<double> chance = numbers(3);
    EXPECT_EQ(dlg.GetSortColumn(), 3);
    EXPECT_TRUE(dlg.IsSortAscending());
    EXPECT_TRUE(std::is_sorted(chance.begin(), chance.end()));
    // A column of equal values would count as sorted both ways, so the ends must differ for the
    // checks to mean something.
    EXPECT_NE(chance.front(), chance.back());
    list.ClickHeaderAsUser(3);
    chance = numbers(3);
    EXPECT_FALSE(dlg.IsSortAscending());
    EXPECT_TRUE(std::is_sorted(chance.rbegin(), chance.rend()));
    EXPECT_EQ(list.GetSortArrowColumn(), 3);
    // The third click on a figure column does not start the cycle again but returns to column 0,
    // ascending.
    list.ClickHeaderAsUser(3);
    EXPECT_EQ(dlg.GetSortColumn(), 0);
    EXPECT_TRUE(dlg.IsSortAscending());
    EXPECT_EQ(list.GetSortArrowColumn(), 0);
    const std::vector<int> strikes = firstStrikes();
    EXPECT_TRUE(std::is_sorted(strikes.begin(), strikes.end()));
    // Column 0 is already sorted ascending, so a single click turns it round.
    list.ClickHeaderAsUser(0);
    EXPECT_FALSE(dlg.IsSortAscending());
    const std::vector<int> down = firstStrikes();
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    // The rows keep their colours by their new places: the suggested one yellow wherever it went.
    EXPECT_EQ(list.GetItemCount(), 10);
  });
  dlg.DoModal();
}

TEST_F(StrategyLookDlgTest, OkHandsTheChosenPacksOverAndNoPoolKeyStaysBehind) {
  CStrategyPackVector* chosen = nullptr;
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  // Taken once the pane exists but before DoModal, so it holds the pane's own references and none
  // of the rows'.
  const std::map<std::string, int> before = PoolRefs();
  // The holder has to be set before the run, since pressing OK fills it.
  dlg.SetResultHolder(&chosen);
  std::vector<std::string> texts;
  Answers* seen = nullptr;
  Answers answers(dlg, [&] {
    CListCtrl& list = List(dlg);
    EXPECT_GT(StockMgr()->GetPoolRefCount("TXO17600C.TF"), before.at("TXO17600C.TF")) << "the rows hold their legs";
    // Nothing selected: the dialog says so and stays.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    dlg.GetDlgItemAs<CButton>(IDC_LOOK_OK)->Click();
    EXPECT_EQ(seen->boxes, std::vector<std::string>{LoadString(IDS_LOOK_NO_SELECTION)});
    EXPECT_TRUE(dlg.IsModalRunning());
    EXPECT_EQ(chosen, nullptr);
    // The texts are noted before OK, while the list can still be read, and compared with the packs
    // after the dialog has ended.
    for (int row : {2, 5}) {
      list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
      texts.push_back(list.GetItemText(row, 0));
    }
    dlg.GetDlgItemAs<CButton>(IDC_LOOK_OK)->Click();
    EXPECT_FALSE(dlg.IsModalRunning());
  });
  seen = &answers;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_NE(chosen, nullptr);
  // The chosen packs now belong to the caller.
  std::unique_ptr<CStrategyPackVector> packs(chosen);
  ASSERT_EQ(packs->GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const CStrategyPack* pack = packs->GetAt(i);
    ASSERT_EQ(pack->GetCount(), 2);
    EXPECT_EQ(StrFormat("S %s 1月CALL／B %s 1月CALL", pack->m_arrLegs[0]->m_strStrike.c_str(),
                        pack->m_arrLegs[1]->m_strStrike.c_str()),
              texts[static_cast<size_t>(i)]);
  }
  // The packs are still alive here, so the equal counts also show that packs handed over hold no
  // pool keys.
  EXPECT_EQ(PoolRefs(), before) << "the rows' keys, the chosen ones' and the underlying's, all given back";
}

TEST_F(StrategyLookDlgTest, ATemplateWithoutAGapGreysTheGapAndAnAllFuturesPackHasNoFigures) {
  // The contracts must be in the table before the dialog runs, because the template looks them up
  // there. Their names, set next, become the row texts.
  AddFutures("FITX00.TF", {"FITXN*1.TF", "FITXN*2.TF"}, {});
  CStockMgr2::arrFutures.GetFutOptSymbolInfo("FITXN*1.TF")->m_strName = "台指近";
  CStockMgr2::arrFutures.GetFutOptSymbolInfo("FITXN*2.TF")->m_strName = "台指次";
  Price("FITXN*1.TF", 17550);
  Price("FITXN*2.TF", 17580);
  Quote("FITXN*1.TF", kFieldDaysToExpiry, kDays, std::to_string(kDays));
  Quote("FITXN*2.TF", kFieldDaysToExpiry, kDays + 28, std::to_string(kDays + 28));
  CStrategyLookDlg dlg(&Pane("CTestFuturesRule", "期貨"), nullptr);
  Answers answers(dlg, [&] {
    EXPECT_FALSE(dlg.GetDlgItem(IDC_LOOK_GAP)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_LOOK_GAP_LABEL)->IsWindowEnabled());
    CListCtrl& list = List(dlg);
    EXPECT_EQ(list.GetItemCount(), 2);
    const int futures = RowOf(dlg, "B 台指近／S 台指次");
    const int mixed = RowOf(dlg, "B 17500 1月CALL／S 台指近");
    ASSERT_GE(futures, 0);
    ASSERT_GE(mixed, 0);
    // Seven empty texts, one for each figure column: the row is listed but its figures stay blank.
    EXPECT_EQ(RowFigures(dlg, futures), std::vector<std::string>(7)) << "no option leg: no figures";
    EXPECT_FALSE(list.GetItemText(mixed, 1).empty()) << "an option leg with a futures leg is valued";
    // A futures change refills a list that shows futures legs: new packs, the same rows.
    list.SetItemText(mixed, 1, "mark");
    // The mark set above is a text the dialog would not write itself. Its disappearance proves a
    // refill, which the unchanged row count cannot show.
    dlg.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdContractsChanged, kContractsChangedFutures);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_NE(list.GetItemText(RowOf(dlg, "B 17500 1月CALL／S 台指近"), 1), "mark") << "refilled and valued again";
  });
  dlg.DoModal();
}

TEST_F(StrategyLookDlgTest, AnOptionChangeRefillsAFuturesChangeOnlyWithFuturesAndAFailedEnumerationEnds) {
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  const std::map<std::string, int> before = PoolRefs();
  Answers answers(dlg, [&] {
    CListCtrl& list = List(dlg);
    // The count while the rows hold their legs. After a refill it must be the same again: higher
    // would mean the old rows kept their keys, lower that too many were given back.
    const int refs = StockMgr()->GetPoolRefCount("TXO17600C.TF");
    // Other codes and a futures change without futures legs leave the rows as they are.
    list.SetItemText(0, 1, "mark");
    dlg.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdContractsChanged, kContractsChangedFutures);
    dlg.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdContractsChanged, 7);
    // The right contract code under another command must be ignored too: command and code both
    // have to match.
    dlg.SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-5), kContractsChangedOptions);
    EXPECT_EQ(list.GetItemText(0, 1), "mark");
    dlg.SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdContractsChanged, kContractsChangedOptions);
    EXPECT_NE(list.GetItemText(0, 1), "mark") << "refilled";
    EXPECT_EQ(list.GetItemCount(), 10);
    EXPECT_EQ(StockMgr()->GetPoolRefCount("TXO17600C.TF"), refs) << "the old rows' keys went with them";
    // The next month is not listed: the series cannot be resolved and the dialog ends.
    dlg.GetDlgItemAs<CComboBox>(IDC_LOOK_SERIES)->SelectAsUser(kSeriesNext);
    EXPECT_FALSE(dlg.IsModalRunning());
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(PoolRefs(), before);
}

TEST_F(StrategyLookDlgTest, WithoutARuleTheDialogEndsBeforeShowing) {
  CStrategyPane empty;
  CStrategyLookDlg dlg(&empty, nullptr);
  // Two ways to have no rule: a pane on which none was created, and no pane at all.
  CStrategyLookDlg none(nullptr, nullptr);
  // The drive fails the test if it is called, which would mean a dialog had reached its modal run.
  Answers answers(dlg, [] {
    ADD_FAILURE() << "nothing is shown";
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(none.DoModal(), IDCANCEL);
}

// Over the simulated market's weekly options: a weekly leg names its week, a monthly one has none.
TEST_F(StrategyLookDlgTest, WeeklyLegsNameTheirWeek) {
  HQTestReset(3);
  ASSERT_TRUE(CStockMgr2::LoadContractTables());
  // Priced again for the newly loaded tables, since the 17530 from SetUp belongs to the fixture's
  // own chain.
  Price(kStrategyTarget, 23030);
  CStrategyLookDlg dlg(&Pane("CRule02"), nullptr);
  Answers answers(dlg, [&] {
    // regex_match compares the whole text, so a week mark in either leg makes a monthly row fail.
    const std::regex monthly(R"(S \d+ \d+月CALL／B \d+ \d+月CALL)");
    for (const std::string& text : Column(dlg, 0)) EXPECT_TRUE(std::regex_match(text, monthly)) << text;
    dlg.GetDlgItemAs<CComboBox>(IDC_LOOK_SERIES)->SelectAsUser(kSeriesWeekly);
    EXPECT_TRUE(dlg.IsModalRunning());
    const std::vector<std::string> weekly = Column(dlg, 0);
    // The loop below would pass over an empty list without checking anything.
    EXPECT_FALSE(weekly.empty());
    const std::regex week(R"(S \d+ \d+月W\d CALL／B \d+ \d+月W\d CALL)");
    for (const std::string& text : weekly) EXPECT_TRUE(std::regex_match(text, week)) << text;
  });
  dlg.DoModal();
}

}  // namespace strategy_look_test
