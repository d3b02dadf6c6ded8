// The tick mode's settings sheet driven by control ids: its caption, the offered sub-window kinds, the layouts'
// sub-charts, the volume options, the CDP of futures spreads, the rotation list, the cycle-time check that keeps
// the sheet open, and the pane's settings command running the real sheet.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Tick.h"
#include "modes/TickKindList.h"
#include "modes/tests/ModeSheetFixture.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kTickSheetStock = "2330.TW";
constexpr const char* kTickSheetSpread = "TXFSP.TW";

class ModePSTickTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    AddPageSymbol(kTickSheetStock, 1, 1);
    AddPageSymbol(kTickSheetSpread, 1, kTickNoCdpTypeA);
  }
  // Runs a tick sheet over the copy; the body runs inside it, message boxes are counted and answered.
  INT_PTR RunTickSheet(std::unique_ptr<CTickModeData> copy, const std::function<int(CModePS_Tick&)>& body) {
    CModePS_Tick sheet(nullptr, std::move(copy));
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return boxAnswer;
      }
      return request.dialog == &sheet ? body(sheet) : IDCANCEL;
    });
    const INT_PTR result = sheet.DoModal();
    SetModalResponder(nullptr);
    lastLayout = sheet.GetTickData()->GetStoredLayout();
    lastCopy = *sheet.GetTickData();
    return result;
  }
  static CDialog* Page(CModePS_Tick& sheet, int index) { return sheet.GetPage(index); }
  static void Click(CDialog* page, int id) { page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static std::vector<int> ComboKinds(CDialog* page, int id) {
    std::vector<int> kinds;
    auto* combo = page->GetDlgItemAs<CComboBox>(id);
    for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) kinds.push_back(static_cast<int>(combo->GetItemData(i)));
    return kinds;
  }
  static int SelectedKind(CDialog* page) {
    auto* combo = page->GetDlgItemAs<CComboBox>(IDC_TICK_SUBCHART);
    return combo != nullptr && combo->GetCurSel() >= 0 ? static_cast<int>(combo->GetItemData(combo->GetCurSel())) : 0;
  }
  static std::vector<std::string> ListTexts(CListBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) texts.push_back(list->GetText(i));
    return texts;
  }
  CTickPaneWnd* TickPane() const { return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane()); }

  std::vector<std::string> messages;
  int boxAnswer = IDYES;
  int lastLayout = 0;
  CTickModeData lastCopy;
};

TEST_F(ModePSTickTest, CaptionIsTheModeNameInTheSettingsFormat) {
  CModePS_Tick sheet(nullptr);
  EXPECT_EQ(sheet.GetTitle(), FormatResource(LoadString(IDS_MODE_SHEET_CAPTION), {LoadString(IDS_MODE_NAME_FIRST + 1)}));
  EXPECT_NE(sheet.GetTitle().find(LoadString(36002)), std::string::npos);
  EXPECT_EQ(sheet.GetPageCount(), 3);
}

TEST_F(ModePSTickTest, OfferedKindsFollowTheInsertTableAndTheLayouts) {
  const std::vector<int> offered = GetOfferedTickKinds(false);
  ASSERT_GE(offered.size(), 12u);
  EXPECT_EQ(std::vector<int>(offered.begin(), offered.begin() + 12),
            (std::vector<int>{1, 2, 3, 4, 21, 5, 30, 6, 31, 7, 22, 8}));
  for (int never : {32, 33, 34, 35, 41, 43, 44, 45, 46})
    EXPECT_EQ(std::count(offered.begin(), offered.end(), never), 0) << never;
  const std::vector<int> system = GetOfferedTickKinds(true);
  EXPECT_EQ(std::count(system.begin(), system.end(), 45), 1);
  EXPECT_EQ(system.size(), offered.size() + 2);

  // Through the page: each layout's sub-chart list and the kind it selects coming from layout 1 with kind 1.
  struct Row {
    int layout;
    bool kind1;
    bool kind2;
    int selected;
  };
  const Row rows[] = {{1, true, true, 1}, {2, false, true, 2}, {3, false, true, 2}, {4, false, false, 3}, {5, false, false, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout);
    auto copy = std::make_unique<CTickModeData>();
    copy->SetLayout(1);
    copy->SetSubchart(1);
    RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
      CDialog* first = Page(sheet, 0);
      EXPECT_EQ(SelectedKind(first), 1);
      Click(first, IDC_TICK_LAYOUT_FIRST + row.layout - 1);
      const std::vector<int> kinds = ComboKinds(first, IDC_TICK_SUBCHART);
      EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), row.kind1 ? 1 : 0);
      EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 2), row.kind2 ? 1 : 0);
      EXPECT_EQ(SelectedKind(first), row.selected);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(lastLayout, row.layout);
    EXPECT_EQ(lastCopy.GetSubchart(), row.selected);
  }
}

