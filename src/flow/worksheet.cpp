#include "flow/worksheet.h"

#include <algorithm>
#include <string_view>

#include "chem/question_generation.h"
#include "entry/chemical_text.h"
#include "screen/cp437.h"
#include "screen/random_source.h"
#include "screen/title_text.h"
#include "text/text.h"

namespace iondril {

namespace {

// A chemical text for a text sheet: the screen's glyphs in UTF-8, else plain.
std::string PlainChemical(const std::string& text, bool utf8) {
  if (!utf8) return text;
  std::string out;
  for (const ChemicalPiece& piece : SplitChemicalText(text))
    out += piece.part == ChemicalPart::kPlain ? piece.text : Cp437ToUtf8(FontCodes(piece));
  return out;
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// The element that lowers or raises a piece in HTML; "" for a plain piece.
std::string_view HtmlElement(ChemicalPart part) {
  if (part == ChemicalPart::kPlain) return "";
  return part == ChemicalPart::kSubscript ? "sub" : "sup";
}

// A chemical text in HTML: subscripts in <sub>, charges and commas in <sup>,
// one element for each run of neighbouring pieces lowered or raised alike.
std::string HtmlChemical(const std::string& text) {
  std::string out;
  std::string_view open;  // the element the pieces so far are in, if any
  const auto close = [&out, &open] {
    if (!open.empty()) out += "</" + std::string(open) + ">";
  };
  for (const ChemicalPiece& piece : SplitChemicalText(text)) {
    const std::string_view element = HtmlElement(piece.part);
    if (element != open) {
      close();
      if (!element.empty()) out += "<" + std::string(element) + ">";
      open = element;
    }
    out += EscapeHtml(piece.text);
  }
  close();
  return out;
}

// Columns a UTF-8 text takes: one for each character.
size_t Columns(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Whether the question shows a formula (and the answers are names) or a name
// (and the answer is a formula).
bool ShowsFormula(const WorksheetQuestion& q) {
  return q.record.direction == Direction::kNameAsked;
}

struct Selection {
  const char* label;
  std::string text;
};

std::vector<Selection> Selections(const SelectionSettings& s, const MenuText& menus) {
  return {{"KIND of POSITIVE IONS", ChoiceText(menus, s.positiveKind)},
          {"TYPE of QUESTION/EVALUATION", ChoiceText(menus, s.questionType)},
          {"KIND of NEGATIVE IONS", ChoiceText(menus, s.negativeKind)},
          {"MIX of PRACTICE QUESTIONS", ChoiceText(menus, s.mix)}};
}

std::string Instruction(Mix mix) {
  if (mix == Mix::kFormulasToNames) return "Write the name of each compound.";
  if (mix == Mix::kNamesToFormulas) return "Write the formula of each compound.";
  return "Write the name of each formula and the formula of each name.";
}

// The command line that makes the same sheet again.
std::string RemakeCommand(const WorksheetOptions& options, const SelectionSettings& s,
                          std::uint32_t seed) {
  std::string command =
      "iondril --worksheet --positive " + std::to_string(MenuLine(s.positiveKind)) + " --type " +
      std::to_string(MenuLine(s.questionType)) + " --negative " +
      std::to_string(MenuLine(s.negativeKind)) + " --mix " + std::to_string(MenuLine(s.mix)) +
      " --count " + std::to_string(options.count) + " --seed " + std::to_string(seed);
  if (options.format == SheetFormat::kHtml) command += " --format html";
  return command;
}

// "1 question", "12 questions".
std::string QuestionCountText(int count) {
  return std::to_string(count) + (count == 1 ? " question" : " questions");
}

std::string SheetTitle() {
  return std::string(TitleText) + " WORKSHEET";
}

// --- Text ---

std::string TextSheet(const WorksheetOptions& options, const SelectionSettings& settings,
                      const MenuText& menus, const std::vector<WorksheetQuestion>& questions,
                      std::uint32_t seed, bool utf8) {
  std::string out = SheetTitle() + "\n";
  for (const Selection& sel : Selections(settings, menus)) {
    std::string label = sel.label;
    label.resize(29, ' ');
    out += label + sel.text + "\n";
  }
  out += QuestionCountText(options.count) + ", seed " + std::to_string(seed) + "\n";
  out += "Made again by: " + RemakeCommand(options, settings, seed) + "\n\n";
  out += "Name " + std::string(30, '_') + "   Date " + std::string(14, '_') + "\n\n";
  out += Instruction(settings.mix) + "\n\n";

  std::vector<std::string> lines;
  size_t widest = 0;
  for (size_t i = 0; i < questions.size(); ++i) {
    const WorksheetQuestion& t = questions[i];
    lines.push_back(std::to_string(i + 1) + ". " +
                    (ShowsFormula(t) ? PlainChemical(t.shown, utf8) : t.shown));
    widest = std::max(widest, Columns(lines.back()));
  }
  const size_t answerColumn = widest + 3;
  const size_t answerLength = std::max<size_t>(30, answerColumn < 76 ? 76 - answerColumn : 0);
  for (const std::string& line : lines) {
    out += line + std::string(answerColumn - Columns(line), ' ') + std::string(answerLength, '_') +
           "\n\n";
  }

  out += "ANSWER KEY\n\n";
  for (size_t i = 0; i < questions.size(); ++i) {
    const WorksheetQuestion& t = questions[i];
    const auto answer = [&](const std::string& a) {
      return ShowsFormula(t) ? a : PlainChemical(a, utf8);
    };
    out += std::to_string(i + 1) + ". " + answer(t.first);
    if (!t.second.empty()) out += " / " + answer(t.second);
    out += "\n";
  }
  return out;
}

// --- HTML ---

// Fits A4 and Letter alike: the margins leave a frame that both papers hold,
// and every width is a share of it.
constexpr const char* kStyle = R"(@page { margin: 12mm 16mm 12mm 16mm; }
html { color: #000; background: #fff; }
body { margin: 0; font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 11pt; }
table.sheet { width: 100%; border-collapse: separate; border-spacing: 0; }
table.key { break-before: page; page-break-before: always; }
table.sheet > thead > tr > td { padding: 0 0 3mm 0; }
h1 { font-size: 15pt; margin: 0 0 2mm 0; letter-spacing: 0.05em; }
h2 { font-size: 13pt; margin: 4mm 0 0 0; letter-spacing: 0.05em; }
table.selections { border-collapse: collapse; font-size: 9.5pt; }
table.selections td { padding: 0.3mm 5mm 0.3mm 0; white-space: pre; }
p { margin: 2mm 0 0 0; }
p.remake { font-size: 8.5pt; }
span.option { white-space: nowrap; }
p.name { margin-top: 5mm; }
span.blank { display: inline-block; border-bottom: 1px solid #000; }
table.sheet > tbody > tr { break-inside: avoid; page-break-inside: avoid; }
table.sheet > tbody > tr > td { vertical-align: bottom; padding: 0; }
td.n { width: 2.4em; padding-right: 0.6em !important; text-align: right; white-space: nowrap; }
table.questions td.q { width: 52%; height: 9.5mm; padding-right: 4mm !important; }
table.questions td.line { border-bottom: 1px solid #000; }
table.key td.a { height: 7mm; }
sub, sup { font-size: 70%; line-height: 0; }
@media screen {
  body { max-width: 178mm; margin: 10mm auto; }
  table.key { margin-top: 12mm; border-top: 1px dashed #888; }
  table.key > thead > tr > td { padding-top: 6mm; }
})";

// A command line that breaks between its options only: each option stays
// with its value.
std::string HtmlCommand(const std::string& command) {
  std::string out;
  size_t start = 0;
  while (start < command.size()) {
    size_t end = command.find(" --", start + 1);
    if (end == std::string::npos) end = command.size();
    if (!out.empty()) out += " ";
    out += "<span class=\"option\">" + EscapeHtml(command.substr(start, end - start)) + "</span>";
    start = end + 1;
  }
  return out;
}

std::string HtmlHeader(const WorksheetOptions& options, const SelectionSettings& settings,
                       const MenuText& menus, std::uint32_t seed, int columns) {
  std::string out = "<thead><tr><td colspan=\"" + std::to_string(columns) + "\">\n";
  out += "<h1>" + EscapeHtml(SheetTitle()) + "</h1>\n<table class=\"selections\">\n";
  for (const Selection& sel : Selections(settings, menus)) {
    out += "<tr><td>" + EscapeHtml(sel.label) + "</td><td>" + EscapeHtml(sel.text) + "</td></tr>\n";
  }
  out += "</table>\n<p class=\"remake\">" + EscapeHtml(QuestionCountText(options.count)) +
         ", seed " + std::to_string(seed) + ". Made again by: <code>" +
         HtmlCommand(RemakeCommand(options, settings, seed)) + "</code></p>\n";
  return out;
}

std::string HtmlSheet(const WorksheetOptions& options, const SelectionSettings& settings,
                      const MenuText& menus, const std::vector<WorksheetQuestion>& questions,
                      std::uint32_t seed) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      EscapeHtml(SheetTitle() + ", seed " + std::to_string(seed)) + "</title>\n<style>\n" + kStyle +
      "\n</style>\n</head>\n<body>\n";

  out += "<table class=\"sheet questions\">\n" + HtmlHeader(options, settings, menus, seed, 3);
  out +=
      "<p class=\"name\">Name <span class=\"blank\" style=\"width: 75mm\"></span>"
      " &nbsp; Date <span class=\"blank\" style=\"width: 35mm\"></span></p>\n";
  out += "<p>" + EscapeHtml(Instruction(settings.mix)) + "</p>\n</td></tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < questions.size(); ++i) {
    const WorksheetQuestion& t = questions[i];
    out += "<tr><td class=\"n\">" + std::to_string(i + 1) + ".</td><td class=\"q\">" +
           (ShowsFormula(t) ? HtmlChemical(t.shown) : EscapeHtml(t.shown)) +
           "</td><td class=\"line\"></td></tr>\n";
  }
  out += "</tbody>\n</table>\n";

  out += "<table class=\"sheet key\">\n" + HtmlHeader(options, settings, menus, seed, 2);
  out += "<h2>ANSWER KEY</h2>\n</td></tr></thead>\n<tbody>\n";
  for (size_t i = 0; i < questions.size(); ++i) {
    const WorksheetQuestion& t = questions[i];
    const auto answer = [&](const std::string& a) {
      return ShowsFormula(t) ? EscapeHtml(a) : HtmlChemical(a);
    };
    out +=
        "<tr><td class=\"n\">" + std::to_string(i + 1) + ".</td><td class=\"a\">" + answer(t.first);
    if (!t.second.empty()) out += " / " + answer(t.second);
    out += "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n</body>\n</html>\n";
  return out;
}

}  // namespace

SelectionSettings WorksheetSettings(const WorksheetOptions& options) {
  SelectionSettings settings;
  settings.positiveKind = OnMenuLine<PositiveKind>(options.positiveKind);
  settings.questionType = settings.positiveKind == PositiveKind::kSingleState
                              ? QuestionType::kBoth
                              : OnMenuLine<QuestionType>(options.questionType);
  settings.negativeKind = OnMenuLine<NegativeKind>(options.negativeKind);
  settings.mix = OnMenuLine<Mix>(options.mix);
  settings.questionCount = std::min(options.count, kSheetSetSize);
  return settings;
}

std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed) {
  const SelectionSettings settings = WorksheetSettings(options);
  RandomSource source(seed);
  const RandomDraw random = [&source] { return source.Next(); };
  QuestionRecord q;
  SetLedger ledger;
  std::vector<WorksheetQuestion> questions;
  for (int k = 0; k < options.count; ++k) {
    if (k % kSheetSetSize == 0) StartSetRecord(ledger, q);
    NumberNextQuestion(ledger, q);
    if (!GenerateQuestion(q, ledger, settings, ions, random)) break;  // the rules allow no more
    PrepareQuestion(q, ledger, settings, ions, random);
    questions.push_back({q, ledger.questionText[ledger.asked], ledger.firstAnswer[ledger.asked],
                         ledger.secondAnswer[ledger.asked]});
  }
  return questions;
}

std::string MakeWorksheet(const WorksheetOptions& options, const MenuText& menus,
                          const IonTables& ions, std::uint32_t seed, bool utf8) {
  const SelectionSettings settings = WorksheetSettings(options);
  const std::vector<WorksheetQuestion> questions = MakeWorksheetQuestions(options, ions, seed);
  if (options.format == SheetFormat::kHtml)
    return HtmlSheet(options, settings, menus, questions, seed);
  return TextSheet(options, settings, menus, questions, seed, utf8);
}

}  // namespace iondril
