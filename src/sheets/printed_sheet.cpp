#include "sheets/printed_sheet.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "entry/answer_rules.h"
#include "entry/chemical_text.h"
#include "screen/cp437.h"
#include "screen/title_text.h"
#include "sheets/markup.h"
#include "sheets/sheet_words.h"

namespace iondril {

namespace {

constexpr size_t kColumns = kTextSheetColumns;
constexpr size_t kTopicWidth = 16;
constexpr size_t kLeastAnswerLine = 30;
constexpr size_t kAnswerLineEnd = 76;

std::string SheetTitle() {
  return std::string(TitleText) + " WORKSHEET";
}

// "1 question", "12 questions".
std::string QuestionCountText(size_t count) {
  return std::to_string(count) + (count == 1 ? " question" : " questions");
}

// Whether the question shows a formula (and the answers are names) or a name
// (and the answer is a formula).
bool ShowsFormula(const WorksheetQuestion& q) {
  return q.record.direction == Direction::kNameAsked;
}

bool HasSheet(SheetPart part) {
  return part != SheetPart::kKey;
}
bool HasKey(SheetPart part) {
  return part != SheetPart::kSheet;
}

// The pieces of a command line that stay together: each option with its value.
std::vector<std::string> CommandPieces(const std::string& command) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < command.size()) {
    size_t end = command.find(" --", start + 1);
    if (end == std::string::npos) end = command.size();
    pieces.push_back(command.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// --- Text ---

// Columns a UTF-8 text takes: one for each character.
size_t Columns(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A chemical text for a text sheet: the screen's glyphs in UTF-8, else plain.
std::string PlainChemical(const std::string& text, bool utf8) {
  if (!utf8) return text;
  std::string out;
  for (const ChemicalPiece& piece : SplitChemicalText(text))
    out += piece.part == ChemicalPart::kPlain ? piece.text : Cp437ToUtf8(FontCodes(piece));
  return out;
}

// The pieces laid out in lines of at most kColumns, `first` before the first
// piece, `indent` before each line after it, one blank between pieces on a line.
std::string Fill(const std::vector<std::string>& pieces, const std::string& first,
                 const std::string& indent) {
  std::string out = first;
  size_t column = Columns(first);
  bool lineEmpty = true;
  for (const std::string& piece : pieces) {
    const size_t width = Columns(piece);
    if (!lineEmpty && column + 1 + width > kColumns) {
      out += "\n" + indent;
      column = Columns(indent);
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += piece;
    column += width;
    lineEmpty = false;
  }
  return out + "\n";
}

// The words of a text, for Fill.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string Paragraph(const std::string& text) {
  return Fill(Words(text), "", "");
}

// The title line: the sheet's name, and the version's label at the right.
std::string TextTitle(const SheetVersion& version) {
  const std::string title = SheetTitle();
  const std::string label = VersionLabel(version.index);
  return title + std::string(kColumns - title.size() - label.size(), ' ') + label + "\n";
}

std::string TextSelections(const SelectionSettings& settings) {
  std::string out;
  for (const SelectionLine& line : SelectionLines(settings)) {
    std::string topic = line.topic;
    topic.resize(kTopicWidth, ' ');
    out += Fill(Words(line.choice), topic, std::string(kTopicWidth, ' '));
  }
  return out;
}

std::string TextQuestions(const Worksheet& sheet, const SheetVersion& version, bool utf8) {
  std::string out = TextTitle(version) + TextSelections(sheet.settings);
  out += QuestionCountText(version.questions.size()) + "\n\n";
  out += "Name " + std::string(30, '_') + "   Date " + std::string(14, '_') + "\n\n";
  for (const std::string& sentence : SheetInstructions(sheet.settings)) out += Paragraph(sentence);
  out += "\n";

  std::vector<std::string> lines;
  size_t widest = 0;
  for (size_t i = 0; i < version.questions.size(); ++i) {
    const WorksheetQuestion& q = version.questions[i];
    lines.push_back(std::to_string(i + 1) + ". " +
                    (ShowsFormula(q) ? PlainChemical(q.shown, utf8) : q.shown));
    widest = std::max(widest, Columns(lines.back()));
  }
  const size_t answerColumn = widest + 3;
  const size_t answerLength =
      std::max(kLeastAnswerLine, answerColumn < kAnswerLineEnd ? kAnswerLineEnd - answerColumn : 0);
  for (const std::string& line : lines) {
    out += line + std::string(answerColumn - Columns(line), ' ') + std::string(answerLength, '_') +
           "\n\n";
  }
  return out;
}

// "N. first; also: second, third", the answers kept whole where they fit.
std::string TextKeyLine(size_t number, const WorksheetQuestion& q, bool utf8) {
  const auto shown = [&](const std::string& a) {
    return ShowsFormula(q) ? a : PlainChemical(a, utf8);
  };
  std::vector<std::string> pieces;
  for (size_t k = 0; k < q.answers.size(); ++k) {
    std::string piece = shown(q.answers[k].text);
    if (q.answers[k].byConvention) piece += kConventionMark;
    if (k == 0 && q.answers.size() > 1) piece += ";";
    if (k == 1) piece = "also: " + piece;
    if (k > 0 && k + 1 < q.answers.size()) piece += ",";
    pieces.push_back(piece);
  }
  const std::string lead = std::to_string(number) + ". ";
  // A piece that does not fit a line on its own is broken at its blanks.
  std::vector<std::string> fitted;
  for (const std::string& piece : pieces) {
    if (Columns(lead) + Columns(piece) <= kColumns) {
      fitted.push_back(piece);
    } else {
      for (std::string& word : Words(piece)) fitted.push_back(std::move(word));
    }
  }
  const std::string indent(lead.size(), ' ');
  std::string out = Fill(fitted, lead, indent);
  for (const std::string& note : q.conventionNotes)
    out += Fill(Words(std::string(kConventionMark) + " " + note), indent, indent + "  ");
  return out;
}

// Whether a question of the version follows a convention of the drill's.
bool FollowsAConvention(const SheetVersion& version) {
  return std::any_of(version.questions.begin(), version.questions.end(),
                     [](const WorksheetQuestion& q) { return !q.conventionNotes.empty(); });
}

// The key's first sentences: the questions, the compounds asked again, the seed.
std::string KeyLead(const Worksheet& sheet, const SheetVersion& version) {
  const std::string repeats = RepeatSentence(sheet, version);
  return QuestionCountText(version.questions.size()) + ". " + repeats +
         (repeats.empty() ? "" : " ") + SeedSentence(sheet, version);
}

std::string TextKey(const Worksheet& sheet, const SheetVersion& version, bool utf8) {
  std::string out = TextTitle(version) + TextSelections(sheet.settings);
  out += Paragraph(KeyLead(sheet, version));
  out += Fill(CommandPieces(RemakeCommand(sheet)), "Made again by: ", "    ");
  out += Paragraph(KeyExactnessNote());
  if (FollowsAConvention(version)) out += Paragraph(ConventionMarkNote());
  out += "\nANSWER KEY\n\n";
  for (size_t i = 0; i < version.questions.size(); ++i)
    out += TextKeyLine(i + 1, version.questions[i], utf8);
  return out;
}

// --- HTML ---

// Fits A4 and Letter alike: the margins leave a frame that both papers hold,
// and every width but the answer line's is a share of it. A question and its
// answer line share a line where both fit, the answer line long enough for
// the longest answer written by hand; otherwise the line goes below, as wide
// as the page.
std::string Style() {
  const std::string answerLine = std::to_string(kHandwrittenCharacterMm * kMaxAnswerLength) + "mm";
  return R"(@page { margin: 12mm 16mm 12mm 16mm; }
html { color: #000; background: #fff; }
body { margin: 0; font-family: "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 11pt; }
table.sheet { width: 100%; border-collapse: separate; border-spacing: 0; }
table.page { break-before: page; page-break-before: always; }
table.sheet > thead > tr > td { padding: 0; }
table.sheet > tbody.intro > tr > td { padding: 0 0 3mm 0; }
h1 { font-size: 15pt; margin: 0 0 2mm 0; letter-spacing: 0.05em; }
h1 span.version { float: right; letter-spacing: normal; }
h2 { font-size: 13pt; margin: 4mm 0 0 0; letter-spacing: 0.05em; }
table.selections { border-collapse: collapse; font-size: 9.5pt; }
table.selections td { padding: 0.3mm 5mm 0.3mm 0; }
p { margin: 2mm 0 0 0; }
p.remake, p.note, div.convention { font-size: 8.5pt; }
span.option { white-space: nowrap; }
p.name { margin-top: 5mm; }
span.blank { display: inline-block; border-bottom: 1px solid #000; }
table.sheet > tbody > tr { break-inside: avoid; page-break-inside: avoid; }
table.sheet > tbody > tr > td { padding: 0; }
table.questions > tbody > tr > td { vertical-align: baseline; padding-top: 3mm; }
table.key > tbody > tr > td { vertical-align: top; padding-top: 1.5mm; }
td.n { width: 2.4em; padding-right: 0.6em !important; text-align: right; white-space: nowrap; }
div.qa { display: flex; flex-wrap: wrap; align-items: flex-end; }
div.q { flex: 0 1 auto; padding: 0 4mm 0.8mm 0; }
div.line { flex: 1 0 )" +
         answerLine + R"(; height: 7mm; border-bottom: 1px solid #000; }
sub, sup { font-size: 70%; line-height: 0; }
@media screen {
  body { max-width: 178mm; margin: 10mm auto; }
  table.page { margin-top: 12mm; border-top: 1px dashed #888; }
  table.page > thead > tr > td { padding-top: 6mm; }
})";
}

// A command line that breaks between its options only: each option stays
// with its value.
std::string HtmlCommand(const std::string& command) {
  std::string out;
  for (const std::string& piece : CommandPieces(command))
    out += (out.empty() ? "" : " ") + ("<span class=\"option\">" + EscapeMarkup(piece) + "</span>");
  return out;
}

// The head of a page: the title with the version's label, printed again at
// the top of every printed page the table runs on (a browser repeats a
// table's head only while it is short: a quarter of the page at most); then
// the start of the page's introduction, from the selections on, printed once.
std::string HtmlHead(const Worksheet& sheet, const SheetVersion& version, int columns) {
  const std::string cell = "<tr><td colspan=\"" + std::to_string(columns) + "\">\n";
  std::string out = "<thead>" + cell + "<h1>" + EscapeMarkup(SheetTitle()) +
                    " <span class=\"version\">" + EscapeMarkup(VersionLabel(version.index)) +
                    "</span></h1>\n</td></tr></thead>\n";
  out += "<tbody class=\"intro\">" + cell + "<table class=\"selections\">\n";
  for (const SelectionLine& line : SelectionLines(sheet.settings)) {
    out += "<tr><td>" + EscapeMarkup(line.topic) + "</td><td>" + EscapeMarkup(line.choice) +
           "</td></tr>\n";
  }
  return out + "</table>\n";
}

// The end of the introduction that HtmlHead starts, and the start of the rows.
constexpr const char* kHtmlIntroEnd = "</td></tr></tbody>\n<tbody>\n";

// A page's table: `kind` "questions" or "key"; each page after the first
// begins a printed page.
std::string HtmlTableStart(const char* kind, bool first) {
  return std::string("<table class=\"sheet ") + kind + (first ? "" : " page") + "\">\n";
}

std::string HtmlQuestions(const Worksheet& sheet, const SheetVersion& version, bool first) {
  std::string out = HtmlTableStart("questions", first) + HtmlHead(sheet, version, 2);
  out += "<p>" + EscapeMarkup(QuestionCountText(version.questions.size())) + "</p>\n";
  out +=
      "<p class=\"name\">Name <span class=\"blank\" style=\"width: 75mm\"></span>"
      " &nbsp; Date <span class=\"blank\" style=\"width: 35mm\"></span></p>\n";
  for (const std::string& sentence : SheetInstructions(sheet.settings))
    out += "<p>" + EscapeMarkup(sentence) + "</p>\n";
  out += kHtmlIntroEnd;
  for (size_t i = 0; i < version.questions.size(); ++i) {
    const WorksheetQuestion& q = version.questions[i];
    out += "<tr><td class=\"n\">" + std::to_string(i + 1) +
           ".</td><td><div class=\"qa\"><div class=\"q\">" +
           (ShowsFormula(q) ? HtmlChemical(q.shown) : EscapeMarkup(q.shown)) +
           "</div><div class=\"line\"></div></div></td></tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

std::string HtmlKey(const Worksheet& sheet, const SheetVersion& version, bool first) {
  std::string out = HtmlTableStart("key", first) + HtmlHead(sheet, version, 2);
  out += "<p class=\"remake\">" + EscapeMarkup(KeyLead(sheet, version)) + " Made again by: <code>" +
         HtmlCommand(RemakeCommand(sheet)) + "</code></p>\n";
  out += "<p class=\"note\">" + EscapeMarkup(KeyExactnessNote()) + "</p>\n";
  if (FollowsAConvention(version))
    out += "<p class=\"note\">" + EscapeMarkup(ConventionMarkNote()) + "</p>\n";
  out += std::string("<h2>ANSWER KEY</h2>\n") + kHtmlIntroEnd;
  for (size_t i = 0; i < version.questions.size(); ++i) {
    const WorksheetQuestion& q = version.questions[i];
    const auto shown = [&](const std::string& a) {
      return ShowsFormula(q) ? EscapeMarkup(a) : HtmlChemical(a);
    };
    const auto answer = [&](const KeyAnswer& a) {
      return shown(a.text) + (a.byConvention ? kConventionMark : "");
    };
    out += "<tr><td class=\"n\">" + std::to_string(i + 1) + ".</td><td class=\"a\">" +
           answer(q.answers.front());
    if (q.answers.size() > 1) {
      out += "<span class=\"also\">; also: ";
      for (size_t k = 1; k < q.answers.size(); ++k)
        out += (k > 1 ? ", " : "") + answer(q.answers[k]);
      out += "</span>";
    }
    for (const std::string& note : q.conventionNotes)
      out += "<div class=\"convention\">" + std::string(kConventionMark) + " " +
             EscapeMarkup(note) + "</div>";
    out += "</td></tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

}  // namespace

std::string TextSheet(const Worksheet& sheet, bool utf8) {
  std::string out;
  const auto page = [&out](const std::string& text) {
    if (!out.empty()) out += "\f";
    out += text;
  };
  for (const SheetVersion& version : sheet.versions) {
    if (HasSheet(sheet.options.part)) page(TextQuestions(sheet, version, utf8));
    if (HasKey(sheet.options.part)) page(TextKey(sheet, version, utf8));
  }
  return out;
}

std::string HtmlSheet(const Worksheet& sheet) {
  const std::string title =
      SheetTitle() + (sheet.options.part == SheetPart::kKey ? ", ANSWER KEY" : "");
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      EscapeMarkup(title) + "</title>\n<style>\n" + Style() + "\n</style>\n</head>\n<body>\n";
  bool first = true;
  for (const SheetVersion& version : sheet.versions) {
    if (HasSheet(sheet.options.part)) {
      out += HtmlQuestions(sheet, version, first);
      first = false;
    }
    if (HasKey(sheet.options.part)) {
      out += HtmlKey(sheet, version, first);
      first = false;
    }
  }
  return out + "</body>\n</html>\n";
}

}  // namespace iondril
