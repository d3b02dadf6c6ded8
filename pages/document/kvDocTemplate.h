#pragma once
// How a main frame opens page addresses: each workspace has at most one child frame with one document, made
// the first time an address opens there and reused afterwards, so an open replaces the workspace's contents.

#include <string>

#include "platform/core/WinTypes.h"

class CkvDoc;
class CMultiPageData;
class IPageFrameHost;

class CkvDocTemplate {
 public:
  explicit CkvDocTemplate(IPageFrameHost* frame = nullptr) : m_frame(frame) {}

  void SetMainFrame(IPageFrameHost* frame) { m_frame = frame; }
  // The workspace whose child frame is being made; -1 outside a creation.
  int GetCreatingWorkspace() const { return m_workspace; }
  int GetUntitledCount() const { return m_untitledCount; }

  // The document that now shows the address, or null (the workspace as it was). Flags: kOpenNoRecent.
  CkvDoc* OpenInCurrentWorkspace(const std::string& address, int flags);
  // A negative workspace means the current one.
  CkvDoc* OpenInWorkspaceAndSwitch(const std::string& address, int workspace, int flags);
  CkvDoc* OpenInWorkspaceHidden(const std::string& address, int workspace, int flags);
  // A copy of the set as a new untitled page set in the current workspace.
  CkvDoc* NewFromPageSet(const CMultiPageData& pageSet);
  void SetDefaultTitle(CkvDoc& document);

 private:
  // An empty address makes a new page set.
  CkvDoc* CreateInWorkspace(const std::string& address, int workspace, BOOL visible);
  CkvDoc* ReuseDocument(const std::string& address, CkvDoc& document, int flags, BOOL visible);
  CkvDoc* OpenInWorkspace(const std::string& address, int workspace, int flags);

  IPageFrameHost* m_frame;
  int m_workspace = -1;
  int m_untitledCount = 0;
};
