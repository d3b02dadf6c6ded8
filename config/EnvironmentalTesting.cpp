/*
 * Shows a modal report of the machine, the system and the server connection, one fact per list
 * row. When the dialog opens, Gather collects raw values into an EnvFacts, Rows turns them into
 * captioned text, and OnInitDialog appends the rows in that order. Row position carries meaning
 * after that: the colours and the click on the support link both go by index. The support page
 * comes from a callback that is installed separately and asked at the time of the click.
 */
#include "config/EnvironmentalTesting.h"

#include <sys/utsname.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Monitors.h"

namespace {

constexpr UINT IDD_ENV_TESTING = 9763;
constexpr int IDC_ENV_REPORT = 1152;
// Column headers, item names, notes and texts of the report.
constexpr UINT IDS_ENV_COLUMN_FIRST = 47821;  // 47821 to 47823
// What the support link says when the installation names no support page.
constexpr UINT IDS_ENV_NO_SUPPORT_PAGE = 47824;
constexpr UINT IDS_ENV_SYSTEM = 47825;
constexpr UINT IDS_ENV_PROCESSOR = 47827;
constexpr UINT IDS_ENV_MEMORY = 47828;
constexpr UINT IDS_ENV_SCREEN = 47829;
constexpr UINT IDS_ENV_DEPTH = 47830;
constexpr UINT IDS_ENV_RT_SERVER = 47833;
constexpr UINT IDS_ENV_RT_PULL_SERVER = 47834;
constexpr UINT IDS_ENV_MSG_SERVER_1 = 47835;
constexpr UINT IDS_ENV_LOCAL_IP = 47836;
constexpr UINT IDS_ENV_PROCESSOR_NOTE = 47837;
constexpr UINT IDS_ENV_NOT_CONNECTED = 47838;
constexpr UINT IDS_ENV_MEMORY_NOTE = 47839;
constexpr UINT IDS_ENV_MEMORY_NOTE_OLD = 47840;
constexpr UINT IDS_ENV_SCREEN_NOTE = 47841;
constexpr UINT IDS_ENV_SYSTEM_NEW = 47842;
constexpr UINT IDS_ENV_SYSTEM_OLD_1 = 47843;
constexpr UINT IDS_ENV_SYSTEM_OLD_2 = 47844;
constexpr UINT IDS_ENV_SUPPORT = 47845;
constexpr UINT IDS_ENV_SYSTEM_NOTE = 47846;
constexpr UINT IDS_ENV_DEPTH_NOTE = 47847;
constexpr UINT IDS_ENV_DB_SERVER = 47848;
constexpr UINT IDS_ENV_HTML_SERVER = 47849;
constexpr UINT IDS_ENV_MSG_SERVER_2 = 47850;
constexpr UINT IDS_ENV_MSG_SERVER_3 = 47861;
constexpr UINT IDS_ENV_CAPTION = 61403;
constexpr UINT IDS_ENV_CLOSE = 61404;
// The row of the support link, and the rows' colour groups: the machine, the system, the connection.
constexpr int kEnvSupportRow = 5;
// Exclusive end: rows 0 to 3 describe the machine. These indices must follow the order of the list
// built in Rows.
constexpr int kEnvMachineRowsEnd = 4;
constexpr int kEnvSystemRow = 4;
// A COLORREF holds red in its lowest byte, so the hex digits read blue, green, red.
constexpr COLORREF kEnvMachineColour = 0x00C8C8FA;     // RGB(250, 200, 200)
constexpr COLORREF kEnvSystemColour = 0x00C8FAC8;      // RGB(200, 250, 200)
constexpr COLORREF kEnvConnectionColour = 0x00FAC8C8;  // RGB(200, 200, 250)
constexpr COLORREF kEnvTextColour = 0x00000000;
constexpr COLORREF kEnvLinkColour = 0x00FF0000;  // RGB(0, 0, 255)
constexpr int kEnvWidth = 720;
constexpr int kEnvHeight = 420;
constexpr int kEnvBottomMargin = 50;
constexpr int kEnvNameWidth = 100;
constexpr int kEnvNoteWidth = 280;
// Lies below the list, which ends at 420 - 50 = 370, while the button starts at 384.
const CRect kEnvCloseRect(632, 384, 712, 412);
constexpr int kProcessorBrandLeaf = static_cast<int>(0x80000002u);
constexpr int kProcessorBrandLeaves = 3;
constexpr long long kBytesPerMb = 1024LL * 1024LL;

// Asks the processor first and falls back to the system's table if a brand leaf is not supported.
// Each leaf fills four 4-byte registers, so three leaves give 48 characters.
std::string ProcessorBrand() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned int words[kProcessorBrandLeaves * 4] = {};
  bool ok = true;
  for (int leaf = 0; leaf < kProcessorBrandLeaves && ok; ++leaf)
    ok = __get_cpuid(static_cast<unsigned int>(kProcessorBrandLeaf + leaf), &words[leaf * 4], &words[leaf * 4 + 1],
                     &words[leaf * 4 + 2], &words[leaf * 4 + 3]) != 0;
  if (ok) {
    // One byte more than the registers hold, zeroed, so the text is terminated even when the brand
    // fills all 48 bytes.
    char brand[sizeof words + 1] = {};
    std::memcpy(brand, words, sizeof words);
    return TrimWhitespace(brand);
  }
#endif
  // Other processors name themselves in the system's processor table.
  std::ifstream info("/proc/cpuinfo");
  // The first matching line wins: "model name : ABC" gives "ABC". With no such line, or no
  // readable table, the result is empty.
  for (std::string line; std::getline(info, line);)
    if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos)
      return TrimWhitespace(line.substr(line.find(':') + 1));
  return std::string();
}

