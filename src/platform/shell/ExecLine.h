#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Exec value of a desktop entry, after the key-file escapes are undone, by the Desktop Entry rules.
namespace shell {

// Words are separated by blanks. A double-quoted section keeps its blanks, and inside it a
// backslash makes the next `"`, `` ` ``, `$` or `\` literal; outside quotes a backslash makes
// any next character literal. Field codes (`%f`, `%%`, ...) are left in the words. None when a
// quote is not closed or the line ends in a lone backslash.
std::optional<std::vector<std::string>> splitExecLine(std::string_view exec);

// A word that stands for the file or files given to the program: `%f`, `%F`, `%u` or `%U`.
bool isFilePlaceholder(const std::string& word);
// The placeholder takes URIs (`%u`, `%U`) rather than local paths.
bool placeholderTakesUris(const std::string& word);

// What the field codes other than the file placeholders stand for.
struct EntryFields {
  std::string name;
  std::string icon;
  std::string location;  // the desktop entry's own path
};

// The arguments that a word other than a file placeholder gives: `%%` reads as `%`, `%c` as the
// name, `%k` as the location; the word `%i` gives "--icon" and the icon (nothing without one);
// other field codes vanish, and a word that they leave empty gives no argument.
std::vector<std::string> expandWord(const std::string& word, const EntryFields& fields);

// A word as written into an Exec value: in double quotes with `"` `` ` `` `$` `\` escaped when it
// is empty or holds a character the rules reserve, and every `%` written as `%%`. Splitting the
// result and reading `%%` as `%` gives the word back. The key-file writer adds its own escapes.
std::string quoteExecWord(const std::string& word);
// Quoted words joined with single blanks.
std::string joinExecWords(const std::vector<std::string>& words);

}  // namespace shell
