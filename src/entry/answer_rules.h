// The response editor's key rules, apart from the screen: what each key does
// to the answer being edited and where the cursor stands in it.
#pragma once

#include <string>

#include "chem/question_record.h"
#include "entry/help_keys.h"
#include "screen/key.h"

namespace iondril {

// The longest answer the editor lets the student type.
inline constexpr int kMaxAnswerLength = 40;

// The answer being edited and the cursor's place in it.
struct AnswerState {
  std::string answer;
  int rightCount = 0;  // characters right of the cursor; 0 when it stands at the end

  // The answer left of the cursor.
  std::string LeftPart() const;
  // The answer right of the cursor, the cursor's character included.
  std::string RightPart() const;
  bool AtEnd() const { return rightCount == 0; }
  bool AtStart() const { return rightCount >= static_cast<int>(answer.size()); }
};

enum class EditorKey {
  kRefused,         // beep, nothing changes
  kInsert,          // text is inserted at the cursor
  kCapitalMessage,  // a name typed with a capital first letter: the message
  kSmallMessage,    // a formula typed with a small first letter: the message
  kEnd,             // Enter
  kEndMarked,       // Ctrl+Enter: the answer gets a trailing "*"
  kBackspace,       // deletes the character left of the cursor
  kDelete,          // deletes the character right of the cursor
  kLeft,            // the cursor moves one character left
  kRight,           // the cursor moves one character right
  kHelp,            // a help key (help_keys.h): its window
  kFlipSubscripts,  // Shift+F10
  kExpectedAnswer,  // Ctrl+F10 on an empty answer
};

struct EditorAction {
  EditorKey kind = EditorKey::kRefused;
  std::string text;                         // kInsert: what goes in at the cursor
  HelpWindow help = HelpWindow::kSettings;  // kHelp: the window to open
};

// What `key` does to `state` when a NAME or a FORMULA is typed. A digit in a
// NAME becomes its bracketed Roman numeral, every bracket a parenthesis, Esc "EXIT".
EditorAction ClassifyEditorKey(const Key& key, const AnswerState& state, Direction direction);

// Whether `text` can be inserted without the answer passing 40 characters.
bool FitsAnswer(const AnswerState& state, const std::string& text);

// Inserts `text` at the cursor; the cursor stays after it.
void InsertAtCursor(AnswerState& state, const std::string& text);
// Removes the character left of the cursor (there must be one).
void DeleteLeftOfCursor(AnswerState& state);
// Removes the character right of the cursor (there must be one).
void DeleteRightOfCursor(AnswerState& state);
// Moves the cursor one character left, not past the start.
void MoveCursorLeft(AnswerState& state);
// Moves the cursor one character right, not past the end.
void MoveCursorRight(AnswerState& state);

// The answer as the editor hands it over: one trailing blank removed.
std::string WithoutTrailingBlank(std::string answer);

// Whether the answer's last four characters read "EXIT" in any case.
bool EndsInExit(const std::string& answer);

}  // namespace iondril
