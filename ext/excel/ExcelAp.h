#pragma once
// kvExcelAp: the spreadsheet export of the chart windows. The table a chart hands over goes to the user's
// Download folder as a CSV file (RFC 4180) named after the export's title and symbol, and each call is kept
// as a record of what was asked, so the program and its tests can see where a table went.

#include <string>
#include <vector>

// A table of texts, row by row; row 0 holds the titles.
using ExcelTable = std::vector<std::vector<std::string>>;

// What one DDETA call was asked and where its table went (empty file when it could not be written).
struct DDETARequest {
  std::string title;
  std::string name;
  int rows = 0;
  int columns = 0;
  std::string file;
};

// Sends rows x columns cells of the table (a missing cell is empty, cells beyond the counts are left out) to
// "<title>_<name>_<YYYYMMDD>_<HHMMSS>.csv" in the Download folder, the name made safe and kept unique. True
// when the file was written; false for counts below 1 or a file that cannot be written. Either way the call
// is recorded and logged.
bool DDETA(const std::string& title, const std::string& name, const ExcelTable& table, int rows, int columns);

// The frame's spreadsheet exports of quotes, K-lines, history and the industry macro. Here no spreadsheet can
// take live links, so each is a DDETA request named after the export ("DDEQuote", "DDEKLine", "DDEHist",
// "DDEMacroIndustry") whose CSV holds what was asked: the export, the title, the caption and (for quotes) the
// program's DDE folder. True when the file was written.
bool DDEQuote(const std::string& ddeFolder, const std::string& title, const std::string& caption);
bool DDEKLine(const std::string& title, const std::string& caption);
bool DDEHist(const std::string& title, const std::string& caption);
bool DDEMacroIndustry(const std::string& title, const std::string& caption);

// The quote table's spreadsheet link: the symbols (comma-separated ids) and the field ids (comma-separated)
// the table asks the spreadsheet to follow through the link server and topic. No live link exists here: the
// call is a DDETA request named "DDEQuoteSeltitle" under the topic, whose CSV has a header row of "symbol" and
// the field ids and one row per symbol, each cell holding the link reference "<server>|<topic>!<symbol>.<field>"
// a linking spreadsheet would take. False (nothing written, still recorded) without symbols or fields.
bool ddeQuoteSeltitle(const std::string& server, const std::string& topic, const std::string& symbols,
                      const std::string& fields, int flag);

// The requests so far, oldest first (user-interface thread only).
const std::vector<DDETARequest>& GetDDETARequests();
void ClearDDETARequests();

// The user's Download folder: $XDG_DOWNLOAD_DIR when set, else the XDG_DOWNLOAD_DIR line of the user-dirs file
// ($XDG_CONFIG_HOME, else ~/.config, "user-dirs.dirs", "$HOME" expanded), else ~/Downloads. Empty without a home.
std::string GetUserDownloadFolder();

// The table as RFC 4180 text: fields holding a comma, a quote, a CR or an LF are quoted with their quotes
// doubled; every record ends with CRLF.
std::string FormatCsv(const ExcelTable& table, int rows, int columns);

// A file name part made safe: path separators, control characters and \ / : * ? " < > | become '_', leading
// dots and blanks and trailing dots and blanks are dropped, and it is cut to at most 80 bytes without splitting
// a character; "export" when nothing is left.
std::string SafeFileNamePart(const std::string& text);
