#pragma once
// The program's application object: runs the whole start-up (crash handler, language resources, logs, version
// record, single instance, frame manager, the start phases around the service managers) and the shut-down of
// what it owns itself. It also carries the kv.ini settings and the version texts other parts read.

#include <memory>
#include <string>
#include <vector>

#include "app/KvIni.h"
#include "app/ProgramFacts.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/WinApp.h"

class CColorSet;
class CFontSize;
class CFrameMgr;
class CUrlMacros;
class CWebCookies;
class CWnd;

// Version texts of the installation, read from the version library's record.
struct AppVersionTexts {
  std::string companyKey;
  std::string productKey;
  std::string versionLong;
  std::string displayName;
  std::string versionShort;
  std::string langText;
  std::string buildNumber;
  std::string fullVersion;
  std::string aboutText;
  std::string executableName;
  std::string configFileName;
  std::string tradeService;  // not empty only in an edition that trades through the trade bridge
  std::string resText1, resText2, resText3;
};

class CkvApp : public CWinApp, public IProgramFacts {
 public:
  CkvApp();
  ~CkvApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG count) override;

  BOOL DoInitApp();
  BOOL KvcInitPre(CFrameMgr* frameMgr);
  BOOL KvcInitPos(CFrameMgr* frameMgr);
  void KvcTerm(CFrameMgr* frameMgr) override;

  // Reads kv.ini [App] Lang's version library choice: loads the version module and sets the language text.
  void LoadVersionDll(int type);
  // Reads the version record of the given module file, or of the loaded version module when path is empty.
  BOOL ReadVersionInfo(const std::string& path);
  // Records this installation under the user key's AppList, keeping a history of earlier versions.
  void RecordAppList();
  // Records the application the demo installation lays beside the terminal (DemoLogin.ini [DemoApp]: Key,
  // Executable, Name, Version, Lang) under the user key's AppList, as its installer would; nothing without the
  // file, a key or an executable. A real installation has no such file.
  void RecordDemoApp();
  void SetRegistryRoot(const std::string& subKey);
  void OpenLogs();
  void LogSystemInfo();

  CFrameMgr* GetFrameMgr() const { return frameMgr_; }
  BOOL IsAppInitDone() const override { return run_.appInitDone; }
  BOOL IsEditSystemPage() const { return run_.ini.editSystemPage != 0; }
  int GetSanityCheck() const { return run_.ini.checkSanity; }
  int GetSystemTimeInterval() const override { return run_.ini.systemTimeInterval; }
  const std::string& GetLang() const override { return run_.langCode; }
  const KvIniValues& GetIniValues() const override { return run_.ini; }
  const AppVersionTexts& GetVersion() const { return run_.version; }
  const std::string& GetConfigFileName() const override { return run_.version.configFileName; }
  const std::string& GetEditionCode() const override;
  bool IsTradeEdition() const override;
  const std::string& GetCompanyKey() const override { return run_.version.companyKey; }
  const std::string& GetProductKey() const override { return run_.version.productKey; }
  const std::string& GetVersionLong() const override { return run_.version.versionLong; }
  const std::string& GetLangText() const override { return run_.version.langText; }
  const std::string& GetProductTitle() const { return run_.productTitle; }
  // The joined arguments of this start ("a,b," for the arguments a and b).
  const std::string& GetJoinedArgs() const { return run_.joinedArgs; }
  // The whole command line, program path first.
  const std::string& GetCommandLine() const override { return run_.commandLine; }
  // The registry key MFC-style profile calls go to: Software\<company>\<product>\<profile>.
  const std::string& GetRegistryKey() const { return run_.registryKey; }
  const std::string& GetProfileName() const { return run_.profileName; }
  std::string GetEditionText() const;
  std::string GetVersionText() const;
  // The kv.ini path: the program folder followed by kv.ini.
  std::string GetIniPath() const override;
  // Takes the arguments of this run (program path first): the command line and the joined arguments.
  void SetArguments(const std::vector<std::string>& args);
  // Set by the start-up's single-instance test: this process is the second instance.
  bool IsSecondInstance() const { return run_.secondInstance; }

  // The URL macros and the web cookies of the running program (built by DoInitApp; before that the texts pass
  // through unchanged and every user value is empty).
  std::string ExpandUrlMacros(const std::string& text, const char* symbol = nullptr) const override;
  std::string CollapseUrlMacros(const std::string& text) const;
  std::string GetAppInfo(const std::string& name) const override;
  BOOL ResolvePageFile(const std::string& path, std::string& link) const;
  std::string GetUserValue(const std::string& key) const override;
  CUrlMacros* GetUrlMacros() const { return run_.urlMacros.get(); }
  // The link of the page that shows a symbol ("symbol|list" texts are cut at "|"): the user's own page of the
  // kind (TRUE: CustomPage0, FALSE: CustomPage1), else the page the configuration gives the symbol's type;
  // empty when neither has one or before the URL macros exist.
  std::string GetSymbolPageLink(const std::string& symbol, BOOL kind) const;
  std::string GetDefaultSymbolPageLink(BOOL kind, const std::string& linkText) const;
  // The style sheet of HTML panes: the colour set's style text with the font-size macros around the pane's
  // size (the user's default size without a pane font). FALSE, out untouched, without a colour set.
  BOOL ExpandStyleMacros(std::string& out, const CFontSize* paneFont, const CColorSet* colours) const;
  // kv.ini [Web] PortalAddress (empty: no portal).
  const std::string& GetPortalAddress() const { return run_.ini.portalAddress; }
  const std::string& GetLineQRAddress() const { return run_.ini.lineQRAddress; }
  // The order-return account type of the login (0 none, else 4, 2 or 1), set at each login.
  int GetOrderReturnAccountType() const { return run_.orderReturnAccountType; }
  void SetOrderReturnAccountType(int type) override { run_.orderReturnAccountType = type; }
  CWebCookies* GetWebCookies() const override { return run_.webCookies.get(); }

  // Builds the URL macros and the web cookies over the running program's sources (DoInitApp does it; a test of
  // the frame manager that does not run the start-up may call it itself).
  void CreateUrlServices();

  // The application object as a new process has it: no version record (nor the edition, the program key and the
  // version module's texts it names), language or string tables, configuration (CConfig::Reset), command line,
  // settings of kv.ini or URL services. The application's end calls it, so a later start or test in the same
  // process finds nothing of this run; a unit test that gave the object any of these calls it when it ends.
  void ForgetRun();

  // The installer started at exit when not empty.
  void SetInstallerImage(std::string image) override { run_.installerImage = std::move(image); }
  const std::string& GetInstallerImage() const override { return run_.installerImage; }

 private:
  bool SingleInstanceTest();
  void InstallModelHooks();
  void InstallHtmlViewServices();

  // The language until the version library decides it.
  static constexpr const char* kStartLang = "TW";
  // What one run learns and sets up: ForgetRun gives back a default-made one, so a member added here starts the
  // next run (a later start in the same process) as it starts a new process.
  struct RunFacts {
    std::string installerImage;
    BOOL appInitDone = TRUE;
    AppVersionTexts version;
    KvIniValues ini;
    int langNumber = 0;
    std::string langCode = kStartLang;
    std::string productTitle;
    std::string registryKey;
    std::string profileName;
    std::string commandLine;
    std::string joinedArgs;
    int lastMonitorOpened = 0;
    int scrollBarStyle = 0;  // 0: not created yet; 2 once the start-up ends
    int orderReturnAccountType = 0;
    bool secondInstance = false;
    std::unique_ptr<CUrlMacros> urlMacros;
    std::unique_ptr<CWebCookies> webCookies;  // refers to the macros, so it is declared (and goes) after them
  };
  RunFacts run_;
  // The frame manager is not a fact of the run: ExitInstance deletes it.
  CFrameMgr* frameMgr_ = nullptr;
};

extern CkvApp theApp;
// The edition code of the installation (key of the mutex name, the registry profile and the window class).
const std::string& GetEditionCode();
CFrameMgr* GetFrameMgr();
// TRUE in an edition that trades through the trade bridge (its version record names a trade service).
bool IsTradeEdition();
