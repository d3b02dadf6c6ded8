/*
 * Turns an address or a page set into the document a workspace shows. The open calls end in
 * CreateInWorkspace, when the frame has no document for that workspace, or in ReuseDocument, when
 * it has one. Both load the document first and call InitialUpdateFrame last, so the view is
 * updated from what was loaded.
 */
#include "pages/document/kvDocTemplate.h"

#include <memory>

#include "pages/document/DocumentConstants.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"

CkvDoc* CkvDocTemplate::CreateInWorkspace(const std::string& address, int workspace, BOOL visible) {
  if (m_frame == nullptr) return nullptr;
  // The frame takes ownership through the move below; the raw pointer serves the rest of the
  // method and is dead once DestroyWorkspaceFrame has run.
  auto owned = std::make_unique<CkvDoc>();
  CkvDoc* document = owned.get();
  document->SetFrameHost(m_frame);
  document->SetWorkspace(workspace);
  // Set only around the frame's creation, so GetCreatingWorkspace answers code that runs inside
  // that call; it goes back to -1 on failure too.
  m_workspace = workspace;
  const BOOL made = m_frame->CreateWorkspaceFrame(workspace, std::move(owned));
  m_workspace = -1;
  if (!made) return nullptr;
  if (!address.empty()) {
    if (!document->OnOpenDocument(address)) {
      // Takes the new frame down again, so the next open finds no document here and starts from
      // creation.
      m_frame->DestroyWorkspaceFrame(workspace);
      return nullptr;
    }
    document->SetPathName(address, TRUE);
  } else {
    SetDefaultTitle(*document);
    if (!document->OnNewDocument()) {
      m_frame->DestroyWorkspaceFrame(workspace);
      return nullptr;
    }
    ++m_untitledCount;
  }
  m_frame->InitialUpdateFrame(document, visible);
  return document;
}

CkvDoc* CkvDocTemplate::ReuseDocument(const std::string& address, CkvDoc& document, int flags, BOOL visible) {
  // Must come before the load, while the document still holds the page being left; a hidden open
  // skips it.
  if (visible) document.LeaveCurrentRecord();
  // The bare page scheme starts a new page set instead of opening an empty address.
  if (!address.empty() && address != CkvDoc::BlankPageAddress()) {
    if (!document.OnOpenDocument(address)) return nullptr;
    document.SetPathName(address, (flags & kOpenNoRecent) == 0);
  } else if (!document.OnNewDocument()) {
    return nullptr;
  }
  if (m_frame != nullptr) m_frame->InitialUpdateFrame(&document, visible);
  return &document;
}

CkvDoc* CkvDocTemplate::OpenInWorkspace(const std::string& address, int workspace, int flags) {
  if (m_frame == nullptr || workspace < 0) return nullptr;
  CkvDoc* document = m_frame->GetWorkspaceDocument(workspace);
  if (document == nullptr) return CreateInWorkspace(address, workspace, TRUE);
  // Switching comes first: if it fails, the document has not been touched.
  if (!m_frame->SwitchWorkspace(workspace)) return nullptr;
  return ReuseDocument(address, *document, flags, TRUE);
}

CkvDoc* CkvDocTemplate::OpenInCurrentWorkspace(const std::string& address, int flags) {
  return m_frame == nullptr ? nullptr : OpenInWorkspace(address, m_frame->GetCurWorkspace(), flags);
}

CkvDoc* CkvDocTemplate::OpenInWorkspaceAndSwitch(const std::string& address, int workspace, int flags) {
  if (m_frame == nullptr) return nullptr;
  return OpenInWorkspace(address, workspace < 0 ? m_frame->GetCurWorkspace() : workspace, flags);
}

CkvDoc* CkvDocTemplate::OpenInWorkspaceHidden(const std::string& address, int workspace, int flags) {
  if (m_frame == nullptr) return nullptr;
  if (workspace < 0) workspace = m_frame->GetCurWorkspace();
  if (workspace < 0) return nullptr;
  CkvDoc* document = m_frame->GetWorkspaceDocument(workspace);
  if (document == nullptr) return CreateInWorkspace(address, workspace, TRUE);
  return ReuseDocument(address, *document, flags, FALSE);
}

// Makes no frame: the current workspace must already have a document, whose page set is replaced.
CkvDoc* CkvDocTemplate::NewFromPageSet(const CMultiPageData& pageSet) {
  if (m_frame == nullptr) return nullptr;
  const int workspace = m_frame->GetCurWorkspace();
  CkvDoc* document = workspace >= 0 ? m_frame->GetWorkspaceDocument(workspace) : nullptr;
  if (document == nullptr || !m_frame->SwitchWorkspace(workspace)) return nullptr;
  document->LeaveCurrentRecord();
  SetDefaultTitle(*document);
  document->ReplacePageSet(pageSet);
  m_frame->InitialUpdateFrame(document, TRUE);
  return document;
}

void CkvDocTemplate::SetDefaultTitle(CkvDoc& document) {
  document.SetTitle(CkvDoc::NextUntitledTitle());
  document.SetModifiedLevel(0, TRUE, FALSE);
}
