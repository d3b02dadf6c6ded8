#pragma once
// What page documents and their template need of the main frame that shows them. The main frame sits above the
// page model, so it implements this interface and hands itself to its template; every answer has the neutral
// default of a frame that has no workspaces and asks the user nothing, so a document also works on its own.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CChildFrame;
class CkvDoc;
class CRecentFileMgr;

class IPageFrameHost {
 public:
  virtual ~IPageFrameHost() = default;

  // The width in pixels of the frame's window (system pages sized for the screen are chosen by it).
  virtual int GetFrameWidth() const { return 0; }
  // Starts or stops the status-bar animation; documents stop it when they open or start a page set.
  virtual void PlayStatusAnimation(BOOL /*play*/) {}
  // Tells the trade bar whether the trade-view module is now shown.
  virtual void ShowTradeView(BOOL /*shown*/) {}
  // Hides (FALSE) the menu bar, control bars and tool bars for the print preview, or shows them again.
  virtual void ShowBars(BOOL /*show*/) {}

  // Workspaces: the current one (-1 when none), activating one before a question about its page, whether one
  // has a child frame and the document it shows, and showing a workspace's child frame (which can fail).
  virtual int GetCurWorkspace() const { return -1; }
  virtual void ActivateWorkspace(int /*workspace*/) {}
  virtual CkvDoc* GetWorkspaceDocument(int /*workspace*/) const { return nullptr; }
  virtual BOOL SwitchWorkspace(int /*workspace*/) { return FALSE; }
  // Makes the child frame of a workspace, which owns the document from then on; FALSE (the document gone)
  // when the frame cannot be made.
  virtual BOOL CreateWorkspaceFrame(int /*workspace*/, std::unique_ptr<CkvDoc> /*document*/) { return FALSE; }
  // The run-time class name of the view a workspace's child frame shows its document in (registered at
  // start-up, a CkvView); empty: the page view itself.
  virtual std::string GetWorkspaceViewClass(int /*workspace*/) const { return std::string(); }
  // Destroys the child frame of a workspace with its document (after a failed first open).
  virtual void DestroyWorkspaceFrame(int /*workspace*/) {}
  // Shows the document's frame, made visible or not, and runs the view's initial update.
  virtual void InitialUpdateFrame(CkvDoc* /*document*/, BOOL /*visible*/) {}
  // Refreshes the titles of the frames that show the document.
  virtual void UpdateFrameTitles(CkvDoc* /*document*/) {}

  // The page-save question: the path (in: the default) and whether to save as a system page set; FALSE when
  // cancelled. The layout-export question: the layout file's path. The frame asks them with its dialogs; a host
  // without dialogs counts them as cancelled.
  virtual BOOL AskPageSavePath(std::string& /*path*/, BOOL& /*saveAsSystem*/) { return FALSE; }
  virtual BOOL AskLayoutExportPath(std::string& /*path*/) { return FALSE; }
  // Shows message `id` formatted with the text, followed by the last recorded error.
  virtual void ShowError(UINT /*id*/, const std::string& /*text*/) {}

  // The frame's recent-file manager (null: none).
  virtual CRecentFileMgr* GetRecentFileMgr() { return nullptr; }
  // The default page address of a workspace (empty: none), the module page of the module workspace, and
  // opening an address in the frame; used when a workspace's page is reset.
  virtual std::string GetWorkspaceHomeAddress(int /*workspace*/) const { return std::string(); }
  virtual std::string ResetModuleName() { return std::string(); }
  virtual CkvDoc* OpenPageURL(const std::string& /*address*/) { return nullptr; }

  // The child frames of the workspaces: a child frame adds itself when it is created and leaves when it is
  // destroyed; the one being activated makes its workspace the current one (-1 when the current one loses it).
  virtual void AddWorkspaceChild(CChildFrame* /*child*/) {}
  virtual void RemoveChild(CChildFrame* /*child*/) {}
  virtual void SetCurWorkspace(int /*workspace*/) {}
  // The text of the status bar's selected workspace tab, when that tab shows page documents (kind 1).
  virtual void SetSelectedPageTabText(const std::string& /*text*/) {}
  // The portal's content address: a document whose address holds it leaves the tab text alone (empty: none).
  virtual std::string GetPortalContentAddress() const { return std::string(); }
  // The frame shows neither caption nor bars.
  virtual BOOL IsBareFullScreen() const { return FALSE; }
  // The view resized: the frame lays its docked bars out again.
  virtual void OnViewResized() {}
};

// The page-frame host a window belongs to: its top-level ancestor when that implements IPageFrameHost.
class CWnd;
IPageFrameHost* GetPageFrameHost(const CWnd* wnd);
