/*
 * Stacks a chart pane over a table pane and turns each change of data, symbol or setting into a
 * refresh of the parts that stand. The host, the mode data and the parts are looked up again at
 * each call, the parts by position and runtime type, so a null result is a normal state that the
 * callers test for. Figures are recalculated before a repaint is asked for, because painting shows
 * what was worked out last. The split heights go in a circle: releasing the mouse button stores
 * them in the mode data, and ShowParts reads them back when it has to build the parts again.
 */
#include "tick/bidask/BidAskSplitWnd.h"

#include <vector>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneLayout.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Area.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "tick/bidask/BidAskQuoteTable.h"

IBidAskPaneHost* CBidAskSplitWnd::Host() const { return IBidAskPaneHost::Find(this); }

// Null without a host, so callers can test the data alone.
CBidAskModeData* CBidAskSplitWnd::Data() const {
  IBidAskPaneHost* host = Host();
  return host != nullptr ? host->GetBidAskModeData() : nullptr;
}

BOOL CBidAskSplitWnd::CreateParts(BOOL chart, BOOL table, int topSize, int downSize) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  // At least one part has to exist: with both flags off the table is made, the same choice as in
  // ShowParts.
  if (!chart && !table) table = TRUE;
  CRect client;
  GetClientRect(&client);
  CPaneLayout layout;
  // Each side counts as at least 1 pixel, so a window that has no size yet still gives the layout
  // something to divide.
  layout.SetSize(CSize(std::max(client.Width(), 1), std::max(client.Height(), 1)));
  const bool both = chart && table;
  // Sizes are handed over for two parts; a single part gets null, as it shares its height with
  // nobody.
  layout.SetAreas(chart, table, both ? &topSize : nullptr, both ? &downSize : nullptr);
  // Sizes adding up to nothing, or a chart share of nothing, leave one area: the chart alone then.
  CArea area;
  layout.ToArea(area);
  // The classes must stand in the order of the areas, top first, because GetChart looks at pane 0
  // and GetTable at the last pane. The table is left out when both were asked for but one area
  // came back, so there is no class without an area.
  std::vector<const CRuntimeClass*> classes;
  if (chart) classes.push_back(RUNTIME_CLASS(CBidAskChart));
  if (table && (!chart || area.GetAreaCount() > 1)) classes.push_back(RUNTIME_CLASS(CBidAskQuoteTable));
  if (!CreatePanes(area, {}, classes)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBidAskSplitWnd: the parts could not be made");
    return FALSE;
  }
  RefreshPanes();
  return TRUE;
}

// The cast is the test: with the table alone, pane 0 is a table and the result is null.
CBidAskChart* CBidAskSplitWnd::GetChart() const {
  return GetPaneCount() > 0 ? dynamic_cast<CBidAskChart*>(GetPane(0)) : nullptr;
}

// With the chart alone the last pane is the chart, the cast fails and the result is null.
CBidAskQuoteTable* CBidAskSplitWnd::GetTable() const {
  return GetPaneCount() > 0 ? dynamic_cast<CBidAskQuoteTable*>(GetPane(GetPaneCount() - 1)) : nullptr;
}

// A null rectangle stands for the whole part. The host can take the repaint over: when
// DeferRepaint returns true nothing is marked here.
void CBidAskSplitWnd::Repaint(CWnd* part, const CRect* rect, bool now) {
  IBidAskPaneHost* host = Host();
  if (part == nullptr || part->GetSafeHwnd() == nullptr) return;
  if (host != nullptr && host->DeferRepaint()) return;
  // RedrawWindow with RDW_UPDATENOW paints before it returns. InvalidateRect merely marks the area
  // for the next WM_PAINT, and FALSE leaves the background unerased.
  if (now)
    part->RedrawWindow(rect, RDW_INVALIDATE | RDW_UPDATENOW);
  else
    part->InvalidateRect(rect, FALSE);
}

