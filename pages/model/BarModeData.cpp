/*
 * Keeps a pane's title switch and two lists of item ids and stores them as attributes. Copying
 * replaces both lists whole. Load and Save handle the same names in the same order, and each
 * returns a logged FALSE when an exception is thrown.
 */
#include "pages/model/BarModeData.h"

#include <exception>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PageXmlNames.h"

namespace {
constexpr const char* kAttrBarID = "BarID";
constexpr const char* kAttrSelect = "Select";
}  // namespace

CBarModeData::CBarModeData() : CModeData(PM_BAR) {}

CBarModeData& CBarModeData::operator=(const CBarModeData& other) {
  if (this == &other) return *this;
  m_showTitle = other.m_showTitle;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_barIds = other.m_barIds;
  m_select = other.m_select;
  return *this;
}

void CBarModeData::Copy(const CModeData& source) {
  // The base assignment accepts any mode; a source of another class leaves the title switch and
  // both lists as they are.
  CModeData::operator=(source);
  if (const auto* bar = dynamic_cast<const CBarModeData*>(&source)) *this = *bar;
}

BOOL CBarModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    helper.GetAttr(kAttrShowTitle, m_showTitle);
    LoadFontAttrs(helper);
    helper.GetAttr(kAttrBarID, m_barIds);
    helper.GetAttr(kAttrSelect, m_select);
    LoadUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL CBarModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    helper.SetAttr(kAttrShowTitle, m_showTitle);
    SaveFontAttrs(helper);
    // Written even when a list still holds only kDefaultItem, so the element spells out both
    // lists.
    helper.SetAttr(kAttrBarID, m_barIds);
    helper.SetAttr(kAttrSelect, m_select);
    SaveUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBarModeData::Save %s", error.what());
    return FALSE;
  }
}
