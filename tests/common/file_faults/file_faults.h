#pragma once

// Fault injection for the file commands, Linux only. Linked into a test, the library stands
// in front of the C library's file calls and lets a chosen one fail, as failing disks, full
// disks and network folders make them fail. It looks only at calls of the thread that
// started watching which touch the watched folder: paths in it, and files opened there.

#include <string>
#include <vector>

namespace file_faults {

// Starts noting the calls that touch `folder`, given as an absolute path.
void watch(const std::string &folder);

// Lets the `number`th noted call (counting from 1) fail with `error` instead of running.
void failCall(int number, int error);

// Lets the `number`th noted call named `call` (e.g. "pwrite", "open O_TMPFILE") and every later
// one of that name fail with `error`, as a disk that has gone bad or a folder that refuses.
void failCallsFrom(const std::string &call, int number, int error);

// Lets every noted call wait `microseconds` before it runs, to widen the moments between the
// steps of a save.
void delayCalls(int microseconds);

// Ends the watching; the noted calls in order, e.g. "open", "open O_CREAT", "fdatasync".
std::vector<std::string> stopWatching();

// Whether the call chosen to fail came while watching.
bool chosenCallFailed();

} // namespace file_faults
