#pragma once

// GLib's child-setup hooks, run in a new child between fork and exec (async-signal-safe calls
// only).
namespace proc {

// Every signal back to its default disposition (Orvane itself ignores SIGPIPE), nothing blocked.
void prepareChild(void*);

// The same, and a process group of its own, so that the child and what it starts end together.
// The child is killed when the thread that forked it ends; `parent` points to the int holding
// the forking process's id, taken before the fork: when the parent has gone by the time the
// request is made, the child ends at once instead of running on unwatched.
void prepareOwnedChild(void* parent);

}  // namespace proc
