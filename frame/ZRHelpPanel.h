#pragma once
// IZRHelpPanel: what the frame side asks of the help panel that fills the help pane (6704). The panel lives a
// level above the frame and is made by its class name, so a frame whose program registered no panel has an
// empty help pane.

#include <string>
#include <vector>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

class CRegistryStore;
class CWnd;
class CZRPaneManager;

// The class name the pane manager makes the panel by.
inline constexpr const char* kZRHelpPanelClass = "CZRHelpDialog";
// The panel's page-menu tab asks the frame to open a chosen entry: wParam the address of a std::string holding
// the entry's address; the frame's active web page view runs it. 1 when a view took it.
constexpr UINT WM_OPEN_HELP_URL = WM_USER + 456;
// Sent by the frame to the active view's content when a workspace becomes active: a web page that handed over a
// menu shows it in the help panel again. 1 when the view did.
constexpr UINT WM_SHOW_HELP_MENU = WM_USER + 457;
// The page-menu provider's number.
constexpr int kZRHelpMenuProvider = 4;

class IZRHelpPanel {
 public:
  virtual ~IZRHelpPanel() = default;
  // Creates the panel's window as a child of parent with the frame as its owner (the receiver of the panel's
  // messages); FALSE when it cannot be made.
  virtual BOOL CreatePanel(CWnd* parent, CWnd* owner) = 0;
  virtual CWnd* GetPanelWnd() = 0;
  virtual void SetPaneManager(CZRPaneManager* panes) = 0;
  virtual int GetCurrentProviderId() const = 0;
  virtual void SelectProvider(int provider) = 0;
  virtual void SetTabOrder(const std::vector<UINT>& order) = 0;
  virtual void SetTabsVisible(BOOL visible) = 0;
  virtual void ResetProviders() = 0;
  // The frame's fonts changed: the panel's tree and tabs take the faces in force.
  virtual void UpdateFonts() = 0;
  // A page's menu command (type 0 the menu XML, 1 the chosen code, 2 clear); TRUE when the panel shows it.
  virtual BOOL HelpCommand(int type, const std::string& text) = 0;
  // The panel's state in the "Setting" key below the frame's key.
  virtual BOOL LoadState(const CRegistryStore& store, const std::string& key) = 0;
  virtual BOOL SaveState(CRegistryStore& store, const std::string& key) const = 0;
  virtual void SetCollapsed(BOOL collapsed) = 0;
  virtual BOOL IsCollapsed() const = 0;
};
