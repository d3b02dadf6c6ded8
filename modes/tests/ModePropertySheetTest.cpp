// The sheet and page base of the modes' settings: only pages whose window was made are validated, stored or
// reloaded; the identity guard; the default buttons and the tab row they raise; def.xml through 5051 and 5052.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePropertyPage.h"
#include "modes/ModePropertySheet.h"
#include "modes/tests/ModeSheetFixture.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModeData.h"

namespace {

constexpr const char* kRecordingIdentity = "6E2B7E51-0000-4000-8000-RECORDINGSHEET";

class RecordingModePage : public CModePropertyPage {
 public:
  RecordingModePage(std::string caption, std::vector<std::string>* log)
      : CModePropertyPage(0), m_caption(std::move(caption)), m_log(log) {}
  BOOL SaveData() override {
    m_log->push_back(m_caption + " save");
    return accept;
  }
  void LoadData() override { m_log->push_back(m_caption + " load"); }
  BOOL accept = TRUE;

 protected:
  void BuildPage(CDialogTemplate& tpl) override { tpl.Caption(m_caption).Size(320, 200); }
  void OnOK() override { SaveData(); }

 private:
  std::string m_caption;
  std::vector<std::string>* m_log;
};

class RecordingModeSheet : public CModePropertySheet {
 public:
  RecordingModeSheet(const std::string& identity, std::vector<std::string>* log,
                     std::unique_ptr<CTickModeData> copy = std::make_unique<CTickModeData>())
      : CModePropertySheet(identity, nullptr, kTickSheetMode, std::move(copy)), first("First", log), second("Second", log) {
    AddPage(&first);
    AddPage(&second);
  }
  CTickModeData* Tick() const { return dynamic_cast<CTickModeData*>(GetModeDataCopy()); }
  RecordingModePage first;
  RecordingModePage second;
  int cancelRequests = 0;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == IDCANCEL) ++cancelRequests;
    return CModePropertySheet::OnCommand(wParam, lParam);
  }
};

CRect RectInSheet(CWnd& sheet, CWnd* child) {
  CRect rect;
  if (child == nullptr) return rect;
  child->GetWindowRect(&rect);
  ScreenToClient(sheet.GetSafeHwnd(), &rect);
  return rect;
}

// What a running sheet shows of its layout.
struct SheetLayout {
  bool loadButton = false;
  bool saveButton = false;
  CRect tab, ok, cancel, load, save, item, client;
};

SheetLayout ReadLayout(CModePropertySheet& sheet) {
  SheetLayout layout;
  layout.loadButton = sheet.GetDlgItem(ID_MODE_LOAD_DEFAULT) != nullptr;
  layout.saveButton = sheet.GetDlgItem(ID_MODE_SAVE_DEFAULT) != nullptr;
  layout.tab = RectInSheet(sheet, &sheet.GetTabControl());
  layout.ok = RectInSheet(sheet, sheet.GetDlgItem(IDOK));
  layout.cancel = RectInSheet(sheet, sheet.GetDlgItem(IDCANCEL));
  layout.load = RectInSheet(sheet, sheet.GetDlgItem(ID_MODE_LOAD_DEFAULT));
  layout.save = RectInSheet(sheet, sheet.GetDlgItem(ID_MODE_SAVE_DEFAULT));
  sheet.GetTabControl().GetItemRect(0, &layout.item);
  sheet.GetClientRect(&layout.client);
  return layout;
}

// Runs the sheet; the body runs inside it and message boxes get the answer.
INT_PTR RunSheet(CModePropertySheet& sheet, int boxAnswer, int* boxes, const std::function<int()>& body) {
  SetModalResponder([&, boxes, boxAnswer](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      if (boxes != nullptr) ++*boxes;
      return boxAnswer;
    }
    return request.dialog == &sheet ? body() : IDCANCEL;
  });
  const INT_PTR result = sheet.DoModal();
  SetModalResponder(nullptr);
  return result;
}

