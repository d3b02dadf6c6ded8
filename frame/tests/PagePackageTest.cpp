// The page package over real files: a page folder with sub-folders goes into one package and comes out in
// another user's page folder unchanged, clashing names get counters, a page that cannot be read leaves no
// package, and an item whose name leads outside the target folder is refused with nothing written outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "frame/PagePackage.h"
#include "testsupport/TempFolder.h"
#include "util/PageURL.h"

namespace {

// Enough for tests that move only pages: the favourite folder, the server name and the link reader
// keep their defaults.
PagePackagePlaces PagesIn(const std::string& pageFolder) {
  PagePackagePlaces places;
  places.pageFolder = pageFolder;
  return places;
}

// The link a link file holds, read as the page model reads it.
bool ReadLinkFile(const std::string& file, std::string& link) {
  pugi::xml_document document;
  CPageURL url;
  // The link is assigned only after both the file and its root element have loaded, so on failure
  // the caller's text is untouched.
  if (!document.load_file(file.c_str()) || !url.Load(document.document_element())) return false;
  link = url.GetText();
  return true;
}

// The marker cannot be mistaken for a link, so a missing or unreadable file shows up as a plain
// mismatch in the comparison.
std::string LinkIn(const std::string& file) {
  std::string link;
  return ReadLinkFile(file, link) ? link : "<no link>";
}

// The url goes into the attribute as it stands, so it must not contain characters that XML
// reserves, such as an ampersand or a quote.
std::string LinkFile(const std::string& url) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Link Version=\"100\"><Param Url=\"" + url + "\"/></Link>";
}

// Every regular file below folder as "relative path=content", sorted.
std::vector<std::string> Tree(const std::string& folder) {
  std::vector<std::string> files;
  // A folder that was not created counts as empty; the iterator would throw for it.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files.push_back(entry.path().lexically_relative(folder).generic_string() + "=" + ReadWholeFile(entry.path()));
  // The iterator gives entries in no fixed order, so the list is sorted to be comparable.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(PagePackage, PagesOfFoldersAndSubFoldersMoveToAnotherUserAndClashingNamesGetCounters) {
  TempFolder folder;
  const std::string pages = folder / "UserA/Page";
  // The explicit length of 16 keeps the zero byte in K.kvp (6 + 3 + 7 bytes); without it the
  // string would end there. Together with the 0x01 and 0xff bytes it shows that content travels as
  // raw bytes, not as text.
  const std::vector<std::string> exported = {
      folder.Write("UserA/Page/Quote.kvp", "<Page Name=\"\xe5\xa0\xb1\xe5\x83\xb9\"/>"),
      folder.Write("UserA/Page/Tech/K.kvp", std::string("<Page>\0\x01\xff</Page>", 16)),
      folder.Write("UserA/Page/Tech/Deep/Tick.kvp", "<Page Kind=\"tick\"/>"),
      folder.Write("Elsewhere/Loose.kvp", "<Page/>"),  // outside the page folder: its file name only
  };
  const std::string package = folder / "Out/pages.kvo";
  // The export does not create the folder of the package, so it has to exist beforehand.
  std::filesystem::create_directories(folder / "Out");
  ASSERT_EQ(CPagePackage(PagesIn(pages)).ExportPages(package, exported), PagePackageResult::kDone);

  const std::string target = folder / "UserB/Page";
  // Listed in the sorted order that Tree returns. Loose.kvp has lost its folder, while the others
  // keep their path below the page folder.
  const std::vector<std::string> once = {"Loose.kvp=<Page/>", "Quote.kvp=" + ReadWholeFile(exported[0]),
                                         "Tech/Deep/Tick.kvp=<Page Kind=\"tick\"/>",
                                         "Tech/K.kvp=" + ReadWholeFile(exported[1])};
  // UserB/Page does not exist yet; the import creates it along with the sub-folders.
  ASSERT_EQ(CPagePackage(PagesIn(target)).ImportPages(package, target), PagePackageResult::kDone);
  EXPECT_EQ(Tree(target), once);

  // The second and third import find every name taken.
  ASSERT_EQ(CPagePackage(PagesIn(target)).ImportPages(package, target), PagePackageResult::kDone);
  ASSERT_EQ(CPagePackage(PagesIn(target)).ImportPages(package, target), PagePackageResult::kDone);
  std::vector<std::string> thrice;
  for (const std::string& line : once) {
    // The split is at the first equals sign, because the content may hold more of them, as in
    // Kind="tick".
    const std::size_t eq = line.find('=');
    const std::string name = line.substr(0, eq), content = line.substr(eq);
    const std::size_t dot = name.rfind('.');
    thrice.push_back(name);
    thrice.push_back(name.substr(0, dot) + "(1)" + name.substr(dot) + content);
    thrice.push_back(name.substr(0, dot) + "(2)" + name.substr(dot) + content);
    // The plain name was pushed without its content; after three pushes it is third from the end
    // and gets the content here.
    thrice[thrice.size() - 3] += content;
  }
  // The counters change the order: "K(1).kvp" sorts before "K.kvp", since "(" comes before ".".
  std::sort(thrice.begin(), thrice.end());
  EXPECT_EQ(Tree(target), thrice);
  EXPECT_EQ(Tree(pages).size(), 3u) << "the exporting user's pages stay";
}

