/*
 * Moves the pane's settings between the object and an attribute set. Load reads attribute by
 * attribute straight into the members and Save writes the same attributes back; both turn a
 * std::exception into a log line and FALSE. Fonts go through CModeData, the broker id and accounts
 * through free functions of the same names as the members here. RegisterMatchReportModeDataClass
 * puts the RuntimeClass row into the table of mode classes, from which objects are created.
 */
#include "pages/model/MatchReportModeData.h"

#include <exception>

#include "config/SysParam.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {
constexpr const char* kModeAttrShowType = "ShowType";
constexpr const char* kModeAttrShowTitle = "ShowTitle";
constexpr const char* kModeAttrSpeed = "Speed";
constexpr const char* kModeAttrDisType = "DisType";
}  // namespace

CMatchReportModeData::CMatchReportModeData() : CMatchAccountsModeData(PM_MATCHREPORT) {}

// The base gets only the mode number; the fields follow through operator=, so a field added to
// this class has to be added there too.
CMatchReportModeData::CMatchReportModeData(const CMatchReportModeData& other) : CMatchAccountsModeData(PM_MATCHREPORT) {
  *this = other;
}

CMatchReportModeData& CMatchReportModeData::operator=(const CMatchReportModeData& other) {
  if (this == &other) return *this;
  CopyFontsAndAccounts(other);
  m_showType = other.m_showType;
  m_showTitle = other.m_showTitle;
  Speed = other.Speed;
  return *this;
}

void CMatchReportModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  // For a source of another class the cast yields null: the base settings are taken and this
  // mode's view, title and speed stay.
  if (const auto* other = dynamic_cast<const CMatchReportModeData*>(&source)) *this = *other;
}

void CMatchReportModeData::Validate() {
  if (m_accounts.size() > kMaxAccounts) m_accounts.resize(kMaxAccounts);
  CModeData::Validate();
}

// A failure part-way keeps what was already read: if Speed throws, the view and title are already
// the element's, while the display types are still the old ones.
BOOL CMatchReportModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    std::string text, digit;
    CSysParam::GetDefaultFontFaces(text, digit);
    int size = 0;
    helper.GetOptionalAttr(kAttrFontSize, size, 0);
    SetFontSize(size);
    std::string face;
    helper.GetOptionalAttr(kAttrTextFontFace, face, text);
    SetTextFontFace(face);
    helper.GetOptionalAttr(kAttrDigitFontFace, face, digit);
    SetDigitFontFace(face);
    helper.GetOptionalAttr(kModeAttrShowType, m_showType, 0);
    helper.GetOptionalAttr(kModeAttrShowTitle, m_showTitle, 1);
    LoadBidAccounts(helper);
    helper.GetOptionalAttr(kModeAttrSpeed, Speed, 2);
    helper.GetOptionalAttr(kModeAttrDisType, m_disTypes, std::vector<UINT>());
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportModeData::Load %s", e.what());
    return FALSE;
  }
  return TRUE;
}

BOOL CMatchReportModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    // Writes nothing while the init flag is 0; the attributes below are written in either case.
    SaveAllFontAttrs(helper);
    helper.SetAttr(kModeAttrShowType, m_showType);
    helper.SetAttr(kModeAttrShowTitle, m_showTitle);
    SaveBidAccounts(helper);
    helper.SetAttr(kModeAttrSpeed, Speed);
    helper.SetAttr(kModeAttrDisType, m_disTypes);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportModeData::Save %s", e.what());
    return FALSE;
  }
  return TRUE;
}

void CMatchReportModeData::LoadBidAccounts(const CAttrSetHelper& helper) {
  ::LoadBidAccounts(m_bid, m_accounts, helper, nullptr);
}

void CMatchReportModeData::SaveBidAccounts(CAttrSetHelper& helper) const { ::SaveBidAccounts(m_accounts, helper); }

namespace {
CModeData* CreateMatchReportModeData(int) { return new CMatchReportModeData(); }
}  // namespace

const CModeDataClass& CMatchReportModeData::RuntimeClass() {
  // The table keeps a bare pointer to this row, so it has to be static and outlive each caller.
  static const CModeDataClass cls{"CMatchReportModeData", PM_MATCHREPORT, &CreateMatchReportModeData};
  return cls;
}

bool RegisterMatchReportModeDataClass() {
  return RegisterModeDataClass(PM_MATCHREPORT, &CMatchReportModeData::RuntimeClass());
}
