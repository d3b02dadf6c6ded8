// The caption of a main frame: the masked login name and the texts chosen by workspace kind, trade states and
// the extra caption text.
#include <gtest/gtest.h>

#include <string>

#include "frame/FrameTitle.h"
#include "platform/core/StrFormat.h"

namespace {

// Takes the place of the resource texts: id 59401 becomes "<59401>", so an expected caption shows
// which text was chosen and where it went.
std::string Id(UINT id) { return StrFormat("<%u>", id); }

struct MaskCase {
  const char* name;
  const char* masked;
};

// The stars replace the last five characters and are five even for a shorter name, so "abc" and an
// empty name look alike. The colon is part of the result.
TEST(FrameTitleTest, TheLastFiveCharactersOfTheLoginNameAreHidden) {
  const MaskCase cases[] = {
      {"abcdefgh", "abc*****:"},
      {"abcdef", "a*****:"},
      {"abcde", "*****:"},
      {"abc", "*****:"},
      {"", "*****:"},
      // Characters, not bytes: seven Chinese characters keep their first two.
      {"王小明先生在家", "王小*****:"},
      {"王小明先生", "*****:"},
  };
  for (const MaskCase& c : cases) EXPECT_EQ(MaskLoginName(c.name), c.masked) << c.name;
}

struct TitleCase {
  const char* what;
  FrameTitleParts parts;
  const char* expected;
};

// The login name given here is masked to "A1234*****:". A login state of 2 counts as logged in,
// and the key counts from 0.
FrameTitleParts Parts(int workspaces, int key, int kind, int loginState, bool init) {
  FrameTitleParts parts;
  parts.appName = "VESKA";
  parts.appInitDone = init;
  parts.loginText = "demo";
  parts.loginState = loginState;
  parts.loginName = "A123456789";
  parts.workspaceCount = workspaces;
  parts.workspaceKey = key;
  parts.tabKind = kind;
  parts.documentTitle = "Quotes";
  return parts;
}

// With one workspace, the document title, masked name and workspace part are all left out.
// Otherwise kind 1 ends in the key plus one, so key 1 shows "[2]", and only this kind shows the
// masked name, when logged in. Kinds 2 and 3 end in a text instead.
TEST(FrameTitleTest, TheCaptionIsBuiltFromTheFramesState) {
  FrameTitleParts simulation = Parts(2, 0, 1, 2, true);
  simulation.simulation = true;
  FrameTitleParts tradeView = Parts(2, 3, 3, 2, true);
  tradeView.tradeViewCaption = "Orders";
  // The trade states are two separate parts: 4 in the first gives text 38992 and 1 in the second
  // gives 38993, while 5 and 0 both give 38991.
  FrameTitleParts trade = Parts(2, 1, 1, 0, true);
  trade.tradeLibrary = true;
  trade.tradeState1 = 4;
  trade.tradeState2 = 1;
  // Copied after trade is filled in, so tradeLibrary is already set and only the two states
  // differ.
  FrameTitleParts tradeDown = trade;
  tradeDown.tradeState1 = 5;
  tradeDown.tradeState2 = 0;
  FrameTitleParts extra = Parts(1, 0, 1, 2, true);
  extra.extraTitle = "Branch 7";
  const TitleCase cases[] = {
      {"one workspace", Parts(1, 0, 1, 2, true), "[<59401> VESKA][demo]"},
      {"not initialised", Parts(1, 0, 1, 2, false), "[<59401> VESKA][<60110>]"},
      {"page workspace, logged in", Parts(2, 1, 1, 2, true), "Quotes [<59401> VESKA][A1234*****:demo][2]"},
      {"page workspace, not logged in", Parts(2, 0, 1, 1, true), "Quotes [<59401> VESKA][demo][1]"},
      {"simulation", simulation, "Quotes [<59401> VESKA][A1234*****:demo<60091>][1]"},
      {"order returns", Parts(2, 2, 2, 2, true), "Quotes [<59401> VESKA][demo][<47451>]"},
      {"trade workspace without a view", Parts(2, 3, 3, 2, true), "Quotes [<59401> VESKA][demo][<38230>]"},
      {"trade workspace", tradeView, "Quotes [<59401> VESKA][demo][Orders]"},
      {"trade states", trade, "Quotes [<59401> VESKA][demo][2] [<47393> : <38992>] [<37173> : <38993>]"},
      {"trade down", tradeDown, "Quotes [<59401> VESKA][demo][2] [<47393> : <38991>] [<37173> : <38991>]"},
      {"extra caption", extra, "[<59401> VESKA][demo] [Branch 7]"},
  };
  for (const TitleCase& c : cases) EXPECT_EQ(BuildFrameTitle(c.parts, Id), c.expected) << c.what;
}

}  // namespace
