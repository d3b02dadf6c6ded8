// The list of every page number, shown from the page-number dialog's list button in a browser control: the
// table it shows is the page numbers as they are (names escaped), and printing writes a PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoDlg.h"
#include "pages/PageNoList.h"
#include "pages/PageNoListDlg.h"
#include "pages/PageNoListHtml.h"
#include "pages/modules/KeyBoardMap.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/BrowserScript.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The browser engine in a test run: no sandbox (tests may run as root) and no GPU; set before it starts.
const bool kPageNoListEngineSettings = [] {
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  return true;
}();

// How long the engine may take to start, load, answer or print on a loaded machine; each wait ends at its event.
constexpr DWORD kPageNoListWaitMs = 60000;

class PageNoListDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kPageNoListEngineSettings);
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetDataFolder(dir_.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    fs::create_directories(CConfig::GetUserDataPath());
    CPageNoList::Load(CConfig::GetUserDataPath());
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    SetModalResponder({});
    for (int n = CPageNoList::kFirstUserNumber; n < CPageNoList::kNumbers; ++n) CPageNoList::SetUser(n, "");
    SetDataFolder("");
    kvRCFileFini();
  }

  TempFolder dir_;
};

TEST_F(PageNoListDlgTest, TheListButtonShowsEveryNumberAndPrintsThem) {
  CPageNoList::SetUser(500, "/p/First & <Co>.kvp");
  CPageNoList::SetUser(777, "/p/Board.v2.kvp");
  PageNoListHtmlStyle style;
  style.fontFace = CFontMgr2::GetTextFace();
  style.numberHeading = LoadString(IDS_PAGENO_NUMBER);
  style.pageHeading = LoadString(IDS_PAGENO_PAGE);
  const std::string expected = BuildPageNoListHtml(style, CKeyBoardMap::GetOrderReturnClass());

  int listRuns = 0;
  std::string shownText;
  std::string html;
  BOOL printed = FALSE;
  bool printDone = false;
  SetModalResponder([&](const ModalRequest& request) -> int {
    if (request.kind != ModalRequest::Kind::Dialog) return IDOK;
    if (auto* numbers = dynamic_cast<CPageNoDlg*>(request.dialog)) {
      CWnd* button = numbers->GetDlgItem(IDC_PAGELIST_BUTTON3);
      EXPECT_NE(button, nullptr);
      if (button == nullptr) return IDCANCEL;
      EXPECT_TRUE(button->IsWindowEnabled());
      numbers->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGELIST_BUTTON3, BN_CLICKED), 0);
      return IDCANCEL;
    }
    auto* list = dynamic_cast<CPageNoListDlg*>(request.dialog);
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return IDCANCEL;
    ++listRuns;
    html = list->GetHtml();
    EXPECT_TRUE(PumpMessagesUntil([&] { return list->IsLoadDone() != FALSE; }, kPageNoListWaitMs));
    EXPECT_TRUE(list->IsLoaded());
    shownText = BrowserScriptResult(list->GetBrowser(), "document.body.innerText", kPageNoListWaitMs);
    list->Print([&](BOOL written) {
      printed = written;
      printDone = true;
    });
    EXPECT_TRUE(PumpMessagesUntil([&] { return printDone; }, kPageNoListWaitMs));
    list->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAGELIST_BUTTON2, BN_CLICKED), 0);
    EXPECT_FALSE(list->IsModalRunning()) << "the close button ends the list";
    return IDCANCEL;
  });
  CPageNoDlg dialog;
  dialog.DoModal();

  ASSERT_EQ(listRuns, 1);
  EXPECT_EQ(html, expected);
  // What the browser shows: the names as text (escaped in the page), the numbers beside them.
  EXPECT_NE(shownText.find("First & <Co>"), std::string::npos) << shownText.substr(0, 200);
  EXPECT_NE(shownText.find("777"), std::string::npos);
  EXPECT_NE(shownText.find("Board"), std::string::npos);
  EXPECT_EQ(shownText.find("Board.v2"), std::string::npos) << "the name stops at the first dot";
  ASSERT_TRUE(printed);
  std::ifstream pdf(CPageNoListDlg::PrintPath(), std::ios::binary);
  const std::string head(std::istreambuf_iterator<char>(pdf), {});
  EXPECT_EQ(head.substr(0, 5), "%PDF-");
}

}  // namespace
