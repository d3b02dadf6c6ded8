// The quick-trade settings of one slot and the QTBarSetting.xml file that keeps the five: what a file gives a
// slot (defaults kept, later elements overriding, colours, product lists, bad values), the setters' limits, the
// element the writer writes, and what the writer writes reading back unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ext/trade/TradeColors.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"
#include "trade/quicktrade/QTModeData4.h"

namespace quick_trade_settings_test {

// Wraps the body in the XML declaration and the Result root, and turns the UTF-8 text into Big5 so
// that the bytes match the declared encoding. The file name is fixed, so each call in the same
// folder replaces the file of the call before.
std::string WriteSettings(const TempFolder& folder, const std::string& body) {
  const std::string path = folder.Path() + "/QTBarSetting.xml";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the path is returned. Binary mode keeps the line ends as they are given.
  std::ofstream(path, std::ios::binary) << FromUtf8("<?xml version='1.0' encoding='big5' ?>\n<Result>\n" + body +
                                                    "</Result>", CodePage::Big5);
  return path;
}

// Each row is loaded into one object and its setters are applied to another that starts from the
// defaults. Comparing the XML of both covers the fields a row does not name as well: those must
// still hold their defaults.
TEST(QuickTradeSettingsTest, AFileGivesItsSlotWhatItHoldsAndLeavesTheRestAsItWas) {
  struct Row {
    const char* name;
    const char* body;
    std::function<void(CQTModeData4&)> expect;  // applied to a default slot 2: the slot the file must give
    // Optional, for getter results the XML comparison does not show. It is null in most rows and
    // must be tested before the call.
    std::function<void(const CQTModeData4&)> check = nullptr;
  };
  const Row rows[] = {
      {"only DblClk 0", "<QTModeData Index='2'><Normal DblClk='0' /></QTModeData>",
       [](CQTModeData4& s) { s.SetDblClk(0); }},
      {"two elements of index 2: the second overrides, the first's others stay",
       "<QTModeData Index='2'><Normal SpreadPt='3' RBtnDel='1' /><MIT BuyPrice='4' /></QTModeData>"
       "<QTModeData Index='1'><Normal SpreadNum='9' /></QTModeData>"
       "<QTModeData Index='2'><Normal SpreadPt='2' /></QTModeData>",
       [](CQTModeData4& s) {
         // SpreadPt goes from 3 to 2, while RBtnDel 1 and BuyPrice 4 survive from the first
         // element. SpreadNum 9 belongs to index 1 and must not appear.
         s.SetSpreadPt(2);
         s.SetRBtnDel(1);
         s.SetMITPrice(1, 4);
       }},
      {"three colour items", "<QTModeData Index='2'><ColorSet FontSize='3'><Item Index='4' BKColor='255' FnColor='-1' />"
       "<Item Index='0' BKColor='4294967295' FnColor='65280' /><Item Index='9' BKColor='7' FnColor='8' /></ColorSet>"
       "</QTModeData>",
       [](CQTModeData4& s) {
         s.SetFontSize(3);
         // The text is a run of triples: background, text colour, item index. FnColor -1 comes out
         // as the unsigned 4294967295, and the items keep the file's order 4, 0, 9 instead of
         // being sorted.
         s.SetColorSetText("255,4294967295,4,4294967295,65280,0,7,8,9");
       },
       [](const CQTModeData4& s) {
         // Starts at a value no item uses, so a getter that leaves it untouched is noticed.
         COLORREF color = 123;
         EXPECT_TRUE(s.GetItemColor(0, CQTModeData4::kColorText, &color));
         EXPECT_EQ(color, 65280u);
         EXPECT_TRUE(s.GetItemColor(4, CQTModeData4::kColorBackground, &color));
         EXPECT_EQ(color, 255u);
         // The list holds three items and none is item 5. The getter answers false but still
         // writes a fallback colour, unlike the lookup of item 20 in the full list in the next
         // test.
         EXPECT_FALSE(s.GetItemColor(5, CQTModeData4::kColorBackground, &color));
         EXPECT_EQ(color, 0xFFFFFFu) << "a list that ends before the item gives white";
         EXPECT_FALSE(s.GetItemColor(5, CQTModeData4::kColorText, &color));
         EXPECT_EQ(color, 0u) << "and black for a text colour";
       }},
      {"a futures product normalised, a stock product kept",
       "<QTModeData Index='2'><LastStock LastDeal='1' LastProdID='TXF00' LastVol='3' /></QTModeData>",
       [](CQTModeData4& s) {
         s.SetLastStock("TXF00.TF", 1);
         // Only the volume 3 comes from the file; 4 and 32 are the defaults of LastOffset and
         // LastCond, repeated because the setter takes all five values together.
         s.SetLastOrder(3, 4, 32, 0, 0);
       }},
      {"a stock product kept", "<QTModeData Index='2'><LastStock LastDeal='0' LastProdID='TXF00' /></QTModeData>",
       [](CQTModeData4& s) { s.SetLastStock("TXF00", 0); }},
      {"product lists drop empty pieces",
       "<QTModeData Index='2'><FiveProd ProdID='A,,B,' /><ProdList ProdID='2330.TW' /></QTModeData>",
       [](CQTModeData4& s) {
         s.SetFiveProd({"A", "B"});
         s.SetProdList({"2330.TW"});
       },
       [](const CQTModeData4& s) { EXPECT_EQ(s.GetProdText(CQTModeData4::kFiveProd), "A,B"); }},
      {"values that are no 16-bit number keep their field, the rest loads",
       "<QTModeData Index='2'><DLG XPT='40000' YPT='12a' CX='300' CY='-32768' Show='1' />"
       "<Normal Vol='4,8' SideBar=' 0 ' TopMost='' /></QTModeData>",
       [](CQTModeData4& s) {
         // XPT 40000 is above 32767 and YPT '12a' has a trailing letter, so the position stays at
         // its default. CY -32768 is the lowest 16-bit value and is accepted.
         s.SetDlgSize(300, -32768);
         s.SetDlgShow(1);
         s.SetVolList({4, 8});
         // Blanks around the number are accepted, so ' 0 ' replaces the default 1. The empty
         // TopMost is no number and keeps its 1.
         s.SetSideBar(0);
       }},
      {"an element of another index or above 4 is not applied",
       "<QTModeData Index='7'><Normal DblClk='0' /></QTModeData><QTModeData><Normal DblClk='0' /></QTModeData>",
       [](CQTModeData4&) {}},
  };
  TempFolder folder("qtsettings");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = WriteSettings(folder, row.body);
    // Built as slot 0, so the index 2 checked below can only come from LoadFile.
    CQTModeData4 loaded(0);
    ASSERT_TRUE(loaded.LoadFile(2, path));
    CQTModeData4 expected(2);
    row.expect(expected);
    EXPECT_EQ(loaded.GetIndex(), 2);
    EXPECT_EQ(loaded.GetXml(), expected.GetXml());
    if (row.check) row.check(loaded);
  }

