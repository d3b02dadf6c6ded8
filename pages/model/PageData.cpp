#include "pages/model/PageData.h"

#include <exception>
#include <set>

#include "config/SysParam.h"
#include "controls/Layout.h"
#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"
#include "pages/model/PageXmlNames.h"

namespace {

constexpr const char* kElemPageRule = "PageRule";
constexpr const char* kElemPane = "Pane";
constexpr const char* kElemModes = "Modes";
constexpr const char* kAttrSize = "Size";
constexpr const char* kAttrPaneNo = "PaneNo";
constexpr const char* kAttrZoom = "Zoom";
constexpr const char* kAttrInherit = "Inherit";
constexpr const char* kAttrShowCrossLine = "ShowCrossLine";
constexpr const char* kAttrContent = "Content";
constexpr const char* kAttrSplitData = "SplitData";
constexpr const char* kAttrLinkAddr = "LinkAddr";
constexpr const char* kAttrWLinkAddrs = "WLinkAddrs";
constexpr const char* kAttrModeNo = "ModeNo";
constexpr const char* kAttrMultiSync = "MultiSync";
constexpr const char* kAttrAssignTab = "AssignTab";
constexpr const char* kAttrShowModeTB = "ShowModeTB";
constexpr const char* kAttrRotateTime = "RotateTime";

// The four entries of the default link list.
constexpr const char* kDefaultLink0 = "[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=10";
constexpr const char* kDefaultLink1 = "[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=21";
constexpr const char* kDefaultLink2 = "[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=20";
constexpr const char* kDefaultLink3 = "ViVidoviv";
constexpr const char* kWarrantContent = "Warrant";

}  // namespace

std::string CPageData::DefaultLinkAddrs() {
  return StrFormat("%d_%s,%d_%s,%d_%s,%d_%s", 0, kDefaultLink0, 1, kDefaultLink1, 2, kDefaultLink2, 3,
                   kDefaultLink3);
}

CPageData::CPageData() = default;

CPageData::~CPageData() {
  // First frame first, the order a load made them in (an array's own destruction runs from its end): freeing a
  // page set of thousands of pages, far larger than the caches, then walks its memory forwards.
  for (auto& frame : m_frames) frame.reset();
}

CPageData::CPageData(const CPageData& other)
    : m_size(other.m_size),
      m_paneCount(other.m_paneCount),
      m_active(other.m_active),
      m_zoom(other.m_zoom),
      m_inherit(other.m_inherit),
      m_name(other.m_name),
      m_content(other.m_content),
      m_linkAddrs(other.m_linkAddrs),
      m_splitData(other.m_splitData),
      m_webLinkAddrs(other.m_webLinkAddrs),
      m_version(other.m_version),
      m_showCrossLine(other.m_showCrossLine) {
  for (size_t i = 0; i < m_frames.size(); ++i) {
    const CMultiPaneDataSet* source = other.m_frames[i].get();
    if (source == nullptr) continue;
    auto frame = std::make_unique<CMultiPaneDataSet>();
    for (const auto& pane : source->GetPanes())
      frame->GetPanes().push_back(pane ? std::make_unique<CPaneData>(*pane) : nullptr);
    frame->CopySettingsFrom(*source);
    m_frames[i] = std::move(frame);
  }
}

