/*
 * Maps the names a page may call to slot numbers and turns the JSON arguments of a call into plain
 * texts. A call's name is looked up in one fixed table, and its arguments are parsed under a depth
 * limit and converted one by one. The caller's list is filled only when the whole array could be
 * converted.
 */
#include "ext/ui/HtmlScriptMethods.h"

#include <cmath>
#include <sstream>

#include <json/value.h>

#include "ext/base/JsonReader.h"

namespace {

// A script argument as the host's text.
bool ArgumentText(const Json::Value& value, std::string& text) {
  if (value.isString()) {
    text = value.asString();
  } else if (value.isBool()) {
    text = value.asBool() ? "1" : "0";
  } else if (value.isNull()) {
    // Null and an empty string give the same text, so the receiver cannot tell them apart.
    text.clear();
  } else if (value.isIntegral()) {
    // The unsigned form serves values from 0 up, including those above the signed 64-bit range;
    // negative ones take the signed form. A number such as 3.0 counts as integral too and becomes
    // "3".
    text = value.isUInt64() ? std::to_string(value.asUInt64()) : std::to_string(value.asInt64());
  } else if (value.isDouble()) {
    const double number = value.asDouble();
    if (!std::isfinite(number)) return false;
    std::ostringstream out;
    // Seventeen significant digits are enough to read the same double back; 0.1 therefore becomes
    // "0.10000000000000001".
    out.precision(17);
    out << number;
    text = out.str();
  } else {
    return false;  // objects and arrays are passed as JSON texts by the pages, never as values
  }
  return true;
}

}  // namespace

const std::vector<HtmlScriptMethod>& HtmlScriptMethods() {
  // The slot is written out beside the name because the numbers have a gap after 10: a position in
  // this list is not a slot.
  static const std::vector<HtmlScriptMethod> methods = {
      {1, "SetPageContext"},       {2, "QuerySymbol"},         {3, "PostPageFunction"},
      {4, "OpenChartPage"},        {5, "AddSymbolsToGroup"},   {6, "SetSymbolBoxText"},
      {7, "SetWorkspaceValues"},   {8, "GetWorkspaceValue"},   {9, "SetNeighbourSymbols"},
      {10, "GetViewSize"},         {14, "IsActiveWorkspace"},  {15, "ShowSymbolMenu"},
      {16, "SetWorkspaceText"},    {17, "GetWorkspaceText"},   {18, "OnWriteLog"},
      {19, "GetHtmlData"},         {20, "AddHtmlData"},        {21, "RemoveHtmlData"},
      {22, "ClearHtmlDataItem"},   {23, "GetAppValue"},        {24, "EnableCss"},
      {25, "OpenPageLink"},        {26, "OpenPageSpec"},       {27, "HostCallA"},
      {28, "HostCallB"},           {29, "RegValueExists"},     {30, "DownloadFile"},
      {31, "RefreshLayout"},       {32, "SubscribeQuotes"},    {33, "SubscribeTick"},
      {34, "UnsubscribeQuotes"},   {35, "UnsubscribeTick"},    {36, "ReadQuoteText"},
      {37, "ReadTickText"},        {38, "OpenTemplatePage"},   {39, "HostCallC"},
      {40, "HostCallD"},           {41, "GetUserSymbolLists"}, {42, "GetHoldings"},
      {43, "SetPaneListID"},       {44, "HostCallE"},          {45, "SetHostValue"},
      {46, "GetHostValue"},        {47, "RequestMenu"},        {48, "SetMenuXml"},
      {49, "SetMenuReplaceRules"}, {50, "SetMenuSelection"},   {51, "GetSymbolName"},
      {52, "SetSymbolPageMap"},    {53, "SubscribeQuotesJson"}, {54, "SubscribeTickJson"},
      {55, "EndQuoteList"},        {56, "HostCallF"},          {57, "ReadQuoteJson"},
      {58, "ReadTickJson"},        {59, "ExecCommand"},        {60, "SaveHtmlData"},
      {61, "LoadHtmlData"},
  };
  return methods;
}

int HtmlScriptMethodSlot(const std::string& name) {
  for (const HtmlScriptMethod& method : HtmlScriptMethods())
    if (name == method.name) return method.slot;
  return -1;
}

ScriptArguments ReadScriptArguments(const std::string& json, std::vector<std::string>* args) {
  args->clear();
  Json::Value parsed;
  const bool read = ReadJsonText(json, kScriptArgumentsDepthLimit, &parsed);
  if (!read || !parsed.isArray()) return ScriptArguments::Unreadable;
  // Converted into a local list, so an argument that fails halfway leaves *args empty rather than
  // half filled.
  std::vector<std::string> texts;
  for (const Json::Value& value : parsed) {
    std::string text;
    if (!ArgumentText(value, text)) return ScriptArguments::NoTextForm;
    texts.push_back(std::move(text));
  }
  *args = std::move(texts);
  return ScriptArguments::Read;
}
