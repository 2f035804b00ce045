#include "flow/usage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "flow/command_options.h"

namespace iondril {
namespace {

std::vector<std::string> UsageLines() {
  std::vector<std::string> lines;
  std::istringstream in(UsageText());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The usage starts with how to start, in commands the program takes, and
// keeps to a screen's width and to what one reads at a glance.
TEST(Usage, StartsWithHowToStartAndStaysShort) {
  const std::vector<std::string> lines = UsageLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("To start the drill: iondril /vga", 0), 0u) << lines[0];
  for (const std::string& line : {lines[0], lines[1]}) {
    const size_t command = line.find("iondril ");
    ASSERT_NE(command, std::string::npos) << line;
    std::istringstream words(line.substr(command + 8));
    std::vector<std::string> args;
    for (std::string word; words >> word && word != ">" && word != "(in";) args.push_back(word);
    const CommandOptions options = ParseCommandLine(args);
    EXPECT_NE(options.command, Command::kRefused) << line << ": " << options.error;
    EXPECT_EQ(RefusalOfDrill(options, false), "") << line;
  }
  EXPECT_LE(lines.size(), 50u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), kUsageWidth) << line;
}

// Every entry of the command line's table, every format and what each number
// takes are in the usage, in the synopsis and in their list.
TEST(Usage, ListsEveryEntryOfTheTable) {
  const std::string usage = UsageText();
  const size_t lists = usage.find("\n\n  ");
  ASSERT_NE(lists, std::string::npos);
  const std::string synopsis = usage.substr(0, lists);
  for (const CommandLineOption& option : CommandLineOptions()) {
    const std::string name = *option.name == '\0' ? "(none)" : option.name;
    SCOPED_TRACE(name);
    if (*option.name != '\0') {
      EXPECT_NE(synopsis.find(name), std::string::npos);
    }
    const bool listed =
        usage.find("\n  " + name + (*option.also ? ", " : " "), lists) != std::string::npos ||
        usage.find("\n" + name + " ", lists) != std::string::npos;
    EXPECT_TRUE(listed);
    if (option.kind == OptionKind::kNumber || option.kind == OptionKind::kSeed) {
      const std::string range = std::to_string(option.low) + "-" + std::to_string(option.high);
      EXPECT_NE(usage.find(range), std::string::npos) << range;
    }
  }
  std::string words;  // the usage with its line ends and indents as one blank
  for (char ch : usage) {
    if (ch == '\n') ch = ' ';
    if (ch != ' ' || words.empty() || words.back() != ' ') words += ch;
  }
  for (const SheetFormatChoice& format : kSheetFormats) {
    EXPECT_NE(words.find(std::string(format.name) + " (" + format.what), std::string::npos)
        << format.name;
  }
}

}  // namespace
}  // namespace iondril
