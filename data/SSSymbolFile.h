#pragma once
// The text form of a chart's drawing tools, kept with the pane as its "ToolDataCommand" page value: one
// section "[" key "]" per tool key, holding that key's records joined by "|". A record is seven fields
// joined by ":": type, area key, frequency, flag, the three points (their four values joined by "#", the
// points by ";"), the spare value, and then the comment tool's text style (joined by "?", the note in Base64,
// so the note may hold any character) or any other tool's line style (joined by "#").
// Area keys hold no ":", "|", "[" or "]".

#include <string>
#include <vector>

#include "data/ToolData.h"

class CSSSymbolFile {
 public:
  // The key names the section a record belongs to; the record's own text does not depend on it.
  static std::string FormatToolRecord(const std::string& key, const ToolData& data);
  // Reads the fields the text has into data (empty pieces between separators are skipped); fields it lacks
  // keep their values. A seventh field with too few parts throws std::invalid_argument once the parts it has
  // are stored. Text where a number belongs reads as 0.
  static void ParseToolRecord(const std::string& key, const std::string& record, ToolData& data);
  // Whether a record's area key can stand in the record text: an empty key (its empty field is skipped when
  // read) or a key holding the marks that separate fields, records or sections would come back as other fields.
  static bool CanHoldAreaKey(const std::string& areaKey);
  static std::string JoinToolRecords(const std::string& key, const std::vector<ToolData>& list);
  // Appends the records of the key's section, each read over a default record; nothing when the text has no
  // such section. A malformed record throws as ParseToolRecord does.
  static void ParseToolSection(const std::string& key, const std::string& text, std::vector<ToolData>& list);
  // The text with the key's section holding the records instead (added at the end when the key has none;
  // removed when records is empty).
  static std::string MergeToolSection(const std::string& key, const std::string& text, const std::string& records);
};
