// The number box with decimals as the wizard pages use it (SetDP, GetDpBase, the arrows' step) and its data
// exchange on a property page: filling gives the box decimals, range and value; leaving the page takes an
// in-range number and, where the page checks it, refuses one outside with the box's message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/DataExchange.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

constexpr int kCycleSpinId = 1123;

// A page with one spin box whose exchange limits are 3 to 180. The public fields choose the case
// and must be set before the sheet runs, because OnInitDialog reads them while creating and
// filling the box.
class CyclePage : public CPropertyPage {
 public:
  explicit CyclePage(std::string caption) : CPropertyPage(0), m_caption(std::move(caption)) {}

  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    // The box must exist before UpdateData(FALSE) below, which writes decimals, range and value
    // into it.
    m_spin.Create(WS_CHILD | WS_VISIBLE, CRect(8, 8, 100, 30), this, kCycleSpinId);
    // With its inner range in use, the box keeps 10 to 20 although the exchange passes 3 to 180,
    // and the check then goes by 10 to 20 too.
    if (ownRange) {
      m_spin.SetUseInnerMinMax(TRUE);
      m_spin.SetRange(10, 20);
    }
    UpdateData(FALSE);
    return TRUE;
  }

  int value = 12;
  int decimals = 0;
  BOOL check = TRUE;
  BOOL ownRange = FALSE;
  CKVSpinBox m_spin;

 protected:
  void BuildPage(CDialogTemplate& tpl) override { tpl.Caption(m_caption).Size(260, 140); }
  // Runs in both directions: UpdateData(FALSE) fills the box from the field, and leaving the page
  // saves the box into the field. The check comes after the transfer for the same control, and
  // without it an outside number passes silently.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_SpinBox(dx, kCycleSpinId, m_spin, 3, 180, decimals, value);
    if (check) DDV_MinMaxSpinBox(dx, kCycleSpinId, m_spin, 3, 180, decimals, value);
  }

 private:
  std::string m_caption;
};

}  // namespace

