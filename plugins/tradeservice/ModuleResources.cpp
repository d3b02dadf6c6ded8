/*
 * Supplies the trade windows' built-in configuration texts by id, and a logo bitmap computed pixel
 * by pixel. The XML texts are kept as constants and converted to Big5 each time one is asked for,
 * while the logo is drawn anew on each call. The two functions share no state and need no set-up
 * or order of calls. Most of the care needed lies in the texts: they point at views by group id
 * and view index, so moving a view means changing the places that name it.
 */
#include "plugins/tradeservice/ModuleResources.h"

#include <cstdint>

#include "platform/core/CodePage.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {
// The colour set of the trade windows: 46 colours by ID, "red, green, blue, alpha".
const char* const kColorSet = R"(<?xml version='1.0' encoding='big5' ?>
<colorset>
  <color ID='0' Name='Buy' Value='0xDA, 0x20, 0x27, 0' />
  <color ID='1' Name='Sell' Value='0, 128, 255, 0' />
  <color ID='2' Name='WinBuy' Value='187, 242, 157, 0' />
  <color ID='3' Name='WinSell' Value='157, 242, 196, 0' />
  <color ID='4' Name='BuySellNullBase' Value='157, 217, 242, 0' />
  <color ID='5' Name='BuySellNull' Value='166, 157, 242, 0' />
  <color ID='6' Name='WinBuySellNull' Value='236, 157, 242, 0' />
  <color ID='7' Name='TradeBarTitle' Value='242, 157, 178, 0' />
  <color ID='8' Name='PickerBk' Value='242, 206, 157, 0' />
  <color ID='9' Name='PickerP0' Value='208, 242, 157, 0' />
  <color ID='10' Name='PickerP1' Value='157, 242, 176, 0' />
  <color ID='11' Name='PickerP2' Value='157, 238, 242, 0' />
  <color ID='12' Name='PickerP3' Value='157, 168, 242, 0' />
  <color ID='13' Name='PickerP4' Value='215, 157, 242, 0' />
  <color ID='14' Name='ReportBkDefault' Value='242, 157, 199, 0' />
  <color ID='15' Name='ReportBkBuy' Value='242, 185, 157, 0' />
  <color ID='16' Name='ReportBkSell' Value='229, 242, 157, 0' />
  <color ID='17' Name='QueryAccount' Value='159, 242, 157, 0' />
  <color ID='18' Name='SummaryBk' Value='157, 242, 224, 0' />
  <color ID='19' Name='SymbolInfo' Value='157, 189, 242, 0' />
  <color ID='20' Name='QuoteHeaderText' Value='194, 157, 242, 0' />
  <color ID='21' Name='QuoteHeaderBk' Value='242, 157, 220, 0' />
  <color ID='22' Name='QuoteListBk' Value='242, 164, 157, 0' />
  <color ID='23' Name='BrokerLogo' Value='242, 234, 157, 0' />
  <color ID='24' Name='RequestLabel' Value='180, 242, 157, 0' />
  <color ID='25' Name='QuotePriceUp' Value='255, 32, 32, 0' />
  <color ID='26' Name='QuotePriceDown' Value='8, 196, 8, 0' />
  <color ID='27' Name='QuotePriceEven' Value='173, 157, 242, 0' />
  <color ID='28' Name='QuoteRatioBorder' Value='242, 157, 240, 0' />
  <color ID='29' Name='ReportBkNull' Value='242, 157, 171, 0' />
  <color ID='30' Name='RequestDescription' Value='242, 213, 157, 0' />
  <color ID='31' Name='QuoteHeaderBk2' Value='201, 242, 157, 0' />
  <color ID='32' Name='QuoteHeaderPush' Value='157, 242, 183, 0' />
  <color ID='33' Name='QuoteHeaderPush2' Value='157, 231, 242, 0' />
  <color ID='34' Name='QuoteHeaderShadow' Value='157, 161, 242, 0' />
  <color ID='35' Name='QuoteHeaderSeparator' Value='222, 157, 242, 0' />
  <color ID='36' Name='HoldingOT0' Value='242, 157, 192, 0' />
  <color ID='37' Name='HoldingOT5' Value='242, 192, 157, 0' />
  <color ID='38' Name='HoldingOT6' Value='222, 242, 157, 0' />
  <color ID='39' Name='BuyBase' Value='157, 242, 162, 0' />
  <color ID='40' Name='SellBase' Value='157, 242, 232, 0' />
  <color ID='41' Name='QueryTime' Value='157, 182, 242, 0' />
  <color ID='42' Name='FormError' Value='201, 157, 242, 0' />
  <color ID='43' Name='PickerBackUp' Value='242, 157, 212, 0' />
  <color ID='44' Name='PickerBackDown' Value='242, 171, 157, 0' />
  <color ID='45' Name='PickerBackNow' Value='242, 241, 157, 0' />
