#pragma once
// The status bar's trade-pane buttons: the chooser of the current trade pane (when there is more than one
// order or strategy pane), the toggle of the current pane and the toggle of the trade report pane (6703),
// driven by the frame's trade-pane manager and laid out side by side in the bar's pane 5068.

#include <memory>
#include <string>

#include "platform/ui/CoolBtn.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Wnd.h"

class CTradePaneManager;

class CRIZavirPane : public CWnd {
 public:
  explicit CRIZavirPane(CTradePaneManager* manager);
  ~CRIZavirPane() override;

  // Creates the window in the bar and its buttons by the manager's pane counts; FALSE when a window cannot be
  // created. Texts come from loadString.
  BOOL Create(CWnd* bar, UINT id, const std::function<std::string(UINT)>& loadString);
  CTradePaneManager* GetManager() const { return m_manager; }
  // The frame's manager went (null) before the group: the buttons stay and act on nothing.
  void SetManager(CTradePaneManager* manager) { m_manager = manager; }
  // The frame's report window while it floats (null otherwise) and what readies it before it shows or hides:
  // the report button acts on that window then, as the docked pane is hidden the while.
  void SetFloatingReport(std::function<CWnd*()> window, std::function<void(BOOL showing)> place);
  // The buttons (null when not created).
  CCoolBtn* GetChooser() const { return m_chooser.get(); }
  CKVIconButton* GetToggle() const { return m_toggle.get(); }
  CKVIconButton* GetReportToggle() const { return m_reportToggle.get(); }
  int GetButtonWidth(UINT id) const;
  // The sum of the enabled buttons' widths.
  int GetEnabledWidth() const;
  // " %s ▼ " with the current pane's title, set only when it differs.
  void RefreshChooserCaption();
  // Shows, hides, toggles or asks about the current pane (which 0) or the report pane (which 1): flags 4 ask
  // (the pane's dock side), 1 hide, 2 show, neither toggles. `hidden` gets whether the pane was hidden before.
  // A floating report is its window: ask answers whether it is visible, and a showing asks it for the day.
  int ShowPane(int flags, int which, BOOL* hidden);
  // FALSE while the current-pane toggle exists and is disabled.
  BOOL CanToggle() const;
  // The chooser's click: the manager's pane menu; a different choice becomes the current pane.
  void ChoosePane();
  // Shows or hides and enables or disables the buttons of one side (kTradeSide*).
  void ShowSide(int side, BOOL show);

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void Layout(int width, int height);
  int PaneIdOf(int which) const;
  // The floating report window, or null while the report is docked.
  CWnd* FloatingReport() const;

  CTradePaneManager* m_manager;
  std::function<std::string(UINT)> m_loadString;
  std::unique_ptr<CCoolBtn> m_chooser;
  std::unique_ptr<CKVIconButton> m_toggle;
  std::unique_ptr<CKVIconButton> m_reportToggle;
  std::function<CWnd*()> m_floatingReport;
  std::function<void(BOOL showing)> m_placeFloatingReport;
  int m_toggleWidth = 0;
  int m_chooserWidth = 0;
};
