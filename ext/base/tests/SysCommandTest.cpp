// The system tools of the network test: which hosts may be handed to them, their output read whole, a tool
// started with the host as one argument, and a run cancelled from another thread while the tool still runs.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <unistd.h>

#include "ext/base/KvcUtil.h"
#include "ext/base/SysCommand.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ToolsOnPath.h"

namespace {

TEST(SysCommandTest, OnlyANameOrAnAddressIsANetworkHost) {
  struct Case {
    const char* host;
    BOOL ok;
  };
  const Case cases[] = {
      {"localhost", TRUE},        {"quote.example.com", TRUE}, {"a-b.c9", TRUE},  {"127.0.0.1", TRUE},
      {"::1", TRUE},              {"fe80::1", TRUE},           {"", FALSE},       {"a;b", FALSE},
      {"-x", FALSE},              {"a b", FALSE},              {"a.-b", FALSE},   {"a..b", FALSE},
      {"host$(id)", FALSE},       {"x.", FALSE},               {"a/b", FALSE},    {"b-.c", FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(CKvcUtil::IsNetworkHost(c.host), c.ok) << c.host;
  EXPECT_TRUE(CKvcUtil::IsNetworkHost(std::string(63, 'a') + ".b"));
  EXPECT_FALSE(CKvcUtil::IsNetworkHost(std::string(64, 'a') + ".b")) << "a label is at most 63 characters";
  // An address followed by a NUL and more text: the parser would read the address alone.
  EXPECT_FALSE(CKvcUtil::IsNetworkHost(std::string("::\0DH", 5)));
  EXPECT_FALSE(CKvcUtil::IsNetworkHost(std::string("127.0.0.1\0;id", 13)));
  std::string longName;
  while (longName.size() < 254) longName += "abcdefghi.";
  EXPECT_FALSE(CKvcUtil::IsNetworkHost(longName.substr(0, 254)));
}

TEST(SysCommandTest, AToolsOutputAndErrorAreOneTextAndAMissingToolSaysWhy) {
  CSysCommand run;
  std::string out;
  ASSERT_TRUE(run.Run({"/bin/sh", "-c", "echo out; echo err >&2; echo more"}, out));
  EXPECT_EQ(out, "out\nerr\nmore\n");
  EXPECT_FALSE(run.Run({"vk-no-such-tool"}, out));
  EXPECT_NE(out.find("cannot start vk-no-such-tool"), std::string::npos) << out;
  EXPECT_FALSE(run.Run({}, out));
  // A tool that writes more than the limit is read to its end and cut.
  ASSERT_TRUE(run.Run({"/bin/sh", "-c", "head -c 300000 /dev/zero"}, out));
  EXPECT_EQ(out.size(), CSysCommand::kMaxOutput);
}

TEST(SysCommandTest, PingAndTraceGetTheHostAsOneArgumentAndARefusedHostStartsNothing) {
  ToolsOnPath tools;
  const std::string args = tools / "args";
  tools.Add("ping", "printf '[%s]' \"$@\" > '" + args + "'\necho ping done\n");
  tools.Add("traceroute", "printf '[%s]' \"$@\" > '" + args + "'\necho route done\n");
  CSysCommand run;
  std::string out;
  ASSERT_TRUE(CKvcUtil::GetSysPingResult("quote.example.com", run, out));
  EXPECT_EQ(out, "ping done\n");
  EXPECT_EQ(ReadWholeFile(args), "[-c][4][-W][2][quote.example.com]");
  ASSERT_TRUE(CKvcUtil::GetSysTracertResult("10.1.2.3", run, out));
  EXPECT_EQ(out, "route done\n");
  EXPECT_EQ(ReadWholeFile(args), "[-m][15][10.1.2.3]");

  ::unlink(args.c_str());
  for (const char* bad : {"a;touch x", "-f", "$(reboot)", ""}) {
    EXPECT_FALSE(CKvcUtil::GetSysPingResult(bad, run, out)) << bad;
    EXPECT_FALSE(CKvcUtil::GetSysTracertResult(bad, run, out)) << bad;
  }
  EXPECT_EQ(ReadWholeFile(args), "") << "no tool ran for a refused host";
}

TEST(SysCommandTest, WithoutTracerouteTheTraceFallsToTracepath) {
  ToolsOnPath tools(false);
  tools.Add("tracepath", "echo \"path $3\"\n");
  CSysCommand run;
  std::string out;
  ASSERT_TRUE(CKvcUtil::GetSysTracertResult("localhost", run, out));
  EXPECT_EQ(out, "path localhost\n");
}

TEST(SysCommandTest, ACancelEndsTheRunningToolAtOnceAndRefusesTheNext) {
  ToolsOnPath tools;
  const std::string started = tools / "started";
  tools.Add("ping", "touch '" + started + "'\necho partial\nexec sleep 60\n");
  CSysCommand run;
  std::string out = "unset";
  auto result = std::async(std::launch::async, [&] { return CKvcUtil::GetSysPingResult("localhost", run, out); });
  // The tool is running (it wrote its mark) before the cancel comes.
  while (::access(started.c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto before = std::chrono::steady_clock::now();
  run.Cancel();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_FALSE(result.get());
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(20));
  EXPECT_EQ(out, "") << "a cancelled run answers no text";
  EXPECT_TRUE(run.IsCancelled());
  std::string later;
  EXPECT_FALSE(run.Run({"/bin/sh", "-c", "echo never"}, later));
  EXPECT_EQ(later, "");
}

}  // namespace
