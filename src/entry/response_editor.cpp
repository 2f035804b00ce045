#include "entry/response_editor.h"

#include <optional>
#include <string>

#include "entry/answer_rules.h"
#include "entry/formula_display.h"
#include "help/instruction_pager.h"
#include "help/ion_reference.h"
#include "help/ions_help.h"
#include "help/practice_screen.h"
#include "help/settings_window.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/lock_indicator.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kMessageClearWidth = 36;

// One call of the editor: the answer line at row Y + 5 from column X + 2.
class Editor {
 public:
  explicit Editor(Session& s)
      : s_(s),
        con_(s.con),
        q_(s.question),
        refRow_(s.window.row),
        refCol_(s.window.col),
        line_(AnswerLineFrom(s.window)) {}

  EditorEnd Run();

 private:
  void Begin();
  void AnnounceSecondTry();
  std::optional<EditorEnd> Handle(const EditorAction& action, const Key& key);
  std::optional<EditorEnd> Insert(const std::string& text, bool said);
  void Backspace();
  void Delete();
  void Move(bool left);
  void RedrawLine(int clearCount);
  void CaseMessage(bool capital);
  std::optional<EditorEnd> FillExpected();
  EditorEnd Finish(bool marked);
  void OpenHelp(HelpWindow window);
  void ToggleSettings();
  void ToggleReference(OpenReference which);
  void ShowInstructions();
  void CursorAfterAnswer();
  void SyncAnswer();
  int Length() const { return static_cast<int>(state_.answer.size()); }
  ScreenRegion AnswerCells() const { return AnswerLineRegion(line_.row, s_.fontSubscripts); }

  Session& s_;
  Console& con_;
  QuestionRecord& q_;
  const int refRow_;  // the reference position at the call: row Y, column X
  const int refCol_;
  const AnswerLine line_;
  AnswerState state_;
};

EditorEnd Editor::Run() {
  con_.Locate(line_.row, line_.col);
  // The current window's place while the editor runs (session.h).
  s_.window.row = line_.row;
  s_.window.col = line_.col;
  Begin();
  if (q_.secondTry) AnnounceSecondTry();
  for (;;) {
    con_.SetCursor(true, 0, 15);
    // The F1 and the F2/F3 windows cover the corner of the lock letters.
    if (!s_.ledger.f1Pinned && q_.openReference == OpenReference::kNone)
      LockIndicator(con_, s_.palette.normalFg, s_.palette.normalBg);
    con_.SetAnswerLine(AnswerCells());
    const Key key = con_.ReadKey();
    con_.HideCursor();
    const std::optional<EditorEnd> end = Handle(ClassifyEditorKey(key, state_, q_.direction), key);
    if (end) {
      con_.ClearAnswerLine();
      return *end;
    }
  }
}

// Shows the answer as it stands, with the cursor after it.
void Editor::Begin() {
  state_.answer = q_.answer;
  state_.rightCount = 0;
  con_.Locate(line_.row, line_.col);
  DrawFormula(con_, s_.fontSubscripts, state_.answer);
}

// The second try starts: the judgement above the answer, the answer as it
// stands, to be corrected, and the editing keys of the window's footer.
void Editor::AnnounceSecondTry() {
  con_.Announce({line_.row - 2, refCol_, kQuestionWindowFooterRegion.bottom,
                 refCol_ + kQuestionWindowWidth - 1});
}

std::optional<EditorEnd> Editor::Handle(const EditorAction& action, const Key& key) {
  switch (action.kind) {
    case EditorKey::kRefused:
      beep(con_);
      return std::nullopt;
    case EditorKey::kInsert:
      // What the key puts in the answer is said when it is not the key's own
      // character (Esc's EXIT, a digit's Roman numeral).
      return Insert(action.text, action.text != key.Text());
    case EditorKey::kCapitalMessage:
      CaseMessage(true);
      return std::nullopt;
    case EditorKey::kSmallMessage:
      CaseMessage(false);
      return std::nullopt;
    case EditorKey::kEnd:
      return Finish(false);
    case EditorKey::kEndMarked:
      return Finish(true);
    case EditorKey::kBackspace:
      Backspace();
      break;
    case EditorKey::kDelete:
      Delete();
      break;
    case EditorKey::kLeft:
      Move(true);
      break;
    case EditorKey::kRight:
      Move(false);
      break;
    case EditorKey::kHelp:
      OpenHelp(action.help);
      break;
    case EditorKey::kFlipSubscripts:
      s_.fontSubscripts = !s_.fontSubscripts;
      break;
    case EditorKey::kExpectedAnswer:
      return FillExpected();
  }
  SyncAnswer();
  return std::nullopt;
}

