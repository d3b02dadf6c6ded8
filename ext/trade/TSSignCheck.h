#pragma once
// The sign check of a certificate with the broker: what the request signed (the signature, the certificate's
// serial number, the signer and the sign argument) goes through the service's trade-service plug-in as its
// certificate texts, and the broker's Data element comes back as the check's flag and text.

#include <string>

#include "ext/trade/TSRequest.h"

class CTSResult;

class CTSSignCheck {
 public:
  // The plug-in's request: type 1, command 8, on any business of the service.
  static constexpr int kMarket = 1;
  static constexpr int kCommand = 8;
  static constexpr int kAnyMask = 0x1;
  // Where each text stands among the seven certificate texts of the plug-in's request (texts 4 and 6 stay empty).
  static constexpr int kSerialText = 0;
  static constexpr int kSignerText = 1;
  static constexpr int kSignStringText = 2;
  static constexpr int kSignatureText = 3;
  static constexpr int kArgumentText = 5;

  static bool Serves(TSRequestKind kind) { return kind == TSRequestKind::CASignCheck; }
  // The result of a signed request; a request that was never signed fails without asking the broker.
  static CTSResult* Run(CTSRequest& request);
  // The flag and text of the plug-in's result document (its information part "<Info><Data Flag Text/></Info>");
  // false when it has no Data element.
  static bool ReadAnswer(const std::string& document, bool* flag, std::string* text);
};
