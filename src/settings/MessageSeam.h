#pragma once
#include <string>

// Stand-in for the ui layer's message box until it is merged.
void showMessage(const std::string& text);
