// A trade notification as the reports read it: who it is for, the orders of an order notice with the count
// capped at the most a notice carries, and the order of a fill notice, every text cut within its field.

#include "trade/reports/ReportNotice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "trade/reports/ReportConstants.h"

namespace {

template <std::size_t N>
void Fill(char (&field)[N], char c) {
  std::memset(field, c, N);  // no NUL anywhere in the field
}

}  // namespace

TEST(ReportNoticeTest, AnOrderNoticeNamesAtMostSixOrdersWhateverItsCountSays) {
  const struct {
    int count;
    std::size_t expected;
  } kCases[] = {{0, 0}, {1, 1}, {6, 6}, {7, 6}, {1000000, 6}, {-1, 0}, {-2147483647 - 1, 0}};
  for (const auto& c : kCases) {
    HVP_NOTIFY notice{};
    notice.order.count = c.count;
    for (int i = 0; i < HVP_NOTIFY_MAX_ORDERS; ++i) {
      notice.order.tradeType[i] = 10 + i;
      std::snprintf(notice.order.orderId[i], sizeof(notice.order.orderId[i]), "K%d", i);
      notice.order.tdate[i] = 20261219 + i;
      notice.order.flag[i] = i % 2;
    }
    const auto orders = ReadReportNoticeOrders(notice);
    ASSERT_EQ(orders.size(), c.expected) << c.count;
    for (std::size_t i = 0; i < orders.size(); ++i) {
      EXPECT_EQ(orders[i].tradeType, 10 + static_cast<int>(i));
      EXPECT_EQ(orders[i].key, "K" + std::to_string(i));
      EXPECT_EQ(orders[i].tdate, 20261219 + static_cast<int>(i));
      EXPECT_EQ(orders[i].extra, static_cast<int>(i % 2));
    }
  }
}

TEST(ReportNoticeTest, EveryTextStaysWithinItsFieldAndItsRoom) {
  HVP_NOTIFY notice{};
  // Fields filled to their last byte: a reader that trusts a NUL would run into the next field.
  Fill(notice.tsid, 'T');
  Fill(notice.account, 'A');
  notice.market = 2;
  notice.order.count = 1;
  Fill(notice.order.orderId[0], 'K');
  const ReportNoticeTarget target = ReadReportNoticeTarget(notice);
  EXPECT_EQ(target.tsid, std::string(sizeof(notice.tsid), 'T'));
  EXPECT_EQ(target.account, std::string(sizeof(notice.account), 'A'));
  EXPECT_EQ(target.kind, 2);
  ASSERT_EQ(ReadReportNoticeOrders(notice).size(), 1u);
  EXPECT_EQ(ReadReportNoticeOrders(notice)[0].key, std::string(kReportNoticeKeyChars, 'K'));

  HVP_NOTIFY fillNotice{};
  Fill(fillNotice.match.id1, '1');
  Fill(fillNotice.match.id2, '2');
  Fill(fillNotice.match.orderNo, 'N');
  fillNotice.match.tradeType = 3;
  fillNotice.match.fillNo = 4;
  fillNotice.match.fillQty = 500;
  fillNotice.match.tdate = 20261218;
  fillNotice.match.flag = 1;
  const ReportNoticeFill fill = ReadReportNoticeFill(fillNotice);
  EXPECT_EQ(fill.id, std::string(kReportNoticeIdChars, '1'));
  EXPECT_EQ(fill.id2, std::string(kReportNoticeIdChars, '2'));
  EXPECT_EQ(fill.orderNo, std::string(kReportNoticeOrderNoChars, 'N'));
  EXPECT_EQ(fill.tradeType, 3);
  EXPECT_EQ(fill.fillNo, 4);
  EXPECT_EQ(fill.fillQty, 500);
  EXPECT_EQ(fill.tdate, 20261218);
  EXPECT_EQ(fill.extra, 1);

  // A cut never leaves half a character: a two-byte Big5 character across the room's edge goes whole.
  HVP_NOTIFY wide{};
  wide.order.count = 1;
  const std::string text = std::string(kReportNoticeKeyChars - 1, 'x') + "台";
  std::memcpy(wide.order.orderId[0], text.data(), std::min(text.size(), sizeof(wide.order.orderId[0]) - 1));
  EXPECT_EQ(ReadReportNoticeOrders(wide)[0].key, std::string(kReportNoticeKeyChars - 1, 'x'));
}