TEST(PagePackage, LinkFilesComeBackAsPortableLinksInTheOtherUsersFavourites) {
  TempFolder folder;
  // The fields are the page folder, the favourite folder, the HTML server's name and the function
  // that reads a link file.
  PagePackagePlaces maker{folder / "A/Page", folder / "A/Favorite", "hq.one.example", ReadLinkFile};
  // This page is not in the list to export. It travels only because Pg.kvl links to it.
  folder.Write("A/Page/Tech/K.kvp", "<Page Kind=\"k\"/>");
  const std::vector<std::string> links = {
      folder.Write("A/Favorite/Web.kvl", LinkFile("http://hq.one.example/news/a.htm")),
      folder.Write("A/Favorite/Sub/Mod.kvl", LinkFile("module://5")),
      folder.Write("A/Favorite/Pg.kvl", LinkFile("page://Tech/K.kvp")),
  };
  const std::string package = folder / "links.kvo";
  ASSERT_EQ(CPagePackage(maker).ExportPages(package, links), PagePackageResult::kDone);

  // The other server name differs on purpose: the imported links must hold neither name, only the
  // macro.
  PagePackagePlaces taker{folder / "B/Page", folder / "B/Favorite", "hq.two.example", ReadLinkFile};
  // The second round finds the names taken, so links and page get a counter. The new Pg(1).kvl
  // must then point at the new K(1).kvp and not at the page from the first round.
  for (int round = 0; round < 2; ++round)
    ASSERT_EQ(CPagePackage(taker).ImportPages(package, taker.pageFolder), PagePackageResult::kDone) << round;

  const struct {
    const char* file;
    std::string link;
  } expected[] = {
      // The server's macro, which the program expands to the importing user's HTML server.
      {"Web.kvl", "http://[VESKA.HTMLSERVER]/news/a.htm"},
      {"Web(1).kvl", "http://[VESKA.HTMLSERVER]/news/a.htm"},
      {"Sub/Mod.kvl", "module://5"},
      {"Sub/Mod(1).kvl", "module://5"},
      {"Pg.kvl", "page://" + taker.pageFolder + "/Tech/K.kvp"},
      {"Pg(1).kvl", "page://" + taker.pageFolder + "/Tech/K(1).kvp"},
  };
  for (const auto& e : expected) EXPECT_EQ(LinkIn(taker.favoriteFolder + "/" + e.file), e.link) << e.file;
  // Three links imported twice make six files; the count catches stray ones that the loop above
  // would not look for.
  EXPECT_EQ(Tree(taker.favoriteFolder).size(), std::size(expected));
  EXPECT_EQ(Tree(taker.pageFolder), (std::vector<std::string>{"Tech/K(1).kvp=<Page Kind=\"k\"/>",
                                                              "Tech/K.kvp=<Page Kind=\"k\"/>"}))
      << "only the page link brings a page file";

  // A link file's name from the package is held to the favourite folder as a page's is to the page folder.
  std::unique_ptr<CSSFile> bad;
  ASSERT_EQ(ssFileOpen(folder / "bad.kvo", kSSFilePackageStorage, 0, kSSFileModeCreateWrite, bad), kSSFileOk);
  WritePackageInt("FileHead", "FileCount", 1, bad.get());
  // This entry marks the item as a link. Its file name then stands in DalFileName_0 and the link
  // itself in FileName_0, whereas a page has its name in FileName_0 and its content in FileText_0.
  WritePackageInt("FileContent", "FileExt_0", 1, bad.get());
  WritePackageString("FileContent", "DalFileName_0", "../../evil.kvl", bad.get());
  WritePackageString("FileContent", "FileName_0", "module://7", bad.get());
  // The package has to be closed before the import opens the same file.
  ASSERT_TRUE(bad->Close());
  EXPECT_EQ(CPagePackage(taker).ImportPages(folder / "bad.kvo", taker.pageFolder), PagePackageResult::kNameRefused);
  // From B/Favorite, "../../evil.kvl" would land directly in the temporary folder, so that is the
  // place to look.
  EXPECT_FALSE(std::filesystem::exists(folder / "evil.kvl"));
}