</colorset>
)";

// The trade layout of the edition: the trade bar, one group of trade views per business (securities, futures
// and options, overseas, option strategies: one page of template cards per market view) and the trade menus.
// The securities and the futures and options groups list many orders at once and show the frame's order folder
// of their market; the securities, futures and options and overseas groups end with the broker's grid of their
// orders.
// Group ids 500 to 512; a location is "group id,view index", and
// "-1,-1" says the group has no such view.
const char* const kLayout = R"(<?xml version='1.0' encoding='big5' ?>
<YVConfig>
  <GroupDocs CompactMode='1' InitDoc='500' ClassBarLayoutHandler='CTradeBarLayout' IconSize='16' ButtonSize='24'
             DisableIndicator='0' ColorBase='0' SupportTrade='23'>
    <TradeBar />
    <GroupDoc ID='500' type='1' Description='證券' Tips='證券下單' InitView='0' ViewCount='4'
              OrderView='500,0' TrackView='-1,-1' QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1'
              OrderBucket='500,1' HtmlMode='0' PreCreate='0'>
      <View-0 Class='CVierEvoru' Description='證券下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
      <View-1 Class='CVierEvoruM' Description='多筆下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
      <View-2 Class='CVierEvoruFolder' Description='委託資料夾' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0'>
        <Orders />
      </View-2>
      <View-3 Class='CViewZEPTradeM' Description='券商多筆下單' Footer='0' IconIndex='-1' NoTitle='0'
              ViewData='0' />
    </GroupDoc>
    <GroupDoc ID='501' type='6' Description='期貨選擇權' Tips='期貨選擇權下單' InitView='0' ViewCount='4'
              OrderView='501,0' TrackView='-1,-1' QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1'
              OrderBucket='501,1' HtmlMode='0' PreCreate='0'>
      <View-0 Class='CVierEvoruFutOpt' Description='期貨選擇權下單' Footer='0' IconIndex='-1' NoTitle='0'
              ViewData='0' />
      <View-1 Class='CVierEvoruMFutOpt' Description='多筆下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
      <View-2 Class='CVierEvoruFolder' Description='委託資料夾' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0'>
        <Orders />
      </View-2>
      <View-3 Class='CViewZEPTradeMFutOpt' Description='券商多筆下單' Footer='0' IconIndex='-1' NoTitle='0'
              ViewData='0' />
    </GroupDoc>
    <GroupDoc ID='502' type='16' Description='海外' Tips='海外證券下單' InitView='0' ViewCount='2'
              OrderView='502,0' TrackView='-1,-1' QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1'
              OrderBucket='-1,-1' HtmlMode='0' PreCreate='0'>
      <View-0 Class='CVierEvoru' Description='海外下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
      <View-1 Class='CViewZEPHKTradeM' Description='港股多筆下單' Footer='0' IconIndex='-1' NoTitle='0'
              ViewData='0' />
    </GroupDoc>
    <GroupDoc ID='503' type='6' Description='選擇權策略' Tips='選擇權策略' InitView='0' ViewCount='7'
              OrderView='503,5' TrackView='503,6' QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1'
              OrderBucket='-1,-1' HtmlMode='0' PreCreate='0'>
      <View-0 Class='CViewStrategy' Description='看多策略' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <Strategy Name='買進買權' Description='預期短期大漲' IconIndex='0' Type='0' ClassRule='CRule00' />
        <Strategy Name='賣出賣權' Description='預期緩漲或不跌' IconIndex='1' Type='0' ClassRule='CRule01' />
        <Strategy Name='買權多頭價差' Description='預期緩漲' IconIndex='2' Type='0' ClassRule='CRule02' />
        <Strategy Name='賣權多頭價差' Description='預期緩漲或盤整' IconIndex='3' Type='0' ClassRule='CRule03' />
        <Strategy Name='逆轉組合' Description='預期上漲' IconIndex='4' Type='0' ClassRule='CRule04' />
        <Strategy Name='買權逆比率價差' Description='預期上漲同時降低持有成本' IconIndex='5' Type='0' ClassRule='CRule05' />
        <Strategy Name='對角買權多頭價差' Description='預期緩漲同時降低下檔風險' IconIndex='6' Type='0' ClassRule='CRule06' />
        <Strategy Name='對角買權空頭價差' Description='預期先盤後漲同時降低遠月持有成本' IconIndex='7' Type='0' ClassRule='CRule07' />
        <Strategy Name='對角買權逆比率價差' Description='預期上漲同時降低遠月持有成本' IconIndex='8' Type='0' ClassRule='CRule08' />
        <Strategy Name='偏多時間價差' Description='預期先盤後漲同時降低遠月持有成本' IconIndex='9' Type='0' ClassRule='CRule09' />
        <Strategy Name='買進期貨賣出買權' Description='預期緩漲或不跌' IconIndex='10' Type='0' ClassRule='CRule010' />
      </View-0>
      <View-1 Class='CViewStrategy' Description='看空策略' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <Strategy Name='買進賣權' Description='預期短期大跌' IconIndex='0' Type='0' ClassRule='CRule10' />
        <Strategy Name='賣出買權' Description='預期緩跌或不漲' IconIndex='1' Type='0' ClassRule='CRule11' />
        <Strategy Name='賣權空頭價差' Description='預期緩跌' IconIndex='2' Type='0' ClassRule='CRule12' />
        <Strategy Name='買權空頭價差' Description='預期緩跌或盤整' IconIndex='3' Type='0' ClassRule='CRule13' />
        <Strategy Name='轉換組合' Description='預期下跌' IconIndex='4' Type='0' ClassRule='CRule14' />
        <Strategy Name='賣權逆比率價差' Description='預期下跌同時降低持有成本' IconIndex='5' Type='0' ClassRule='CRule15' />
        <Strategy Name='對角賣權空頭價差' Description='預期緩跌同時降低上檔風險' IconIndex='6' Type='0' ClassRule='CRule16' />
        <Strategy Name='對角賣權多頭價差' Description='預期先盤後跌同時降低遠月持有成本' IconIndex='7' Type='0' ClassRule='CRule17' />
        <Strategy Name='對角賣權逆比率價差' Description='預期下跌同時降低遠月持有成本' IconIndex='8' Type='0' ClassRule='CRule18' />
        <Strategy Name='偏空時間價差' Description='預期先盤後跌同時降低遠月持有成本' IconIndex='9' Type='0' ClassRule='CRule19' />
        <Strategy Name='賣出期貨賣出賣權' Description='預期緩跌或不漲' IconIndex='10' Type='0' ClassRule='CRule110' />
      </View-1>
      <View-2 Class='CViewStrategy' Description='盤整策略' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <Strategy Name='賣出跨式' Description='預期狹幅整理' IconIndex='0' Type='0' ClassRule='CRule20' />
        <Strategy Name='賣出勒式' Description='預期區間整理' IconIndex='1' Type='0' ClassRule='CRule21' />
        <Strategy Name='買進買權時間價差' Description='預期狹幅整理' IconIndex='2' Type='0' ClassRule='CRule22' />
        <Strategy Name='買進賣權時間價差' Description='預期狹幅整理' IconIndex='3' Type='0' ClassRule='CRule23' />
        <Strategy Name='蝶式價差' Description='預期狹幅整理同時控制上、下檔風險' IconIndex='4' Type='0' ClassRule='CRule24' />
        <Strategy Name='禿鷹式價差' Description='預期區間整理同時控制上、下檔風險' IconIndex='5' Type='0' ClassRule='CRule25' />
        <Strategy Name='買權比率價差' Description='預期狹幅整理且上檔有壓' IconIndex='6' Type='0' ClassRule='CRule26' />
        <Strategy Name='賣權比率價差' Description='預期狹幅整理且下檔有撐' IconIndex='7' Type='0' ClassRule='CRule27' />
      </View-2>
      <View-3 Class='CViewStrategy' Description='突破盤局' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <Strategy Name='買進跨式' Description='預期將有噴出行情' IconIndex='0' Type='0' ClassRule='CRule30' />
        <Strategy Name='買進勒式' Description='預期即將突破盤整區間' IconIndex='1' Type='0' ClassRule='CRule31' />
        <Strategy Name='時間混合式' Description='預期先盤後突破，同時降低遠月成本' IconIndex='2' Type='0' ClassRule='CRule32' />
      </View-3>
      <View-4 Class='CViewStrategy' Description='自訂策略' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <Strategy Name='多面向策略精靈' Description='多面向策略精靈' IconIndex='0' Type='1' ClassRule='CRule33' />
        <Strategy Name='多面向策略快選' Description='多面向策略快選' IconIndex='1' Type='1' ClassRule='CRule34' />
      </View-4>
      <View-5 Class='CViewStrategyDeal' Description='策略下單' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0'>
        <StrategyButtons>
          <StrategyButton RefView='0' />
          <StrategyButton RefView='1' />
          <StrategyButton RefView='2' />
          <StrategyButton RefView='3' />
          <StrategyButton RefView='4' />
        </StrategyButtons>
      </View-5>
      <View-6 Class='CViewStrategyTrack' Description='策略追蹤' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0' />
    </GroupDoc>
  </GroupDocs>
  <TradeMenu2007>
    <MenuItem Text='下單' Tips='開啟下單畫面'>
      <MenuItem Text='證券下單' Tips='證券下單' Url='500,0' Param='' type='1' />
      <MenuItem Text='證券多筆下單' Tips='證券多筆下單' Url='500,1' Param='' type='1' />
      <MenuItem Text='期貨選擇權下單' Tips='期貨選擇權下單' Url='501,0' Param='' type='6' />
      <MenuItem Text='期貨選擇權多筆下單' Tips='期貨選擇權多筆下單' Url='501,1' Param='' type='6' />
      <MenuItem Text='海外下單' Tips='海外證券下單' Url='502,0' Param='' type='16' />
      <MenuItem Text='選擇權策略' Tips='選擇權策略' Url='503,0' Param='' type='6' />
      <MenuItem Text='閃電下單' Tips='以價格階梯一鍵下單' Url='0,0' Param='CMD' Footer='26100' type='7' />
    </MenuItem>
    <MenuItem Text='帳務' Tips='券商的帳務公告與重要訊息'>
      <MenuItem Text='帳務公告' Tips='帳戶的應付、應收與信用公告' Url='0,0' Class='CMenuVELTCustomHandler' Footer='7001' />
      <MenuItem Text='券商重要訊息' Tips='券商給客戶的重要訊息' Url='0,0' Class='CMenuVELTCustomHandler' Footer='7008' />
    </MenuItem>
  </TradeMenu2007>
  <TradeMenu>
    <Trade Text='下單'>
      <PopupMenu Text='證券' type='1'>
        <MenuItem Text='證券下單' Url='500,0' type='1' />
        <MenuItem Text='證券多筆下單' Url='500,1' type='1' />
      </PopupMenu>
      <PopupMenu Text='期貨選擇權' type='6'>
        <MenuItem Text='期貨選擇權下單' Url='501,0' type='6' />
        <MenuItem Text='期貨選擇權多筆下單' Url='501,1' type='6' />
        <MenuItem Text='選擇權策略' Url='503,0' type='6' />
      </PopupMenu>
      <PopupMenu Text='海外' type='16'>
        <MenuItem Text='海外下單' Url='502,0' type='16' />
      </PopupMenu>
      <PopupMenu Text='閃電下單' type='7'>
        <MenuItem Text='閃電下單' Url='0,0' Param='CMD' Footer='26100' type='7' />
      </PopupMenu>
    </Trade>
    <Query Text='查詢' />
    <Book Text='帳務'>
      <PopupMenu Text='券商公告'>
        <MenuItem Text='帳務公告' Url='0,0' Class='CMenuVELTCustomHandler' Footer='7001' />
        <MenuItem Text='券商重要訊息' Url='0,0' Class='CMenuVELTCustomHandler' Footer='7008' />
      </PopupMenu>
    </Book>
  </TradeMenu>