TEST(SpinBoxExchangeTest, DecimalsShowTheIntegerWithItsBaseAndTheArrowsStepByPrecision) {
  EnsureApplicationInstance();
  CyclePage host("Host");
  CPropertySheet sheet("Sheet");
  sheet.AddPage(&host);
  // The responder runs while DoModal is open, when the page and its windows exist, so the checks
  // sit inside it. Returning IDCANCEL ends the sheet.
  ResponderScope answer([&](const ModalRequest& request) {
    if (request.dialog != &sheet) return IDOK;
    CKVSpinBox spin;
    EXPECT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 80, 64), &host, kCycleSpinId + 1));
    spin.SetRange(0, 100000);
    // Values are integers scaled by the base: 200 with two decimals shows as "2.00". A precise
    // step adds 1, any other step adds the base, so 200 goes to 201 or 300. Steps stop at the
    // range: 50 - 100 gives 0, and 99950 + 100 gives 100000.
    const struct {
      int decimals;
      int value;
      const char* shown;
      int base;
      BOOL precision;
      int afterUp;
      int afterDown;
    } rows[] = {
        {2, 200, "2.00", 100, TRUE, 201, 199},   {2, 200, "2.00", 100, FALSE, 300, 100},
        {0, 200, "200", 1, TRUE, 201, 199},      {0, 200, "200", 1, FALSE, 201, 199},
        {1, 35, "3.5", 10, FALSE, 45, 25},       {3, 1250, "1.250", 1000, TRUE, 1251, 1249},
        {2, 50, "0.50", 100, FALSE, 150, 0},     {2, 99950, "999.50", 100, FALSE, 100000, 99850},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.shown) + (row.precision ? " precise" : " whole"));
      spin.SetDP(row.decimals);
      spin.SetUsePrecision(row.precision);
      spin.SetValue(row.value);
      EXPECT_EQ(spin.GetEdit()->GetText(), row.shown);
      EXPECT_EQ(spin.GetDpBase(), row.base);
      EXPECT_EQ(spin.GetDecimals(), row.decimals) << "SetDP is the box's decimals";
      EXPECT_EQ(spin.GetValue(), row.value);
      EXPECT_TRUE(spin.StepAsUser(1));
      EXPECT_EQ(spin.GetValue(), row.afterUp) << "one arrow up, held to the range";
      // Back to the starting value, so the step down is measured from there and not from the
      // result of the step up.
      spin.SetValue(row.value);
      EXPECT_TRUE(spin.StepAsUser(-1));
      EXPECT_EQ(spin.GetValue(), row.afterDown) << "one arrow down, held to the range";
    }
    // The box is local to this callback but a child of the page, so its window goes before the
    // object does.
    spin.DestroyWindow();
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(SpinBoxExchangeTest, FillingGivesTheBoxDecimalsRangeAndValue) {
  EnsureApplicationInstance();
  CyclePage page("Cycle");
  page.value = 1234;
  page.decimals = 1;
  CPropertySheet sheet("Sheet");
  sheet.AddPage(&page);
  ResponderScope answer([&](const ModalRequest& request) {
    if (request.dialog != &sheet) return IDOK;
    // 1234 lies above the limit and is held to 180, which one decimal shows as "18.0". The limits
    // are therefore scaled integers as well.
    EXPECT_EQ(page.m_spin.GetEdit()->GetText(), "18.0") << "the value held to 3..180 and shown with one decimal";
    EXPECT_EQ(page.m_spin.GetLower(), 3);
    EXPECT_EQ(page.m_spin.GetUpper(), 180);
    EXPECT_EQ(page.m_spin.GetDpBase(), 10);
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(SpinBoxExchangeTest, LeavingThePageTakesAnInRangeNumberAndACheckRefusesOthers) {
  EnsureApplicationInstance();
  struct Row {
    const char* typed;
    BOOL check;
    BOOL ownRange;
    bool accepted;
    int value;  // the page's field after the attempt, from 12
    const char* said;
  };
  // The field starts at 12, which lies in both ranges, so filling leaves it alone and a 12
  // afterwards means that nothing was saved. Text that is no number is refused like a number
  // outside.
  const Row rows[] = {
      {"90", TRUE, FALSE, true, 90, nullptr},      {"3", TRUE, FALSE, true, 3, nullptr},
      {"180", TRUE, FALSE, true, 180, nullptr},    {"2", TRUE, FALSE, false, 12, "3 到 180"},
      {"181", TRUE, FALSE, false, 12, "3 到 180"}, {"abc", TRUE, FALSE, false, 12, "3 到 180"},
      // Without the page's check an outside number is neither refused nor saved.
      {"181", FALSE, FALSE, true, 12, nullptr},    {"77", FALSE, FALSE, true, 77, nullptr},
      // A box holding to a range of its own is checked against that range.
      {"25", TRUE, TRUE, false, 12, "10 到 20"},   {"15", TRUE, TRUE, true, 15, nullptr},
      {"5", FALSE, TRUE, true, 12, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.typed) + (row.check ? " checked" : " unchecked") + (row.ownRange ? " own" : ""));
    CyclePage page("Cycle");
    // A second page gives the sheet somewhere to go, since the exchange under test runs on leaving
    // the first.
    CyclePage other("Other");
    page.check = row.check;
    page.ownRange = row.ownRange;
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    sheet.AddPage(&other);
    // Declared before the responder that captures it by reference, so it outlives the callback.
    std::vector<std::string> messages;
    ResponderScope answer([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      if (request.dialog != &sheet) return IDOK;
      page.m_spin.TypeAsUser(row.typed);
      // A refusal shows its message box inside this call, which enters the responder a second time
      // through the branch above.
      EXPECT_EQ(sheet.SetActivePage(1), row.accepted ? TRUE : FALSE) << "leaving runs the exchange";
      EXPECT_EQ(page.value, row.value);
      EXPECT_EQ(sheet.GetActiveIndex(), row.accepted ? 1 : 0);
      return IDCANCEL;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Acceptance alone does not prove a save: unchecked "181" leaves the page without a message,
    // yet the field stays 12.
    if (row.said == nullptr) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u) << "one message for a refusal";
      EXPECT_NE(messages[0].find(row.said), std::string::npos) << messages[0];
    }
  }
}
