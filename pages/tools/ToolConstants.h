#pragma once
// Numbers of the drawing-tool layer: tool types, tool kind bits, the answers of the tool manager.

#include "data/ToolData.h"
#include "platform/core/WinTypes.h"

// The tool type ids: the type of a tool, of its records and (but for key 21) its key in the tool manager.
// No drawing tool is current when the modify tool (type 0) is.
constexpr int kToolTypeNone = 0;
constexpr int kToolTypeModify = 0;
constexpr int kToolTypeTrend = 1;
constexpr int kToolTypeVertical = 2;
constexpr int kToolTypeHorizontal = 3;
constexpr int kToolTypeParallel = 4;
constexpr int kToolTypeFibRetracement = 5;
constexpr int kToolTypeGann = 6;
constexpr int kToolTypeFibArc = 7;
constexpr int kToolTypeFibFan = 8;
constexpr int kToolTypeFibSection = 9;
constexpr int kToolTypeRateBlock = 10;
constexpr int kToolTypeRegression = 11;
constexpr int kToolTypeSegment = 12;
// The inspector: a tool whose end also closes the frame's inspector bar.
constexpr int kToolTypeInspector = 13;
// The date of the inspector's marker point while no marker is on screen.
constexpr int kInspectNoMarker = -1;
constexpr int kToolTypeEraser = 14;
constexpr int kToolTypeArrow1 = 15;
constexpr int kToolTypeArrow2 = 16;
constexpr int kToolTypeRectangle = 17;
constexpr int kToolTypeCircle = 18;
constexpr int kToolTypeTimeSection = 20;
// A second modify tool: the manager's key 21, whose tool still answers type 0.
constexpr int kToolTypeModify2 = 21;
constexpr int kToolTypeLast = 21;

// How the modify tool grabs a figure of a type: 1 by its one point, 2 by either of its two points, 3 by the
// handles of the box its two points span, 0 not at all.
constexpr int kToolHandleNone = 0;
constexpr int kToolHandleOnePoint = 1;
constexpr int kToolHandleTwoPoints = 2;
constexpr int kToolHandleBox = 3;
constexpr int ToolHandleKindOfType(int type) {
  if (type == kToolTypeVertical || type == kToolTypeHorizontal || type == kToolTypeFibSection ||
      type == kToolTypeArrow1 || type == kToolTypeArrow2)
    return kToolHandleOnePoint;
  if (type == kToolTypeTrend || (type >= kToolTypeParallel && type <= kToolTypeFibFan) ||
      (type >= kToolTypeRateBlock && type <= kToolTypeSegment))
    return kToolHandleTwoPoints;
  if (type == kToolTypeRectangle || type == kToolTypeCircle || type == kToolTypeComment) return kToolHandleBox;
  return kToolHandleNone;
}

// Kind bits of the tools (CTool::GetKindFlags): the drawing tools, the inspector, the modify tools and the base.
constexpr unsigned kToolKindDrawing = 0x3006;
constexpr unsigned kToolKindInspector = 0x3007;
constexpr unsigned kToolKindModify = 0x3417;
// The kinds the tool of a type has, whether or not a manager holds one.
constexpr unsigned ToolKindFlagsOfType(int type) {
  if (type == kToolTypeInspector) return kToolKindInspector;
  if (type == kToolTypeModify || type == kToolTypeModify2 || type < 0 || type > kToolTypeLast) return kToolKindModify;
  return kToolKindDrawing;
}
// Windows tell the kinds they take (CToolPaneBase::GetToolFlags): tick child windows and the intraday chart.
constexpr unsigned kToolFlagsTickChild = 0x1008;
constexpr unsigned kToolFlagsIntradayChart = 0x1001;
// A tool whose group bits are exactly one of these demands the same bit of the window; the low byte of the
// window's flags must be in the tool's kinds.
constexpr unsigned kToolGroupMask = 0x3400;
constexpr unsigned kToolGroupDemands[] = {0x1000, 0x2000, 0x400};
constexpr unsigned kToolLowByteMask = 0xFF;

// The commands of a stored figure's context menu, which its chart window runs on the selected figure: its colours
// and its line.
constexpr UINT kToolCmdColor = 25153;
constexpr UINT kToolCmdLine = 25154;

// The tool manager's answer to a mouse or key message.
constexpr int kToolResultNone = 0;
constexpr int kToolResultHandled = 1;
constexpr int kToolResultCapture = 2;
constexpr int kToolResultRelease = 3;

// The keys the manager looks for, in this order, while a mouse button message runs: the first one held is the
// tool's held key (the snapping and drawing keys of the tools).
constexpr int kToolHeldKeys[] = {65, 97, 76, 108, 33, 90, 122, 62, 34, 83, 115, 75, 107, 88, 120, 60};
// The hit-test code the manager hands UpdateCursor after a mouse message (HTCLIENT).
constexpr UINT kToolHitClient = 1;

// Keys a non-modify tool swallows on its window: Backspace, Enter, Space.
constexpr unsigned kToolSwallowedKeys[] = {8, 13, 32};
// The font size of the tools' texts.
constexpr int kToolFontSize = 10;

// Tools drawn without default colours: the arrows and the comment.
constexpr int kToolTypesOwnColors[] = {15, 16, 19};
// Default colours (colour-set indexes) of new records: the line tools 1 to 12 at 268 + type, the shapes apart.
constexpr int kToolTypeLineFirst = 1;
constexpr int kToolTypeLineLast = 12;
constexpr int kToolLineColorBase = 268;
constexpr int kToolRectangleLineColor = 288;
constexpr int kToolCircleLineColor = 289;
constexpr int kToolRectangleFillColor = 292;
constexpr int kToolCircleFillColor = 291;
// The outline of a note while it is placed or selected.
constexpr int kToolNoteOutlineColor = 290;
// The chart's empty value: a point at it has no price.
constexpr double kToolEmptyValue = 2147483648.0;
// The colour of the cross-hair the tools draw while placing.
constexpr int kToolCrossHairColor = 281;
// The colour set's index behind the price label of a figure being placed.
constexpr int kToolPlacingLabelBackColor = 20;
// The area key that draws every selected tool, and the commas after which keys are compared no further.
constexpr const char* kToolAllAreasKey = "2";
constexpr int kToolKeyCompareCommas = 3;
