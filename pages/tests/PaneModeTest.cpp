// Changing a tab's mode, pasting tabs and spreading a symbol or a list between the tabs of a frame, on real
// offscreen pane frames of a page window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/ListID.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/panes/ModeWizardSheet.h"
#include "testsupport/WizardUser.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"

namespace {

// Settings of a mode that holds a symbol and a symbol list (the list modes of the later panes do).
class SymbolListMode : public CKeptModeData {
 public:
  explicit SymbolListMode(int mode, const std::string& symbol = std::string(), const CListID* list = nullptr)
      : CKeptModeData(mode) {
    if (!symbol.empty()) SetSymbolID(symbol, 0, 0);
    if (list != nullptr) SetListID(*list);
  }
  BOOL HasListID() override { return TRUE; }
};

std::string SymbolOf(CModeData* mode) {
  std::string symbol;
  if (mode != nullptr) mode->GetSymbolID(symbol);
  return symbol;
}

class PaneModeTest : public PageWindowTestBase {
 protected:
  CPaneData* Pane(int frame, int tab) const { return Set(frame)->GetPane(tab); }
};

TEST_F(PaneModeTest, ChangeModeCarriesSymbolAndAcceptedListUnlessKeepCurrent) {
  struct Row {
    const char* name;
    int listType;
    BOOL keepCurrent;
    const char* symbol;  // expected in the new mode
    bool listCarried;
  };
  const Row rows[] = {
      {"symbol and list", 1, FALSE, "2330", true},
      {"list type the new mode refuses", kListTypeRefusedByDefault, FALSE, "2330", false},
      {"keep current", 1, TRUE, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CListID list(row.listType, "L1");
    Open({{PM_TICK}, {PM_NEWS}}, [&](CMultiPageData&, CPageData& p) {
      CPaneData* data = p.GetFrame(0)->GetPane(0);
      data->AddModeData(std::make_unique<SymbolListMode>(PM_TICK, "2330", &list), PM_TICK);
      data->AddModeData(std::make_unique<SymbolListMode>(PM_QUOTE), PM_QUOTE);
    });
    CPaneFrame* frame = page->Frame(0);
    CPaneWnd* old = frame->GetCurPane();
    main.GetToolMgr()->SetCurToolType(5);

    ASSERT_TRUE(frame->ChangeMode(PM_QUOTE, row.keepCurrent));
    CPaneData* data = Pane(0, 0);
    EXPECT_EQ(data->GetModeNo(), PM_QUOTE);
    EXPECT_NE(frame->GetCurPane(), old);
    EXPECT_EQ(frame->GetCurPane()->GetDlgCtrlID(), static_cast<int>(kPaneFirstId + PM_QUOTE));
    EXPECT_TRUE(frame->GetCurPane()->IsReady());
    EXPECT_EQ(frame->GetCurPane()->GetPaneData(), data);
    EXPECT_TRUE(Set(0)->GetShowModeTB());
    EXPECT_EQ(main.GetToolMgr()->GetCurToolType(), 0) << "a mode change selects no drawing tool";
    EXPECT_EQ(SymbolOf(data->GetModeData(PM_QUOTE)), row.symbol);
    CListID* carried = data->GetModeData(PM_QUOTE)->GetListID(0);
    EXPECT_EQ(carried != nullptr, row.listCarried);
    if (carried != nullptr && row.listCarried) {
      EXPECT_EQ(carried->GetType(), row.listType);
      EXPECT_EQ(carried->GetText(), "L1");
    }
    // The old mode's settings stay in the pane data, so switching back restores them.
    EXPECT_EQ(SymbolOf(data->GetModeData(PM_TICK)), "2330");
    // The same mode again succeeds at once and keeps the window.
    CPaneWnd* current = frame->GetCurPane();
    EXPECT_TRUE(frame->ChangeMode(PM_QUOTE, FALSE));
    EXPECT_EQ(frame->GetCurPane(), current);
    page->DestroyWindow();
  }
}

TEST_F(PaneModeTest, AModeNeverUsedTakesInitialisedDefaultsWithSystemFonts) {
  CPaneData& defaults = CDefaultModeSet::Get();
  const CPaneData saved(defaults);
  const int systemSize = CFontMgr2::GetUserDefaultSize();
  const int otherSize = CFontMgr2::GetMaxFontSize();
  ASSERT_NE(systemSize, otherSize);

  struct Row {
    const char* name;
    int init;
    BOOL userFont;  // expected in the new mode data
  };
  for (const Row& row : {Row{"initialised defaults", 1, TRUE}, Row{"defaults never initialised", 0, FALSE}}) {
    SCOPED_TRACE(row.name);
    CModeData* news = defaults.GetModeData(PM_NEWS);
    ASSERT_NE(news, nullptr);
    news->SetInit(row.init);
    news->SetUseUserFont(TRUE);
    news->SetFontSize(otherSize);
    // A pane data that has only ever shown mode 1.
    Open({{PM_TICK}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& p) {
      auto fresh = std::make_unique<CPaneData>();
      fresh->SetModeNo(PM_TICK);
      fresh->AddModeData(std::make_unique<SymbolListMode>(PM_TICK), PM_TICK);
      p.GetFrame(0)->GetPanes()[0] = std::move(fresh);
    });
    CPaneFrame* frame = page->Frame(0);
    ASSERT_EQ(Pane(0, 0)->GetModeData(PM_NEWS), nullptr);

    ASSERT_TRUE(frame->ChangeMode(PM_NEWS, FALSE));
    CModeData* made = Pane(0, 0)->GetModeData(PM_NEWS);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetInit(), 0);
    EXPECT_EQ(made->GetUseUserFont(), row.userFont);
    if (row.init != 0) {
      EXPECT_EQ(made->GetFontSize(), systemSize) << "def.xml's settings with the system's font size";
    }
    page->DestroyWindow();
  }
  defaults = saved;
}

TEST_F(PaneModeTest, ModeSeventeenFailsAndKeepsTheOldPane) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  CPaneWnd* old = frame->GetCurPane();
  EXPECT_FALSE(frame->ChangeMode(PM_TRADE, FALSE));
  EXPECT_EQ(frame->GetCurPane(), old);
  EXPECT_TRUE(old->IsWindowVisible());
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_TICK);
  // SwitchMode refuses it the same way and marks nothing.
  EXPECT_FALSE(frame->SwitchMode(PM_TRADE, FALSE));
  EXPECT_TRUE(page->modifiedLevels.empty());
}

