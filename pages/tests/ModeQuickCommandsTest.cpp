// Quick commands of a pane frame on real offscreen page windows: the Column commands by pane mode, the quote
// pane's column-set dialog over a real column-title library, the sheets handed down for the K-chart, option
// and signal modes, and the seams of the time-and-sales and quick-report settings; the small field sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "config/ColorRules.h"
#include "config/StockFieldSets.h"
#include "ext/base/AttrSet.h"
#include "pages/tests/PageXml.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TitleEditDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/QuoteTitleDlg.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ModeQuickCommands.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own title library on disk with two sets: "S1" (Basic) at list index 0 and
// "S2" (Trading), the library's default, at index 1. The indexes 0, 1 and 2 used in the tests
// count on this order, with an added set landing at 2.
class ModeQuickCommandsTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    // The settings classes are registered before a test opens a page. A failure here ends SetUp,
    // and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(RegisterSeamModeDataClasses());
    PageWindowTestBase::SetUp();
    fs::create_directories(root_ / "System");
    fs::create_directories(root_ / "User");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Init reads it. The column with F1="0" in "S2" matches no field and is there for the
    // preview test.
    std::ofstream(root_ / "System" / CKVTitleMgr::kSysTitleFile) << R"(<TitleLists Default="S2">
      <Title ID="S1" Name="Basic"><Col F1="1"/><Col F1="2"/></Title>
      <Title ID="S2" Name="Trading"><Col F1="1"/><Col F1="0"/><Col F1="48"/><Col F1="51"/></Title>
      <FieldGroup Name="All"><Field ID="1" Text="Code"/><Field ID="2" Text="Name"/><Field ID="48" Text="Last"/>
      <Field ID="51" Text="Volume"/></FieldGroup></TitleLists>)";
    ASSERT_TRUE(stockMgr.Init((root_ / "User").string(), (root_ / "System").string()));
  }
  void TearDown() override {
    // The responder and the sheet factories capture locals of the test body by reference, and
    // those are gone by now. Both are cleared before the base takes the windows down, so that
    // nothing can call them late.
    SetModalResponder(nullptr);
    for (int mode : {PM_KCHART, PM_OPTION, PM_SIGNAL}) SetQuickSettingsSheet(mode, nullptr);
    PageWindowTestBase::TearDown();
  }
  // Looks the settings up anew at each call, so a test sees the object the pane holds now and not
  // one it held before a command.
  CModeData* Settings(int frame) const { return page->Frame(frame)->GetCurPaneData()->GetCurModeData(); }
  // SendMessage returns after the command has been handled, including any dialog it ran, so a test
  // can check the outcome on the next line.
  void Run(int frame, UINT command) { page->Frame(frame)->SendMessage(WM_COMMAND, command, 0); }
  TempFolder temp_{"vk_quickcmd"};  // removed with what the test left in it
  // Members are initialised in the order they are declared, so this must stay below temp_, whose
  // path it reads.
  const fs::path root_ = temp_.Path();
};

