// The F2 and F3 ion reference windows over rows 16 to 25.
#pragma once

#include <string>
#include <vector>

#include "state/session.h"

namespace iondril {

// The positive ions of the question's kind; costs 1 mark; opens kPositive.
void ShowPositiveReference(Session& s);
// The negative ions of the question's class; costs 1 mark; opens kNegative.
// Under real compounds only, only the ions its run asks, in their places.
void ShowNegativeReference(Session& s);
// The full-width frame of rows 16 to 25 with its titles in yellow.
void ReferenceFrame(Session& s, const std::string& leftTitle, const std::string& rightTitle,
                    int bg);
// Draws the open reference window again at no cost (the mark is given back).
void RedrawOpenReference(Session& s);

// Where the charts, laid out for the built-in tables, and `ions` differ: each
// ion of the tables that no chart has a place of its own for (a window shows
// it at a spare place, if it has one left), and each ion a chart shows that
// the tables lack. Empty for the tables the charts were laid out for.
std::vector<std::string> UnchartedIons(const IonTables& ions);

}  // namespace iondril