TEST(PagePackage, FoldersAreReplacedByThePageFilesBelowThemAndFavouritesGiveTheirLinkFiles) {
  TempFolder folder;
  PagePackagePlaces places = PagesIn(folder / "Page");
  // With this set, ".kvl" files are taken below Favorite and ".kvp" files elsewhere; the stray
  // T.kvl and C.kvp check both directions.
  places.favoriteFolder = folder / "Favorite";
  const std::string quote = folder.Write("Page/Quote.kvp", "q");
  folder.Write("Page/notes.txt", "n");
  folder.Write("Page/Tech/K.KVP", "k");
  folder.Write("Page/Tech/Deep/T.kvp", "t");
  folder.Write("Page/Tech/Deep/T.kvl", "a link outside the favourites is not taken");
  folder.Write("Page/Tech/Deep/T.kvpx", "x");
  std::filesystem::create_directories(folder / "Page/Empty");
  // The link points back to a folder above itself, so following it would visit the same files
  // again and again.
  std::filesystem::create_directory_symlink(folder / "Page", folder / "Page/Tech/Loop");
  folder.Write("Favorite/A.kvl", "a");
  folder.Write("Favorite/Sub/B.kvl", "b");
  folder.Write("Favorite/Sub/C.kvp", "a page in the favourites is not taken");
  const CPagePackage package(places);

  std::vector<std::string> files;
  // The result tells whether something was found, so an empty folder gives false even with both
  // bits set.
  EXPECT_FALSE(package.CollectPageFiles(folder / "Page/Empty", files, CPagePackage::kCollectFiles |
                                                                          CPagePackage::kCollectSubFolders));
  EXPECT_TRUE(files.empty());
  EXPECT_TRUE(package.CollectPageFiles(folder / "Page/Tech", files, CPagePackage::kCollectFiles));
  EXPECT_EQ(files, std::vector<std::string>{folder / "Page/Tech/K.KVP"}) << "the case of the extension aside";
  // Cleared so that the next check for an empty list does not see the file found before.
  files.clear();
  EXPECT_FALSE(package.CollectPageFiles(folder / "Page/Tech/Deep", files, CPagePackage::kCollectSubFolders));
  EXPECT_TRUE(files.empty()) << "without the files bit only sub-folders count, and it has none";

  // Entries that are not folders, including the missing one, keep their order at the front. The
  // folders are taken out and their files are added at the end, in the order of the folders. The
  // missing path is left for the export to report.
  std::vector<std::string> entries = {folder / "Page/Tech", quote, folder / "Favorite", folder / "Missing"};
  package.ExpandPageFolders(entries);
  // A folder's own files come before those of its sub-folders; the linked folder "Loop" is not followed.
  EXPECT_EQ(entries, (std::vector<std::string>{quote, folder / "Missing", folder / "Page/Tech/K.KVP",
                                               folder / "Page/Tech/Deep/T.kvp", folder / "Favorite/A.kvl",
                                               folder / "Favorite/Sub/B.kvl"}));
}

