/*
 * Tests a set of independent helpers: opening web links, listing adapter addresses, reading CPU
 * load, looking up and reading files, and copying a picture in tiles. The link tests replace the
 * browser with shell scripts in a temporary folder and observe them from outside, through a record
 * file or the process list in /proc, which ties them to Linux. The opener setting outlives a call,
 * so the link test sets it again at its end. The other tests mostly use fixed input, with loose
 * checks where the machine's own values are read.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "testsupport/TempFolder.h"
#include "util/MacAddress.h"
#include "util/SystemInfo.h"
#include "util/TileBlit.h"
#include "util/WebLinks.h"

namespace {

// Waits for the stand-in opener to have written its record.
std::string WaitForFile(const std::string& path) {
  // Waits about 2 seconds at most, 400 rounds of 5 ms.
  for (int i = 0; i < 400; ++i) {
    std::string text = ReadWholeFile(path);
    // The script writes in several steps, so the file can be seen half-written; only END with its
    // line break marks it complete.
    if (!text.empty() && text.back() == '\n' && text.find("END") != std::string::npos) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // On a timeout the partial text is returned, so the caller's comparison fails and shows what did
  // arrive.
  return ReadWholeFile(path);
}

TEST(WebLinksTest, ValidUrls) {
  struct Case {
    std::string text;
    bool valid;
  };
  for (const Case& c : {Case{"", false}, Case{"http://example.com/a?b=1", true}, Case{"https://h:8443/", true},
                        Case{"ohttp://x/y", true}, Case{"no link", false}, Case{"http://", false},
                        Case{"/relative/path", false}}) {
    EXPECT_EQ(IsValidUrl(c.text), c.valid) << c.text;
  }
}

// This process's child processes that are still there (running, or ended and not yet reaped) with their
// command lines, arguments joined by spaces.
std::vector<std::pair<pid_t, std::string>> ChildProcesses() {
  std::vector<std::pair<pid_t, std::string>> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Process folders in /proc are named by their number; everything else there is skipped.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, so read on after the last ')'.
    const std::string stat = ReadWholeFile(entry.path() / "stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    // What follows the name is the state letter and then the parent's number, the only two fields
    // needed.
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    long parent = 0;
    if (!(rest >> state >> parent) || parent != static_cast<long>(getpid())) continue;
    std::string commandLine = ReadWholeFile(entry.path() / "cmdline");
    // The kernel separates the arguments with 00. An ended child that is not yet reaped has an
    // empty command line, so it is listed without a text to match.
    std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
    children.emplace_back(static_cast<pid_t>(std::stol(name)), commandLine);
  }
  return children;
}

TEST(WebLinksTest, LinksReachTheOpenerAsOneArgumentWithoutAShell) {
  TempFolder dir;
  std::string opener = dir / "opener.sh";
  std::string record = dir / "record.txt";
  {
    // The inner block closes the stream before the script is started: its text is then on disk,
    // and Linux refuses to execute a file that is still open for writing.
    std::ofstream script(opener);
    // The record holds the number of arguments, each argument in brackets and then END, so a link
    // split in two would show as a count of 2.
    script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; echo END; } > '" << record << "'\n";
  }
  chmod(opener.c_str(), 0700);
  SetUrlOpeners(opener, dir / "no-such-chrome");
  // A shell would act on the ;, $( ) and & in this address; arriving unchanged as one argument
  // shows that none read it.
  const std::string url = "http://example.com/a?b=1;c=$(touch%20pwned)&d=2";
  ASSERT_TRUE(OpenUrlWithDefaultBrowser(url));
  EXPECT_EQ(WaitForFile(record), "1\n[" + url + "]\nEND\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

  // Chrome missing: the default opener takes over.
  std::filesystem::remove(record);
  // The old record had to go first: it already ends in END, so WaitForFile would return it at
  // once.
  ASSERT_TRUE(OpenUrlInChrome("https://example.com/x"));
  EXPECT_EQ(WaitForFile(record), "1\n[https://example.com/x]\nEND\n");

  // Only http and https addresses are handed out. This opener never ends by itself (it waits on a pipe nobody
  // writes), and a start returns only once the program runs, so an opener started for a refused link would
  // still be this process's child when the call has returned.
  const std::string waiting = dir / "waiting-opener.sh";
  const std::string pipe = dir / "never-written";
  // Opening a FIFO for reading blocks until some process opens it for writing, which keeps the
  // script alive.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  {
    std::ofstream script(waiting);
    script << "#!/bin/sh\nread -r line < '" << pipe << "'\n";
  }
  chmod(waiting.c_str(), 0700);
  SetUrlOpeners(waiting, "");
  for (const char* refused : {"file:///etc/passwd", "ftp://example.com/x", "javascript:alert(1)", "ohttp://x/y",
                              "http://example.com/a\nb", ""}) {
    EXPECT_FALSE(OpenUrlWithDefaultBrowser(refused)) << refused;
    EXPECT_FALSE(OpenUrlInChrome(refused)) << refused;
  }
  for (const auto& [pid, commandLine] : ChildProcesses()) {
    // The shell running the script has the script's path among its arguments, which tells it from
    // other children.
    if (commandLine.find(waiting) == std::string::npos) continue;
    ADD_FAILURE() << "an opener was started: " << commandLine;
    // Without this the blocked script would stay behind after the failed test.
    kill(pid, SIGKILL);
  }
  // The setting must not go on pointing at scripts in the temporary folder.
  SetUrlOpeners("xdg-open", "google-chrome");
}

TEST(MacAddressTest, FormatsAndSkipsZeroAddresses) {
  std::vector<AdapterAddress> adapters = {{{0, 0, 0, 0, 0, 0}, "127.0.0.1"},
                                          {{0, 17, 34, 51, 68, 255}, "192.168.1.5"},
                                          {{1, 2, 3, 4, 5, 6}, ""}};
  std::vector<std::string> list{"kept"};
  // Entries are appended after what the list holds, and the all-zero adapter is not counted. Each
  // byte is written as three decimal digits, so 17 gives 017; an adapter without an IP address
  // still gets the colon and space.
  EXPECT_EQ(FormatMacAddressList(adapters, true, list, true), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "000-017-034-051-068-255: 192.168.1.5", "001-002-003-004-005-006: "}));
  list.clear();
  EXPECT_EQ(FormatMacAddressList(adapters, true, list, false), 2);
  EXPECT_EQ(list[0], "000-017-034-051-068-255");
  list.clear();
  // With nothing to report the count is 0 but the list still gains one entry, so callers must go
  // by the count and not by the list's size.
  EXPECT_EQ(FormatMacAddressList({adapters[0]}, true, list, true), 0);
  EXPECT_EQ(list, (std::vector<std::string>{""}));
  list.clear();
  EXPECT_EQ(FormatMacAddressList({}, false, list, true), 0);
  EXPECT_EQ(list.size(), 1u);

  // The machine's own list: either addresses in the fixed form or one message and 0.
  list.clear();
  int count = GetMacAddressList(list, false);
  if (count == 0) {
    EXPECT_EQ(list.size(), 1u);
  } else {
    ASSERT_EQ(list.size(), static_cast<size_t>(count));
    for (const std::string& text : list) EXPECT_TRUE(std::regex_match(text, std::regex(R"((\d{3}-){5}\d{3})"))) << text;
  }
}

TEST(SystemInfoTest, CpuUsage) {
  struct Case {
    const char* first;
    const char* second;
    int percent;
  };
  // First pair: the total grows from 1000 to 1200 and the idle part by 100, so 100 of 200 is 50.
  // The fifth number counts as idle too. No growth gives 0 instead of a division by zero. A total
  // growth of 103 with 100 idle is 2.9 percent, cut to 2. Unreadable lines and counters that run
  // backwards give -1.
  for (const Case& c : {Case{"cpu  100 0 100 800 0 0 0 0 0 0", "cpu  150 0 150 900 0 0 0 0 0 0", 50},
                        Case{"cpu  0 0 0 100 0", "cpu  0 0 0 200 100", 0}, Case{"cpu  1 1 1 1", "cpu  1 1 1 1", 0},
                        Case{"cpu  10 0 0 90", "cpu  13 0 0 190", 2}, Case{"garbage", "cpu 1 2 3 4", -1},
                        Case{"cpu  9 0 0 9", "cpu  1 0 0 1", -1}}) {
    EXPECT_EQ(CpuUsageBetween(c.first, c.second), c.percent) << c.first << " / " << c.second;
  }
  std::smatch match;
  std::string text = GetCpuUsageText();
  // The pattern takes digits only, so a failed measurement of -1 would not match.
  ASSERT_TRUE(std::regex_match(text, match, std::regex(R"(CPU Used:(\d+)%)"))) << text;
  EXPECT_LE(std::stoi(match[1]), 100);
}

TEST(SystemInfoTest, FileExistsAndReadFileText) {
  TempFolder dir;
  std::ofstream(dir / "report.log") << "0123456789";
  std::filesystem::create_directory(dir / "Sub");
  struct Case {
    std::string path;
    bool exists;
  };
  for (const Case& c : {Case{dir / "report.log", true}, Case{dir / "*.log", true}, Case{dir / "rep??t.LOG", true},
                        Case{dir / "*.txt", false}, Case{dir / "Sub", true}, Case{"", false},
                        Case{dir / "missing/x", false}}) {
    EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
  }
  std::FILE* file = std::fopen((dir / "report.log").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::fseek(file, 4, SEEK_SET);
  // Reading starts at the current position, here 4, and runs to the end, so a second call gives an
  // empty text. The file stays open for the caller to close.
  EXPECT_EQ(ReadFileText(file), "456789");
  EXPECT_EQ(ReadFileText(file), "");
  std::fclose(file);
  EXPECT_EQ(ReadFileText(nullptr), "");
}

TEST(TileBlitTest, CopiesSixTilesOfA120By75Rectangle) {
  CDC sourceDC, targetDC;
  CBitmap sourceBitmap, targetBitmap;
  ASSERT_TRUE(sourceDC.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(targetDC.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(sourceBitmap.CreateCompatibleBitmap(&sourceDC, 140, 90));
  ASSERT_TRUE(targetBitmap.CreateCompatibleBitmap(&targetDC, 140, 90));
  sourceDC.SelectObject(&sourceBitmap);
  targetDC.SelectObject(&targetBitmap);
  // A pattern that differs in every 10-pixel block, so a misplaced tile shows.
  for (int y = 0; y < 90; y += 10)
    for (int x = 0; x < 140; x += 10)
      sourceDC.FillSolidRect(x, y, 10, 10, RGB(x + 10, y + 20, (x + y) % 250));
  // The source's red value is at least 10, so this background colour can't be mistaken for a
  // copied pixel.
  targetDC.FillSolidRect(0, 0, 140, 90, RGB(1, 2, 3));

  // The numbers are corners, not sizes: 130 - 10 = 120 wide and 80 - 5 = 75 high.
  EXPECT_EQ(BlitInTiles(&targetDC, &sourceDC, 10, 5, 130, 80, FALSE), 6);
  for (int y = 0; y < 90; y += 5)
    for (int x = 0; x < 140; x += 5) {
      // Right and bottom edges are exclusive: x = 125 is copied, x = 130 keeps the background.
      bool inside = x >= 10 && x < 130 && y >= 5 && y < 80;
      EXPECT_EQ(targetDC.GetPixel(x, y), inside ? sourceDC.GetPixel(x, y) : RGB(1, 2, 3)) << x << "," << y;
    }
  // Wiping the target first keeps the earlier copy from passing for the new one.
  targetDC.FillSolidRect(0, 0, 140, 90, RGB(1, 2, 3));
  EXPECT_EQ(BlitInTiles(&targetDC, &sourceDC, 10, 5, 130, 80, TRUE), 1);
  EXPECT_EQ(targetDC.GetPixel(129, 79), sourceDC.GetPixel(129, 79));
  // Equal left and right edges leave no width, so no tile is copied; a null target gives 0 as
  // well.
  EXPECT_EQ(BlitInTiles(&targetDC, &sourceDC, 10, 5, 10, 80, FALSE), 0);
  EXPECT_EQ(BlitInTiles(nullptr, &sourceDC, 0, 0, 10, 10, FALSE), 0);
}

}  // namespace
