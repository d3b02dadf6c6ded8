#pragma once
// The document of a main-frame workspace: opened from a page address (a page set in a page file, the system
// resource store or the temporary page store; a web page; a module window), it owns the page set, writes page,
// layout and link files, and decides when the user is asked to save.

#include <functional>
#include <memory>
#include <string>

#include "pages/document/NavMgr.h"
#include "platform/core/WinTypes.h"
#include "util/PageURL.h"

class CChildFrame;
class CLayout;
class CMultiPageData;
class CPageData;
class IAttrSet;
class IPageFrameHost;

namespace pugi {
class xml_document;
}  // namespace pugi

// What documents need of the application, handed down at start-up; each has a neutral default.
struct PageDocServices {
  // kv.ini [App] EditSystemPage: pages with a page rule may be edited and saved.
  std::function<BOOL()> isEditSystemPage;
  // The title the menu configuration gives an address; FALSE when it gives none.
  std::function<BOOL(const std::string& address, std::string& title)> menuTitle;
  // Whether the user is logged in (web pages need it outside the special workspaces).
  std::function<BOOL()> isLoggedIn;
};

class CkvDoc {
 public:
  CkvDoc();
  CkvDoc(const CkvDoc&) = delete;
  CkvDoc& operator=(const CkvDoc&) = delete;
  virtual ~CkvDoc();

  static void SetServices(PageDocServices services);

  // The main frame that shows the document and the workspace it belongs to (set by the template).
  void SetFrameHost(IPageFrameHost* host) { m_host = host; }
  IPageFrameHost* GetMDIFrame() const { return m_host; }
  void SetWorkspace(int workspace) { m_workspace = workspace; }
  int GetWorkspace() const { return m_workspace; }
  // The child frame that shows the document, set while that frame owns it; null without one.
  void SetChildFrame(CChildFrame* frame) { m_childFrame = frame; }
  CChildFrame* GetChildFrame() const { return m_childFrame; }

  // ---- The document's life ------------------------------------------------------------------------------
  // Opens an address into this document; FALSE (error recorded) leaves page set and address as they were.
  virtual BOOL OnOpenDocument(const std::string& address);
  // A new untitled page set of one page built from the default layout.
  virtual BOOL OnNewDocument();
  // Writes the page file to path (page documents only); FALSE with the error recorded, the old file kept.
  virtual BOOL OnSaveDocument(const std::string& path);
  // Asked before the document closes or is replaced: FALSE stops that.
  virtual BOOL SaveModified();
  // With addToRecent: the title is brought up to date and the document enters the recent-file list.
  virtual void SetPathName(const std::string& path, BOOL addToRecent);
  virtual void DeleteContents();
  // An empty path asks the main frame for one (and whether to save as a system page set).
  BOOL DoSave(const std::string& path, BOOL replace);
  BOOL DoFileSave();

  virtual BOOL SaveToTempStore(const std::string& key);
  virtual BOOL LeaveCurrentRecord();
  virtual BOOL SaveToTempStoreWaiting(const std::string& key);

  // ---- What the document holds --------------------------------------------------------------------------
  CMultiPageData* GetMultiPageData() const { return m_pageSet.get(); }
  CPageData* GetActivePageData() const;
  CPageURL GetPageURL() const { return m_url; }
  // The history gives a document re-opened from a saved state the address it was saved from.
  void SetPageURL(const CPageURL& url) { m_url = url; }
  const std::string& GetTarget() const { return m_url.GetTarget(); }
  const std::string& GetParam() const { return m_url.GetQuery(); }
  const std::string& GetWebAddress() const { return m_webAddress; }
  int GetModule() const { return m_module; }
  const std::string& GetTitle() const { return m_title; }
  void SetTitle(const std::string& title) { m_title = title; }
  CNavMgr& GetNavMgr() { return m_nav; }
  int GetModifiedLevel() const { return m_modifiedLevel; }

  // ---- Kinds --------------------------------------------------------------------------------------------
  BOOL IsPageDocument() const { return m_url.GetSchemeIndex() == kSchemePage; }
  BOOL IsWebDocument() const;
  BOOL IsF10Document() const { return m_url.GetSchemeIndex() == kSchemeHttpF10; }
  BOOL IsUntitledPage() const { return IsPageDocument() && m_url.GetTarget().empty(); }
  BOOL IsNullModule() const;
  BOOL IsSystemPageSet() const;
  BOOL IsHelp() const { return m_help; }
  void SetHelp(BYTE help) { m_help = help != 0; }
  BOOL CanEditPage() const;
  BOOL CanSave() const;