TEST_F(ModePSTickTest, VolumeOffAndOnRestoresItsThreeOptions) {
  auto copy = std::make_unique<CTickModeData>();
  copy->SetVolume(3);
  copy->SetVolumeScale(2);
  copy->SetShowMaxMinuteVol(1);
  const INT_PTR result = RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
    sheet.SetActivePage(1);
    CDialog* chart = Page(sheet, 1);
    const int options[] = {IDC_TICK2_VOLUME_SCALE_2, IDC_TICK2_VOLUME_SEPARATE, IDC_TICK2_MAX_MINUTE_VOL};
    for (int id : options) EXPECT_EQ(chart->IsDlgButtonChecked(id), BST_CHECKED) << id;
    chart->GetDlgItemAs<CButton>(IDC_TICK2_VOLUME)->Click();
    for (int id : options) {
      EXPECT_EQ(chart->IsDlgButtonChecked(id), BST_UNCHECKED) << id;
      EXPECT_FALSE(chart->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    chart->GetDlgItemAs<CButton>(IDC_TICK2_VOLUME)->Click();
    for (int id : options) {
      EXPECT_EQ(chart->IsDlgButtonChecked(id), BST_CHECKED) << id;
      EXPECT_TRUE(chart->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_EQ(chart->IsDlgButtonChecked(IDC_TICK2_VOLUME_SCALE_1), BST_UNCHECKED);
    // Off once more and OK: no volume.
    chart->GetDlgItemAs<CButton>(IDC_TICK2_VOLUME)->Click();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(lastCopy.GetVolume(), 1);
  EXPECT_EQ(lastCopy.GetShowMaxMinuteVol(), 0);
}

TEST_F(ModePSTickTest, ASpreadSymbolClearsShowCdpWhenTheChartPageShows) {
  for (const char* symbol : {kTickSheetStock, kTickSheetSpread}) {
    SCOPED_TRACE(symbol);
    const bool spread = std::string(symbol) == kTickSheetSpread;
    auto copy = std::make_unique<CTickModeData>();
    copy->SetSymbolID(symbol, TRUE, 0);
    copy->SetShowCDP(1);
    RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
      EXPECT_EQ(sheet.GetTickData()->GetShowCDP(), 1) << "unchanged before the page shows";
      sheet.SetActivePage(1);
      CDialog* chart = Page(sheet, 1);
      EXPECT_EQ(sheet.GetTickData()->GetShowCDP(), spread ? 0 : 1);
      EXPECT_EQ(chart->IsDlgButtonChecked(IDC_TICK2_CDP), spread ? BST_UNCHECKED : BST_CHECKED);
      EXPECT_EQ(chart->GetDlgItem(IDC_TICK2_CDP)->IsWindowEnabled(), spread ? FALSE : TRUE);
      return IDCANCEL;
    });
  }
}

TEST_F(ModePSTickTest, TheRotationListShowsStoredKindsAndMovesOnlyWhereItCan) {
  auto copy = std::make_unique<CTickModeData>();
  copy->SetRotatePaneID({45, 3, 2});
  copy->SetSelectRotatePaneID({3});
  const std::string name45 = LoadString(IDS_TICK_KIND_NAME_BASE + 45);
  const std::string name3 = LoadString(IDS_TICK_KIND_NAME_BASE + 3);
  const std::string name2 = LoadString(IDS_TICK_KIND_NAME_BASE + 2);
  RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
    sheet.SetActivePage(2);
    CDialog* rotation = Page(sheet, 2);
    auto* offered = rotation->GetDlgItemAs<CListBox>(IDC_TICK3_OFFERED);
    auto* chosen = rotation->GetDlgItemAs<CCheckListBox>(IDC_TICK3_ROTATION);
    EXPECT_EQ(ListTexts(chosen), (std::vector<std::string>{name45, name3, name2}));
    EXPECT_EQ(chosen->GetCheck(1), 1);
    EXPECT_EQ(chosen->GetCheck(0), 0);
    const std::vector<std::string> before = ListTexts(offered);
    EXPECT_EQ(std::count(before.begin(), before.end(), name3), 0);
    EXPECT_EQ(std::count(before.begin(), before.end(), name45), 0) << "kind 45 is offered only to system-page editing";
    // The first item cannot move up.
    chosen->SetCurSel(0);
    Click(rotation, IDC_TICK3_UP);
    EXPECT_EQ(ListTexts(chosen), (std::vector<std::string>{name45, name3, name2}));
    // Down moves text, kind and check together.
    chosen->SetCurSel(1);
    Click(rotation, IDC_TICK3_DOWN);
    EXPECT_EQ(ListTexts(chosen), (std::vector<std::string>{name45, name2, name3}));
    EXPECT_EQ(chosen->GetCheck(2), 1);
    // Kind 45 removed: without system-page editing it is not offered back.
    chosen->SetCurSel(0);
    Click(rotation, IDC_TICK3_REMOVE);
    const std::vector<std::string> after = ListTexts(offered);
    EXPECT_EQ(std::count(after.begin(), after.end(), name45), 0);
    // A command without a selection says so.
    offered->SetCurSel(-1);
    Click(rotation, IDC_TICK3_ADD);
    EXPECT_EQ(messages, (std::vector<std::string>{LoadString(IDS_MODE_NO_SELECTION)}));
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(lastCopy.GetRotatePaneID(), (std::vector<UINT>{2, 3}));
  EXPECT_EQ(lastCopy.GetSelectRotatePaneID(), (std::vector<UINT>{3}));
}

TEST_F(ModePSTickTest, ACycleTimeOutsideItsRangeKeepsTheSheetOpenAndRefusesStoringDefaults) {
  auto copy = std::make_unique<CTickModeData>();
  copy->SetRotate(1);
  copy->SetCycleTime(10);
  const INT_PTR result = RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
    CDialog* first = Page(sheet, 0);
    first->GetDlgItemAs<CKVSpinBox>(IDC_TICK_CYCLE)->TypeAsUser("200");
    // Store as default: the page refuses before the question.
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    EXPECT_EQ(messages, (std::vector<std::string>{RangeMessageText(kTickCycleMin, kTickCycleMax)}));
    EXPECT_FALSE(std::filesystem::exists(CConfig::GetDefaultPagePath()));
    // OK while another page is current: page 1 still applies, refuses, and the sheet stays open.
    first->GetDlgItemAs<CKVSpinBox>(IDC_TICK_CYCLE)->TypeAsUser("20");
    EXPECT_TRUE(sheet.SetActivePage(1));
    first->GetDlgItemAs<CKVSpinBox>(IDC_TICK_CYCLE)->TypeAsUser("2");
    messages.clear();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(sheet.IsModalRunning());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(sheet.GetTickData()->GetCycleTime(), 10) << "the value outside the range is not written";
    first->GetDlgItemAs<CKVSpinBox>(IDC_TICK_CYCLE)->TypeAsUser("30");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(sheet.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(lastCopy.GetCycleTime(), 30);
}

TEST_F(ModePSTickTest, ThePanesSettingsCommandRunsTheSheetAndOkAppliesTheLayout) {
  CTickPaneWnd::SetSettingsSheetFactory(&CModePS_Tick::Make);
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer == IDOK ? "ok" : "cancel");
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(kTickSheetStock, TRUE, 0);
      data->SetLayout(1);
      data->SetSubchart(1);
    });
    CTickPaneWnd* pane = TickPane();
    ASSERT_NE(pane, nullptr);
    bool ran = false;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModePS_Tick*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ran = true;
      Click(sheet->GetPage(0), IDC_TICK_LAYOUT_FIRST + 1);
      sheet->SendMessage(WM_COMMAND, answer, 0);
      return IDCANCEL;
    });
    pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(pane->GetTickModeData()->GetLayout(), answer == IDOK ? 2 : 1);
    EXPECT_EQ(pane->GetTickModeData()->GetSubchart(), answer == IDOK ? 2 : 1);
    page->DestroyWindow();
  }
  CTickPaneWnd::SetSettingsSheetFactory(nullptr);
}

// A picture of each page for a person to look at (in the test's temporary folder); the test checks only that each
// page was drawn at the sheet's size.
TEST_F(ModePSTickTest, EachPageIsWrittenToAPicture) {
  auto copy = std::make_unique<CTickModeData>();
  copy->SetSymbolID(kTickSheetStock, TRUE, 0);
  copy->SetRotatePaneID({3, 2});
  copy->SetSelectRotatePaneID({3});
  RunTickSheet(std::move(copy), [&](CModePS_Tick& sheet) {
    CRect client;
    sheet.GetClientRect(&client);
    EXPECT_NE(sheet.GetDlgItem(ID_MODE_SAVE_DEFAULT), nullptr);
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
      SCOPED_TRACE(index);
      EXPECT_TRUE(sheet.SetActivePage(index));
      const std::string png =
          (std::filesystem::path(::testing::TempDir()) / StrFormat("vk_mode_tick_page_%d.png", index + 1)).string();
      EXPECT_TRUE(RenderToPng(&sheet, png));
      CBitmap picture;
      EXPECT_TRUE(picture.LoadFromFile(png));
      EXPECT_EQ(picture.GetSize().cx, client.Width());
    }
    return IDCANCEL;
  });
}

}  // namespace
