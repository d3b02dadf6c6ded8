/*
 * Parses one answer into a local value with a nesting bound and turns parse failures and
 * exceptions alike into false.
 */
#include "plugins/certificate/ComponentJson.h"

#include <exception>
#include <memory>

#include <json/reader.h>
#include <json/value.h>

#include "plugins/certificate/CAConstants.h"

bool ReadComponentJson(const std::string& text, Json::Value& root) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = kComponentJsonDepthLimit;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  try {
    // JsonCpp throws, rather than fails, when the nesting passes the limit.
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return false;
  } catch (const std::exception&) {
    return false;
  }
  // Reached only after a complete parse, so root keeps its earlier content on failure.
  root.swap(value);
  return true;
}
