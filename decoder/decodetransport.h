// Message transport between the loader and nevko-decode over a stream socket: a 4-byte
// little-endian byte count, then the bytes; an answer may carry one file descriptor
// (SCM_RIGHTS). Writes never raise SIGPIPE. Used on both sides.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nevko::decode {

// Sends one message, with `passFd` attached when it is 0 or more. False when the peer is
// gone or the socket failed.
bool SendMessage(int socket, const std::string& message, int passFd = -1);

enum EReceive { kReceiveOk, kReceiveClosed, kReceiveFailed, kReceiveTooLarge, kReceiveStopped };

// Receives one message of at most `maxBytes` bytes. A descriptor that came with it goes to
// *receivedFd (close-on-exec; -1 when none; null: closed at once). While it waits, `poll`
// (when set) is called about every `sliceMs` milliseconds; returning false stops the wait
// with kReceiveStopped.
EReceive ReceiveMessage(int socket, std::string* message, std::uint32_t maxBytes,
                        int* receivedFd, const std::function<bool()>& poll = {},
                        int sliceMs = 50);

}  // namespace nevko::decode
