#pragma once
#include <string>

// Case and white-space rules of the configuration texts: ASCII only, whatever the locale.
std::string toUpper(std::string text);
std::string toLower(std::string text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);
// Blank, tab, line feed, carriage return, vertical tab or form feed.
inline bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The text without white space at its start and end.
std::string trimmedWhiteSpace(const std::string& text);
