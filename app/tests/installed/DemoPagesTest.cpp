// The demo's pages as a new user sees them on the installed program: after the trade login, each page number the
// README names, typed into the symbol box, opens its page, every pane its page file lays out is on the screen and
// draws its content (a pane that shows only its caption over one flat colour is not drawn), and every pane that
// shows the market's figures changes while a person watches it. The quote table shows rising and falling prices
// in the colour set's colours.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/tests/installed/DemoPageFiles.h"
#include "app/tests/installed/InstalledProgramTest.h"

#include "config/ColorIndex.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

// The demo's page numbers: the README names those from 500 on.
constexpr int kFirstDemoPage = 500;
constexpr int kLastDemoPage = 528;
// 500 is the demo page set shown at start, so it is walked last: each number typed then changes the page.
constexpr const char* kStartPage = "500";
constexpr const char* kQuotePage = "501";

struct DocsPage {
  const char* number;
  const char* docsName;
  const char* picture;
};
// The pictures the README shows of the walk.
constexpr DocsPage kDocsPages[] = {{"501", kDocsQuotePage, "page-501"}, {"500", kDocsMainFrame, "frame-after-login"}};

// The pages whose every pane tab and page tab the walk clicks and judges too: the demo page set shown at start and
// the intraday chart's page set (the others show the tabs a person opens first).
constexpr const char* kTabsWalked[] = {"500", "502"};
// A tab clicked shows its content after the program handled the click.
constexpr auto kTabSettle = 500ms;

// Prices in the up and the down colour: a few cells of each, not a stray pixel.
constexpr int kPriceColourPixels = 100;
// How long a person watches a page for its figures to move: an intraday chart adds a column (a day's session
// over the width of a pane of a split page is about half a minute a column) and an emerging stock trades within
// this; the watch ends once every live pane changed.
constexpr auto kTradingWatch = 60s;
// A pane changed when at least this many of its pixels did: a digit redrawn, not a stray pixel.
constexpr int kChangedPixels = 20;
// A pane of the page file is on the screen when the panes found there cover at least this share of the place the
// file gives it (the gutters and the pane's own borders take the rest).
constexpr double kPaneCoverShare = 0.8;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a picture of the frame shows of a page: its area, the panes its gutters cut it into, and for each of
// those the page file's pane it lies in (by its centre; -1 for none).
struct PageLook {
  CRect area;
  std::vector<CRect> panes;
  std::vector<int> filePane;
};

CRect OnScreen(const CRect& area, const CRect& share) {
  auto x = [&](int s) { return area.left + area.Width() * s / kPageShareWhole; };
  auto y = [&](int s) { return area.top + area.Height() * s / kPageShareWhole; };
  return CRect(x(share.left), y(share.top), x(share.right), y(share.bottom));
}

bool Captioned(const DemoPageFile& page) {
  return std::any_of(page.panes.begin(), page.panes.end(), [](const DemoPaneFile& pane) { return pane.captioned; });
}

// `placed`: where the pages stood so far. A module's page may be a light form (the trade view sets); it fills the
// same place as every other page, so it is judged there.
PageLook LookAtPage(const ScreenPicture& picture, const CRect& client, COLORREF gutter, const DemoPageFile& page,
                    const CRect& placed) {
  PageLook look;
  look.area = FindPageArea(picture, client);
  if (look.area.IsRectEmpty() && !Captioned(page)) look.area = placed;
  if (look.area.IsRectEmpty()) return look;
  if (Captioned(page))
    look.panes = FindPanes(picture, look.area, gutter);
  else
    look.panes = {look.area};
  for (const CRect& pane : look.panes) {
    int owner = -1;
    for (size_t i = 0; i < page.panes.size() && owner < 0; ++i)
      if (OnScreen(look.area, page.panes[i].share).PtInRect(pane.CenterPoint())) owner = static_cast<int>(i);
    look.filePane.push_back(owner);
  }
  return look;
}

// The share of the file pane's place that the panes found in it cover.
double Cover(const PageLook& look, const DemoPageFile& page, size_t filePane) {
  const CRect place = OnScreen(look.area, page.panes[filePane].share);
  long covered = 0;
  for (size_t i = 0; i < look.panes.size(); ++i) {
    if (look.filePane[i] != static_cast<int>(filePane)) continue;
    CRect common;
    if (common.IntersectRect(look.panes[i], place)) covered += static_cast<long>(common.Width()) * common.Height();
  }
  return static_cast<double>(covered) / (static_cast<double>(place.Width()) * place.Height());
}

