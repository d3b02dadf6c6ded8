#pragma once
// The add-on plug-ins of the program's Plugin folder, one registry for every main frame: which are loaded,
// their window objects and the frame that opened each; opening one from a link, finishing a window, telling
// them of trade logins, offering the messages they take, and unloading them all at the end. Modules load only
// from the Plugin folder given at construction (a module name "x.dll" finds "libx.so" there). Main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ExtUIWindowEventImp.h"
#include "platform/core/Module.h"
#include "platform/core/WinTypes.h"

class CWnd;
class IZRApp;

struct AddOnPluginHooks {
  std::function<bool()> permitted;  // the trade bridge's add-on permission of the trade login
  // Shows the active trade service's HTML message of that name and number in an announcement dialog of that
  // size (0: the dialog's own).
  std::function<void(const char* name, int number, int width, int height)> showMessage;
  // The add-on trade offer after a trade login: the active service's main login id, the account manager's
  // add-on flag of the login, the version the add-on reports (kept by the helper), the helper's version notice
  // (1: a forced update was just announced), the question whether to open the add-on, and the opening.
  std::function<std::string()> mainLoginId;
  std::function<bool()> addOnFlag;
  std::function<void(double version)> storeVersion;
  std::function<BOOL()> versionNotice;
  std::function<bool()> askOpen;
  std::function<void()> openAddOnTrade;
};

class CAddOnPlugins : public IPluginWindowOwner {
 public:
  // The one add-on the program names, and its module.
  static constexpr const char* kAddOnTradeKey = "RURURIDOVURE";
  static constexpr const char* kAddOnTradeModule = "kvRururidOvure.dll";

  CAddOnPlugins(std::string folder, IZRApp* app, CWnd* frameMgr, AddOnPluginHooks hooks);
  ~CAddOnPlugins();
  CAddOnPlugins(const CAddOnPlugins&) = delete;
  CAddOnPlugins& operator=(const CAddOnPlugins&) = delete;

  // The module of a link's plug-in key; empty for a key the program does not know.
  static std::string ModuleOfKey(const std::string& key);
  const std::string& GetFolder() const { return folder_; }
  IExtUIWindowEvent* GetSink() { return &sink_; }

  // A link's query ("?KEY"): 0 for an empty one (the link is not a plug-in's), 1 otherwise.
  int Open(const std::string& query, CWnd* frame, BOOL show);
  void FinishPluginWindow(IExtUIWindow* window) override;
  // Finishes every window and unloads every module.
  void FinishAll();
  // Offers the message to the loaded plug-ins in order until one takes it; non-zero when one did.
  int PreTranslate(MSG* msg);
  // Tells every loaded plug-in; 0 when none is loaded.
  int UIAction(int action, int param);
  void ShowAll(BOOL show);
  // Hides every plug-in window and gives the modules whose windows were visible, for ShowAgain.
  std::vector<std::string> HideAll();
  void ShowAgain(const std::vector<std::string>& modules);
  // Asks the add-on trade plug-in of the folder whether it is enabled for the login and its version (loaded for
  // the question and unloaded again), and offers to open it. FALSE without the module or its command export.
  BOOL OfferAddOnTrade();

  bool IsLoaded(const std::string& module) const { return entries_.count(module) != 0; }
  IExtUIWindow* WindowOf(const std::string& module) const;
  CWnd* FrameOf(const std::string& module) const;

 private:
  struct Entry {
    HMODULE module = nullptr;
    IExtUIWindow* window = nullptr;
    CWnd* frame = nullptr;
  };
  // Calls the module's init export; null when it has none or refuses.
  IExtUIWindow* InitWindow(HMODULE module, const std::string& name, bool* missing);
  void FinishWindow(Entry& entry);

  std::string folder_;
  IZRApp* app_;
  CWnd* frameMgr_;
  AddOnPluginHooks hooks_;
  CExtUIWindowEventImp sink_;
  std::map<std::string, Entry> entries_;
};
