#pragma once
// CBaseTool: the base of every concrete drawing tool. It keeps the snapping state and the record last reported
// while dragging, gives the tools their default colours from the pane's colour set, and completes a placed figure
// by storing its record in the pane's page data (SaveFigure).

#include <string>

#include "pages/tools/Tool.h"

class CPen;
class CRgn;

class CBaseTool : public CTool {
 public:
  CBaseTool();

  int GetKindFlags() const override;
  BOOL Reset() override;
  void Activate(BOOL on) override;
  void OnBindPane(CToolPaneBase* pane, BOOL bind) override;
  BOOL EraseFeedback() override;
  void Deactivate(CToolPaneBase* pane, int value) override;

  // 23. The colour of an index of the colour set the pane draws with (269 to 280 the line tools' default line
  // colours, 281 the cross-hair, 288 to 292 the shapes' and the modify tool's).
  virtual COLORREF GetToolColor(CToolPaneBase* pane, int index);
  // 24. Whether the pane's list already holds an equal figure, which is then not stored again.
  virtual BOOL IsAlreadyStored(CToolPaneBase* /*pane*/, const ToolData* /*record*/) { return FALSE; }
  // 25. Draws the rubber band of the record between two pixel points: the figure as it would be stored now, drawn
  // by the tool's own Draw.
  virtual BOOL DrawFeedback(CToolPaneBase* pane, ToolData* record, CDC* dc, int x1, int y1, int x2, int y2,
                            const CRect* area, BOOL erase, BOOL draw);
  // While a figure is being placed, the chart's paint draws it as it stands (DrawFeedback), the cross-hair through
  // the point under the cursor and, for a two-point figure, the price of its moving end beside the price axis.
  void Track(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) override;