TEST_F(ModeQuickCommandsTest, ColumnCommandsSetTheColumnOfQuoteAndTimeAndSalesPanesOnly) {
  Open({{PM_QUOTE}, {PM_TS}, {PM_TICK}});
  auto* quote = dynamic_cast<CQuoteModeData*>(Settings(0));
  auto* ts = dynamic_cast<ZIVModeData*>(Settings(1));
  auto* tick = dynamic_cast<CKeptModeData*>(Settings(2));
  ASSERT_NE(quote, nullptr);
  ASSERT_NE(ts, nullptr);
  ASSERT_NE(tick, nullptr);
  quote->SetColumn(1);
  const auto tickAttrs = tick->GetKeptAttrs();
  // Any dialog fails the test; the cancel answer just lets the run go on to its checks.
  SetModalResponder([](const ModalRequest&) {
    ADD_FAILURE() << "no dialog for a Column command";
    return IDCANCEL;
  });
  struct Row {
    int frame;
    UINT command;
    int quoteColumn;
    int tsColumn;
    // A running total of the page's change notices, not a count per row: the tick row expects 2
    // again because it adds none.
    size_t modified;
  };
  // The rows build on each other. The commands used give the column as the id less 9660: 9663 sets
  // the quote pane to 3, 9665 the time-and-sales pane to 5, and 9661 takes the quote pane back to
  // 1.
  const Row rows[] = {{0, 9663, 3, 1, 1}, {1, 9665, 3, 5, 2}, {2, 9663, 3, 5, 2}, {0, 9661, 1, 5, 3}};
  for (const Row& row : rows) {
    Run(row.frame, row.command);
    // Should the pane hold another settings object by now, the old pointer is not read, and -1
    // matches no row.
    EXPECT_EQ(Settings(0) == quote ? quote->GetColumn() : -1, row.quoteColumn) << row.command;
    EXPECT_EQ(ts->GetColumn(), row.tsColumn) << row.command;
    EXPECT_EQ(page->modifiedLevels.size(), row.modified) << row.command << " on frame " << row.frame;
  }
  EXPECT_EQ(tick->GetKeptAttrs(), tickAttrs) << "a tick pane is left alone";

  // Another dialog holding the single-dialog guard: nothing changes.
  CSingleDBChecker other;
  // The guard stays taken until the test ends. Without it the next command, 9664, would set column
  // 4 by the same numbering; the column stays at 1 instead.
  ASSERT_TRUE(other.Check(nullptr));
  Run(0, 9664);
  EXPECT_EQ(quote->GetColumn(), 1);
}

TEST_F(ModeQuickCommandsTest, TheColumnSetDialogStartsOnTheDefaultForARemovedSetAndOkStoresIt) {
  Open({{PM_QUOTE}});
  auto* quote = dynamic_cast<CQuoteModeData*>(Settings(0));
  ASSERT_NE(quote, nullptr);
  struct Row {
    const char* stored;
    int answer;
    int selected;
    const char* result;
  };
  // "Removed" is in neither set, so the dialog selects index 1, the default "S2". OK then stores
  // "S2", while Cancel leaves the unknown id as it was.
  const Row rows[] = {{"Removed", IDOK, 1, "S2"}, {"S1", IDOK, 0, "S1"}, {"Removed", IDCANCEL, 1, "Removed"}};
  for (const Row& row : rows) {
    quote->SetTitleListID(row.stored);
    std::string names;
    std::string preview;
    // A combo box reports -1 for no selection, so -2 tells "the responder never got here" apart
    // from "nothing selected".
    int selected = -2;
    BOOL editEnabled = FALSE;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CFQuoteTitle*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      auto* combo = dlg->GetDlgItemAs<CComboBox>(IDC_QT_TITLES);
      for (int i = 0; i < combo->GetCount(); ++i) names += combo->GetLBText(i) + ";";
      selected = combo->GetCurSel();
      // The preview is each known field's name followed by a space. "S2" holds 1, 0, 48 and 51,
      // which gives "Code Last Volume " with the 0 dropped.
      preview = dlg->GetDlgItemText(IDC_QT_FIELDS);
      editEnabled = dlg->GetEditButton().IsWindowEnabled();
      // The button runs the dialog's own OK or Cancel handling. The IDCANCEL returned after it
      // does not undo an OK, as the first row shows by ending on "S2".
      dlg->GetDlgItemAs<CButton>(row.answer)->Click();
      return IDCANCEL;
    });
    Run(0, ID_QUICK_QUOTE_TITLE);
    EXPECT_EQ(names, "Basic;Trading;");
    EXPECT_EQ(selected, row.selected) << row.stored;
    EXPECT_TRUE(editEnabled);
    // Field ids of 0 or less are left out of the preview.
    EXPECT_EQ(preview, row.selected == 1 ? "Code Last Volume " : "Code Name ") << row.stored;
    EXPECT_EQ(quote->GetTitleListID(), row.result) << row.stored;
  }
}

