// The trade-message channel over real https on loopback against the simulated broker: a connection of the
// account's message id reports its state, the records of its subscriptions arrive as rows with type 2 and 3
// notifications, a new fill also as dynamic data handed to the receiver on the connection's thread, and a
// logged-out session shows as a disconnected state.

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ext/login/tests/WindowRun.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "testsupport/BrokerLoginKey.h"

namespace {

constexpr const char* kMsgId = "M01";
constexpr const char* kMsgKey = "K01";
constexpr UINT kMsgWakeMessage = WM_USER + 1;

struct MsgPulled {
  int type = 0;
  std::string keys;  // types 0 and 9
  int state = 0;
  std::string id, key;
  int index = 0, count = 0;
};

std::string MsgTextAt(const BYTE* record, int at, int size) {
  const char* text = reinterpret_cast<const char*>(record + at);
  return std::string(text, strnlen(text, static_cast<std::size_t>(size)));
}

int MsgIntAt(const BYTE* record, int at) {
  int value = 0;
  std::memcpy(&value, record + at, sizeof(value));
  return value;
}

// Whether the channel has the subscription (the handle asked is given back).
bool MsgSubscribed(const char* id, const char* key) {
  void* handle = HVGetMsgSymbol(id, key);
  HVReleaseMsgSymbol(handle);
  return handle != nullptr;
}

// The receiver of the dynamic data, as the program's manager is: it takes the item and pulls it later.
class DynamicReceiver : public ITradeMsgEvent {
 public:
  BOOL TradeMsgNotify(int type, int handle) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      items.emplace_back(type, handle);
    }
    // The test's window looks at what arrived after each message: this one tells it something did.
    ::PostMessage(wake, kMsgWakeMessage, 0, 0);
    return TRUE;
  }
  std::vector<std::pair<int, int>> Items() {
    std::lock_guard<std::mutex> lock(mutex);
    return items;
  }
  std::mutex mutex;
  std::vector<std::pair<int, int>> items;
  HWND wake = nullptr;
};

class TradeMsgChannelTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw1";
    user.uid = "A123456789";
    for (const char* id : {"A001", "F001"}) {
      SimLoginAccount account;
      account.tradeId = id;
      account.msgId = kMsgId;
      account.msgKey = kMsgKey;
      user.accounts.push_back(account);
    }
    sim.LoginDesk().AddUser(user);
  }
  void TearDown() override {
    HVMFini();
    BrokerTradeTest::TearDown();
  }
  // The user's login at the broker's desk: its trade key goes on the service's accounts, as the program's login
  // puts it there, and the channel's polls carry it as their session.
  void DeskLogin() {
    key = TradeKeyOf(PostAtBroker(sim.Port(), "TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1"));
    ASSERT_FALSE(key.empty());
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    for (int i = 0; i < object->GetAccountCount(); ++i) {
      AccInfo account{};
      ASSERT_TRUE(object->GetAccount(i, &account));
      std::strncpy(account.tradeKey, key.c_str(), sizeof(account.tradeKey) - 1);
      ASSERT_TRUE(object->UpdateAccount(&account));
    }
    object->Release();
  }
  void Buy(int lots) {
    BookAtBroker(sim.Port(), "eOrder.aspx",
                 "u0=A001&p0=A001&p1=0&p3=B&p4=2330&p5=" + std::to_string(lots) + "&p6=L&p7=600&u1=" + key);
  }
  void Connect(CUserMessageWnd& wnd) {
    LogIn(wnd.GetSafeHwnd());
    DeskLogin();
    Listen(wnd);
    ASSERT_TRUE(HVMsgConnect(1, kMsgId, "", 0, 0, "A123456789", "", "A001", kBrokerTsid, 1));
  }
  // The channel posts to the window, which pulls and keeps every notification.
  void Listen(CUserMessageWnd& wnd) {
    receiver.wake = wnd.GetSafeHwnd();
    ASSERT_TRUE(HVMInit(wnd.GetSafeHwnd(), &receiver));
    wnd.onMessage = [this](UINT message, WPARAM type, LPARAM handle) {
      if (message != WM_TRADE_MSG_NOTIFY) return;
      BYTE record[HVM_NOTIFY_SIZE];
      int pulledType = -1;
      if (!HVMGetNotify(handle, record, &pulledType) || pulledType != static_cast<int>(type)) return;
      MsgPulled p;
      p.type = pulledType;
      if (p.type == HVM_NOTIFY_CONN_STATE) {
        p.keys = MsgTextAt(record, HVM_NOTIFY_KEYS_AT, HVM_NOTIFY_KEYS_SIZE);
        p.state = MsgIntAt(record, HVM_NOTIFY_STATE_AT);
      } else {
        p.id = MsgTextAt(record, HVM_NOTIFY_ID_AT, HVM_NOTIFY_ID_SIZE);
        p.key = MsgTextAt(record, HVM_NOTIFY_KEY_AT, HVM_NOTIFY_KEY_SIZE);
        p.index = MsgIntAt(record, HVM_NOTIFY_INDEX_AT);
        p.count = MsgIntAt(record, HVM_NOTIFY_COUNT_AT);
      }
      pulled.push_back(p);
      if (p.type == HVM_NOTIFY_CONN_STATE && p.state == HVM_STATE_CONNECTED && onConnected) {
        auto once = std::move(onConnected);
        onConnected = nullptr;
        once();
      }
    };
  }
  bool HasState(int state) const {
    for (const MsgPulled& p : pulled) {
      if (p.type == HVM_NOTIFY_CONN_STATE && p.keys == kMsgId && p.state == state) return true;
    }
    return false;
  }
  // The rows the channel keeps for the subscription.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    void* handle = HVGetMsgSymbol(kMsgId, kMsgKey);
    if (handle == nullptr) return rows;
    char* data = nullptr;
    int length = 0;
    const int got = HVGetMsgSymbolData(handle, &data, &length, 1, HVGetMsgSymbolCount(handle));
    for (int i = 0; i < got; ++i) rows.emplace_back(data + i * length, static_cast<std::size_t>(length));
    delete[] data;
    HVReleaseMsgSymbol(handle);
    return rows;
  }

  DynamicReceiver receiver;
  std::vector<MsgPulled> pulled;
  // Run once when the connection first reports it is connected (its first answer is in).
  std::function<void()> onConnected;
  std::string key;  // the trade key of the desk's login
};

}  // namespace

