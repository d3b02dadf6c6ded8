#pragma once
// The running program as the services' tests give it to a manager: the command line and edition code a test
// sets, the host's defaults for everything else.

#include <string>

#include "services/ServiceHost.h"

struct TestServiceHost : IServiceHost {
  std::string commandLine = "veskavelt";
  std::string editionCode = "VELT";
  ServiceIniValues ini;
  const std::string& GetCommandLine() const override { return commandLine; }
  const std::string& GetEditionCode() const override { return editionCode; }
  ServiceIniValues GetIniValues() const override { return ini; }
};