TEST_F(ModeQuickCommandsTest, ChoosingAnotherSetAndWrappingAPreviewThatDoesNotFit) {
  Open({{PM_QUOTE}});
  auto* quote = dynamic_cast<CQuoteModeData*>(Settings(0));
  ASSERT_NE(quote, nullptr);
  // A set of many columns: its preview is more than one line of the edit box.
  CKVTitle wide("W1", "Wide", 0);
  // Twenty "Last " and twenty "Volume " make 20 * 5 + 20 * 7 = 240 characters.
  for (int i = 0; i < 40; ++i) wide.AddColumn(i % 2 == 0 ? 48 : 51);
  stockMgr.GetTitleMgr()->Add(wide);
  // Starts on another set, so that ending on "W1" can come from the choice alone.
  quote->SetTitleListID("S1");
  std::string preview;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CFQuoteTitle*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    // Picks the entry the way a user does, so the dialog hears of the change and refreshes the
    // preview that is read next. Index 2 is the set added after the two from the file.
    dlg->GetDlgItemAs<CComboBox>(IDC_QT_TITLES)->SelectAsUser(2);
    preview = dlg->GetDlgItemText(IDC_QT_FIELDS);
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  Run(0, ID_QUICK_QUOTE_TITLE);
  EXPECT_EQ(quote->GetTitleListID(), "W1");
  // The edit box gives its line breaks back as "\n".
  std::string joined;
  size_t breaks = 0;
  // Takes the line breaks out again and counts them, so the text can be compared as one line. The
  // space after each name must survive the wrapping for the comparison to hold.
  for (char c : preview) {
    if (c == '\n') ++breaks;
    if (c != '\n' && c != '\r') joined += c;
  }
  EXPECT_GE(breaks, 1u) << preview;
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += i % 2 == 0 ? "Last " : "Volume ";
  EXPECT_EQ(joined, expected) << "every name once, in order, only broken between names";
}

