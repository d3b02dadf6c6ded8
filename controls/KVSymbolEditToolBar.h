#pragma once
// The small tool bar a chart or quote window shows over its symbol area: one symbol box (control 5030) whose
// search settings it forwards, and the show delay: hovering arms a 2-second timer once, after which the owner
// is asked (WM_PANE_REBIND) to show the bar; the owner disarms it when the mouse leaves. Its own paint manager
// draws the bar and the box in the owner's colours.

#include <functional>
#include <memory>
#include <string>

#include "controls/KVSymbolEditComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "controls/SymbolBoxSearch.h"
#include "controls/ToolBarPaintManager.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"

class CKVSymbolEditToolBar : public CToolBar {
 public:
  CKVSymbolEditToolBar() = default;
  ~CKVSymbolEditToolBar() override;

  // Creates the bar as a hidden child of the owner (tool bar id 8163 or 8162) with its symbol box (control 5030,
  // width boxWidth), whose execute notification goes to the owner. Without an owner the bar floats.
  BOOL CreateSymbolBar(CWnd* owner, UINT barId, CSymbolBoxSearch::Sources sources, int boxWidth = 110);

  // With arm: starts the 2-second timer unless it is armed already, and shows nothing. Without: shows the bar
  // (and focuses the box when asked).
  void ShowBar(BOOL arm, BOOL focus);
  // With disarm, an armed timer is stopped and the mark cleared; the bar is hidden.
  void HideBar(BOOL disarm);
  BOOL IsArmed() const { return m_armed ? TRUE : FALSE; }
  // The show delay's timer: by default the bar's own window timer (kSymbolBarShowTimerId); a test hands its own
  // start and stop and fires it by sending the bar WM_TIMER with that id.
  struct ShowDelayTimer {
    std::function<void(UINT ms)> start;
    std::function<void()> stop;
  };
  void SetShowDelayTimer(ShowDelayTimer timer) { m_showDelay = std::move(timer); }

  // The window the show delay's WM_PANE_REBIND and the box's execute notification go to: a window that shows the
  // bar over its symbol area becomes its owner while it does.
  void SetOwner(CWnd* owner);
  HWND GetOwnerHwnd() const { return m_owner; }

  // The box's text; empty without a box.
  std::string GetEditText() const;
  void SetEditText(const std::string& text);
  void FocusEdit();
  // The bar itself, its box or the box's list.
  BOOL IsOwnControl(HWND hwnd) const;

  void SetSearchExchanges(const std::string& exchanges);
  void SetExchangeFilter(const std::string& filter);
  void SetShowRecent(BOOL show);
  void SetExecuteOnKillFocus(BYTE execute);
  BYTE GetExecuteOnKillFocus() const;
  void SetDropDownWidth(int width);
  void SetComboWidth(int width);

  // The bar's colours: the background and the edit's background (SetBackColor sets both), and the text colour
  // of the bar and of the box's edit.
  void SetBackColor(COLORREF color);
  void SetTextColor(COLORREF color);
  COLORREF GetBackColor() const { return m_paintManager.GetBackColor(); }
  COLORREF GetEditBackColor() const { return m_paintManager.GetEditBackColor(); }
  COLORREF GetTextColor() const { return m_paintManager.GetTextColor(); }
  // With set, the paint manager paints the box's text too (the edit line then paints itself only while the
  // user types in it).
  void SetPaintStyle(BOOL drawEditText);
  const CToolBarPaintManager& GetPaintManager() const { return m_paintManager; }
  // Takes the font for the box's edit and measures the list's width again in it; returns the font given.
  const CFont* SetBarFont(const CFont* font);
  // The width a box needs for the text: the text in the paint manager's icon font, the drop-down button and
  // 6 pixels; 0 without a box.
  int CalcWidth(const std::string& text) const;
  CKVSymbolEditComboBox* GetSymbolBox() { return m_box.get(); }

 protected:
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  // Asks the box's open list to repaint with the bar (the box itself repaints with it anyway).
  void OnPaint(CDC& dc) override;

 private:
  void MeasureDropDown();
  void InstallPainting();
  void ResizeBox(int width, int height);
  void StartShowDelay();
  void StopShowDelay();

  std::unique_ptr<CKVSymbolEditComboBox> m_box;
  CToolBarPaintManager m_paintManager;
  CToolBarPaintHook m_paintHook;
  bool m_armed = false;
  ShowDelayTimer m_showDelay;
  HWND m_owner = nullptr;
};
