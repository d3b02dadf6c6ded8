#pragma once
// Text written into XML by hand (attribute values between either quote, element text): the five characters
// that would end or break the markup become entities, so a name such as "O'Neil & Co" reads back as written.

#include <string>
#include <string_view>

std::string EscapeXmlText(std::string_view text);