BOOL CPageData::Load(IAttrSet* element, BOOL fromSystemFile, int version) {
  (void)fromSystemFile;
  try {
    for (auto& frame : m_frames) frame.reset();
    IAttrSet* param = element != nullptr ? element->GetChild(kElemParam) : nullptr;
    if (param == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Load Param missing");
      return FALSE;
    }
    CAttrSetHelper helper(param);
    helper.GetAttr(kAttrSize, m_size);
    helper.GetAttr(kAttrActive, m_active);
    helper.GetAttr(kAttrPaneNo, m_paneCount);
    helper.GetOptionalAttr(kAttrZoom, m_zoom, 0);
    helper.GetOptionalAttr(kAttrInherit, m_inherit, 0);
    helper.GetOptionalAttr(kAttrName, m_name, "");
    // Pages loaded from a file always show the cross line, whatever the file says.
    m_showCrossLine = 1;

    m_content.clear();
    m_splitData.clear();
    m_linkAddrs.clear();
    m_webLinkAddrs.clear();
    if (IAttrSet* rule = element->GetChild(kElemPageRule)) {
      CAttrSetHelper ruleHelper(rule);
      ruleHelper.GetOptionalAttr(kAttrContent, m_content, "");
      ruleHelper.GetOptionalAttr(kAttrSplitData, m_splitData, "");
      // Made once: a set of many pages would format it twice a page.
      static const std::string defaultLinks = DefaultLinkAddrs();
      ruleHelper.GetOptionalAttr(kAttrLinkAddr, m_linkAddrs, defaultLinks);
      ruleHelper.GetOptionalAttr(kAttrWLinkAddrs, m_webLinkAddrs, defaultLinks);
    }

    if (m_size.cx < 1 || m_size.cy < 1 || m_paneCount < 1 || m_paneCount > kMaxFramesPerPage) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Load size %d x %d or pane count %d out of range", m_size.cx,
                m_size.cy, m_paneCount);
      return FALSE;
    }

    for (int i = 0; i < m_paneCount; ++i) {
      IAttrSet* paneElement = element->GetChild(kElemPane, kAttrIndex, i);
      if (paneElement == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Load Pane %d missing", i);
        return FALSE;
      }
      if (!LoadFrame(paneElement, i, version)) return FALSE;
    }
    m_version = version;
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CPageData::LoadFrame(IAttrSet* paneElement, int index, int& version) {
  CAttrSetHelper helper(paneElement);
  int showTab = -1;
  helper.GetOptionalAttr(kAttrShowTab, showTab, -1);
  if (version == kPageVersionShowTabUnmarked && paneElement->HasAttr(kAttrShowTab))
    version = kPageVersionShowTabMarked;
  int modeNo = -1;
  helper.GetOptionalAttr(kAttrModeNo, modeNo, -1);

  auto frame = std::make_unique<CMultiPaneDataSet>();
  if (!paneElement->HasAttr(kAttrModeNo)) {
    // The oldest form: the Pane element is itself the frame's one pane.
    auto pane = std::make_unique<CPaneData>();
    if (!pane->Load(paneElement, version)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Load old-form Pane %d does not load", index);
      return FALSE;
    }
    frame->GetPanes().push_back(std::move(pane));
    m_frames[index] = std::move(frame);
    return TRUE;
  }

  int active = 0;
  if (!paneElement->HasAttr(kAttrActive)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CPageData::Load Pane %d without Active dropped", index);
    return TRUE;
  }
  helper.GetAttr(kAttrModeNo, modeNo);
  helper.GetAttr(kAttrActive, active);
  auto exactlyOne = [&](const char* name) {
    int value = 0;
    helper.GetOptionalAttr(name, value, 0);
    return value == 1 ? TRUE : FALSE;
  };
  frame->SetActive(active);
  frame->SetMultiSync(exactlyOne(kAttrMultiSync));
  frame->SetAssignTab(exactlyOne(kAttrAssignTab));
  frame->SetRotate(exactlyOne(kAttrRotate));
  frame->SetShowModeTB(exactlyOne(kAttrShowModeTB));
  int rotateTime = kDefaultRotateSeconds;
  helper.GetOptionalAttr(kAttrRotateTime, rotateTime, kDefaultRotateSeconds);
  frame->SetRotateTime(rotateTime);
  frame->SetShowTab(modeNo >= 2 || showTab == 1 ? TRUE : FALSE);
  for (const auto& [k, modes] : helper.GetIndexedChildren(kElemModes, kAttrIndex, modeNo)) {
    auto pane = std::make_unique<CPaneData>();
    if (!pane->Load(modes, version)) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CPageData::Load Pane %d Modes %d skipped", index, k);
      continue;
    }
    frame->GetPanes().push_back(std::move(pane));
  }
  if (frame->GetPanes().empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CPageData::Load Pane %d has no pane and is dropped", index);
    return TRUE;
  }
  m_frames[index] = std::move(frame);
  return TRUE;
}