  // A file that does not parse, or none, leaves every value as it was.
  CQTModeData4 kept(2);
  // 6 differs from the default 1, so a failed load that reset the slot would show up in the
  // comparison.
  kept.SetSpreadNum(6);
  const std::string before = kept.GetXml();
  // The Normal element is never closed, so the end tag does not match and the parse fails.
  EXPECT_FALSE(kept.LoadFile(2, WriteSettings(folder, "<QTModeData Index='2'><Normal DblClk='0' ></QTModeData>")));
  EXPECT_FALSE(kept.LoadFile(2, folder.Path() + "/missing.xml"));
  EXPECT_EQ(kept.GetXml(), before);
}

TEST(QuickTradeSettingsTest, TheSettersKeepTheirLimitsAndTheSharedPartIsCopied) {
  CQTModeData4 s(1);
  // 11 and -3 lie just outside the accepted range of -2 to 10. They are ignored, not clamped, so
  // the price keeps its default -1.
  for (int ignored : {11, -3}) s.SetMITPrice(1, ignored);
  EXPECT_EQ(s.GetMITPrice(1), -1);
  s.SetMITPrice(1, -2);
  s.SetMITPrice(0, 10);
  EXPECT_EQ(s.GetMITPrice(1), -2);
  EXPECT_EQ(s.GetMITPrice(0), 10);
  // A volume of 0 is dropped from the list, whereas 0 is a valid entry in the key list below.
  s.SetVolList({5, 0, 7});
  EXPECT_EQ(s.GetVolList(), (std::vector<unsigned>{5, 7}));

  // Keyboard trading turns spread orders off, in the copy of the shared part too.
  CQTModeData4 from(3);
  from.SetSpreadOrder(1);
  from.SetKeyEnable(1);
  from.SetKeyList({0, 4});
  from.SetDblClk(0);
  // Font size 0 and the position 50, 60 differ from the defaults in the target slot, so copying
  // them by mistake would be visible.
  from.SetFontSize(0);
  from.SetDlgPos(50, 60);
  EXPECT_EQ(from.GetSpreadOrder(), 0);
  s.CopyGeneral(from);
  EXPECT_EQ(s.GetIndex(), 1);
  EXPECT_EQ(s.GetSpreadOrder(), 0);
  // With the keyboard off again, nothing masks the spread setting, so a copied raw 1 would show
  // here.
  s.SetKeyEnable(0);
  EXPECT_EQ(s.GetSpreadOrder(), 0) << "the copy took the effective value";
  EXPECT_EQ(s.GetKeyList(), (std::vector<unsigned>{0, 4}));
  EXPECT_EQ(s.GetDblClk(), 0);
  EXPECT_EQ(s.GetFontSize(), 1) << "font size stays per slot";
  int x = 0;
  // A null pointer skips the coordinate that is not wanted.
  s.GetDlgPos(&x, nullptr);
  EXPECT_EQ(x, 0) << "placement stays per slot";

  // Colour changes reach only an item the list holds; 14 items without it find nothing and give no colour.
  s.SetItemColor(0x123456, 7, CQTModeData4::kColorText);
  COLORREF color = 0;
  EXPECT_TRUE(s.GetItemColor(7, CQTModeData4::kColorText, &color));
  EXPECT_EQ(color, 0x123456u);
  EXPECT_TRUE(s.GetItemColor(7, CQTModeData4::kColorBackground, &color));
  EXPECT_EQ(color, GetColor(65));
  color = 99;
  EXPECT_FALSE(s.GetItemColor(20, CQTModeData4::kColorBackground, &color));
  EXPECT_EQ(color, 99u);
  // The whole text is compared to show that setting an absent item neither changes an entry nor
  // appends one.
  const std::string colors = s.GetColorSetText();
  s.SetItemColor(1, 20, CQTModeData4::kColorText);
  EXPECT_EQ(s.GetColorSetText(), colors);
}

