#include "ext/base/JsonReader.h"

#include <sstream>

#include <json/reader.h>
#include <json/value.h>

bool ReadJsonText(const std::string& text, unsigned depthLimit, Json::Value* value, bool allowComments) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = allowComments;
  builder["stackLimit"] = depthLimit;
  std::string errors;
  std::istringstream in(text);
  try {
    return Json::parseFromStream(builder, in, value, &errors);
  } catch (const Json::Exception&) {
    return false;
  }
}
