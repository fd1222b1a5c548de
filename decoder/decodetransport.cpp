// Message transport (see decodetransport.h).
#include "decoder/decodetransport.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nevko::decode {

namespace {

// Waits until the socket is readable; false when `poll` stopped the wait or it failed.
bool WaitReadable(int socket, const std::function<bool()>& poll, int sliceMs, bool* stopped)
{
    // With a `poll` callback the wait runs in slices of `sliceMs` and the callback is asked
    // between slices (about every 100 ms for sliceMs 100); without one the wait has no end.
    // Interrupted waits retry.
    for (;;) {
        pollfd entry{socket, POLLIN, 0};
        const int ready = ::poll(&entry, 1, poll ? sliceMs : -1);
        if (ready > 0)
            return true;
        // A timed-out slice (0) or an interrupted one falls through to the callback.
        if (ready < 0 && errno != EINTR)
            return false;
        if (poll && !poll()) {
            *stopped = true;
            return false;
        }
    }
}

// Takes the descriptors of a received control message: the first is kept, others closed.
void TakeDescriptors(msghdr& header, int* receivedFd)
{
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        // The descriptor count follows from the message length: two descriptors give CMSG_LEN(2 ×
        // sizeof(int)), hence 2.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
            // Only the first descriptor across the whole message is kept, since later reads find
            // *receivedFd set; the others, and all of them when `receivedFd` is null, are closed.
            if (receivedFd && *receivedFd < 0)
                *receivedFd = fd;
            else
                ::close(fd);
        }
    }
}

// Reads exactly `size` bytes; collects a passed descriptor on the way.
EReceive ReadExactly(int socket, char* out, std::size_t size, int* receivedFd,
                     const std::function<bool()>& poll, int sliceMs)
{
    std::size_t done = 0;
    while (done < size) {
        bool stopped = false;
        if (!WaitReadable(socket, poll, sliceMs, &stopped))
            return stopped ? kReceiveStopped : kReceiveFailed;
        iovec part{out + done, size - done};
        // Each read has room for up to four descriptors.
        alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))];
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        // Received descriptors are marked close-on-exec.
        const ssize_t got = ::recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return kReceiveFailed;
        }
        // Descriptors are taken before the end-of-stream check, so ones arriving on the final read
        // are not left open.
        TakeDescriptors(header, receivedFd);
        // No bytes means the peer closed before the message was complete.
        if (got == 0)
            return kReceiveClosed;
        done += static_cast<std::size_t>(got);
    }
    return kReceiveOk;
}

}  // namespace

// Sends a 4-byte count and the message. `passFd` (negative: none) rides on the first sendmsg that
// succeeds and is not sent again on the following partial writes.
bool SendMessage(int socket, const std::string& message, int passFd)
{
    const std::uint32_t size = static_cast<std::uint32_t>(message.size());
    std::string frame(reinterpret_cast<const char*>(&size), sizeof(size));
    frame += message;
    std::size_t done = 0;
    bool fdSent = passFd < 0;
    while (done < frame.size()) {
        iovec part{const_cast<char*>(frame.data()) + done, frame.size() - done};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        if (!fdSent) {
            header.msg_control = control;
            header.msg_controllen = sizeof(control);
            cmsghdr* c = CMSG_FIRSTHDR(&header);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &passFd, sizeof(int));
        }
        // A closed peer gives an error here instead of a SIGPIPE.
        const ssize_t sent = ::sendmsg(socket, &header, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        fdSent = true;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

// *receivedFd is reset first, so it names a descriptor only from this message.
EReceive ReceiveMessage(int socket, std::string* message, std::uint32_t maxBytes,
                        int* receivedFd, const std::function<bool()>& poll, int sliceMs)
{
    if (receivedFd)
        *receivedFd = -1;
    std::uint32_t size = 0;
    EReceive result = ReadExactly(socket, reinterpret_cast<char*>(&size), sizeof(size),
                                  receivedFd, poll, sliceMs);
    // The count is checked before the body is allocated; a count above `maxBytes` gives
    // kReceiveTooLarge with the body left unread on the socket.
    if (result == kReceiveOk && size > maxBytes)
        result = kReceiveTooLarge;
    if (result == kReceiveOk) {
        message->assign(size, '\0');
        result = ReadExactly(socket, message->data(), size, receivedFd, poll, sliceMs);
    }
    // On every result but kReceiveOk a received descriptor is closed, so the caller owns one only
    // on success.
    if (result != kReceiveOk && receivedFd && *receivedFd >= 0) {
        ::close(*receivedFd);
        *receivedFd = -1;
    }
    return result;
}

}  // namespace nevko::decode
