#pragma once
#include <string>
#include <vector>

namespace ui {

class Dialog;

// What is wrong with the layout of a dialog that has its window: a visible control smaller than
// its text needs or reaching out of the client area, and two visible controls that overlap (a
// group box or tab control may hold others). Each problem is one line naming the control ids.
std::vector<std::string> layoutProblems(const Dialog& dialog);

}  // namespace ui