TEST_F(TradeMsgChannelTest, AnOrderAndItsFillArriveAsRowsAndTheFillAsDynamicData) {
  ASSERT_TRUE(HVAddMsg(kMsgId, kMsgKey, 1));
  // Once connected: the order's row, then the fill's (the fill rewrites the order's row too).
  onConnected = [&] {
    Buy(1);
    sim.MarketTrade("2330", 590, 1000);
  };
  bool filled = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Connect(wnd);
        // Asked again, an open connection is kept as it is.
        ASSERT_TRUE(HVMsgConnect(1, kMsgId, "", 0, 0, "A123456789", "", "A001", kBrokerTsid, 1));
      },
      [&](CUserMessageWnd&) { return Rows().size() >= 2 && receiver.Items().size() >= 3; });
  ASSERT_TRUE(filled);
  EXPECT_EQ(HVTestMsgConnectionCount(), 1);
  const std::vector<std::string> rows = Rows();
  EXPECT_EQ(rows, sim.MsgDesk().Rows(kMsgId, kMsgKey));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], 'O');
  EXPECT_EQ(rows[1][0], HVM_RECORD_FILL);
  // Every changed row was announced for the subscription, within the rows there are.
  bool sawFillRow = false;
  for (const MsgPulled& p : pulled) {
    if (p.type == HVM_NOTIFY_CONN_STATE) continue;
    ASSERT_TRUE(p.type == HVM_NOTIFY_RECORD || p.type == HVM_NOTIFY_RECORDS) << p.type;
    EXPECT_EQ(p.id, kMsgId);
    EXPECT_EQ(p.key, kMsgKey);
    const int last = p.index + (p.type == HVM_NOTIFY_RECORDS ? p.count : 1) - 1;
    EXPECT_GE(p.index, 1);
    EXPECT_LE(last, 2);
    if (p.type == HVM_NOTIFY_RECORDS) {
      EXPECT_GE(p.count, 2);
    }
    sawFillRow = sawFillRow || last == 2;
  }
  EXPECT_TRUE(sawFillRow);
  // Dynamic texts: the fill's, with the subscription, the fill's row and its record; and the broker's order
  // and fill reports of the order (accepted, filled) as the broker wrote them, each pulled once.
  const std::vector<std::pair<int, int>> items = receiver.Items();
  ASSERT_EQ(items.size(), 3u);
  const std::string fillText = std::string("3\x06M01\x07") + "4\x06K01\x07" + "5\x06" "2\x07" + "6\x06" + rows[1] + "\x05";
  std::vector<std::string> texts;
  for (const auto& item : items) {
    EXPECT_EQ(item.first, HVM_NOTIFY_DYNAMIC);
    int length = 0;
    ASSERT_TRUE(HVMGetDynamicDataLength(item.second, &length));
    std::string text(static_cast<std::size_t>(length), '\0');
    int ok = 0;
    ASSERT_TRUE(HVMGetDynamicData(item.second, reinterpret_cast<BYTE*>(text.data()), &ok));
    EXPECT_EQ(ok, 1);
    if (text != fillText) texts.push_back(text);
    EXPECT_FALSE(HVMGetDynamicDataLength(item.second, &length));
    EXPECT_EQ(length, 0);
  }
  EXPECT_EQ(texts, sim.MsgDesk().Reports(kMsgId, kMsgKey)) << "the fill's text once, and the two reports";
}

