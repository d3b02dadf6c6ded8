#pragma once
// Manager of the optional broker quote module: loaded by name from the program folder when kv.ini [RT]
// QuoteAPI (the host's ini values) asks for it, started with the program and freed at the end. It needs no window of ours.

#include <string>

#include "platform/core/WinTypes.h"
#include "services/MgrObj.h"

class CMgrHqQuote : public CMgrObj {
 public:
  CMgrHqQuote() : CMgrObj("MgrHqQuote", Window::None) {}
  ~CMgrHqQuote() override;

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override { return TRUE; }
  BOOL TermPos() override;

  // Where the module is looked for; by default the program folder.
  void SetModuleFolder(std::string folder) { moduleFolder_ = std::move(folder); }
  bool IsModuleLoaded() const { return module_ != nullptr; }

 private:
  int QuoteApi() const;

  HMODULE module_ = nullptr;
  int cmdLineOut_ = 0;
  std::string moduleFolder_;
};
