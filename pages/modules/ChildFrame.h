#pragma once
// CChildFrame: the frameless, always-maximised child frame that ties a document to a workspace of its main
// frame. It owns the document and its view, keeps the workspace it belongs to, makes that workspace current
// when it is activated, and writes the frame caption and the workspace tab's text from the document.

#include <memory>
#include <string>

#include "platform/ui/ChildFrame.h"

class CkvDoc;
class CkvView;
class IPageFrameHost;

class CChildFrame : public CMDIChildWnd {
  DECLARE_DYNAMIC(CChildFrame, CMDIChildWnd)
  CChildFrame();
  ~CChildFrame() override;

  // Makes the frame in the main frame's client area for the workspace, taking the document over; the frame
  // adds itself to the host's workspace children while it is created. FALSE leaves no window (the document
  // is gone with the object).
  BOOL Create(IPageFrameHost* host, int workspace, std::unique_ptr<CkvDoc> document, CMDIClientWnd* client);

  int GetWorkspace() const { return m_workspace; }
  // The frame's identifier: a number given when the frame is made, never given twice in a run; the main frame
  // keeps what it remembers per child frame (a trade view set's last tab) under it.
  int GetFrameId() const { return m_frameId; }
  BOOL IsActive() const { return m_active ? TRUE : FALSE; }
  CkvDoc* GetDocument() const { return m_doc.get(); }
  CkvView* GetActiveView() const { return m_view.get(); }
  IPageFrameHost* GetHost() const { return m_host; }

  // The frame always shows maximised, whatever the show command asks.
  void ActivateFrame(int showCommand = -1);
  // Runs the view's initial update (the document was opened again) and refreshes the caption.
  void InitialUpdateFrame();
  void OnUpdateFrameTitle() { UpdateTitle(FALSE); }
  // Writes the caption (the document title, a "*" per modified level, with withMode the active pane's mode
  // name) and, while the frame is active, the workspace tab's text (the bare title).
  void UpdateTitle(BOOL withMode);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated) override;

 private:
  // The view the host names for the workspace, else the page view; null when the named class cannot be made.
  std::unique_ptr<CkvView> MakeView() const;

  IPageFrameHost* m_host = nullptr;
  const int m_frameId;
  int m_workspace = -1;
  bool m_active = false;
  std::unique_ptr<CkvDoc> m_doc;
  std::unique_ptr<CkvView> m_view;
};
