#pragma once
// CTool: one drawing tool of a main frame's tool manager (trend line, rectangle, inspector, modify tool ...).
// The base answers every message with "not handled"; the tools of the chart areas derive from it. A tool is
// bound to at most one window at a time, the window it works on.

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"

class CColorSet;
class CDC;
class CRect;
struct PaneToolRecord;
class CToolPaneBase;
class CWnd;

class CTool {
 public:
  explicit CTool(int type) : m_type(type) {}
  virtual ~CTool() = default;
  CTool(const CTool&) = delete;
  CTool& operator=(const CTool&) = delete;

  int GetToolType() const { return m_type; }
  // The kinds of the tool: 0x3007 for the inspector, 0x3006 for the drawing tools and the eraser, 0x3417 for
  // the modify tools and the base.
  virtual unsigned GetKindFlags() const;
  static unsigned KindFlagsOfType(int type);

  // The window the tool works on; null when unbound.
  CWnd* GetBoundWnd() const { return m_bound; }
  virtual void Bind(CWnd* wnd, BOOL on);

  // Answers of the tool manager's codes (kToolResult...).
  virtual int OnMouseMessage(CToolPaneBase* /*wnd*/, UINT /*message*/, UINT /*flags*/, int /*x*/, int /*y*/) {
    return 0;
  }
  virtual int OnKeyMessage(CToolPaneBase* /*wnd*/, UINT /*message*/, UINT /*key*/, UINT /*repeat*/,
                           UINT /*flags*/) {
    return 0;
  }
  // The operation in progress on the window is cancelled, ended, or its edit is deactivated.
  virtual void Cancel(CToolPaneBase* /*wnd*/) {}
  virtual void End(CToolPaneBase* /*wnd*/) {}
  virtual void Deactivate(CToolPaneBase* /*wnd*/, int /*value*/) {}
  // The window loses the mouse capture the tool held.
  virtual void OnCaptureLost(CToolPaneBase* /*wnd*/) {}
  // TRUE when the tool set the cursor.
  virtual BOOL SetToolCursor(CToolPaneBase* /*wnd*/, UINT /*hitTest*/, UINT /*message*/) { return FALSE; }
  // The area index in which the tool lies on the window; -1 none.
  virtual int GetArea(CToolPaneBase* /*wnd*/) const { return -1; }
  virtual void NotifyValue(CToolPaneBase* /*wnd*/, int /*index*/, double /*value*/, LPARAM /*data*/, int /*flag*/) {}
  // Draws the rubber band of the operation in progress.
  virtual void Track(CToolPaneBase* /*wnd*/, CDC* /*dc*/, int /*flag*/) {}
  // Draws a stored record (the modify tool: its selection marks when there is none), clipped.
  virtual void DrawData(CToolPaneBase* /*wnd*/, CDC* /*dc*/, const PaneToolRecord* /*record*/, const CRect* /*clip*/) {}
  // Whether the point hits the stored record; the point (-1, -1) with flags 1, 1 tells the tool the record goes.
  virtual BOOL HitData(CToolPaneBase* /*wnd*/, CPoint /*point*/, const PaneToolRecord& /*record*/, int /*flag1*/,
                       int /*flag2*/) {
    return FALSE;
  }
  // A new record's colours from the colour set: line 268 + type for types 1 to 12, 288 rectangle, 289 circle;
  // fill 292 rectangle, 291 circle; -1 otherwise (and without a colour set).
  static void GetDefaultColors(const CColorSet* colors, int type, int& line, int& fill);

 private:
  int m_type;
  CWnd* m_bound = nullptr;
};
