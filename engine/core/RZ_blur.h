// Box blur family: iterated box averages over single-channel 16-bit, 8-bit and float
// buffers, RGB16 pictures and float RGB pictures.
//
// One pass replaces every sample by the mean of the 2r + 1 samples around it along its
// row, then along its column; several passes of a small radius approximate a Gaussian.
// Integer window sums S are normalised in fixed point as ((S >> 8) * (65536 / (2r + 1))) >> 8
// (arithmetic shifts, so results are truncated and signed sums floored): a constant
// buffer therefore loses a little of its value with every pass.
//
// Buffers are row-major without gaps and owned by the caller; source and destination may
// be the same buffer (blurring in place). The first pass reads the source, every later
// pass reads the destination. Unless a driver says otherwise, edges repeat the first or
// last sample; the NoClip drivers wrap around (left and right columns, top and bottom rows
// are neighbours), for panorama pictures.
//
// Radius of each pass (the "rule" of each driver below):
//   ceiling    nothing for radius <= 0; step = ceil(radius / passes); pass i takes
//              min(step, remaining radius), a pass with share 0 is skipped
//              (7 in 3 passes: 3, 3, 1; 2 in 3 passes: 1, 1, skipped).
//   halfup     as ceiling with step = (radius + 1) / passes (7 in 3: 2, 2, 2; 5 in 2: 3, 2).
//   truncate   every pass uses radius / passes; 0 or less blurs nothing.
// In every rule a pass radius that reaches the width is lowered to width - 1 (never for
// the height: rows beyond the picture repeat the edge row); a pass whose radius is then
// 0 is skipped. A pass count below 1 blurs nothing.
//
// Bytes-per-pixel arguments: callers pass 2, 2 for 16-bit buffers, 1, 1 for 8-bit, 6, 6
// for RGB16, 4, 4 for float and 12, 12 for float RGB. The drivers size their buffers from
// the sample type, so these values are not read.
//
// Threaded drivers (RZ_MT_) split every pass into RZ_idealThreadCount x
// RZ_idealThreadMultiplier row bands and as many column slices on the task pool; the
// result does not depend on the thread count. Every call keeps its task data in its own
// record, so threaded drivers may run on several threads at once on different buffers,
// except the scratch-buffer drivers, which share the engine's scratch buffer (one
// borrower at a time). Single-thread drivers run on the calling thread and share nothing.
//
// Result codes: 0 success (also when nothing had to be blurred), RZ_ERR_NOMEMORY (-1) when
// the temporary buffer is missing or cannot be allocated (the destination is untouched),
// RZ_ERR_NOBUFFER (-2) for a null source or destination, -99 from the RGB16 threaded
// drivers for a width or height of 0 or less. Other drivers do nothing for such sizes.
// A column slice whose column-sum storage cannot be allocated keeps its previous
// destination content; the driver still returns 0.
#pragma once

#include "core/RZ_types.h"

#define RZ_BLUR_ERR_SIZE (-99)

// ---------------------------------------------------------------------------------------
// Threaded drivers
// ---------------------------------------------------------------------------------------

// Unsigned 16-bit, ceiling rule; allocates a width x height temporary for the call.
int RZ_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                            const unsigned short* source,
                                            unsigned short* destination, int srcBpp,
                                            int dstBpp);
// The same with the caller's width x height 16-bit temporary (-1 when null): allocates
// nothing but the column sums, so that a caller with a kept buffer avoids fresh pages.
int RZ_MT_BlurUnsignedShortBufferKernelSizeWithTemp(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination,
                                                    unsigned short* temp);
// Unsigned 16-bit, truncate rule; temp is the caller's width x height 16-bit buffer
// (-1 when null). Allocates nothing but the column sums.
int RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                   int height, const unsigned short* source,
                                                   unsigned short* destination, int srcBpp,
                                                   int dstBpp, unsigned short* temp);
// Unsigned 16-bit, truncate rule; borrows the engine scratch buffer (RZ_UpdateBuffer).
int RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination, int srcBpp,
                                                    int dstBpp);
// Unsigned 16-bit, `cycles` box passes of radius / cycles (lowered to width - 1; nothing
// when 0 or less) in one horizontal and one vertical batch, alternating between the
// buffers and the engine scratch buffer. The horizontal cycles also write into `source`.
// The result lands in `destination` for an odd cycle count and in `source` for an even
// one; callers blur in place so that both are their buffer.
int RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(int radius, int cycles, int width,
                                                           int height, unsigned short* source,
                                                           unsigned short* destination,
                                                           int srcBpp, int dstBpp);
// Signed 16-bit, truncate rule; allocates its temporary.
int RZ_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                          const short* source, short* destination, int srcBpp,
                                          int dstBpp);
// Signed 16-bit, truncate rule, caller's temporary (-1 when null).
int RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc(int radius, int passes, int width, int height,
                                                 const short* source, short* destination,
                                                 int srcBpp, int dstBpp, short* temp);