TEST_F(PaneModeTest, SwitchModeIgnoresModesOutsideTheMenuAndLockedPageSets) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  EXPECT_FALSE(frame->SwitchMode(PM_NONE, FALSE));
  EXPECT_FALSE(frame->SwitchMode(PM_TRADE + 1, FALSE));
  page->pageSet.SetLock(TRUE);
  EXPECT_FALSE(frame->SwitchMode(PM_BAR, FALSE));
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_TICK);
  page->pageSet.SetLock(FALSE);
  ASSERT_TRUE(frame->SwitchMode(PM_BAR, FALSE));
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_BAR);
  EXPECT_EQ(page->modifiedLevels, std::vector<int>{2});
}

TEST_F(PaneModeTest, TheMainFramesModeComboSwitchesTheTabToTheChosenMode) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  CComboBox combo;
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::ComboBox;
  item.id = IDC_MODE_COMBO;
  item.rect = CRect(0, 0, 100, 20);
  ASSERT_TRUE(combo.CreateFromTemplate(item, &main));
  for (int mode : {PM_BAR, PM_KCHART}) combo.SetItemData(combo.AddString(GetModeName(mode)), static_cast<DWORD_PTR>(mode));
  NMHDR header;
  header.hwndFrom = combo.GetSafeHwnd();
  header.idFrom = IDC_MODE_COMBO;
  header.code = kModeComboSelChange;
  // Nothing chosen yet: nothing changes.
  frame->SendMessage(WM_NOTIFY, IDC_MODE_COMBO, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_TICK);
  combo.SetCurSel(1);
  frame->SendMessage(WM_NOTIFY, IDC_MODE_COMBO, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_KCHART);
  EXPECT_EQ(page->modifiedLevels, std::vector<int>{2});
  combo.DestroyWindow();
}