// Types 1 and 3 rebuild both parts whole, whatever the show flags say. Types 4 to 6 reach a part
// only while the mode data shows it, and repaint the changed rectangle where one is enough.
void CBidAskSplitWnd::OnDataNotify(int type) {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  CBidAskChart* chart = GetChart();
  CBidAskQuoteTable* table = GetTable();
  switch (type) {
    case 1:
    case 3:
      if (table != nullptr) {
        table->RefreshAll();
        Repaint(table, nullptr);
      }
      if (chart != nullptr) {
        // The tool value is cleared before the chart's figures change and editing ends after it;
        // the repaint comes last so that it shows the final state of both.
        chart->NotifyToolValue(0, 0, 0, 0);
        chart->Recalculate();
        chart->EndToolEdit(0);
        Repaint(chart, nullptr);
      }
      return;
    case 4:
    case 5:
    case 6:
      if (table != nullptr && data->GetShowTable()) {
        // With the whole list replaced, a rectangle around the changed rows would miss the others,
        // so the table is refreshed entirely.
        if (type == 6) {
          table->RefreshAll();
          Repaint(table, nullptr);
        } else {
          const CRect rect = table->GetUpdateRect();
          // An empty rectangle means that nothing visible changed; the repaint is skipped.
          if (!rect.IsRectEmpty()) Repaint(table, &rect);
        }
      }
      if (chart != nullptr && data->GetShowChart()) {
        // The chart's newest segment is drawn at once, without waiting for the next paint of the window.
        const CRect rect = chart->GetUpdateRect(type);
        if (!rect.IsRectEmpty()) Repaint(chart, &rect, true);
      }
      return;
    default:
      return;
  }
}

void CBidAskSplitWnd::PrepareSymbolChange() {
  CBidAskChart* chart = GetChart();
  CToolMgr* mgr = chart != nullptr ? chart->GetToolMgr() : nullptr;
  // A tool in use on another window is left alone, and so is everything when there is no chart or
  // no tool manager.
  if (mgr == nullptr || !mgr->CurToolBelongsTo(chart)) return;
  chart->ReleaseToolCapture();
  chart->ActivateTools();
}

// FollowLatest comes after Recalculate so that it works on the new symbol's figures. UpdateWindow
// paints each part at once, and this path does not ask the host about deferring as Repaint does.
void CBidAskSplitWnd::OnSymbolChanged() {
  if (CBidAskQuoteTable* table = GetTable()) {
    table->RefreshAll();
    table->Invalidate();
    table->UpdateWindow();
  }
  if (CBidAskChart* chart = GetChart()) {
    chart->Recalculate();
    chart->FollowLatest(TRUE, FALSE);
    chart->Invalidate();
    chart->UpdateWindow();
  }
}

void CBidAskSplitWnd::ApplyColors() {
  if (CBidAskQuoteTable* table = GetTable()) table->ApplyColors();
  if (CBidAskChart* chart = GetChart()) chart->ApplyColors();
}

// For the table a change of fonts comes down to laying out its scrolling again; the chart takes
// the fonts itself.
void CBidAskSplitWnd::ApplyFonts() {
  if (CBidAskQuoteTable* table = GetTable()) table->RelayoutScroll();
  if (CBidAskChart* chart = GetChart()) chart->ApplyFonts();
}

void CBidAskSplitWnd::Reload() {
  if (CBidAskQuoteTable* table = GetTable()) {
    table->RefreshAll();
    table->Invalidate();
    table->UpdateWindow();
  }
  CBidAskModeData* data = Data();
  // The table is refreshed whenever it exists, the chart only while the mode data shows it.
  if (CBidAskChart* chart = GetChart(); chart != nullptr && data != nullptr && data->GetShowChart()) {
    CToolMgr* mgr = chart->GetToolMgr();
    // Ownership is read once, before the recalculation, so that clearing the tool value and ending
    // the edit happen together or not at all.
    const bool tool = mgr != nullptr && mgr->CurToolBelongsTo(chart);
    if (tool) chart->NotifyToolValue(0, 0, 0, 0);
    chart->Recalculate();
    if (tool) chart->EndToolEdit(0);
    chart->Invalidate();
    chart->UpdateWindow();
  }
}

void CBidAskSplitWnd::RefreshTypes() {
  if (CBidAskChart* chart = GetChart()) {
    chart->NotifyToolValue(0, 0, 0, 0);
    chart->Recalculate();
    chart->Invalidate();
    chart->EndToolEdit(0);
  }
}

// Both parts move to the newest data. Painting is left to the message loop here, without the
// UpdateWindow calls of OnSymbolChanged.
void CBidAskSplitWnd::RefreshFrequency() {
  if (CBidAskQuoteTable* table = GetTable()) {
    table->ScrollToNewest();
    table->Invalidate();
  }
  if (CBidAskChart* chart = GetChart()) {
    chart->Recalculate();
    chart->FollowLatest(TRUE, FALSE);
    chart->Invalidate();
  }
}

