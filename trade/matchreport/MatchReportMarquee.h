#pragma once
// IMatchReportMarquee: what the match-report pane asks of its fills marquee, the child window it shows instead
// of the grid when its settings choose the marquee. The pane makes it by run-time class ("CMarqMatchReport"),
// relays the records it accepts and has it reload from the pane's grid when a topic's records are read again.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CMatchReportGrid;
class CMsgSymbol;
class CWnd;

// The class name the pane makes its marquee by.
inline constexpr const char* kMatchReportMarqueeClass = "CMarqMatchReport";

class IMatchReportMarquee {
 public:
  virtual ~IMatchReportMarquee() = default;

  // Makes the marquee's window in the pane; FALSE when it cannot be made.
  virtual BOOL CreateMarquee(CWnd* pane, UINT id) = 0;
  virtual CWnd* GetMarqueeWnd() = 0;
  // A record the pane accepted.
  virtual void AddRecord(const CMsgSymbol* message) = 0;
  // Empties the marquee and takes the newest items of the pane's grid.
  virtual void ReloadItems(const CMatchReportGrid& grid) = 0;
  // How many fill items it shows.
  virtual int GetItemCount() const = 0;
  // The speed of the settings: 1, 2 or 3.
  virtual void SetSpeed(int speed) = 0;
  virtual int GetSpeed() const = 0;
  // Stops (TRUE) or restarts the marquee's movement; the previous state.
  virtual BOOL Freeze(BOOL freeze) = 0;
  // Shown: its movement resumes and it repaints; hidden: its movement pauses.
  virtual void SetShown(BOOL shown) = 0;
  virtual void OnFontsChanged() = 0;
  virtual void OnColorsChanged() = 0;
  // Draws the marquee into a DC (printing), every pixel scale times larger.
  virtual void PrintMarquee(CDC& dc, int scale) = 0;
};
