#pragma once
// CUserPaneWnd: the pane of mode 13, a web page of the user's choice in one HTML view that fills the pane. The
// address comes from its settings (LinkAddr), on a warrant page from the view's shortcut item (ActiveItem). The
// pane creates, sizes, navigates and forwards; it registers with the stock manager, so every login-service
// notice runs the page's "OnUserListChange".

#include <memory>
#include <string>

#include "pages/panes/PaneWnd.h"

class CCmdUI;
class CUserHtmlSink;
class CUserPaneModeData;

class CUserPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CUserPaneWnd, CPaneWnd)
  CUserPaneWnd();
  ~CUserPaneWnd() override;

  // Start-up: the pane takes mode 13's row of the pane classes.
  static bool Register();

  CUserPaneModeData* GetUserModeData() const;
  CUserHtmlSink* GetHtmlView() const { return m_view; }
  // Navigates the view to the settings' address (a warrant page: its shortcut item's).
  void Navigate();
  // The pane menu (menu 9651); the caller shows it.
  std::unique_ptr<CMenu> BuildUserMenu();

  void InitialUpdate() override;
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  void PrintContent(CDC* dc, int scale) override;
  void ActivateData(BOOL active) override;
  void ApplySettings() override {}
  void OnPaneContextMenu(CPoint screen) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL CreateHtmlView();
  void DestroyHtmlView();
  void FillClient();
  void EditSettings();
  BOOL IsWarrantPage() const;

  // A module window deletes itself once destroyed: the pane destroys it and forgets it.
  CUserHtmlSink* m_view = nullptr;
};
