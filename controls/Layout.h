#pragma once
// The pane-area layout of a page: its size and the rectangles of up to 32 areas (one per frame). New pages are
// built from a layout, and layout files (root Layout) keep the user's and the system's layouts.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

class CDC;
class IAttrSet;

class CLayout {
 public:
  static constexpr int kMaxAreas = 32;
  static constexpr int kBarWidth = 2;
  static constexpr int kBorder = 1;
  static constexpr int kMinAreaSize = 1;
  static constexpr int kLayoutVersion = 100;

  CLayout() = default;
  virtual ~CLayout() = default;

  // One area covering width x height less the border.
  void SetAreaSize(int width, int height);
  void SetSize(const CSize& size) { m_size = size; }
  // FALSE when the layout already has 32 areas.
  BOOL AddArea(const CRect& area);
  void Clear();

  const CSize& GetSize() const { return m_size; }
  int GetAreaCount() const { return static_cast<int>(m_areas.size()); }
  // An empty rectangle outside 0..count-1.
  CRect GetArea(int i) const;
  // A size of at least 1 x 1 and 1 to 32 areas, each at least the minimum size.
  BOOL IsValid() const;

  // The Layout root: Version 100, Param Size and PaneNo (1..32), Pane (Index i) with a non-empty Rect.
  BOOL Load(IAttrSet* root);
  BOOL Save(IAttrSet* root) const;

  // The miniature of the layout in the layout lists: the target filled white and each area outlined in the
  // button-shadow colour, scaled so the areas' furthest edges meet the target's. An area on the far edge is
  // drawn one border short of it; an inner one one bar wider, so the outline covers the splitter too.
  void DrawPreview(CDC* dc, int left, int top, int right, int bottom) const;

  // The layout the user picked last (empty until one is picked).
  static CLayout& GetDefault();

 private:
  CSize m_size;
  std::vector<CRect> m_areas;
};
