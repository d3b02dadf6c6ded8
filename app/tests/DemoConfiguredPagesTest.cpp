// The page numbers the demo's application XML gives, in the program the demo user starts through its own start-up:
// the home document's number 1 opens the demo page set from the symbol box, as the user's own 500 does.
#include <gtest/gtest.h>

#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "pages/PageNoList.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"

namespace {

TEST(DemoConfiguredPagesTest, TheHomeDocumentsNumberOpensTheDemoPageSet) {
  DemoProgram program("demo-configured-pages", DemoEdition::Quote);
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  std::string address, name;
  ASSERT_TRUE(CPageNoList::Get(1, address, name));
  EXPECT_EQ(name, "示範頁面組");
  EXPECT_NE(address.find("Demo.kvp"), std::string::npos) << address;

  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  // The page the workspace shows, by the file it was read from.
  auto shown = [frame](const char* file) {
    return PumpMessagesUntil(
        [frame, file] {
          CkvDoc* document = frame->GetWorkspaceDocument(0);
          return document != nullptr && document->GetTarget().find(file) != std::string::npos;
        },
        kDemoWaitMs);
  };
  struct Row {
    const char* typed;
    const char* file;
  };
  // The quote page first, so that the demo page set the frame starts on is opened again by the number.
  const Row rows[] = {{"501", "Quotes.kvp"}, {"1", "Demo.kvp"}};
  for (const Row& row : rows) {
    box->SetEditText(row.typed);
    box->PressKey(VK_RETURN);
    EXPECT_TRUE(shown(row.file)) << row.typed;
  }
}

}  // namespace
