#pragma once
// What pugixml prints, appended straight to a string: a string stream would grow a buffer of its own and copy the
// whole text out of it again, which for a large file is another pass over memory long out of the caches.

#include <cstddef>
#include <string>

#include <pugixml.hpp>

struct StringXmlWriter : pugi::xml_writer {
  explicit StringXmlWriter(std::string& to) : text(to) {}
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string& text;
};
