// The demo's trade user has an order-return server whose message server is the simulated broker: after the trade
// login the program opens it where the broker listens (a loopback port chosen at each start) and reaches it.
#include <gtest/gtest.h>

#include <string>

#include "app/KvcMgr.h"
#include "ext/messaging/MsgConnInfo.h"
#include "ext/messaging/MsgService.h"
#include "ext/trade/DemoBroker.h"
#include "frame/MainFrame.h"
#include "platform/ui/Wait.h"
#include "services/MgrMsg.h"
#include "testsupport/DemoProgram.h"

namespace {

// The message server of the demo's order-return record (install/System/KvsService.xml).
constexpr const char* kDemoMsgServer = "SIMMSG";

TEST(DemoMsgServerTest, TheTradeLoginOpensTheSimulatedBrokersMessageServerWhereItListens) {
  DemoProgram program{"demo-msg-server"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  std::string host;
  int port = 0;
  ASSERT_TRUE(CDemoBroker::GetAddress(&host, &port)) << "the trade login started the demo broker";

  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  ASSERT_TRUE(PumpMessagesUntil([msg] { return msg->FindConnection(kDemoMsgServer) != nullptr; }, kDemoWaitMs))
      << "the login opens the message server";
  const CMsgConnInfo* connection = msg->FindConnection(kDemoMsgServer);
  EXPECT_EQ(connection->server, host);
  EXPECT_EQ(connection->port, port);
  EXPECT_TRUE(PumpMessagesUntil([] { return HQMsgIsConnected(kDemoMsgServer) != FALSE; }, kDemoWaitMs))
      << "the broker takes the connection";
}

}  // namespace
