#pragma once
// Numbers and fixed texts of the web pages' bridge.

#include <cstddef>

#include "config/FontSize.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/WinTypes.h"

// The answer of a quote or tick read that has nothing to answer.
inline constexpr const char* kFailedAnswer = "failed";
// A tick field without a value.
inline constexpr const char* kMissingTickText = "--";
// The JSON answers grow in steps of this many bytes.
constexpr std::size_t kJsonAnswerStep = 1024;
// How deep a page's JSON request may nest: deeper ones are refused, not followed.
constexpr unsigned kWebJsonDepthLimit = 64;
// The longest address a page's menu rules may make.
constexpr std::size_t kMaxMenuAddressLength = 65536;
// The configured URL items of a symbol's company-information page and of its industry page.
constexpr int kUrlItemBaseInfo = 4;
constexpr int kUrlItemIndustry = 10;

// ---- the HTML view ----
// The domain the view gives its control.
inline constexpr const char* kHtmlViewDomain = "verori";
// The page map answers a navigation within this time, or the address opens as it is.
constexpr UINT_PTR kTimerPageMap = 1;
constexpr UINT kPageMapWaitMs = 3000;
inline constexpr const char* kPageMapJsonFunction = "getPageJSON";
inline constexpr const char* kPageMapUrlFunction = "getPageUrl";
inline constexpr const char* kHtmlServerMacro = "[VESKA.HTMLSERVER]";
inline constexpr const char* kHtmlServerPrefix = "http://[VESKA.HTMLSERVER]";
inline constexpr const char* kSymbolPageFolder = "/VESKAWeb/";
// The marker of a help link, removed before a navigation.
inline constexpr const char* kHelpLinkMarker = ";ZRHELP";
// The cookie of the user's group that an old link of several parameters sets.
inline constexpr const char* kGroupCookie = "VeskaGroup";
// Old links are never redirected in this workspace.
constexpr int kWorkspaceNoRedirect = 4;
// The configured URL items the view opens: a template page, a symbol's page, the warrant page.
constexpr int kUrlItemTemplatePage = 3;
constexpr int kUrlItemSymbolPage = 4;
constexpr int kUrlItemWarrantPage = 95;
// String ids: a web page document's title, the data set's and the spreadsheet server's names.
constexpr UINT kStrWebPageTitle = 40000;
constexpr UINT kStrDataSet = 10018;
constexpr UINT kStrDdeServerName = 47300;
// The user's full id among the login's user information.
constexpr int kKvsUserFullId = 9;
// The symbol id at the head of a quote or tick notification record, at most this many bytes.
constexpr std::size_t kNotifySymbolBytes = 20;
// Main-frame functions the bridge asks for: a page spec, a chart page with a layout, chart symbols, a link.
constexpr int kFunctionPageSpec = 51;
constexpr int kFunctionChartLayout = 1;
constexpr int kFunctionChartSymbols = 52;
constexpr int kFunctionOpenLink = 62;
// The chart page's layout the chart requests A to D share (their last pane differs).
inline constexpr const char* kChartPageLayout = "M_1_1,S0_2001_5_10_20_60,S1_1002_9_3_3";
// The page functions the view calls.
inline constexpr const char* kScriptSetCss = "OnSetCSS";
inline constexpr const char* kScriptMenuData = "OnGetHtmlMenuData";
inline constexpr const char* kScriptHtmlDataChange = "OnHtmlDataChange";
inline constexpr const char* kScriptQuoteChange = "OnSymbolQuoteChange";
inline constexpr const char* kScriptTickChange = "OnSymbolTickChange";
inline constexpr const char* kScriptUnload = "OnVeskaExternalonunload";
// The view's commands are the font commands of config/FontSize.h and the panes' copy, previous and next symbol
// and link openings (pages/panes/PaneConstants.h).
// The view's back before the page covers it.
constexpr COLORREF kHtmlViewBack = 0x00FFFFFF;

