#include "plugins/tradeservice/KVLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string_view>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {
// The log folder and its files are the user's alone: lines carry account numbers and order details.
constexpr mode_t kLogFolderMode = 0700;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// True when text at pos starts with word (lower-case ASCII), compared without regard to case.
bool StartsNoCase(std::string_view text, size_t pos, std::string_view word) {
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (LowerAscii(text[pos + k]) != word[k]) return false;
  }
  return true;
}

// Length of the first of the words found at pos (without regard to case), 0 when none.
size_t MatchAnyNoCase(std::string_view text, size_t pos, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (StartsNoCase(text, pos, w)) return w.size();
  }
  return 0;
}

size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// The end of a value that runs up to the first byte of stops or a blank.
size_t ValueEnd(std::string_view text, size_t pos, std::string_view stops) {
  while (pos < text.size() && !IsBlank(text[pos]) && stops.find(text[pos]) == std::string_view::npos) ++pos;
  return pos;
}

// One masking pass: at each position (left to right, never inside an earlier match) find(text, pos) gives the
// value to replace by "***" as [begin, end), or begin = npos when nothing starts at pos. next tells where the
// scan may go on when nothing matched (at least pos + 1), so no pass looks at a byte more than a few times.
struct Hit {
  size_t begin = std::string_view::npos;
  size_t end = 0;
  size_t next = 0;
};

// The text is rebuilt only when the pass masked something: most lines hold no secret, and every line passes
// here five times.
template <typename Find>
void MaskPass(std::string& masking, Find find) {
  const std::string_view text(masking);
  std::string out;
  bool masked = false;
  size_t copied = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    Hit hit = find(text, pos);
    if (hit.begin == std::string_view::npos) {
      pos = std::max(hit.next, pos + 1);
      continue;
    }
    out.append(text.substr(copied, hit.begin - copied));
    out += "***";
    masked = true;
    copied = hit.end;
    pos = std::max(hit.end, pos + 1);
  }
  if (!masked) return;
  out.append(text.substr(copied));
  masking.swap(out);
}

bool IsDigit0To6(char c) { return c >= '0' && c <= '6'; }

// Where a scan that found nothing at pos may go on: the next of the bytes a match must start at (the text's end
// when there is none), so a pass runs through the bytes that cannot start a match without testing each.
size_t NextOf(std::string_view text, size_t pos, std::string_view bytes) {
  const size_t next = text.find_first_of(bytes, pos + 1);
  return next == std::string_view::npos ? text.size() : next;
}

// The bytes after which a form field or an answer's secret may start, besides the text's start.
constexpr std::string_view kFieldLead = "&?[ \t\n\v\f\r";
constexpr std::string_view kAnswerLead = "&?<[ \t\n\v\f\r";

// Form fields u1 (the login's trade key, its session), u4, t1, ca0 to ca6 after the start, "&", "?", "[" or a blank: the value up to "&", "]" or a blank.
Hit FindField(std::string_view text, size_t pos) {
  auto keyAt = [&](size_t at) -> size_t {
    size_t n = MatchAnyNoCase(text, at, {"u1=", "u4=", "t1="});
    if (n) return n;
    if (StartsNoCase(text, at, "ca") && at + 3 < text.size() && IsDigit0To6(text[at + 2]) && text[at + 3] == '=') {
      return 4;
    }
    return 0;
  };
  if (pos != 0 && kFieldLead.find(text[pos]) == std::string_view::npos) return {std::string_view::npos, 0, NextOf(text, pos, kFieldLead)};
  size_t n = 0;
  size_t key = pos;
  if (pos == 0) n = keyAt(0);
  if (!n && (text[pos] == '&' || text[pos] == '?' || text[pos] == '[' || IsBlank(text[pos]))) {
    key = pos + 1;
    n = keyAt(key);
  }
  if (!n) return {};
  size_t begin = key + n;
  return {begin, ValueEnd(text, begin, "&]"), 0};
}