TEST(PagePackage, APageThatCannotBeReadLeavesNoNewPackage) {
  TempFolder folder;
  const std::string package = folder / "pages.kvo";
  const std::string first = folder.Write("Page/A.kvp", "<A/>");
  // A good package is written first, so that each failing export below has something it could
  // damage.
  ASSERT_EQ(CPagePackage(PagesIn(folder / "Page")).ExportPages(package, {first}), PagePackageResult::kDone);
  const std::string old = ReadWholeFile(package);

  // In the first case a readable page comes before the missing one, so the export fails only after
  // it has started on the pages. An empty list is a failure too, but it names no page.
  const struct {
    const char* what;
    std::vector<std::string> pages;
    PagePackageResult result;
  } cases[] = {
      {"a missing page", {first, folder / "Page/Gone.kvp"}, PagePackageResult::kPageUnreadable},
      {"a folder", {folder / "Page"}, PagePackageResult::kPageUnreadable},
      {"no pages", {}, PagePackageResult::kFailed},
  };
  for (const auto& c : cases) {
    std::string detail;
    EXPECT_EQ(CPagePackage(PagesIn(folder / "Page")).ExportPages(package, c.pages, &detail), c.result) << c.what;
    if (c.result == PagePackageResult::kPageUnreadable) {
      // In both unreadable cases the page at fault is the last in the list, and its path is what
      // the detail must hold.
      EXPECT_EQ(detail, c.pages.back()) << c.what;
    }
    EXPECT_EQ(ReadWholeFile(package), old) << c.what;
  }
  // Here the page is readable and the place for the package is not there, so the result is the
  // general failure and not the unreadable page.
  EXPECT_EQ(CPagePackage(PagesIn(folder / "Page")).ExportPages(folder / "No/Such/p.kvo", {first}), PagePackageResult::kFailed);
}

// A package written by hand, as another program could make it: the given names with a short content each.
void WriteNamedPackage(const std::string& path, const std::vector<std::string>& names) {
  // ASSERT leaves only this helper when it fails, not the calling test, and it requires the
  // function to return void.
  std::unique_ptr<CSSFile> package;
  ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package), kSSFileOk);
  // The count tells the import how many items to expect; their keys are numbered from 0, as in
  // FileName_0.
  WritePackageInt("FileHead", "FileCount", static_cast<int>(names.size()), package.get());
  for (std::size_t i = 0; i < names.size(); ++i) {
    WritePackageString("FileContent", "FileName_" + std::to_string(i), names[i], package.get());
    WritePackageString("FileContent", "FileText_" + std::to_string(i), "<P/>", package.get());
  }
  ASSERT_TRUE(package->Close());
}

