// GLib's worker thread reaps the children and hands the result over through locks that the
// thread sanitizer cannot see, so this binary reads the project's suppressions however it is run.
extern "C" const char* __tsan_default_options() {
  return "suppressions=" ORVANE_SOURCE_DIR "/tests/sanitizer/tsan.supp";
}
