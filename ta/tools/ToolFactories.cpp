/*
 * Builds the table that pairs tool types with functions making the tools. Building it constructs
 * no tool: an object appears when a row's lambda is called, and each call makes a new one with its
 * own state. The rows' order matters, since the tools are created in it.
 */
#include "ta/tools/ToolFactories.h"

#include <memory>

#include "pages/tools/ToolConstants.h"
#include "ta/tools/ArrowTool.h"
#include "ta/tools/CommentTool.h"
#include "ta/tools/EraserTool.h"
#include "ta/tools/FibArcTool.h"
#include "ta/tools/FibFanTool.h"
#include "ta/tools/FibRetracementTool.h"
#include "ta/tools/FibSectionTool.h"
#include "ta/tools/GannTool.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/InspTool.h"
#include "ta/tools/LRATool.h"
#include "ta/tools/ModifyTool.h"
#include "ta/tools/ParallelTool.h"
#include "ta/tools/RectTool.h"
#include "ta/tools/TimeSectionTool.h"
#include "ta/tools/TrendTool.h"
#include "ta/tools/VertTool.h"

// The type constant, not the class, tells rows apart. CModifyTool stands under two types, and
// CArrowTool under two with different arguments: 1 for kToolTypeArrow1 and 0 for kToolTypeArrow2,
// so the argument does not follow the number in the constant. Where a class returns a fixed type,
// as CRectTool does with kToolTypeRectangle, the row's key repeats it, and both have to change
// together. The lambdas capture nothing, so the returned table depends on no local and may be kept
// or copied freely.
std::vector<ToolFactory> MakeToolFactories() {
  // The manager's creation order: the modify tool, the lines, the figures, the inspector (showing its bar as each
  // chart's option says), the eraser, the arrows and shapes, then the second modify tool.
  return {
      {kToolTypeModify, [] { return std::make_shared<CModifyTool>(); }},
      {kToolTypeTrend, [] { return std::make_shared<CTrendTool>(); }},
      {kToolTypeSegment, [] { return std::make_shared<CLineTool>(); }},
      {kToolTypeVertical, [] { return std::make_shared<CVertTool>(); }},
      {kToolTypeHorizontal, [] { return std::make_shared<CHorzTool>(); }},
      {kToolTypeParallel, [] { return std::make_shared<CParallelTool>(); }},
      {kToolTypeFibRetracement, [] { return std::make_shared<CFibRetracementTool>(); }},
      {kToolTypeGann, [] { return std::make_shared<CGannTool>(); }},
      {kToolTypeFibArc, [] { return std::make_shared<CFibArcTool>(); }},
      {kToolTypeFibFan, [] { return std::make_shared<CFibFanTool>(); }},
      {kToolTypeFibSection, [] { return std::make_shared<CFibSectionTool>(); }},
      {kToolTypeRateBlock, [] { return std::make_shared<CRateBlockTool>(); }},
      {kToolTypeRegression, [] { return std::make_shared<CLRATool>(); }},
      {kToolTypeInspector, [] { return std::make_shared<CInspectorTool>(TRUE); }},
      {kToolTypeEraser, [] { return std::make_shared<CEraserTool>(); }},
      {kToolTypeArrow1, [] { return std::make_shared<CArrowTool>(1); }},
      {kToolTypeArrow2, [] { return std::make_shared<CArrowTool>(0); }},
      {kToolTypeRectangle, [] { return std::make_shared<CRectTool>(); }},
      {kToolTypeCircle, [] { return std::make_shared<CCircleTool>(); }},
      {kToolTypeComment, [] { return std::make_shared<CCommentTool>(); }},
      {kToolTypeTimeSection, [] { return std::make_shared<CTimeSectionTool>(); }},
      {kToolTypeModify2, [] { return std::make_shared<CModifyTool>(); }},
  };
}
