// Interleaved-column batches of the effect frame: the main pass of the non-local-means
// and deconvolution kernels. The rows are cut into B batches; every task of a batch gets
// the whole row range of the batch and takes every n-th column of it, starting at its own
// index, so the n tasks of a batch read the same rows (they share the cache) and each
// meets the same mix of border and inner columns.
#pragma once

#include "core/RZ_types.h"

// Rows of batch k (0..batches-1) of `height` rows: from = max(0, (int)(height x (k / B)))
// and to = min(height, (int)(height x ((k + 1) / B))), the fractions in single precision;
// the last batch always ends at height. Pure.
void RZ_FrameInterleavedRows(int k, int batches, int height, int* from, int* to);

// Called after the wait that closes batch k (0..batches-1), also for an empty batch;
// endRow is the batch's end row (exclusive). ctx is the pass's context word.
typedef void (*RZ_FrameBatchReport)(void* ctx, int k, int batches, int endRow);

// The pass: for each batch k with a non-empty row range, `tasks` tasks (below 1 counts as
// 1), task j with tp->xfrom = j (first column), tp->xto = width, tp->taskidx = j (also its
// slot in per-task buffers the driver made), tp->taskcount = tasks (the column step) and
// the batch's rows in yfrom..yto; then C_WaitTasks and report(ctx, k, batches, to) when
// report is not null. Every column of every row is given to exactly one task.
// Cancel: with finishBegun false the pass queues nothing more once a task was refused or
// the cancel request is set after a wait, and returns false. With finishBegun true (a pass
// that writes the destination) a begun pass is finished: refused tasks run on the calling
// thread, every batch runs, and the result is false only when the request is set at the
// end (the driver then skips what follows). Nothing queued and false when the request is
// already set at the start. Calling thread only.
bool RZ_FrameInterleavedPass(RZ_TaskFunc task, TaskFuncParams* tp, int width, int height,
                             int batches, int tasks, bool finishBegun,
                             RZ_FrameBatchReport report, void* ctx);

// Report of the HD kernels: C_AddMessage(category, progressstart + progressdelta x
// ((k + 1) / B)) after every batch. ctx is not read.
void RZ_FrameReportBatchFraction(void* ctx, int k, int batches, int endRow);
