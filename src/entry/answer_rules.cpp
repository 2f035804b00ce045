#include "entry/answer_rules.h"

#include <algorithm>

#include "chem/names.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "text/text.h"

namespace iondril {

namespace {

EditorAction Refused() {
  return {EditorKey::kRefused, ""};
}

EditorAction Insert(std::string text) {
  return {EditorKey::kInsert, std::move(text)};
}

// A blank may not start the answer, nor stand next to another blank.
bool BlankAllowed(const AnswerState& state) {
  if (state.answer.empty() || state.AtStart()) return false;
  const std::string left = state.LeftPart();
  const std::string right = state.RightPart();
  if (left.back() == ' ') return false;
  return right.empty() || right.front() != ' ';
}

EditorAction ClassifyExtendedKey(unsigned char scan, const AnswerState& state) {
  const bool empty = state.answer.empty();
  switch (scan) {
    case kScanDel:
      return state.AtEnd() ? Refused() : EditorAction{EditorKey::kDelete, ""};
    case kScanLeft:
      return empty || state.AtStart() ? Refused() : EditorAction{EditorKey::kLeft, ""};
    case kScanRight:
      return empty || state.AtEnd() ? Refused() : EditorAction{EditorKey::kRight, ""};
    case kScanShiftF10:
      return {EditorKey::kFlipSubscripts, ""};
    case kScanCtrlF10:
      return empty ? EditorAction{EditorKey::kExpectedAnswer, ""} : Refused();
    default:
      return Refused();
  }
}

}  // namespace

std::string AnswerState::LeftPart() const {
  const int keep = std::max(static_cast<int>(answer.size()) - rightCount, 0);
  return answer.substr(0, keep);
}

std::string AnswerState::RightPart() const {
  return answer.substr(LeftPart().size());
}

EditorAction ClassifyEditorKey(const Key& key, const AnswerState& state, Direction direction) {
  if (const HelpKey* help = FindHelpKey(key)) return {EditorKey::kHelp, "", help->window};
  if (key.IsExtended()) return ClassifyExtendedKey(key.ScanCode(), state);

  const char ch = key.Code();
  const std::string typed(1, ch);
  const bool empty = state.answer.empty();
  if (ch >= 'A' && ch <= 'Z') {
    if (direction == Direction::kNameAsked && empty) return {EditorKey::kCapitalMessage, ""};
    return Insert(typed);
  }
  if (ch >= 'a' && ch <= 'z') {
    if (direction == Direction::kFormulaAsked && empty) return {EditorKey::kSmallMessage, ""};
    return Insert(typed);
  }
  if (ch >= '1' && ch <= '9') {
    if (empty) return Refused();
    std::string text = typed;
    if (direction == Direction::kNameAsked) MakeRomanNumeral(text);
    return Insert(text);
  }
  switch (ch) {
    case '(':
    case '<':
    case '{':
    case '[':
      return Insert("(");
    case ')':
    case '>':
    case '}':
    case ']':
      return Insert(")");
    case ' ':
      return BlankAllowed(state) ? Insert(" ") : Refused();
    case kKeyEnter:
      return empty ? Refused() : EditorAction{EditorKey::kEnd, ""};
    case kKeyLineFeed:
      return empty ? Refused() : EditorAction{EditorKey::kEndMarked, ""};
    case kKeyEscape:
      return Insert("EXIT");
    case kKeyBackspace:
      return state.AtStart() ? Refused() : EditorAction{EditorKey::kBackspace, ""};
    default:
      return Refused();
  }
}

bool FitsAnswer(const AnswerState& state, const std::string& text) {
  return state.answer.size() + text.size() <= static_cast<size_t>(kMaxAnswerLength);
}

void InsertAtCursor(AnswerState& state, const std::string& text) {
  state.answer = state.LeftPart() + text + state.RightPart();
}

void DeleteLeftOfCursor(AnswerState& state) {
  std::string left = state.LeftPart();
  if (left.empty()) return;
  left.pop_back();
  state.answer = left + state.RightPart();
}

void DeleteRightOfCursor(AnswerState& state) {
  if (state.rightCount <= 0) return;
  const std::string left = state.LeftPart();
  state.answer = left + state.RightPart().substr(1);
  --state.rightCount;
}

void MoveCursorLeft(AnswerState& state) {
  state.rightCount = std::min(state.rightCount + 1, static_cast<int>(state.answer.size()));
}

void MoveCursorRight(AnswerState& state) {
  state.rightCount = std::max(state.rightCount - 1, 0);
}

std::string WithoutTrailingBlank(std::string answer) {
  if (!answer.empty() && answer.back() == ' ') answer.pop_back();
  return answer;
}

bool EndsInExit(const std::string& answer) {
  return answer.size() >= 4 && UpperCase(answer.substr(answer.size() - 4)) == "EXIT";
}

}  // namespace iondril
