#pragma once
// Drives the drawing tools on a chart as a user does: the K-line page opened from the symbol box, a drag with the
// mouse, a tool picked from the main frame's drawing-tools menu, and the pane's stored figures read back.

#include <memory>
#include <string>
#include <vector>

#include "app/tests/KChartMenuDriving.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/ToolData.h"
#include "ext/symbols/KBarRecord.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/TAObj.h"
#include "testsupport/MenuBarCommand.h"

// The K-line pane of the page typed into the frame's symbol box, once its bar chart shows bars in a laid-out area,
// or null; its frame in `paneFrame`.
inline CKChartPaneWnd* OpenKChartPage(CMainFrame* frame, const char* pageNumber, int waitMs, CPaneFrame** paneFrame) {
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(pageNumber);
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  if (page == nullptr) return nullptr;
  CKChartPaneWnd* pane = nullptr;
  PumpMessagesUntil(
      [&] {
        for (int f = 0; f < page->GetPaneFrameCount() && pane == nullptr; ++f) {
          pane = dynamic_cast<CKChartPaneWnd*>(page->GetPaneFrame(f)->GetCurPane());
          if (pane != nullptr) *paneFrame = page->GetPaneFrame(f);
        }
        auto* chart = pane != nullptr ? dynamic_cast<CTAChartWnd*>(pane->GetChartWnd()) : nullptr;
        return chart != nullptr && chart->GetTAObj()->GetBarCount() > 0 && !chart->GetAreaRects()[0].IsRectEmpty();
      },
      waitMs);
  return pane;
}

// Another page typed into the frame's symbol box, then the K-line page again, read back from its file: its pane
// once the chart shows bars (null when it does not) and that pane's chart.
inline CKChartPaneWnd* ReopenKChartPage(CMainFrame* frame, const char* otherPage, const char* pageNumber, int waitMs,
                                        CPaneFrame** paneFrame, CTAChartWnd** chart) {
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(otherPage);
  box->PressKey(VK_RETURN);
  CKChartPaneWnd* pane = OpenKChartPage(frame, pageNumber, waitMs, paneFrame);
  *chart = pane != nullptr ? dynamic_cast<CTAChartWnd*>(pane->GetChartWnd()) : nullptr;
  return *chart != nullptr ? pane : nullptr;
}

// A press at one point, a drag and a release at another, as the mouse gives them to the chart.
inline void DragOnChart(CWnd* chart, CPoint from, CPoint to) {
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
  chart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
  chart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

// Picks a drawing tool from the frame's drawing-tools menu; the item's command link runs the tool command once the
// frame has the message it posts. false when the tool did not become current.
inline bool PickDrawingTool(CMainFrame* frame, const std::string& text, int type, int waitMs) {
  const UINT id = MenuBarCommand(frame->GetMenuBarMenu(), text);
  if (id == 0) return false;
  frame->SendMessage(WM_COMMAND, id, 0);
  CToolMgr* tools = frame->GetToolMgr();
  return PumpMessagesUntil([&] { return tools->GetCurToolType() == type; }, waitMs);
}

// The pixel of a stored point on a chart now, through the chart's own conversions; (-1, -1) when it has none.
inline CPoint StoredPointPixel(CToolPaneBase* chart, const ToolData& record, const ToolPoint& point) {
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  CPoint pixel(-1, -1);
  if (chart->StoredToLogical(0, record.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible))
    chart->LogicalToPixelEx(0, &pixel, &logical, FALSE, &visible);
  return pixel;
}

// The stored figures of a pane, read back.
inline std::vector<ToolData> PaneFigures(CPaneData* data) {
  std::vector<ToolData> figures;
  for (int i = 0; i < data->GetToolDataCount(); ++i) {
    ToolData record;
    if (data->GetToolRecord(i, record)) figures.push_back(record);
  }
  return figures;
}

// The newest bar the chart object holds (an empty bar when it holds none).
inline KBar NewestChartBar(CTAChartWnd* chart) {
  const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
  if (!main || main->GetCount() == 0) return KBar();
  const auto* bars = static_cast<const KBar*>(main->GetDataArray());
  return bars[main->GetStart() + main->GetCount() - 1];
}
