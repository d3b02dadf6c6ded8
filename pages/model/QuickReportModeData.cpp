/*
 * Holds the settings of the quick report mode: layout, deal type, sync type and two pane ratios.
 * Load reads them from an element and then fits the layout to the markets of the active account,
 * which it learns through hooks that the program installs and that all objects share. Load stores
 * the numbers as they come, so Validate has to follow it, as it does in CPaneData.
 */
#include "pages/model/QuickReportModeData.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// Created on first use, so hooks can be installed during static initialization in whatever order
// the files are set up.
QuickReportModeHooks& QuickReportHooks() {
  static QuickReportModeHooks hooks;
  return hooks;
}

// Indexed by layout number; several layouts share a title. Raising kMaxLayout without adding an
// entry leaves a 0 at the end, the value GetQuickReportLayoutTitle also returns for an unknown
// layout.
constexpr UINT kQuickLayoutTitles[CQuickReportModeData::kMaxLayout + 1] = {
    51055, 51056, 51055, 51069, 51059, 51069, 51055, 51056, 51062, 51055, 51056, 51055, 51056, 51069,
    51055, 51055, 51056, 51056, 51056, 51070, 51071, 51071, 51071, 51556, 51642, 51643, 51666,
};

// kNoSync is the lower end of the range and therefore a valid type.
bool ValidQuickSyncType(int type) { return type >= CQuickReportModeData::kNoSync && type <= CQuickReportModeData::kMaxSyncType; }
bool ValidQuickDealType(int type) { return type >= 0 && type <= CQuickReportModeData::kMaxMiniTradeDealType; }

CModeData* CreateQuickReportModeData(int) { return new CQuickReportModeData(); }

}  // namespace

UINT GetQuickReportLayoutTitle(int layout) {
  return layout >= 0 && layout <= CQuickReportModeData::kMaxLayout ? kQuickLayoutTitles[layout] : 0;
}

// Returns the hooks that were in place, so a caller can put them back later.
QuickReportModeHooks SetQuickReportModeHooks(QuickReportModeHooks hooks) { return std::exchange(QuickReportHooks(), std::move(hooks)); }

int GetQuickReportAccountSupport() {
  const QuickReportModeHooks& hooks = QuickReportHooks();
  // Without a hook no market counts as supported, and AdjustToTradeService then moves overseas
  // orders and fills to the securities layouts.
  return hooks.activeAccountSupport ? hooks.activeAccountSupport() : 0;
}

CQuickReportModeData::CQuickReportModeData() : CModeData(PM_QUICKREPORT) {}

CQuickReportModeData::CQuickReportModeData(const CQuickReportModeData& other)
    : CModeData(other),
      m_ratio1(other.m_ratio1),
      m_ratio2(other.m_ratio2),
      m_layout(other.m_layout),
      m_dealType(other.m_dealType),
      m_syncType(other.m_syncType) {}

const CModeDataClass& CQuickReportModeData::RuntimeClass() {
  static const CModeDataClass cls{"CQuickReportModeData", PM_QUICKREPORT, &CreateQuickReportModeData};
  return cls;
}

void CQuickReportModeData::SetLayout(int layout) {
  // A number out of range is ignored and the current layout stays.
  if (layout >= 0 && layout <= kMaxLayout) m_layout = layout;
}

void CQuickReportModeData::SetMiniTradeDealType(int type) {
  if (ValidQuickDealType(type)) m_dealType = type;
}

int CQuickReportModeData::SetSyncType(int type) {
  if (!ValidQuickSyncType(type)) return type + 1;
  m_syncType = type;
  // The trade bar flag follows the type: on for every valid type except kNoSync.
  SetSyncTradeBar(type != kNoSync ? TRUE : FALSE);
  return GetSyncTradeBar();
}

void CQuickReportModeData::Validate() {
  CModeData::Validate();
  // These two layouts have valid numbers but are not kept in a pane; both turn into the orders
  // layout.
  if (m_layout == QRL_HTML_VIEW_3 || m_layout == QRL_HTML_VIEW_4) m_layout = QRL_STOCK_ORDERS;
  // The setters refuse such numbers, but Load writes straight to the members, so bad ones are
  // caught here.
  if (!ValidQuickDealType(m_dealType)) m_dealType = 0;
  if (!ValidQuickSyncType(m_syncType)) m_syncType = kNoSync;
}

void CQuickReportModeData::Copy(const CModeData& source) {
  // The common part is copied whatever class the source has; the fields below need a source of
  // this class.
  CModeData::operator=(source);
  const auto* other = dynamic_cast<const CQuickReportModeData*>(&source);
  if (other == nullptr || other == this) return;
  m_ratio1 = other->m_ratio1;
  m_ratio2 = other->m_ratio2;
  m_layout = other->m_layout;
  SetSyncTradeBar(other->GetSyncTradeBar());
  m_dealType = other->m_dealType;
  m_syncType = other->m_syncType;
}

