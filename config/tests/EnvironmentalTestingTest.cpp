// The environment report: its rows of this machine's facts (the system's own name and release, the memory, the
// screen) and of the login's servers, each server row saying "not connected" without a login; the memory note
// by the system's text; the row colours by group; and the support row's link handed to the desktop browser.
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <string>
#include <vector>

#include "config/EnvironmentalTesting.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace environmental_testing_test {

// Rows 6 to 12 hold the servers; the end is exclusive, so row 13, the local address, falls outside
// the loops in both tests.
constexpr int kServerRowsFirst = 6;
constexpr int kServerRowsEnd = 13;

// ASSERT_TRUE returns from the function it stands in, which must therefore return void; here it
// ends this helper and not the calling test.
void LoadStrings() { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }

TEST(EnvironmentalTestingTest, RowsShowTheFactsAndEachServerSaysNotConnectedWithoutTheLogin) {
  LoadStrings();
  EnvFacts facts;
  facts.processor = "Test CPU @ 3.00GHz";
  facts.memoryMb = 16000;
  facts.screenWidth = 1920;
  facts.screenHeight = 1080;
  facts.depth = 24;
  facts.system = "Linux 6.1.0";
  facts.dataServers[0] = "html";
  facts.dataServers[1] = "db";
  facts.dataServers[2] = "rt";
  facts.dataServers[3] = "pull";
  facts.msgServers[0] = "MSG1[127.0.0.1:9200]";
  facts.localIp = "10.0.0.2";
  // The connected flag has not been set yet, so the server names filled in above must stay hidden
  // behind the "not connected" text.
  std::vector<EnvTestingRow> rows = CEnvironmentalTesting::Rows(facts);
  // An assertion rather than an expectation, because the indexing below reads up to rows[13].
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].value, "Test CPU @ 3.00GHz");
  EXPECT_EQ(rows[1].value, "16000 MB");
  EXPECT_EQ(rows[2].value, "1920 * 1080");
  EXPECT_EQ(rows[3].value, "24");
  EXPECT_EQ(rows[4].value, "Linux 6.1.0");
  EXPECT_EQ(rows[5].value, LoadString(47845));
  EXPECT_EQ(rows[5].note, "");
  EXPECT_EQ(rows[13].value, "10.0.0.2");
  for (int row = kServerRowsFirst; row < kServerRowsEnd; ++row)
    EXPECT_EQ(rows[static_cast<size_t>(row)].value, LoadString(47838)) << row;

  facts.connected = true;
  rows = CEnvironmentalTesting::Rows(facts);
  // The rows do not follow the array's order: dataServers[2], [3], [1] and [0] come first, then
  // the message servers. The two message servers that were never set show as empty text, not as
  // "not connected".
  const std::vector<std::string> servers = {"rt", "pull", "db", "html", "MSG1[127.0.0.1:9200]", "", ""};
  for (int row = kServerRowsFirst; row < kServerRowsEnd; ++row)
    EXPECT_EQ(rows[static_cast<size_t>(row)].value, servers[static_cast<size_t>(row - kServerRowsFirst)]) << row;

  // The memory note of an older system: its text names one of two versions and not the newer one.
  struct NoteCase {
    const char* system;
    UINT note;
  };
  // "XP Vista" contains an older name as well, yet takes the ordinary note 47839: the newer name
  // wins.
  for (const NoteCase& c : {NoteCase{"Windows XP", 47840}, NoteCase{"Windows 2000", 47840},
                            NoteCase{"XP Vista", 47839}, NoteCase{"Linux 6.1.0", 47839}}) {
    facts.system = c.system;
    EXPECT_EQ(CEnvironmentalTesting::Rows(facts)[1].note, LoadString(c.note)) << c.system;
  }
}