BOOL CPageData::Save(IAttrSet* element, BOOL saveAsSystem) {
  try {
    IAttrSet* param = element != nullptr ? element->GetChild(kElemParam) : nullptr;
    if (param == nullptr) throw CAttrSetError("Param cannot be made");
    CAttrSetHelper helper(param);
    helper.SetAttr(kAttrSize, m_size);
    helper.SetAttr(kAttrActive, m_active);
    helper.SetAttr(kAttrPaneNo, m_paneCount);
    helper.SetAttr(kAttrZoom, m_zoom);
    helper.SetAttr(kAttrInherit, m_inherit);
    if (!m_name.empty()) helper.SetAttr(kAttrName, m_name);
    helper.SetAttr(kAttrShowCrossLine, static_cast<int>(m_showCrossLine));

    if (saveAsSystem)
      for (auto& frame : m_frames)
        if (frame)
          for (auto& pane : frame->GetPanes())
            if (pane) pane->ApplyPageSettings();

    IAttrSet* rule = element->GetChild(kElemPageRule);
    if (rule == nullptr) throw CAttrSetError("PageRule cannot be made");
    CAttrSetHelper ruleHelper(rule);
    if (!m_content.empty()) ruleHelper.SetAttr(kAttrContent, m_content);
    if (!m_splitData.empty()) ruleHelper.SetAttr(kAttrSplitData, m_splitData);
    if (!m_webLinkAddrs.empty()) ruleHelper.SetAttr(kAttrWLinkAddrs, m_webLinkAddrs);

    for (int i = 0; i < m_paneCount; ++i) {
      CMultiPaneDataSet* frame = i < kMaxFramesPerPage ? m_frames[i].get() : nullptr;
      if (frame == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Save frame %d missing", i);
        return FALSE;
      }
      IAttrSet* paneElement = element->GetChild(kElemPane, kAttrIndex, i);
      if (paneElement == nullptr) throw CAttrSetError("Pane cannot be made");
      if (frame->GetPanes().empty()) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Save frame %d has no pane", i);
        return FALSE;
      }
      CAttrSetHelper paneHelper(paneElement);
      paneHelper.SetAttr(kAttrModeNo, frame->GetPaneCount());
      paneHelper.SetAttr(kAttrActive, frame->GetActive());
      if (frame->GetMultiSync()) paneHelper.SetAttr(kAttrMultiSync, frame->GetMultiSync());
      if (frame->GetAssignTab()) paneHelper.SetAttr(kAttrAssignTab, frame->GetAssignTab());
      if (frame->GetShowTab()) paneHelper.SetAttr(kAttrShowTab, frame->GetShowTab());
      if (frame->GetRotate()) paneHelper.SetAttr(kAttrRotate, frame->GetRotate());
      if (frame->GetShowModeTB()) paneHelper.SetAttr(kAttrShowModeTB, frame->GetShowModeTB());
      paneHelper.SetAttr(kAttrRotateTime, frame->GetRotateTime());
      const CIndexedChildren existing =
          paneHelper.GetIndexedChildren(kElemModes, kAttrIndex, frame->GetPaneCount());
      for (int k = 0; k < frame->GetPaneCount(); ++k) {
        CPaneData* pane = frame->GetPane(k);
        IAttrSet* modes = paneHelper.FoundOrAppendedChild(existing, kElemModes, kAttrIndex, k);
        if (pane == nullptr || modes == nullptr || !pane->Save(modes, kPageVersionNewest)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Save frame %d pane %d fails", i, k);
          return FALSE;
        }
      }
    }
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageData::Save %s", error.what());
    return FALSE;
  }
}

BOOL CPageData::WriteSymbolLists(IAttrSet* element) {
  return WritePaneLists(element, kElemSymbolList, &CPaneData::WriteSymbolList);
}

BOOL CPageData::WriteTitleLists(IAttrSet* element) {
  return WritePaneLists(element, kElemTitleList, &CPaneData::WriteTitleList);
}

