#pragma once

namespace proc {

// GLib's child-setup hook, run in a new child between fork and exec (async-signal-safe calls
// only): every signal back to its default disposition (Orvane itself ignores SIGPIPE), nothing
// blocked, and, when `ownGroup` is not null, a process group of its own so that the child and
// what it starts can be ended together.
void prepareChild(void* ownGroup);

}  // namespace proc
