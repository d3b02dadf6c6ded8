#pragma once
// CPaneWnd: the base window of every pane, one tab of a pane frame showing one pane mode. A pane reads and
// writes its settings through the pane data of its tab, registers with the stock manager to receive the
// services' notifications, and reaches its page and the other panes only through its frame and page window.

#include <string>

#include "platform/ui/Wnd.h"

class CDC;
class CListID;
class CMenu;
class CModeData;
class CMultiPageData;
class CPaneData;
class CPaneFrame;
class IPaneFrameSite;

class CPaneWnd : public CWnd {
  DECLARE_DYNCREATE(CPaneWnd, CWnd)
  CPaneWnd() = default;
  ~CPaneWnd() override = default;

  // ---- Virtual operations ----------------------------------------------------------------------------------
  // The page window holding the pane's frame (the parent of the frame's split window); null outside a page.
  virtual IPaneFrameSite* GetPageView() const;
  // The pane data of this pane's tab; null outside a frame.
  virtual CPaneData* GetPaneData() const;
  // Panes build their content, then call the base, which makes the pane ready.
  virtual void InitialUpdate();
  virtual BOOL OnPageNotify(int /*value*/) { return FALSE; }
  virtual void OnPaintBegin(CDC* /*dc*/) {}
  virtual void OnPaintEnd(CDC* /*dc*/) {}
  virtual void OnDraw(CDC* /*dc*/) {}
  virtual BOOL HandlesCopy() const { return FALSE; }
  virtual BOOL CanEditSettings(BOOL hasModeData) const { return hasModeData; }
  virtual void OnViewShow(BOOL /*shown*/) {}
  virtual BOOL GetSymbol(std::string& /*symbol*/) { return FALSE; }
  virtual CListID* GetListID() { return nullptr; }
  // The text of GetListID's list; FALSE when there is none or the text is empty.
  virtual BOOL GetListIDString(std::string& text);
  // While a splitter bar of the page is dragged (TRUE) and when the drag ends (FALSE).
  virtual void OnSuspend(BOOL /*suspend*/) {}
  virtual BOOL OnKeyText(const std::string& /*text*/) { return FALSE; }
  virtual BOOL ExecCommand(int /*command*/) { return FALSE; }
  // String 36001 + mode for modes 1 to 17, the unassigned pane's title for mode 0; subclasses add their
  // symbol or list when full is set.
  virtual std::string GetTitle(BOOL full);
  // Sets the closing flag: from now on the pane is not ready and ignores notifications.
  virtual BOOL PrepareClose();
  // TRUE while the pane's tab is shown: panes release their pooled stock keys on FALSE and re-bind on TRUE.
  virtual void ActivateData(BOOL active);
  // Removes the clipboard items of the pane menu while the trade bar is in its state 1.
  virtual void OnPrepareContextMenu(CMenu* menu);
  virtual void ApplySettings() {}
  virtual void OnViewVisible(BOOL /*visible*/) {}

  // ---- Navigation and state --------------------------------------------------------------------------------
  CPaneFrame* GetPaneFrame() const;
  int GetModeNo() const;
  CModeData* GetModeData(int mode) const;
  CModeData* GetCurModeData() const;
  std::string GetModeName() const;
  // The tab caption: the pane data's PaneName when not empty, else GetTitle (full).
  std::string GetCaption(BOOL full);
  std::string GetPaneName() const;
  BOOL IsReady() const { return m_bReady && !m_bClosing; }
  BOOL IsDataActive() const { return m_bDataActive; }
  BOOL IsRedrawPending() const { return m_bRedrawPending; }
  void SetRedrawPending(BOOL pending) { m_bRedrawPending = pending; }
  CMultiPageData* GetPageSet() const;
  BOOL IsPageLocked() const;
  BOOL IsFrameRotating() const;
  BOOL HasSiblingFrames() const;
  BOOL IsOnActivePage() const;
  BOOL IsVisiblePane() const;
  BOOL IsInActiveWorkspace() const;
  BOOL IsInPrintPreview() const;
  // Asks the pane data whether the pane takes the symbol (TRUE without pane data).
  BOOL AcceptSymbol(const std::string& symbol, int* out) const;
  // Marks the page document modified through the frame; 0 outside a frame.
  int SetModified(int level, BOOL updateTitle, BOOL force);
  void UpdateFrameTabs();
  void ActivateFrame();

  // ---- Links -----------------------------------------------------------------------------------------------
  // SYMBOL|LIST; an empty symbol gives an empty key, an empty list the symbol alone; with dropType5 a list of
  // type 5 adds nothing.
  static std::string MakeLinkKey(const std::string& symbol, const CListID* listId, BOOL dropType5);
  // The key of the pane's symbol and list; FALSE when the pane has no symbol.
  BOOL GetLinkKey(std::string& key);

  // Posts the mode wizard command to the frame when the frame's pane is unassigned and the frame is the active,
  // non-rotating frame of a non-rotating page set, once start-up is done; TRUE when it was posted.
  BOOL RequestModeWizard();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  BOOL m_bReady = FALSE;
  BOOL m_bRedrawPending = FALSE;
  BOOL m_bClosing = FALSE;
  BOOL m_bDataActive = FALSE;
};
