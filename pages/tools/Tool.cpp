#include "pages/tools/Tool.h"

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