TEST(PagePackage, ANameLeadingOutsideTheTargetFolderIsRefusedAndNothingIsWrittenOutside) {
  // The list covers both kinds of separator, an absolute path and a drive letter. "Sub/./../x.kvp"
  // would end inside the target folder but is refused as well, because of its "..". "Sub/" names
  // no file.
  const char* refused[] = {"../evil.kvp", "Sub/../../evil.kvp", "..\\evil.kvp", "Sub\\..\\..\\evil.kvp",
                           "/tmp/evil.kvp", "C:\\evil.kvp", "Sub/./../x.kvp", "Sub/"};
  for (const char* name : refused) {
    TempFolder folder;
    const std::string package = folder / "p.kvo";
    const std::string target = folder / "User/Page";
    std::filesystem::create_directories(target);
    // The refused name stands between two good ones, which shows where the import stops: Good.kvp
    // is already written, After.kvp is not reached.
    WriteNamedPackage(package, {"Good.kvp", name, "After.kvp"});
    std::string detail;
    EXPECT_EQ(CPagePackage(PagesIn(target)).ImportPages(package, target, &detail), PagePackageResult::kNameRefused) << name;
    EXPECT_EQ(detail, name);
    // The tree is taken one level above the target, so a file that "../evil.kvp" put beside Page
    // would show up.
    EXPECT_EQ(Tree(folder / "User"), std::vector<std::string>{"Page/Good.kvp=<P/>"})
        << name << ": the item before stays, nothing after and nothing outside";
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil.kvp"));
  }

  // A link inside the target folder that leads out is no way out either.
  TempFolder folder;
  const std::string target = folder / "Page";
  std::filesystem::create_directories(target);
  std::filesystem::create_directories(folder / "Outside");
  // "Link/evil.kvp" has no ".." and looks harmless as text, so the check has to follow the link to
  // the real folder.
  std::filesystem::create_directory_symlink(folder / "Outside", target + "/Link");
  WriteNamedPackage(folder / "p.kvo", {"Link/evil.kvp"});
  EXPECT_EQ(CPagePackage(PagesIn(target)).ImportPages(folder / "p.kvo", target), PagePackageResult::kNameRefused);
  EXPECT_TRUE(Tree(folder / "Outside").empty());
}

TEST(PagePackage, APackageWithoutACountImportsNothingAndWhatIsNoPackageFails) {
  TempFolder folder;
  const std::string target = folder / "Page";
  std::filesystem::create_directories(target);
  std::unique_ptr<CSSFile> empty;
  // Created and closed without entries, this is a valid package whose missing count is read as 0.
  // The import then succeeds with nothing to do, unlike the text file and the missing file, which
  // cannot be opened as packages.
  ASSERT_EQ(ssFileOpen(folder / "empty.kvo", kSSFilePackageStorage, 0, kSSFileModeCreateWrite, empty), kSSFileOk);
  ASSERT_TRUE(empty->Close());
  EXPECT_EQ(CPagePackage(PagesIn(target)).ImportPages(folder / "empty.kvo", target), PagePackageResult::kDone);
  EXPECT_EQ(CPagePackage(PagesIn(target)).ImportPages(folder.Write("text.kvo", "no package"), target),
            PagePackageResult::kFailed);
  EXPECT_EQ(CPagePackage(PagesIn(target)).ImportPages(folder / "missing.kvo", target), PagePackageResult::kFailed);
  EXPECT_TRUE(Tree(target).empty());
}

TEST(PagePackage, UniqueNamesPutTheCounterBeforeTheFirstDotAndGiveUpAfterAHundred) {
  TempFolder folder;
  const struct {
    std::string name;
    std::vector<std::string> taken;
    std::string expected;
  } cases[] = {
      {"a.kvp", {}, "a.kvp"},
      {"a.kvp", {"a.kvp"}, "a(1).kvp"},
      {"a.kvp", {"a.kvp", "a(1).kvp"}, "a(2).kvp"},
      {"a.b.kvp", {"a.b.kvp"}, "a(1).b.kvp"},
      {"noext", {"noext"}, "noext(1)"},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder, so that names taken in one row do not affect the next.
    TempFolder f;
    for (const std::string& t : c.taken) f.Write(t, "x");
    // The function gives back a full path and creates nothing. For a.b.kvp the counter goes before
    // ".b.kvp", so the result is a(1).b.kvp and not a.b(1).kvp.
    EXPECT_EQ(CPagePackage::MakeUniqueFileName(f / c.name), f / c.expected) << c.name;
  }
  folder.Write("full.kvp", "x");
  // The plain name and the counters 1 to 100 are all taken, 101 files in all. The search ends
  // there with an empty name, which callers must treat as a failure.
  for (int i = 1; i <= 100; ++i) folder.Write("full(" + std::to_string(i) + ").kvp", "x");
  EXPECT_EQ(CPagePackage::MakeUniqueFileName(folder / "full.kvp"), "") << "nothing free: nothing to write over";
}

}  // namespace
