/*
 * Holds the settings of one pane mode and moves them to and from the attributes of an element.
 * Load fills the fields, Validate brings the chart id into range, and Save leaves out own values
 * equal to the defaults Load passes for them. Both file methods turn an exception into a logged
 * FALSE.
 */
#include "pages/model/AdvModeData.h"

#include <exception>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PageXmlNames.h"

namespace {
constexpr const char* kAttrAdvID = "AdvID";
constexpr const char* kAttrType = "Type";
constexpr const char* kAttrOverlap = "Overlap";
constexpr const char* kAttrLineWidth = "LineWidth";
}  // namespace

CAdvModeData::CAdvModeData() : CModeData(PM_ADV) {}

// Goes through the base's font setters instead of the base assignment, which is how the rest of
// the base stays as it was.
CAdvModeData& CAdvModeData::operator=(const CAdvModeData& other) {
  if (this == &other) return *this;
  m_showTitle = other.m_showTitle;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_overlap = other.m_overlap;
  m_advId = other.m_advId;
  m_type = other.m_type;
  m_lineWidth = other.m_lineWidth;
  return *this;
}

void CAdvModeData::Validate() {
  CModeData::Validate();
  // Compared unsigned, so a negative id counts as too large.
  if (m_advId == 0 || static_cast<unsigned>(m_advId) > static_cast<unsigned>(kLastAdvID)) {
    // Id and type are reset together: an id of 13 or -1 becomes id 1 with type 2, while 12 stays
    // and keeps its type.
    m_advId = kFirstAdvID;
    m_type = kDefaultType;
  }
}

void CAdvModeData::Copy(const CModeData& source) {
  // The base part is taken from any mode; the own fields change only when the source is of this
  // class too.
  CModeData::operator=(source);
  if (const auto* adv = dynamic_cast<const CAdvModeData*>(&source)) *this = *adv;
}

BOOL CAdvModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    helper.GetAttr(kAttrShowTitle, m_showTitle);
    LoadFontAttrs(helper);
    // The default is 0, not kFirstAdvID: Save omits only 0, and Validate turns it into 1.
    helper.GetOptionalAttr(kAttrAdvID, m_advId, 0);
    helper.GetOptionalAttr(kAttrType, m_type, kDefaultType);
    helper.GetOptionalAttr(kAttrOverlap, m_overlap, 0);
    helper.GetOptionalAttr(kAttrLineWidth, m_lineWidth, kDefaultLineWidth);
    LoadUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAdvModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CAdvModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    helper.SetAttr(kAttrShowTitle, m_showTitle);
    SaveFontAttrs(helper);
    if (m_advId != 0) helper.SetAttr(kAttrAdvID, m_advId);
    if (m_type != kDefaultType) helper.SetAttr(kAttrType, m_type);
    if (m_overlap != 0) helper.SetAttr(kAttrOverlap, m_overlap);
    if (m_lineWidth != kDefaultLineWidth) helper.SetAttr(kAttrLineWidth, m_lineWidth);
    SaveUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAdvModeData::Save %s", error.what());
    return FALSE;
  }
}
