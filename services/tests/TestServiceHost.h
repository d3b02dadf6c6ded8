#pragma once
// The running program as the services' tests give it to a manager: the command line and edition code a test
// sets, the host's defaults for everything else.

#include <string>
#include <vector>

#include "services/ServiceHost.h"

struct TestServiceHost : IServiceHost {
  std::string commandLine = "veskavelt";
  std::string editionCode = "VELT";
  ServiceIniValues ini;
  const std::string& GetCommandLine() const override { return commandLine; }
  const std::string& GetEditionCode() const override { return editionCode; }
  ServiceIniValues GetIniValues() const override { return ini; }

  // The login service's state and dialog as a test sets them, and the disconnects the managers asked for (answered
  // as the neutral host does).
  int serviceConnState = 0;
  bool loginDialogUp = false;
  bool tradeEdition = false;
  std::vector<int> disconnects;
  int GetServiceConnState() const override { return serviceConnState; }
  BOOL IsLoginDlgRunning() const override { return loginDialogUp ? TRUE : FALSE; }
  bool IsTradeEdition() const override { return tradeEdition; }
  BOOL Disconnect(int mode) override {
    disconnects.push_back(mode);
    return IServiceHost::Disconnect(mode);
  }
};