  // ---- Changes and saving -------------------------------------------------------------------------------
  // Raises the modified level (or sets it with force); 0 clears it. Nothing without a page set or active page.
  void SetModifiedLevel(int level, BOOL updateFrames, BOOL force);
  void AutoSave();
  BOOL SaveToSystemStore();
  BOOL ExportLayout(const std::string& path);
  BOOL WriteLinkFile(const std::string& path);
  // Saves a copy to path and changes nothing of the document: a page set's page file, for other documents a
  // link file of their address. FALSE with nothing to copy or when the file cannot be written.
  BOOL SaveCopy(const std::string& path);
  void ReplacePageSet(const CMultiPageData& pageSet);
  void EnsureHistoryRecord();
  void ResetWorkspacePage(BOOL clearHistory, BOOL autoSaveFirst);
  // Runs a document command (save, save as, export layout, back and forward, reset the workspace page); FALSE
  // when the command is not the document's.
  BOOL OnCommand(UINT id);
  // Whether a document command is enabled.
  BOOL IsCommandEnabled(UINT id) const;

  // ---- Titles -------------------------------------------------------------------------------------------
  void UpdateTitle();
  void SetUntitledTitle();
  void SetTitleAndHistory(const std::string& title);
  BOOL AddToHistoryAndRecent();
  BOOL AddToRecentList();
  // The next untitled title; one counter for every document, 1 to 9999 and round again.
  static std::string NextUntitledTitle();

  // ---- Files --------------------------------------------------------------------------------------------
  // The page file text of a page set as it is saved: the XML header, the root Page, a line feed, in the
  // code page the header names.
  static BOOL WritePageSetText(CMultiPageData& pageSet, std::string& text);
  static BOOL LoadPageSet(IAttrSet* root, CMultiPageData& pageSet, BOOL fromSystemFile);
  static BOOL LoadLayoutFile(const std::string& path, CLayout& layout);
  static BOOL LoadLayoutSystemFile(const std::string& name, CLayout& layout);
  // Reads a Link root; FALSE for another version, no Param or Url, or an address that does not parse.
  static BOOL ReadLinkElement(const pugi::xml_document& doc, std::string& address);

  // ---- Helpers ------------------------------------------------------------------------------------------
  // The view-window class of a module number (empty: none).
  static std::string GetModuleClass(int module);
  static BOOL IsValidModule(int module);
  // Whether the module's view window can be made: its class is one the start-up registered with a factory.
  // A module without one would open as an empty view.
  static BOOL HasModuleWindow(int module);
  // Copies the address; with add the help marker is appended when missing, else removed. Whether it held it.
  static BOOL ApplyHelpMarker(const std::string& in, std::string& out, BOOL add);
  // The value after key in the first ';' part of text that holds it; that part leaves the text.
  static std::string ExtractLinkValue(std::string& text, const std::string& key);
  // The name of a system-store file a page path names ("[VESKA.RCFILE]\name"), else empty.
  static std::string GetSystemFileName(const std::string& path);
  // The tool tip of a page command: for 5062 the state is whether the active pane is linked, for 5063 whether
  // the active split has a zoomed frame, for 5064 the page window's third state; 5073 has one text. ANSI tips
  // are cut to 80 bytes of the code page, wide ones to 80 characters. Empty for other commands.
  static std::string GetToolTipText(UINT id, BOOL state, BOOL wide);
  static std::string BlankPageAddress();
  static std::string NullModuleAddress();
  // Reads the page set an address names into `loaded` (an empty set for no target); FALSE with the error
  // recorded. The page window's insert command reads other files with it.
  BOOL OpenPageSet(CPageURL& url, std::unique_ptr<CMultiPageData>& loaded);

 private:
  BOOL AskToSave();
  static BOOL WriteXmlFile(const std::string& path, const pugi::xml_document& doc, DWORD writeError);
  // The layout of the active page: its size and, for each frame, the rectangle of its active pane.
  BOOL MakeLayout(CLayout& layout) const;

  CNavMgr m_nav;
  CPageURL m_url;
  int m_modifiedLevel = 0;
  std::unique_ptr<CMultiPageData> m_pageSet;
  std::unique_ptr<CMultiPageData> m_previousSet;
  std::string m_webAddress;
  int m_module = 0;
  bool m_help = false;
  std::string m_title;
  IPageFrameHost* m_host = nullptr;
  CChildFrame* m_childFrame = nullptr;
  int m_workspace = -1;
};
