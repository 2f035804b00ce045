#include "flow/command_options.h"

#include <algorithm>
#include <limits>

#include "text/text.h"

namespace iondril {

namespace {

constexpr const char* kHelp = "--help";
constexpr const char* kVersion = "--version";
constexpr const char* kWorksheet = "--worksheet";
constexpr const char* kSeed = "--seed";
constexpr const char* kReal = "--real";
constexpr const char* kFormat = "--format";
constexpr const char* kPart = "--part";

// An option that takes a whole number in a range; `field` is empty for the seed.
struct NumberOption {
  const char* name;
  std::uint64_t low;
  std::uint64_t high;
  const char* meaning;  // what the number chooses, or ""
  int WorksheetOptions::*field;
};

const NumberOption kNumberOptions[] = {
    {"--positive", 1, 3, "KIND of POSITIVE IONS", &WorksheetOptions::positiveKind},
    {"--type", 1, 5, "TYPE of QUESTION/EVALUATION", &WorksheetOptions::questionType},
    {"--negative", 1, 6, "KIND of NEGATIVE IONS", &WorksheetOptions::negativeKind},
    {"--mix", 1, 3, "MIX of PRACTICE QUESTIONS", &WorksheetOptions::mix},
    {"--count", 1, kSheetMaxCount, "questions", &WorksheetOptions::count},
    {"--versions", 1, kSheetMaxVersions, "versions", &WorksheetOptions::versions},
    {kSeed, 0, std::numeric_limits<std::uint32_t>::max(), "", nullptr},
};

std::string Accepts(const NumberOption& option) {
  std::string text =
      "a whole number from " + std::to_string(option.low) + " to " + std::to_string(option.high);
  if (*option.meaning != '\0') text += std::string(" (") + option.meaning + ")";
  return text;
}

// "a, b or c": the names of a table of choices.
template <class Value, size_t N>
std::string ChoiceNames(const NamedChoice<Value> (&table)[N]) {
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

const NumberOption* FindNumberOption(const std::string& name) {
  for (const NumberOption& option : kNumberOptions)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

CommandOptions ParseCommandLine(const std::vector<std::string>& args) {
  const auto has = [&args](const char* flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
  };
  if (has(kHelp)) return {.command = Command::kHelp};
  if (has(kVersion)) return {.command = Command::kVersion};
  const bool sheet = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return SplitOption(arg).first == kWorksheet;
  });

  CommandOptions options;
  options.command = sheet ? Command::kWorksheet : Command::kDrill;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!IsOption(arg)) {
      if (sheet) return Refused("--worksheet takes options only, not " + QuotedForMessage(arg));
      options.switches.push_back(arg);
      continue;
    }
    const auto [name, attached] = SplitOption(arg);
    if (name == kWorksheet || name == kHelp || name == kVersion) {
      // Only "--name=value" gets here: the bare flags were taken above.
      if (attached) return Refused(name + " takes no value");
      continue;
    }
    if (name == kReal) {
      if (attached) return Refused(name + " takes no value");
      options.realCompoundsOnly = true;
      continue;
    }
    if (!sheet && name != kSeed) {
      // The switch rule reads it, as it reads any other argument.
      options.switches.push_back(arg);
      continue;
    }
    const NumberOption* number = FindNumberOption(name);
    if (number == nullptr && name != kFormat && name != kPart) {
      return Refused("unknown option " + QuotedForMessage(name) +
                     "; --worksheet takes --positive, --type, --negative, --mix, --count, "
                     "--versions, --seed, --real, --part and --format");
    }

    const std::string accepts = number != nullptr ? Accepts(*number)
                                : name == kFormat ? ChoiceNames(kSheetFormats)
                                                  : ChoiceNames(kSheetParts);
    std::string value;
    if (attached) {
      value = *attached;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Refused(name + " needs a value: " + accepts);
    }

    if (number == nullptr) {
      const bool format = name == kFormat;
      const bool known = format ? ChoiceNamed(kSheetFormats, value).has_value()
                                : ChoiceNamed(kSheetParts, value).has_value();
      if (!known) return Refused(name + " takes " + accepts + ", not " + QuotedForMessage(value));
      if (format)
        options.worksheet.format = *ChoiceNamed(kSheetFormats, value);
      else
        options.worksheet.part = *ChoiceNamed(kSheetParts, value);
      continue;
    }
    const std::optional<std::uint64_t> parsed = WholeNumber(value, number->high);
    if (!parsed || *parsed < number->low)
      return Refused(name + " takes " + accepts + ", not " + QuotedForMessage(value));
    if (number->field != nullptr)
      options.worksheet.*(number->field) = static_cast<int>(*parsed);
    else
      options.seed = static_cast<std::uint32_t>(*parsed);
  }
  if (sheet && IsQuizFormat(options.worksheet.format) &&
      options.worksheet.part != SheetPart::kBoth) {
    return Refused(std::string("--part takes sheet or key with the text and html formats only; "
                               "--format ") +
                   ChoiceName(kSheetFormats, options.worksheet.format) +
                   " writes each question with its answers");
  }
  return options;
}

std::string RefusalOnTerminal(const CommandOptions& options) {
  if (options.command != Command::kWorksheet || options.worksheet.format != SheetFormat::kQti)
    return "";
  return "--format qti writes a zip archive, not text for a terminal: send standard output to a "
         "file (> quiz.zip)";
}

}  // namespace iondril
