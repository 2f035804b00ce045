#include "sheets/quiz_export.h"

#include <vector>

#include "chem/marks.h"
#include "entry/answer_rules.h"
#include "screen/number_text.h"
#include "screen/title_text.h"
#include "sheets/markup.h"
#include "sheets/sheet_words.h"
#include "text/zip_writer.h"

namespace iondril {

namespace {

constexpr const char* kQtiNamespace = "http://www.imsglobal.org/xsd/imsqti_v2p1";
constexpr const char* kQtiSchema =
    "http://www.imsglobal.org/xsd/imsqti_v2p1 "
    "http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd";
constexpr const char* kMapResponse =
    "http://www.imsglobal.org/question/qti_v2p1/rptemplates/map_response";

// One question as a platform shows it.
struct QuizItem {
  std::string id;    // "A01": the version's letter and the question's number
  std::string name;  // "A01 Fe2(SO4)3": the id and what the question shows
  std::string html;  // the question's text, marked up
  const WorksheetQuestion* question;
  bool formula;      // the answers are formulas, whose capitals count
  std::string hint;  // what to check before a second try
};

std::string TwoDigits(size_t n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Paragraphs(const std::vector<std::string>& sentences) {
  std::string out;
  for (const std::string& sentence : sentences) out += "<p>" + sentence + "</p>";
  return out;
}

std::vector<QuizItem> Items(const Worksheet& sheet, const SheetVersion& version) {
  std::vector<QuizItem> items;
  for (size_t i = 0; i < version.questions.size(); ++i) {
    const WorksheetQuestion& q = version.questions[i];
    const Direction direction = q.record.direction;
    const bool formulaShown = direction == Direction::kNameAsked;
    const std::string shown = formulaShown ? HtmlChemical(q.shown) : EscapeMarkup(q.shown);
    std::vector<std::string> sentences = {QuizQuestionSentence(direction, shown)};
    if (formulaShown) {
      for (const std::string& s : NamingSentences(sheet.settings))
        sentences.push_back(EscapeMarkup(s));
    }
    const std::string typing = TypingHint(sheet.settings, direction);
    if (!typing.empty()) sentences.push_back(EscapeMarkup(typing));
    const std::string id = std::string(1, VersionLetter(version.index)) + TwoDigits(i + 1);
    items.push_back({id, id + " " + q.shown, Paragraphs(sentences), &q, !formulaShown,
                     SecondTryHint(q.record)});
  }
  return items;
}

// The category a platform files the questions in: named after the selections,
// with one below it for each version when there are several.
std::vector<std::string> CategoryNames(const Worksheet& sheet, const SheetVersion& version) {
  std::vector<std::string> names = {std::string(TitleText) + " " +
                                    SelectionSummary(sheet.settings)};
  if (sheet.versions.size() > 1) names.push_back(VersionLabel(version.index));
  return names;
}

// A Moodle category path: "/" parts, a "/" within a name written twice. It
// starts at the top category of the bank the teacher imports into and names
// no context ("$course$/..."), which Moodle 5 would file in a bank of its own
// instead: every version's path names the same parent, so the categories make
// one tree.
std::string CategoryPath(const std::vector<std::string>& names) {
  std::string path = "top";
  for (const std::string& name : names) {
    path += "/";
    for (char c : name) path += c == '/' ? std::string("//") : std::string(1, c);
  }
  return path;
}

std::string VersionNote(const Worksheet& sheet, const SheetVersion& version) {
  return "Made by " + RemakeCommand(sheet) + ". " + SeedSentence(sheet, version);
}

// --- Moodle XML ---

std::string MoodleText(const std::string& text) {
  return "<text>" + EscapeMarkup(text) + "</text>";
}

// Moodle's penalty as its own export writes it: 7 decimals.
constexpr int kPenaltyDecimals = 7;

// One hint, for the drill's one second try: Moodle's interactive behaviour
// gives one try and one more for each hint, each wrong try costing the penalty.
std::string MoodleQuestion(const QuizItem& item) {
  const std::string penalty = FixedPointText(SecondTryPenalty(), kPenaltyDecimals);
  std::string out = "  <question type=\"shortanswer\">\n";
  out += "    <name>" + MoodleText(item.name) + "</name>\n";
  out += "    <questiontext format=\"html\">" + MoodleText(item.html) + "</questiontext>\n";
  out += "    <generalfeedback format=\"html\"><text></text></generalfeedback>\n";
  out += "    <defaultgrade>1</defaultgrade>\n";
  out += std::string("    <penalty>") + penalty + "</penalty>\n";
  out += "    <hidden>0</hidden>\n";
  out += std::string("    <usecase>") + (item.formula ? "1" : "0") + "</usecase>\n";
  for (const KeyAnswer& answer : item.question->answers) {
    out += "    <answer fraction=\"100\" format=\"moodle_auto_format\">" + MoodleText(answer.text) +
           "<feedback format=\"html\"><text></text></feedback></answer>\n";
  }
  out += "    <hint format=\"html\">" + MoodleText(Paragraphs({EscapeMarkup(item.hint)})) +
         "</hint>\n";
  return out + "  </question>\n";
}

// --- GIFT ---

// A text with GIFT's special characters escaped, on one line.
std::string GiftEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
      case '~':
      case '=':
      case '#':
      case '{':
      case '}':
      case ':':
        out += '\\';
        out += c;
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// --- QTI ---

std::string XmlHead() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

std::string QtiItem(const QuizItem& item) {
  const char* caseSensitive = item.formula ? "true" : "false";
  std::string out = XmlHead();
  out += std::string("<assessmentItem xmlns=\"") + kQtiNamespace +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         kQtiSchema + "\" identifier=\"" + item.id + "\" title=\"" + EscapeMarkup(item.name) +
         "\" adaptive=\"false\" timeDependent=\"false\">\n";
  out +=
      "  <responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" "
      "baseType=\"string\">\n";
  // Every accepted answer is a correct response as well as a mapped one: a
  // reader that takes only the correct responses (Canvas) keeps them all.
  out += "    <correctResponse>\n";
  for (const KeyAnswer& answer : item.question->answers)
    out += "      <value>" + EscapeMarkup(answer.text) + "</value>\n";
  out += "    </correctResponse>\n";
  out += "    <mapping defaultValue=\"0\" lowerBound=\"0\" upperBound=\"1\">\n";
  for (const KeyAnswer& answer : item.question->answers) {
    out += "      <mapEntry mapKey=\"" + EscapeMarkup(answer.text) + "\" mappedValue=\"1\" " +
           "caseSensitive=\"" + caseSensitive + "\"/>\n";
  }
  out += "    </mapping>\n  </responseDeclaration>\n";
  out +=
      "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\">\n"
      "    <defaultValue><value>0</value></defaultValue>\n  </outcomeDeclaration>\n";
  out += "  <itemBody>\n    <div>" + item.html + "</div>\n";
  out += "    <p><textEntryInteraction responseIdentifier=\"RESPONSE\" expectedLength=\"" +
         std::to_string(kMaxAnswerLength) + "\"/></p>\n  </itemBody>\n";
  out += std::string("  <responseProcessing template=\"") + kMapResponse + "\"/>\n";
  return out + "</assessmentItem>\n";
}

std::string QtiTest(const Worksheet& sheet, const SheetVersion& version,
                    const std::vector<QuizItem>& items) {
  const std::string id = std::string("TEST-") + VersionLetter(version.index);
  const std::string title = std::string(TitleText) + " WORKSHEET, " + VersionLabel(version.index);
  std::string out = XmlHead();
  out += std::string("<assessmentTest xmlns=\"") + kQtiNamespace +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         kQtiSchema + "\" identifier=\"" + id + "\" title=\"" + EscapeMarkup(title) + "\">\n";
  out += "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\"/>\n";
  out +=
      "  <testPart identifier=\"PART\" navigationMode=\"nonlinear\" "
      "submissionMode=\"simultaneous\">\n";
  // A section not shown as such: its items stand as the test's own, and no
  // platform makes a heading item of its title (Canvas does of a visible one).
  out += "    <assessmentSection identifier=\"SECTION\" title=\"" +
         EscapeMarkup(CategoryNames(sheet, version).front()) + "\" visible=\"false\">\n";
  for (const QuizItem& item : items) {
    out += "      <assessmentItemRef identifier=\"" + item.id + "\" href=\"../items/" + item.id +
           ".xml\"/>\n";
  }
  out += "    </assessmentSection>\n  </testPart>\n";
  out +=
      "  <outcomeProcessing>\n    <setOutcomeValue identifier=\"SCORE\">\n"
      "      <sum><testVariables variableIdentifier=\"SCORE\"/></sum>\n"
      "    </setOutcomeValue>\n  </outcomeProcessing>\n";
  return out + "</assessmentTest>\n";
}

std::string QtiResource(const std::string& id, const char* type, const std::string& href,
                        const std::vector<std::string>& dependencies) {
  std::string out = "    <resource identifier=\"" + id + "\" type=\"" + type + "\" href=\"" + href +
                    "\">\n      <file href=\"" + href + "\"/>\n";
  for (const std::string& d : dependencies)
    out += "      <dependency identifierref=\"" + d + "\"/>\n";
  return out + "    </resource>\n";
}

}  // namespace

double SecondTryPenalty() {
  return static_cast<double>(marks::kWrongAnswerCost) / marks::kFullMark;
}

std::string MoodleQuiz(const Worksheet& sheet) {
  std::string out = XmlHead() + "<quiz>\n";
  for (const SheetVersion& version : sheet.versions) {
    out += "  <question type=\"category\">\n";
    out += "    <category>" + MoodleText(CategoryPath(CategoryNames(sheet, version))) +
           "</category>\n";
    out +=
        "    <info format=\"plain_text\">" + MoodleText(VersionNote(sheet, version)) + "</info>\n";
    out += "  </question>\n";
    for (const QuizItem& item : Items(sheet, version)) out += MoodleQuestion(item);
  }
  return out + "</quiz>\n";
}

std::string GiftQuiz(const Worksheet& sheet) {
  std::string out;
  for (const SheetVersion& version : sheet.versions) {
    out += "// " + VersionNote(sheet, version) + "\n";
    out += "$CATEGORY: " + CategoryPath(CategoryNames(sheet, version)) + "\n\n";
    for (const QuizItem& item : Items(sheet, version)) {
      std::string answers;
      for (const KeyAnswer& answer : item.question->answers)
        answers += (answers.empty() ? "=" : " =") + GiftEscape(answer.text);
      out += "::" + GiftEscape(item.name) + "::[html]" + GiftEscape(item.html) + "{" + answers +
             "}\n\n";
    }
  }
  return out;
}

std::string QtiPackage(const Worksheet& sheet) {
  std::vector<ZipFile> files = {{"imsmanifest.xml", ""}};
  std::string tests;
  std::string itemResources;
  for (const SheetVersion& version : sheet.versions) {
    const std::vector<QuizItem> items = Items(sheet, version);
    std::vector<std::string> itemIds;
    for (const QuizItem& item : items) {
      const std::string href = "items/" + item.id + ".xml";
      files.push_back({href, QtiItem(item)});
      itemIds.push_back(item.id);
      itemResources += QtiResource(itemIds.back(), "imsqti_item_xmlv2p1", href, {});
    }
    const std::string href = std::string("tests/") + VersionLetter(version.index) + ".xml";
    files.push_back({href, QtiTest(sheet, version, items)});
    tests += QtiResource(std::string("TEST-") + VersionLetter(version.index), "imsqti_test_xmlv2p1",
                         href, itemIds);
  }
  files.front().data =
      XmlHead() +
      "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imscp_v1p1 "
      "http://www.imsglobal.org/xsd/imscp_v1p1.xsd\" identifier=\"iondril-" +
      std::to_string(sheet.seed) +
      "\">\n  <metadata>\n    <schema>QTIv2.1 Package</schema>\n"
      "    <schemaversion>1.0.0</schemaversion>\n  </metadata>\n  <organizations/>\n"
      "  <resources>\n" +
      tests + itemResources + "  </resources>\n</manifest>\n";
  return MakeZip(files);
}

std::string BlackboardQuiz(const Worksheet& sheet) {
  std::string out;
  for (const SheetVersion& version : sheet.versions) {
    for (const QuizItem& item : Items(sheet, version)) {
      out += "FIB\t" + item.html;
      for (const KeyAnswer& answer : item.question->answers) out += "\t" + answer.text;
      out += "\n";
    }
  }
  return out;
}

}  // namespace iondril
