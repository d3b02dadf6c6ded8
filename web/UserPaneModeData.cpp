/*
 * Keeps a user pane's settings as text attributes in the base class, with no copies in members, so
 * getters parse and setters format on each call. Registration hands over the function that returns
 * the class record, and that record carries the factory for new objects.
 */
#include "web/UserPaneModeData.h"

#include <vector>

#include "ext/base/AttrSetHelper.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "util/TextSplit.h"

namespace {

CModeData* CreateUserPaneModeData(int) { return new CUserPaneModeData(); }

}  // namespace

CUserPaneModeData::CUserPaneModeData() : CKeptModeData(PM_USER) {}

// Delegating first means the base is already set up for PM_USER when Copy runs.
CUserPaneModeData::CUserPaneModeData(const CUserPaneModeData& other) : CUserPaneModeData() { Copy(other); }

CUserPaneModeData& CUserPaneModeData::operator=(const CUserPaneModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CUserPaneModeData::SetWFilterParam(const std::string& text) {
  if (!text.empty()) SetKeptAttr(kAttrWFilterParam, text);
}

void CUserPaneModeData::GetPreClient(CRect& rect) const {
  if (!CAttrSetHelper::ParseRect(GetKeptAttr(kAttrPreClient, std::string()), rect)) rect = CRect(0, 0, 0, 0);
}

void CUserPaneModeData::SetPreClient(int left, int top, int right, int bottom) {
  SetKeptAttr(kAttrPreClient, std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
                                  std::to_string(bottom));
}

void CUserPaneModeData::Validate() {
  CKeptModeData::Validate();
  const std::string filter = GetWFilterParam();
  if (filter.empty() || filter.find("?<![CDATA") != std::string::npos) return;
  std::vector<std::string> pieces;
  SplitString(GetLinkAddr(), pieces, '?', TRUE);
  // With link "p?a=1", the filter "<![CDATA[x]]>" becomes "a=1?<![CDATA[x]]>", which the test
  // above then recognises, so a second run leaves it alone. A link that does not split into
  // exactly two pieces gives no key.
  if (pieces.size() == 2) SetKeptAttr(kAttrWFilterParam, pieces[1] + "?" + filter);
}

const CModeDataClass& CUserPaneModeData::RuntimeClass() {
  // Built on the first call, then shared by later ones.
  static const CModeDataClass cls{"CUserPaneModeData", PM_USER, &CreateUserPaneModeData};
  return cls;
}

bool RegisterUserPaneModeDataClass() { return RegisterModeDataClass(PM_USER, &CUserPaneModeData::RuntimeClass()); }
