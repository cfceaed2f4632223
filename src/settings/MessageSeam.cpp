/*
 * Prints the text and a newline on stderr, without waiting for the user.
 */
#include "settings/MessageSeam.h"

#include <cstdio>

void showMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
