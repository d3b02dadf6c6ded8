#pragma once
// Runs a mode's sheet modally in a test: the body runs inside the sheet and returns what the sheet's own modal
// request answers; every message box shown meanwhile is recorded by its text and answered with boxAnswer.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"

inline INT_PTR RunSettingsSheet(CPropertySheet& sheet, std::vector<std::string>& boxes, int boxAnswer,
                                const std::function<int()>& body) {
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return boxAnswer;
    }
    return request.dialog == &sheet ? body() : IDCANCEL;
  });
  const INT_PTR result = sheet.DoModal();
  SetModalResponder(nullptr);
  return result;
}
