/*
 * Pairs each caption from the language resources with the caller's text, as "caption:text" on two
 * lines.
 */
#include "trade/reports/ResultErrorText.h"

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportConstants.h"

std::string ResultErrorText(const std::string& code, const std::string& message) {
  return StrFormat("%s:%s\n%s:%s", LoadString(kReportStrErrorCode).c_str(), code.c_str(),
                   LoadString(kReportStrErrorMessage).c_str(), message.c_str());
}
