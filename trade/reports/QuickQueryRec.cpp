/*
 * Supplies what the report records share: finding the order behind a row, colouring cells and
 * making common texts and button cells. For a cell, GetItemMetrics calls GetItemString, which asks
 * the host window for the row's order, remembers it in m_drawn and hands it to the derived
 * FormatColumn. One set of column items serves every row, so colours and tips are set anew as a
 * cell is formatted, and the metrics are filled in afterwards.
 */
#include "trade/reports/QuickQueryRec.h"

#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/OrderUtil.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/QuickRecordItemNumber.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/VirtualIconRecordButton.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "trade/reports/ReportConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "trade/reports/ReportRowOrder.h"

CQuickQueryRec::CQuickQueryRec(std::unique_ptr<COrder> order, HWND host, int viewFlag, bool fills)
    : CStockTradeRec(std::move(order)), m_host(host), m_viewFlag(viewFlag), m_fills(fills) {}

std::string CQuickQueryRec::GetItemString(CWnd* host, int row, int itemIndex) const {
  // Cleared first so that an early return leaves no earlier row's order behind; DrawnOrder then
  // falls back to the record's own order.
  m_drawn.reset();
  auto* owner = dynamic_cast<IReportRowOwner*>(host);
  if (owner == nullptr || row < 0) return std::string();
  // A trade view stops at the first test and never asks the host for colours. Otherwise the call
  // fills m_buyColor and m_sellColor, which SetSideColor uses only while this flag is true.
  m_hostSideColors = m_viewFlag != kReportViewTrade && owner->GetSideColors(&m_buyColor, &m_sellColor) != FALSE;
  IReportRowOrders* rows = m_fills ? owner->GetMatchRows() : owner->GetOrderRows();
  if (rows == nullptr) return std::string();
  const ReportRowOrderPtr rowOrder = rows->GetRowOrder(row);
  // Stored before formatting because methods such as BuySellMode get no row argument and reach the
  // order through DrawnOrder.
  m_drawn = rowOrder;
  if (rowOrder == nullptr) return std::string();
  // Formatting sets the cell's colour and tip on the record's item, which the drawing reads next.
  return const_cast<CQuickQueryRec*>(this)->FormatColumn(&rowOrder->order, itemIndex, rowOrder->line);
}

void CQuickQueryRec::GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) {
  if (metrics == nullptr || args.control == nullptr || args.column == nullptr) return;
  // The text has to come first: making it sets the item's colour and m_drawn for this row.
  metrics->text = GetItemString(args.control->GetParent(), args.row, args.column->GetItemIndex());
  if (m_viewFlag == kReportViewTrade) DoGetItemMetrics(args, metrics);
  else DoGetItemMetrics2(args, metrics, QuickBanding());
  // A state cell that is a link for this row draws underlined.
  if (const auto* text = dynamic_cast<const CRecordItemVirtualText*>(args.item); text != nullptr && text->IsLink())
    metrics->underline = true;
}

void CQuickQueryRec::ResetItemColor(int column) {
  // In a trade view this wipes the colour the previous row left on the shared item. Other views
  // skip it, and there SetStateColor and SetSideColor give their cells a colour on each call.
  if (m_viewFlag != kReportViewTrade) return;
  if (CReportRecordItem* item = GetItem(column)) item->SetTextColor(0);
}

void CQuickQueryRec::SetStateColor(int column, bool rejected) {
  CReportRecordItem* item = GetItem(column);
  if (item == nullptr) return;
  // Rejection wins in both views; otherwise a trade view gets 0 and a quick view m_stateColor.
  item->SetTextColor(rejected ? kReportStateRejectedColor : m_viewFlag == kReportViewTrade ? 0 : m_stateColor);
}

void CQuickQueryRec::SetSideColor(int column, const COrder* order, int line) {
  CReportRecordItem* item = GetItem(column);
  const char side = order == nullptr ? ' ' : line == 1 ? order->side2 : order->side;
  // On the window's own colours a buy reads as a rise and a sell as a fall; neither keeps the control's text.
  if (item != nullptr && m_hostSideColors) {
    item->SetTextColor(side == kOrderSideBuy ? m_buyColor : side == kOrderSideSell ? m_sellColor : kReportColorDefault);
    return;
  }
  SetBSTextColor(item, order, line);
}

void CQuickQueryRec::SetTip(int column, const std::string& tip) {
  if (CReportRecordItem* item = GetItem(column)) item->SetTooltip(tip);
}

std::string CQuickQueryRec::NumberText(const COrder& order) { return order.oid.empty() ? order.orderNo : order.oid; }

std::string CQuickQueryRec::TimeText(std::int64_t seconds, const char* pattern) {
  // Zero means no time, so it gives an empty text instead of a date in 1970.
  return seconds == 0 ? std::string() : CTime(static_cast<std::time_t>(seconds)).Format(pattern);
}

std::string CQuickQueryRec::PriceText(double price, int decimals, bool trim) {
  // The same text as GetFormat's format gives, with the count as an argument.
  const std::string text = decimals < 0 ? StrFormat("%f", price) : StrFormat("%.*f", decimals, price);
  return trim ? CStrUtil::TrimNumberString(text) : text;
}

bool CQuickQueryRec::TrimOf(int column) const {
  const auto* number = dynamic_cast<const CQuickRecordItemNumber*>(GetItem(column));
  // The cast fails for a missing item or another item type, and the column then counts as trimmed.
  return number == nullptr || number->GetTrimValue() != FALSE;
}

std::string CQuickQueryRec::GroupedText(int value) {
  return COrderUtil::ConvertNumber(StrFormat("%d", value), -1);
}

std::string CQuickQueryRec::SourceText(const COrder& order, int list) {
  std::string name;
  // The empty test protects the index below, which reads just the first character of the source
  // code. Without a configuration or a code the name stays empty and the order's message is
  // returned.
  if (const CActReportConfig* config = GetActReportConfig(order.tsid); config != nullptr && !order.sourceCode.empty())
    config->GetSourceName(list, order.sourceCode[0], &name);
  return name.empty() ? order.message : name;
}

std::unique_ptr<CReportRecordItem> CQuickQueryRec::MakeButtons(std::initializer_list<std::pair<UINT, int>> buttons) {
  auto actions = std::make_unique<CActionArgs>();
  // The buttons keep the order of the list. They must be added before the move below, which gives
  // the actions to the item.
  for (const auto& [command, image] : buttons) actions->Add(command, image, TRUE);
  auto item = std::make_unique<CRecordItemVirtualButton>(std::move(actions), kReportButtonWidth, kReportButtonGap);
  // Every face in the table is set, whichever buttons the cell has, so callers pass only commands
  // and pictures.
  for (const ReportButtonFace& face : kReportButtonFaces) item->SetFaceText(face.image, LoadString(face.text));
  return item;
}

std::unique_ptr<CReportRecordItem> CQuickQueryRec::MakeDetailIcon() {
  auto actions = std::make_unique<CActionArgs>();
  actions->Add(kReportCmdDetail, kReportImgDetail, TRUE);
  return std::make_unique<CVirtualIconRecordButton>(std::move(actions), kReportDetailIcon,
                                                    CSize(kReportDetailIconWidth, kReportDetailIconHeight),
                                                    kReportDetailCellWidth);
}
