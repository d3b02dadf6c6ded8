#pragma once
// CMarqueeItem: one piece of a marquee's strip (a fill, a headline, a signal). It measures itself, draws itself
// at its place in the strip and says which part of it lies under a point. A plain item shows one text.

#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CColorSet;
class CDC;
class CFont;
class CMarquee;

class CMarqueeItem {
 public:
  CMarqueeItem();
  virtual ~CMarqueeItem() = default;
  CMarqueeItem(const CMarqueeItem&) = delete;
  CMarqueeItem& operator=(const CMarqueeItem&) = delete;

  // Draws the item with its origin at (x, y) of the strip; hoverDelta is the marquee's hover code less the
  // item's own, so 1 means the mouse is on it.
  virtual void Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
                    CFont* font1);
  virtual void Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1);
  // The hot part under a point relative to the item's origin: 1 for the item, 0 for none.
  virtual int HitTest(int x, int y) const;
  // The room the item takes in the strip, spacing included.
  virtual int GetWidth() const;
  virtual CRect GetHotRect(int kind) const;
  virtual int GetContentWidth() const;
  // The tip text of a hit kind.
  virtual std::string GetToolTipText(int kind) const;
  virtual void CopyFrom(const CMarqueeItem* other);
  virtual int GetSpacing() const { return kSpacing; }
  // The right-click menu of the item at a screen point; a plain item has none.
  virtual void OnContextMenu(CMarquee* owner, int x, int y);

  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }
  const CRect& GetRect() const { return m_rect; }

 protected:
  static constexpr int kSpacing = 10;
  // The extent of a one-line text in a font (the DC's own font without one); empty for an empty text.
  static CSize TextExtent(CDC* dc, const CFontRef& font, const std::string& text);
  // A rectangle of the given extent placed after the previous one, the gap before it when its text is not empty.
  static CRect PlaceAfter(int previousRight, const CSize& extent, int gap);
  // One line of text centred in a rectangle moved to (x, y), in a font and colour, drawn only when it meets the
  // clip rectangle; the DC's state is put back.
  static void DrawPart(CDC* dc, const std::string& text, CRect rect, int x, int y, const CRect& clip, CFont* font,
                       COLORREF color);

  std::string m_text;
  CRect m_rect;
};
