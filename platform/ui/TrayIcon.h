#pragma once
// An icon in the desktop's notification area ("tray"): picture, tool tip, balloon, an animation over a set of
// pictures, and the mouse notifications posted to an owner window as a message whose lParam is the mouse
// message (WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONDBLCLK). Where the desktop has no tray the icon keeps the same
// state, so what it would show can still be read.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CWnd;
struct TrayIconImpl;

// Balloon icon kinds.
constexpr UINT NIIF_NONE = 0;
constexpr UINT NIIF_INFO = 1;
constexpr UINT NIIF_WARNING = 2;
constexpr UINT NIIF_ERROR = 3;

class CTrayIcon {
 public:
  CTrayIcon();
  virtual ~CTrayIcon();
  CTrayIcon(const CTrayIcon&) = delete;
  CTrayIcon& operator=(const CTrayIcon&) = delete;

  // Where the icon pictures are found: "<folder>/<id>.png". A picture that is not there is drawn plainly.
  static void SetIconFolder(const std::string& folder);
  // Whether the desktop shows notification-area icons.
  static bool IsSystemTrayAvailable();

  // Creates the icon, shown, with its tool tip and picture; its mouse notifications go to owner as
  // notifyMessage. menuId and defaultItem are kept for the owner's menu. FALSE when already created.
  virtual BOOL Create(const std::string& tip, CWnd* owner, UINT notifyMessage, UINT iconId, UINT menuId = 0,
                      UINT defaultItem = 0);
  bool IsCreated() const;
  void Destroy();

  BOOL SetIcon(UINT iconId);
  BOOL SetTooltipText(const std::string& tip);
  // Shows a balloon; an empty text clears the balloon shown.
  BOOL ShowBalloonTip(const std::string& text, const std::string& title, UINT iconKind = NIIF_INFO,
                      UINT timeoutSeconds = 10);
  BOOL SetAnimationIcons(const std::vector<UINT>& iconIds);
  // Cycles the animation pictures every elapseMs; the picture set with SetIcon comes back when it stops.
  virtual void StartAnimation(UINT elapseMs);
  virtual void StopAnimation();
  void HideIcon();
  void ShowIcon();

  // A mouse notification of the desktop: posts notifyMessage (id, mouseMessage) to the owner.
  virtual void OnTrayNotification(UINT mouseMessage);

  // The icon's rectangle on the screen; FALSE when the desktop does not tell it.
  BOOL GetIconGeometry(CRect* out) const;

  // What the icon shows now.
  UINT GetIconId() const;       // the picture on display (an animation frame while animating)
  UINT GetStaticIconId() const; // the picture set with SetIcon
  std::string GetTooltipText() const;
  std::string GetBalloonText() const;
  std::string GetBalloonTitle() const;
  UINT GetBalloonIconKind() const;
  bool IsVisible() const;
  bool IsAnimationRunning() const;
  UINT GetMenuId() const;
  UINT GetDefaultMenuItem() const;

 private:
  std::unique_ptr<TrayIconImpl> m_impl;
};
