// Confinement of the decoder program: after its start-up, nevko-decode may only work on
// the descriptors it holds (read the file it was handed, talk over its socket, grow and
// map its pixel memory, write to standard error) and manage its own memory and threads.
// Opening, creating, renaming or deleting files, starting programs and opening network
// connections end the process.
//
// Linux only; nevko-decode links it, nothing else does.
#pragma once

#include <string>

namespace nevko::decode {

// Descriptors the decoder works on after confinement.
struct SConfinedDescriptors {
    int socket = -1;  // the loader's socket: messages and the descriptors of files come here
    int pixels = -1;  // the shared pixel memory: the only descriptor that may grow
};

// Closes every descriptor above standard error except the given ones (the decoder starts
// with whatever its parent left open).
void CloseOtherDescriptors(const SConfinedDescriptors& keep);

// Sets "no new privileges" and installs the system-call filter in every thread of the
// process. A system call outside the filter ends the process with SIGSYS after a line on
// standard error naming the call. Returns false, with the reason in *problem, when the
// kernel refuses the filter; the process then runs unconfined (with no new privileges set
// when only the filter failed).
bool ConfineDecoder(const SConfinedDescriptors& descriptors, std::string* problem);

}  // namespace nevko::decode