</YVConfig>
)";

// The broker's home group: the securities order entry. It is not the group opened first: the home group shows
// no trade bar, and the layout's views share one bar, so its view would have no form to type an order into;
// the securities group, which shows the bar, opens first.
const char* const kHomeGroup = R"(<?xml version='1.0' encoding='big5' ?>
<GroupDoc ID='508' type='1' DefaultHome='0' Description='首頁' Tips='券商首頁' InitView='0' ViewCount='1'
          OrderView='508,0' TrackView='-1,-1' QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1'
          OrderBucket='-1,-1' HtmlMode='0' PreCreate='0'>
  <View-0 Class='CVierEvoru' Description='證券下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
</GroupDoc>
)";

// The trade view sets: a quote window's own trade bar with its group of views, and the order buckets' markets
// (21 securities, 22 futures and options, 23 emerging stocks, 24 overseas), each a multi-order list per bucket
// under the market's bar.
const char* const kTradeViewSet = R"(<?xml version='1.0' encoding='big5' ?>
<YVConfig>
  <TradeViewSet ID='0' TradeBar='1' TradeBarType='0' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='520' type='1' Description='快速下單' InitView='0' ViewCount='1' OrderView='520,0'>
      <View-0 Class='CVierEvoru' Description='快速下單' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0' />
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='21' TradeBar='1' TradeBarType='2' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='500' type='1' Description='證券' InitView='0' ViewCount='1' OrderView='-1,-1'>
      <View-0 Class='CVierEvoruM' Description='證券清單' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0' />
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='22' TradeBar='1' TradeBarType='3' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='501' type='6' Description='期貨選擇權' InitView='0' ViewCount='1' OrderView='-1,-1'>
      <View-0 Class='CVierEvoruMFutOpt' Description='期權清單' Footer='0' IconIndex='-1' NoTitle='1'
              ViewData='0' />
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='23' TradeBar='1' TradeBarType='4' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='511' type='32' Description='興櫃' InitView='0' ViewCount='1' OrderView='-1,-1'>
      <View-0 Class='CVierEvoruMEmerge' Description='興櫃清單' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0' />
    </GroupDoc>
  </TradeViewSet>
  <TradeViewSet ID='24' TradeBar='1' TradeBarType='5' TradeBarLayout='CTradeBarLayout'>
    <GroupDoc ID='509' type='16' Description='海外' InitView='0' ViewCount='1' OrderView='-1,-1'>
      <View-0 Class='CVierEvoruMHK' Description='港股清單' Footer='0' IconIndex='-1' NoTitle='1' ViewData='0' />
    </GroupDoc>
  </TradeViewSet>