// Bank accounts, cookies and trade keys of answers after the start, a blank, "&", "?", "<" or "[": name, "=" or ":" with
// blanks around it and an optional quote, then the value up to a quote, "&", "]", ">" or a blank.
Hit FindAnswerSecret(std::string_view text, size_t pos) {
  auto keyAt = [&](size_t at) { return MatchAnyNoCase(text, at, {"bankaccount", "bankacct", "cookie", "set-cookie", "tradekey"}); };
  if (pos != 0 && kAnswerLead.find(text[pos]) == std::string_view::npos) return {std::string_view::npos, 0, NextOf(text, pos, kAnswerLead)};
  size_t key = pos;
  size_t n = pos == 0 ? keyAt(0) : 0;
  if (!n && (text[pos] == '&' || text[pos] == '?' || text[pos] == '<' || text[pos] == '[' || IsBlank(text[pos]))) {
    key = pos + 1;
    n = keyAt(key);
  }
  if (!n) return {};
  size_t at = SkipBlanks(text, key + n);
  if (at >= text.size() || (text[at] != '=' && text[at] != ':')) return {};
  at = SkipBlanks(text, at + 1);
  if (at < text.size() && (text[at] == '\'' || text[at] == '"')) ++at;
  return {at, ValueEnd(text, at, "'\"&]>"), 0};
}

// Password-like names anywhere: name, "=" with blanks around it and an optional quote, then the value up to a
// quote, "&", "]" or a blank.
Hit FindPassword(std::string_view text, size_t pos) {
  if (text[pos] != 'p' && text[pos] != 'P') return {std::string_view::npos, 0, NextOf(text, pos, "pP")};
  size_t n = MatchAnyNoCase(text, pos, {"password", "passwd", "pwd"});
  if (!n) return {};
  size_t at = SkipBlanks(text, pos + n);
  if (at >= text.size() || text[at] != '=') return {};
  at = SkipBlanks(text, at + 1);
  if (at < text.size() && (text[at] == '\'' || text[at] == '"')) ++at;
  return {at, ValueEnd(text, at, "'\"&]"), 0};
}

// <CAn>...</CAm> (n and m 0 to 6) with no "<" between: the element's text.
Hit FindElement(std::string_view text, size_t pos) {
  auto tagAt = [&](size_t at, std::string_view head) {
    return at + head.size() + 2 <= text.size() && text.compare(at, head.size(), head) == 0 &&
           IsDigit0To6(text[at + head.size()]) && text[at + head.size() + 1] == '>';
  };
  if (!tagAt(pos, "<CA")) {
    size_t next = text.find('<', pos + 1);
    return {std::string_view::npos, 0, next == std::string_view::npos ? text.size() : next};
  }
  size_t begin = pos + 5;
  size_t close = text.find('<', begin);
  if (close == std::string_view::npos) return {std::string_view::npos, 0, text.size()};
  if (!tagAt(close, "</CA")) return {std::string_view::npos, 0, close};
  return {begin, close, 0};
}

// The URL-encoded form %3CCAn%3E ... %3C%2FCAm%3E: the text up to the first closing tag on the same line.
Hit FindEncodedElement(std::string_view text, size_t pos) {
  auto tagAt = [&](size_t at, std::string_view head) {
    return at + head.size() + 4 <= text.size() && text.compare(at, head.size(), head) == 0 &&
           IsDigit0To6(text[at + head.size()]) && text.compare(at + head.size() + 1, 3, "%3E") == 0;
  };
  if (text[pos] != '%') return {std::string_view::npos, 0, NextOf(text, pos, "%")};
  if (!tagAt(pos, "%3CCA")) return {};
  size_t begin = pos + 9;
  for (size_t j = begin; j < text.size(); ++j) {
    // No closing tag before the line ends: no opening tag before that point can find one either.
    if (text[j] == '\n' || text[j] == '\r') return {std::string_view::npos, 0, j};
    if (text[j] == '%' && tagAt(j, "%3C%2FCA")) return {begin, j, 0};
  }
  return {std::string_view::npos, 0, text.size()};
}

// A text cut to at most limit bytes without splitting a UTF-8 character.
std::string_view CutUtf8(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}
}  // namespace

