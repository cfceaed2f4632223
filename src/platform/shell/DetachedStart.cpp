#include "platform/shell/DetachedStart.h"

#include <glib.h>

namespace shell {

bool startDetached(const std::vector<std::string>& argv, StartFailure& failure) {
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  GError* error = nullptr;
  // Without G_SPAWN_DO_NOT_REAP_CHILD GLib starts the program through an intermediate child,
  // so no zombie is left behind.
  bool started = !argv.empty() && g_spawn_async(nullptr, words.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                                                nullptr, nullptr, &error);
  if (!started) failure = startFailure("g_spawn_async", error);
  if (error) g_error_free(error);
  return started;
}

}  // namespace shell
