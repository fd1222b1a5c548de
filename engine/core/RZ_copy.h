// Whole-picture copies between the passes of a driver or a chain, on the task pool.
#pragma once

#include <cstddef>

// Copies `bytes` bytes from source to destination (the two must not overlap) in up to
// RZ_idealThreadCount slices of at least 1 MB on the task pool, or with one memcpy on the
// calling thread below 2 MB or with one thread. The copy is always whole: slices the pool
// refuses under a cancel request are copied on the calling thread. Allocates nothing
// beyond the tasks. Calling thread only; must not be called from a task.
void RZ_MT_CopyBytes(void* destination, const void* source, size_t bytes);

// Zeroes `bytes` bytes at destination the same way (slices on the task pool, one memset
// below 2 MB or with one thread; always whole). Nothing for a null destination.
void RZ_MT_ClearBytes(void* destination, size_t bytes);
