#include "services/HqSystemMsg.h"

#include <cstdlib>
#include <ctime>

#include <pugixml.hpp>

#include "ext/base/KvcUtil.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "services/MgrHqConstants.h"

namespace {

// The root of a loaded text when it carries the name; an empty node otherwise.
pugi::xml_node LoadRoot(pugi::xml_document& doc, const std::string& text, const char* name) {
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  pugi::xml_node root = doc.document_element();
  return std::string(root.name()) == name ? root : pugi::xml_node();
}

std::string Child(pugi::xml_node root, const char* name) { return root.child(name).text().as_string(); }

}  // namespace

std::optional<HqSystemMsg> ParseHqSystemMsg(const std::vector<BYTE>& bytes) {
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  pugi::xml_document doc;
  HqSystemMsg msg;
  pugi::xml_node root = LoadRoot(doc, ToUtf8(raw, CodePage::Big5), "Msg");
  if (!root) {
    root = LoadRoot(doc, std::string(raw), "RTMsg2");
    if (!root) return std::nullopt;
    msg.utf8Form = true;
  }
  msg.type = root.attribute("Type").as_int();
  msg.lang = TrimWhitespace(root.attribute("Lang").as_string());
  if (msg.lang.empty()) msg.lang = kHqDefaultMsgLang;
  msg.appId = Child(root, "AppID");
  msg.id = Child(root, "ID");
  msg.idType = root.child("ID").attribute("Type").as_int();
  msg.frameTime = TrimWhitespace(Child(root, "FrameTime"));
  msg.text = Child(root, "Text");
  msg.date = TrimWhitespace(Child(root, "Date"));
  msg.sourceId = TrimWhitespace(Child(root, "SourceID"));
  msg.seqNo = root.child("SeqNo").text().as_int();
  msg.url = Child(root, "Url");
  msg.title = Child(root, "Title");
  msg.serverGroup = Child(root, "ServerGroup");
  return msg;
}

std::string HqNoticeKey(const HqSystemMsg& msg) {
  std::time_t when = 0;
  if (!CKvcUtil::StrDateToTime(msg.date, &when)) return std::string();
  return StrFormat("%lld %d %s", static_cast<long long>(when), msg.seqNo,
                   msg.sourceId.empty() ? kHqNoticeDefaultSource : msg.sourceId.c_str());
}
