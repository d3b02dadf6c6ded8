#pragma once
// The deployment's secrets of the trade service: the 32-line pass-phrase table of the "M1" keys, the
// field-encryption key text and the request-signature salt, read at Init from a file beside the module that
// only its owner may read. They are never built into the code and never logged.
//
// File format, one setting a line ("#" starts a comment line):
//   FieldKey=<36-character GUID text>
//   SignSalt=<14 characters>
//   Line=<19 to 106 characters>      (exactly 32 such lines, in table order)

#include <string>
#include <vector>

struct TSSecrets {
  std::vector<std::string> lines;
  std::string fieldKey;
  std::string signSalt;
};

// The file name of the secrets beside the module.
constexpr const char* kTSSecretsFileName = "tsVELT.secrets";

// Reads and checks the file; false with a reason (that never quotes a secret) when it is missing, readable by
// others than its owner, or malformed.
bool LoadTSSecrets(const std::string& path, TSSecrets& out, std::string& reason);
