#include "ta/tools/ToolFactories.h"

#include <memory>

#include "pages/tools/ToolConstants.h"
#include "ta/tools/EraserTool.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/InspTool.h"
#include "ta/tools/ModifyTool.h"
#include "ta/tools/TrendTool.h"
#include "ta/tools/VertTool.h"

std::vector<ToolFactory> MakeToolFactories() {
  // The manager's creation order: the modify tool, the lines, the inspector (showing its bar as each chart's
  // option says), the eraser, then the second modify tool; the other tools of that order have not been built.
  return {
      {kToolTypeModify, [] { return std::make_shared<CModifyTool>(); }},
      {kToolTypeTrend, [] { return std::make_shared<CTrendTool>(); }},
      {kToolTypeSegment, [] { return std::make_shared<CLineTool>(); }},
      {kToolTypeVertical, [] { return std::make_shared<CVertTool>(); }},
      {kToolTypeHorizontal, [] { return std::make_shared<CHorzTool>(); }},
      {kToolTypeInspector, [] { return std::make_shared<CInspectorTool>(TRUE); }},
      {kToolTypeEraser, [] { return std::make_shared<CEraserTool>(); }},
      {kToolTypeModify2, [] { return std::make_shared<CModifyTool>(); }},
  };
}
