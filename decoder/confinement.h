// Confinement of the decoder program: after its start-up, nevko-decode may only work on
// the descriptors it holds (read the file it was handed, talk over its socket, grow and
// map its pixel memory, write to standard error) and manage its own memory and threads.
// Opening, creating, renaming or deleting files, starting programs and opening network
// connections end the process.
//
// Linux only; nevko-decode links it, nothing else does.
#pragma once

#include <string>

// Defined when the decoder is built with the address sanitizer (the CI's sanitizer stage).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEVKO_DECODER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NEVKO_DECODER_SANITIZED 1
#endif

namespace nevko::decode {

// Descriptors the decoder works on after confinement.
struct SConfinedDescriptors {
    int socket = -1;  // the loader's socket: messages and the descriptors of files come here
    int pixels = -1;  // the shared pixel memory: the only descriptor that may grow
};

// Closes every descriptor above standard error except the given ones (the decoder starts
// with whatever its parent left open) and reads standard input from /dev/null: after
// confinement the only file the decoder reads is the one of its request.
void CloseOtherDescriptors(const SConfinedDescriptors& keep);

// Sets "no new privileges" and installs the system-call filter in every thread of the
// process. A system call outside the filter ends the process with SIGSYS after a line on
// standard error naming the call. A sanitized decoder also gets what the sanitizers' checks
// and reports need (see confinement.cpp). Returns false, with the reason in *problem, when the
// kernel refuses the filter; the process then runs unconfined (with no new privileges set
// when only the filter failed).
bool ConfineDecoder(const SConfinedDescriptors& descriptors, std::string* problem);

}  // namespace nevko::decode
