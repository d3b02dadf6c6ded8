#pragma once
// Drives the main frame's symbol edit bar over a chart's title as a user does: the mouse rests on the title's
// symbol until the bar's delay lays the bar over the chart's top-left corner, and a symbol typed into the bar is
// entered.

#include <gtest/gtest.h>

#include <string>

#include "controls/KVSymbolEditComboBox.h"
#include "controls/KVSymbolEditToolBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/TABaseWnd.h"

// The mouse on the chart's hot title until the bar lies over the chart's top-left corner, shown.
inline ::testing::AssertionResult LendSymbolEditBar(CTABaseWnd* chart, CKVSymbolEditToolBar* bar, int waitMs) {
  const CRect hot = chart->GetTitleHotRect();
  if (hot.IsRectEmpty()) return ::testing::AssertionFailure() << "no title";
  // The cursor stays on the symbol, or the moves the window system makes of it turn the title cold.
  CPoint onSymbol = hot.CenterPoint();
  ::ClientToScreen(chart->GetSafeHwnd(), &onSymbol);
  SetCursorPos(onSymbol.x, onSymbol.y);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(hot.CenterPoint().x, hot.CenterPoint().y));
  if (!chart->IsTitleHot()) return ::testing::AssertionFailure() << "the title is not hot";
  if (!PumpMessagesUntil([&] { return chart->IsEditBarPlaced() != FALSE; }, waitMs))
    return ::testing::AssertionFailure() << "the bar was not laid over the title";
  CRect shown;
  bar->GetWindowRect(&shown);
  CRect expected = chart->GetEditBarRect();
  ::ClientToScreen(chart->GetSafeHwnd(), &expected);
  if (!bar->IsWindowVisible() || expected.IsRectEmpty() || shown != expected)
    return ::testing::AssertionFailure() << "the bar is not shown over the chart's top-left corner";
  return ::testing::AssertionSuccess();
}

// The text typed into the bar's box and Enter pressed there: the box tells the window the bar serves.
inline ::testing::AssertionResult EnterInSymbolEditBar(CKVSymbolEditToolBar* bar, const std::string& text) {
  CKVSymbolEditComboBox* box = bar->GetSymbolBox();
  if (box == nullptr) return ::testing::AssertionFailure() << "the bar has no box";
  box->SetEditText(text);
  box->PressKey(VK_RETURN);
  return ::testing::AssertionSuccess();
}
