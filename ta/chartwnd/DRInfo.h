#pragma once
// CDRInfo: the ex-rights and dividend marks of a K chart. The symbol's database items of the ex-rights kind give
// the days and their texts; a small mark sits under each visible bar of such a day along the bottom of the main
// chart, and a balloon shows the day's text while the mouse rests on its mark.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CBalloonHelp;
class CColorSet;
class CDC;
class CFont;
class CModeData;
class CStockKey;
class CTAObj;
class CWnd;

class CDRInfo {
 public:
  // The database items of the ex-rights days: rows of the date (YYYYMMDD) and the text shown for it.
  static constexpr int kDBKind = 44;
  // A mark is a triangle this many pixels high, standing on the span's bottom edge.
  static constexpr int kMarkHeight = 6;
  // The colour index of the marks.
  static constexpr int kMarkColor = 70;

  explicit CDRInfo(CWnd* owner = nullptr) : m_owner(owner) {}
  ~CDRInfo();
  CDRInfo(const CDRInfo&) = delete;
  CDRInfo& operator=(const CDRInfo&) = delete;
  void SetOwner(CWnd* owner) { m_owner = owner; }

  // Draws the marks of the visible bars first..last over the span (the bar slots of the main chart), each slot
  // slotWidth wide; the marks drawn are kept for the mouse.
  void Draw(CDC* dc, CStockKey* key, CModeData* modeData, CTAObj* taObj, const CColorSet* colors, const CRect& span,
            int slotWidth, BOOL logScale, int mainChartType, int first, int last);
  // The mouse at (x, y): the balloon of the mark under it opens (the marks shown), another closes.
  void OnMouseMove(int x, int y, BOOL shown, CFont* font);
  // Destroys the balloon window.
  void CloseBalloon();
  BOOL HasBalloon() const { return m_balloon != nullptr; }

  struct Mark {
    CRect rect;
    std::string text;
  };
  const std::vector<Mark>& GetMarks() const { return m_marks; }

 private:
  CWnd* m_owner = nullptr;
  std::vector<Mark> m_marks;
  CBalloonHelp* m_balloon = nullptr;  // owned, its window destroyed with it
  int m_balloonMark = -1;
};