// Copies a fixed-size character field that may fill its array without a terminator; the length
// stops at the first zero or at size.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

// With either pointer null nothing is written and FALSE is returned.
BOOL CEnvTestingList::GetItemColors(int item, int subItem, COLORREF* text, COLORREF* back) const {
  if (text == nullptr || back == nullptr) return FALSE;
  // The support row's value is its link.
  *text = item == kEnvSupportRow && subItem == 1 ? kEnvLinkColour : kEnvTextColour;
  *back = CEnvironmentalTesting::RowColour(item);
  return TRUE;
}

CEnvironmentalTesting::CEnvironmentalTesting(CWnd* parent) : CDialog(IDD_ENV_TESTING, parent) {}

// Every row past the system row takes the connection colour, the support link in row 5 included.
COLORREF CEnvironmentalTesting::RowColour(int row) {
  if (row < kEnvMachineRowsEnd) return kEnvMachineColour;
  return row == kEnvSystemRow ? kEnvSystemColour : kEnvConnectionColour;
}

// A fact that cannot be read keeps the value EnvFacts starts with, so one failed query does not
// stop the report.
EnvFacts CEnvironmentalTesting::Gather() {
  EnvFacts facts;
  facts.processor = ProcessorBrand();
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
  // Widened before multiplying, so the byte count does not overflow where long has 32 bits. For
  // example, 4194304 pages of 4096 bytes give 16384 MB.
  if (pages > 0 && pageSize > 0) facts.memoryMb = static_cast<long long>(pages) * pageSize / kBytesPerMb;
  const std::vector<CRect> screens = EnumDisplayMonitorRects();
  if (!screens.empty()) {
    facts.screenWidth = screens.front().Width();
    facts.screenHeight = screens.front().Height();
  }
  facts.depth = GetPrimaryScreenDepth();
  struct utsname name {};
  if (::uname(&name) == 0) facts.system = std::string(name.sysname) + " " + name.release;
  facts.connected = KVSIsLogin() != FALSE;
  if (facts.connected) {
    KVS_HQSINFO info{};
    if (KVSGetHQSInfo(&info)) {
      // This order fixes the indices Rows uses: 0 HTML, 1 database, 2 real-time, 3 real-time pull.
      const char* texts[] = {info.htmlServer, info.dbServer, info.rtServer, info.rtServerPull};
      for (size_t i = 0; i < std::size(texts); ++i) facts.dataServers[i] = Field(texts[i], sizeof info.htmlServer);
    }
    KVS_NEBINFO neb{};
    neb.Clear();
    if (KVSGetNEBInfo(&neb)) {
      // Takes at most three servers, as the report has three rows for them; a null list or a
      // shorter count leaves the rest untouched.
      for (int i = 0; neb.msgServers != nullptr && i < neb.msgServerCount && i < 3; ++i) {
        const KVS_MSGSERVER& server = neb.msgServers[i];
        facts.msgServers[i] = StrFormat("%s[%s:%d]", Field(server.name, sizeof server.name).c_str(),
                                        Field(server.host, sizeof server.host).c_str(), server.port);
      }
      // Freed only after a successful query, and after the loop has formatted names and hosts into
      // strings of their own.
      neb.Free();
    }
  }
  facts.localIp = CKvcUtil::GetLocalIP();
  return facts;
}

