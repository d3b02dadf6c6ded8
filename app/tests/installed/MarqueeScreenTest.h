#pragma once
// What the installed marquee tests share: a page of two panes whose left one carries tabs, and a marquee tab's
// one-line strip, judged drawn (ink on its line, nothing below) and moving across the pane.

#include <chrono>
#include <string>

#include "app/tests/installed/InstalledProgramTest.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

class MarqueeScreenTest : public InstalledProgramTest {
 protected:
  // The strip's line lies at the top of the pane under its caption: this many rows of it are judged.
  static constexpr int kStripRows = 40;
  static constexpr std::chrono::seconds kMarqueeWatch{2};
  static constexpr int kChangedPixels = 20;

  // Opens the page and waits for two panes, the left one with this many caption tabs; its rectangle in *pane.
  // The picture it waited for, named name.
  ScreenPicture OpenTwoPanePage(const char* page, size_t tabs, const std::string& name, CRect* pane) {
    const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
    EXPECT_NE(gutter, CLR_INVALID);
    OpenPage(page);
    const auto twoPanes = [&](const ScreenPicture& shown) {
      const CRect area = FindPageArea(shown, frame_.client);
      if (area.IsRectEmpty()) return false;
      const std::vector<CRect> panes = FindPanes(shown, area, gutter);
      if (panes.size() != 2) return false;
      *pane = panes.front().left < panes.back().left ? panes.front() : panes.back();
      return FindCaptionTabs(shown, *pane).size() == tabs;
    };
    const ScreenPicture opened = CaptureWhen(name, twoPanes, kPageDrawWait);
    EXPECT_TRUE(twoPanes(opened)) << "two panes, the left one with " << tabs << " tabs (" << PicturePath(name) << ")";
    return opened;
  }

  // The marquee in the pane's body draws its items on one line at the top and nothing below, and the line moves
  // within kMarqueeWatch; what names the items in the messages.
  void ExpectMarqueeMoves(const CRect& body, const std::string& name, const std::string& what) {
    const CRect strip(body.left, body.top, body.right, body.top + kStripRows);
    // The list's rows fill the pane's body; the marquee leaves all below its line in the ground colour.
    const CRect below(body.left, strip.bottom + 4, body.right, body.bottom);
    const auto marqueeDrawn = [&](const ScreenPicture& shown) {
      return InkShare(shown, strip) >= kDrawnInkShare && InkShare(shown, below) < kDrawnInkShare;
    };
    const ScreenPicture shown = CaptureWhen(name, marqueeDrawn, kPageDrawWait);
    ASSERT_TRUE(marqueeDrawn(shown)) << "the marquee's " << what << " drawn on one line at " << Describe(strip)
                                     << " and nothing below (" << PicturePath(name) << ")";
    const std::string laterName = name + "-later";
    const ScreenPicture later = CaptureWhen(
        laterName, [&](const ScreenPicture& now) { return ChangedPixels(shown, now, strip) >= kChangedPixels; },
        kMarqueeWatch);
    EXPECT_GE(ChangedPixels(shown, later, strip), kChangedPixels)
        << "the marquee's line the same in two pictures up to " << kMarqueeWatch.count() << " s apart ("
        << PicturePath(laterName) << ")";
  }
};
