#pragma once
// Numbers of the drawing-tool layer: tool types, tool kind bits, the answers of the tool manager.

// No drawing tool is current (a current tool of type 0 is the modify tool).
constexpr int kToolTypeNone = 0;
constexpr int kToolTypeModify = 0;
// The inspector: a tool whose end also clears the docked inspector bar.
constexpr int kToolTypeInspector = 13;
constexpr int kToolTypeEraser = 14;
constexpr int kToolTypeRectangle = 17;
constexpr int kToolTypeCircle = 18;
// A second modify tool.
constexpr int kToolTypeModify2 = 21;
constexpr int kToolTypeLast = 21;

// Kind bits of the tools (CTool::GetKindFlags): the drawing tools, the inspector, the modify tools and the base.
constexpr unsigned kToolKindDrawing = 0x3006;
constexpr unsigned kToolKindInspector = 0x3007;
constexpr unsigned kToolKindModify = 0x3417;
// Windows tell the kinds they take (CToolPaneBase::GetToolFlags): tick child windows and the intraday chart.
constexpr unsigned kToolFlagsTickChild = 0x1008;
constexpr unsigned kToolFlagsIntradayChart = 0x1001;
// A tool whose group bits are exactly one of these demands the same bit of the window; the low byte of the
// window's flags must be in the tool's kinds.
constexpr unsigned kToolGroupMask = 0x3400;
constexpr unsigned kToolGroupDemands[] = {0x1000, 0x2000, 0x400};
constexpr unsigned kToolLowByteMask = 0xFF;

// The tool manager's answer to a mouse or key message.
constexpr int kToolResultNone = 0;
constexpr int kToolResultHandled = 1;
constexpr int kToolResultCapture = 2;
constexpr int kToolResultRelease = 3;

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
// The area key that draws every selected tool, and the commas after which keys are compared no further.
constexpr const char* kToolAllAreasKey = "2";
constexpr int kToolKeyCompareCommas = 3;