bool Laid(const PageLook& look, const DemoPageFile& page) {
  if (look.area.IsRectEmpty()) return false;
  for (size_t i = 0; i < page.panes.size(); ++i)
    if (Cover(look, page, i) < kPaneCoverShare) return false;
  return true;
}

bool PaneCaptioned(const PageLook& look, const DemoPageFile& page, size_t i) {
  return look.filePane[i] < 0 || page.panes[look.filePane[i]].captioned;
}

// The part of a found pane that shows its content: below its caption band when it has one.
CRect Body(const PageLook& look, const DemoPageFile& page, size_t i) {
  return PaneCaptioned(look, page, i) ? PaneBody(look.panes[i]) : look.panes[i];
}

bool Drawn(const ScreenPicture& picture, const PageLook& look, const DemoPageFile& page, size_t i) {
  const CRect body = Body(look, page, i);
  if (InkShare(picture, body) >= kDrawnInkShare) return true;
  return !PaneCaptioned(look, page, i) && InkSpread(picture, body) >= kDrawnInkSpread;
}

bool AllDrawn(const ScreenPicture& picture, const PageLook& look, const DemoPageFile& page) {
  for (size_t i = 0; i < look.panes.size(); ++i)
    if (!Drawn(picture, look, page, i)) return false;
  return true;
}

// What shows the figures of the panes found on the screen that lie in a pane of the file that shows live ones:
// all under the caption band (a K chart's latest close and volume stand in its header line while its last bar
// keeps its height).
std::vector<CRect> LiveBodies(const PageLook& look, const DemoPageFile& page) {
  std::vector<CRect> live;
  for (size_t i = 0; i < look.panes.size(); ++i) {
    if (look.filePane[i] < 0 || !page.panes[look.filePane[i]].live) continue;
    live.push_back(PaneCaptioned(look, page, i) ? PaneUnderCaption(look.panes[i]) : look.panes[i]);
  }
  return live;
}

bool AllChanged(const ScreenPicture& before, const ScreenPicture& after, const std::vector<CRect>& bodies) {
  for (const CRect& body : bodies)
    if (ChangedPixels(before, after, body) < kChangedPixels) return false;
  return true;
}

std::string DescribeFilePane(const DemoPageFile& page, size_t i) {
  const DemoPaneFile& pane = page.panes[i];
  std::ostringstream text;
  text << "pane " << i << " of the page file (mode " << pane.mode;
  if (pane.kind != 0) text << ", kind " << pane.kind;
  text << ", " << pane.share.left << "," << pane.share.top << "-" << pane.share.right << "," << pane.share.bottom
       << " of " << kPageShareWhole << ")";
  return text.str();
}

// The page file's page as one of its page set shows it: that page's panes.
DemoPageFile ShowingPage(const DemoPageFile& page, size_t index) {
  DemoPageFile shown = page;
  shown.panes = page.pageSet[index];
  return shown;
}

// The page file's page with one pane showing another of its tabs.
DemoPageFile ShowingTab(const DemoPageFile& page, size_t pane, size_t tab) {
  DemoPageFile shown = page;
  DemoPaneFile& file = shown.panes[pane];
  file.mode = file.tabs[tab].mode;
  file.kind = file.tabs[tab].kind;
  file.live = file.tabs[tab].live;
  file.activeTab = tab;
  return shown;
}

