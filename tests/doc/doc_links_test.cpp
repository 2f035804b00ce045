// The links between the Markdown pages (the README and the pages in doc/)
// lead somewhere: to a file of the source tree and, after a #, to a heading
// of that page, named as GitHub names its anchors.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/source_files.h"

namespace iondril::docs {
namespace {

using testing::ReadText;
using testing::SourcePath;

// A heading's anchor as GitHub makes it: small letters, blanks as hyphens,
// other punctuation dropped; letters beyond ASCII (UTF-8 bytes) are kept.
std::string Anchor(const std::string& heading) {
  std::string anchor;
  for (unsigned char c : heading) {
    if (c >= 'A' && c <= 'Z') {
      anchor += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c >= 0x80) {
      anchor += static_cast<char>(c);
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

// The lines of a page outside its code blocks.
std::vector<std::string> ProseLines(const std::string& page) {
  std::vector<std::string> lines;
  bool inCode = false;
  for (std::size_t pos = 0; pos < page.size();) {
    std::size_t end = page.find('\n', pos);
    if (end == std::string::npos) end = page.size();
    const std::string line = page.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind("```", 0) == 0) {
      inCode = !inCode;
      continue;
    }
    if (!inCode && line.rfind("    ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

// The anchors of a page's headings; a heading met again gets "-1", "-2"...
std::set<std::string> Anchors(const std::string& page) {
  std::set<std::string> anchors;
  for (const std::string& line : ProseLines(page)) {
    const std::size_t hashes = line.find_first_not_of('#');
    if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
    const std::string anchor = Anchor(line.substr(hashes + 1));
    std::string unique = anchor;
    for (int n = 1; anchors.count(unique); ++n) unique = anchor + "-" + std::to_string(n);
    anchors.insert(unique);
  }
  return anchors;
}

// The targets of a page's links, "[text](target)", outside code blocks and
// inline code.
std::vector<std::string> LinkTargets(const std::string& page) {
  std::vector<std::string> targets;
  for (const std::string& line : ProseLines(page)) {
    bool inCode = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '`') inCode = !inCode;
      if (inCode || line.compare(i, 2, "](") != 0) continue;
      const std::size_t close = line.find(')', i + 2);
      if (close != std::string::npos) targets.push_back(line.substr(i + 2, close - i - 2));
    }
  }
  return targets;
}

TEST(DocLinks, AnchorsAreGitHubs) {
  struct Case {
    const char* heading;
    const char* anchor;
  };
  const Case cases[] = {
      {"The drill with a sheet's seed", "the-drill-with-a-sheets-seed"},
      {"In a learning platform (SCORM 1.2)", "in-a-learning-platform-scorm-12"},
      {"Quizzes in Moodle, Canvas, Blackboard and other platforms",
       "quizzes-in-moodle-canvas-blackboard-and-other-platforms"},
      {"Acid names and \"water\"", "acid-names-and-water"},
      {"Names each TYPE accepts", "names-each-type-accepts"},
      {"Keys, printing and leaving the program", "keys-printing-and-leaving-the-program"},
  };
  for (const Case& c : cases) EXPECT_EQ(Anchor(c.heading), c.anchor) << c.heading;
  EXPECT_EQ(Anchors("# A\n## A\n```\n# not a heading\n```\n#nor this\n"),
            (std::set<std::string>{"a", "a-1"}));
  EXPECT_EQ(LinkTargets("[x](a.md) `[y](b.md)` [z](#c)\n    [code](d.md)\n"),
            (std::vector<std::string>{"a.md", "#c"}));
}

TEST(DocLinks, EveryLinkBetweenThePagesLeadsSomewhere) {
  std::vector<std::string> pages = {"README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath("doc")))
    if (entry.path().extension() == ".md")
      pages.push_back("doc/" + entry.path().filename().string());
  for (const std::string& page : pages) {
    std::string text;
    ASSERT_TRUE(ReadText(SourcePath(page), text)) << page;
    const std::filesystem::path folder = std::filesystem::path(page).parent_path();
    for (const std::string& target : LinkTargets(text)) {
      if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
      const std::size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const std::string linked = file.empty() ? page : (folder / file).lexically_normal().string();
      std::string linkedText;
      if (!ReadText(SourcePath(linked), linkedText) &&
          !std::filesystem::is_directory(SourcePath(linked))) {
        ADD_FAILURE() << page << " links to " << target << ": there is no " << linked;
        continue;
      }
      if (hash == std::string::npos) continue;
      EXPECT_TRUE(Anchors(linkedText).count(target.substr(hash + 1)))
          << page << " links to " << target << ": " << linked << " has no such heading";
    }
  }
}

}  // namespace
}  // namespace iondril::docs
