#pragma once
// One page of a page set: its layout size and name, up to 32 frames each holding the tabbed panes of one split
// cell, the page rule that routes links and symbols, and the zoom, inherit and cross-line settings. Stored as
// a page element (Pages with its Index, or the root of the oldest files).

#include <array>
#include <memory>
#include <set>
#include <string>

#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Size.h"

class CLayout;
class IAttrSet;

class CPageData {
 public:
  CPageData();
  CPageData(const CPageData& other);
  CPageData& operator=(const CPageData&) = delete;
  virtual ~CPageData();

  BOOL Load(IAttrSet* element, BOOL fromSystemFile, int version);
  BOOL Save(IAttrSet* element, BOOL saveAsSystem);
  // The user lists the panes use, once per page (user saves only).
  BOOL WriteSymbolLists(IAttrSet* element);
  BOOL WriteTitleLists(IAttrSet* element);

  // ---- Building and editing ----------------------------------------------------------------------------------
  void SetFromLayout(const CLayout& layout);
  void AddPaneData(int index, std::unique_ptr<CPaneData> pane);
  BOOL InsertFrame(std::unique_ptr<CPaneData> pane);
  void RemoveFrame(int index);
  void RemovePaneData(int position);
  void InsertPaneData(int position, std::unique_ptr<CPaneData> pane);
  void MoveFrame(int target, const CPaneData* pane);
  int FindFrameOf(const CPaneData* pane) const;
  int FindFrameOfWindow(const CPaneFrame* frame) const;
  CPaneData* GetActivePaneData(int i) const;
  CMultiPaneDataSet* GetFrame(int i) const;
  CMultiPaneDataSet::PaneArray* GetPaneArray(int i) const;
  int GetFrameActivePane(int i) const;
  int CountPaneData() const;
  int FindFreeSyncID() const;
  void DissolveSingleLinks();
  BOOL IsEmptyPage() const;
  BOOL IsWarrantPage() const;
  DWORD ApplyShowCrossLine(DWORD flags) const { return (flags & ~0xFFu) | (m_showCrossLine ? 1u : 0u); }
  void ClearInit();

  // ---- Values ------------------------------------------------------------------------------------------------
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetContent() const { return m_content; }
  void SetContent(const std::string& content) { m_content = content; }
  const std::string& GetLinkAddrs() const { return m_linkAddrs; }
  void SetLinkAddrs(const std::string& text) { m_linkAddrs = text; }
  const std::string& GetWebLinkAddrs() const { return m_webLinkAddrs; }
  void SetWebLinkAddrs(const std::string& text) { m_webLinkAddrs = text; }
  const std::string& GetSplitData() const { return m_splitData; }
  void SetSplitData(const std::string& text) { m_splitData = text; }
  int GetVersion() const { return m_version; }
  void SetVersion(int version) { m_version = version; }
  int GetZoom() const { return m_zoom; }
  void SetZoom(int zoom) { m_zoom = zoom; }
  int GetInherit() const { return m_inherit; }
  void SetInherit(int inherit) { m_inherit = inherit; }
  const CSize& GetSize() const { return m_size; }
  void SetSize(const CSize& size) { m_size = size; }
  int GetActive() const { return m_active; }
  void SetActive(int active) { m_active = active; }
  int GetPaneCount() const { return m_paneCount; }
  BOOL GetShowCrossLine() const { return m_showCrossLine; }
  void SetShowCrossLine(BOOL show) { m_showCrossLine = show ? 1 : 0; }

  // The link list a page rule uses when its file has none.
  static std::string DefaultLinkAddrs();

 private:
  using PaneListWriter = BOOL (CPaneData::*)(IAttrSet*, std::set<std::string>*) const;
  BOOL WritePaneLists(IAttrSet* element, const char* childName, PaneListWriter write);

  BOOL LoadFrame(IAttrSet* paneElement, int index, int& version);

  CSize m_size;
  int m_paneCount = 0;
  int m_active = 0;
  std::array<std::unique_ptr<CMultiPaneDataSet>, kMaxFramesPerPage> m_frames;
  int m_zoom = 0;
  int m_inherit = 0;
  std::string m_name;
  std::string m_content;
  std::string m_linkAddrs;
  std::string m_splitData;
  std::string m_webLinkAddrs;
  int m_version = 0;
  unsigned char m_showCrossLine = 1;
};
