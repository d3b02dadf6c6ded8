#pragma once
// What the frame manager and the service-manager host read of the running program, and the two things they
// ask of it. The application object answers it; start-up hands it to both when it makes them, so neither reaches
// for the application's global and a newcomer finds every fact they use named here.

#include <string>

#include "platform/core/WinTypes.h"

class CFrameMgr;
class CWebCookies;
struct KvIniValues;

class IProgramFacts {
 public:
  virtual ~IProgramFacts() = default;

  // ---- the installation and this start ----
  virtual const std::string& GetCompanyKey() const = 0;
  virtual const std::string& GetProductKey() const = 0;
  virtual const std::string& GetVersionLong() const = 0;
  virtual const std::string& GetLangText() const = 0;
  virtual const std::string& GetLang() const = 0;
  // The edition code of the installation; TRUE for an edition that trades through the trade bridge.
  virtual const std::string& GetEditionCode() const = 0;
  virtual bool IsTradeEdition() const = 0;
  // The edition's configuration file name of the version record.
  virtual const std::string& GetConfigFileName() const = 0;
  // The whole command line, program path first.
  virtual const std::string& GetCommandLine() const = 0;
  // The kv.ini values of this start and the file they came from.
  virtual const KvIniValues& GetIniValues() const = 0;
  virtual std::string GetIniPath() const = 0;
  virtual int GetSystemTimeInterval() const = 0;

  // ---- the run ----
  virtual BOOL IsAppInitDone() const = 0;
  // The installer started at exit when not empty.
  virtual const std::string& GetInstallerImage() const = 0;
  // Records a checked installer to start at exit (it is checked again then, in a private copy).
  virtual void SetInstallerImage(std::string image) = 0;
  // The login's web cookies (null before the start-up built them), a user value and an application value.
  virtual CWebCookies* GetWebCookies() const = 0;
  virtual std::string GetUserValue(const std::string& key) const = 0;
  virtual std::string GetAppInfo(const std::string& name) const = 0;
  // A text with the program's URL macros replaced (unchanged before the start-up built them).
  virtual std::string ExpandUrlMacros(const std::string& text, const char* symbol = nullptr) const = 0;
  // The order-return account type of the login, set at each trade login.
  virtual void SetOrderReturnAccountType(int type) = 0;
  // The services' stop, when the frame manager's window ends the run.
  virtual void KvcTerm(CFrameMgr* frameMgr) = 0;
};