TEST_F(PaneModeTest, ResetToUnassignedPutsAModeZeroPaneInPlace) {
  Open({{PM_TICK, PM_QUOTE}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  ASSERT_TRUE(frame->ResetToUnassigned());
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_NONE);
  EXPECT_EQ(frame->GetCurPane()->GetDlgCtrlID(), static_cast<int>(kPaneFirstId));
  EXPECT_EQ(frame->GetTabCtrl()->GetItemText(0), LoadString(IDS_UNASSIGNED_PANE_TITLE));
}

TEST_F(PaneModeTest, MultiSyncSpreadsTheCurrentTabsSymbolAndList) {
  const CListID list(1, "L7");
  Open({{PM_TICK, PM_QUOTE, PM_NEWS}, {PM_QUOTE}}, [&](CMultiPageData&, CPageData& p) {
    CMultiPaneDataSet* set = p.GetFrame(0);
    set->SetMultiSync(TRUE);
    set->GetPane(0)->AddModeData(std::make_unique<SymbolListMode>(PM_TICK, "2317", &list), PM_TICK);
    set->GetPane(1)->AddModeData(std::make_unique<SymbolListMode>(PM_QUOTE), PM_QUOTE);
    set->GetPane(2)->AddModeData(std::make_unique<SymbolListMode>(PM_NEWS), PM_NEWS);
  });
  CPaneFrame* frame = page->Frame(0);
  // Tab 1 is shown once (ready), tab 2 never (not ready).
  frame->SelectTab(1, FALSE);
  frame->SelectTab(0, FALSE);
  ASSERT_TRUE(frame->GetPane(1)->IsReady());
  ASSERT_FALSE(frame->GetPane(2)->IsReady());

  frame->SyncCurrentTabSymbol();
  EXPECT_EQ(Set(0)->GetFrameSymbol(), "2317");
  // The ready placeholder took WM_PANE_SYMBOL into its mode data; the other kept it in its mode data.
  EXPECT_EQ(SymbolOf(Pane(0, 1)->GetCurModeData()), "2317");
  EXPECT_EQ(SymbolOf(Pane(0, 2)->GetCurModeData()), "2317");
  EXPECT_EQ(frame->GetSymbolCaption(), "2317");

  frame->SyncCurrentTabListID();
  for (int tab : {1, 2}) {
    CListID* got = Pane(0, tab)->GetCurModeData()->GetListID(0);
    ASSERT_NE(got, nullptr) << tab;
    EXPECT_EQ(got->GetText(), "L7");
  }

  // A symbol for the link group: hidden tabs keep it, the current ready tab is sent it.
  frame->SendSymbolToTabs("1101", TRUE, nullptr, kNoLinkGroup);
  for (int tab : {0, 1, 2}) EXPECT_EQ(SymbolOf(Pane(0, tab)->GetCurModeData()), "1101") << tab;
}

TEST_F(PaneModeTest, WithoutMultiSyncOnlyTheCurrentTabOfTheGroupTakesTheSymbol) {
  Open({{PM_TICK, PM_QUOTE}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& p) {
    p.GetFrame(0)->GetPane(0)->SetSyncID(1);
    p.GetFrame(0)->GetPane(1)->SetSyncID(1);
  });
  CPaneFrame* frame = page->Frame(0);
  frame->SendSymbolToTabs("2454", FALSE, nullptr, 2);
  EXPECT_EQ(SymbolOf(Pane(0, 0)->GetCurModeData()), "") << "another link group";
  frame->SendSymbolToTabs("2454", FALSE, frame->GetCurPane(), 1);
  EXPECT_EQ(SymbolOf(Pane(0, 0)->GetCurModeData()), "") << "the pane left out";
  frame->SendSymbolToTabs("2454", FALSE, nullptr, 1);
  EXPECT_EQ(SymbolOf(Pane(0, 0)->GetCurModeData()), "2454");
  EXPECT_EQ(SymbolOf(Pane(0, 1)->GetCurModeData()), "");
  EXPECT_EQ(frame->GetSymbolCaption(), "");
}

TEST_F(PaneModeTest, ARenamedGroupRebindsOnlyGroupListsOfThatName) {
  Open({{PM_TICK, PM_QUOTE, PM_NEWS, PM_BAR}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& p) {
    const CListID group(kRenamedGroupListType, "G,Chips");
    const CListID other(kRenamedGroupListType, "G,Banks");
    CMultiPaneDataSet* set = p.GetFrame(0);
    set->GetPane(0)->AddModeData(std::make_unique<SymbolListMode>(PM_TICK, "", &group), PM_TICK);
    set->GetPane(1)->AddModeData(std::make_unique<SymbolListMode>(PM_QUOTE, "", &other), PM_QUOTE);
    // A tab without a list does not stop the ones after it.
    set->GetPane(2)->AddModeData(std::make_unique<SymbolListMode>(PM_NEWS), PM_NEWS);
    set->GetPane(3)->AddModeData(std::make_unique<SymbolListMode>(PM_BAR, "", &group), PM_BAR);
  });
  CPaneFrame* frame = page->Frame(0);
  EXPECT_FALSE(frame->OnSymbolListRenamed(3, "Metals"));
  ASSERT_TRUE(frame->OnSymbolListRenamed(101, "Chips"));
  EXPECT_EQ(Pane(0, 0)->GetCurModeData()->GetListID(0)->GetType(), 7);
  EXPECT_EQ(Pane(0, 1)->GetCurModeData()->GetListID(0)->GetType(), kRenamedGroupListType);
  EXPECT_EQ(Pane(0, 3)->GetCurModeData()->GetListID(0)->GetType(), 7);
  EXPECT_EQ(Pane(0, 3)->GetCurModeData()->GetListID(0)->GetText(), "G,Chips");
}

// The wizard's answer: clicks a mode's button on the choice page, marks that mode's settings copy and
// finishes; a question is answered with `question`.
struct WizardUser {
  int pick = 0;
  int question = IDNO;
  int wizards = 0;
  int questions = 0;
  int operator()(const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++questions;
      return question;
    }
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    ++wizards;
    EXPECT_TRUE(ChooseWizardMode(sheet, pick));
    sheet->GetModeData(pick)->SetUseUserFont(TRUE);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return static_cast<int>(ID_WIZFINISH);
  }
};

