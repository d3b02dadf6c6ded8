#pragma once
// Splits the program's command line into option/argument pairs: "/name arg" or "-name arg" is an option with
// its argument (none when the next word is itself an option name), any other word an argument with an empty
// option. Used by the administrative command line and
// the broker's web-login option.

#include <string>
#include <vector>

class CCmdParser {
 public:
  // The whole command line as the program was started with it (program path first).
  explicit CCmdParser(std::string commandLine);

  // Starts a new scan: the first pair after the program path; FALSE when nothing follows it.
  bool GetFirstParam(std::string& option, std::string& argument);
  // The next pair; FALSE when the words are used up.
  bool GetNextParam(std::string& option, std::string& argument);

  const std::string& GetCommandLine() const { return commandLine_; }
  const std::string& GetProgramPath() const { return programPath_; }

 private:
  std::string commandLine_;
  std::string programPath_;
  std::vector<std::string> tokens_;
  size_t next_ = 0;
};

// The argument of the first "/option arg" or "-option arg" of a command line whose name matches option
// (ignoring case); empty when there is none or it has no argument.
std::string FindOptionArgument(const std::string& commandLine, const std::string& option);
