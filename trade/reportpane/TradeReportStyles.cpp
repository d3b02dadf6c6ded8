#include "trade/reportpane/TradeReportStyles.h"

#include "ext/base/KVLog.h"
#include "pages/model/TradeReportModeData.h"
#include "trade/reportpane/TradeReportCombineStyle.h"
#include "trade/reportpane/TradeReportHorizontalStyle.h"
#include "trade/reportpane/TradeReportVerticalStyle.h"

void CTradeReportStyles::Create(CTradeReportStyleOwner* owner) {
  m_styles.clear();
  m_styles[kTradeReportCombined] =
      std::shared_ptr<CTradeReportLayoutStyle>(std::make_shared<CTradeReportCombineStyle>(owner));
  m_styles[kTradeReportVertical] =
      std::shared_ptr<CTradeReportLayoutStyle>(std::make_shared<CTradeReportVerticalStyle>(owner));
  m_styles[kTradeReportHorizontal] =
      std::shared_ptr<CTradeReportLayoutStyle>(std::make_shared<CTradeReportHorizontalStyle>(owner));
}

std::shared_ptr<CTradeReportLayoutStyle> CTradeReportStyles::Held(int layout) const {
  const auto found = m_styles.find(layout);
  if (found == m_styles.end()) return nullptr;
  // The pointer form of the cast answers null for a holder of another type instead of throwing.
  const auto* style = std::any_cast<std::shared_ptr<CTradeReportLayoutStyle>>(&found->second);
  return style != nullptr ? *style : nullptr;
}

std::shared_ptr<CTradeReportLayoutStyle> CTradeReportStyles::Get(int layout) const {
  if (layout < kTradeReportCombined || layout > kTradeReportHorizontal) layout = kTradeReportCombined;
  std::shared_ptr<CTradeReportLayoutStyle> style = Held(layout);
  if (style == nullptr && layout != kTradeReportCombined) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportStyles::Get() no style for layout %d", layout);
    style = Held(kTradeReportCombined);
  }
  return style;
}

std::shared_ptr<CTradeReportLayoutStyle> CTradeReportStyles::Get(const CTradeReportModeData* mode) const {
  return Get(mode != nullptr ? mode->GetLayout() : kTradeReportCombined);
}