// Each pane writes its list into a child of its own, marked with its position in its frame; a list that several
// panes share is written once. Positions repeat across frames, so the child is always a new one: reusing the
// child of an equal position would let a later frame's list overwrite an earlier one's.
BOOL CPageData::WritePaneLists(IAttrSet* element, const char* childName, PaneListWriter write) {
  if (element == nullptr) return FALSE;
  std::set<std::string> written;
  for (int i = 0; i < m_paneCount && i < kMaxFramesPerPage; ++i) {
    if (!m_frames[i]) continue;
    for (int k = 0; k < m_frames[i]->GetPaneCount(); ++k) {
      CPaneData* pane = m_frames[i]->GetPane(k);
      if (pane == nullptr) continue;
      IAttrSet* list = element->AppendChild(childName);
      if (list == nullptr) return FALSE;
      list->SetAttrText(kAttrIndex, std::to_string(k));
      if (!(pane->*write)(list, &written)) return FALSE;
    }
  }
  return TRUE;
}

// ---- Building and editing --------------------------------------------------------------------------------------

void CPageData::SetFromLayout(const CLayout& layout) {
  for (auto& frame : m_frames) frame.reset();
  m_paneCount = 0;
  m_active = 0;
  m_size = layout.GetSize();
  for (int i = 0; i < layout.GetAreaCount() && i < kMaxFramesPerPage; ++i) {
    auto pane = std::make_unique<CPaneData>();
    pane->SetRect(layout.GetArea(i));
    InsertFrame(std::move(pane));
  }
}

void CPageData::AddPaneData(int index, std::unique_ptr<CPaneData> pane) {
  if (index == -1) {
    // After the last frame, not into a hole a failed load left.
    index = 0;
    for (int i = 0; i < kMaxFramesPerPage; ++i)
      if (m_frames[i]) index = i + 1;
  }
  if (index < 0 || index >= kMaxFramesPerPage) return;
  if (!m_frames[index]) {
    auto frame = std::make_unique<CMultiPaneDataSet>();
    frame->GetPanes().resize(1);
    frame->SetShowTab(g_pSysParam != nullptr ? g_pSysParam->GetSingleTab() : FALSE);
    m_frames[index] = std::move(frame);
  }
  CMultiPaneDataSet& frame = *m_frames[index];
  int position = frame.GetActive();
  if (position < 0 || position >= frame.GetPaneCount()) return;
  frame.GetPanes()[position] = std::move(pane);
}

BOOL CPageData::InsertFrame(std::unique_ptr<CPaneData> pane) {
  int used = 0;
  for (const auto& frame : m_frames)
    if (frame) ++used;
  if (used >= kMaxFramesPerPage) return FALSE;
  AddPaneData(-1, std::move(pane));
  ++m_paneCount;
  return TRUE;
}

void CPageData::RemoveFrame(int index) {
  if (index < 0 || index >= kMaxFramesPerPage) return;
  for (int i = index; i + 1 < kMaxFramesPerPage; ++i) m_frames[i] = std::move(m_frames[i + 1]);
  m_frames[kMaxFramesPerPage - 1].reset();
  if (m_paneCount > 0) --m_paneCount;
  if (m_active >= m_paneCount) m_active = 0;
}

void CPageData::RemovePaneData(int position) {
  CMultiPaneDataSet* frame = GetFrame(m_active);
  if (frame == nullptr || position < 0 || position >= frame->GetPaneCount()) return;
  frame->GetPanes().erase(frame->GetPanes().begin() + position);
}

void CPageData::InsertPaneData(int position, std::unique_ptr<CPaneData> pane) {
  CMultiPaneDataSet* frame = GetFrame(m_active);
  if (frame == nullptr || position < 0 || position > frame->GetPaneCount()) return;
  frame->GetPanes().insert(frame->GetPanes().begin() + position, std::move(pane));
}

void CPageData::MoveFrame(int target, const CPaneData* pane) {
  if (target < 0 || target >= kMaxFramesPerPage) return;
  int from = FindFrameOf(pane);
  if (from < 0) return;
  std::swap(m_frames[from], m_frames[target]);
}

