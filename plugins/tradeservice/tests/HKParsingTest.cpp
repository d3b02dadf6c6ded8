/*
 * Feeds hand-written broker rows straight into the Hong Kong request parsers, with no network and
 * no plug-in load, and checks both products of one parse: the records XML and the typed rows in
 * TSResultData. Records() wraps the rows in an answer, runs ProcessAnswer and cuts the records
 * element out of the written document, which the tests then search as text. The typed-row checks
 * rely on the rows being stored in the same order as the written records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/hk/HKCancelPreOrderDel.h"
#include "plugins/tradeservice/hk/HKOrder.h"
#include "plugins/tradeservice/hk/HKQueryMergeOrder.h"
#include "plugins/tradeservice/hk/HKRtPosition.h"

namespace {
// The records XML a request makes of an answer.
std::string Records(CXMLParser& request, const std::string& rows, TSResultData* data = nullptr) {
  CTarvFmt fmt;
  fmt.SetResultData(data);
  CReqItem item;
  item.answer = "<Result><Data>" + rows + "</Data></Result>";
  EXPECT_EQ(request.ProcessAnswer(&item, &fmt), 1);
  CMemBuffer b(1024, 1024);
  fmt.Write(b);
  std::string doc = b.Str();
  size_t begin = doc.find("<Records>");
  size_t end = doc.find("</Records>");
  // The added 10 is the length of the closing tag, so the slice includes it; a document without
  // records gives an empty string.
  return begin == std::string::npos ? std::string() : doc.substr(begin, end + 10 - begin);
}
}  // namespace

TEST(HKParsingTest, NewOrderRows) {
  CHKOrder order;
  // Neither row has a Mode, and F4 is written as 0 in both; the other fields of the bare second
  // row come out empty.
  EXPECT_EQ(Records(order, "<Row TDate='20240102' OID='A1' OrderNo='X1' Type='1'/><Row/>"),
            "<Records><Record F0='20240102' F1='A1' F2='X1' F3='1' F4='0'  />"
            "<Record F0='' F1='' F2='' F3='' F4='0'  /></Records>");
  CHKCancelPreOrderDel preDelete;
  EXPECT_EQ(Records(preDelete, "<Row TDate='d' OID='o' OrderNo='n' Mode='4'/>"),
            "<Records><Record F0='d' F1='o' F2='n' F4='4'  /></Records>");
}

TEST(HKParsingTest, HoldingsSortByCodeAndEscapeTheNameOnce) {
  const std::string rows = "<Row StockID='00700' StockName='A&amp;B' QtyInfo1='1000' QtyInfo4='200' QtyInfo5='300'/>"
                           "<Row StockID='00005' StockName='C'/><Row StockID='0941' StockName='D'/>";
  TSResultData data;
  CHKRtPosition full(1);
  std::string xml = Records(full, rows, &data);
  size_t a = xml.find("F0='00005'"), b = xml.find("F0='00700'"), c = xml.find("F0='0941'");
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  // The 900 fits 1000 + 200 - 300, from QtyInfo1, QtyInfo4 and QtyInfo5.
  EXPECT_NE(xml.find("F2='900'"), std::string::npos);
  EXPECT_NE(xml.find("F8='A&amp;B'"), std::string::npos) << xml;
  ASSERT_EQ(data.rows.size(), 3u);
  EXPECT_EQ(data.rows[1]->Text(4 + 10), "A&B");  // position 10: the name as received
  // Positions after the 4 count from 1, so 4 + 3 is the field the record writes as F2.
  EXPECT_EQ(data.rows[1]->Text(4 + 3), "900");
  TSResultData shortData;
  CHKRtPosition brief(0);
  std::string shortXml = Records(brief, rows, &shortData);
  // The brief form writes three fields, yet its typed rows keep the quantity and the name at the
  // same positions as the full form.
  EXPECT_NE(shortXml.find("<Record F0='' F1='00700' F2='A&amp;B'  />"), std::string::npos) << shortXml;
  EXPECT_EQ(shortData.rows[1]->Text(4 + 3), "900");
  EXPECT_EQ(shortData.rows[1]->Text(4 + 10), "A&B");
}

TEST(HKParsingTest, OrderListDerivedFieldsAndOrder) {
  CHKQueryMergeOrder list;
  TSResultData data;
  std::string xml = Records(list,
                            "<Row OrderNo='old' CreateTime='20240101 100000' CanCancel='Y' CanModify='n' "
                            "CanCancelPreDelete='y' State='A1' IsPreOrder='y'/>"
                            "<Row OrderNo='bad' CreateTime='2024-01-02 09:30' State='91'/>"
                            "<Row OrderNo='new' CreateTime='20240102 093015123' Qoriginal='1000' Qnext='300' State='20'/>",
                            &data);
  size_t newest = xml.find("F8='new'"), old = xml.find("F8='old'"), bad = xml.find("F8='bad'");
  EXPECT_LT(newest, old);
  EXPECT_LT(old, bad);  // a creation time that cannot be split sorts as (0, 0)
  EXPECT_NE(xml.find("F8='old' F15='' F16='' F17='' F18=''"), std::string::npos);
  // The slice runs from F8 to the end of this record, so a match cannot come from a neighbouring
  // one.
  std::string oldRecord = xml.substr(old, xml.find("/>", old) - old);
  // F11 adds flags: cancel 1 and pre-order deletion 8 make 9, while modify, worth 2, is refused
  // here.
  EXPECT_NE(oldRecord.find("F11='9'"), std::string::npos) << oldRecord;
  EXPECT_NE(oldRecord.find("F14='0'"), std::string::npos);
  EXPECT_NE(oldRecord.find("F24='1'"), std::string::npos);
  std::string newRecord = xml.substr(newest, xml.find("/>", newest) - newest);
  // 1000 ordered less Qnext 300 gives 700.
  EXPECT_NE(newRecord.find("F10='700'"), std::string::npos);
  EXPECT_NE(newRecord.find("F12='20240102' F13='093015'"), std::string::npos);
  std::string badRecord = xml.substr(bad, xml.find("/>", bad) - bad);
  EXPECT_EQ(badRecord.find("F12="), std::string::npos);
  EXPECT_NE(badRecord.find("F14='1'"), std::string::npos);
  ASSERT_EQ(data.rows.size(), 3u);
  // The sort keys are the date and time as numbers, so 093015 loses its leading zero.
  EXPECT_EQ(data.rows[0]->GetKey1(), 20240102);
  EXPECT_EQ(data.rows[0]->GetKey2(), 93015);
  EXPECT_EQ(data.rows[1]->Text(4 + 16), "A1");  // the State text after F14
}
