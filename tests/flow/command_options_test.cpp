#include "flow/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/web_input.h"

namespace iondril {
namespace {

using Args = std::vector<std::string>;

std::string Join(const Args& args) {
  std::string text;
  for (const auto& a : args) text += (text.empty() ? "" : " ") + ("[" + a + "]");
  return text;
}

TEST(ParseCommandLine, DrillHelpAndVersion) {
  struct Case {
    Args args;
    Command command;
    std::optional<std::uint32_t> seed;
    Args switches;
  };
  const Case cases[] = {
      {{}, Command::kDrill, std::nullopt, {}},
      {{"/vga"}, Command::kDrill, std::nullopt, {"/vga"}},
      {{"-vga", "extra"}, Command::kDrill, std::nullopt, {"-vga", "extra"}},
      // The seed and its value are taken out wherever they stand.
      {{"--seed", "5", "/bat"}, Command::kDrill, 5, {"/bat"}},
      {{"/bat", "--seed", "5"}, Command::kDrill, 5, {"/bat"}},
      {{"/ega", "--seed=0"}, Command::kDrill, 0, {"/ega"}},
      {{"--seed", "4294967295"}, Command::kDrill, 4294967295u, {}},
      {{"--seed", "007"}, Command::kDrill, 7, {}},
      {{"--seed", "1", "--seed", "2"}, Command::kDrill, 2, {}},  // the last one counts
      // Any other argument is the switch rule's, which shows its syntax window.
      {{"--sed", "5"}, Command::kDrill, std::nullopt, {"--sed", "5"}},
      {{"--"}, Command::kDrill, std::nullopt, {"--"}},
      {{"/bat", "--count", "5"}, Command::kDrill, std::nullopt, {"/bat", "--count", "5"}},
      // --help and --version win wherever they stand, over any error.
      {{"/vga", "--help"}, Command::kHelp, std::nullopt, {}},
      {{"--version", "--help"}, Command::kHelp, std::nullopt, {}},
      {{"--count", "0", "--version"}, Command::kVersion, std::nullopt, {}},
      {{"--worksheet", "--format", "pdf", "--help"}, Command::kHelp, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const CommandOptions options = ParseCommandLine(c.args);
    EXPECT_EQ(options.command, c.command) << options.error;
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.switches, c.switches);
  }
}

TEST(ParseCommandLine, WorksheetOptions) {
  struct Case {
    Args args;
    WorksheetOptions expected;
    std::optional<std::uint32_t> seed;
  };
  const Case cases[] = {
      {{"--worksheet"}, {}, std::nullopt},
      {{"--worksheet", "--positive", "2", "--type", "5", "--negative", "6", "--mix", "3", "--count",
        "40", "--seed", "123", "--format", "html"},
       {2, 5, 6, 3, 40, SheetFormat::kHtml},
       123},
      {{"--count=1", "--format=text", "--worksheet", "--positive=3"},
       {3, 1, 1, 1, 1, SheetFormat::kText},
       std::nullopt},
      // The parser keeps the TYPE given; the sheet takes 3 with MONO.
      {{"--worksheet", "--positive", "1", "--type", "4"}, {1, 4, 1, 1, 10}, std::nullopt},
      {{"--worksheet", "--count", "3", "--count", "12"}, {1, 1, 1, 1, 12}, std::nullopt},
      {{"--worksheet", "--versions", "4", "--part=sheet", "--format", "html"},
       {1, 1, 1, 1, 10, SheetFormat::kHtml, 4, SheetPart::kSheet},
       std::nullopt},
      {{"--worksheet", "--format", "qti", "--part", "both"},
       {1, 1, 1, 1, 10, SheetFormat::kQti},
       std::nullopt},
      {{"--worksheet", "--format=moodle"}, {1, 1, 1, 1, 10, SheetFormat::kMoodle}, std::nullopt},
      {{"--worksheet", "--format=gift"}, {1, 1, 1, 1, 10, SheetFormat::kGift}, std::nullopt},
      {{"--worksheet", "--format=blackboard", "--part", "key", "--format", "text"},
       {1, 1, 1, 1, 10, SheetFormat::kText, 1, SheetPart::kKey},
       std::nullopt},
      // One version of several, whatever the order; Blackboard takes one a file.
      {{"--worksheet", "--only-version", "D", "--versions", "4", "--format", "blackboard"},
       {1, 1, 1, 1, 10, SheetFormat::kBlackboard, 4, SheetPart::kBoth, 3},
       std::nullopt},
      {{"--worksheet", "--versions=2", "--only-version=A", "--format", "html"},
       {1, 1, 1, 1, 10, SheetFormat::kHtml, 2, SheetPart::kBoth, 0},
       std::nullopt},
      {{"--worksheet", "--format", "blackboard"},
       {1, 1, 1, 1, 10, SheetFormat::kBlackboard},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const CommandOptions options = ParseCommandLine(c.args);
    ASSERT_EQ(options.command, Command::kWorksheet) << options.error;
    const WorksheetOptions& w = options.worksheet;
    EXPECT_EQ(w.positiveKind, c.expected.positiveKind);
    EXPECT_EQ(w.questionType, c.expected.questionType);
    EXPECT_EQ(w.negativeKind, c.expected.negativeKind);
    EXPECT_EQ(w.mix, c.expected.mix);
    EXPECT_EQ(w.count, c.expected.count);
    EXPECT_EQ(w.format, c.expected.format);
    EXPECT_EQ(w.versions, c.expected.versions);
    EXPECT_EQ(w.part, c.expected.part);
    EXPECT_EQ(w.onlyVersion, c.expected.onlyVersion);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_TRUE(options.switches.empty());
  }
}

TEST(ParseCommandLine, RefusedWithTheOptionAndWhatItAccepts) {
  struct Case {
    Args args;
    std::string error;
  };
  const Case cases[] = {
      {{"--worksheet", "--count", "0"},
       "--count takes a whole number from 1 to 40 (questions), not '0'"},
      {{"--worksheet", "--count", "41"},
       "--count takes a whole number from 1 to 40 (questions), not '41'"},
      {{"--worksheet", "--count", "x"},
       "--count takes a whole number from 1 to 40 (questions), not 'x'"},
      {{"--worksheet", "--count", "+5"},
       "--count takes a whole number from 1 to 40 (questions), not '+5'"},
      {{"--worksheet", "--count="},
       "--count takes a whole number from 1 to 40 (questions), not ''"},
      {{"--worksheet", "--positive", "4"},
       "--positive takes a whole number from 1 to 3 (KIND of POSITIVE IONS), not '4'"},
      {{"--worksheet", "--type", "0"},
       "--type takes a whole number from 1 to 5 (TYPE of QUESTION/EVALUATION), not '0'"},
      {{"--worksheet", "--negative", "9"},
       "--negative takes a whole number from 1 to 6 (KIND of NEGATIVE IONS), not '9'"},
      {{"--worksheet", "--mix", "1.5"},
       "--mix takes a whole number from 1 to 3 (MIX of PRACTICE QUESTIONS), not '1.5'"},
      {{"--worksheet", "--format", "pdf"},
       "--format takes text, html, moodle, gift, qti or blackboard, not 'pdf'"},
      {{"--worksheet", "--format", "HTML"},
       "--format takes text, html, moodle, gift, qti or blackboard, not 'HTML'"},
      {{"--worksheet", "--part", "keys"}, "--part takes sheet, key or both, not 'keys'"},
      {{"--worksheet", "--versions", "5"},
       "--versions takes a whole number from 1 to 4 (versions), not '5'"},
      {{"--worksheet", "--versions", "0"},
       "--versions takes a whole number from 1 to 4 (versions), not '0'"},
      // A part of a printed sheet, asked of a quiz.
      {{"--worksheet", "--part", "key", "--format", "gift"},
       "--part takes sheet or key with the text and html formats only; --format gift writes "
       "each question with its answers"},
      {{"--worksheet", "--seed", "-"}, "--seed takes a whole number from 0 to 4294967295, not '-'"},
      {{"--worksheet", "--seed", "4294967296"},
       "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--seed", "99999999999999999999999"},
       "--seed takes a whole number from 0 to 4294967295, not '99999999999999999999999'"},
      {{"--seed", "-1", "/bat"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
      // A missing value; the next option is taken as the value it is not.
      {{"--worksheet", "--seed"}, "--seed needs a value: a whole number from 0 to 4294967295"},
      {{"--seed"}, "--seed needs a value: a whole number from 0 to 4294967295"},
      {{"--worksheet", "--format"},
       "--format needs a value: text, html, moodle, gift, qti or blackboard"},
      {{"--worksheet", "--part"}, "--part needs a value: sheet, key or both"},
      {{"--worksheet", "--count", "--seed", "5"},
       "--count takes a whole number from 1 to 40 (questions), not '--seed'"},
      // Unknown options and stray arguments.
      {{"--worksheet", "--colour", "red"},
       "unknown option '--colour'; --worksheet takes --positive, --type, --negative, --mix, "
       "--count, --versions, --only-version, --seed, --real, --part and --format"},
      {{"--worksheet", "--cuont", "5"},
       "unknown option '--cuont' (did you mean --count?); --worksheet takes --positive, --type, "
       "--negative, --mix, --count, --versions, --only-version, --seed, --real, --part and "
       "--format"},
      // --worksheet misspelt is no argument for the switch rule: a sheet was meant.
      {{"--wrksheet", "--format", "html"},
       "unknown option '--wrksheet' (did you mean --worksheet?)"},
      {{"/bat", "-worksheet"}, "unknown option '-worksheet' (did you mean --worksheet?)"},
      {{"--WorkSheets=1"}, "unknown option '--WorkSheets' (did you mean --worksheet?)"},
      // One version: a letter of those --versions makes, and one a file for Blackboard.
      {{"--worksheet", "--versions", "2", "--only-version", "C"},
       "--only-version takes A or B with --versions 2, not 'C'"},
      {{"--worksheet", "--only-version", "B"}, "--only-version takes A with --versions 1, not 'B'"},
      {{"--worksheet", "--only-version", "b"},
       "--only-version takes a version's letter from A to D, not 'b'"},
      {{"--worksheet", "--only-version"},
       "--only-version needs a value: a version's letter from A to D"},
      {{"--worksheet", "--versions", "3", "--format", "blackboard"},
       "--format blackboard takes one version a file: add --only-version A, B or C to write one "
       "of the 3 versions"},
      {{"--worksheet", "/vga"}, "--worksheet takes options only, not '/vga'"},
      {{"--worksheet=yes"}, "--worksheet takes no value"},
      // A value is shown on one line, and cut when it is long.
      {{"--worksheet", "--format", "a\nb\x1b"},
       "--format takes text, html, moodle, gift, qti or blackboard, not 'a?b?'"},
      {{"--worksheet", "--mix", std::string(50, '7')},
       "--mix takes a whole number from 1 to 3 (MIX of PRACTICE QUESTIONS), not '" +
           std::string(40, '7') + "...'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const CommandOptions options = ParseCommandLine(c.args);
    EXPECT_EQ(options.command, Command::kRefused);
    EXPECT_EQ(options.error, c.error);
  }
}

// An argument of the drill that looks like an option is left to the switch
// rule on a terminal, and named as the option it is not where the drill could
// not be drawn.
TEST(RefusalOfDrill, NamesAMistypedOptionWhereTheOutputIsNoTerminal) {
  struct Case {
    Args args;
    std::string refusal;  // where standard output is no terminal
  };
  const Case cases[] = {
      {{"--sed", "5"}, "unknown option '--sed' (did you mean --seed?)"},
      {{"/vga", "--real", "--colours"},
       "unknown option '--colours'; the drill takes --seed and --real, and --worksheet its own"},
      {{"--count", "5", "/bat"},
       "--count is an option of --worksheet, which the command line does not give"},
      {{"--format=html"},
       "--format is an option of --worksheet, which the command line does not give"},
      {{"/vga", "--seed", "5"}, ""},
      {{"-vga", "extra"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    const CommandOptions options = ParseCommandLine(c.args);
    ASSERT_EQ(options.command, Command::kDrill) << options.error;
    EXPECT_EQ(RefusalOfDrill(options, false), c.refusal);
    EXPECT_EQ(RefusalOfDrill(options, true), "");
  }
  EXPECT_EQ(RefusalOfDrill(ParseCommandLine({"--worksheet", "--sed"}), false), "");
}

// A QTI package is a zip archive: it is refused on a terminal, where nothing
// else is.
TEST(RefusalOnTerminal, OnlyTheQtiPackage) {
  const Args runs[] = {{"--worksheet", "--format", "qti"},
                       {"--worksheet", "--format", "gift"},
                       {"--worksheet"},
                       {"--format", "qti"},  // the drill: the switch rule's arguments
                       {"--help", "--worksheet", "--format", "qti"}};
  for (const Args& args : runs) {
    SCOPED_TRACE(Join(args));
    const bool qti = args.front() == "--worksheet" && args.back() == "qti";
    const std::string refusal = RefusalOnTerminal(ParseCommandLine(args));
    EXPECT_EQ(refusal.empty(), !qti);
    if (qti) {
      EXPECT_EQ(refusal.rfind("--format qti ", 0), 0u) << refusal;
    }
  }
}

// The page's address gives its options to the same parser: the seed it reads
// and the messages it refuses a value with are the command line's.
TEST(ParseCommandLine, TheAddressOptionsAreTheCommandLines) {
  struct Case {
    const char* query;
    Args args;  // the command line that means the same
  };
  const Case cases[] = {
      {"?seed=5", {"--seed", "5"}},
      {"?/bat&seed=4294967295", {"--seed", "4294967295", "/bat"}},
      {"?seed=x", {"--seed", "x"}},
      {"?seed=-1", {"--seed", "-1"}},
      {"?seed=4294967296", {"--seed", "4294967296"}},
      {"?seed", {"--seed"}},
      {"?seed=", {"--seed="}},
      {"?utm_source=x&fbclid=y", {}},
      {"?real&seed=5", {"--real", "--seed", "5"}},
      {"?real=1", {"--real=1"}},
  };
  for (const Case& c : cases) {
    const CommandOptions page = ParseCommandLine(OptionsFromQuery(c.query).arguments);
    const CommandOptions line = ParseCommandLine(c.args);
    EXPECT_EQ(page.command, line.command) << c.query;
    EXPECT_EQ(page.seed, line.seed) << c.query;
    EXPECT_EQ(page.realCompoundsOnly, line.realCompoundsOnly) << c.query;
    EXPECT_EQ(page.error, line.error) << c.query;
    EXPECT_TRUE(page.switches.empty()) << c.query;
  }
}

// A refused address is told in words for a student who followed a link, with
// the word of the address rather than the command line's option.
TEST(AddressRefusal, SaysWhatIsWrongWithTheLink) {
  const std::string help =
      " so the drill has not started. Check the link with whoever gave it to you, or open the "
      "page without ";
  struct Case {
    const char* query;
    std::string words;
  };
  const Case cases[] = {
      {"?seed=x",
       "The link that opened this page gives seed the value 'x', but seed takes a whole number "
       "from 0 to 4294967295," +
           help + "seed in its address."},
      {"?mono&seed",
       "The link that opened this page names seed without a value, but seed takes a whole "
       "number from 0 to 4294967295," +
           help + "seed in its address."},
      {"?real=yes&seed=5",
       "The link that opened this page gives real the value 'yes', but real takes no value," +
           help + "real in its address."},
      {"?seed=5&real", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> arguments = OptionsFromQuery(c.query).arguments;
    EXPECT_EQ(ParseCommandLine(arguments).command == Command::kRefused, !c.words.empty())
        << c.query;
    EXPECT_EQ(AddressRefusal(arguments), c.words) << c.query;
  }
}

// Real compounds only is the drill's and the sheets' alike, and takes no value.
TEST(ParseCommandLine, RealCompoundsOnly) {
  struct Case {
    Args args;
    Command command;
    bool real;
    Args switches;
  };
  const Case cases[] = {
      {{}, Command::kDrill, false, {}},
      {{"--real"}, Command::kDrill, true, {}},
      {{"/vga", "--real", "--seed", "3"}, Command::kDrill, true, {"/vga"}},
      {{"--worksheet", "--real", "--count", "40"}, Command::kWorksheet, true, {}},
      {{"--real=yes"}, Command::kRefused, false, {}},
      {{"--worksheet", "--real=1"}, Command::kRefused, false, {}},
  };
  for (const Case& c : cases) {
    const CommandOptions options = ParseCommandLine(c.args);
    EXPECT_EQ(options.command, c.command) << Join(c.args);
    EXPECT_EQ(options.realCompoundsOnly, c.real) << Join(c.args);
    EXPECT_EQ(options.switches, c.switches) << Join(c.args);
    if (c.command == Command::kRefused) {
      EXPECT_EQ(options.error, "--real takes no value");
    }
  }
}

}  // namespace
}  // namespace iondril
