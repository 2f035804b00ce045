#include "flow/usage.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "chem/marks.h"
#include "flow/command_options.h"

namespace iondril {

namespace {

// How to start, before anything else.
constexpr const char* kStart =
    "To start the drill: iondril /vga   (in a terminal of at least 80 by 25)\n"
    "To print a worksheet: iondril --worksheet --count 20 --format html > sheet.html\n"
    "Enter goes on from the title; the arrows and Enter choose in the menus; Ctrl+C\n"
    "quits. A red COMMAND LINE SYNTAX ERROR window means the /vga was left out. A\n"
    "NOTE! that the font set could not be loaded means the locale is not a UTF-8\n"
    "one (start it as LC_ALL=C.UTF-8 iondril /vga). Enter goes on past either.\n";

// A blank that Wrapped does not break a line at.
constexpr char kKeptBlank = '\x01';

constexpr const char* kSwitchRule =
    "Only the second character of the switch counts, so -vga works like /vga.\n";

constexpr const char* kAfterOptions =
    "An option's value may also follow an equals sign (--count=20). The same options\n"
    "and seed give the same output. A bad option or value exits with code 2.\n";

constexpr const char* kManual =
    "The manual, man iondril, tells the rest: the keys, screen prints, the formats.";

// `words` as lines of at most kUsageWidth columns: the first starts with
// `first`, the others with `indent` blanks (by default as many as `first` has
// characters).
std::string Wrapped(const std::string& first, const std::string& words,
                    std::optional<size_t> indentWidth = std::nullopt, size_t width = kUsageWidth) {
  const std::string indent(indentWidth.value_or(first.size()), ' ');
  std::string out;
  std::string line = first;
  bool empty = true;  // no word on the line yet
  size_t pos = 0;
  while (pos < words.size()) {
    size_t end = words.find(' ', pos);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(pos, end - pos);
    pos = end + 1;
    if (!empty && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = indent;
      empty = true;
    }
    line += (empty ? "" : " ") + word;
    empty = false;
  }
  return out + line + "\n";
}

std::string Tag(const CommandLineOption& option) {
  if (*option.name == '\0') return "(none)";
  std::string tag = option.name;
  if (*option.also != '\0') tag += std::string(", ") + option.also;
  if (*option.placeholder != '\0') tag += std::string(" ") + option.placeholder;
  return tag;
}

// "a (what a), b (what b; the default) or c (what c)".
template <class Choice, size_t N, class What>
std::string Choices(const Choice (&table)[N], const std::string& initial, What what) {
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    text += std::string(i == 0       ? ""
                        : i + 1 == N ? " or "
                                     : ", ") +
            table[i].name + " (" + what(table[i]) +
            (initial == table[i].name ? "; the default" : "") + ")";
  }
  return text;
}

// What the option takes, as the usage says it: "1-40", "A-D".
std::string Values(const CommandLineOption& option) {
  switch (option.kind) {
    case OptionKind::kSeed:
    case OptionKind::kNumber:
      return std::to_string(option.low) + "-" + std::to_string(option.high);
    case OptionKind::kVersion:
      return std::string(1, VersionLetter(static_cast<int>(option.low - 1))) + "-" +
             VersionLetter(static_cast<int>(option.high - 1));
    case OptionKind::kFormat:
      return Choices(kSheetFormats, option.initial, [](const SheetFormatChoice& format) {
        return std::string(format.what) + (format.archive ? ", not to a terminal" : "");
      });
    case OptionKind::kPart:
      return Choices(kSheetParts, option.initial,
                     [](const NamedChoice<SheetPart>& part) { return std::string(part.what); });
    case OptionKind::kCommand:
    case OptionKind::kSwitch:
    case OptionKind::kReal:
      break;
  }
  return "";
}

// One option's line or lines in a list whose descriptions start at `column`.
std::string OptionLines(const CommandLineOption& option, size_t column) {
  std::string first = "  " + Tag(option);
  first += std::string(column > first.size() ? column - first.size() : 1, ' ');
  std::string words = option.summary;
  const std::string values = Values(option);
  const bool choice = option.kind == OptionKind::kFormat || option.kind == OptionKind::kPart;
  // A choice's list says what each choice is instead of the summary.
  if (choice) words = values;
  if (!values.empty() && !choice) words += ", " + values;
  if (*option.initial != '\0' && !choice && option.kind != OptionKind::kReal)
    words += std::string(" (default ") + option.initial + ")";
  return Wrapped(first, words);
}

// The list of the entries `in` picks, with their descriptions in one column.
template <class Pick>
std::string OptionList(Pick in) {
  size_t column = 0;
  for (const CommandLineOption& option : CommandLineOptions())
    if (in(option)) column = std::max(column, 2 + Tag(option).size() + 2);
  std::string out;
  for (const CommandLineOption& option : CommandLineOptions())
    if (in(option)) out += OptionLines(option, column);
  return out;
}

// "sheet|key|both": the names of a table of choices.
template <class Choice, size_t N>
std::string ChoiceBar(const Choice (&table)[N]) {
  std::string text;
  for (const Choice& choice : table) text += std::string(text.empty() ? "" : "|") + choice.name;
  return text;
}

// The commands the program takes, one a line: "iondril [--seed S] ... [/vga |
// /ega | /bat]", "iondril --worksheet [--count C] ... [--part sheet|key|both]
// ...", "iondril --help | --version".
std::vector<std::string> Commands() {
  std::string drill = "iondril";
  std::string switches;
  std::string sheet = "iondril --worksheet";
  std::string alone;
  for (const CommandLineOption& option : CommandLineOptions()) {
    if (option.kind == OptionKind::kSwitch) {
      if (*option.name == '\0') continue;
      switches += std::string(switches.empty() ? "" : " | ") + option.name;
      if (*option.also != '\0') switches += std::string(" | ") + option.also;
      continue;
    }
    if (option.kind == OptionKind::kCommand) {
      if (option.scope == OptionScope::kAlone)
        alone += std::string(alone.empty() ? "iondril " : " | ") + option.name;
      continue;
    }
    std::string item = option.name;
    if (option.kind == OptionKind::kFormat)
      item += " " + ChoiceBar(kSheetFormats);
    else if (option.kind == OptionKind::kPart)
      item += " " + ChoiceBar(kSheetParts);
    else if (*option.placeholder != '\0')
      item += std::string(" ") + option.placeholder;
    if (TakenBy(option, OptionScope::kDrill)) drill += " [" + item + "]";
    if (TakenBy(option, OptionScope::kWorksheet)) sheet += " [" + item + "]";
  }
  return {drill + " [" + switches + "]", sheet, alone};
}

}  // namespace

