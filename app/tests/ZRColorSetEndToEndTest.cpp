// A main frame's colours as the plug-ins see them, in the demo program: the application interface hands out
// the first frame's colour set, which reads the frame's table, and a switch of the frame's colour scheme tells
// each of its listeners once.
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameMgr.h"
#include "config/ColorRules.h"
#include "app/ZRAppImp.h"
#include "config/ColorIndex.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/ZRColorSetImp.h"
#include "plugins/interface/ZRColorSet.h"
#include "testsupport/DemoProgram.h"

namespace {

struct CountingSink : IZRColorSetSink {
  int heard = 0;
  void OnColorSetChanged() override { ++heard; }
};

TEST(ZRColorSetEndToEndTest, ASchemeSwitchTellsEachListenerOnceAndTheColoursFollowTheFrame) {
  DemoProgram program{"zr-colors"};
  // Logged in: the frame takes its commands only while the data service is connected.
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  IZRColorSet* colors = program.FrameMgr()->GetZRApp()->GetColorSet();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors, frame->GetZRColorSet());
  EXPECT_EQ(colors->GetAlpha(7), 255);
  EXPECT_EQ(colors->GetAlpha(-3), 255);
  EXPECT_EQ(colors->GetColorOfSymbol(""), 0u);
  EXPECT_EQ(colors->GetSchemeColor(3, 7), 0u) << "no such scheme";

  CountingSink first, second;
  EXPECT_TRUE(colors->AddListener(&first));
  EXPECT_TRUE(colors->AddListener(&second));
  EXPECT_FALSE(colors->AddListener(&first));
  EXPECT_FALSE(colors->AddListener(nullptr));
  const int scheme = frame->GetColorSet().GetStyle() == 2 ? 3 : 2;
  frame->SendMessage(WM_COMMAND, kCmdColorSchemeFirst + scheme, 0);
  EXPECT_EQ(first.heard, 1);
  EXPECT_EQ(second.heard, 1);
  for (int index : {0, 1, 25, kColorCount - 1}) {
    EXPECT_EQ(colors->GetColor(index), frame->GetColorSet().GetColor(index)) << index;
    EXPECT_EQ(colors->GetSchemeColor(index, -1), frame->GetColorSet().GetColor(index)) << index;
    EXPECT_EQ(colors->GetSchemeColor(index, scheme), frame->GetColorSet().GetSchemeColor(index, scheme)) << index;
  }
  EXPECT_TRUE(colors->RemoveListener(&first));
  frame->SendMessage(WM_COMMAND, kCmdColorSchemeFirst, 0);
  EXPECT_EQ(first.heard, 1) << "removed";
  EXPECT_EQ(second.heard, 2);
  EXPECT_TRUE(colors->RemoveListener(&second));
}

// The demo user is entitled to the Taiwan stock, futures and emerging exchanges and to Hong Kong's (its page shows a
// Hong Kong stock), not Shanghai's: after the login a symbol of the first draws in its own colour, a Shanghai symbol
// in the colour of symbols the user may not see.
TEST(ZRColorSetEndToEndTest, SymbolsDrawInTheColourOfTheLoginsEntitlements) {
  DemoProgram program{"zr-entitled"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  IZRColorSet* colors = program.FrameMgr()->GetZRApp()->GetColorSet();
  ASSERT_NE(colors, nullptr);
  const COLORREF notEntitled = frame->GetColorSet().GetColor(CLR_SYMBOL_NOT_ENTITLED);
  for (const char* id : {"2330.TW", "TXF00.TF", "0005.HK"}) {
    EXPECT_TRUE(IsSymbolEntitled(id)) << id;
    EXPECT_NE(colors->GetColorOfSymbol(id), notEntitled) << id;
  }
  EXPECT_FALSE(IsSymbolEntitled("600519.SH"));
  EXPECT_EQ(colors->GetColorOfSymbol("600519.SH"), notEntitled);
  EXPECT_FALSE(IsSymbolEntitled("9999.TW")) << "no such symbol";
}

}  // namespace
