#pragma once
// CCtrlRowItem: one control of a query bar's row: its id, whether it takes part (shown) and is enabled, its
// rectangle in the dialog's client coordinates, its group in the row (left, centre, right) and the range its
// width may shrink or grow in. The width always lies in that range (the maximum wins a conflict).

#include <climits>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDialog;

// The groups of a row; any other value counts as left.
constexpr int kCtrlRowAlignLeft = 0;
constexpr int kCtrlRowAlignCentre = 1;
constexpr int kCtrlRowAlignRight = 2;

class CCtrlRowItem {
 public:
  struct Descriptor {
    int id = 0;
    BOOL visible = FALSE;
    BOOL enabled = FALSE;
    int alignment = kCtrlRowAlignLeft;
    int minWidth = 0;
    int maxWidth = INT_MAX;
  };

  // Id 0, hidden and disabled, no rectangle, left, any width: what a failed search gives.
  CCtrlRowItem() = default;

  // Reads the control's rectangle from the dialog (none: the item is a search key and its rectangle stays
  // empty); the width range is the control's own width, so it neither shrinks nor grows until widened.
  void Init(const CDialog* dialog, int id, BOOL visible, BOOL enabled, int alignment);
  // Takes the descriptor and the rectangle; an empty rectangle is read from the dialog's control.
  void Init(const CDialog* dialog, const Descriptor& descriptor, const CRect& rect);

  // Each keeps the width in range by moving the right edge.
  void SetMinWidth(int width);
  void SetMaxWidth(int width);
  void SetRect(const CRect& rect);

  void SetVisible(BOOL visible) { m_d.visible = visible != FALSE ? TRUE : FALSE; }
  void SetEnabled(BOOL enabled) { m_d.enabled = enabled != FALSE ? TRUE : FALSE; }
  BOOL IsVisible() const { return m_d.visible; }
  BOOL IsEnabled() const { return m_d.enabled; }
  int GetID() const { return m_d.id; }
  const CRect& GetRect() const { return m_rect; }
  int GetAlignment() const { return m_d.alignment; }
  int GetMinWidth() const { return m_d.minWidth; }
  int GetMaxWidth() const { return m_d.maxWidth; }

 private:
  void ReadRect(const CDialog* dialog);
  void Clamp();

  Descriptor m_d;
  CRect m_rect;
};