</YVConfig>
)";

// The trade book: the multi-order lists of the securities market, and of the futures and options and the Hong
// Kong markets as the inner tabs of a tab container, their orders kept in the book's own order bucket (its first
// view).
const char* const kTradeBook = R"(<?xml version='1.0' encoding='big5' ?>
<YVConfig>
  <GroupDoc ID='513' type='7' Description='交易簿' InitView='0' ViewCount='2' OrderView='-1,-1' TrackView='-1,-1'
            QueryView='-1,-1' PreOrderView='-1,-1' MatchView='-1,-1' OrderBucket='513,0' HtmlMode='0' PreCreate='0'>
    <View-0 Class='CVierEvoruM' Description='證券多筆下單' Footer='0' IconIndex='-1' NoTitle='0' ViewData='0' />
    <View-1 Class='CViewTabContainer' Description='期貨選擇權及港股多筆下單' Footer='0' IconIndex='-1' NoTitle='0'
            ViewData='2' InitView='0'>
      <View-0 Class='CVierEvoruMFutOpt' Description='期貨選擇權' Footer='0' IconIndex='-1' ViewData='0' />
      <View-1 Class='CVierEvoruMHK' Description='港股' Footer='0' IconIndex='-1' ViewData='0' />
    </View-1>
  </GroupDoc>
