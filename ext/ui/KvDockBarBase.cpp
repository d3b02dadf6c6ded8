#include "ext/ui/KvDockBarBase.h"

#include <memory>
#include <vector>

#include "ext/ui/KvDockFrame.h"
#include "platform/ui/Monitors.h"

CKvDockBarBase::CKvDockBarBase() = default;
CKvDockBarBase::~CKvDockBarBase() {
  // The frame outlives the bar's own destructor by a moment: it must not reach the part already gone.
  if (auto* frame = dynamic_cast<CKvDockFrame*>(GetDockingFrame())) frame->SetBar(nullptr);
}

void CKvDockBarBase::SetFloatSize(CSize size) {
  m_floatSize = size;
  if (m_dockFollowsFloat) m_dockSize = size;
  LayoutControls(size.cx, size.cy);
}

void CKvDockBarBase::SetSizes(CSize docked, CSize floating, BOOL dockFollowsFloat) {
  m_dockSize = docked;
  m_floatSize = floating;
  m_dockFollowsFloat = dockFollowsFloat;
}

void CKvDockBarBase::LayoutControls(int /*cx*/, int /*cy*/) {}

CSize CKvDockBarBase::CalcDynamicLayout(int length, DWORD mode) {
  const bool docked = (mode & (LM_HORZDOCK | LM_VERTDOCK)) != 0 || GetDockingFrame() == nullptr;
  if (docked) {
    if ((mode & LM_STRETCH) == 0) return m_dockSize;
    return (mode & LM_HORZ) != 0 ? CSize(kStretchedLength, m_dockSize.cy) : CSize(m_dockSize.cx, kStretchedLength);
  }
  if ((mode & LM_MRUWIDTH) != 0 || !m_takesRequestedLength) {
    LayoutControls(m_floatSize.cx, m_floatSize.cy);
    return m_floatSize;
  }
  CSize size = m_floatSize;
  if ((mode & LM_LENGTHY) != 0)
    size.cy = length;
  else
    size.cx = length;
  SetFloatSize(size);
  return m_floatSize;
}

BOOL CKvDockBarBase::FloatInDockFrame(CPoint at) {
  auto frame = std::make_unique<CKvDockFrame>();
  CKvDockFrame* held = frame.get();
  if (!FloatIn(std::move(frame), at)) return FALSE;
  held->SetBar(this);
  return TRUE;
}

BOOL CKvDockBarBase::CreateInDockFrame(CWnd* mainFrame, const std::string& caption, UINT id, CPoint at) {
  auto frame = std::make_unique<CKvDockFrame>();
  CKvDockFrame* held = frame.get();
  if (!CreateFloatingIn(mainFrame, caption, id, std::move(frame), at)) return FALSE;
  held->SetBar(this);
  return TRUE;
}

CRect CKvDockBarBase::WorkAreaOf(CWnd* window) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  if (areas.empty()) return CRect();
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return areas.front();
  CRect rect;
  window->GetWindowRect(&rect);
  const CPoint centre(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
  for (const CRect& area : areas)
    if (area.PtInRect(centre)) return area;
  return areas.front();
}

CSize CKvDockBarBase::FloatingSizeFor(const CRect& area, CSize fallback) {
  if (area.Width() <= 0 || area.Height() <= 0) return fallback;
  return CSize(area.Width() * 4 / 5, area.Height() * 2 / 3);
}

CPoint CKvDockBarBase::FirstPlaceIn(const CRect& area) {
  return CPoint(area.left + area.Width() / 10, area.top + area.Height() / 4);
}
