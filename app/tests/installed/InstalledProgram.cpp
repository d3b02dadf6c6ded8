#include "app/tests/installed/InstalledProgram.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <regex>

#include <pugixml.hpp>

#include "config/ColorIndex.h"
#include "platform/ui/DC.h"

namespace fs = std::filesystem;

namespace {

// What a run of the program writes into its folder: a new user's installation holds none of it.
constexpr const char* kRunFolders[] = {"Log", "Config", "CommLog", "MsgRec", "Backup", "Download"};
// The built-in colour scheme the demo user has.
constexpr int kDemoScheme = 0;

bool IsMainLogName(const std::string& name) {
  static const std::regex pattern("Kv_[0-9]{8}\\.log");
  return std::regex_match(name, pattern);
}

std::vector<std::string> LinesWith(const std::vector<fs::path>& logs, const std::string& text) {
  std::vector<std::string> lines;
  for (const fs::path& log : logs) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find(text) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace

bool InstalledProgram::Prepare(const fs::path& root) {
  m_root = root;
  m_install = root / "install";
  std::error_code error;
  fs::copy(fs::path(VK_BINARY_DIR) / "dist", m_install, fs::copy_options::recursive, error);
  if (error) return false;
  for (const char* folder : kRunFolders) fs::remove_all(m_install / folder, error);
  for (const char* folder : {"home", "run", "config", "data"}) fs::create_directories(root / folder, error);
  // The runtime folder is the user's alone, as a session's is.
  return ::chmod((root / "run").c_str(), 0700) == 0 && fs::exists(m_install / "veskavelt");
}

bool InstalledProgram::Start(const XDesktop& desktop, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {(m_install / "veskavelt").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  // The user's session: the test's desktop, private folders and nothing of the session the test runs in (its
  // message bus, its cache).
  const std::vector<std::string> environment = desktop.Environment(
      {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
       "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"},
      {"HOME=" + (m_root / "home").string(), "XDG_RUNTIME_DIR=" + (m_root / "run").string(),
       "XDG_CONFIG_HOME=" + (m_root / "config").string(), "XDG_DATA_HOME=" + (m_root / "data").string()});
  return m_process.Start(argv, environment, m_root.string(), OutputFile().string());
}

int InstalledProgram::Stop(std::chrono::milliseconds limit) { return m_process.Terminate(limit); }

std::vector<fs::path> InstalledProgram::MainLogs() const {
  std::vector<fs::path> logs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(m_install / "Log", error))
    if (IsMainLogName(entry.path().filename().string())) logs.push_back(entry.path());
  std::sort(logs.begin(), logs.end());
  return logs;
}

int InstalledProgram::MainLogLinesWith(const std::string& text) const {
  return static_cast<int>(LinesWith(MainLogs(), text).size());
}

std::string InstalledProgram::MainLogLinesText(const std::string& text) const {
  std::string joined;
  for (const std::string& line : LinesWith(MainLogs(), text)) joined += line + "\n";
  return joined;
}

std::string InstalledProgram::LogTail(int lines) const {
  const std::vector<fs::path> logs = MainLogs();
  if (logs.empty()) return "(no main log under " + (m_install / "Log").string() + ")";
  std::ifstream in(logs.back());
  std::deque<std::string> last;
  std::string line;
  while (std::getline(in, line)) {
    last.push_back(line);
    if (static_cast<int>(last.size()) > lines) last.pop_front();
  }
  std::string text = logs.back().string() + ":\n";
  for (const std::string& l : last) text += l + "\n";
  return text;
}

COLORREF InstalledProgram::SchemeColour(int index) const {
  const fs::path file = m_install / "res" / "colors" / (std::to_string(IDR_COLORSET) + ".xml");
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) return CLR_INVALID;
  const std::string query =
      "/Result/Colorset[@style='" + std::to_string(kDemoScheme) + "']/color[@ID='" + std::to_string(index) + "']";
  const pugi::xml_node colour = doc.select_node(query.c_str()).node();
  if (!colour) return CLR_INVALID;
  return RGB(colour.attribute("R").as_int(), colour.attribute("G").as_int(), colour.attribute("B").as_int());
}
