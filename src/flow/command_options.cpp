#include "flow/command_options.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "text/text.h"

namespace iondril {

namespace {

constexpr const char* kWorksheet = "--worksheet";
constexpr const char* kHelp = "--help";
constexpr const char* kVersion = "--version";
constexpr std::uint64_t kMostSeed = std::numeric_limits<std::uint32_t>::max();

// clang-format off
constexpr CommandLineOption kOptions[] = {
    {"/vga", "/ega", "", OptionKind::kSwitch, OptionScope::kDrill, 0, 0, nullptr,
     "subscripts and charges inline, shown by a UTF-8 terminal", "", "", ""},
    {"/bat", "", "", OptionKind::kSwitch, OptionScope::kDrill, 0, 0, nullptr,
     "the same, taking the font set as loaded already", "", "", ""},
    {"", "", "", OptionKind::kSwitch, OptionScope::kDrill, 0, 0, nullptr,
     "a note on the switches, and subscripts on the row below", "", "", ""},
    {kWorksheet, "", "", OptionKind::kCommand, OptionScope::kWorksheet, 0, 0, nullptr,
     "writes a printable worksheet with its answer key, or a quiz for a learning platform, to "
     "standard output", "", "", ""},
    {"--positive", "", "K", OptionKind::kNumber, OptionScope::kWorksheet, 1, 3,
     &WorksheetOptions::positiveKind, "KIND of POSITIVE IONS", "1", "", ""},
    {"--type", "", "T", OptionKind::kNumber, OptionScope::kWorksheet, 1, 5,
     &WorksheetOptions::questionType, "TYPE of QUESTION/EVALUATION", "1",
     "always 3 with --positive 1, as in the menus", ""},
    {"--negative", "", "N", OptionKind::kNumber, OptionScope::kWorksheet, 1, 6,
     &WorksheetOptions::negativeKind, "KIND of NEGATIVE IONS", "1", "", ""},
    {"--mix", "", "M", OptionKind::kNumber, OptionScope::kWorksheet, 1, 3,
     &WorksheetOptions::mix, "MIX of PRACTICE QUESTIONS", "1", "", ""},
    {"--count", "", "C", OptionKind::kNumber, OptionScope::kWorksheet, 1, kSheetMaxCount,
     &WorksheetOptions::count, "questions", "10", "", ""},
    {"--versions", "", "V", OptionKind::kNumber, OptionScope::kWorksheet, 1, kSheetMaxVersions,
     &WorksheetOptions::versions, "versions", "1",
     "each with other questions, from a seed of its own", ""},
    {"--only-version", "", "L", OptionKind::kVersion, OptionScope::kWorksheet, 1,
     kSheetMaxVersions, nullptr, "the one version to write", "every version",
     "a letter of those --versions makes; Blackboard's upload takes one version a file", ""},
    {"--seed", "", "S", OptionKind::kSeed, OptionScope::kBoth, 0, kMostSeed, nullptr,
     "the random source's seed", "from the clock",
     "the same choices in the menus then give the same questions",
     "the key shows it and the command that makes the output again"},
    {"--real", "", "", OptionKind::kReal, OptionScope::kBoth, 0, 0, nullptr,
     "real compounds only", "off",
     "no question on an ion or a compound that the drill's notes on its chemistry object to, "
     "no name they call misnamed, and IUPAC's names taken too (the teachers' page lists them)",
     "as in the drill"},
    {"--part", "", "P", OptionKind::kPart, OptionScope::kWorksheet, 0, 0, nullptr,
     "the pages printed", "both", "text and html only", ""},
    {"--format", "", "F", OptionKind::kFormat, OptionScope::kWorksheet, 0, 0, nullptr,
     "the form of the output", "text", "", ""},
    {kHelp, "", "", OptionKind::kCommand, OptionScope::kAlone, 0, 0, nullptr,
     "shows the usage and exits", "", "", ""},
    {kVersion, "", "", OptionKind::kCommand, OptionScope::kAlone, 0, 0, nullptr,
     "shows the version and exits", "", "", ""},
};
// clang-format on

// "a, b or c": the names of a table of choices.
template <class Choice, size_t N>
std::string ChoiceNames(const Choice (&table)[N]) {
  std::string text;
  for (size_t i = 0; i < N; ++i)
    text += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + table[i].name;
  return text;
}

// A decimal whole number, digits only, no larger than `most`.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t most) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    if (value > most) return std::nullopt;
  }
  return value;
}

CommandOptions Refused(std::string error) {
  CommandOptions options;
  options.command = Command::kRefused;
  options.error = std::move(error);
  return options;
}

// "--name=value" as its name and value; a name alone has no value.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& arg) {
  const size_t equals = arg.find('=');
  if (equals == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, equals), arg.substr(equals + 1)};
}

bool IsOption(const std::string& arg) {
  return arg.rfind("--", 0) == 0;
}

