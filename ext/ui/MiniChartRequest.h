#pragma once
// What the mini window asks of the floating chart of one symbol, sent to its main frame with
// WM_MAINFRAME_ACTION and the mini-chart action; the frame manager carries it out and writes back the alpha
// the chart shows. IMiniWindow is what the floating chart asks and tells the mini window in return.

#include <string>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The main frame's message for what the maker's libraries ask of it (wParam the action, lParam its text or
// object), and the action that carries a MiniChartRequest; the mini window is the lowest of their senders.
constexpr UINT WM_MAINFRAME_ACTION = WM_USER + 12;
constexpr int kFrameActionMiniChart = 6;
// The action that opens a "symbol|list" text (the floating chart's alert marks send it).
constexpr int kFrameActionOpenSymbol = 10;

struct MiniChartRequest {
  static constexpr int kTransparency = 0;
  static constexpr int kNone = 1;
  static constexpr int kShow = 2;
  static constexpr int kHide = 3;
  static constexpr int kFadeLevel = 4;
  // Where the chart goes when its place at the anchor would cover the mini window.
  static constexpr int kSideAuto = 0;
  static constexpr int kSideRight = 1;
  static constexpr int kSideLeft = 2;

  int action = kNone;
  int alpha = 255;
  std::string symbolId;
  // The chart's top-left corner, in screen coordinates.
  int anchorX = 0;
  int anchorY = 0;
  // 0: the chart's price axis shows prices; kOptionRatio: the change against the reference.
  int chartOption = 0;
  static constexpr int kOptionRatio = 1;
  int side = kSideAuto;
  int fadePosition = 0;
  int fadeLevel = 0;
};

class IMiniWindow {
 public:
  virtual ~IMiniWindow() = default;
  virtual HWND GetMiniHwnd() const = 0;
  // Whether the pointer is inside the floating chart.
  virtual void OnChartHover(BOOL inside) = 0;
  // The chart's alpha and fade position after a change the mini window did not ask for itself.
  virtual void OnChartTransparency(int alpha, int fadePosition) = 0;
  // Whether the chart is to be placed at the anchor again even after the user moved it; cleared once told.
  virtual BOOL IsChartPlacementAsked() const = 0;
  virtual void OnChartPlaced() = 0;
  // The user closed the chart (its close button): the next show is the mini window's to ask.
  virtual void OnChartClosed() = 0;
  // The text of the list the mini window steps through ("DEMO1"); empty when it has none.
  virtual std::string GetCurrentListIdText() const = 0;
};
