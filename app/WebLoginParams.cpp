#include "app/WebLoginParams.h"

#include "platform/core/WebAddress.h"

WebLoginParams ParseWebLoginParams(const std::string& text) {
  WebLoginParams params;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals != std::string::npos) {
      const std::string name = UrlDecode(pair.substr(0, equals));
      const std::string value = UrlDecode(pair.substr(equals + 1));
      if (name == "a") params.a = value;
      else if (name == "b") params.b = value;
      else if (name == "c") params.c = value;
    }
    start = end + 1;
  }
  return params;
}
