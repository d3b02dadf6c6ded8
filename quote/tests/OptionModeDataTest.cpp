// The option chain pane's settings: what a page loads and saves, what Validate corrects, the pane parameter, the
// offered products, copies and the class table's row of mode 6.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/StockMgr.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "quote/option/OptionModeData.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace {

// The attributes are pasted into the element as raw XML, so callers pass them already quoted and
// escaped. A parse error fails the test but does not end it, and the comparison with FALSE turns
// the BOOL into a bool.
bool Load(COptionModeData& data, const std::string& attrs) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<Mode Index=\"6\" " + attrs + "/>").c_str())) << attrs;
  // The set works on the document's element, so the document has to outlive it; being declared
  // first, it is destroyed last.
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  return data.Load(set.get(), 120) != FALSE;
}

// The attributes a save writes, as name=value in order.
std::vector<std::string> Saved(COptionModeData& data) {
  pugi::xml_document doc;
  doc.append_child("Mode");
  {
    // This set is opened with true where Load passes false. The block gives up the set before the
    // attributes are read back from the document.
    AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), true);
    EXPECT_TRUE(data.Save(set.get(), 120));
  }
  std::vector<std::string> out;
  // Attributes come out in document order, so comparing two results checks the order of the save
  // as well as its values.
  for (const pugi::xml_attribute& a : doc.document_element().attributes())
    out.push_back(std::string(a.name()) + "=" + a.value());
  return out;
}

// The product table as the data service fills it: one hidden row.
class ProductTable {
 public:
  // The sixth value decides whether a product is offered: "0" shows it, "1" hides TEO.TF, and
  // CDO.TF, which has no sixth value, counts as shown.
  ProductTable() {
    CStockKey::SetInfoArray(kInfoOptionProducts, {{"TF", "期交所", "指數選擇權", "臺指選擇權", "TXO.TF", "0"},
                                                  {"TF", "期交所", "指數選擇權", "電子選擇權", "TEO.TF", "1"},
                                                  {"TF", "期交所", "股票選擇權", "台積電選擇權", "CDO.TF"}});
  }
  // The table is set through a static call and outlives this object, so it is emptied here. The
  // product test counts on finding no table before it makes one.
  ~ProductTable() { CStockKey::SetInfoArray(kInfoOptionProducts, {}); }
};

TEST(OptionModeDataTest, APageLoadsWithItsProductAndSavesBackOnlyWhatDiffers) {
  COptionModeData missing;
  EXPECT_FALSE(Load(missing, R"(Type="2")"));  // the product is required

  COptionModeData data;
  ASSERT_TRUE(Load(data, R"(SymbolID="TXO.TF")"));
  EXPECT_EQ(data.GetType(), 1);
  EXPECT_EQ(data.GetShowType(), 1);
  EXPECT_EQ(data.GetCycleMode(), 1);
  EXPECT_EQ(data.GetCycleSec(), 5);
  EXPECT_EQ(data.GetTitleIDs(), (std::vector<UINT>{49, 50, 48, 78, 51, 52}));
  EXPECT_EQ(data.GetSortColumn(), -1);
  EXPECT_EQ(data.GetFirstCol(), -1);
  EXPECT_EQ(data.GetModeNo(), PM_OPTION);
  // The column list, the widths and PriceGapInfo are written even when nothing changed them,
  // whereas settings at their default, such as Type and CycleSec, are left out.
  const std::vector<std::string> onlyProduct = {"SymbolID=TXO.TF", "TitleID=49,50,48,78,51,52", "CallGridColWidth=",
                                                "PutGridColWidth=", "SpreadQuoteGridColWidth=", "PriceGapInfo="};
  EXPECT_EQ(Saved(data), onlyProduct);
  // Once the user set the fonts, all three go with the page, first.
  data.SetInit(1);
  // FontSize is still 0 here, so it is the init mark and not a changed value that brings the three
  // font attributes in.
  const std::vector<std::string> saved = Saved(data);
  ASSERT_EQ(saved.size(), onlyProduct.size() + 3);
  EXPECT_EQ(saved[0], "FontSize=0");
  // The face names are not fixed by this test, so only the start of each item is compared: rfind
  // with position 0 matches nowhere but at the beginning.
  EXPECT_EQ(saved[1].rfind("TextFontFace=", 0), 0u);
  EXPECT_EQ(saved[2].rfind("DigitFontFace=", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 3, saved.end()), onlyProduct);
}

