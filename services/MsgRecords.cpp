#include "services/MsgRecords.h"

#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"

namespace {

constexpr const char* kMsgRecTimeFormat = "%Y-%m-%d %H:%M:%S";

// The code page of a day file: the declaration's name and the conversion.
struct DayFileCode {
  const char* name;
  CodePage page;
};

DayFileCode CodeOf(const std::string& lang) {
  return lang.empty() || lang == "TW" ? DayFileCode{"big5", CodePage::Big5} : DayFileCode{"gb2312", CodePage::Gbk};
}

// A day file's bytes as UTF-8, by the encoding its declaration names (Big5 unless it says gb2312).
std::string DayFileText(const std::string& bytes) {
  const size_t end = bytes.find("?>");
  const std::string head = bytes.substr(0, end == std::string::npos ? 0 : end);
  return ToUtf8(bytes, head.find("gb2312") != std::string::npos ? CodePage::Gbk : CodePage::Big5);
}

std::time_t ReadTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return 0;
  return CTime(y, mo, d, h, mi, s).GetTime();
}

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string MsgRecordFileName(std::time_t time) { return "MSGREC" + CTime(time).Format("%Y%m%d") + ".xml"; }

BOOL SaveMsgRecords(const std::string& folder, std::vector<MsgRecordData>& records, const std::string& lang) {
  if (!CreateFolderTree(folder)) return FALSE;
  const DayFileCode code = CodeOf(lang);
  for (MsgRecordData& record : records) {
    if (record.time == 0) record.time = std::time(nullptr);
    const std::string path = Joined(folder, MsgRecordFileName(record.time));
    pugi::xml_document doc;
    std::string bytes;
    if (ReadFileContent(path, &bytes)) {
      const std::string text = DayFileText(bytes);
      if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
          std::string(doc.document_element().name()) != "MsgRec")
        doc.reset();
    }
    pugi::xml_node root = doc.document_element();
    if (!root) root = doc.append_child("MsgRec");
    pugi::xml_node msg = root.append_child("Msg");
    msg.append_attribute("IDType") = record.idType.c_str();
    msg.append_attribute("ID") = record.id.c_str();
    msg.append_attribute("AppID") = record.appId.c_str();
    const std::pair<const char*, std::string> fields[] = {
        {"Source", record.source}, {"SeqNo", record.seqNo},  {"Title", record.title},
        {"Content", record.content}, {"Link", record.link}, {"Time", CTime(record.time).Format(kMsgRecTimeFormat)}};
    for (const auto& [name, value] : fields) msg.append_child(name).text() = value.c_str();
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string content = std::string("<?xml version=\"1.0\" encoding=\"") + code.name + "\"?>\n" +
                                FromUtf8(out.str(), code.page, Unmappable::XmlReference);
    if (!WriteFileAtomic(path, content)) return FALSE;
  }
  return TRUE;
}

std::vector<MsgRecordData> LoadMsgRecords(const std::string& folder) {
  std::vector<MsgRecordData> records;
  for (const FileFindData& entry : FindFiles(folder, kMsgRecFiles)) {
    if (entry.status.isFolder) continue;
    std::string bytes;
    if (!ReadFileContent(Joined(folder, entry.name), &bytes)) continue;
    const std::string text = DayFileText(bytes);
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) continue;
    for (pugi::xml_node msg : doc.child("MsgRec").children("Msg")) {
      MsgRecordData record;
      record.idType = msg.attribute("IDType").as_string();
      record.id = msg.attribute("ID").as_string();
      record.appId = msg.attribute("AppID").as_string();
      record.source = msg.child("Source").text().as_string();
      record.seqNo = msg.child("SeqNo").text().as_string();
      record.title = msg.child("Title").text().as_string();
      record.content = TrimWhitespace(msg.child("Content").text().as_string());
      record.link = msg.child("Link").text().as_string();
      record.time = ReadTime(msg.child("Time").text().as_string());
      records.push_back(std::move(record));
    }
  }
  return records;
}