class ModePropertySheetTest : public ModeSheetTestBase {};

TEST_F(ModePropertySheetTest, OnlyPagesWhoseWindowWasMadeAreValidatedStoredAndReloaded) {
  std::vector<std::string> log;
  RecordingModeSheet sheet(kRecordingIdentity, &log);
  int boxes = 0;
  const INT_PTR result = RunSheet(sheet, IDYES, &boxes, [&] {
    EXPECT_TRUE(sheet.first.IsInitialized());
    EXPECT_FALSE(sheet.second.IsInitialized());
    EXPECT_TRUE(log.empty());
    sheet.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"First load"})) << "5052 refreshes only made pages";
    log.clear();
    // A refusing page stops the store as default before the question.
    sheet.first.accept = FALSE;
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"First save"}));
    EXPECT_EQ(boxes, 1) << "only 5052's question was asked";
    EXPECT_FALSE(std::filesystem::exists(CConfig::GetDefaultPagePath()));
    sheet.first.accept = TRUE;
    log.clear();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"First save"})) << "OK stores only made pages";
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(sheet.first.IsInitialized()) << "a page's window gone leaves it uninitialised";
}

TEST_F(ModePropertySheetTest, ASecondSheetOfAnOpenIdentityCancelsTheFirstOnceAndOpens) {
  struct Row {
    const char* first;
    const char* second;
    int cancels;
    INT_PTR firstResult;
  };
  const Row rows[] = {{kRecordingIdentity, kRecordingIdentity, 1, IDCANCEL}, {"", "", 0, IDOK},
                      {kRecordingIdentity, "", 0, IDOK}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " / " + row.second);
    std::vector<std::string> log;
    RecordingModeSheet first(row.first, &log);
    bool secondRan = false;
    int cancelsSeen = -1;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.dialog == &first) {
        RecordingModeSheet second(row.second, &log);
        cancelsSeen = first.cancelRequests;
        SetModalResponder([&](const ModalRequest& inner) {
          secondRan = inner.dialog == &second;
          return IDOK;
        });
        EXPECT_EQ(second.DoModal(), IDOK) << "the second sheet opens regardless";
        return IDOK;
      }
      return IDCANCEL;
    });
    EXPECT_EQ(first.DoModal(), row.firstResult);
    SetModalResponder(nullptr);
    EXPECT_EQ(cancelsSeen, row.cancels);
    EXPECT_TRUE(secondRan);
  }
}

