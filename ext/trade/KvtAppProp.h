#pragma once
// The trade layout document of one trade service: the live copy of the service's layout for the business mask
// it was built for, standing on its "GroupDocs" element. The trade containers save their views' state into it
// and the group records are refreshed from it.

#include <string>

#include "ext/base/PropExchangeXMLNode.h"

class CKvtAppProp : public CXTPPropExchangeXMLNode {
 public:
  // The document node reads as the "YVConfig" root; its "GroupDocs" section is what the containers use.
  explicit CKvtAppProp(BOOL loading);

  // Builds the document from the service's layout (CLayoutBuilder::GetLayoutXML). FALSE when the service has
  // no layout, it does not parse or it has no "GroupDocs" section.
  BOOL InitAppData(int supportMask, const std::string& tsid);
  // The same from a layout text: groups whose "type" shares no bit with the mask are left out.
  BOOL InitAppDataFromText(int supportMask, const std::string& tsid, const std::string& layoutXml);

  // The support mask the document was built for.
  int GetLayoutType() const { return m_layoutType; }
  // The business mask of the layout: the types of the groups it kept.
  int GetSupportTrade() const { return m_supportTrade; }
  const std::string& GetTSID() const { return m_tsid; }

  // The "GroupDocs" section in the document's current direction (the section missing when not built).
  std::unique_ptr<CXTPPropExchangeXMLNode> GetGroupDocs() const;
  // The first "GroupDoc" section whose ID is id, switched to the given direction; null when there is none.
  std::unique_ptr<CXTPPropExchangeXMLNode> FindGroupDoc(int id, BOOL loading) const;
  // Puts the broker's home group (a "GroupDoc" root, CDealMgr::GetHomeLayout) into the document as group 508,
  // and makes it the first group unless its "DefaultHome" is 0. The document is left storing. TRUE without change
  // for an empty text; FALSE for a text that is no group or a document without groups.
  BOOL ApplyHomeGroup(const std::string& homeXml);
  // The "GroupDoc" section whose ID is id, wrapped in a "YVConfig" root as the group records read it; empty
  // when the document has no such group.
  std::string GetGroupXML(int id) const;

  static constexpr const char* kRootSection = "YVConfig";
  static constexpr const char* kGroupDocsSection = "GroupDocs";
  static constexpr const char* kGroupDocSection = "GroupDoc";
  // The broker's own home group, and the group shown first when nothing else says.
  static constexpr int kHomeGroupId = 508;

 private:
  int m_layoutType = 0;
  int m_supportTrade = 0;
  std::string m_tsid;
};