class DemoPagesTest : public InstalledProgramTest {
 protected:
  // Judges the screen as the page shows: every pane of the file on the screen where the file places it and drawn,
  // and those that show the market's figures changing. What the first picture showed.
  PageLook JudgePage(const std::string& name, const DemoPageFile& page, ScreenPicture* shownPicture = nullptr) {
    const ScreenPicture picture = CaptureWhen(
        name,
        [&](const ScreenPicture& shown) {
          const PageLook look = LookAtPage(shown, frame_.client, gutter_, page, placed_);
          if (!Laid(look, page) || !AllDrawn(shown, look, page)) return false;
          // The quote table is ready once its rising and falling prices have arrived.
          if (page.number != kQuotePage || look.panes.size() != 1) return true;
          const CRect table = PaneBody(look.panes.front());
          return CountColour(shown, table, program_.SchemeColour(CLR_UP)) >= kPriceColourPixels &&
                 CountColour(shown, table, program_.SchemeColour(CLR_DOWN)) >= kPriceColourPixels;
        },
        kPageDrawWait);
    if (shownPicture != nullptr) *shownPicture = picture;
    const PageLook look = LookAtPage(picture, frame_.client, gutter_, page, placed_);
    if (look.area.IsRectEmpty()) {
      ADD_FAILURE() << "no page area (the dark part of the frame) inside " << Describe(frame_.client);
      return look;
    }
    placed_ = look.area;
    for (size_t i = 0; i < page.panes.size(); ++i)
      EXPECT_GE(Cover(look, page, i), kPaneCoverShare)
          << DescribeFilePane(page, i) << " is not on the screen where the file places it, "
          << Describe(OnScreen(look.area, page.panes[i].share)) << " of the page area " << Describe(look.area);
    for (size_t i = 0; i < look.panes.size(); ++i) {
      EXPECT_GE(look.filePane[i], 0) << "the pane at " << Describe(look.panes[i])
                                     << " lies where the page file places none";
      EXPECT_TRUE(Drawn(picture, look, page, i))
          << "the pane at " << Describe(look.panes[i]) << " shows one flat colour"
          << (PaneCaptioned(look, page, i) ? " below its caption" : "");
    }
    WatchLive(name, picture, LiveBodies(look, page));
    return look;
  }

  // The figures of the live parts change while a person watches them.
  void WatchLive(const std::string& name, const ScreenPicture& picture, const std::vector<CRect>& live) {
    if (live.empty()) return;
    const ScreenPicture later = CaptureWhen(
        name + "-later", [&](const ScreenPicture& shown) { return AllChanged(picture, shown, live); }, kTradingWatch);
    for (const CRect& body : live)
      EXPECT_GE(ChangedPixels(picture, later, body), kChangedPixels)
          << "the pane's content at " << Describe(body) << " shows the same in two pictures up to "
          << std::chrono::seconds(kTradingWatch).count() << " s apart (" << PicturePath(name + "-later") << ")";
  }

  // Clicks every other tab of each pane of the page that has more than one, judges the pane drawn and its live
  // figures changing, and picks the pane's first tab again.
  void WalkPaneTabs(const std::string& name, const DemoPageFile& page, const PageLook& look) {
    for (size_t i = 0; i < look.panes.size(); ++i) {
      const int filePane = look.filePane[i];
      if (filePane < 0 || page.panes[filePane].tabs.size() < 2) continue;
      const DemoPaneFile& file = page.panes[filePane];
      for (size_t tab = 0; tab < file.tabs.size(); ++tab) {
        if (tab == file.activeTab) continue;
        const std::string tabName = name + "-pane" + std::to_string(filePane) + "-tab" + std::to_string(tab);
        SCOPED_TRACE(DescribeFilePane(page, filePane) + ", tab " + std::to_string(tab) + " (" +
                     PicturePath(tabName).string() + ")");
        if (!ClickTab(FindCaptionTabs(Capture(name + "-tabs"), look.panes[i]), file.tabs.size(), tab)) continue;
        const DemoPageFile shown = ShowingTab(page, static_cast<size_t>(filePane), tab);
        if (!file.tabs[tab].built) {
          // A mode whose pane is not built shows its tab's name over an empty pane: once it is built, it is
          // judged as the others are.
          const ScreenPicture picture = Capture(tabName);
          EXPECT_FALSE(Drawn(picture, look, shown, i))
              << "mode " << file.tabs[tab].mode << " draws its content now: it is built";
          continue;
        }
        const ScreenPicture picture = CaptureWhen(
            tabName, [&](const ScreenPicture& now) { return Drawn(now, look, shown, i); }, kPageDrawWait);
        EXPECT_TRUE(Drawn(picture, look, shown, i))
            << "the pane at " << Describe(look.panes[i]) << " shows one flat colour below its caption";
        if (file.tabs[tab].live) WatchLive(tabName, picture, {PaneUnderCaption(look.panes[i])});
      }
      ClickTab(FindCaptionTabs(Capture(name + "-tabs"), look.panes[i]), file.tabs.size(), file.activeTab);
    }
  }

