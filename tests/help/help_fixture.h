// Shared set-up of the help window tests: a practice question on named ions,
// and a reader that checks a framed row cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/questions.h"
#include "support/rig.h"

namespace iondril::testing {

// The question that the help windows describe, on the rig's loaded tables, as
// the generator leaves it, with the editor waiting on an empty first answer
// (line start row 7, column 12).
inline void AskQuestion(Rig& rig, const Compound& compound,
                        Direction direction = Direction::kNameAsked) {
  rig.s.question = Question(rig.s.ions, compound);
  rig.s.question.direction = direction;
  rig.s.ledger.asked = 1;
  rig.s.window.row = 7;
  rig.s.window.col = 12;
}

// `count` copies of a UTF-8 text.
inline std::string Repeat(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

using Cells = std::vector<std::pair<int, std::string>>;  // column, UTF-8 text

// Row `row` of a full-width frame must read a vertical line, blanks with the
// given texts at their columns, and a vertical line at column 80.
inline void ExpectFramedRow(const Rig& rig, int row, const Cells& cells) {
  std::vector<std::string> expected(80, " ");
  expected[0] = expected[79] = "│";
  for (const auto& [col, text] : cells) {
    // Split the UTF-8 text into characters, one per cell.
    for (size_t i = 0, c = col - 1; i < text.size(); ++c) {
      size_t len = 1;
      const unsigned char lead = static_cast<unsigned char>(text[i]);
      if (lead >= 0xF0)
        len = 4;
      else if (lead >= 0xE0)
        len = 3;
      else if (lead >= 0xC0)
        len = 2;
      expected[c] = text.substr(i, len);
      i += len;
    }
  }
  std::string joined;
  for (const auto& ch : expected) joined += ch;
  EXPECT_EQ(rig.Row(row), joined) << "row " << row << "\n" << rig.Dump();
}

}  // namespace iondril::testing
