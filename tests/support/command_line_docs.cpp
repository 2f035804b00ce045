#include "support/command_line_docs.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "flow/command_options.h"
#include "flow/usage.h"
#include "sheets/sheet_model.h"

namespace iondril::docs {

namespace {

enum class Markup { kMarkdown, kRoff };

// Roff's minus signs for the dashes of an option.
std::string RoffDashes(const std::string& text) {
  std::string out;
  for (char ch : text) out += ch == '-' ? std::string("\\-") : std::string(1, ch);
  return out;
}

// An option's name, and its value where the text gives one, as the markup
// shows a command: `--positive 1`; \fB\-\-positive 1\fR.
std::string Code(const std::string& text, Markup markup) {
  return markup == Markup::kMarkdown ? "`" + text + "`" : "\\fB" + RoffDashes(text) + "\\fR";
}

// `text` with each option it names ("--positive", "--positive 1") marked up.
std::string MarkedOptions(const std::string& text, Markup markup) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const bool starts = text.compare(i, 2, "--") == 0 && (i == 0 || text[i - 1] == ' ');
    if (!starts) {
      out += text[i++];
      continue;
    }
    size_t end = i + 2;
    while (end < text.size() &&
           (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-'))
      ++end;
    // A value of one digit or one capital after it belongs to it.
    if (end + 1 < text.size() && text[end] == ' ' &&
        (std::isdigit(static_cast<unsigned char>(text[end + 1])) ||
         std::isupper(static_cast<unsigned char>(text[end + 1]))) &&
        (end + 2 == text.size() || !std::isalnum(static_cast<unsigned char>(text[end + 2]))))
      end += 2;
    out += Code(text.substr(i, end - i), markup);
    i = end;
  }
  return out;
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "1–40", "1 to 40"; the letters of versions "A–D", "A to D".
std::string Range(const std::string& low, const std::string& high, Markup markup) {
  return low + (markup == Markup::kMarkdown ? "–" : " to ") + high;
}

// The choices of the option, each with what it is: "`text` (plain text, 80
// columns), `html` (...)".
std::string ChoiceList(const CommandLineOption& option, Markup markup) {
  std::vector<std::string> items;
  if (option.kind == OptionKind::kFormat) {
    for (const SheetFormatChoice& format : kSheetFormats) {
      items.push_back(Code(format.name, markup) + " (" + format.what +
                      (format.archive ? ", not to a terminal" : "") + ")");
    }
  } else {
    for (const NamedChoice<SheetPart>& part : kSheetParts)
      items.push_back(Code(part.name, markup) + " (" + part.what + ")");
  }
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
  return text;
}

// What the option takes, as the manuals write it.
std::string Values(const CommandLineOption& option, Markup markup) {
  switch (option.kind) {
    case OptionKind::kSeed:
    case OptionKind::kNumber:
      return Range(std::to_string(option.low), std::to_string(option.high), markup);
    case OptionKind::kVersion:
      return Range(std::string(1, VersionLetter(static_cast<int>(option.low - 1))),
                   std::string(1, VersionLetter(static_cast<int>(option.high - 1))), markup);
    case OptionKind::kFormat:
    case OptionKind::kPart:
      return ChoiceList(option, markup);
    case OptionKind::kCommand:
    case OptionKind::kSwitch:
    case OptionKind::kReal:
      break;
  }
  return "";
}

// The note of the option in the drill's list or the worksheet's.
std::string Note(const CommandLineOption& option, OptionScope list) {
  if (option.scope == OptionScope::kBoth && list == OptionScope::kWorksheet)
    return option.sheetNote;
  return option.note;
}

// What the option does, in one sentence: "KIND of POSITIVE IONS, 1 to 3
// (default 1)."; "The random source's seed, 0 to 4294967295 (default from the
// clock): the same choices ...".
std::string Sentence(const CommandLineOption& option, OptionScope list, Markup markup) {
  std::string text = option.summary;
  const std::string values = Values(option, markup);
  if (!values.empty())
    text += (option.kind == OptionKind::kFormat || option.kind == OptionKind::kPart ? ": " : ", ") +
            values;
  if (*option.initial != '\0' && option.kind != OptionKind::kReal) {
    const bool named = option.kind == OptionKind::kFormat || option.kind == OptionKind::kPart;
    text += named ? ", by default " + Code(option.initial, markup)
                  : std::string(" (default ") + option.initial + ")";
  }
  const std::string note = Note(option, list);
  // A note says more of the summary itself, or of all that comes before it.
  if (!note.empty()) text += (text == option.summary ? ": " : "; ") + MarkedOptions(note, markup);
  return Capitalised(text) + ".";
}

// The option as the man page's tag line writes it.
std::string RoffTag(const CommandLineOption& option) {
  if (*option.name == '\0') return "(none)";
  if (*option.also != '\0')
    return std::string(".BR ") + RoffDashes(option.name) + " \", \" " + RoffDashes(option.also);
  if (*option.placeholder != '\0')
    return std::string(".BI ") + RoffDashes(option.name) + " \" " + option.placeholder + "\"";
  return std::string(".B ") + RoffDashes(option.name);
}

// The option as a Markdown table's first cell writes it.
std::string MarkdownTag(const CommandLineOption& option) {
  if (*option.name == '\0') return "(none)";
  std::string tag = option.name;
  if (*option.placeholder != '\0') tag += std::string(" ") + option.placeholder;
  std::string cell = "`" + tag + "`";
  if (*option.also != '\0') cell += std::string(", `") + option.also + "`";
  return cell;
}

// The entries of a list: the drill's (its switches and options, then those
// that stand alone) or the worksheet's.
std::vector<const CommandLineOption*> Listed(OptionScope list) {
  std::vector<const CommandLineOption*> out;
  for (const CommandLineOption& option : CommandLineOptions()) {
    if (option.kind == OptionKind::kCommand && option.scope != OptionScope::kAlone) continue;
    const bool listed =
        list == OptionScope::kDrill
            ? option.scope == OptionScope::kAlone || TakenBy(option, OptionScope::kDrill)
            : option.scope != OptionScope::kAlone && TakenBy(option, OptionScope::kWorksheet);
    if (listed) out.push_back(&option);
  }
  return out;
}

// The README's synopsis: the usage's, as an indented block.
std::string MarkdownSynopsis() {
  const std::string synopsis = Synopsis("", 76);
  std::string out;
  for (size_t pos = 0; pos < synopsis.size();) {
    const size_t end = synopsis.find('\n', pos);
    out += "    " + synopsis.substr(pos, end + 1 - pos);
    pos = end + 1;
  }
  return out;
}

// | option | what it does |: the drill's list.
std::string MarkdownDrillTable() {
  std::string out = "| option | what it does |\n|---|---|\n";
  for (const CommandLineOption* option : Listed(OptionScope::kDrill))
    out += "| " + MarkdownTag(*option) + " | " +
           Sentence(*option, OptionScope::kDrill, Markup::kMarkdown) + " |\n";
  return out;
}

// | option | chooses | values | default |: the worksheet's list.
std::string MarkdownSheetTable() {
  std::string out = "| option | chooses | values | default |\n|---|---|---|---|\n";
  for (const CommandLineOption* option : Listed(OptionScope::kWorksheet)) {
    std::string values = Values(*option, Markup::kMarkdown);
    const std::string note = Note(*option, OptionScope::kWorksheet);
    if (!note.empty())
      values += (values.empty() ? "" : "; ") + MarkedOptions(note, Markup::kMarkdown);
    const bool named = option->kind == OptionKind::kFormat || option->kind == OptionKind::kPart;
    const std::string initial = named ? Code(option->initial, Markup::kMarkdown) : option->initial;
    out += "| " + MarkdownTag(*option) + " | " + option->summary + " | " + values + " | " +
           initial + " |\n";
  }
  return out;
}

const FormatImport* ImportOf(const SheetFormatChoice& format) {
  for (const FormatImport& import : FormatImports())
    if (std::string(import.format) == format.name) return &import;
  return nullptr;
}

// | the command ends in | what it makes | for | how to bring it in |: the quiz formats.
std::string MarkdownQuizTable() {
  std::string out =
      "| the command ends in | what it makes | for | how to bring it in |\n|---|---|---|---|\n";
  for (const SheetFormatChoice& format : kSheetFormats) {
    if (!format.quiz) continue;
    const FormatImport* import = ImportOf(format);
    out += std::string("| `--format ") + format.name + " > " + format.file + "` | " +
           Capitalised(format.what) + " | " + (import ? import->platform : "") + " | " +
           (import ? import->import : "") + " |\n";
  }
  return out;
}

// The man page's synopsis: each command's words in bold, its values in italics.
std::string RoffSynopsis() {
  std::string drill = ".B iondril\n";
  std::string switches;
  std::string sheet;
  std::string alone;
  for (const CommandLineOption& option : CommandLineOptions()) {
    const std::string name = RoffDashes(option.name);
    if (option.kind == OptionKind::kSwitch) {
      if (*option.name == '\0') continue;
      switches += (switches.empty() ? "" : " | ") + name;
      if (*option.also != '\0') switches += " | " + RoffDashes(option.also);
      continue;
    }
    if (option.kind == OptionKind::kCommand) {
      if (option.scope == OptionScope::kWorksheet) sheet = ".B iondril " + name + "\n" + sheet;
      if (option.scope == OptionScope::kAlone)
        alone += alone.empty() ? ".BR " + name : " \" | \" " + name;
      continue;
    }
    std::string item;
    if (option.kind == OptionKind::kFormat || option.kind == OptionKind::kPart) {
      std::string names;
      auto add = [&names](const char* choice) {
        names += std::string(names.empty() ? "" : " | ") + choice;
      };
      if (option.kind == OptionKind::kFormat)
        for (const SheetFormatChoice& format : kSheetFormats) add(format.name);
      else
        for (const NamedChoice<SheetPart>& part : kSheetParts) add(part.name);
      item = ".RB [ " + name + "\n.BR " + names + " ]\n";
    } else if (*option.placeholder != '\0') {
      item = ".RB [ " + name + "\n.IR " + option.placeholder + " ]\n";
    } else {
      item = ".RB [ " + name + " ]\n";
    }
    if (TakenBy(option, OptionScope::kDrill)) drill += item;
    if (TakenBy(option, OptionScope::kWorksheet)) sheet += item;
  }
  return drill + ".RB [ " + switches + " ]\n.br\n" + sheet + ".br\n.B iondril\n" + alone + "\n";
}

// The man page's list: a tag and a sentence for each entry.
std::string RoffList(OptionScope list) {
  std::string out;
  for (const CommandLineOption* option : Listed(list))
    out += ".TP\n" + RoffTag(*option) + "\n" + Sentence(*option, list, Markup::kRoff) + "\n";
  return out;
}

// The man page's formats: what each is and, for a quiz, where it goes.
std::string RoffFormats() {
  std::string out;
  for (const SheetFormatChoice& format : kSheetFormats) {
    out += std::string(".TP\n.B ") + format.name + "\n" + Capitalised(format.what);
    if (const FormatImport* import = format.quiz ? ImportOf(format) : nullptr)
      out += std::string(", for ") + import->platform + ": " + import->import;
    out += ".\n";
  }
  return out;
}

}  // namespace

const std::vector<FormatImport>& FormatImports() {
  static const std::vector<FormatImport> imports = {
      {"moodle", "Moodle",
       "Question bank (in Moodle 5, Question banks) > Import, format \"Moodle XML format\""},
      {"gift", "Moodle, and tools that read GIFT",
       "Question bank (in Moodle 5, Question banks) > Import, format \"GIFT format\""},
      {"qti", "Canvas, and other platforms that read IMS QTI 2.1",
       "in Canvas, Settings > Import Course Content, content type \"QTI .zip file\""},
      {"blackboard", "Blackboard Learn",
       "in a test or a question pool, Upload Questions, with a number in \"Points per "
       "question\": Blackboard gives uploaded questions the points set at the upload, 0 "
       "without one"},
  };
  return imports;
}

std::vector<Region> ReadmeCommandLineRegions() {
  return {{"command line: synopsis", MarkdownSynopsis()},
          {"command line: drill options", MarkdownDrillTable()},
          {"command line: worksheet options", MarkdownSheetTable()}};
}

std::vector<Region> TeachersPageCommandLineRegions() {
  return {{"command line: worksheet options", MarkdownSheetTable()},
          {"command line: quiz formats", MarkdownQuizTable()}};
}

std::vector<Region> ManPageCommandLineRegions() {
  return {{"command line: synopsis", RoffSynopsis()},
          {"command line: drill options", RoffList(OptionScope::kDrill)},
          {"command line: worksheet options", RoffList(OptionScope::kWorksheet)},
          {"command line: formats", RoffFormats()}};
}

}  // namespace iondril::docs