namespace {
// The passes a text needs: each pass masks only a value behind one of its names or tags, so a pass whose names
// the text does not hold leaves it as it is. A mask puts "***" where a value stood, which joins no two pieces
// into a name, so what the text holds before the passes decides for all of them.
struct NeededPasses {
  bool field = false;
  bool answerSecret = false;
  bool element = false;
  bool encodedElement = false;
  bool password = false;
};

NeededPasses PassesFor(std::string_view t) {
  NeededPasses need;
  for (size_t i = 0; i < t.size(); ++i) {
    switch (LowerAscii(t[i])) {
      case 'u':
        need.field = need.field || StartsNoCase(t, i, "u4=") || StartsNoCase(t, i, "u1=");
        break;
      case 't':
        need.field = need.field || StartsNoCase(t, i, "t1=");
        need.answerSecret = need.answerSecret || StartsNoCase(t, i, "tradekey");
        break;
      case 'c':
        need.answerSecret = need.answerSecret || StartsNoCase(t, i, "cookie");
        need.field = need.field || (StartsNoCase(t, i, "ca") && i + 3 < t.size() && IsDigit0To6(t[i + 2]) && t[i + 3] == '=');
        break;
      case 'b':
        need.answerSecret = need.answerSecret || StartsNoCase(t, i, "bankacc");
        break;
      case 'p':
        need.password = need.password || StartsNoCase(t, i, "passw") || StartsNoCase(t, i, "pwd");
        break;
      case '<':
        need.element = need.element || t.compare(i, 3, "<CA") == 0;
        break;
      case '%':
        need.encodedElement = need.encodedElement || t.compare(i, 5, "%3CCA") == 0;
        break;
      default:
        break;
    }
  }
  return need;
}
}  // namespace

std::string MaskLogSecrets(const std::string& line) {
  // Scanners, not regular expressions: each pass is linear and needs no stack in proportion to the text, so a
  // certificate element or a field of any length is masked.
  const NeededPasses need = PassesFor(line);
  std::string out = line;
  if (need.field) MaskPass(out, FindField);
  if (need.answerSecret) MaskPass(out, FindAnswerSecret);
  if (need.element) MaskPass(out, FindElement);
  if (need.encodedElement) MaskPass(out, FindEncodedElement);
  if (need.password) MaskPass(out, FindPassword);
  return out;
}

namespace ts {

bool CKVLog::storage(const std::string& folder, const std::string& name, const std::string& brokerCode,
                     bool daily) {
  std::lock_guard<std::mutex> guard(m_lock);
  ::mkdir(folder.c_str(), kLogFolderMode);
  std::string file = name + "_" + brokerCode;
  if (daily) {
    std::time_t now = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&now, &tmv);
    file += StrFormat("_%04d%02d%02d", tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday);
  }
  m_path = folder + "/" + file + ".log";
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  const int fd = OpenOwnerOnlyAppend(m_path);
  if (fd < 0) return false;
  m_file = ::fdopen(fd, "a");
  if (m_file == nullptr) ::close(fd);
  return m_file != nullptr;
}

std::string CKVLog::Path() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_path;
}

void CKVLog::Write(int level, const std::string& line) { Write(level, line, std::string()); }

CKVLog::~CKVLog() {
  if (m_file) std::fclose(m_file);
}

void CKVLog::Write(int level, const std::string& line, const std::string& block) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::FILE* f = m_file;
  if (!f) return;
  auto now = std::chrono::system_clock::now();
  std::time_t secs = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tmv{};
  localtime_r(&secs, &tmv);
  // Masked whole before the cut, so a cut can never leave part of a secret in the clear.
  const size_t limit = static_cast<size_t>(ts::kLogTextLimit);
  std::string head = MaskLogSecrets(line);
  std::string note;
  if (head.size() > limit) {
    note += StrFormat(" (line cut to %zu of %zu bytes)", limit, line.size());
    head.resize(CutUtf8(head, limit).size());
  }
  std::string body = block.empty() ? std::string() : MaskLogSecrets(block);
  if (body.size() > limit) {
    note += StrFormat(" (block cut to %zu of %zu bytes)", limit, block.size());
    body.resize(CutUtf8(body, limit).size());
  }
  std::string text = StrFormat("%02d:%02d:%02d.%03d [%d] ", tmv.tm_hour, tmv.tm_min, tmv.tm_sec, ms, level) +
                     head + note + "\n";
  if (!body.empty()) text += body + "\n";
  std::fwrite(text.data(), 1, text.size(), f);
  // Each line reaches the file as it is written, as when the file was closed after every line.
  std::fflush(f);
}

}  // namespace ts
