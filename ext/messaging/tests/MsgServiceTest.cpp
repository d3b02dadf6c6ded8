// The message service against real sockets on loopback: a server that takes the connection is reported
// connected through the trade-message channel under its name, one that cannot be reached unreachable; the
// addresses it refuses to keep, and a disconnect that forgets the connection.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ext/login/tests/WindowRun.h"
#include "ext/messaging/MessagingConstants.h"
#include "ext/messaging/MsgService.h"
#include "ext/trade/TradeMsgProxy.h"

namespace {

struct State {
  std::string keys;
  int state = 0;
};

class MsgServiceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    HQMsgFini();
    HVMFini();
  }
  // Connects the named servers and waits until each reported its state.
  std::vector<State> ConnectAndWait(const std::vector<std::string>& names) {
    std::vector<State> states;
    const bool ran = RunWithWindow(
        [&](CUserMessageWnd& wnd) {
          HVMInit(wnd.GetSafeHwnd(), nullptr);
          wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
            BYTE record[HVM_NOTIFY_SIZE];
            int pulled = -1;
            if (message != WM_TRADE_MSG_NOTIFY || type != HVM_NOTIFY_CONN_STATE) return;
            if (!HVMGetNotify(handle, record, &pulled) || pulled != HVM_NOTIFY_CONN_STATE) return;
            State s;
            s.keys = reinterpret_cast<const char*>(record + HVM_NOTIFY_KEYS_AT);
            std::memcpy(&s.state, record + HVM_NOTIFY_STATE_AT, sizeof(s.state));
            states.push_back(s);
          };
          for (const std::string& name : names) ASSERT_TRUE(HQMsgConnect(name.c_str(), HQMSG_MODE_SERVER));
        },
        [&](CUserMessageWnd&) { return states.size() >= names.size(); });
    EXPECT_TRUE(ran);
    return states;
  }
};

// A port nothing listens on: one the system gave a socket that is closed again.
int FreedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

}  // namespace

TEST_F(MsgServiceTest, AReachableServerIsConnectedAnotherUnreachable) {
  httplib::Server server;
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread listening([&] { server.listen_after_bind(); });
  // A stop that comes before the server runs would not end it.
  for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(server.is_running());
  ASSERT_TRUE(HQMsgAddConnectInfo("MSG1", "127.0.0.1", "127.0.0.1", port));
  ASSERT_TRUE(HQMsgAddConnectInfo("MSG2", "127.0.0.1", "", FreedPort()));
  std::vector<State> states = ConnectAndWait({"MSG1", "MSG2"});
  server.stop();
  listening.join();
  ASSERT_EQ(states.size(), 2u);
  for (const State& s : states) {
    SCOPED_TRACE(s.keys);
    EXPECT_EQ(s.state, s.keys == "MSG1" ? HVM_STATE_CONNECTED : HVM_STATE_UNREACHABLE);
  }
  EXPECT_TRUE(HQMsgIsConnected("MSG1"));
  EXPECT_FALSE(HQMsgIsConnected("MSG2"));
  EXPECT_EQ(HQMsgConnectionCount(), 2);
  // A second connect of an open connection is kept as it is: nothing new is reported.
  EXPECT_TRUE(HQMsgConnect("MSG1", HQMSG_MODE_SERVER));
  EXPECT_EQ(HQMsgConnectionCount(), 2);

  EXPECT_TRUE(HQMsgDisconnect("MSG1"));
  EXPECT_FALSE(HQMsgDisconnect("MSG1"));
  EXPECT_FALSE(HQMsgIsConnected("MSG1"));
  EXPECT_EQ(HQMsgConnectionCount(), 1);
  EXPECT_TRUE(HQMsgRemoveConnectInfo("MSG1"));
  EXPECT_FALSE(HQMsgRemoveConnectInfo("MSG1"));
  // Without its address a name cannot connect.
  EXPECT_FALSE(HQMsgConnect("MSG1", HQMSG_MODE_SERVER));
  EXPECT_EQ(HQMsgConnectionCount(), 1);
}

TEST_F(MsgServiceTest, AddressesItCannotKeepAreRefused) {
  const std::string longest(HQMSG_MAX_NAME - 1, 'n');
  const struct {
    const char* name;
    std::string serverName;
    const char* host;
    int port;
    BOOL kept;
  } cases[] = {
      {"a server", "S", "127.0.0.1", 9000, TRUE},
      {"the longest name", longest, "h", 1, TRUE},
      {"the highest port", "S", "h", 65535, TRUE},
      {"a name too long", longest + "n", "h", 9000, FALSE},
      {"no name", "", "h", 9000, FALSE},
      {"no host", "S", "", 9000, FALSE},
      {"a null host", "S", nullptr, 9000, FALSE},
      {"a comma in the name", "S,T", "h", 9000, FALSE},
      {"port 0", "S", "h", 0, FALSE},
      {"a negative port", "S", "h", -1, FALSE},
      {"a port beyond 16 bits", "S", "h", 65536, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HQMsgFini();
    EXPECT_EQ(HQMsgAddConnectInfo(c.serverName.c_str(), c.host, "", c.port), c.kept);
    EXPECT_EQ(HQMsgRemoveConnectInfo(c.serverName.c_str()), c.kept);
  }
}
