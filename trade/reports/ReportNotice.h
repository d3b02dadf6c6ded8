#pragma once
// The trade notification a report refreshes from, read out of the proxy's notification record: the service,
// account and account kind it is for, the orders an order notice names (type 4) and the order a fill notice
// names (type 5). The record comes from the broker's event page, so it is outside input: the order count is
// capped at the most a notice carries and every text is cut within its field.

#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"

// Who a notice is for.
struct ReportNoticeTarget {
  std::string tsid;
  std::string account;
  int kind = 0;
};

// One order of an order notice: its trade type, key (at most kReportNoticeKeyChars), trading date and extra
// flag.
struct ReportNoticeOrder {
  int tradeType = 0;
  std::string key;
  int tdate = 0;
  int extra = 0;
};

// The order of a fill notice: its trade type, id and second id (at most kReportNoticeIdChars each), order
// number (at most kReportNoticeOrderNoChars), the broker's fill number and quantity, trading date and extra
// flag.
struct ReportNoticeFill {
  int tradeType = 0;
  std::string id;
  std::string id2;
  std::string orderNo;
  int fillNo = 0;
  int fillQty = 0;
  int tdate = 0;
  int extra = 0;
};

ReportNoticeTarget ReadReportNoticeTarget(const HVP_NOTIFY& notice);
// The key of a synchronous refresh that names an order by its number (cut within its field) and trading date.
HVP_ORDER_KEY MakeReportOrderKey(const std::string& orderNo, int tdate);
// The orders an order notice names: its count, capped to 0 .. kReportNoticeMaxOrders.
std::vector<ReportNoticeOrder> ReadReportNoticeOrders(const HVP_NOTIFY& notice);
ReportNoticeFill ReadReportNoticeFill(const HVP_NOTIFY& notice);