// The "--" option of this name, or nullptr.
const CommandLineOption* FindOption(const std::string& name) {
  if (!IsOption(name)) return nullptr;
  for (const CommandLineOption& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The edits (a character put in, taken out, changed, or two swapped) that
// make one text the other.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// Whether `arg` is `name` mistyped: another text, a few edits away (small
// and capital letters alike).
bool Mistyped(const std::string& arg, const std::string& name) {
  if (arg == name) return false;
  const size_t most = name.size() > 8 ? 2 : 1;
  return EditDistance(Lower(arg), name) <= most;
}

// The "--" option that `name` is a mistyping of, or nullptr.
const CommandLineOption* NearestOption(const std::string& name) {
  const CommandLineOption* nearest = nullptr;
  size_t distance = 0;
  for (const CommandLineOption& option : kOptions) {
    if (!IsOption(option.name) || !Mistyped(name, option.name)) continue;
    const size_t d = EditDistance(Lower(name), option.name);
    if (nearest == nullptr || d < distance) {
      nearest = &option;
      distance = d;
    }
  }
  return nearest;
}

// "--a, --b and --c": the options that the command line of `scope` takes.
std::string OptionNames(OptionScope scope) {
  std::vector<std::string> names;
  for (const CommandLineOption& option : kOptions)
    if (IsOption(option.name) && option.kind != OptionKind::kCommand && TakenBy(option, scope))
      names.push_back(option.name);
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

// The refusal of an argument that is no option of the drill.
std::string UnknownToTheDrill(const std::string& arg) {
  const std::string name = SplitOption(arg).first;
  const CommandLineOption* option = FindOption(name);
  if (option != nullptr && TakenBy(*option, OptionScope::kWorksheet))
    return name + " is an option of " + kWorksheet + ", which the command line does not give";
  std::string error = "unknown option " + QuotedForMessage(name);
  if (const CommandLineOption* nearest = NearestOption(name))
    return error + " (did you mean " + nearest->name + "?)";
  return error + "; the drill takes " + OptionNames(OptionScope::kDrill) + ", and " + kWorksheet +
         " its own";
}

// Takes the value of `option` into `options`; "" when it is taken, else the error.
std::string TakeValue(const CommandLineOption& option, const std::string& value,
                      CommandOptions& options) {
  const std::string refusal =
      std::string(option.name) + " takes " + Accepts(option) + ", not " + QuotedForMessage(value);
  switch (option.kind) {
    case OptionKind::kSeed:
    case OptionKind::kNumber: {
      const std::optional<std::uint64_t> parsed = WholeNumber(value, option.high);
      if (!parsed || *parsed < option.low) return refusal;
      if (option.kind == OptionKind::kSeed)
        options.seed = static_cast<std::uint32_t>(*parsed);
      else
        options.worksheet.*(option.field) = static_cast<int>(*parsed);
      return "";
    }
    case OptionKind::kFormat: {
      const auto format = ChoiceNamed(kSheetFormats, value);
      if (!format) return refusal;
      options.worksheet.format = *format;
      return "";
    }
    case OptionKind::kPart: {
      const auto part = ChoiceNamed(kSheetParts, value);
      if (!part) return refusal;
      options.worksheet.part = *part;
      return "";
    }
    case OptionKind::kVersion: {
      for (std::uint64_t v = option.low; v <= option.high; ++v) {
        if (value == std::string(1, VersionLetter(static_cast<int>(v - 1)))) {
          options.worksheet.onlyVersion = static_cast<int>(v - 1);
          return "";
        }
      }
      return refusal;
    }
    case OptionKind::kCommand:
    case OptionKind::kSwitch:
    case OptionKind::kReal:
      break;
  }
  return refusal;
}

// The refusal of a worksheet whose options do not go together, or "".
std::string MismatchOfSheet(const WorksheetOptions& sheet) {
  const SheetFormatChoice& format = FormatChoice(sheet.format);
  const std::string formatOption = std::string("--format ") + format.name;
  if (format.quiz && sheet.part != SheetPart::kBoth) {
    return "--part takes sheet or key with the text and html formats only; " + formatOption +
           " writes each question with its answers";
  }
  if (sheet.onlyVersion && *sheet.onlyVersion >= sheet.versions) {
    return "--only-version takes " + VersionLetters(sheet.versions) + " with --versions " +
           std::to_string(sheet.versions) + ", not '" + VersionLetter(*sheet.onlyVersion) + "'";
  }
  if (format.oneVersion && sheet.versions > 1 && !sheet.onlyVersion) {
    return formatOption + " takes one version a file: add --only-version " +
           VersionLetters(sheet.versions) + " to write one of the " +
           std::to_string(sheet.versions) + " versions";
  }
  return "";
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() {
  return kOptions;
}

bool TakenBy(const CommandLineOption& option, OptionScope scope) {
  return option.scope == scope || option.scope == OptionScope::kBoth;
}

std::string VersionLetters(int count) {
  std::string text;
  for (int v = 0; v < count; ++v)
    text += std::string(v == 0 ? "" : v + 1 == count ? " or " : ", ") + VersionLetter(v);
  return text;
}

std::string Accepts(const CommandLineOption& option) {
  switch (option.kind) {
    case OptionKind::kSeed:
    case OptionKind::kNumber: {
      std::string text = "a whole number from " + std::to_string(option.low) + " to " +
                         std::to_string(option.high);
      if (option.kind == OptionKind::kNumber) text += std::string(" (") + option.summary + ")";
      return text;
    }
    case OptionKind::kFormat:
      return ChoiceNames(kSheetFormats);
    case OptionKind::kPart:
      return ChoiceNames(kSheetParts);
    case OptionKind::kVersion:
      return std::string("a version's letter from ") +
             VersionLetter(static_cast<int>(option.low - 1)) + " to " +
             VersionLetter(static_cast<int>(option.high - 1));
    case OptionKind::kCommand:
    case OptionKind::kSwitch:
    case OptionKind::kReal:
      break;
  }
  return "";
}

CommandOptions ParseCommandLine(const std::vector<std::string>& args) {
  // The options that stand alone, in the table's order: the first one given wins.
  for (const CommandLineOption& option : kOptions) {
    if (option.scope == OptionScope::kAlone &&
        std::find(args.begin(), args.end(), option.name) != args.end())
      return {.command =
                  std::string_view(option.name) == kHelp ? Command::kHelp : Command::kVersion};
  }
  const bool sheet = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return SplitOption(arg).first == kWorksheet;
  });

  CommandOptions options;
  options.command = sheet ? Command::kWorksheet : Command::kDrill;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto [name, attached] = SplitOption(arg);
    const CommandLineOption* option = FindOption(name);
    const OptionScope scope = sheet ? OptionScope::kWorksheet : OptionScope::kDrill;
    const bool taken =
        option != nullptr && (option->kind == OptionKind::kCommand || TakenBy(*option, scope));
    if (!sheet && !taken) {
      // --worksheet misspelt asks for a sheet, not the drill.
      if (Mistyped(name, kWorksheet))
        return Refused("unknown option " + QuotedForMessage(name) + " (did you mean " + kWorksheet +
                       "?)");
      // The switch rule reads it, as it reads any other argument.
      options.switches.push_back(arg);
      continue;
    }
    if (!IsOption(arg))
      return Refused(std::string(kWorksheet) + " takes options only, not " + QuotedForMessage(arg));
    if (!taken) {
      std::string error = "unknown option " + QuotedForMessage(name);
      if (const CommandLineOption* nearest = NearestOption(name))
        error += std::string(" (did you mean ") + nearest->name + "?)";
      return Refused(error + "; " + kWorksheet + " takes " + OptionNames(OptionScope::kWorksheet));
    }
    if (option->kind == OptionKind::kCommand || option->kind == OptionKind::kReal) {
      // Only "--name=value" of a command gets here: the bare ones were taken above.
      if (attached) return Refused(name + " takes no value");
      if (option->kind == OptionKind::kReal) options.realCompoundsOnly = true;
      continue;
    }
    std::string value;
    if (attached) {
      value = *attached;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Refused(name + " needs a value: " + Accepts(*option));
    }
    if (std::string error = TakeValue(*option, value, options); !error.empty())
      return Refused(std::move(error));
  }
  if (sheet) {
    if (std::string error = MismatchOfSheet(options.worksheet); !error.empty())
      return Refused(std::move(error));
  }
  return options;
}

std::string RefusalOnTerminal(const CommandOptions& options) {
  if (options.command != Command::kWorksheet) return "";
  const SheetFormatChoice& format = FormatChoice(options.worksheet.format);
  if (!format.archive) return "";
  return std::string("--format ") + format.name +
         " writes a zip archive, not text for a terminal: send standard output to a file (> " +
         format.file + ")";
}

std::string RefusalOfDrill(const CommandOptions& options, bool outputIsTerminal) {
  if (options.command != Command::kDrill || outputIsTerminal) return "";
  for (const std::string& arg : options.switches)
    if (IsOption(arg)) return UnknownToTheDrill(arg);
  return "";
}

std::string AddressRefusal(const std::vector<std::string>& arguments) {
  for (const std::string& arg : arguments) {
    if (ParseCommandLine({arg}).command != Command::kRefused) continue;
    const auto [name, value] = SplitOption(arg);
    const CommandLineOption* option = FindOption(name);
    const std::string word = IsOption(name) ? name.substr(2) : name;
    const std::string takes = option != nullptr && !Accepts(*option).empty()
                                  ? "takes " + Accepts(*option)
                                  : "takes no value";
    const std::string what = value
                                 ? "gives " + word + " the value " + QuotedForMessage(*value) +
                                       ", but " + word + " " + takes
                                 : "names " + word + " without a value, but " + word + " " + takes;
    return "The link that opened this page " + what +
           ", so the drill has not started. Check the link with whoever gave it to you, or open "
           "the page without " +
           word + " in its address.";
  }
  return "";
}

}  // namespace iondril
