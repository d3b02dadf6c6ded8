#pragma once
// CPaneInfoWnd: a short list of quote values of the pane's symbol, a label and a value a row, centred in the
// window's height; the integrated grid's left and right lists derive from it and give their fields. Every value
// cell drawn is kept as a hot area, so a double click on a price hands it on as the other pane windows do.

#include <array>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/PaneItemWnd.h"

class CDC;

class CPaneInfoWnd : public CPaneItemWnd {
  DECLARE_DYNAMIC(CPaneInfoWnd, CPaneItemWnd)

 public:
  static constexpr int kRows = 6;
  // The edge towards the grid's middle gives up this many pixels.
  static constexpr int kInnerMargin = 20;

  const std::vector<PaneFieldArea>& GetHotAreas() const { return m_hotAreas; }
  // The shown text of a field ("--" for a missing price) and its raw value.
  int GetFieldValue(int field, std::string& text) const;
  std::string GetLabel(int field) const;

  void OnDataNotify(int type, const void* payload, int concerned) override;
  void DrawBackground(CDC* dc, int scale) override;
  PaneChildItem GetItemAt(CPoint point) const override;

 protected:
  CPaneInfoWnd() = default;
  virtual std::array<int, kRows> Fields() const = 0;
  // Whether the list stands left of the grid's middle (its right edge then gives up the margin).
  virtual bool OnLeft() const = 0;

  void OnDraw(CDC* dc) override;

 private:
  void DrawInfo(CDC* dc, CRect rect);
  void DrawValue(CDC* dc, CRect cell, const CRect& area, int field);
  // The colour index of a value by its field (the limit colours apart).
  int ValueColour(int field, int value) const;

  std::vector<PaneFieldArea> m_hotAreas;
  int m_labelWidth = 0;
  int m_valueWidth = 0;
};
