#pragma once
// Lets program code paint a tool bar the way a command-bar paint manager does: the bar's background and the
// face of its combo controls (edit area, drop-down button) are drawn through a CDC by handlers the program
// gives, while the bar and its controls keep their own windows, keys and clicks.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

class CBitmap;
class CDC;
class CWnd;

// What the bar handler is told: the bar's client rectangle and whether it floats (a window of its own rather
// than a child placed in a frame).
struct ToolBarPaintBar {
  CRect client;
  BOOL floating = FALSE;
};

// What a combo handler is told, in the control's own coordinates: the whole control, where the edit line lies
// and the width of the drop-down button, and the control's state.
struct ToolBarPaintCombo {
  UINT id = 0;
  CRect rect;
  CRect editRect;
  int thumbWidth = 0;
  BOOL enabled = TRUE;
  BOOL hot = FALSE;      // the mouse is over the control
  BOOL focused = FALSE;  // the edit line has the keyboard focus
};

// Where a bar stands, for looks that colour a bar's buttons by it.
constexpr int kToolBarAtTop = 0;
constexpr int kToolBarFloating = 4;
constexpr int kToolBarInPopup = 5;

// What a button handler is told, in the button's own coordinates: its command, caption and picture, its
// state, and where it stands among the bar's groups (the runs of buttons between separators).
struct ToolBarPaintButton {
  UINT id = 0;
  CRect rect;
  std::string caption;
  BOOL showsCaption = FALSE;  // a caption alone or beside its picture; otherwise its picture only
  BOOL hasIcon = FALSE;
  CSize iconSize;             // the size its picture is drawn at
  BOOL selected = FALSE;      // the mouse is over it
  int pressed = 0;            // 1 while the mouse holds it down, 2 while the keyboard does
  BOOL enabled = TRUE;
  BOOL checked = FALSE;
  BOOL poppedUp = FALSE;      // its pop-up is open
  BOOL focused = FALSE;
  BOOL beginsGroup = FALSE;   // a separator stands before it
  BOOL endsGroup = FALSE;     // a separator follows it, or no shown item does
  int barPosition = kToolBarAtTop;
  // Draws the button's picture (greyed when it is disabled) with its top-left corner at the point; null for a
  // button without one.
  std::function<void(CDC& dc, CPoint topLeft)> drawIcon;
};

class CToolBarPaintHook {
 public:
  using BarHandler = std::function<void(CDC& dc, const ToolBarPaintBar& bar)>;
  using ComboHandler = std::function<void(CDC& dc, const ToolBarPaintCombo& combo)>;
  using ButtonHandler = std::function<void(CDC& dc, const ToolBarPaintButton& button)>;
  // The size a button takes on the bar, measured in the bar's font (rect is empty while measuring).
  using ButtonMeasure = std::function<CSize(CDC& dc, const ToolBarPaintButton& button)>;

  CToolBarPaintHook();
  ~CToolBarPaintHook();
  CToolBarPaintHook(const CToolBarPaintHook&) = delete;
  CToolBarPaintHook& operator=(const CToolBarPaintHook&) = delete;

  // The bar's background is painted by the handler before the bar's own WM_PAINT handling. FALSE for a
  // window without a face (message-only or gone).
  BOOL Install(CWnd* bar, BarHandler handler);
  // A combo control (an edit line with a drop-down button) of the bar: its face is painted by the handler;
  // the edit line is inset 2 pixels at the left and 1 at top and bottom and ends 2 pixels left of a
  // thumbWidth-wide drop-down button, which keeps its clicks but leaves its painting to the handler.
  BOOL AttachCombo(CWnd* control, UINT id, int thumbWidth, ComboHandler handler);
  // The bar's own buttons (not its embedded controls nor the overflow button) are painted wholly by the
  // handler and sized by the measure, again whenever a caption or picture changes or buttons come or go. FALSE
  // before Install.
  BOOL AttachButtons(ButtonHandler paint, ButtonMeasure measure);
  // The size the buttons' pictures are drawn at; an empty size leaves each button its own.
  void SetIconSize(CSize size);
  // Where the bar stands (kBarPosition...), told to the button handler.
  void SetBarPosition(int position);
  // With set, an edit line without the focus does not paint itself, so the text the handler draws shows; the
  // focused line always paints itself (the caret and the selection are its own).
  void SetHandlerDrawsEditText(BOOL set);
  BOOL GetHandlerDrawsEditText() const;
  // The room between the bar's edge and its controls, in pixels (the installed bar's own layout).
  BOOL SetBarBorder(const CRect& border);
  // Repaints the bar and its attached controls.
  void Refresh();
  // Stops painting; the bar and the controls paint as before (their inset stays).
  void Remove();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// TRUE when the bar is a window of its own (floating) rather than a child in its owner's window.
BOOL IsToolBarFloating(const CWnd* bar);
// Renders a visible window with its children into the bitmap (replacing its picture), for checks of what a
// window painted. FALSE for windows without a face.
BOOL RenderWindowToBitmap(CWnd* wnd, CBitmap* bitmap);
// The average character width of the font selected into the DC (Windows' tmAveCharWidth).
int GetAverageCharWidth(const CDC& dc);