TEST_F(ModePropertySheetTest, DefaultButtonsSitAtTheTabRowsEndAndRaiseIt) {
  std::vector<std::string> log;
  // Without a frame manager, and with trade-bar state 1: OK and Cancel only, nothing else moves.
  SheetLayout plain[2];
  const std::optional<int> states[] = {std::nullopt, 1};
  for (int i = 0; i < 2; ++i) {
    SetModeSheetHooks({[state = states[i]] { return state; }, {}});
    RecordingModeSheet sheet(kRecordingIdentity, &log);
    RunSheet(sheet, IDYES, nullptr, [&] {
      plain[i] = ReadLayout(sheet);
      return IDCANCEL;
    });
    EXPECT_FALSE(plain[i].loadButton);
    EXPECT_FALSE(plain[i].saveButton);
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
    EXPECT_EQ(sheet.GetDlgItem(ID_SHEET_HELP), nullptr);
    // Cancel ends at the tab control's right edge, OK keeps its gap before it.
    EXPECT_EQ(plain[i].cancel.right, plain[i].tab.right);
    EXPECT_EQ(plain[i].cancel.left - plain[i].ok.right, kSheetButtonGap);
  }
  EXPECT_EQ(plain[0].tab, plain[1].tab);
  EXPECT_EQ(plain[0].ok, plain[1].ok);
  EXPECT_EQ(plain[0].client, plain[1].client);

  SetModeSheetHooks({[] { return std::optional<int>(2); }, {}});
  RecordingModeSheet shown(kRecordingIdentity, &log);
  SheetLayout with;
  RunSheet(shown, IDYES, nullptr, [&] {
    with = ReadLayout(shown);
    EXPECT_EQ(RectInSheet(shown, &shown.first), shown.GetPageRect()) << "page 0 moved with the tab row";
    CWnd* save = shown.GetDlgItem(ID_MODE_SAVE_DEFAULT);
    EXPECT_EQ(save != nullptr ? save->GetWindowText() : std::string(), LoadString(IDS_MODE_SAVE_DEFAULT));
    return IDCANCEL;
  });
  ASSERT_TRUE(with.loadButton && with.saveButton);
  EXPECT_EQ(with.save.right, with.tab.right);
  EXPECT_EQ(with.save.top, with.tab.top);
  EXPECT_EQ(with.load.right, with.save.left - kModeDefaultButtonGap);
  EXPECT_EQ(with.load.Size(), with.save.Size());
  const int grow = with.save.Height() - plain[0].item.Height();
  ASSERT_GT(grow, 0) << "the buttons are taller than a tab here";
  EXPECT_EQ(with.item.Height(), with.save.Height());
  EXPECT_EQ(with.tab.Height(), plain[0].tab.Height() + grow);
  EXPECT_EQ(with.tab.TopLeft(), plain[0].tab.TopLeft());
  EXPECT_EQ(with.ok.top, plain[0].ok.top + grow);
  EXPECT_EQ(with.cancel.top, plain[0].cancel.top + grow);
  EXPECT_EQ(with.client.Height(), plain[0].client.Height() + grow);

  // Without the buttons the tab row is still raised to their height.
  RecordingModeSheet reduced(kRecordingIdentity, &log);
  reduced.ShowDefaultButtons(FALSE);
  SheetLayout without;
  RunSheet(reduced, IDYES, nullptr, [&] {
    without = ReadLayout(reduced);
    return IDCANCEL;
  });
  EXPECT_FALSE(without.loadButton || without.saveButton);
  EXPECT_EQ(without.item.Height(), with.save.Height());
  EXPECT_EQ(without.ok, with.ok);
}

TEST_F(ModePropertySheetTest, StoreAsDefaultWritesDefXmlAndLoadDefaultReadsItBack) {
  std::vector<std::string> log;
  auto copy = std::make_unique<CTickModeData>();
  copy->SetLayout(5);
  copy->SetCycleTime(42);
  RecordingModeSheet store(kRecordingIdentity, &log, std::move(copy));
  // No: nothing stored, no file.
  int boxes = 0;
  RunSheet(store, IDNO, &boxes, [&] {
    store.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(std::filesystem::exists(CConfig::GetDefaultPagePath()));
  EXPECT_EQ(CDefaultModeSet::Get().GetModeData(kTickSheetMode)->GetInit(), 0);
  // Yes: the copy becomes mode 1's defaults, initialised, in def.xml.
  RunSheet(store, IDYES, &boxes, [&] {
    store.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  std::ifstream in(CConfig::GetDefaultPagePath());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("<Mode Index=\"1\" Init=\"1\""), std::string::npos) << text.str();

  // A new program run reads def.xml; a new sheet loads it into its copy on Yes, not on No.
  CDefaultModeSet::Get().ResetAll();
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    log.clear();
    auto fresh = std::make_unique<CTickModeData>();
    fresh->SetLayout(2);
    RecordingModeSheet load(kRecordingIdentity, &log, std::move(fresh));
    RunSheet(load, answer, nullptr, [&] {
      load.SendMessage(WM_COMMAND, ID_MODE_LOAD_DEFAULT, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(load.Tick()->GetStoredLayout(), answer == IDYES ? 5 : 2);
    EXPECT_EQ(load.Tick()->GetCycleTime(), answer == IDYES ? 42 : CTickModeData().GetCycleTime());
    EXPECT_EQ(log, answer == IDYES ? std::vector<std::string>{"First load"} : std::vector<std::string>{});
  }
}

}  // namespace