// 8-bit, ceiling rule; allocates its temporary. A constant 255 with r = 1 gives 170.
int RZ_MT_BlurUnsignedCharBufferKernelSize(int radius, int passes, int width, int height,
                                           const unsigned char* source,
                                           unsigned char* destination, int srcBpp, int dstBpp);
// 8-bit, ceiling rule, caller's temporary (-1 when null).
int RZ_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                  int height, const unsigned char* source,
                                                  unsigned char* destination, int srcBpp,
                                                  int dstBpp, unsigned char* temp);
// RGB16, all three channels, truncate rule; allocates its temporary. With no pass to run
// a separate source is copied into the destination.
int RZ_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                             const unsigned short* source,
                                             unsigned short* destination, int srcBpp,
                                             int dstBpp);
// RGB16 as above with the caller's width x height x 3 temporary (-1 when null).
int RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int radius, int passes, int width,
                                                    int height, const unsigned short* source,
                                                    unsigned short* destination, int srcBpp,
                                                    int dstBpp, unsigned short* temp);
// RGB16, first and third channel only: the second channel of the destination is never
// written. Truncate rule; allocates its temporary; copies like the RGB16 driver.
int RZ_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const unsigned short* source,
                                               unsigned short* destination, int srcBpp,
                                               int dstBpp);
// Float RGB, truncate rule; allocates its temporary. Rows keep raw window sums, columns
// scale by 1 / (2r + 1)^2; no clamping.
int RZ_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height,
                                     const float* source, float* destination, int srcBpp,
                                     int dstBpp);

// ---------------------------------------------------------------------------------------
// Single-thread drivers (calling thread only; allocate an intermediate picture and one
// row of sums, -1 when either allocation fails)
// ---------------------------------------------------------------------------------------

// Unsigned 16-bit, truncate rule, edges repeat.
int RZ_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height,
                                         const unsigned short* source,
                                         unsigned short* destination, int srcBpp, int dstBpp);
// RGB16, truncate rule, edges repeat.
int RZ_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height,
                                          const unsigned short* source,
                                          unsigned short* destination, int srcBpp,
                                          int dstBpp);
// Float RGB, truncate rule; both passes scale by 1 / (2r + 1), results below 0 become 0.
int RZ_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height,
                                  const float* source, float* destination, int srcBpp,
                                  int dstBpp);
// Float, as the float RGB driver.
int RZ_BlurFloatBufferKernelSize(int radius, int passes, int width, int height,
                                 const float* source, float* destination, int srcBpp,
                                 int dstBpp);

// The next four read the radius from params->p[0][0] and the pass count from
// params->p[1][0] (floats). passes = trunc(p[1][0]); fewer than 1 blurs nothing. A null
// record returns RZ_ERR_NOBUFFER.

// Unsigned 16-bit, pass radius trunc(p[0][0] / p[1][0]), edges repeat.
int RZ_BlurUnsignedShortBuffer(int width, int height, const unsigned short* source,
                               unsigned short* destination, int srcBpp, int dstBpp,
                               const RZ_Params* params);
// Signed 16-bit, pass radius trunc(p[0][0] / p[1][0]), edges repeat.
int RZ_BlurSignedShortBuffer(int width, int height, const short* source, short* destination,
                             int srcBpp, int dstBpp, const RZ_Params* params);
// Signed 16-bit, pass radius trunc(p[0][0] / p[1][0]), wraps around.
int RZ_BlurSignedShortBufferNoClip(int width, int height, const short* source,
                                   short* destination, int srcBpp, int dstBpp,
                                   const RZ_Params* params);
// Unsigned 16-bit, halfup rule over radius trunc(p[0][0]) and trunc(p[1][0]) passes,
// wraps around.
int RZ_BlurUnsignedShortBufferNoClip(int width, int height, const unsigned short* source,
                                     unsigned short* destination, int srcBpp, int dstBpp,
                                     const RZ_Params* params);

// ---------------------------------------------------------------------------------------
// Tasks of the threaded drivers. Each reads the driver's record through params.pv; row
// tasks own rows [yfrom, yto), column tasks own slice taskidx (0-based) of taskcount,
// columns [taskidx * W / taskcount, (taskidx + 1) * W / taskcount).
// ---------------------------------------------------------------------------------------

void RZ_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurFloat3BufferKernelSize(TaskFuncParams p);
void RZ_hor_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p);
void RZ_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurFloat3BufferKernelSize(TaskFuncParams p);
void RZ_vert_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p);

// Structure detection: stores the picture size and the four signed 16-bit buffers the
// structure detection blurs (null entries are skipped) in this file's shared record and
// returns the record for TaskFuncParams::pv. One structure detection at a time.
TaskParamsV* RZ_SetBlurStructureDetectionBuffers(int width, int height, short* buffer1,
                                                 short* buffer2, short* buffer3,
                                                 short* buffer4);
// Blurs buffer p.yfrom (1..4; any other value does nothing) of the record in p.pv (the
// shared record when null) in place with p.params as radius and pass source:
// RZ_BlurSignedShortBufferNoClip while panorama mode is on, RZ_BlurSignedShortBuffer
// otherwise.
void RZ_task_blurStructureDetection(TaskFuncParams p);
