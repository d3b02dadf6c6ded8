/*
 * Answers what a trade menu's command ids stand for: an id leads to a location or a handler
 * record, and the handler's footer number leads on to a parameter text. A lookup that misses
 * leaves the caller's output untouched.
 */
#include "frame/TradeMenuMaps.h"

namespace {

// The parameter of an item that stands for a frame command.
constexpr const char* kMenuCmdParameter = "CMD";

}  // namespace

// Service mask 0x13 with account mask 0x01 gives 0x03; with account mask 0x10 it stays 0x13.
int CommandBarMenuMask(int serviceMask, int accountMask) {
  return (accountMask & kTradeMenuOverseasBit) ? serviceMask : serviceMask & ~kTradeMenuOverseasBit;
}

BOOL CTradeMenuMaps::GetMenuLocation(UINT id, DWORD* value) const {
  auto it = m_locations.find(id);
  if (it == m_locations.end()) return FALSE;
  if (value) *value = it->second;
  return TRUE;
}

BOOL CTradeMenuMaps::GetFooterParam(int footer, std::string* param) const {
  auto it = m_footerParams.find(footer);
  if (it == m_footerParams.end()) return FALSE;
  if (param) *param = it->second;
  return TRUE;
}

BOOL CTradeMenuMaps::GetCmdItemCommand(UINT id, const std::string& parameter, int* command) const {
  const TradeMenuHandler* handler = FindHandler(id);
  if (parameter != kMenuCmdParameter || handler == nullptr) return FALSE;
  if (command) *command = handler->footer;
  return TRUE;
}

const TradeMenuHandler* CTradeMenuMaps::FindHandler(UINT id) const {
  auto it = m_handlers.find(id);
  return it == m_handlers.end() ? nullptr : &it->second;
}

std::string CTradeMenuMaps::ParameterOf(UINT id, const std::string& given) const {
  std::string text = given;
  // A given text wins without a lookup; if handler or footer is missing, the result stays empty.
  const TradeMenuHandler* handler = text.empty() ? FindHandler(id) : nullptr;
  if (handler != nullptr) GetFooterParam(handler->footer, &text);
  return text;
}