TEST_F(ModeQuickCommandsTest, ANewSetIsSelectedAndAnEditedNameReplacesItsEntry) {
  Open({{PM_QUOTE}});
  auto* quote = dynamic_cast<CQuoteModeData*>(Settings(0));
  ASSERT_NE(quote, nullptr);
  quote->SetTitleListID("S1");
  std::vector<std::string> afterNew;
  std::vector<std::string> afterEdit;
  int selectedAfterNew = -1;
  int editorRuns = 0;
  // This responder is entered again while it is still running: New and Edit each open the editor
  // from inside the outer dialog's call. The editor is therefore tested for first, and each
  // ClickAsUser returns after its editor has closed.
  SetModalResponder([&](const ModalRequest& request) {
    if (auto* editor = dynamic_cast<CTitleEditDlg*>(request.dialog)) {
      // The first run makes the new set; the second renames the set it opens on.
      if (++editorRuns == 2) editor->GetDlgItemAs<CEdit>(kIdTitleName)->TypeText("Renamed");
      editor->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    }
    auto* dlg = dynamic_cast<CFQuoteTitle*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    auto* combo = dlg->GetDlgItemAs<CComboBox>(IDC_QT_TITLES);
    dlg->GetNewButton().ClickAsUser();
    for (int i = 0; i < combo->GetCount(); ++i) afterNew.push_back(combo->GetLBText(i));
    selectedAfterNew = combo->GetCurSel();
    // Edit works on the current selection, which is the set New has just added, so no selection
    // step is needed in between.
    dlg->GetEditButton().ClickAsUser();
    for (int i = 0; i < combo->GetCount(); ++i) afterEdit.push_back(combo->GetLBText(i));
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  Run(0, ID_QUICK_QUOTE_TITLE);
  EXPECT_EQ(editorRuns, 2);
  // Stops the test before afterNew[2] is read from a shorter list.
  ASSERT_EQ(afterNew.size(), 3u);
  EXPECT_EQ(afterNew[2], kTextTitleNewName);
  EXPECT_EQ(selectedAfterNew, 2) << "the new set is chosen";
  EXPECT_EQ(afterEdit, (std::vector<std::string>{"Basic", "Trading", "Renamed"}));
  CKVTitle* raw = nullptr;
  // The title comes back through a raw pointer that the test takes over; the unique_ptr deletes
  // it.
  ASSERT_TRUE(stockMgr.GetTitleMgr()->GetTitle(2, &raw));
  std::unique_ptr<CKVTitle> added(raw);
  // The id of the new set is not known beforehand, so it is read from the library and compared
  // with what the pane stored.
  EXPECT_EQ(quote->GetTitleListID(), added->GetID()) << "OK stores the new set";
  EXPECT_EQ(added->GetName(), "Renamed");
}

TEST_F(ModeQuickCommandsTest, SheetsHandedDownRunOnACopyAndAMissingSheetDoesNothing) {
  Open({{PM_KCHART}, {PM_OPTION}, {PM_SIGNAL}, {PM_QUOTE}});
  std::vector<int> sections;
  int factoryCalls = 0;
  bool signalOpens = true;
  // One factory serves all three modes. It takes over the copy and passes it on to the sheet; a
  // null return means that no sheet opens, though the call is still counted. The mode is read
  // before the copy is moved away.
  auto sheet = [&](CWnd* frame, std::unique_ptr<CModeData> copy, int section) -> std::unique_ptr<CModeSettingsSheet> {
    ++factoryCalls;
    sections.push_back(section);
    EXPECT_TRUE(copy->GetUseUserList()) << "the copy starts as the pane's settings";
    if (copy->GetModeNo() == PM_SIGNAL && !signalOpens) return nullptr;
    return std::make_unique<CModeSettingsSheet>(IDR_PANE_MENU, frame, std::move(copy));
  };
  // Marks the three panes, so the factory can tell a copy of their settings from fresh ones.
  for (int frame = 0; frame < 3; ++frame) Settings(frame)->SetUseUserList(TRUE);

  int runs = 0;
  int answer = IDOK;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CModeSettingsSheet*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    ++runs;
    // Changes the sheet's copy and never the pane, so the flag reaches the pane only if the
    // command takes the copy over.
    dlg->GetModeDataCopy()->SetUseUserFont(TRUE);
    return answer;
  });
  // No sheets handed down yet: nothing opens.
  for (UINT command : {7105u, 7106u}) Run(0, command);
  Run(1, 7107);
  Run(2, 7108);
  EXPECT_EQ(runs, 0);

  for (int mode : {PM_KCHART, PM_OPTION, PM_SIGNAL}) SetQuickSettingsSheet(mode, sheet);
  struct Row {
    int frame;
    UINT command;
    int answer;
    bool opens;
    bool taken;
  };
  // Cancel drops the copy for the K-chart and signal panes, but the option pane takes it either
  // way. The last two rows send a command to a pane of another mode, where nothing opens.
  const Row rows[] = {
      {0, 7105, IDCANCEL, true, false}, {0, 7106, IDOK, true, true},   {1, 7107, IDCANCEL, true, true},
      {2, 7108, IDCANCEL, true, false}, {2, 7108, IDOK, true, true},   {3, 7105, IDOK, false, false},
      {1, 7108, IDOK, false, false},
  };
  for (const Row& row : rows) {
    // Clears the flag a row before may have left, so that "taken" speaks of this row alone.
    for (int frame = 0; frame < 3; ++frame) Settings(frame)->SetUseUserFont(FALSE);
    runs = 0;
    answer = row.answer;
    Run(row.frame, row.command);
    EXPECT_EQ(runs, row.opens ? 1 : 0) << row.command << " on frame " << row.frame;
    EXPECT_EQ(Settings(row.frame)->GetUseUserFont() != FALSE, row.taken) << row.command;
  }
  // Five sheets opened, one entry each: 7105 gives section 0, 7106 section 1, and 7107 and the two
  // 7108 runs section 0. The rows on a pane of another mode never reached the factory.
  EXPECT_EQ(sections, (std::vector<int>{0, 1, 0, 0, 0}));

  // The signal sheet opens nothing while its settings say so.
  signalOpens = false;
  runs = 0;
  Run(2, 7108);
  EXPECT_EQ(runs, 0);
  // Five calls from the rows and one more here: the factory was asked and gave no sheet.
  EXPECT_EQ(factoryCalls, 6);
}