TEST(OptionModeDataTest, EverySettingReadsBackAndCopies) {
  // The values are chosen away from the defaults, for example Type 2 against 1 and CycleSec 9
  // against 5. One left at its default would not be saved and the count of 28 at the end would
  // fall short.
  const std::string attrs =
      R"(SymbolID="CDO.TF" Type="2" CycleMode="0" CycleSec="9" TitleID="48,49" CallGridColWidth="40,50" )"
      R"(PutGridColWidth="41,51" SpreadQuoteGridColWidth="7" ActiveItem="1,2027/01" ScrollPosInfo="1,2027/01,4" )"
      R"(Call="0" SortColumn="48" Ascending="2" FirstCol="3" GridAlign="2" FitColumnWidth="0" ShowType="4" )"
      R"(SpreadQuoteType="3" PriceSortType="2" FieldType="2" ShowQuote="1" ShowArbitrage="1" CallProdID="CDO1040C.TF" )"
      R"(PutProdID="CDO1040P.TF" Separator="1,2,300,40" SymbolGroupInfo="期交所,股票選擇權,CDO.TF" PriceGapInfo="20" )"
      R"(UseUserFont="1")";
  COptionModeData data;
  ASSERT_TRUE(Load(data, attrs));
  data.Validate();
  COptionModeData copy;
  copy.Copy(data);
  // Both objects go through the same checks, so a field that Copy forgets fails on the second
  // pass.
  for (COptionModeData* d : {&data, &copy}) {
    EXPECT_EQ(d->SymbolID(), "CDO.TF");
    EXPECT_EQ(d->GetCycleSec(), 9);
    EXPECT_EQ(d->GetPutGridColWidth(), (std::vector<UINT>{41, 51}));
    // The four numbers are read as left, top, right and bottom, not as a width and height.
    EXPECT_EQ(d->GetSeparator(), CRect(1, 2, 300, 40));
    EXPECT_EQ(d->GetShowType(), 4);
    EXPECT_EQ(d->GetAscending(), 2);
    EXPECT_EQ(d->GetPutProdID(), "CDO1040P.TF");
    EXPECT_TRUE(d->GetUseUserFont());
  }
  // What the load read, a save writes back: the same attributes in the save's order.
  COptionModeData again;
  // Rebuilds attribute text from the name=value items, splitting each at its first '='. No
  // escaping is done, which works because none of these values holds a quote or markup.
  std::string joined;
  for (const std::string& item : Saved(copy)) {
    const size_t eq = item.find('=');
    joined += item.substr(0, eq) + "=\"" + item.substr(eq + 1) + "\" ";
  }
  ASSERT_TRUE(Load(again, joined));
  // Comparing whole saves also covers the settings that have no getter check above, such as
  // ScrollPosInfo and SymbolGroupInfo.
  EXPECT_EQ(Saved(again), Saved(copy));
  EXPECT_EQ(Saved(copy).size(), 28u);  // every attribute given, none of them at its default
}

TEST(OptionModeDataTest, ValidateKeepsTheCycleSecondsInRange) {
  // Both ends, 3 and 180, are valid. A value outside does not go to the nearest end: 181 becomes
  // 3, not 180, and 3 is also not the 5 that a page without the attribute loads with.
  const struct {
    const char* seconds;
    int valid;
  } cases[] = {{"2", 3}, {"3", 3}, {"180", 180}, {"181", 3}, {"-5", 3}, {"60", 60}};
  for (const auto& c : cases) {
    COptionModeData data;
    ASSERT_TRUE(Load(data, std::string("SymbolID=\"TXO.TF\" CycleSec=\"") + c.seconds + "\""));
    data.Validate();
    EXPECT_EQ(data.GetCycleSec(), c.valid) << c.seconds;
  }
}

TEST(OptionModeDataTest, TheParameterNamesAProductOrASubGroupsFirstList) {
  TempFolder dir("vk-option-mode");
  CStockMgr stockMgr;
  ASSERT_TRUE(stockMgr.Init(dir.Path()));
  // SetParam is given no manager, so the lists it looks through are reached by the global. The
  // manager is declared before the scope and therefore outlives it.
  ScopedGlobal<CStockMgr*> scope(g_pStockMgr, &stockMgr);
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  // TXO.TF stands first, so a parameter that finds this sub-group must give TXO.TF and not TX1.TF.
  lists->AddGroup(kGroupNormal, "Options", "Index", {"TXO.TF", "TX1.TF"});
  // Each row starts from CDO.TF, so an expected CDO.TF means that the parameter left the product
  // alone. In "TX1.TF|a;b" the text is cut at whichever separator comes first.
  const struct {
    const char* param;
    const char* symbol;
  } cases[] = {
      {"TX1.TF;x", "TX1.TF"},
      {"TX1.TF|x", "TX1.TF"},
      {"TX1.TF|a;b", "TX1.TF"},
      {";TX1.TF", "CDO.TF"},               // nothing before the ';' changes nothing
      {"1,options,INDEX", "TXO.TF"},       // names compare without case
      {"1,Options,Stock", "CDO.TF"},       // no such sub-group
      {"1,Options", "CDO.TF"},             // no sub-group named
      {",TX1.TF", ",TX1.TF"},              // a comma at the start is no group
  };
  for (const auto& c : cases) {
    COptionModeData data;
    ASSERT_TRUE(Load(data, R"(SymbolID="CDO.TF")"));
    data.SetParam(c.param, FALSE);
    EXPECT_EQ(data.SymbolID(), c.symbol) << c.param;
  }
  // Runs while the global still points at the manager and the folder still exists, as both are
  // undone only when the test's locals go.
  stockMgr.Fini();
}

