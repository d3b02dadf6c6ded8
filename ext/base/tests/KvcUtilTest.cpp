#include <arpa/inet.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/KvcUtil.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(KvcUtilTest, LocalIpIsADottedIpv4AddressAndTheBufferFormAgrees) {
  std::string ip = CKvcUtil::GetLocalIP();
  in_addr addr{};
  ASSERT_EQ(::inet_pton(AF_INET, ip.c_str(), &addr), 1) << ip;
  char buffer[128];
  ASSERT_TRUE(CKvcUtil::GetLocalIP(buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), ip);
}

TEST(KvcUtilTest, LocalIpBufferThatCannotHoldTheAddressFails) {
  std::string ip = CKvcUtil::GetLocalIP();
  std::string buffer(ip.size(), 'z');  // one byte short of the terminating NUL
  EXPECT_FALSE(CKvcUtil::GetLocalIP(buffer.data(), static_cast<int>(buffer.size())));
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_FALSE(CKvcUtil::GetLocalIP(nullptr, 128));
  char one[1] = {'q'};
  EXPECT_FALSE(CKvcUtil::GetLocalIP(one, 0));
  EXPECT_EQ(one[0], 'q') << "a zero size writes nothing";
}

TEST(KvcUtilTest, ModulePathOfALoadedModuleIsItsFolder) {
  std::string file = DistFolder().string() + "/libkvVersion.so";
  HMODULE module = LoadLibraryA(file);
  ASSERT_NE(module, nullptr) << GetModuleErrorText();
  EXPECT_EQ(std::filesystem::canonical(CKvcUtil::GetModulePath(module)), std::filesystem::canonical(DistFolder()));
  FreeLibrary(module);
  // No module: the install folder, the test executable's own folder here.
  EXPECT_EQ(CKvcUtil::GetModulePath(nullptr), GetInstallFolder());
  EXPECT_EQ(std::filesystem::canonical(CKvcUtil::GetModulePath(nullptr)),
            std::filesystem::canonical("/proc/self/exe").parent_path());
}

}  // namespace

// Service stamps: a date and a time of digits around any one character; later means a later date, or the same
// date and a later time; anything malformed is never later nor earlier.
TEST(KvcUtilTest, StampsCompareByDateThenTimeAndMalformedOnesNever) {
  const struct {
    const char* later;
    const char* earlier;
    BOOL larger;
  } rows[] = {
      {"20240102-093001", "20240102-093000", TRUE},
      {"20240102-093000", "20240102-093000", FALSE},
      {"20240101-235959", "20240102-000000", FALSE},
      {"20240103 000000", "20240102-235959", TRUE},
      {"20240103-000000 extra", "20240102-235959", TRUE},
      {"20240103-00000", "20240102-235959", FALSE},
      {"2024010x-000000", "20240102-235959", FALSE},
      {"20240103-000000", "", FALSE},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CKvcUtil::LargerStrDate(row.later, row.earlier), row.larger) << row.later << " / " << row.earlier;
  }
  int date = 0, time = 0;
  ASSERT_TRUE(CKvcUtil::ReadStrDate("20240102-093000", &date, &time));
  EXPECT_EQ(date, 20240102);
  EXPECT_EQ(time, 93000);
  std::time_t a = 0, b = 0;
  ASSERT_TRUE(CKvcUtil::StrDateToTime("20240102-093000", &a));
  ASSERT_TRUE(CKvcUtil::StrDateToTime("20240102-093101", &b));
  EXPECT_EQ(b - a, 61);
  EXPECT_FALSE(CKvcUtil::StrDateToTime("20240102", &a));
}

TEST(KvcUtilTest, ServiceLineBreaksBecomeLineFeeds) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"a\\nb", "a\nb"},
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"a\\b\\", "a\\b\\"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(CKvcUtil::ConvertLineFeed(row.in), row.out) << row.in;
}

TEST(KvcUtilTest, VersionsCompareNumberByNumberAndForeignTextsSaySo) {
  const struct {
    const char* newer;
    const char* older;
    BOOL larger;
    int incomparable;
  } rows[] = {
      {"1.10", "1.9", TRUE, 0},          {"1.9", "1.10", FALSE, 0},        {"2.0", "2", FALSE, 0},
      {"2.0.1", "2", TRUE, 0},           {"2", "2.0.1", FALSE, 0},         {"1.2.3.4", "1.2.3.4", FALSE, 0},
      {"0.01", "0.00", TRUE, 0},         {"0.00", "0.00", FALSE, 0},       {"10", "9.99.99", TRUE, 0},
      {"1.0", "", TRUE, 1},              {"", "1.0", FALSE, 1},            {"1.0b", "1.0", FALSE, 1},
      {"1..2", "1.1", FALSE, 1},         {"v2", "1", FALSE, 1},            {"2.", "1", TRUE, 1},
      {"99999999999.0", "1", TRUE, 0},
  };
  for (const auto& row : rows) {
    int out = -1;
    EXPECT_EQ(CKvcUtil::VerStrLarger(row.newer, row.older, &out), row.larger) << row.newer << " > " << row.older;
    EXPECT_EQ(out, row.incomparable) << row.newer << " ? " << row.older;
  }
}