TEST_F(TradeMsgChannelTest, ALaterSubscriptionGetsTheRowsSoFarAndALogoutShowsDisconnected) {
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Connect(wnd);
        Buy(2);
        sim.MarketTrade("2330", 590, 1000);
        ASSERT_EQ(sim.MsgDesk().Rows(kMsgId, kMsgKey).size(), 2u);
        // Subscribed after the fill: the rows so far come as one run, the old fill is no dynamic data.
        ASSERT_TRUE(HVAddMsg(kMsgId, kMsgKey, 1));
      },
      [&](CUserMessageWnd&) {
        for (const MsgPulled& p : pulled) {
          if (p.type == HVM_NOTIFY_RECORDS && p.index == 1 && p.count == 2) return true;
        }
        return false;
      });
  ASSERT_TRUE(ran);
  EXPECT_EQ(Rows(), sim.MsgDesk().Rows(kMsgId, kMsgKey));
  EXPECT_TRUE(receiver.Items().empty());
  EXPECT_TRUE(HasState(HVM_STATE_CONNECTED));

  // The broker ends the session: the page refuses it, and the connection reports it once.
  bool refused = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Listen(wnd);
        BookAtBroker(sim.Port(), "TradeLogout.aspx", "Flag=1&Kind=0&LoginID=A123456789&UID=");
        // The rest of the order fills: the held poll answers it, and the broker refuses the next.
        sim.MarketTrade("2330", 590, 5000);
      },
      [&](CUserMessageWnd&) { return HasState(HVM_STATE_DISCONNECTED); });
  EXPECT_TRUE(refused);

  ASSERT_TRUE(HVMsgDisconnect(kMsgId, 1));
  EXPECT_EQ(HVTestMsgConnectionCount(), 0);
  EXPECT_FALSE(HVMsgDisconnect(kMsgId, 1));
  // The last reference goes with the subscription; a handle asked after it is none.
  ASSERT_TRUE(HVRemoveMsg(kMsgId, kMsgKey));
  EXPECT_EQ(HVGetMsgSymbol(kMsgId, kMsgKey), nullptr);
}

TEST_F(TradeMsgChannelTest, SubscriptionsAreCountedAndRefuseWhatTheirFieldsCannotHold) {
  const struct {
    const char* id;
    const char* key;
    BOOL added;
  } cases[] = {
      {"M01", "K01", TRUE},
      {"12345678", "1234567890123456", TRUE},
      {"123456789", "K01", FALSE},
      {"M01", "12345678901234567", FALSE},
      {"", "K01", FALSE},
      {"M01", "", FALSE},
      {nullptr, "K01", FALSE},
      {"M,1", "K01", FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id ? c.id : "(null)");
    EXPECT_EQ(HVAddMsg(c.id, c.key, 1), c.added);
    EXPECT_EQ(MsgSubscribed(c.id, c.key), c.added == TRUE);
  }
  // A second reference keeps the subscription past one removal; a held handle outlives it.
  ASSERT_TRUE(HVAddMsg("M01", "K01", 1));
  void* handle = HVGetMsgSymbol("M01", "K01");
  ASSERT_TRUE(HVRemoveMsg("M01", "K01"));
  EXPECT_TRUE(MsgSubscribed("M01", "K01"));
  ASSERT_TRUE(HVRemoveMsg("M01", "K01"));
  EXPECT_FALSE(MsgSubscribed("M01", "K01"));
  EXPECT_FALSE(HVRemoveMsg("M01", "K01"));
  EXPECT_EQ(HVGetMsgSymbolCount(handle), 0);
  MsgHeader header;
  EXPECT_TRUE(HVGetMsgSymbolHeader(handle, &header));
  char* data = reinterpret_cast<char*>(1);
  int length = -1;
  EXPECT_EQ(HVGetMsgSymbolData(handle, &data, &length, 1, 1), 0);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(length, 0);
  HVReleaseMsgSymbol(handle);
  EXPECT_FALSE(HVGetMsgSymbolHeader(handle, &header));
  // A connection needs a trade service the proxy has.
  EXPECT_FALSE(HVMsgConnect(1, "M01", "", 0, 0, "U", "", "A001", "NOSUCH", 1));
  EXPECT_EQ(HVTestMsgConnectionCount(), 0);
}
