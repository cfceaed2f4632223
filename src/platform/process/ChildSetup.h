#pragma once

// GLib's child-setup hooks, run in a new child between fork and exec (async-signal-safe calls
// only). The argument is unused.
namespace proc {

// Every signal back to its default disposition (Orvane itself ignores SIGPIPE), nothing blocked.
void prepareChild(void*);

// The same, and a process group of its own, so that the child and what it starts end together.
void prepareChildInOwnGroup(void*);

}  // namespace proc
