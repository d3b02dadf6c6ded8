#pragma once
// Tool tips in Win32 terms (the common controls' tool-tip control): fixed texts for a window or for the child
// controls of a window by id, and a text request asked when a tip is about to show (the TTN_NEEDTEXT role) for
// the tools a window's hit test names. A second use follows the items of a combo box's drop-down list and shows
// the full text of an item that does not fit. What a tip would show at a point can be asked without hovering.
// Each thread has one tip control of its own (GetThreadToolTip): the tip window that the hit-test tools of the
// thread's windows share, whose maximum width and style govern how their tips are laid out.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CComboBox;
class CWnd;

// Tool-tip styles (the common controls' values). Without TTS_NOPREFIX a tip takes '&' as a mnemonic mark: a
// single '&' is dropped, "&&" shows one '&', and the text ends at its first tab.
constexpr DWORD TTS_NOPREFIX = 0x02;

class CToolTipCtrl {
 public:
  // The request of a tip's text, with the tool's id and the point (client coordinates of the window) where the
  // tip is about to show. Empty: no tip.
  using NeedTextHandler = std::function<std::string(UINT id, CPoint point)>;
  // The tool under a point of the window's client area: its id and, when known, its rectangle (the tip goes
  // when the pointer leaves it); -1 for no tool there.
  using HitTestHandler = std::function<int(CPoint point, CRect* toolRect)>;

  // An item of a drop-down list shows its tip when its text is wider than the item less this many pixels.
  static constexpr int kListItemTextSlack = 3;
  // While a list item's tip shows, the pointer and the list are checked this often (ms); the tip goes when the
  // pointer has left the list or the list is hidden.
  static constexpr int kListTipCheckMs = 80;

  CToolTipCtrl();
  ~CToolTipCtrl();
  CToolTipCtrl(const CToolTipCtrl&) = delete;
  CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

  // Attaches the tips to a visible window (tips for the window and its descendants); FALSE for a message-only
  // or gone window, or when already created.
  BOOL Create(CWnd* window);
  // Attaches the tips to the drop-down list of a combo box: the item under the pointer shows its full text over
  // the item when that text does not fit. FALSE for a combo without a list or when already created.
  BOOL CreateForComboList(CComboBox* combo);
  BOOL IsCreated() const;
  // Detaches the tips (the window keeps living); a shown tip of this control goes.
  void Destroy();

  // A fixed text for the window itself or one of its descendants; replaces an earlier text of the same tool.
  BOOL AddTool(CWnd* tool, const std::string& text);
  // The wizard pages' name of the same: a control given its tip.
  BOOL AddWindowTool(CWnd* control, const std::string& text) { return AddTool(control, text); }
  // A fixed text for the child control with this id (also the tool ids a hit test gives).
  BOOL AddTool(UINT controlId, const std::string& text);
  void DelTool(CWnd* tool);
  void DelTool(UINT controlId);
  // The request asked for tools without a fixed text; its answer is cut to maxChars characters (0: no limit),
  // never splitting a character.
  void SetNeedTextHandler(NeedTextHandler handler, size_t maxChars = 0);
  // Replaces the default hit test (the child window under the point, by its control id).
  void SetHitTest(HitTestHandler handler);
  // An inactive control shows no tips.
  void Activate(BOOL active);

  // The width (pixels) at which a tip of this control wraps its text, as TTM_SETMAXTIPWIDTH sets it; returns the
  // width in force before. A negative width (the default) leaves the width to the thread's control, and when
  // that has none either, a tip keeps its text's own line breaks and never wraps. Line breaks ("\r\n" or "\n")
  // always start a new line.
  int SetMaxTipWidth(int width);
  int GetMaxTipWidth() const;
  // The control's tool-tip styles (TTS_*). A tip keeps its '&' when this control or the thread's control has
  // TTS_NOPREFIX.
  void ModifyStyle(DWORD remove, DWORD add);
  DWORD GetStyle() const;

  // The text a tip would show now at a point of the window's client area (of the list's viewport for a combo
  // list), as its tool answers it (before the style and width lay it out); empty when none would show.
  std::string GetTipTextAt(CPoint point) const;
  // The tip of a drop-down list's item by index; empty when the item fits (or there is no such item).
  std::string GetListItemTip(int index) const;
  // The rectangle of a list item in the list's viewport (client) coordinates; FALSE without such an item or
  // while the list is not shown.
  BOOL GetListItemRect(int index, CRect* rect) const;
  // Delivers a hover at a point as the window system does when the pointer rests there (the help event for the
  // window, or a pointer move for a list); TRUE when a tip of this control then shows.
  BOOL ShowTipAt(CPoint point);
  // The text of the tool tip on screen, empty when none shows.
  static std::string GetShownTipText();
  static void HideTip();

  // Cuts a text to at most maxChars characters, never splitting a UTF-8 sequence (0: no limit).
  static std::string CutToChars(const std::string& text, size_t maxChars);
  // The text as a tip of the given style shows it before wrapping: mnemonic marks handled unless TTS_NOPREFIX,
  // every line break one '\n'.
  static std::string ApplyTipStyle(const std::string& text, DWORD style);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The tip control of the calling thread (created on first use, never attached to a window): the tip window the
// hit-test tools of the thread's windows share. Callers set its width and style before answering a tip request.
CToolTipCtrl* GetThreadToolTip();
