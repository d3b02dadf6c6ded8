#include "trade/AuthMatchReportItems.h"

#include <utility>

#include "ext/trade/OrderUtil.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"

CAuthMatchReportRecordItemNumber::CAuthMatchReportRecordItemNumber(double value, int decimals, std::string suffix,
                                                                   std::string prefix)
    : CReportRecordItemNumber(value, decimals),
      m_decimals(decimals),
      m_suffix(std::move(suffix)),
      m_prefix(std::move(prefix)) {}

CAuthMatchReportRecordItemNumber::CAuthMatchReportRecordItemNumber(double value, const char* format, int decimals,
                                                                   std::string suffix, std::string prefix)
    : CReportRecordItemNumber(value, format, decimals, std::string(), std::string(), 0),
      m_decimals(decimals),
      m_suffix(std::move(suffix)),
      m_prefix(std::move(prefix)) {}

std::string CAuthMatchReportRecordItemNumber::GetCaption() const {
  if (m_blankWhenZero && GetValue() == 0) return std::string();
  return m_prefix + COrderUtil::ConvertNumber(CReportRecordItemNumber::GetCaption(), m_decimals) + m_suffix;
}

CAuthMatchReportRecordItemProdID::CAuthMatchReportRecordItemProdID(std::string text, std::string sortKey)
    : CReportRecordItemText(std::move(text)), m_sortKey(std::move(sortKey)) {}

int CAuthMatchReportRecordItemProdID::Compare(const CReportRecordItem& other) const {
  const auto* product = dynamic_cast<const CAuthMatchReportRecordItemProdID*>(&other);
  return m_sortKey.compare(product != nullptr ? product->m_sortKey : std::string());
}

namespace {

constexpr const char* kClockFormat = "%H:%M:%S";
constexpr const char* kDateFormat = "%Y/%m/%d";
constexpr const char* kTipFormat = "%Y/%m/%d %H:%M:%S";

}  // namespace

CAuthMatchReportRecordItemTime::CAuthMatchReportRecordItemTime(std::int64_t time, Shows shows, std::string emptyCaption)
    : CReportRecordItemDateTime(CTime(static_cast<std::time_t>(time > 0 ? time : 0))),
      m_hasTime(time > 0),
      m_emptyCaption(std::move(emptyCaption)) {
  SetFormatString(shows == Shows::kDate ? kDateFormat : kClockFormat);
  if (m_hasTime) SetTooltip(GetValue().Format(kTipFormat));
}

std::string CAuthMatchReportRecordItemTime::GetCaption() const {
  return m_hasTime ? CReportRecordItemDateTime::GetCaption() : m_emptyCaption;
}

CAuthMatchReportRecordItemText::CAuthMatchReportRecordItemText(std::string text, double value)
    : CReportRecordItemText(std::move(text)), m_value(value) {
  ShowColor();
}

void CAuthMatchReportRecordItemText::SetColorIndex(UINT index) {
  m_colorIndex = index;
  ShowColor();
}

void CAuthMatchReportRecordItemText::SetColor(COLORREF color) {
  if (m_colorIndex >= m_colors.size()) m_colors.resize(static_cast<size_t>(m_colorIndex) + 1, 0);
  m_colors[m_colorIndex] = color;
  ShowColor();
}

void CAuthMatchReportRecordItemText::ShowColor() {
  SetTextColor(m_colorIndex < m_colors.size() ? m_colors[m_colorIndex] : kReportColorDefault);
}

bool CAuthMatchReportRecordItemText::IsSymbolLink() const { return GetTooltip().find('.') != std::string::npos; }

void CAuthMatchReportRecordItemText::OnClick(const ReportItemMouseArgs& args) {
  if (!IsSymbolLink() || args.control == nullptr) return;
  CWnd* parent = args.control->GetParent();
  CWnd* holder = parent != nullptr ? parent->GetParent() : nullptr;
  // A copy: the receiver may fill the report afresh, and this item with it, before it is done with the text.
  const std::string symbol = GetTooltip();
  if (holder != nullptr) holder->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
}

void CAuthMatchReportRecordItemText::OnMouseMove(const ReportItemMouseArgs& /*args*/) {
  if (IsSymbolLink()) SetCursor(LoadCursor(nullptr, IDC_HAND));
}

CAuthMatchReportRecordItemValue::CAuthMatchReportRecordItemValue(double value, std::string caption, bool blankWhenZero)
    : CReportRecordItemNumber(value), m_caption(std::move(caption)), m_blankWhenZero(blankWhenZero) {}

std::string CAuthMatchReportRecordItemValue::GetCaption() const {
  return m_blankWhenZero && GetValue() == 0 ? std::string() : m_caption;
}
