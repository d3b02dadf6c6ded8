/*
 * Turns a table of texts into a CSV file in the user's download folder and keeps a record of each
 * request. DDETA is the centre: it finds the folder, builds a cleaned and unused file name,
 * formats the cells and writes them, then adds the record whether or not that worked. The other
 * exports only build a small table and hand it to DDETA. The record list is shared by all of them
 * and has no lock.
 */
#include "ext/excel/ExcelAp.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

// Applies to the title and the name separately. With the time stamp, the longest suffix "-1000"
// and ".csv", a file name reaches at most 80 + 1 + 80 + 1 + 15 + 5 + 4 = 186 bytes, within the
// usual 255-byte limit on Linux.
constexpr size_t kExcelMaxNamePart = 80;
constexpr int kExcelMaxSameName = 1000;

std::vector<DDETARequest>& Requests() {
  static std::vector<DDETARequest> requests;
  return requests;
}

std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// The XDG_DOWNLOAD_DIR line of the user-dirs file, "$HOME" expanded; empty when there is none.
std::string DownloadDirFromUserDirs(const std::string& home) {
  std::string config = EnvText("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME counts as unset, so the result does not depend on the working
  // directory.
  if (config.empty() || config.front() != '/') config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
  while (std::getline(in, line)) {
    // Commented lines and other folders' keys fail this test because the key must stand at the
    // very start of the line.
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    // The first matching line decides, even when its value is unusable: "relative" gives an empty
    // text, and the caller falls back to ~/Downloads. With home /home/u, "$HOME/dl" becomes
    // /home/u/dl.
    return !value.empty() && value.front() == '/' ? value : std::string();
  }
  return std::string();
}

bool NeedsQuotes(const std::string& field) { return field.find_first_of(",\"\r\n") != std::string::npos; }

// Local time to the second, such as 20261217_090100, so two exports within one second get the same
// stamp and rely on FreePath to tell them apart.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return StrFormat("%04d%02d%02d_%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec);
}

// The first free path of base.csv, base-2.csv, base-3.csv ... (empty when all are taken).
std::string FreePath(const std::string& folder, const std::string& base) {
  for (int i = 1; i <= kExcelMaxSameName; ++i) {
    const std::string path = folder + "/" + base + (i == 1 ? std::string() : StrFormat("-%d", i)) + ".csv";
    if (!PathExists(path)) return path;
  }
  return std::string();
}

}  // namespace

std::string GetUserDownloadFolder() {
  const std::string direct = EnvText("XDG_DOWNLOAD_DIR");
  if (!direct.empty() && direct.front() == '/') return direct;
  const std::string home = EnvText("HOME");
  if (home.empty()) return std::string();
  const std::string fromFile = DownloadDirFromUserDirs(home);
  return !fromFile.empty() ? fromFile : home + "/Downloads";
}

std::string FormatCsv(const ExcelTable& table, int rows, int columns) {
  std::string out;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c > 0) out += ',';
      // Tests the row before the cell, so a short row or a missing row is never indexed. Asking
      // for 3 columns of the row {"d"} gives "d,,".
      const bool has = r < static_cast<int>(table.size()) && c < static_cast<int>(table[r].size());
      const std::string& field = has ? table[r][c] : std::string();
      if (!NeedsQuotes(field)) {
        out += field;
        continue;
      }
      out += '"';
      for (char ch : field) {
        // A quote inside the field is written twice: say "hi" becomes "say ""hi""".
        if (ch == '"') out += '"';
        out += ch;
      }
      out += '"';
    }
    out += "\r\n";
  }
  return out;
}

