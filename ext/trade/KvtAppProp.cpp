#include "ext/trade/KvtAppProp.h"

#include "ext/base/KVLog.h"
#include "ext/trade/LayoutBuilder.h"

CKvtAppProp::CKvtAppProp(BOOL loading) : CXTPPropExchangeXMLNode(loading, kRootSection) {}

BOOL CKvtAppProp::InitAppData(int supportMask, const std::string& tsid) {
  return InitAppDataFromText(supportMask, tsid, CLayoutBuilder::GetLayoutXML(tsid));
}

BOOL CKvtAppProp::InitAppDataFromText(int supportMask, const std::string& tsid, const std::string& layoutXml) {
  CKvtAppProp built(TRUE);
  if (layoutXml.empty() || !built.LoadFromString(layoutXml)) {
    KVLogLine("TS", KVLOG_FAILURE, "CKvtAppProp::InitAppData: no readable layout for %s", tsid.c_str());
    return FALSE;
  }
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = built.GetGroupDocs();
  if (!groups->OnBeforeExchange()) {
    KVLogLine("TS", KVLOG_FAILURE, "CKvtAppProp::InitAppData: the layout of %s has no %s", tsid.c_str(),
              kGroupDocsSection);
    return FALSE;
  }
  int support = 0;
  for (auto& group : groups->GetSections(kGroupDocSection)) {
    int type = 0;
    PX_Int(group.get(), "type", type, 0);
    if ((type & supportMask) == 0) {
      group->RemoveSelf();
      continue;
    }
    support |= type & supportMask;
  }
  if (!LoadFromString(built.GetXML())) return FALSE;
  m_layoutType = supportMask;
  m_supportTrade = support;
  m_tsid = tsid;
  return TRUE;
}

std::unique_ptr<CXTPPropExchangeXMLNode> CKvtAppProp::GetGroupDocs() const {
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = GetSection(kGroupDocsSection);
  groups->OnBeforeExchange();
  return groups;
}

std::unique_ptr<CXTPPropExchangeXMLNode> CKvtAppProp::FindGroupDoc(int id, BOOL loading) const {
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = GetGroupDocs();
  groups->SetLoading(TRUE);
  for (auto& group : groups->GetSections(kGroupDocSection)) {
    int groupId = 0;
    PX_Int(group.get(), "ID", groupId, 0);
    if (groupId == id) {
      group->SetLoading(loading);
      return std::move(group);
    }
  }
  return nullptr;
}

BOOL CKvtAppProp::ApplyHomeGroup(const std::string& homeXml) {
  if (homeXml.empty()) return TRUE;
  SetLoading(FALSE);
  CXTPPropExchangeXMLNode home(FALSE, kGroupDocSection);
  if (!home.LoadFromString(homeXml)) {
    KVLogLine("TS", KVLOG_FAILURE, "CKvtAppProp::ApplyHomeGroup: the home layout of %s is no group", m_tsid.c_str());
    return FALSE;
  }
  int id = kHomeGroupId;
  PX_Int(&home, "ID", id);
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = GetGroupDocs();
  if (!groups->PutSection(home)) return FALSE;
  home.SetLoading(TRUE);
  int defaultHome = 1;
  PX_Int(&home, "DefaultHome", defaultHome, 1);
  if (defaultHome != 0) {
    int initDoc = kHomeGroupId;
    PX_Int(groups.get(), "InitDoc", initDoc);
  }
  return TRUE;
}

std::string CKvtAppProp::GetGroupXML(int id) const {
  std::unique_ptr<CXTPPropExchangeXMLNode> group = FindGroupDoc(id, TRUE);
  if (!group) return std::string();
  return std::string("<") + kRootSection + ">" + group->GetXML() + "</" + kRootSection + ">";
}
