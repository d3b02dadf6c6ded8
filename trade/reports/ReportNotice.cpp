/*
 * Copies the broker's fixed-size notification record into plain structs of strings and numbers, so
 * that later code need not touch its raw character arrays. Every text passes through NoticeText,
 * which bounds it by its field and by a byte limit. MakeReportOrderKey goes the other way and
 * fills a fixed-size key from a string.
 */
#include "trade/reports/ReportNotice.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/core/CodePage.h"
#include "trade/reports/ReportConstants.h"

namespace {

// A field's text up to its first NUL or its end, without a character its end cut short, then at most
// maxBytes of it in the broker's code page (never half a character).
template <std::size_t N>
std::string NoticeText(const char (&field)[N], std::size_t maxBytes = N) {
  // strnlen stops at the field's end, since a completely filled field has no NUL.
  std::string_view text(field, strnlen(field, N));
  std::size_t whole = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    // A three-byte character with only two bytes left in the field is dropped whole, because whole
    // still marks the end of the one before it.
    if (i + length > text.size()) break;
    i += length;
    whole = i;
  }
  text = text.substr(0, whole);
  return CutToCodePageBytes(text, CodePage::Big5, std::min(maxBytes, N));
}

}  // namespace

ReportNoticeTarget ReadReportNoticeTarget(const HVP_NOTIFY& notice) {
  ReportNoticeTarget target;
  target.tsid = NoticeText(notice.tsid);
  target.account = NoticeText(notice.account);
  target.kind = notice.market;
  return target;
}

HVP_ORDER_KEY MakeReportOrderKey(const std::string& orderNo, int tdate) {
  HVP_ORDER_KEY key{};
  // The key starts zeroed and at most size - 1 bytes are copied, so the last byte stays NUL
  // however long the number is.
  std::memcpy(key.orderNo, orderNo.data(), std::min(orderNo.size(), sizeof(key.orderNo) - 1));
  key.tdate = tdate;
  return key;
}

std::vector<ReportNoticeOrder> ReadReportNoticeOrders(const HVP_NOTIFY& notice) {
  static_assert(kReportNoticeMaxOrders <= HVP_NOTIFY_MAX_ORDERS, "a notice's arrays hold the capped count");
  // A count of -1 becomes 0 and 9 becomes 6, so the loop never indexes past the arrays.
  const int count = std::clamp(notice.order.count, 0, kReportNoticeMaxOrders);
  std::vector<ReportNoticeOrder> orders(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ReportNoticeOrder& order = orders[static_cast<std::size_t>(i)];
    order.tradeType = notice.order.tradeType[i];
    order.key = NoticeText(notice.order.orderId[i], kReportNoticeKeyChars);
    order.tdate = notice.order.tdate[i];
    order.extra = notice.order.flag[i];
  }
  return orders;
}

ReportNoticeFill ReadReportNoticeFill(const HVP_NOTIFY& notice) {
  ReportNoticeFill fill;
  fill.tradeType = notice.match.tradeType;
  fill.id = NoticeText(notice.match.id1, kReportNoticeIdChars);
  fill.id2 = NoticeText(notice.match.id2, kReportNoticeIdChars);
  fill.orderNo = NoticeText(notice.match.orderNo, kReportNoticeOrderNoChars);
  fill.fillNo = notice.match.fillNo;
  fill.fillQty = notice.match.fillQty;
  fill.tdate = notice.match.tdate;
  fill.extra = notice.match.flag;
  return fill;
}
