#pragma once
// CEnvironmentalTesting: the environment report the login dialogs' test button (6851) opens for support calls:
// the processor, memory, screen and system, the servers the login named and the local address, one row each,
// in a three-column list whose rows are coloured by group; the support row's link opens the installation's
// support page in the desktop browser.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

// One row: item name, value and note.
struct EnvTestingRow {
  std::string name, value, note;
};

// What the report shows of this machine and the login.
struct EnvFacts {
  std::string processor;
  long long memoryMb = 0;
  int screenWidth = 0, screenHeight = 0, depth = 0;
  std::string system;  // the system's name and release
  bool connected = false;
  std::string dataServers[4];  // as the login's data-server block gives them
  std::string msgServers[3];   // "name[host:port]"
  std::string localIp;
};

// The list of the report: its rows' background colours by group.
class CEnvTestingList : public CListCtrl {
 protected:
  BOOL GetItemColors(int item, int subItem, COLORREF* text, COLORREF* back) const override;
};

class CEnvironmentalTesting : public CDialog {
 public:
  explicit CEnvironmentalTesting(CWnd* parent = nullptr);

  // This machine's facts and the login's servers now.
  static EnvFacts Gather();
  // The fourteen rows of the facts, in the report's order.
  static std::vector<EnvTestingRow> Rows(const EnvFacts& facts);
  // The row background of a row index.
  static COLORREF RowColour(int row);
  CEnvTestingList& GetList() { return list_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnDestroy() override;

 private:
  CEnvTestingList list_;
};

// Where the support row's link goes: the installation's support page, asked when the link is clicked (handed
// down at start-up). Without a source or a page the link says that the installation names none (string 47824).
using EnvSupportPageSource = std::function<std::string()>;
void SetEnvSupportPageSource(EnvSupportPageSource source);

// The report as the login dialogs open it, modal over owner.
void RunEnvironmentalTesting(CWnd* owner);
// The login dialogs' button that opens it.
constexpr UINT IDS_ENV_TEST_BUTTON = 61405;