TEST(OptionModeDataTest, OnlyOfferedProductsAreTakenAndTheFirstIsTheDefault) {
  // These checks must stand before the table below is made, since they need a process without
  // products.
  COptionModeData none;
  std::string symbol;
  EXPECT_FALSE(none.GetSymbolID(symbol));  // no table, no product
  EXPECT_FALSE(none.SetSymbolID("TXO.TF", FALSE, 0));

  const ProductTable table;
  std::string list;
  ASSERT_TRUE(COptionModeData::GetProductList(list));
  // The list keeps the table's order, skips the hidden TEO.TF and ends with a comma after the last
  // product.
  EXPECT_EQ(list, "TXO.TF,CDO.TF,");
  COptionModeData data;
  // Nothing was loaded into this object, so the product comes from the table: the first one
  // offered.
  ASSERT_TRUE(data.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "TXO.TF");
  const struct {
    const char* symbol;
    int flag;
    BOOL offered;
    const char* after;
  } cases[] = {
      {"CDO.TF", 1, TRUE, "TXO.TF"},  // the test flag only asks
      {"CDO.TF", 0, TRUE, "CDO.TF"},
      {"TEO.TF", 0, FALSE, "CDO.TF"},  // hidden
      {"NOPE.TF", 0, FALSE, "CDO.TF"},
      {"", 0, FALSE, "CDO.TF"},
  };
  // All rows work on one object, so their order matters: the second row moves the product from
  // TXO.TF to CDO.TF, and the refused ones after it must leave CDO.TF in place.
  for (const auto& c : cases) {
    EXPECT_EQ(data.SetSymbolID(c.symbol, FALSE, c.flag), c.offered) << c.symbol;
    EXPECT_EQ(data.SymbolID(), c.after) << c.symbol;
  }
}

TEST(OptionModeDataTest, APagesOwnSettingsDropTheWidthsUnlessTheUserKeepsHisFonts) {
  for (BOOL userFont : {FALSE, TRUE}) {
    COptionModeData data;
    ASSERT_TRUE(Load(data, R"(SymbolID="TXO.TF" FontSize="12" CallGridColWidth="40" PutGridColWidth="41")"));
    data.SetUseUserFont(userFont);
    data.ApplyPageSettings();
    // Without the user's own fonts the widths are emptied and the font size falls from 12 to 0;
    // the product survives in both cases.
    EXPECT_EQ(data.GetCallGridColWidth().empty(), !userFont);
    EXPECT_EQ(data.GetPutGridColWidth().empty(), !userFont);
    EXPECT_EQ(data.GetFontSize(), userFont ? 12 : 0);
    EXPECT_EQ(data.SymbolID(), "TXO.TF");
  }
  // A product given after a page without one is dropped again; one the page held stays.
  COptionModeData empty;
  ASSERT_TRUE(Load(empty, R"(SymbolID="")"));
  empty.SetParam("TXO.TF", FALSE);
  empty.RevertUnsavedSymbol();
  EXPECT_EQ(empty.SymbolID(), "");
  COptionModeData held;
  ASSERT_TRUE(Load(held, R"(SymbolID="CDO.TF")"));
  held.SetParam("TXO.TF", FALSE);
  // The loaded CDO.TF does not come back. For a page that already had a product, the TXO.TF set by
  // the parameter is what stays.
  held.RevertUnsavedSymbol();
  EXPECT_EQ(held.SymbolID(), "TXO.TF");
}

TEST(OptionModeDataTest, TheClassTableMakesModeSixsSettingsOnceRegistered) {
  // Registration has to come before the table is searched for the mode.
  ASSERT_TRUE(RegisterOptionModeDataClass());
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), PM_OPTION);
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->className, "COptionModeData");
  auto made = cls->CreateObject();
  // The created object is held through a base type, so the cast proves its real class, which the
  // name in the table alone would not.
  ASSERT_NE(dynamic_cast<COptionModeData*>(made.get()), nullptr);
  EXPECT_EQ(made->GetModeNo(), PM_OPTION);
}

}  // namespace