// The order of this list is a contract: the system must stay at index 4 and the support link at
// index 5, because colours and clicks are matched by row number. Inserting a row above them means
// changing the row constants too.
std::vector<EnvTestingRow> CEnvironmentalTesting::Rows(const EnvFacts& facts) {
  const std::string system = facts.system;
  // Either old-system text marks the system as old unless the new-system text is found as well.
  // The result only selects which memory note is shown.
  const bool oldSystem = (system.find(LoadString(IDS_ENV_SYSTEM_OLD_1)) != std::string::npos ||
                          system.find(LoadString(IDS_ENV_SYSTEM_OLD_2)) != std::string::npos) &&
                         system.find(LoadString(IDS_ENV_SYSTEM_NEW)) == std::string::npos;
  // Without the login the servers are not known: each says so.
  const std::string notConnected = LoadString(IDS_ENV_NOT_CONNECTED);
  // Looks at the login alone: when logged in but without server details, the row shows the text as
  // gathered, not the "not connected" text.
  auto server = [&](const std::string& text) { return facts.connected ? text : notConnected; };
  return {
      {LoadString(IDS_ENV_PROCESSOR), facts.processor, LoadString(IDS_ENV_PROCESSOR_NOTE)},
      {LoadString(IDS_ENV_MEMORY), StrFormat("%lld MB", facts.memoryMb),
       LoadString(oldSystem ? IDS_ENV_MEMORY_NOTE_OLD : IDS_ENV_MEMORY_NOTE)},
      {LoadString(IDS_ENV_SCREEN), StrFormat("%d * %d", facts.screenWidth, facts.screenHeight),
       LoadString(IDS_ENV_SCREEN_NOTE)},
      {LoadString(IDS_ENV_DEPTH), StrFormat("%d", facts.depth), LoadString(IDS_ENV_DEPTH_NOTE)},
      {LoadString(IDS_ENV_SYSTEM), system, LoadString(IDS_ENV_SYSTEM_NOTE)},
      {LoadString(IDS_ENV_SUPPORT), LoadString(IDS_ENV_SUPPORT), std::string()},
      {LoadString(IDS_ENV_RT_SERVER), server(facts.dataServers[2]), std::string()},
      {LoadString(IDS_ENV_RT_PULL_SERVER), server(facts.dataServers[3]), std::string()},
      {LoadString(IDS_ENV_DB_SERVER), server(facts.dataServers[1]), std::string()},
      {LoadString(IDS_ENV_HTML_SERVER), server(facts.dataServers[0]), std::string()},
      {LoadString(IDS_ENV_MSG_SERVER_1), server(facts.msgServers[0]), std::string()},
      {LoadString(IDS_ENV_MSG_SERVER_2), server(facts.msgServers[1]), std::string()},
      {LoadString(IDS_ENV_MSG_SERVER_3), server(facts.msgServers[2]), std::string()},
      {LoadString(IDS_ENV_LOCAL_IP), facts.localIp, std::string()},
  };
}

void CEnvironmentalTesting::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ENV_CAPTION)).Size(kEnvWidth, kEnvHeight);
  tpl.Button(IDOK, LoadString(IDS_ENV_CLOSE), kEnvCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CEnvironmentalTesting::OnInitDialog() {
  CDialog::OnInitDialog();
  const CRect report(0, 0, kEnvWidth, kEnvHeight - kEnvBottomMargin);
  list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOSORTHEADER, report, this, IDC_ENV_REPORT);
  list_.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // The middle column takes what the fixed ones leave: 720 - 100 - 280 - 2 = 338.
  const int widths[] = {kEnvNameWidth, report.Width() - kEnvNameWidth - kEnvNoteWidth - 2, kEnvNoteWidth};
  for (int column = 0; column < 3; ++column)
    list_.InsertColumn(column, LoadString(IDS_ENV_COLUMN_FIRST + static_cast<UINT>(column)), LVCFMT_LEFT,
                       widths[column]);
  list_.DeleteAllItems();
  for (const EnvTestingRow& row : Rows(Gather())) {
    // Inserting at the current count appends, so each list index equals the row's index in Rows.
    const int item = list_.InsertItem(list_.GetItemCount(), row.name);
    list_.SetItemText(item, 1, row.value);
    list_.SetItemText(item, 2, row.note);
  }
  return TRUE;
}

namespace {
// A function-local static is built on first use, so a source can be installed even during another
// file's static initialisation.
EnvSupportPageSource& SupportPageSource() {
  static EnvSupportPageSource source;
  return source;
}
}  // namespace

// Replaces the previous source. Passing an empty one makes the link show the "no support page"
// message.
void SetEnvSupportPageSource(EnvSupportPageSource source) { SupportPageSource() = std::move(source); }

// The header is tested before the item fields, since other notifications carry different
// structures behind the same header. Whatever is not a click on the support link's value goes to
// the base class.
BOOL CEnvironmentalTesting::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
  if (click != nullptr && click->hdr.idFrom == static_cast<UINT_PTR>(IDC_ENV_REPORT) && click->hdr.code == NM_CLICK &&
      click->iItem == kEnvSupportRow && click->iSubItem == 1) {
    // Asked on each click, so a changed answer takes effect at once. The test comes first because
    // calling an empty std::function throws; a page of only whitespace counts as none.
    const std::string page = SupportPageSource() ? TrimWhitespace(SupportPageSource()()) : std::string();
    if (page.empty()) {
      MessageBoxA(GetSafeHwnd(), LoadString(IDS_ENV_NO_SUPPORT_PAGE), LoadString(IDS_ENV_SUPPORT), MB_OK | MB_ICONINFORMATION);
      return TRUE;
    }
    // Only a web address goes to the desktop: the browser refuses anything else.
    OpenInDesktopBrowser(page);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CEnvironmentalTesting::OnDestroy() {
  // The list has no window if its creation failed or never happened, so its handle is checked
  // before the rows are removed.
  if (list_.GetSafeHwnd() != nullptr) list_.DeleteAllItems();
  CDialog::OnDestroy();
}

// Returns once the dialog is closed, so the dialog object can live on the stack.
void RunEnvironmentalTesting(CWnd* owner) {
  CEnvironmentalTesting dialog(owner);
  dialog.DoModal();
}