</YVConfig>
)";

// The chevron's rightmost column is 36, so a width below 37 would cut off its tip. A larger width
// only adds more band on the right, because the chevron is placed from the left edge.
constexpr int kLogoWidth = 96;
// The height drives both the chevron's shape and the band's shading. It can grow to 43 rows at
// most with the present shading step: row 42 gives 128 + 126 = 254, while row 43 would give 257,
// which no longer fits in the byte meant for blue.
constexpr int kLogoHeight = 32;
}  // namespace

// Looks the id up among the built-in texts and returns that text as Big5 bytes in a string of its
// own. The result must not be handled as UTF-8 any more, although the constants in this source
// are. Nothing is cached, so a caller that needs a text often pays for the conversion each time. A
// new text needs its constant, an id in ts and a case here.
std::string ConfigTextResource(int id) {
  // Set by each case that breaks out of the switch; the default case returns instead, so the
  // conversion below is not reached with a null pointer. A new case has to keep to this.
  const char* text = nullptr;
  switch (id) {
    // The first two entries show that a reader of this text must cope with two notations: Buy is
    // written with hexadecimal parts (0xDA, 0x20, 0x27), the others in decimal. The IDs run from 0
    // to 45 without a gap, and the fourth number is 0 in every entry.
    case ts::kTextColorSet: text = kColorSet; break;
    // View indexes are positions in a group: Url='501,1' means View-1 of group 501. Putting a view
    // in front of it would shift the meaning of OrderView, OrderBucket, the menu entries and, in
    // group 503, the RefView numbers 0 to 4, which match its five strategy views. ViewCount has to
    // follow the number of View elements as well. TradeMenu2007 and TradeMenu list the same
    // targets in two shapes, so a changed target belongs in both. Entries with Url='0,0' name no
    // group of this text; they carry a Footer number instead.
    case ts::kTextLayout: text = kLayout; break;
    // The root element here is a single GroupDoc, not the YVConfig that wraps the layout, the view
    // sets and the trade book, so a reader has to expect the group at the top. Its id 508 is not
    // used in the layout, and its OrderView '508,0' points back at its own only view.
    case ts::kTextHomeGroup: text = kHomeGroup; break;
    // Group ids are not unique across the texts. In the layout, 500 is a group of four views with
    // the multi-order list at index 1; in view set 21, 500 is a group with that list alone, at
    // index 0. A location such as '500,1' therefore makes sense only together with the text it
    // comes from.
    case ts::kTextTradeViewSet: text = kTradeViewSet; break;
    // The numbering of views starts again inside the tab container: it holds a View-0 and a View-1
    // of its own. The group's ViewCount='2' counts the outer views only, and the container's
    // ViewData='2' equals the number of its inner ones. OrderBucket='513,0' means the outer
    // View-0, the securities list.
    case ts::kTextTradeBook: text = kTradeBook; break;
    // An unknown id is answered with an empty string, not an exception. No known text is empty in
    // the source, so a caller can test for empty to tell that the id was not found.
    default: return std::string();
  }
  // The bytes have to be Big5 because each text declares encoding='big5' in its first line;
  // passing the UTF-8 source through would contradict that and garble the Chinese captions in an
  // XML parser. XML allows character references in attribute values and element text but not in
  // names, so element and attribute names should stay plain ASCII, as they are now.
  return FromUtf8(text, CodePage::Big5, Unmappable::XmlReference);
}

