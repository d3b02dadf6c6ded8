#pragma once
// CArea: a rectangle of a given size divided into up to 32 rectangular areas with no windows of their own; a
// split window (SplitWnd.h) places one pane window on each. Areas keep a border from the outer edge and a bar
// between neighbours; every area keeps at least the minimum size across. Splitting cuts an area in two or
// three, merging gives an area's room to its neighbours on one side, and moving a bar moves every area edge
// that lies on it.

#include <vector>

#include "platform/ui/Rect.h"

class CArea {
 public:
  static constexpr int kMaxAreas = 32;
  // Split types: two side by side, two stacked, three side by side, three stacked.
  static constexpr int kSplitColumns2 = 0;
  static constexpr int kSplitRows2 = 1;
  static constexpr int kSplitColumns3 = 2;
  static constexpr int kSplitRows3 = 3;
  // Merge sides: where the neighbours that take over the area lie.
  static constexpr int kMergeLeft = 0;
  static constexpr int kMergeTop = 1;
  static constexpr int kMergeRight = 2;
  static constexpr int kMergeBottom = 3;

  explicit CArea(int barWidth = 2, int border = 1, int minSize = 1);

  int GetBarWidth() const { return m_bar; }
  int GetBorder() const { return m_border; }
  int GetMinSize() const { return m_minSize; }
  void SetBorder(int border) { m_border = border; }

  // The size the areas lie in; SetSize changes nothing else (Resize moves the areas along).
  void SetSize(int cx, int cy);
  CSize GetSize() const { return m_size; }
  // One area covering the size less the border.
  void SetSingleArea();
  // 0 to 32 areas; new ones are empty. FALSE beyond the limit.
  BOOL SetAreaCount(int count);
  int GetAreaCount() const { return static_cast<int>(m_rects.size()); }
  CRect GetAreaRect(int index) const;
  BOOL SetAreaRect(int index, const CRect& rect);
  // At least one area, each inside the border and at least the minimum size across, no two overlapping.
  BOOL IsValid() const;

  // A new size: edges on the outer border stay on it, every bar keeps its width and moves in proportion.
  void Resize(int cx, int cy);

  // Whether area index can be cut by the split type with every part at least the minimum size.
  BOOL CanSplit(int index, int type) const;
  // Area index keeps the first part (left or top); the new parts are appended in order. FALSE when refused.
  BOOL Split(int index, int type);

  // Whether the neighbours across the bar on side can take over area index: they must cover its edge exactly.
  BOOL CanMerge(int index, int side) const;
  // Those neighbours grow over the area, which is removed (later areas move down one place); grown (when
  // given) receives their indices after the removal.
  BOOL Merge(int index, int side, std::vector<int>* grown = nullptr);

  // A bar under a point: its axis, the position of its first pixel, and the areas before and after it (every
  // area edge that lies on the bar line and touches the bar's stretch).
  struct Bar {
    bool vertical = true;
    int position = 0;
    std::vector<int> before;
    std::vector<int> after;
  };
  BOOL HitBar(CPoint point, Bar* bar) const;
  // Moves the bar under from as far as to (across the bar's axis), stopping where an area would fall below
  // the minimum size. moved (when given) receives the areas that changed. FALSE when no bar lies under from.
  BOOL MoveBar(CPoint from, CPoint to, std::vector<int>* moved = nullptr);
  // Moves a bar found before by a distance, clamped as above; the distance moved.
  int MoveBar(const Bar& bar, int delta);

  // Puts the areas in reading order (top to bottom, then left to right); order receives, for each new place,
  // the index the area had before.
  void Sort(std::vector<int>* order = nullptr);

  bool operator==(const CArea&) const = default;

 private:
  int m_bar;
  int m_border;
  int m_minSize;
  CSize m_size;
  std::vector<CRect> m_rects;
};
