// Fingerprints: 64-bit hashes that tell whether the inputs of a calculation are still the
// ones a kept result was computed from. Not for security: a changed input gives another
// value except with a chance of about 2^-64.
#pragma once

#include <cstddef>
#include <cstdint>

// Continues the fingerprint `seed` with `bytes` bytes of `data` (any alignment); the same
// bytes in the same order give the same value on every run. Pure function, any thread.
uint64_t RZ_FingerprintBytes(const void* data, size_t bytes, uint64_t seed);

// Continues `seed` with `count` buffers in order, buffer i `bytes[i]` bytes long (null
// buffers count as empty). The buffers are cut into fixed pieces that the engine's task
// pool hashes in parallel (RZ_idealThreadCount bands), then combined in order, so the value
// does not depend on the thread count. Allocates one value per piece (falls back to one
// thread without memory). Calling thread only; must not be called from a task.
uint64_t RZ_MT_FingerprintBuffers(int count, const void* const* buffers, const size_t* bytes,
                                  uint64_t seed);

// Fingerprint of every engine setting that can change what a kernel computes (thread and
// route set-up, sizes, quality, exponents, modes, tone-mapping style, point of interest,
// luminance weights and random seeds); display, progress, colour and user-interface
// switches are left out. Calling thread; reads the globals as RZ_settings.h allows.
uint64_t RZ_UI_GetCalculationSettingsFingerprint();