TEST(EnvironmentalTestingTest, TheDialogListsThisMachineInColouredGroupsAndItsLinkOpensTheSupportPage) {
  LoadStrings();
  std::vector<std::string> opened;
  // The handler is global and captures a local vector by reference, so the previous one has to be
  // back before this test returns.
  const DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The installation's support page, as start-up hands it down (blanks around it are the file's, not the page's).
  SetEnvSupportPageSource([] { return std::string(" https://support.test.invalid/environment.htm "); });
  struct utsname name {};
  ASSERT_EQ(::uname(&name), 0);
  std::vector<std::string> values;
  // The responder runs while the dialog is open inside RunEnvironmentalTesting. The cell texts are
  // copied out here because the list belongs to the dialog.
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CEnvironmentalTesting*>(request.dialog);
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    CListCtrl& list = dialog->GetList();
    for (int row = 0; row < list.GetItemCount(); ++row) values.push_back(list.GetItemText(row, 1));
    EXPECT_EQ(list.GetColumnHeading(0), LoadString(47821));
    list.ClickAsUser(5, 1);
    list.ClickAsUser(4, 1);  // not a link
    return static_cast<int>(IDOK);
  });
  RunEnvironmentalTesting(nullptr);
  SetDesktopBrowserHandler(previous);
  ASSERT_EQ(values.size(), 14u);
  EXPECT_EQ(values[4], std::string(name.sysname) + " " + name.release);
  // The amount differs between machines, so just the unit and a positive number are checked; stoll
  // stops at the blank, reading "16000 MB" as 16000.
  EXPECT_NE(values[1].find(" MB"), std::string::npos);
  EXPECT_GT(std::stoll(values[1]), 0);
  EXPECT_EQ(values[0], CEnvironmentalTesting::Gather().processor);
  for (int row = kServerRowsFirst; row < kServerRowsEnd; ++row)
    EXPECT_EQ(values[static_cast<size_t>(row)], LoadString(47838)) << "no login here: " << row;
  // The single entry shows two things: the blanks were trimmed, and the click on row 4 opened
  // nothing.
  EXPECT_EQ(opened, std::vector<std::string>{"https://support.test.invalid/environment.htm"});
  SetEnvSupportPageSource({});

  // A COLORREF is laid out as 0x00BBGGRR, so the three groups are a light red for rows 0 to 3, a
  // light green for row 4 and a light blue from row 5 on.
  const COLORREF machine = CEnvironmentalTesting::RowColour(0);
  EXPECT_EQ(machine, 0x00C8C8FAu);
  EXPECT_EQ(CEnvironmentalTesting::RowColour(3), machine);
  EXPECT_EQ(CEnvironmentalTesting::RowColour(4), 0x00C8FAC8u);
  EXPECT_EQ(CEnvironmentalTesting::RowColour(5), 0x00FAC8C8u);
  EXPECT_EQ(CEnvironmentalTesting::RowColour(13), 0x00FAC8C8u);
}

TEST(EnvironmentalTestingTest, WithoutASupportPageTheLinkSaysTheInstallationNamesNone) {
  LoadStrings();
  std::vector<std::string> opened;
  const DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // No source at all and a source that gives only blanks must end the same way.
  for (const EnvSupportPageSource& source : {EnvSupportPageSource{}, EnvSupportPageSource{[] { return std::string("  "); }}}) {
    SetEnvSupportPageSource(source);
    std::vector<std::string> boxes;
    ResponderScope scope([&](const ModalRequest& request) {
      // The click below raises this box while the dialog's own request is still being answered, so
      // the responder is entered a second time and must tell the two kinds apart.
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      auto* dialog = dynamic_cast<CEnvironmentalTesting*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      dialog->GetList().ClickAsUser(5, 1);
      return static_cast<int>(IDOK);
    });
    RunEnvironmentalTesting(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(47824)});
  }
  // The page source and the browser handler outlive the test, so both are put back for whichever
  // test runs next.
  SetEnvSupportPageSource({});
  SetDesktopBrowserHandler(previous);
  EXPECT_TRUE(opened.empty());
}

}  // namespace environmental_testing_test