std::optional<EditorEnd> Editor::Insert(const std::string& text, bool said) {
  if (!FitsAnswer(state_, text)) return Finish(false);
  const int at = line_.col + static_cast<int>(state_.LeftPart().size());
  con_.Locate(line_.row, at);
  DrawFormula(con_, s_.fontSubscripts, text);
  if (said) con_.Announce(TextRegion(line_.row, at, text));
  InsertAtCursor(state_, text);
  if (!state_.AtEnd()) RedrawLine(state_.rightCount + 2);
  SyncAnswer();
  return std::nullopt;
}

void Editor::Backspace() {
  if (!state_.AtEnd()) {
    DeleteLeftOfCursor(state_);
    RedrawLine(state_.rightCount + 2);
    return;
  }
  const int last = line_.col + Length() - 1;
  const char deleted = state_.answer.back();
  con_.Locate(line_.row, last);
  con_.Print(" ");
  con_.Locate(line_.row, last);
  if (deleted >= '1' && deleted <= '9') {
    // The digit's subscript on the row below goes too.
    con_.Locate(line_.row + 1, last);
    con_.Print(" ");
    con_.Locate(line_.row, last);
  }
  state_.answer.pop_back();
}

void Editor::Delete() {
  DeleteRightOfCursor(state_);
  RedrawLine(state_.rightCount + 2);
}

void Editor::Move(bool left) {
  if (left)
    MoveCursorLeft(state_);
  else
    MoveCursorRight(state_);
  RedrawLine(3);
}

// The line with the gap at the cursor: the left part, a blank, the right part
// and a blank that wipes out the last cell of the previous picture. The
// subscript cells from the character left of the cursor are cleared first.
void Editor::RedrawLine(int clearCount) {
  con_.Locate(line_.row + 1, line_.col + q_.editPosition - state_.rightCount - 1);
  con_.Print(std::string(clearCount, ' '));
  const std::string left = state_.LeftPart();
  con_.Locate(line_.row, line_.col);
  DrawFormula(con_, s_.fontSubscripts, left + " " + state_.RightPart() + " ");
  con_.Locate(line_.row, line_.col + static_cast<int>(left.size()));
}

// A wrong case on the first letter: the message for one second, then the
// answer, still empty, is taken again.
void Editor::CaseMessage(bool capital) {
  beep(con_);
  con_.HideCursor();
  con_.Locate(line_.row, refCol_ + 3);
  if (capital) {
    con_.Print("Don't CAPITALIZE positive ion name");
  } else {
    con_.Print("Use ");
    con_.SetColor(kBrightWhite, s_.palette.normalBg);
    con_.Print("<SHIFT>");
    con_.SetColor(s_.palette.normalFg, s_.palette.normalBg);
    con_.Print(" to CAPITALIZE symbols");
  }
  con_.Announce({line_.row, refCol_ + 3, line_.row, con_.CursorCol() - 1});
  con_.SleepSeconds(1);
  con_.Locate(line_.row, refCol_ + 2);
  con_.Print(std::string(kMessageClearWidth, ' '));
  con_.Locate(line_.row, line_.col);
  Begin();
}

// Ctrl+F10 on an empty answer: the expected answer is filled in (under real
// compounds only, which may withhold the Stock name, the review's first).
std::optional<EditorEnd> Editor::FillExpected() {
  state_.answer = q_.direction == Direction::kFormulaAsked ? q_.formula : q_.accepted[0];
  if (state_.answer.empty() && q_.real.on) state_.answer = s_.ledger.firstAnswer[s_.ledger.asked];
  state_.rightCount = 0;
  con_.Locate(line_.row, line_.col);
  DrawFormula(con_, s_.fontSubscripts, state_.answer);
  con_.Announce(AnswerCells());
  SyncAnswer();
  // An expected answer is not cut; one too long ends the entry at once.
  if (Length() > kMaxAnswerLength) return Finish(false);
  return std::nullopt;
}