void CQuickReportModeData::AdjustToTradeService() {
  const QuickReportModeHooks& hooks = QuickReportHooks();
  // While a system page is edited the stored layout is kept, whatever the account supports.
  if (hooks.isEditSystemPage && hooks.isEditSystemPage()) return;
  const int support = GetQuickReportAccountSupport();
  const bool stock = (support & kSupportStock) != 0;
  const bool futopt = (support & kSupportFutOpt) != 0;
  const bool overseas = (support & kSupportOverseas) != 0;
  // The holdings kinds fall back on the first market the account trades, in the order securities,
  // futures and options, overseas.
  const auto holdings = [&](bool withOverseas, int otherwise) {
    // The order of these tests decides for an account with several markets: one with both
    // securities and overseas gets the securities holdings.
    if (stock) return static_cast<int>(QRL_STOCK_HOLDINGS);
    if (futopt) return static_cast<int>(QRL_FUTOPT_POSITIONS);
    if (withOverseas && overseas) return static_cast<int>(QRL_OVERSEAS_HOLDINGS);
    return otherwise;
  };
  // With futures and options only, overseas holdings become QRL_FUTOPT_POSITIONS. QRL_HOLDINGS
  // becomes QRL_OVERSEAS_HOLDINGS when overseas is the only market. With no market at all, both
  // holdings layouts stay as they are.
  if (!overseas && (m_layout == QRL_OVERSEAS_ORDERS || m_layout == QRL_OVERSEAS_ORDERS_EX))
    m_layout = QRL_STOCK_ORDERS;
  else if (!overseas && (m_layout == QRL_OVERSEAS_FILLS || m_layout == QRL_OVERSEAS_FILLS_EX))
    m_layout = QRL_STOCK_FILLS;
  else if (!overseas && m_layout == QRL_OVERSEAS_HOLDINGS)
    m_layout = holdings(false, m_layout);
  else if (m_layout == QRL_HOLDINGS)
    m_layout = holdings(true, m_layout);
}

BOOL CQuickReportModeData::Load(IAttrSet* element, int) {
  if (element == nullptr) return FALSE;
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    std::string ratio;
    helper.GetOptionalAttr(kAttrPaneRatio, ratio, std::string());
    const size_t comma = ratio.find(',');
    // "0.3,0.7" gives 0.3 and 0.7. Without a comma the whole text is the first ratio and the
    // second is 0; an empty text gives 0 for both.
    m_ratio1 = std::strtod(ratio.substr(0, comma).c_str(), nullptr);
    m_ratio2 = comma == std::string::npos ? 0.0 : std::strtod(ratio.substr(comma + 1).c_str(), nullptr);
    helper.GetOptionalAttr(kAttrLayout, m_layout, QRL_STOCK_ORDERS);
    helper.GetOptionalAttr(kAttrMiniTradeDealType, m_dealType, 0);
    int sync = 0;
    helper.GetOptionalAttr(kAttrSyncTradeBar, sync, 0);
    SetSyncTradeBar(sync != 0 ? TRUE : FALSE);
    // The default depends on the flag read just before: an element with the trade bar on but no
    // sync type gets type 0, and one with neither gets kNoSync.
    helper.GetOptionalAttr(kAttrMiniSyncType, m_syncType, sync != 0 ? 0 : kNoSync);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickReportModeData::Load %s", e.what());
    return FALSE;
  }
  // Runs after all attributes are read, since it may replace the layout. It stands outside the try
  // block, so an exception from a hook reaches the caller.
  AdjustToTradeService();
  return TRUE;
}

BOOL CQuickReportModeData::Save(IAttrSet* element, int) {
  if (element == nullptr) return FALSE;
  try {
    CAttrSetHelper helper(element);
    SaveAllFontAttrs(helper);
    // Six decimals are written, so 0.5 is stored as "0.500000" and finer digits are lost.
    helper.SetAttr(kAttrPaneRatio, StrFormat("%f,%f", m_ratio1, m_ratio2));
    helper.SetAttr(kAttrLayout, m_layout);
    helper.SetAttr(kAttrMiniTradeDealType, m_dealType);
    helper.SetAttr(kAttrMiniSyncType, GetEffectiveSyncType());
    // Left out when off, as Load reads a missing flag as 0.
    if (GetSyncTradeBar()) helper.SetAttr(kAttrSyncTradeBar, 1);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickReportModeData::Save %s", e.what());
    return FALSE;
  }
  return TRUE;
}

bool RegisterQuickReportModeDataClass() {
  // The class object is a function static, so its address stays valid after this call.
  return RegisterModeDataClass(PM_QUICKREPORT, &CQuickReportModeData::RuntimeClass());
}
