#pragma once
// A list header's theme: an object the header hands its drawing to, the whole header's ground first, then each
// item's ground and its text (title, separators). The base draws a plain flat header: the button face, a
// shadow line right of each item and its title; a theme derived from it draws its own look over what it keeps.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

// One header item as its theme draws it, in the header's coordinates.
struct HeaderThemeItem {
  int index = 0;
  // The items' rectangles by index (a hidden item's is empty), valid while the header paints: a theme may draw over a
  // run of them.
  const std::vector<CRect>* items = nullptr;
  CRect rect;
  std::string text;
  // DT_LEFT, DT_CENTER or DT_RIGHT: where the column puts its title.
  UINT align = 0;
  // The header's own text (its window's), which a theme may show over its items.
  std::string caption;
  bool IsLast() const { return items != nullptr && index == static_cast<int>(items->size()) - 1; }
};

class CHeaderTheme {
 public:
  virtual ~CHeaderTheme() = default;

  // The height the header takes, given the height its titles need (one line each, or more for a title with line
  // breaks).
  virtual int GetHeight(int natural) const { return natural; }
  // The whole header's ground.
  virtual void OnDrawBackground(CDC* dc, const CRect& header);
  // An item's ground, over the header's.
  virtual void OnDrawItemBackground(CDC* dc, const HeaderThemeItem& item);
  // An item's separators and title, over its ground.
  virtual void OnDrawItemText(CDC* dc, const HeaderThemeItem& item);

  // The etched edge's light colour, beside a separator line.
  virtual COLORREF GetHighlightColor() const;
  // The room left and right of a title.
  int GetTextMargin() const { return kTextMargin; }

 protected:
  // The title in the rectangle, narrowed by the text margin: vertically centred, placed by align, cut with an
  // ellipsis at its end; one line unless the title holds line breaks.
  void DrawItemTitle(CDC* dc, const std::string& text, CRect rect, UINT align) const;

 private:
  static constexpr int kTextMargin = 6;
};