TEST_F(PaneModeTest, TheWizardOfAnUnassignedPaneSwitchesItToTheChosenModeWithTheWizardsSettings) {
  PaneServices services;
  services.isAppInitDone = [] { return TRUE; };
  SetPaneServices(services);
  Open({{PM_NONE}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  WizardUser user{PM_NEWS};
  SetModalResponder([&](const ModalRequest& request) { return user(request); });
  frame->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
  ASSERT_TRUE(SpinUntil([&] { return Pane(0, 0)->GetModeNo() == PM_NEWS; }));
  SetModalResponder(nullptr);
  EXPECT_EQ(user.wizards, 1);
  EXPECT_EQ(frame->GetCurPane()->GetDlgCtrlID(), static_cast<int>(kPaneFirstId + PM_NEWS));
  CModeData* news = Pane(0, 0)->GetModeData(PM_NEWS);
  EXPECT_TRUE(news->GetUseUserFont()) << "the wizard's settings of the mode";
  EXPECT_NE(news->GetInit(), 0);
  EXPECT_EQ(page->modifiedLevels, std::vector<int>{2});
}

TEST_F(PaneModeTest, TheWizardForTheCurrentModeAsksFirstAndTheMenusModeItemsFixTheMode) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  WizardUser user{PM_TICK};
  SetModalResponder([&](const ModalRequest& request) { return user(request); });
  CPaneWnd* before = frame->GetCurPane();
  // No to the question: nothing changes.
  frame->SendMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
  EXPECT_EQ(user.questions, 1);
  EXPECT_EQ(frame->GetCurPane(), before);
  EXPECT_FALSE(Pane(0, 0)->GetModeData(PM_TICK)->GetUseUserFont());
  // Yes: the tab starts the mode afresh with the wizard's settings.
  user.question = IDYES;
  frame->SendMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
  EXPECT_EQ(user.questions, 2);
  EXPECT_NE(frame->GetCurPane(), before);
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_TICK);
  EXPECT_TRUE(Pane(0, 0)->GetModeData(PM_TICK)->GetUseUserFont());

  // A switch-to-mode item of the pane menu runs the wizard for that mode only.
  user.pick = PM_BAR;
  frame->SendMessage(WM_COMMAND, IDR_PANE_MENU + PM_BAR, 0);
  EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_BAR);
  EXPECT_TRUE(Pane(0, 0)->GetModeData(PM_BAR)->GetUseUserFont());
  // On a locked page set the wizard does not run.
  page->pageSet.SetLock(TRUE);
  const int runs = user.wizards;
  frame->SendMessage(WM_COMMAND, IDR_PANE_MENU + PM_NEWS, 0);
  EXPECT_EQ(user.wizards, runs);
  SetModalResponder(nullptr);
}

