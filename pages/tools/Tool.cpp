#include "pages/tools/Tool.h"

#include "config/ColorSet.h"
#include "pages/tools/ToolConstants.h"

unsigned CTool::KindFlagsOfType(int type) {
  if (type == kToolTypeInspector) return kToolKindInspector;
  if (type == kToolTypeModify || type == kToolTypeModify2 || type < 0 || type > kToolTypeLast) return kToolKindModify;
  return kToolKindDrawing;
}

unsigned CTool::GetKindFlags() const { return KindFlagsOfType(m_type); }

void CTool::Bind(CWnd* wnd, BOOL on) {
  if (on)
    m_bound = wnd;
  else if (m_bound == wnd)
    m_bound = nullptr;
}

void CTool::GetDefaultColors(const CColorSet* colors, int type, int& line, int& fill) {
  line = -1;
  fill = -1;
  if (colors == nullptr) return;
  if (type >= kToolTypeLineFirst && type <= kToolTypeLineLast)
    line = static_cast<int>(colors->GetColor(kToolLineColorBase + type));
  if (type == kToolTypeRectangle) {
    line = static_cast<int>(colors->GetColor(kToolRectangleLineColor));
    fill = static_cast<int>(colors->GetColor(kToolRectangleFillColor));
  }
  if (type == kToolTypeCircle) {
    line = static_cast<int>(colors->GetColor(kToolCircleLineColor));
    fill = static_cast<int>(colors->GetColor(kToolCircleFillColor));
  }
}