TEST(QuickTradeSettingsTest, TheWriterWritesTheDefaultSlotAndWhatItWritesReadsBackUnchanged) {
  // The exact text of a default slot, tabs, blanks and attribute order included. A changed default
  // or a new attribute has to be entered here too.
  const std::string golden =
      "<QTModeData Index='0' >\n"
      "\t<Normal DblClk='1' ShowCom='0' RBtnDel='0' LockMatchPrice='1' SpreadOrder='0' SpreadPt='1' SpreadNum='1' "
      "SideBar='1' TopMost='1' Vol='1,2,3,5,10,15,20,50' FiveCenter='1' AllMatchKeep='0' />\n"
      "\t<LastStock LastDeal='99' LastProdID='' LastVol='0' LastOffset='4' LastCond='32' LastTT='0' LastOT='0' />\n"
      "\t<Key Enable='0' Check='0,1,2,3,4,5,6,7,8' />\n"
      "\t<DLG Show='0' XPT='0' YPT='0' CX='0' CY='0' />\n"
      "\t<ColorSet FontSize='1' >\n"
      "\t\t<Item Index='0' BKColor='15527167' FnColor='0' />\n"
      "\t\t<Item Index='1' BKColor='15527167' FnColor='0' />\n"
      "\t\t<Item Index='2' BKColor='16777215' FnColor='0' />\n"
      "\t\t<Item Index='3' BKColor='14873826' FnColor='0' />\n"
      "\t\t<Item Index='4' BKColor='14873826' FnColor='0' />\n"
      "\t\t<Item Index='5' BKColor='12895487' FnColor='0' />\n"
      "\t\t<Item Index='6' BKColor='12512446' FnColor='0' />\n"
      "\t\t<Item Index='7' BKColor='7912191' FnColor='0' />\n"
      "\t\t<Item Index='8' BKColor='16763020' FnColor='0' />\n"
      "\t\t<Item Index='9' BKColor='14869247' FnColor='0' />\n"
      "\t\t<Item Index='10' BKColor='15658734' FnColor='0' />\n"
      "\t\t<Item Index='11' BKColor='15658734' FnColor='0' />\n"
      "\t\t<Item Index='12' BKColor='14086358' FnColor='0' />\n"
      "\t\t<Item Index='13' BKColor='15658734' FnColor='0' />\n"
      "\t</ColorSet>\n"
      "\t<FiveProd ProdID='' />\n"
      "\t<ProdList ProdID='' />\n"
      "\t<MIT Enable='0' BuyPrice='-1' SellPrice='-1' />\n"
      "</QTModeData>\n";
  EXPECT_EQ(CQTModeData4(0).GetXml(), golden);

  // Every field changed, a product id with the characters that would end an attribute or the markup, a
  // character Big5 lacks, and colours of any 32-bit value: written by the slot writer, read back the same.
  TempFolder folder("qtsettings");
  // Two slots are saved so that loading index 1 has to pick the second element, not simply the
  // first.
  CQTModeData4 slots[2] = {CQTModeData4(0), CQTModeData4(1)};
  CQTModeData4& s = slots[1];
  // Deal kind 0 is a stock, so the id is kept without a suffix. The apostrophe matters because the
  // writer puts attributes in single quotes.
  s.SetLastStock("O'Neil & <Co> \"x\" 台한", 0);
  s.SetProdText(CQTModeData4::kFiveProd, "A&B,C'D");
  s.SetProdText(CQTModeData4::kProdList, "2330.TW,TXF00.TF");
  // Two triples, for items 3 and 12. 4294967295 and 2147483648 both exceed a signed 32-bit
  // integer, so reading them as signed would lose them.
  s.SetColorSetText("4294967295,2147483648,3,0,1,12");
  s.SetVolList({9, 499});
  s.SetKeyList({8});
  s.SetKeyEnable(1);
  s.SetLastOrder(7, 1, 73, 2, 3);
  // A negative position and the largest 16-bit one must both survive the reader's number check.
  s.SetDlgPos(-30, 32767);
  s.SetDlgSize(449, 650);
  s.SetDlgShow(1);
  s.SetMITEnable(1);
  s.SetMITPrice(0, 0);
  s.SetTopMost(0);
  s.SetShowCom(1);
  const std::string path = folder.Path() + "/QTBarSetting.xml";
  ASSERT_TRUE(CQTModeData4::SaveSlots(path, {&slots[0], &slots[1]}));
  CQTModeData4 read(0);
  ASSERT_TRUE(read.LoadFile(1, path));
  EXPECT_EQ(read.GetXml(), s.GetXml());
  std::string product;
  // Checks the decoded id itself, since equal XML on both sides shows only that the two slots
  // agree.
  read.GetLastStock(&product, nullptr);
  EXPECT_EQ(product, "O'Neil & <Co> \"x\" 台한");
  // The list is split at the comma alone; the ampersand and the apostrophe stay inside their
  // pieces.
  EXPECT_EQ(read.GetFiveProd(), (std::vector<std::string>{"A&B", "C'D"}));
}

}  // namespace quick_trade_settings_test