// With the page set's symbol sync, the wizard's finished list and symbol go to the page window (the list to the
// active pane, the symbol to the page); without it, nothing goes.
TEST_F(PaneModeTest, TheWizardSendsTheChosenModesListAndSymbolToThePageOnlyWithSync) {
  for (const BOOL sync : {FALSE, TRUE}) {
    SCOPED_TRACE(sync);
    Open({{PM_NONE}, {PM_QUOTE}});
    page->pageSet.SetSyncSymbol(sync);
    CPaneFrame* frame = page->Frame(0);
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      EXPECT_TRUE(ChooseWizardMode(sheet, PM_NEWS));
      sheet->GetModeData(PM_NEWS)->SetSymbolID("2330.TW", TRUE, 0);
      sheet->GetModeData(PM_NEWS)->SetListID(CListID(1, "L7"));
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return static_cast<int>(ID_WIZFINISH);
    });
    frame->SendMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
    SetModalResponder(nullptr);
    ASSERT_EQ(Pane(0, 0)->GetModeNo(), PM_NEWS);
    EXPECT_EQ(page->paneSymbols, sync ? std::vector<std::string>{"2330.TW"} : std::vector<std::string>{});
    page->DestroyWindow();
  }
}

// The wizard's openers give way to a locked page set and to another dialog that holds the single-dialog guard.
TEST_F(PaneModeTest, ALockedPageSetOrAnotherOpenDialogOpensNoWizard) {
  const struct {
    const char* name;
    bool locked;
    bool guardHeld;
    int wizards;
  } rows[] = {{"free", false, false, 1}, {"locked", true, false, 0}, {"another dialog", false, true, 0}};
  for (const auto& row : rows) {
    for (const UINT command : {static_cast<UINT>(ID_PANE_MODE_WIZARD), static_cast<UINT>(IDR_PANE_MENU + PM_NEWS)}) {
      SCOPED_TRACE(std::string(row.name) + " " + std::to_string(command));
      Open({{PM_QUOTE}}, [&](CMultiPageData& set, CPageData&) { set.SetLock(row.locked ? TRUE : FALSE); });
      CPaneFrame* frame = page->Frame(0);
      CPaneWnd* before = frame->GetCurPane();
      int wizards = 0;
      SetModalResponder([&](const ModalRequest& request) {
        if (dynamic_cast<CWizardPropertySheet*>(request.dialog) != nullptr) ++wizards;
        return IDCANCEL;
      });
      {
        CSingleDBChecker other;
        if (row.guardHeld) {
          ASSERT_TRUE(other.Check(nullptr));
        }
        frame->SendMessage(WM_COMMAND, command, 0);
      }
      SetModalResponder(nullptr);
      EXPECT_EQ(wizards, row.wizards);
      EXPECT_EQ(frame->GetCurPane(), before);
      EXPECT_EQ(Pane(0, 0)->GetModeNo(), PM_QUOTE);
      page->DestroyWindow();
    }
  }
}

