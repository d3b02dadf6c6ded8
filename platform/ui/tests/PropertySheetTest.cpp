// A property sheet as the user drives it: one tab per page, a page that refuses to be left keeps its tab and
// keeps OK from ending the sheet, Apply and OK let every page take its values, Enter in a page is the sheet's OK.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/PropertySheet.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

constexpr int kSheetPageEdit = 1000;

class CountingPage : public CPropertyPage {
 public:
  CountingPage(std::string caption, int width) : CPropertyPage(0), m_caption(std::move(caption)), m_width(width) {}

  BOOL OnSetActive() override {
    ++activations;
    return TRUE;
  }
  BOOL OnKillActive() override { return leave; }
  BOOL OnApply() override {
    ++applies;
    return apply;
  }

  BOOL leave = TRUE;
  BOOL apply = TRUE;
  int activations = 0;
  int applies = 0;

 protected:
  void BuildPage(CDialogTemplate& tpl) override {
    tpl.Caption(m_caption).Size(m_width, 120);
    tpl.Edit(kSheetPageEdit, CRect(8, 8, 120, 32));
  }

 private:
  std::string m_caption;
  int m_width;
};

void PressSheetButton(CWnd& wnd, int id) { wnd.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0); }

TEST(PropertySheetTest, PagesKeepTheirTabUntilTheyLetGoAndOkEndsOnlyWhenEveryPageApplies) {
  EnsureApplicationInstance();
  CountingPage first("First", 300);
  CountingPage second("Second", 420);
  CPropertySheet sheet("Settings");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  bool asked = false;
  ResponderScope answer([&](const ModalRequest& request) {
    EXPECT_EQ(request.dialog, &sheet);
    asked = true;
    CTabCtrl& tabs = sheet.GetTabControl();
    EXPECT_EQ(sheet.GetWindowText(), "Settings");
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemText(0), "First");
    EXPECT_EQ(tabs.GetItemText(1), "Second");
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_EQ(first.activations, 1);
    // The sheet is wide enough for its widest page.
    CRect client;
    sheet.GetClientRect(&client);
    EXPECT_GE(client.Width(), 420);

    first.leave = FALSE;
    tabs.SelectAsUser(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "a page that refuses keeps its tab";
    EXPECT_FALSE(sheet.SetActivePage(1));
    first.leave = TRUE;
    tabs.SelectAsUser(1);
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_EQ(second.activations, 1);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());

    PressSheetButton(sheet, ID_APPLY_NOW);
    EXPECT_EQ(first.applies, 1);
    EXPECT_EQ(second.applies, 1);
    EXPECT_TRUE(sheet.IsModalRunning()) << "Apply keeps the sheet open";

    second.apply = FALSE;
    PressSheetButton(sheet, IDOK);
    EXPECT_TRUE(sheet.IsModalRunning()) << "a page that refuses to apply keeps the sheet open";
    second.apply = TRUE;
    second.leave = FALSE;
    PressSheetButton(sheet, IDOK);
    EXPECT_TRUE(sheet.IsModalRunning()) << "the current page is asked first";
    EXPECT_EQ(first.applies, 2);
    second.leave = TRUE;
    // Enter in a page is the sheet's OK.
    PressSheetButton(second, IDOK);
    EXPECT_FALSE(sheet.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(asked);
  EXPECT_EQ(second.applies, 3);
  EXPECT_EQ(first.GetSafeHwnd(), nullptr) << "the pages' windows go with the sheet's";
}

TEST(PropertySheetTest, CancelEndsWithoutApplying) {
  EnsureApplicationInstance();
  CountingPage page("Only", 200);
  CPropertySheet sheet("One");
  sheet.AddPage(&page);
  ResponderScope answer([&](const ModalRequest&) {
    PressSheetButton(page, IDCANCEL);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(page.applies, 0);
}

// A wizard page that offers the buttons it is given on activation and answers Back and Next as it is told.
class StepPage : public CPropertyPage {
 public:
  StepPage(UINT templateId, DWORD buttons) : CPropertyPage(templateId), m_buttons(buttons) {}
  BOOL OnSetActive() override {
    GetSheet()->SetWizardButtons(m_buttons);
    return TRUE;
  }
  LRESULT OnWizardBack() override { return back; }
  LRESULT OnWizardNext() override { return next; }
  BOOL OnWizardFinish() override { return finish; }
  LRESULT back = 0;
  LRESULT next = 0;
  BOOL finish = TRUE;

 protected:
  void BuildPage(CDialogTemplate& tpl) override { tpl.Caption("Step " + std::to_string(GetTemplateId())).Size(260, 140); }

 private:
  DWORD m_buttons;
};

// What a wizard's buttons show: whether each is visible and enabled.
std::string WizardButtons(CPropertySheet& sheet) {
  std::string state;
  for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH}) {
    CWnd* button = sheet.GetDlgItem(id);
    state += button == nullptr || !button->IsWindowVisible() ? '-' : button->IsWindowEnabled() ? 'E' : 'd';
  }
  return state;
}

TEST(PropertySheetTest, AWizardStepsThroughItsPagesAsTheyAnswerAndEndsWithFinish) {
  EnsureApplicationInstance();
  StepPage first(601, PSWIZB_NEXT);
  StepPage second(602, PSWIZB_BACK | PSWIZB_NEXT);
  StepPage third(603, PSWIZB_BACK | PSWIZB_DISABLEDFINISH);
  CPropertySheet sheet("");
  for (StepPage* page : {&first, &second, &third}) sheet.AddPage(page);
  sheet.SetWizardMode();
  ResponderScope answer([&](const ModalRequest&) {
    EXPECT_FALSE(sheet.GetTabControl().IsWindowVisible()) << "a wizard shows no tabs";
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_EQ(WizardButtons(sheet), "dE-") << "Back disabled, Next offered";
    PressSheetButton(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_EQ(WizardButtons(sheet), "EE-");
    EXPECT_EQ(sheet.GetWindowText(), "Step 602") << "a wizard without a caption takes its page's";
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    second.next = -1;
    PressSheetButton(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &second) << "-1 stays";
    second.next = 0;
    PressSheetButton(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &third);
    EXPECT_EQ(WizardButtons(sheet), "E-d") << "a disabled Finish in Next's place";
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    EXPECT_EQ(WizardButtons(sheet), "E-E");
    third.back = 601;
    PressSheetButton(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &first) << "Back to the page of the template named";
    first.next = 603;
    // Enter presses Next, which jumps straight to the last page; it does not press Finish there too.
    PressSheetButton(first, IDOK);
    EXPECT_EQ(sheet.GetActivePage(), &third);
    EXPECT_TRUE(sheet.IsModalRunning());
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    third.finish = FALSE;
    PressSheetButton(sheet, ID_WIZFINISH);
    EXPECT_TRUE(sheet.IsModalRunning()) << "a page that refuses Finish keeps the wizard open";
    third.finish = TRUE;
    PressSheetButton(sheet, ID_WIZFINISH);
    EXPECT_FALSE(sheet.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
}

// The enabled state of Back, Next and Finish, each 'E' or 'd' (or '-' when hidden).
TEST(PropertySheetTest, AWizardWithItsOwnFinishKeepsFinishBesideNextAndTheMasksOfferTheButtons) {
  EnsureApplicationInstance();
  StepPage first(611, PSWIZB_NEXT);
  StepPage second(612, PSWIZB_BACK | PSWIZB_NEXT);
  CPropertySheet sheet("");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  sheet.SetWizardMode();
  sheet.AddHeaderFlags(PSH_WIZARDHASFINISH);
  EXPECT_EQ(sheet.GetHeaderFlags(), PSH_WIZARD | PSH_WIZARDHASFINISH);
  ResponderScope answer([&](const ModalRequest&) {
    // From the left: Back against Next, then Finish and Cancel, each after a gap.
    CRect rects[4];
    const int ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL};
    for (int i = 0; i < 4; ++i) {
      CWnd* button = sheet.GetDlgItem(ids[i]);
      if (button == nullptr) {
        ADD_FAILURE() << ids[i];
        return IDCANCEL;
      }
      button->GetWindowRect(&rects[i]);
    }
    for (int i = 1; i < 4; ++i) {
      SCOPED_TRACE(ids[i]);
      EXPECT_EQ(rects[i].left - rects[i - 1].right, i == 1 ? 0 : kSheetButtonGap);
      EXPECT_EQ(rects[i].top, rects[0].top);
    }
    const struct {
      DWORD mask;
      const char* shown;
    } rows[] = {{0, "ddd"},  {PSWIZB_BACK, "Edd"},  {PSWIZB_NEXT, "dEd"},
                {PSWIZB_FINISH, "ddE"}, {PSWIZB_NEXT | PSWIZB_FINISH, "dEE"}, {PSWIZB_BACK | PSWIZB_FINISH, "EdE"},
                {PSWIZB_BACK | PSWIZB_NEXT, "EEd"}, {PSWIZB_DISABLEDFINISH, "ddd"},
                {PSWIZB_FINISH | PSWIZB_DISABLEDFINISH, "ddd"}, {15, "EEd"}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.mask);
      // As a page tells it: the message posted to the sheet.
      sheet.PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(row.mask));
      PumpMessagesUntil([&] { return WizardButtons(sheet) == row.shown; }, 2000);
      EXPECT_EQ(WizardButtons(sheet), row.shown);
    }
    // A page that hides Next (a last step) keeps it hidden whatever the masks offer.
    sheet.GetDlgItem(ID_WIZNEXT)->ShowWindow(SW_HIDE);
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH);
    EXPECT_EQ(WizardButtons(sheet), "E-E");
    PressSheetButton(sheet, ID_WIZFINISH);
    EXPECT_FALSE(sheet.IsModalRunning()) << "Finish ends the wizard from the first page";
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
}

TEST(PropertySheetTest, ARemovedPageLosesItsWindowAndTheCurrentOneMovesOn) {
  EnsureApplicationInstance();
  StepPage choice(621, PSWIZB_NEXT);
  StepPage stepA(622, PSWIZB_BACK | PSWIZB_NEXT);
  StepPage stepB(623, PSWIZB_BACK | PSWIZB_FINISH);
  StepPage unused(624, PSWIZB_BACK);
  CPropertySheet sheet("");
  for (StepPage* page : {&choice, &stepA, &stepB, &unused}) sheet.AddPage(page);
  sheet.SetWizardMode();
  sheet.RemovePage(&unused);
  EXPECT_EQ(sheet.GetPageCount(), 3) << "before the sheet runs";
  EXPECT_EQ(unused.GetSheet(), nullptr);
  ResponderScope answer([&](const ModalRequest&) {
    PressSheetButton(sheet, ID_WIZNEXT);
    PressSheetButton(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &stepB);
    EXPECT_NE(stepA.GetSafeHwnd(), nullptr);
    // A page behind the current one goes: its window with it, the current page stays.
    sheet.RemovePage(1);
    EXPECT_EQ(stepA.GetSafeHwnd(), nullptr) << "a removed page's window is destroyed";
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetActivePage(), &stepB);
    // The current page goes: the last one left becomes current and shows.
    sheet.RemovePage(&stepB);
    EXPECT_EQ(stepB.GetSafeHwnd(), nullptr);
    EXPECT_EQ(sheet.GetActivePage(), &choice);
    EXPECT_TRUE(choice.IsWindowVisible());
    sheet.RemovePage(7);
    EXPECT_EQ(sheet.GetPageCount(), 1) << "an index outside removes nothing";
    // A page added again is made anew when it is shown.
    sheet.AddPage(&stepA);
    PressSheetButton(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &stepA);
    EXPECT_NE(stepA.GetSafeHwnd(), nullptr);
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