  // Clicks every other page of the page set by its tab and judges it as the page file lays it out, then picks
  // the page the file opens on again.
  void WalkPageTabs(const std::string& name, const DemoPageFile& page, const PageLook& look) {
    if (page.pageSet.size() < 2) return;
    for (size_t index = 0; index < page.pageSet.size(); ++index) {
      if (index == page.activePage) continue;
      const std::string pageName = name + "-page" + std::to_string(index);
      SCOPED_TRACE("page " + std::to_string(index) + " of the page set (" + PicturePath(pageName).string() + ")");
      if (!ClickTab(FindPageTabs(Capture(name + "-tabs"), look.area), page.pageSet.size(), index)) continue;
      JudgePage(pageName, ShowingPage(page, index));
    }
    ClickTab(FindPageTabs(Capture(name + "-tabs"), look.area), page.pageSet.size(), page.activePage);
  }

  // Clicks the tab when the strip shows as many as the file names; a failure when it does not.
  bool ClickTab(const std::vector<CRect>& tabs, size_t expected, size_t index) {
    EXPECT_EQ(tabs.size(), expected) << "the tabs on the screen, against those the page file names";
    if (tabs.size() != expected) return false;
    desktop_.Click(tabs[index].CenterPoint());
    Pause(kTabSettle);
    return true;
  }

  COLORREF gutter_ = CLR_INVALID;
  CRect placed_;  // where the pages stood so far
};

TEST_F(DemoPagesTest, EveryPaneOfEachDemoPageIsDrawnAndItsLiveFiguresChange) {
  const std::vector<DemoPageFile> files = ReadDemoPages(program_.Folder());
  ASSERT_FALSE(files.empty()) << "the installation maps no page numbers";
  const std::vector<std::string> named =
      PageNumbersNamed(ReadText(std::filesystem::path(VK_SOURCE_DIR) / "README.md"), kFirstDemoPage, kLastDemoPage);
  ASSERT_FALSE(named.empty()) << "the README names no demo page";
  // The README's pages in the order they are walked.
  std::vector<DemoPageFile> walk;
  for (const std::string& number : named) {
    const auto file =
        std::find_if(files.begin(), files.end(), [&](const DemoPageFile& page) { return page.number == number; });
    if (file == files.end()) {
      ADD_FAILURE() << "the README names page " << number << " but the installation's PageNo.xml has none";
      continue;
    }
    EXPECT_FALSE(file->panes.empty()) << "page " << number << "'s file " << file->url << " lays out no pane";
    walk.push_back(*file);
  }
  std::stable_partition(walk.begin(), walk.end(), [](const DemoPageFile& page) { return page.number != kStartPage; });

  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  Capture("frame-after-login");
  gutter_ = program_.SchemeColour(kColorSplitBack);
  const COLORREF up = program_.SchemeColour(CLR_UP);
  const COLORREF down = program_.SchemeColour(CLR_DOWN);
  ASSERT_NE(gutter_, CLR_INVALID) << "the installation's colour set has no split background";
  ASSERT_NE(up, CLR_INVALID) << "the installation's colour set has no up colour";
  ASSERT_NE(down, CLR_INVALID) << "the installation's colour set has no down colour";

  for (const DemoPageFile& page : walk) {
    const std::string name = "page-" + page.number;
    SCOPED_TRACE("page " + page.number + " (" + page.url + ", " + PicturePath(name).string() + ")");
    const int failures = FailureCount();
    OpenPage(page.number);
    ScreenPicture picture;
    const PageLook look = JudgePage(name, page, &picture);
    if (look.area.IsRectEmpty()) continue;
    if (page.number == kQuotePage && look.panes.size() == 1) {
      const CRect table = PaneBody(look.panes.front());
      EXPECT_GE(CountColour(picture, table, up), kPriceColourPixels) << "rising prices in the up colour";
      EXPECT_GE(CountColour(picture, table, down), kPriceColourPixels) << "falling prices in the down colour";
    }
    for (const DocsPage& docs : kDocsPages)
      if (page.number == docs.number && FailureCount() == failures) KeepForDocs(docs.picture, docs.docsName);
    if (std::find(std::begin(kTabsWalked), std::end(kTabsWalked), page.number) == std::end(kTabsWalked)) continue;
    WalkPaneTabs(name, page, look);
    WalkPageTabs(name, page, look);
  }
  StopProgram();
}

}  // namespace
