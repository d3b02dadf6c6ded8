// Editing the demo user's list and column set from one quote table while another shows them: the demo's quote
// page (501) in the program's first main frame and the demo page set (500), whose quote table shows the same user
// list and column set, in a second one. A symbol typed and added in the first table is saved in the user's symbol
// lists and reaches the second table through the login service's notice 39; a column inserted in the first is
// saved in the user's column sets and reaches the second through notice 5.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/FrameMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/symbols/FieldNumbers.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"
#include "testsupport/DemoPageFixture.h"
#include "util/TitleList.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoundTripMs = 15000;
// Not on the demo list, and a field the demo's column set lacks.
constexpr const char* kAddedSymbol = "2317.TW";
constexpr int kInsertedField = kTickFieldTime;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The saved file of that name under the program's folders that holds the text; empty when none does.
fs::path SavedFileHolding(const fs::path& root, const std::string& name, const std::string& text) {
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().filename() == name &&
        ReadAll(entry.path()).find(text) != std::string::npos)
      return entry.path();
  return fs::path();
}

// The quote table of the page a frame shows after the page's number was typed into its symbol box.
CQuotePaneWnd* OpenQuoteTable(CMainFrame* frame, const char* number) {
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(number);
  box->PressKey(VK_RETURN);
  auto* page = frame->GetActiveView() != nullptr ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                                                 : nullptr;
  if (page == nullptr) return nullptr;
  for (int i = 0; i < page->GetPaneFrameCount(); ++i)
    if (auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(i)->GetCurPane())) {
      if (!PumpMessagesUntil([pane] { return !pane->GetRows().empty(); }, kRoundTripMs)) return nullptr;
      return pane;
    }
  return nullptr;
}

bool ShowsField(CQuotePaneWnd* pane, int field) {
  CTitleList* titles = pane->GetTitleList();
  if (titles == nullptr) return false;
  for (int c = 0; c < titles->GetCount(); ++c)
    if (titles->GetFieldID(0, c) == field) return true;
  return false;
}

class DemoQuoteListEditTest : public DemoPageFixture {};

TEST_F(DemoQuoteListEditTest, EditsInOneTableReachTheOtherTableOverTheSameListAndColumnSet) {
  CMainFrame* first = Open();
  ASSERT_NE(first, nullptr);
  CQuotePaneWnd* editing = OpenQuoteTable(first, "501");
  ASSERT_NE(editing, nullptr) << "page 501 shows a quote table";
  CFrameMgr* frames = program_.FrameMgr();
  ASSERT_NE(frames, nullptr);
  ASSERT_TRUE(frames->CreateMainFrames(1, nullptr));
  CMainFrame* second = frames->GetMainFrame(frames->GetMainFrameCount() - 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  CQuotePaneWnd* watching = OpenQuoteTable(second, "500");
  ASSERT_NE(watching, nullptr) << "page 500 shows a quote table";
  ASSERT_NE(editing->GetListID(), nullptr);
  ASSERT_NE(watching->GetListID(), nullptr);
  ASSERT_EQ(*editing->GetListID(), *watching->GetListID()) << "both tables show the demo user's list";
  ASSERT_EQ(editing->GetQuoteModeData()->GetTitleListID(), watching->GetQuoteModeData()->GetTitleListID());
  int row = -1;
  ASSERT_FALSE(watching->FindSymbolRow(kAddedSymbol, row));

  // The symbol typed into the first frame's box, added by the row menu's command (6123).
  first->GetSymbolBox()->SetEditText(kAddedSymbol);
  editing->RouteCommand(ID_PANE_ADD_TYPED_TO_LIST, 0);
  EXPECT_TRUE(editing->FindSymbolRow(kAddedSymbol, row));
  EXPECT_FALSE(SavedFileHolding(program_.Root(), "SymbolList.xml", kAddedSymbol).empty())
      << "the user's symbol lists are saved with the symbol";
  EXPECT_TRUE(PumpMessagesUntil([&] { return watching->FindSymbolRow(kAddedSymbol, row) != FALSE; }, kRoundTripMs))
      << "the other table loads the list again on notice 39";

  // A column inserted in the first table.
  ASSERT_FALSE(ShowsField(watching, kInsertedField));
  ASSERT_TRUE(editing->InsertColumn(1, kInsertedField));
  EXPECT_TRUE(ShowsField(editing, kInsertedField));
  EXPECT_FALSE(SavedFileHolding(program_.Root(), "TitleList.xml", "F1=\"" + std::to_string(kInsertedField) + "\"").empty())
      << "the user's column sets are saved with the column";
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShowsField(watching, kInsertedField); }, kRoundTripMs))
      << "the other table loads the column set again on notice 5";
}

}  // namespace