int CPageData::FindFrameOf(const CPaneData* pane) const {
  if (pane == nullptr) return -1;
  for (int i = 0; i < kMaxFramesPerPage; ++i)
    if (m_frames[i])
      for (const auto& held : m_frames[i]->GetPanes())
        if (held.get() == pane) return i;
  return -1;
}

int CPageData::FindFrameOfWindow(const CPaneFrame* window) const {
  if (window == nullptr) return -1;
  for (int i = 0; i < kMaxFramesPerPage; ++i)
    if (m_frames[i] && m_frames[i]->GetFrameWnd() == window) return i;
  return -1;
}

CMultiPaneDataSet* CPageData::GetFrame(int i) const {
  if (i < 0 || i >= kMaxFramesPerPage) return nullptr;
  return m_frames[i].get();
}

CMultiPaneDataSet::PaneArray* CPageData::GetPaneArray(int i) const {
  CMultiPaneDataSet* frame = GetFrame(i);
  return frame != nullptr ? &frame->GetPanes() : nullptr;
}

int CPageData::GetFrameActivePane(int i) const {
  CMultiPaneDataSet* frame = GetFrame(i);
  return frame != nullptr ? frame->GetActive() : -1;
}

CPaneData* CPageData::GetActivePaneData(int i) const {
  CMultiPaneDataSet* frame = GetFrame(i);
  return frame != nullptr ? frame->GetPane(frame->GetActive()) : nullptr;
}

int CPageData::CountPaneData() const {
  int count = 0;
  for (const auto& frame : m_frames)
    if (frame)
      for (const auto& pane : frame->GetPanes())
        if (pane) ++count;
  return count;
}

int CPageData::FindFreeSyncID() const {
  bool used[kMaxLinkGroup + 1] = {};
  for (int i = 0; i < kMaxFramesPerPage; ++i) {
    CPaneData* pane = GetActivePaneData(i);
    if (pane != nullptr && pane->GetSyncID() >= 0 && pane->GetSyncID() <= kMaxLinkGroup) used[pane->GetSyncID()] = true;
  }
  for (int group = 0; group <= kMaxLinkGroup; ++group)
    if (!used[group]) return group;
  return kNoLinkGroup;
}

void CPageData::DissolveSingleLinks() {
  int members[kMaxLinkGroup + 1] = {};
  for (int i = 0; i < kMaxFramesPerPage; ++i) {
    CPaneData* pane = GetActivePaneData(i);
    if (pane != nullptr && pane->GetSyncID() >= 0 && pane->GetSyncID() <= kMaxLinkGroup) ++members[pane->GetSyncID()];
  }
  // Membership counts the frames' active tabs, but the link dialog gives a group to every tab of a frame, so a
  // dissolved group is taken off every tab that carries it; otherwise switching tabs brings the lone group back.
  for (const auto& frame : m_frames)
    if (frame)
      for (const auto& pane : frame->GetPanes())
        if (pane && pane->GetSyncID() >= 0 && pane->GetSyncID() <= kMaxLinkGroup && members[pane->GetSyncID()] == 1)
          pane->SetSyncID(kNoLinkGroup);
}

BOOL CPageData::IsEmptyPage() const {
  int frames = 0;
  for (const auto& frame : m_frames)
    if (frame) ++frames;
  if (frames > 1) return FALSE;
  for (const auto& frame : m_frames)
    if (frame)
      for (const auto& pane : frame->GetPanes())
        if (pane && pane->GetModeNo() != PM_NONE) return FALSE;
  return TRUE;
}

BOOL CPageData::IsWarrantPage() const {
  // "Warrant_HK" contains "Warrant", so one search covers both rules.
  return m_content.find(kWarrantContent) != std::string::npos ? TRUE : FALSE;
}

void CPageData::ClearInit() {
  for (int i = 0; i < kMaxFramesPerPage; ++i)
    if (CPaneData* pane = GetActivePaneData(i)) pane->ClearInit();
}
