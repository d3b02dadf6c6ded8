// The option chain's call and put boards: the one window each shows, the settings that are their own whatever
// mode is asked, the fixed settings an update applies again, and the chain's font.
#include <gtest/gtest.h>

#include <string>

#include "market/panes/CallQuotePaneWnd.h"
#include "pages/model/PageModelConstants.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

TEST(CallQuotePaneWndTest, OnlyTheQuoteKindIsTheBoardOfItsSide) {
  // Both boards get the same checks over every kind from 0 to one past kTickKindLast, so the upper
  // bound is tested: the kind after the last must give a null class, not a placeholder.
  CCallQuotePaneWnd call;
  CPutQuotePaneWnd put;
  for (int kind = 0; kind <= kTickKindLast + 1; ++kind) {
    // The put pane derives from the call pane; the cast gives both list elements one pointer type,
    // without which the loop's list would not compile.
    for (CCallQuotePaneWnd* pane : {&call, static_cast<CCallQuotePaneWnd*>(&put)}) {
      const CRuntimeClass* cls = pane->GetChildClass(kind);
      const CRuntimeClass* board =
          pane == &call ? RUNTIME_CLASS(CCallReportTickQuoteWnd) : RUNTIME_CLASS(CPutReportTickQuoteWnd);
      if (kind < kTickKindFirst || kind > kTickKindLast)
        EXPECT_EQ(cls, nullptr) << kind;
      else if (kind == kTickKindQuote)
        EXPECT_EQ(cls, board) << kind;
      else
        EXPECT_EQ(cls, RUNTIME_CLASS(CTickKindPlaceholderWnd)) << kind << ": a window never shown";
    }
  }
}

// Identity is compared by pointer: whatever the mode number, even 99, the pane must hand out the
// same object, so a change made through one path is seen through the others.
TEST(CallQuotePaneWndTest, AnyModeIsThePanesOwnSettingsAndTheFixedOnesComeBack) {
  CCallQuotePaneWnd pane;
  CTickModeData* own = &pane.GetOwnTickModeData();
  for (int mode : {0, 1, static_cast<int>(PM_TICK), 6, 99}) EXPECT_EQ(pane.GetModeData(mode), own) << mode;
  EXPECT_EQ(pane.GetPaneData()->GetModeData(PM_TICK), own);
  // Settings changed in between are set back.
  own->SetLayout(4);
  own->SetSubchart(7);
  own->SetShowTab(1);
  own->SetInd(3);
  own->SetShowInd(1);
  own->SetShowBenchmark(true);
  pane.ApplyFixedSettings();
  EXPECT_EQ(own->GetLayout(), 1);
  EXPECT_EQ(own->GetSubchart(), kTickKindQuote);
  EXPECT_EQ(own->GetShowTab(), 0);
  EXPECT_EQ(own->GetInd(), 0);
  EXPECT_EQ(own->GetShowInd(), 0);
  EXPECT_FALSE(own->GetShowBenchmark());
  // This stops the test before the next line dereferences a null list.
  ASSERT_NE(own->GetListID(0), nullptr);
  EXPECT_EQ(own->GetListID(0)->GetType(), 5) << "a list of its own kind: no first symbol from a watch list";
}

TEST(CallQuotePaneWndTest, TheChainsFontAppliesOnlyWithASize) {
  struct Case {
    int size;
    const char* text;
    const char* digit;
    BOOL defaultFace;
  };
  // The size alone decides: 0 leaves the default face in use although both faces are named, while
  // 13 and 16 turn it off.
  for (const Case& c : {Case{0, "Serif", "Mono", TRUE}, Case{13, "", "", FALSE}, Case{16, "Serif", "Mono", FALSE}}) {
    // A new pane for each case keeps one case's font from reaching the next.
    CPutQuotePaneWnd pane;
    CTickModeData& data = pane.GetOwnTickModeData();
    // These starting values differ from those passed in, so a call with size 0 that overwrote them
    // would show.
    data.SetFontSize(11);
    data.SetTextFontFace("Kept");
    pane.SetOwnerFont(c.size, c.text, c.digit);
    EXPECT_EQ(data.GetUseDefaultFace(), c.defaultFace) << c.size;
    if (c.size > 0) {
      EXPECT_EQ(data.GetFontSize(), c.size);
      EXPECT_EQ(data.GetTextFontFace(), c.text);
      EXPECT_EQ(data.GetDigitFontFace(), c.digit);
    } else {
      EXPECT_EQ(data.GetFontSize(), 11) << "no size: the pane's own";
      EXPECT_EQ(data.GetTextFontFace(), "Kept");
    }
  }
}

}  // namespace