  // Completes a placed figure: the record takes its type's default colours (line tools 268 + type, rectangle
  // 288 and 292, circle 289 and 291) and joins the pane's page data. FALSE without page data.
  BOOL SaveFigure(CToolPaneBase* pane, const ToolData& record);
  // The default line and fill colours of a type in the pane's colour set; kToolDefaultColor where it has none.
  void GetTypeColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill);

  // ---- Records and pixels --------------------------------------------------------------------------------------
  // A stored point of a record to a pixel of the pane: the record's area by its key, the bar by date and time key.
  // TRUE when the bar is on screen; off screen TRUE still for inspector and vertical-line records, or when the pane
  // places the point outside the visible bars (PlaceOffscreen).
  BOOL StoredToPixel(CToolPaneBase* pane, const ToolData& record, const ToolPoint& point, CPoint* out, BOOL* visible,
                     BOOL clamp);
  // The time label of a point by the record's frequency: 1 "hh:mm:ss"; 2 to 7 and 17 to 22 "hh:mm"; 8 to 13
  // "MM/dd"; 14 and 15 "yyyy/MM"; 16 "yyyy"; empty for any other.
  static std::string FormatPointTime(const ToolData& record, const CToolLogicPoint& point);

  // ---- Geometry shared by the tools ----------------------------------------------------------------------------
  // The line through (x2, y2) with direction (dx, dy) cut by the rectangle; the two ends replace the points.
  static void ClipLineToRect(int* x1, int* y1, int* x2, int* y2, int dx, int dy, int left, int top, int right,
                             int bottom);
  // Whether (x, y) lies within 2 pixels of the line through (x0, y0) with direction (dx, dy).
  static BOOL NearSegment(int dx, int dy, int x0, int y0, int x, int y);
  // The hit region of a segment: a four-cornered polygon one pixel to each side. FALSE when the region exists.
  static BOOL MakeSegmentRegion(int x1, int y1, int x2, int y2, CRgn* region);
  // Whether a pixel lies in that region, found without making it (a figure of many segments is hit often).
  static BOOL PtInSegmentRegion(int x1, int y1, int x2, int y2, int x, int y);

  // ---- Drawing shared by the tools -----------------------------------------------------------------------------
  // A segment with the selected pen: inverting (R2_NOT, drawn twice it is gone) or in copy mode, clipped.
  static void DrawSegment(CDC* dc, int x1, int y1, int x2, int y2, BOOL invert, const CRect* clip);
  // The cross-hair through (x, y) over the area, inverting (colour 281), when the point lies in the area.
  void DrawCrossHair(CToolPaneBase* pane, CDC* dc, const CRect& area, int x, int y);
  // A price's text right of the area at y, when half its height stays inside the area; with m_bInvalidateLabels
  // the text's place is invalidated instead.
  void DrawValueLabel(CToolPaneBase* pane, CDC* dc, int area, double price, int y, const CRect& areaRect,
                      COLORREF text, COLORREF back);
  // A point's time text centred on x, one pixel below the strip's top, on a transparent background; with
  // m_bInvalidateLabels its place is invalidated instead.
  void DrawTimeLabel(CToolPaneBase* pane, const ToolData& record, const CToolLogicPoint& point, CDC* dc, int x,
                     const CRect& strip, COLORREF text);
  // A pen of the record's line style: geometric, square caps, its width and colour (the tool's colour when the
  // record has none).
  void MakeRecordPen(CToolPaneBase* pane, const ToolData& record, CPen& pen);

  // Whether the pane follows the cursor for this tool: only the inspector, on a chart that draws the page's cross
  // line while its page shows it.
  BOOL IsCrossLineMode(CToolPaneBase* pane) const;
  // Moves a whole stored figure by a cursor move through the pane (MoveStoredPoint): a one-point figure its point,
  // a two-point or box figure the point that leads in the direction of the move first, then the other; other types
  // nothing. TRUE on any pane.
  BOOL MoveFigure(CToolPaneBase* pane, ToolData& record, int area, CPoint from, CPoint to);
  // ---- Placing a figure ----------------------------------------------------------------------------------------
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void OnCancelMode(CToolPaneBase* pane) override;
  BOOL UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message) override;
  // A cursor position to a point of the area where placing began (any area the tool's kinds allow, else the main
  // chart), moved onto a bar value when a snap key is pressed or held: in the main chart only, a K-line chart's
  // second, third or fourth bar value by the key, a tick chart's fourth. *point becomes the point's pixel. FALSE
  // (points cleared) when the position lies in no area or outside the data without the capture.
  BOOL PointToLogical(CToolPaneBase* pane, CPoint* point, CToolLogicPoint* out, UINT message, int key);
  // Whether a key selects a snap mode (2, 3, 4); letters count only with Ctrl unless ctrlRequired is FALSE.
  // Space or Enter confirm the mode in force (m_nSnapMode, which they clear) only when its bar value is the
  // nearest of the four to the point's price and maps onto the point's pixel at.
  BOOL SnapToBar(int mode, UINT message, int key, BOOL ctrlRequired, const CToolLogicPoint* point,
                 CToolPaneBase* pane, const CPoint* at);
  void ClearSnap();
  // A position converted into a stored point (date, time key, price, bar index) and its pixel; the frame's
  // status bar shows the chart's text for the point, or its idle text when the position lies at no bar.
  // A key (an arrow, a snap key) moves the point as the key's conversion does (PointToLogical).
  BOOL PlacePoint(CToolPaneBase* pane, int x, int y, ToolPoint* stored, CPoint* pixel, UINT message, int key = 0);
  // The one-point figures (vertical and horizontal lines): the press takes the capture, the release stores the
  // figure unless an equal one is stored. The two-point figures (trend line, segment): the press sets both
  // points, the drag moves the second, the next press or release stores it unless it ends where it began.
  // A cursor move while no figure is under way: the status bar follows the point under the cursor. 0.
  int HoverTrack(CToolPaneBase* pane, int x, int y);
  // The frame's status bar shows the pane's text for a tracked point; without a point (or a frame that takes no
  // text) WM_SETMESSAGESTRING puts the frame's idle text back.
  void ShowTrackStatus(CToolPaneBase* pane, const CToolLogicPoint* point);
  int OnMouseOnePoint(CToolPaneBase* pane, UINT message, int x, int y, BOOL normKey);
  int OnMouseTwoPoint(CToolPaneBase* pane, UINT message, int x, int y);
  // Placing by keyboard: Space or Enter places a one-point figure at the cursor at once; for a two-point figure
  // it sets the first point at the cursor (taking the capture) and then the second (releasing it), the arrows
  // moving the second point in between. Other keys go to OnKeyMessage (arrows and snap keys).
  int OnKeyOnePoint(CToolPaneBase* pane, UINT message, WPARAM key, BOOL normKey);
  int OnKeyTwoPoint(CToolPaneBase* pane, UINT message, WPARAM key, BOOL save);

 protected:
  // Whether the figure being placed has a moving second end (the placing picture follows it and the price label
  // shows it): the two-point and box figures by their handles.
  virtual BOOL PlacesTwoPoints() const;
  // The working figure takes the tool's type, the key of its area, its frequency and whether the key is normalised.
  void BeginRecord(CToolPaneBase* pane, BOOL normKey);
  // The second point of the working figure at a position, the first left as it was.
  BOOL PlaceSecondPoint(CToolPaneBase* pane, int x, int y, CPoint* end, UINT message);
  // A two-point figure placed with the mouse or the keys is complete (its ends differ): TRUE when it is to be
  // stored. The base stores every one; a figure that can be empty (a retracement of one price) or that is never
  // stored (the time section, which opens a page instead) answers otherwise.
  virtual BOOL FinishFigure(CToolPaneBase* /*pane*/, ToolData& /*record*/) { return TRUE; }

 private:
  // A figure's pixel and logical points and its snap, kept through a conversion that only looks.
  struct KeptPoints {
    CPoint start, end;
    CToolLogicPoint logicalStart, logicalEnd;
    BOOL snapped;
    CPoint snapAt;
  };
  KeptPoints KeepPoints() const;
  void RestorePoints(const KeptPoints& kept);
  // Space or Enter placing a point at the cursor while a snap mode is in force: TRUE, with the point at the
  // mode's bar value, when the snap holds there (SnapToBar).
  BOOL SnapByPlaceKey(CToolPaneBase* pane, CPoint cursor, WPARAM key, CToolLogicPoint* snapped);
  // A two-point figure's second point takes a converted point (its stored point and its pixel).
  void TakeSecondPoint(CToolPaneBase* pane, CPoint pixel, const CToolLogicPoint& moved);
  // An arrow key's move of a converted point through the pane (NudgeLogical); FALSE when it cannot move there.
  BOOL NudgePoint(CToolPaneBase* pane, CPoint* point, CToolLogicPoint* out, UINT key, BOOL captured);

 protected:



 protected:
  BOOL m_bSnapped = FALSE;
  CPoint m_ptSnap{kToolNoPoint, kToolNoPoint};
  // Where a key last put the cursor (client coordinates): the mouse move that moving the cursor makes is the
  // key's own echo, and converting it again would undo the snapped or nudged point.
  CPoint m_ptKeyCursor{kToolNoPoint, kToolNoPoint};
  // Whether a mouse move is that echo (it is taken once).
  bool IsKeyCursorEcho(int x, int y);
  int m_nSnapMode = 0;
  ToolData m_prevData;
};