// Removing one of two parts is a merge; a part that is missing leads to a rebuild; if the wanted
// parts already stand, they are just refreshed. Asking for the chart alone while only the table
// stands is also a rebuild, since there is no second pane to merge into.
void CBidAskSplitWnd::ShowParts(BOOL chart, BOOL table) {
  if (GetSafeHwnd() == nullptr) return;
  if (!chart && !table) table = TRUE;
  const bool hasChart = GetChart() != nullptr;
  const bool hasTable = GetTable() != nullptr;
  if (hasChart && !chart && hasTable) {
    // The table below takes the chart's room.
    MergedBy(GetChart(), CArea::kMergeBottom);
  } else if (hasTable && !table && hasChart) {
    MergedBy(GetTable(), CArea::kMergeTop);
  } else if ((chart && !hasChart) || (table && !hasTable)) {
    // Without mode data both sizes take the same default, which divides the height in half.
    // CreateParts refreshes the panes it made, hence the return before RefreshPanes.
    CBidAskModeData* data = Data();
    int top = bidask::kDefaultSplitSize, down = bidask::kDefaultSplitSize;
    if (data != nullptr) data->GetSplitSizes(top, down);
    CreateParts(chart, table, top, down);
    return;
  }
  RefreshPanes();
}

void CBidAskSplitWnd::RefreshPanes() {
  if (CBidAskQuoteTable* table = GetTable()) {
    table->RefreshAll();
    table->Invalidate();
  }
  if (CBidAskChart* chart = GetChart()) {
    chart->Recalculate();
    chart->Invalidate();
  }
}

// The base class has to handle the release first, so that the pane rectangles read afterwards are
// the final ones.
void CBidAskSplitWnd::OnLButtonUp(UINT flags, CPoint point) {
  CPaneSplitWnd::OnLButtonUp(flags, point);
  // The heights the user dragged the bar to, which the pane lays the split out with next time.
  CBidAskModeData* data = Data();
  // A single pane has no second height, and storing one would lose the proportion kept from the
  // last split. The sizes are stored at each release, dragged or not.
  if (data != nullptr && GetPaneCount() == 2)
    data->SetSplitSizes(GetPaneRect(0).Height(), GetPaneRect(1).Height());
}

void CBidAskSplitWnd::OnMouseMove(UINT flags, CPoint point) {
  IBidAskPaneHost* host = Host();
  CRect client;
  GetClientRect(&client);
  // A bar is dragged only in a pane that is ready and has room for it.
  if (host == nullptr || !host->IsBidAskReady() || client.Width() <= kSplitMinDragSize ||
      client.Height() <= kSplitMinDragSize)
    return;
  CPaneSplitWnd::OnMouseMove(flags, point);
}

// Painted from back to front: the background colour over the whole client, the button face one
// pixel inside it, which leaves a one-pixel edge, and the frames of the parts on top.
void CBidAskSplitWnd::DrawBackground(CDC* dc) {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(bidask::kColorBackground));
  CRect inner = client;
  inner.DeflateRect(1, 1);
  dc->FillSolidRect(inner, GetSysColor(COLOR_BTNFACE));
  for (int i = 0; i < GetPaneCount(); ++i) OnDrawPaneBorder(dc, GetPaneRect(i));
}

void CBidAskSplitWnd::OnDrawPaneBorder(CDC* dc, const CRect& paneRect) {
  IBidAskPaneHost* host = Host();
  CColorSet* colors = host != nullptr ? host->GetBidAskColorSet() : nullptr;
  if (colors != nullptr) DrawPartFrame(dc, paneRect, colors->GetColor(bidask::kColorBackground));
}

void CBidAskSplitWnd::OnPaint(CDC& dc) {
  // DrawBackground paints nothing without a host or its colours, so the base class draws in that
  // state and also while there are no panes.
  if (GetPaneCount() == 0 || Host() == nullptr || Host()->GetBidAskColorSet() == nullptr) {
    CPaneSplitWnd::OnPaint(dc);
    return;
  }
  DrawBackground(&dc);
}

LRESULT CBidAskSplitWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Reported as erased because OnPaint fills the client itself; erasing first would show as
  // flicker.
  if (message == WM_ERASEBKGND && GetPaneCount() > 0) return TRUE;
  return CPaneSplitWnd::WindowProc(message, wParam, lParam);
}