// ---- the company profile ----
// The configured URL item of a symbol's profile: "%s" the symbol with "|" and its list, two "%d" its type and
// sub-type.
constexpr int kUrlItemProfile = 8;
// The tick kind of the profile: a symbol whose tick modes offer it has a profile.
constexpr int kProfileTickKind = 27;
// Where "-F10" stands in a profile link: right behind "http".
constexpr std::size_t kProfileSchemeMarkAt = 4;
// The page mode a profile view starts with.
inline constexpr const char* kProfilePageMode = "0001";
// The child windows: the quote strip and the view's own HTML control.
constexpr UINT kProfileQuoteWndId = 9655;
constexpr UINT kProfileHtmlCtrlId = 1;
// The strip is the text font's height and this much more.
constexpr int kProfileStripPadding = 6;
// The text command of the alternative profile page.
inline constexpr const char* kProfileAltPageCommand = "*999";
// The help pane's commands of a page's menu: its XML, and the code of its chosen item.
constexpr int kHelpCommandMenuXml = 0;
constexpr int kHelpCommandSelection = 1;
// The page map's "hMenu" that docks the help pane with the page (any other value hides it).
constexpr int kPageMapHelpShown = 1;
// The login service's command that the profile data changed, and the numbers of its text that reload the page.
constexpr int kKvsCommandProfileData = 18;
constexpr int kProfileReloadFirst = 2;
constexpr int kProfileReloadLast = 3;
// String ids: the profile's title, the text of a symbol without a profile, the message of a symbol without
// the alternative page, and the symbol whose profile numbers are not sent.
constexpr UINT kStrProfileTitle = 58401;
constexpr UINT kStrProfileNoData = 42068;
constexpr UINT kStrProfileNoAltPage = 35082;
constexpr UINT kStrProfileNoNumbersSymbol = 60085;

// ---- the page map's window ----
inline constexpr const char* kRedirectWndClass = "RedirectUrlWnd";
constexpr UINT kRedirectHtmlCtrlId = 9471;
// The page map's address: the application id, the user's data set and features fill the three values.
inline constexpr const char* kPageMapAddress =
    "http://[VESKA.HTMLSERVER]/z/xz/pagemapjsonzr.xwnhtm?App={Appid}&sFilter={filter}&sFeatures={features}";

// ---- the warrant page's side panel ----
// Child windows: the shortcut bar, its list panel and the collapse button.
constexpr UINT kShortcutBarId = 25219;
constexpr UINT kShortcutPanelId = 25221;
constexpr UINT kShortcutCollapseId = 25222;
// Shortcut items: the three web pages and the list panel.
constexpr UINT kShortcutItemPage1 = 25220;
constexpr UINT kShortcutItemPage2 = 25224;
constexpr UINT kShortcutItemPage3 = 25225;
constexpr UINT kShortcutItemLists = kShortcutPanelId;
// Captions of the items (and their tips), the title row and the collapse button's tips.
constexpr UINT kStrShortcutPage1 = 62904;
constexpr UINT kStrShortcutLists = 62905;
constexpr UINT kStrShortcutTitle = 62906;
// The second page's caption has an id of its own: 63007 is the alert kind text "價格警示" of the sensor alerts.
constexpr UINT kStrShortcutPage2 = 63011;
constexpr UINT kStrShortcutPage3 = 63008;
constexpr UINT kStrShortcutCollapseTip = 62918;
constexpr UINT kStrShortcutExpandTip = 62919;
// The panel's one group of lists.
constexpr UINT kShortcutListGroup = 1;
// The panel's notice that resends the chosen list (beside its own click and right click).
constexpr WPARAM kShortcutPanelResend = 7;
// A server page of the page rule's item list names the program's HTML server.
inline constexpr const char* kShortcutServerMacro = "[VESKA.HTMLSERVER]";
// The title row's height, the button's square and the collapsed strip's width, in pixels.
constexpr int kShortcutTitleHeight = 18;
constexpr int kShortcutButtonSize = 16;
constexpr int kShortcutCollapsedWidth = 16;
// The bar's rows: two items get a row each, every row this high.
constexpr int kShortcutExpandedLines = 2;
constexpr int kShortcutItemHeight = 22;
// The list panel's room around its groups on every side, and between two groups.
constexpr int kShortcutPanelMargin = 2;
constexpr int kShortcutPanelGroupSpacing = 10;
// The symbol kinds a warrant page's list keeps (type, sub-type), in Taiwan and in Hong Kong.
constexpr int kShortcutTwType = 1;
constexpr int kShortcutTwSubType = 2;
constexpr int kShortcutHkType = 16;
constexpr int kShortcutHkSubType = 204;
// The side panel's colours of the pane's colour set: background and title text.
constexpr int kShortcutColorBack = 20;
constexpr int kShortcutColorTitle = 21;