// What the wizard offers: the pane's own settings of its mode on the mode-wizard command, the defaults on a
// switch to one mode (also the pane's own), and Cancel leaves the pane as it was.
TEST_F(PaneModeTest, TheWizardOffersThePanesOwnSettingsOnlyForItsModeAndCancelChangesNothing) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  CModeData* own = Pane(0, 0)->GetModeData(PM_TICK);
  ASSERT_NE(own, nullptr);
  own->SetUseUserFont(TRUE);
  ASSERT_FALSE(CDefaultModeSet::Get().GetModeData(PM_TICK) != nullptr &&
               CDefaultModeSet::Get().GetModeData(PM_TICK)->GetUseUserFont())
      << "the marker tells the pane's settings from the defaults";
  const struct {
    UINT command;
    bool ownShown;
  } rows[] = {{ID_PANE_MODE_WIZARD, true}, {IDR_PANE_MENU + PM_TICK, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    int wizards = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ++wizards;
      EXPECT_EQ(sheet->GetModeData(PM_TICK)->GetUseUserFont() != FALSE, row.ownShown);
      EXPECT_NE(sheet->GetModeData(PM_TICK), own) << "a copy, never the pane's own";
      return IDCANCEL;
    });
    CPaneWnd* before = frame->GetCurPane();
    const int entries = Pane(0, 0)->GetModeDataCount();
    frame->SendMessage(WM_COMMAND, row.command, 0);
    SetModalResponder(nullptr);
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(frame->GetCurPane(), before) << "Cancel keeps the pane";
    EXPECT_EQ(Pane(0, 0)->GetModeData(PM_TICK), own);
    EXPECT_TRUE(own->GetUseUserFont());
    EXPECT_EQ(Pane(0, 0)->GetModeDataCount(), entries);
  }
}

// The copies as the openers and pages reach them: modes 1 to 16 have their own, every other number the one
// plain object; writing a copy back goes into the pane's settings of that mode in place.
TEST_F(PaneModeTest, TheWizardsCopiesAnswerEveryModeAndOnlyModesOneToSixteenAreWrittenIntoThePane) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  CWizardPropertySheet sheet("", nullptr);
  CModeData* plain = sheet.GetModeDataCopy(-1);
  ASSERT_NE(plain, nullptr);
  // By index (mode - 1): 16 is mode 17; by pane mode: 0 and 17.
  for (int index : {-2, 16, 17, 99}) EXPECT_EQ(sheet.GetModeDataCopy(index), plain) << index;
  for (int mode : {-1, static_cast<int>(PM_NONE), static_cast<int>(PM_TRADE), 99}) EXPECT_EQ(sheet.GetModeData(mode), plain) << mode;
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) {
    EXPECT_NE(sheet.GetModeData(mode), plain) << mode;
    EXPECT_EQ(sheet.GetModeData(mode), sheet.GetModeDataCopy(mode - 1)) << mode;
  }
  EXPECT_FALSE(sheet.ApplyModeData(PM_TICK)) << "no target, nothing written";
  sheet.SetTarget(frame->GetCurPane());
  CModeData* own = Pane(0, 0)->GetModeData(PM_TICK);
  const struct {
    int mode;
    BOOL written;
    int addedEntries;  // a pane set up holds settings of every mode already
  } rows[] = {{PM_NONE, FALSE, 0}, {PM_TRADE, FALSE, 0}, {-1, FALSE, 0}, {PM_TICK, TRUE, 0}, {PM_NEWS, TRUE, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    const int entries = Pane(0, 0)->GetModeDataCount();
    sheet.GetModeData(row.mode)->SetUseUserFont(TRUE);
    EXPECT_EQ(sheet.ApplyModeData(row.mode), row.written);
    EXPECT_EQ(Pane(0, 0)->GetModeDataCount(), entries + row.addedEntries);
    if (row.written) { EXPECT_TRUE(Pane(0, 0)->GetModeData(row.mode)->GetUseUserFont()); }
  }
  EXPECT_EQ(Pane(0, 0)->GetModeData(PM_TICK), own) << "the pane's own mode is overwritten in place";
  // A pane made after the wizard closed takes the copies as they stand.
  CWizardPropertySheet later("", nullptr);
  later.GetModeData(PM_QUOTE)->SetUseUserFont(TRUE);
  later.SetTargetPane(page->Frame(1)->GetCurPane());
  EXPECT_TRUE(later.GetModeData(PM_QUOTE)->GetUseUserFont()) << "SetTargetPane leaves the copies";
  EXPECT_TRUE(later.ApplyModeData(PM_QUOTE));
  EXPECT_TRUE(Pane(1, 0)->GetModeData(PM_QUOTE)->GetUseUserFont());
}

