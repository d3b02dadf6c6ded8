#include "pages/model/TradeReportModeData.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "config/AppRegConfig.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"

namespace {

CModeData* CreateTradeReport(int) { return new CTradeReportModeData(); }
constexpr CModeDataClass kTradeReportClass{"CTradeReportModeData", 0, &CreateTradeReport};

// The leading number of a text, 0.0 when there is none (the C library's conversion).
double LeadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

const CModeDataClass& CTradeReportModeData::RuntimeClass() { return kTradeReportClass; }

void CTradeReportModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  const auto* other = dynamic_cast<const CTradeReportModeData*>(&source);
  if (other == nullptr || other == this) return;
  CTradeReportModeData copy(*other);
  std::swap(m_verticalRatio, copy.m_verticalRatio);
  std::swap(m_horizontalRatio, copy.m_horizontalRatio);
  std::swap(m_layout, copy.m_layout);
}

UINT CTradeReportModeData::SetLayout(UINT layout) {
  if (layout <= static_cast<UINT>(kTradeReportHorizontal)) m_layout = static_cast<int>(layout);
  return layout;
}

BOOL CTradeReportModeData::LoadSettings(const CAppRegConfig* settings) {
  if (settings == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportModeData::LoadSettings: no settings object");
    return FALSE;
  }
  const std::string ratio = settings->RegConfigLoadString(kTradeReportSection, kTradeReportValRatio, std::string());
  const size_t comma = ratio.find(',');
  if (comma == std::string::npos) {
    m_verticalRatio = LeadingNumber(ratio);
    m_horizontalRatio = 0.0;
  } else {
    m_verticalRatio = LeadingNumber(ratio.substr(0, comma));
    m_horizontalRatio = LeadingNumber(ratio.substr(comma + 1));
  }
  // A layout outside 0 to 2 stays as stored: the views show it combined and it goes back unchanged.
  m_layout = settings->RegConfigLoadInt(kTradeReportSection, kTradeReportValLayout, kTradeReportCombined);
  return TRUE;
}

BOOL CTradeReportModeData::SaveSettings(CAppRegConfig* settings) const {
  if (settings == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportModeData::SaveSettings: no settings object");
    return FALSE;
  }
  settings->RegConfigSaveString(kTradeReportSection, kTradeReportValRatio,
                                StrFormat("%f,%f", m_verticalRatio, m_horizontalRatio));
  settings->RegConfigSaveInt(kTradeReportSection, kTradeReportValLayout, m_layout);
  return TRUE;
}
