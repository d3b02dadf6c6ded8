#include "controls/Layout.h"

#include <algorithm>
#include <exception>

#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

namespace {
constexpr const char* kAttrVersion = "Version";
constexpr const char* kElemParam = "Param";
constexpr const char* kElemPane = "Pane";
constexpr const char* kAttrSize = "Size";
constexpr const char* kAttrPaneNo = "PaneNo";
constexpr const char* kAttrIndex = "Index";
constexpr const char* kAttrRect = "Rect";
}  // namespace

void CLayout::SetAreaSize(int width, int height) {
  m_size = CSize(width, height);
  m_areas.assign(1, CRect(kBorder, kBorder, width - kBorder, height - kBorder));
}

BOOL CLayout::AddArea(const CRect& area) {
  if (static_cast<int>(m_areas.size()) >= kMaxAreas) return FALSE;
  m_areas.push_back(area);
  return TRUE;
}

void CLayout::Clear() {
  m_size = CSize();
  m_areas.clear();
}

CRect CLayout::GetArea(int i) const {
  if (i < 0 || i >= static_cast<int>(m_areas.size())) return CRect();
  return m_areas[i];
}

BOOL CLayout::IsValid() const {
  if (m_size.cx < 1 || m_size.cy < 1 || m_areas.empty() || static_cast<int>(m_areas.size()) > kMaxAreas)
    return FALSE;
  for (const CRect& area : m_areas)
    if (area.Width() < kMinAreaSize || area.Height() < kMinAreaSize) return FALSE;
  return TRUE;
}

BOOL CLayout::Load(IAttrSet* root) {
  try {
    CAttrSetHelper helper(root);
    int version = 0;
    helper.GetAttr(kAttrVersion, version);
    if (version != kLayoutVersion) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLayout::Load Version %d", version);
      return FALSE;
    }
    IAttrSet* param = root->GetChild(kElemParam);
    if (param == nullptr) throw CAttrSetError("Param missing");
    CAttrSetHelper paramHelper(param);
    CSize size;
    int count = 0;
    paramHelper.GetAttr(kAttrSize, size);
    paramHelper.GetAttr(kAttrPaneNo, count);
    if (count < 1 || count > kMaxAreas) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLayout::Load PaneNo %d", count);
      return FALSE;
    }
    std::vector<CRect> areas;
    for (int i = 0; i < count; ++i) {
      IAttrSet* pane = root->GetChild(kElemPane, kAttrIndex, i);
      if (pane == nullptr) throw CAttrSetError("Pane " + std::to_string(i) + " missing");
      std::string text;
      CAttrSetHelper(pane).GetAttr(kAttrRect, text);
      CRect area;
      if (text.empty() || !CAttrSetHelper::ParseRect(text, area))
        throw CAttrSetError("Pane " + std::to_string(i) + " Rect unreadable");
      areas.push_back(area);
    }
    m_size = size;
    m_areas = std::move(areas);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLayout::Load %s", error.what());
    return FALSE;
  }
}

BOOL CLayout::Save(IAttrSet* root) const {
  try {
    CAttrSetHelper helper(root);
    helper.SetAttr(kAttrVersion, kLayoutVersion);
    IAttrSet* param = root->GetChild(kElemParam);
    if (param == nullptr) throw CAttrSetError("Param cannot be made");
    CAttrSetHelper paramHelper(param);
    paramHelper.SetAttr(kAttrSize, m_size);
    paramHelper.SetAttr(kAttrPaneNo, GetAreaCount());
    for (int i = 0; i < GetAreaCount(); ++i) {
      IAttrSet* pane = root->GetChild(kElemPane, kAttrIndex, i);
      if (pane == nullptr) throw CAttrSetError("Pane cannot be made");
      CAttrSetHelper(pane).SetAttr(kAttrRect, m_areas[i]);
    }
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLayout::Save %s", error.what());
    return FALSE;
  }
}

CLayout& CLayout::GetDefault() {
  static CLayout layout;
  return layout;
}

void CLayout::DrawPreview(CDC* dc, int left, int top, int right, int bottom) const {
  if (dc == nullptr) return;
  constexpr COLORREF kPreviewBackground = RGB(255, 255, 255);
  dc->FillSolidRect(CRect(left, top, right, bottom), kPreviewBackground);
  CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  CPen* oldPen = dc->SelectObject(&pen);
  int maxX = 0;
  int maxY = 0;
  for (const CRect& area : m_areas) {
    maxX = std::max(maxX, area.right);
    maxY = std::max(maxY, area.bottom);
  }
  const int width = right - left;
  const int height = bottom - top;
  if (maxX > 0 && maxY > 0 && width > 0 && height > 0) {
    const double sx = static_cast<double>(maxX) / width;
    const double sy = static_cast<double>(maxY) / height;
    auto X = [&](int v) { return left + static_cast<int>(v / sx); };
    auto Y = [&](int v) { return top + static_cast<int>(v / sy); };
    for (const CRect& area : m_areas) {
      const int ex = area.right != maxX ? kBarWidth : -kBorder;
      const int ey = area.bottom != maxY ? kBarWidth : -kBorder;
      const CPoint outline[] = {{X(area.right + ex), Y(area.top)},
                                {X(area.left), Y(area.top)},
                                {X(area.left), Y(area.bottom + ey)},
                                {X(area.right + ex), Y(area.bottom + ey)},
                                {X(area.right + ex), Y(area.top)}};
      dc->Polyline(outline, 5);
    }
  }
  dc->SelectObject(oldPen);
}
