#pragma once
// Drives the Hong Kong page's charts as a user does: a tab of a container clicked (testsupport/TabStripClick.h), a
// press of the mouse on a chart, and the inspector turned on from the main frame and pressed over a point of a chart.

#include <gtest/gtest.h>

#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "ta/tools/InspTool.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/TabStripClick.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickPaneWnd.h"

// A user's press of the left button at a point of a window, the mouse moved there first.
inline void PressAt(CWnd& wnd, CPoint at) {
  wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// The user's click on the active page makes its first frame the active one, which the frame's commands reach.
inline void ActivateFirstPaneFrame(CMainFrame& frame) {
  auto* shown = frame.GetActiveView() != nullptr ? dynamic_cast<CPageViewWnd*>(frame.GetActiveView()->GetContentWnd())
                                                 : nullptr;
  ASSERT_NE(shown, nullptr);
  shown->ActivateFrame(shown->GetPaneFrame(0));
}

// The user presses a chart of the page (it becomes the tick pane's tool window), turns the inspector on from the
// main frame when it is off and presses a point of the chart's data: the inspector shows that point.
inline void ExpectInspectorFollowsPress(CMainFrame& frame, CTickPaneWnd& pane, CTickChildWnd& chart) {
  CToolMgr* tools = frame.GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const char* name = chart.GetRuntimeClass()->m_lpszClassName;
  CRect area;
  CToolLogicPoint under;
  CPoint at;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        if (!chart.GetChartRect(&area, -1) || area.IsRectEmpty()) return false;
        at = CPoint(area.left + area.Width() * 3 / 4, area.top + area.Height() / 2);
        CPoint pixel = at;
        return chart.PixelToLogical(0, &pixel, &under) != FALSE && under.nDate != 0;
      },
      kDemoWaitMs))
      << name << " shows a point under the mouse";
  PressAt(chart, at);
  ASSERT_EQ(pane.GetToolPane(), &chart) << name;
  if (tools->GetCurToolType() != kToolTypeInspector) frame.SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector) << name;
  auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  EXPECT_TRUE(chart.IsToolUsable(kToolTypeInspector)) << name;
  PressAt(chart, at);
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, under.nDate) << name;
  EXPECT_EQ(inspector->GetInspected().points[0].nTimeKey, under.nTimeKey) << name;
}