// Saves into a fresh Mode element and gives its text.
std::string SavedSeamText(CModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  // A failed save is reported but does not stop the caller, which still gets the text written so
  // far.
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

// The quick report's settings read a page the seam wrote (its Layout, deal type and SyncTradeBar) and write
// their own attributes.
TEST(SeamModeDataTest, QuickReportReadsTheSeamsPageAndWritesItsOwnAttributes) {
  // Extra and the Grid child are not the quick report's own, and neither appears in the text saved
  // at the end.
  XmlDoc in(R"(<Mode Layout="8" Extra="x" MiniTradeDealType="2" SyncTradeBar="1"><Grid A="1"/></Mode>)");
  ASSERT_TRUE(in.ok);
  CQuickReportModeData report;
  ASSERT_TRUE(report.Load(in.Reader().get(), 0));
  EXPECT_EQ(report.GetLayout(), 8);
  EXPECT_EQ(report.GetMiniTradeDealType(), 2);
  EXPECT_TRUE(report.GetSyncTradeBar());
  struct Row {
    int layout;
    int deal;
    int wantLayout;
    int wantDeal;
  };
  // The rows share one object. Layout takes 0 to 26 and the deal type 0 to 6; -1 leaves the 26 and
  // 6 of the row before and does not become 0.
  for (const Row& row : {Row{26, 6, 26, 6}, Row{27, 7, 26, 6}, Row{-1, -1, 26, 6}, Row{0, 0, 0, 0}}) {
    report.SetLayout(row.layout);
    report.SetMiniTradeDealType(row.deal);
    EXPECT_EQ(report.GetLayout(), row.wantLayout) << row.layout;
    EXPECT_EQ(report.GetMiniTradeDealType(), row.wantDeal) << row.deal;
  }
  // Differs from the 8 that was loaded, so the copy cannot pass with the old value.
  report.SetLayout(9);
  CQuickReportModeData copy;
  copy.Copy(report);
  EXPECT_EQ(copy.GetLayout(), 9);
  // Saving the copy and not the source tests Copy as well: the deal type 0 comes from the last row
  // above and SyncTradeBar from the page that was loaded.
  EXPECT_EQ(SavedSeamText(copy),
            R"(<Mode PaneRatio="0.000000,0.000000" Layout="9" MiniTradeDealType="0" MiniSyncType="0" SyncTradeBar="1"/>)")
      << "its own settings; a SyncTradeBar without MiniSyncType follows sync type 0";

}

TEST(StockFieldSetsTest, TextNameAndReferencePriceFields) {
  struct Row {
    int field;
    BOOL text;
    BOOL name;
    BOOL refPrice;
  };
  // The pairs 11 and 12, and 270 and 271, stand on either side of an edge of the reference-price
  // fields. 81 and 393 are text without being names.
  const Row rows[] = {{2, TRUE, TRUE, FALSE},    {81, TRUE, FALSE, FALSE},  {103, FALSE, FALSE, TRUE},
                      {1, TRUE, TRUE, FALSE},    {164, TRUE, TRUE, FALSE},  {393, TRUE, FALSE, FALSE},
                      {6, FALSE, FALSE, TRUE},   {11, FALSE, FALSE, TRUE},  {12, FALSE, FALSE, FALSE},
                      {270, FALSE, FALSE, TRUE}, {271, FALSE, FALSE, FALSE}, {0, FALSE, FALSE, FALSE}};
  for (const Row& row : rows) {
    // BOOL is an integer, so these comparisons want exactly TRUE or FALSE and not just a non-zero
    // answer.
    EXPECT_EQ(IsTextField(row.field), row.text) << row.field;
    EXPECT_EQ(IsNameField(row.field), row.name) << row.field;
    EXPECT_EQ(IsRefPriceColoredField(row.field), row.refPrice) << row.field;
  }
}

}  // namespace