std::string SafeFileNamePart(const std::string& text) {
  std::string safe;
  for (unsigned char ch : text) {
    const bool bad = ch < 0x20 || ch == 0x7F || std::string_view("\\/:*?\"<>|").find(static_cast<char>(ch)) !=
                                                      std::string_view::npos;
    safe += bad ? '_' : static_cast<char>(ch);
  }
  // Runs after the replacement, so a path cannot climb out of the folder: "../../etc/passwd" first
  // becomes ".._.._etc_passwd", then "_.._etc_passwd".
  const size_t first = safe.find_first_not_of(". ");
  safe = first == std::string::npos ? std::string() : safe.substr(first);
  if (safe.size() > kExcelMaxNamePart) {
    // With 79 ASCII letters and a three-byte character, byte 80 is a continuation byte, so the cut
    // steps back to 79 and drops the whole character.
    size_t cut = kExcelMaxNamePart;
    // Never end inside a UTF-8 character: step back over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    // Shortening comes before the trailing trim, so a dot or blank left at the new end is dropped
    // as well.
    safe.resize(cut);
  }
  while (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.pop_back();
  return safe.empty() ? std::string("export") : safe;
}

bool DDETA(const std::string& title, const std::string& name, const ExcelTable& table, int rows, int columns) {
  DDETARequest request{title, name, rows, columns, std::string()};
  bool written = false;
  // Tested first, so an empty request neither creates the download folder nor leaves an empty
  // file.
  if (rows < 1 || columns < 1) {
    KVLogLine("KV", KVLOG_INFO, "DDETA [%s] %s: nothing to export (%d x %d)", name.c_str(), title.c_str(), rows,
              columns);
  } else {
    const std::string folder = GetUserDownloadFolder();
    // The folder must exist before a name is chosen in it. Any failure leaves the path empty,
    // which skips the write below.
    const std::string path = folder.empty() || !CreateFolderTree(folder)
                                 ? std::string()
                                 : FreePath(folder, SafeFileNamePart(title) + "_" + SafeFileNamePart(name) + "_" +
                                                        TimeStamp());
    written = !path.empty() && WriteFileAtomic(path, FormatCsv(table, rows, columns));
    if (written) {
      request.file = path;
      KVLogLine("KV", KVLOG_INFO, "DDETA [%s] %s: %d x %d written to %s", name.c_str(), title.c_str(), rows,
                columns, path.c_str());
    } else {
      KVLogLine("KV", KVLOG_INFO, "DDETA [%s] %s: cannot write the table to the Download folder [%s]",
                name.c_str(), title.c_str(), folder.c_str());
    }
  }
  // Reached on success and failure alike. Growing the list can move its elements, so a caller must
  // copy a record it wants to keep across a later export.
  Requests().push_back(std::move(request));
  return written;
}

const std::vector<DDETARequest>& GetDDETARequests() { return Requests(); }

void ClearDDETARequests() { Requests().clear(); }

namespace {

bool ExportRequest(const char* kind, const std::string& title, const std::string& caption, const std::string& folder) {
  // One header row and one value row of four cells, matching the 2 and 4 passed below; a new
  // column needs that count changed too.
  const ExcelTable table{{"export", "title", "caption", "folder"}, {kind, title, caption, folder}};
  return DDETA(title, kind, table, 2, 4);
}

}  // namespace

bool DDEQuote(const std::string& ddeFolder, const std::string& title, const std::string& caption) {
  return ExportRequest("DDEQuote", title, caption, ddeFolder);
}

bool DDEKLine(const std::string& title, const std::string& caption) {
  return ExportRequest("DDEKLine", title, caption, std::string());
}

bool DDEHist(const std::string& title, const std::string& caption) {
  return ExportRequest("DDEHist", title, caption, std::string());
}

bool DDEMacroIndustry(const std::string& title, const std::string& caption) {
  return ExportRequest("DDEMacroIndustry", title, caption, std::string());
}

bool ddeQuoteSeltitle(const std::string& server, const std::string& topic, const std::string& symbols,
                      const std::string& fields, int /*flag*/) {
  const std::vector<std::string> ids = SplitSkipEmpty(symbols, ',');
  const std::vector<std::string> columns = SplitSkipEmpty(fields, ',');
  ExcelTable table;
  std::vector<std::string> header{"symbol"};
  header.insert(header.end(), columns.begin(), columns.end());
  table.push_back(std::move(header));
  for (const std::string& id : ids) {
    std::vector<std::string> row{id};
    // For server S, topic T, symbol 2330.TW and field 48 the cell reads S|T!2330.TW.48.
    for (const std::string& field : columns) row.push_back(server + "|" + topic + "!" + id + "." + field);
    table.push_back(std::move(row));
  }
  // Without symbols or fields there is nothing to link: the request is recorded as not written.
  const int rows = ids.empty() || columns.empty() ? 0 : static_cast<int>(table.size());
  // The extra column is the symbol itself: two symbols and two fields give 3 rows by 3 columns,
  // header included.
  return DDETA(topic, "DDEQuoteSeltitle", table, rows, static_cast<int>(columns.size()) + 1);
}
