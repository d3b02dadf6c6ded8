/*
 * Fills a fixed XML frame with a notice, the edition code and the stamp, using the seed alone to
 * choose the wording and number.
 */
#include "sim/market/SimSystemNotices.h"

#include <iterator>

namespace {

struct NoticeWords {
  const char* title;
  const char* text;
};

constexpr NoticeWords kNotices[] = {
    {"系統維護公告", "本公司將於本週六 08:00 至 12:00 進行系統維護，期間暫停報價與下單服務。"},
    {"盤後交易提醒", "今日盤後定價交易時間為 14:00 至 14:30，請留意委託時間。"},
    {"交易提醒", "今日為期貨結算日，請留意持有部位與保證金狀況。"},
};

constexpr const char* kNoticeSource = "SIMDESK";
constexpr std::uint64_t kNoticeNumbers = 1000;

}  // namespace

std::string SimDemoNoticeXml(std::uint64_t seed, const std::string& editionCode, const std::string& stamp) {
  // Seed 1234 picks entry 1, the second notice (1234 % 3), and the number 235 (1 + 234); numbers
  // run from 1 to 1000.
  const NoticeWords& words = kNotices[seed % std::size(kNotices)];
  const std::string number = std::to_string(1 + seed % kNoticeNumbers);
  return "<RTMsg2 Type=\"3\" Lang=\"TW\"><AppID>" + editionCode + "</AppID><ID Type=\"1\"></ID><Date>" + stamp +
         "</Date><SourceID>" + kNoticeSource + "</SourceID><SeqNo>" + number + "</SeqNo><Url></Url><Title>" +
         words.title + "</Title><Text>" + words.text + "</Text></RTMsg2>";
}
