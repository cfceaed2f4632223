#pragma once

// GLib's child-setup hooks, run in a new child between fork and exec (async-signal-safe calls
// only).
namespace proc {

// Every signal back to its default disposition (Orvane itself ignores SIGPIPE), nothing blocked.
void prepareChild(void*);

// The same, and a process group of its own, so that the child and what it starts end together.
// The group's id goes to the int that `sharedGroup` points to, in memory shared with the parent,
// so the parent knows it even when the child ends before the spawn returns.
void prepareChildInOwnGroup(void* sharedGroup);

}  // namespace proc