// Each call builds a separate bitmap and hands it over to the caller, who may change or free it
// without affecting anyone else. The pointer is not null on return, since a failed allocation
// throws. The picture depends only on the two size constants, so repeated calls give equal pixels.
std::unique_ptr<TSBitmap> MakeLogoBitmap() {
  // A blue band with a white chevron: drawn, not loaded, so the module carries no picture file.
  auto bitmap = std::make_unique<TSBitmap>();
  bitmap->width = kLogoWidth;
  bitmap->height = kLogoHeight;
  // Sizes the array to 96 * 32 = 3072 pixels before the loops, which write by index and would not
  // grow it. The starting values do not matter, as the loops assign every element once.
  bitmap->pixels.resize(static_cast<size_t>(kLogoWidth) * kLogoHeight);
  for (int y = 0; y < kLogoHeight; ++y) {
    for (int x = 0; x < kLogoWidth; ++x) {
      // Shades the band from top to bottom: row 0 gets 0x80, and the last row, 31, gets 128 + 93 =
      // 221, or 0xDD.
      std::uint32_t blue = 0x80 + static_cast<std::uint32_t>(y * 3);
      // The parts are joined with OR, which is only right while each stays inside its own byte.
      // Row 0 becomes 0xFF204080 and row 31 becomes 0xFF2040DD; the top byte is 0xFF throughout,
      // for the chevron too.
      std::uint32_t pixel = 0xFF000000u | (0x20u << 16) | (0x40u << 8) | blue;
      int mid = kLogoHeight / 2;
      // Distance of this column from the stroke's left edge, which starts at column 16, moves
      // right by one per row down to the middle and then back. Row 0 has its edge at 16, row 15 at
      // 31, row 16 at 32 (the tip) and row 31 at 17, so the chevron points right.
      int dx = x - 16 - (y < mid ? y : kLogoHeight - y);
      // The stroke is five pixels wide in each row, for example columns 32 to 36 in row 16. Both
      // tests are needed: left of the stroke dx is negative, as at x = 0 in row 0 where it is -16,
      // and without the first test that whole area would turn white.
      if (dx >= 0 && dx < 5) pixel = 0xFFFFFFFFu;
      // Rows lie one after another from row 0 on, without padding, so the width is also the step
      // from one row to the next. The last pixel, x = 95 in row 31, lands at 31 * 96 + 95 = 3071,
      // the final element.
      bitmap->pixels[static_cast<size_t>(y) * kLogoWidth + x] = pixel;
    }
  }
  return bitmap;
}
