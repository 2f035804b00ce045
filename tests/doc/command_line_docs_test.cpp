// The README, the teachers' page and the man page state the command line as
// its table has it: their synopses, lists of options and formats are made
// from it, their prose says its numbers, and every command they show is one
// the program takes.
#include "support/command_line_docs.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flow/command_options.h"
#include "sheets/sheet_model.h"
#include "support/source_files.h"
#include "text/text.h"

namespace iondril::docs {
namespace {

constexpr const char* kRegenerate =
    "IONDRIL_UPDATE_DOCS=1 ./build/iondril_tests --gtest_filter='CommandLineDocs.*'";

TEST(CommandLineDocs, GeneratedRegionsMatchTheTable) {
  const std::string source = "the command line's table (flow/command_options.cpp) and the formats";
  CheckGeneratedRegions("README.md", ReadmeCommandLineRegions(), kMarkdownMarkers, source,
                        kRegenerate);
  CheckGeneratedRegions("doc/teachers.md", TeachersPageCommandLineRegions(), kMarkdownMarkers,
                        source, kRegenerate);
  CheckGeneratedRegions("doc/iondril.1", ManPageCommandLineRegions(), kRoffMarkers, source,
                        kRegenerate);
}

// A new quiz format gets its platform and the way into it, in the format's order.
TEST(CommandLineDocs, EveryQuizFormatSaysWhereItGoes) {
  std::vector<std::string> quizzes;
  for (const SheetFormatChoice& format : kSheetFormats)
    if (format.quiz) quizzes.push_back(format.name);
  std::vector<std::string> described;
  for (const FormatImport& import : FormatImports()) described.push_back(import.format);
  EXPECT_EQ(described, quizzes) << "say in tests/support/command_line_docs.cpp where each quiz "
                                   "format goes";
}

using testing::OneLine;
using testing::ReadText;
using testing::SourcePath;

const char* const kPages[] = {"README.md", "doc/teachers.md", "doc/iondril.1"};

// A page as the reader reads it: roff's minus signs as dashes, its font
// changes and quotes gone, every run of blanks and line ends as one blank.
std::string PageWords(const std::string& page, bool roff) {
  std::string text = page;
  if (roff) {
    // A request's name at the start of its line is no word of the text.
    std::string words;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(".\\\"", 0) == 0) continue;
      if (!line.empty() && line[0] == '.')
        line = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
      words += line + "\n";
    }
    text = words;
    for (const char* mark : {"\\fB", "\\fI", "\\fR", "\""}) {
      for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.erase(at, std::string(mark).size());
    }
    for (size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-"))
      text.erase(at, 1);
  }
  return OneLine(text);
}

std::string NumberWord(int n) {
  const char* const words[] = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                               "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  return n >= 0 && n <= 12 ? words[n] : std::to_string(n);
}

// The phrase with each {name} replaced by what the table and the sheet's
// constants give it.
std::string Filled(std::string phrase) {
  const auto step = [](int n) { return std::to_string(kVersionSeedStep * n); };
  const std::map<std::string, std::string> values = {
      {"{count}", std::to_string(kSheetMaxCount)},
      {"{versions}", std::to_string(kSheetMaxVersions)},
      {"{step}", step(1)},
      {"{step2}", step(2)},
      {"{step3}", step(3)},
      {"{step+5}", std::to_string(kVersionSeedStep + 5)},
      {"{set}", NumberWord(kSheetSetSize)},
      {"{versions in words}", NumberWord(kSheetMaxVersions)},
      {"{last letter}", std::string(1, VersionLetter(kSheetMaxVersions - 1))},
  };
  for (const auto& [name, value] : values) {
    for (size_t at = phrase.find(name); at != std::string::npos; at = phrase.find(name))
      phrase.replace(at, name.size(), value);
  }
  return phrase;
}

// The prose around the generated parts says the numbers of the sheets'
// options as the program has them.
TEST(CommandLineDocs, ProseStatesTheNumbersInForce) {
  const struct {
    const char* file;
    const char* phrase;  // with {names} for the numbers
  } statements[] = {
      {"README.md", "in sets of at most {set}."},
      {"README.md", "version B comes from the seed plus {step}, C plus {step2}, D plus {step3}."},
      {"doc/teachers.md", "up to {count} questions for any selection"},
      {"doc/teachers.md", "`--versions 2` (up to {versions}) makes versions A and B"},
      {"doc/teachers.md",
       "Version A comes from the seed given, B from the seed plus {step}, C from the seed plus "
       "{step2} and D from the seed plus {step3}."},
      {"doc/teachers.md", "(the seed given plus {step})"},
      {"doc/teachers.md", "then `B`, `C` and `{last letter}` for the others"},
      {"doc/iondril.1",
       "Version A, B, C and {last letter}: version A comes from the seed, B from the seed plus "
       "{step}, C plus {step2} and D plus {step3},"},
      {"doc/iondril.1", "with --seed 5 version B is made from seed {step+5}."},
      {"doc/iondril.1", "in sets of at most {set} that each start afresh"},
      {"doc/iondril.1",
       "in up to {versions in words} versions whose students' pages carry no seed"},
  };
  std::map<std::string, std::string> texts;
  for (const auto& statement : statements) {
    const std::string file = statement.file;
    if (!texts.count(file)) {
      std::string raw;
      ASSERT_TRUE(ReadText(SourcePath(file), raw)) << "cannot read " << file;
      texts[file] = PageWords(raw, EndsWith(file, ".1"));
    }
    const std::string phrase = Filled(statement.phrase);
    EXPECT_NE(texts[file].find(phrase), std::string::npos)
        << file << " does not say\n  " << phrase << "\nas the program has it: write it again.";
  }
}

// The commands a page shows (in code, or an example of the man page), each
// as its arguments after "iondril", up to a ">" or the end of the command.
std::vector<std::vector<std::string>> ShownCommands(const std::string& page, bool roff) {
  std::vector<std::string> spans;
  std::istringstream lines(page);
  bool example = false;
  for (std::string line; std::getline(lines, line);) {
    if (roff) {
      if (line == ".EX" || line == ".EE") example = line == ".EX";
      if (example || line.rfind(".B iondril", 0) == 0 || line.rfind(".BR \"iondril", 0) == 0) {
        std::string span = line.substr(line.find(' ') + 1);
        // A value in italics on the next line belongs to it.
        if (std::getline(lines, line) && (line.rfind(".I ", 0) == 0 || line.rfind(".IR ", 0) == 0))
          span += " " + line.substr(line.find(' ') + 1);
        spans.push_back(PageWords(span, true));
      }
      continue;
    }
    if (line.rfind("    ", 0) == 0) spans.push_back(line);  // a code block's line
    for (size_t open = line.find('`'); open != std::string::npos;) {
      const size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      spans.push_back(line.substr(open + 1, close - open - 1));
      open = line.find('`', close + 1);
    }
  }
  std::vector<std::vector<std::string>> commands;
  for (const std::string& span : spans) {
    if (span.find('[') != std::string::npos) continue;  // a synopsis
    std::istringstream words(span);
    std::vector<std::string> args;
    bool inCommand = false;
    for (std::string word; words >> word;) {
      if (word == ">" || word == "&&" || word == "|") break;
      if (inCommand) args.push_back(word);
      if (word == "iondril" || EndsWith(word, "/iondril")) inCommand = true;
    }
    if (inCommand && !args.empty()) commands.push_back(args);
  }
  return commands;
}

// Every command a page shows is one the program takes: no option it does not
// know, no value out of range, none taken for a switch; a value the page
// leaves to the reader ("S", "...") stands for any.
TEST(CommandLineDocs, EveryCommandThePagesShowIsTaken) {
  for (const char* file : kPages) {
    std::string page;
    ASSERT_TRUE(ReadText(SourcePath(file), page)) << file;
    const std::vector<std::vector<std::string>> commands =
        ShownCommands(page, EndsWith(file, ".1"));
    EXPECT_GE(commands.size(), 3u) << file << " shows no commands";
    for (std::vector<std::string> args : commands) {
      std::string shown;
      for (const std::string& arg : args) shown += " " + arg;
      if (shown.find("...") != std::string::npos) continue;
      // The mistakes the pages show on purpose, as the program names them.
      if (shown == " --sed 5" || shown.rfind(" --wrksheet", 0) == 0) continue;
      for (std::string& arg : args) {
        for (const CommandLineOption& option : CommandLineOptions())
          if (arg == option.placeholder) arg = std::to_string(option.low);
      }
      const CommandOptions options = ParseCommandLine(args);
      EXPECT_NE(options.command, Command::kRefused)
          << file << ": iondril" << shown << "\n  " << options.error;
      EXPECT_EQ(RefusalOfDrill(options, false), "") << file << ": iondril" << shown;
    }
  }
}

}  // namespace
}  // namespace iondril::docs