// The paste operations get the pane set's array after the page window put the pasted pane data into it.
TEST_F(PaneModeTest, PastedPaneDataGetNewTabsAndWindows) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  auto& panes = Set(0)->GetPanes();
  auto named = [](int mode, const std::string& name) {
    auto data = std::make_unique<CPaneData>();
    data->ResetAll();
    data->SetModeNo(mode);
    data->SetPaneName(name);
    return data;
  };

  // Two pasted entries after tab 0: both get tabs, names made unique, the first new one selected.
  panes[0]->SetPaneName("A");
  panes.push_back(named(PM_NEWS, "A"));
  panes.push_back(named(PM_BAR, "B"));
  ASSERT_TRUE(frame->InsertTabs(0, panes));
  ASSERT_EQ(frame->GetTabCount(), 3);
  EXPECT_EQ(frame->GetTabCtrl()->GetItemCount(), 3);
  EXPECT_EQ(panes[1]->GetPaneName(), "A(1)");
  EXPECT_EQ(frame->GetCurTab(), 1);
  EXPECT_EQ(frame->GetCurPane()->GetPaneData(), panes[1].get());
  EXPECT_TRUE(frame->GetCurPane()->IsReady());
  EXPECT_TRUE(frame->IsTabStripShown());

  // Tab 2 replaced by a pasted pane whose name another tab has.
  panes[2] = named(PM_KCHART, "A");
  ASSERT_TRUE(frame->ReplaceTab(2, panes));
  EXPECT_EQ(frame->GetPaneData(2), panes[2].get());
  EXPECT_EQ(frame->GetPane(2)->GetDlgCtrlID(), static_cast<int>(kPaneFirstId + PM_KCHART));
  EXPECT_EQ(panes[2]->GetPaneName(), "A(2)");
  EXPECT_EQ(frame->GetTabCtrl()->GetItemText(2), "A(2)");

  // Rebuilt from a shorter array: extra tabs go, tab 0 shown, one tab with ShowTab 0 hides the strip.
  panes.resize(1);
  Set(0)->SetShowTab(FALSE);
  ASSERT_TRUE(frame->RebuildTabs(0, panes));
  EXPECT_EQ(frame->GetTabCount(), 1);
  EXPECT_EQ(frame->GetTabCtrl()->GetItemCount(), 1);
  EXPECT_EQ(frame->GetPaneData(0), panes[0].get());
  EXPECT_TRUE(frame->GetCurPane()->IsReady());
  EXPECT_TRUE(frame->GetCurPane()->IsWindowVisible());
  EXPECT_FALSE(frame->IsTabStripShown());

  // An entry of mode 17 fails the rebuild and empties the frame.
  panes.push_back(named(PM_TRADE, ""));
  EXPECT_FALSE(frame->RebuildTabs(0, panes));
  EXPECT_EQ(frame->GetTabCount(), 0);
}

}  // namespace
