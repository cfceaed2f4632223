#pragma once
#include <string>

// Case rules of the configuration texts: ASCII letters only, whatever the locale.
std::string toUpper(std::string text);
std::string toLower(std::string text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);