EditorEnd Editor::Finish(bool marked) {
  const int shownLength = q_.editPosition;
  state_.answer = WithoutTrailingBlank(state_.answer);
  state_.rightCount = 0;
  con_.Locate(line_.row + 1, line_.col);
  con_.Print(std::string(shownLength + 1, ' '));
  con_.Locate(line_.row, line_.col);
  DrawFormula(con_, s_.fontSubscripts, state_.answer + " ");
  // The current window's place once the editor has ended (session.h).
  s_.window.row = refRow_;
  s_.window.col = refCol_ + 1;
  // The trailing "*" asks the analysis to show how it read the answer.
  if (marked) state_.answer += "*";
  SyncAnswer();
  if (EndsInExit(state_.answer)) {
    con_.HideCursor();
    return EditorEnd::kExit;
  }
  return EditorEnd::kNormal;
}

void Editor::OpenHelp(HelpWindow window) {
  switch (window) {
    case HelpWindow::kSettings:
      ToggleSettings();
      return;
    case HelpWindow::kPositiveIons:
      ToggleReference(OpenReference::kPositive);
      return;
    case HelpWindow::kNegativeIons:
      ToggleReference(OpenReference::kNegative);
      return;
    case HelpWindow::kSpecialHelp:
      // The help windows have words of their own to read back.
      con_.ClearAnswerLine();
      ShowSpecialHelp(s_, false);
      return;
    case HelpWindow::kInstructions:
      con_.ClearAnswerLine();
      ShowInstructions();
      return;
  }
}

void Editor::ToggleSettings() {
  s_.ledger.f1Pinned = !s_.ledger.f1Pinned;
  if (s_.ledger.f1Pinned) {
    OpenSettingsWindow(s_);
  } else if (q_.openReference == OpenReference::kNone) {
    DrawScreenBackdrop(con_, s_.palette, BackdropMode::kFromRow16);
  } else {
    // The reference window goes back where the F1 window was, at no cost.
    RedrawOpenReference(s_);
  }
  con_.SetColor(s_.window.fg, s_.window.bg);
  CursorAfterAnswer();
}

// F2 or F3: opens that reference window, replacing the other, or closes it
// when it is the one open.
void Editor::ToggleReference(OpenReference which) {
  q_.openReference = q_.openReference == which ? OpenReference::kNone : which;
  if (q_.openReference == OpenReference::kPositive) {
    ShowPositiveReference(s_);
    return;
  }
  if (q_.openReference == OpenReference::kNegative) {
    ShowNegativeReference(s_);
    return;
  }
  DrawScreenBackdrop(con_, s_.palette, BackdropMode::kFromRow16);
  con_.SetColor(s_.window.fg, s_.window.bg);
  if (s_.ledger.f1Pinned) ShowSettingsWindow(s_);
  CursorAfterAnswer();
}

// F5: the instruction text in a small window, then the practice screen below
// row 14 put back.
void Editor::ShowInstructions() {
  const WindowSpec box = PagerWindow(s_, kF5WindowPager, s_.window.bg);
  drawWindow(con_, box);
  // The window's heading is said before the text the pager shows in it.
  con_.Announce({box.row, box.col, box.row, box.col + box.width - 1});
  InstructionPager(s_, kF5WindowPager);
  RestorePracticeScreenFromRow14(s_, line_);
  CursorAfterAnswer();
}

// The help windows leave the cursor after the answer's last character, also
// when the editing cursor stands inside it.
void Editor::CursorAfterAnswer() {
  PutCursorAfterAnswer(s_);
}

void Editor::SyncAnswer() {
  q_.answer = state_.answer;
  q_.editPosition = Length();
}

}  // namespace

EditorEnd ResponseEditor(Session& s) {
  Editor editor(s);
  return editor.Run();
}

}  // namespace iondril