std::string Synopsis(const std::string& lead, size_t width) {
  std::string out;
  const std::vector<std::string> commands = Commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    std::string line = commands[i];
    bool bracket = false;
    for (char& ch : line) {
      if (ch == '[') bracket = true;
      if (ch == ']') bracket = false;
      if (ch == ' ' && bracket) ch = kKeptBlank;
    }
    const std::string first = i == 0 ? lead : std::string(lead.size(), ' ');
    const size_t words = line.find(' ') + 1;
    std::string lines =
        Wrapped(first + line.substr(0, words), line.substr(words), first.size() + words, width);
    std::replace(lines.begin(), lines.end(), kKeptBlank, ' ');
    out += lines;
  }
  return out;
}

std::string UsageText() {
  using marks::MarksText;
  std::string out = kStart;
  out += "\n";
  out += Synopsis("Usage: ", kUsageWidth);
  out += "\n";
  out += OptionList([](const CommandLineOption& o) {
    return o.scope == OptionScope::kAlone ||
           (o.kind != OptionKind::kCommand && TakenBy(o, OptionScope::kDrill));
  });
  out += kSwitchRule;
  out += "\n";
  for (const CommandLineOption& option : CommandLineOptions()) {
    if (option.kind == OptionKind::kCommand && option.scope == OptionScope::kWorksheet)
      out += Wrapped("", std::string(option.name) + " " + option.summary +
                             ". The numbers are the menus' own:");
  }
  out += OptionList([](const CommandLineOption& o) {
    return o.kind != OptionKind::kCommand && TakenBy(o, OptionScope::kWorksheet);
  });
  out += kAfterOptions;
  out += "\n";
  out += Wrapped("", "While answering: F1 selections and marks, F2/F3 ion tables (" +
                         MarksText(marks::kReferenceWindowCost) + "), F4 special help (" +
                         MarksText(marks::kSpecialHelpCost) +
                         "), F5 instructions, Esc types EXIT. " + kManual);
  return out;
}

}  // namespace iondril
