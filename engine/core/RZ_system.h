// Engine start-up and release, the lookup tables and built-in pictures built at start-up,
// and the small process services around the engine: memory and disk information, fitting
// a picture size into the engine's limits, the memory probe for parallel picture jobs,
// the millisecond clock and stopwatch, diagnostic counters and test-mode bits.
#pragma once
#include "core/RZ_types.h"

// ---- lookup tables (filled once by RZ_UI_Init, read-only afterwards) -------------------
// Indexed directly by a 16-bit value i (0..65535); built in single precision.
extern float RZ_exp_table[65536];   // exp(-i / 65535)
extern float RZ_sqrt_table[65536];  // sqrt(i / 65535)
extern float RZ_qurt_table[65536];  // fourth root of i / 65535
extern float RZ_log2_table[65536];  // log2(1 + i / 65535); 0.001 where not above 0 (entry 0)
// Indexed by a signed difference v plus 65536 (v -65536..65535): v clamped to -32767..32767.
extern int16_t RZ_brtemp_table[131072];

// ---- built-in pictures (RGB16, 6 bytes per pixel, top row first) ------------------------
#define RZ_PIC_COLORCIRCLE_SIZE 80
#define RZ_PIC_MANDELBROT_SIZE 250
extern unsigned short RZ_pic_colorcicle[RZ_PIC_COLORCIRCLE_SIZE * RZ_PIC_COLORCIRCLE_SIZE * 3];
// The test picture (a Mandelbrot view, RZ_PIC_MANDELBROT_SIZE square): drawn on the task
// pool by the first call, which blocks until it is whole; later calls return it at once.
// Static storage, read-only for callers. Any thread outside a pool task.
const unsigned short* RZ_PicMandelbrot();

// Texture folder given to RZ_UI_Init (zero-terminated, at most 2047 characters).
extern char RZ_texturePath[2048];

// Diagnostic counters (nothing in the engine increments them) and the test-mode word.
extern int64_t c1, c2, c3, c4, c5, c6, c7, c8, c9;
extern int RZ_testmode;

// ---- start-up and release -------------------------------------------------------------
// Brings the engine up; call once on the GUI thread before any other engine call except
// the clock. Stores the texture folder (null counts as empty), sets the thread count
// (values <= 0 become 1), starts the stopwatch, puts every setting to its default (the
// luminance coefficients to 0.3333/0.3334/0.3333), alignment quality level 1, drops the
// geometry sets, empties the texture registry, builds the lookup tables, the stencil
// table, the linear zoom table and the colour circle (the test picture is drawn on first use,
// see RZ_PicMandelbrot). Allocates nothing
// (tables and pictures are static storage); reports nothing.
void RZ_UI_Init(const char* texturePath, int threadCount);

// Frees the engine's memory at exit, in order: scratch buffer, every texture slot,
// geometry buffers, brush cursor picture, create-mask buffer, effect-mask buffers.
// Settings and tables stay. GUI thread, while no engine work runs.
void RZ_UI_Release();

// ---- memory and disk ------------------------------------------------------------------
// Physical memory in MB and the share of it the program may use (0.92 from 64 GiB, 0.85
// from 32 GiB, 0.75 from 16 GiB, 0.65 from 8 GiB, else 0.5; at least 1024 MB). Either
// pointer may be null. When the system cannot tell, 4095 and 2047 stand. Any thread.
void RZ_UI_GetMemoryInformation(float* physicalMB, float* usableMB);

// Total and free space (free includes administrator-reserved blocks) in GiB of the file
// system holding `path`; -1 and -1 when the query fails (missing path, null path).
// Either output may be null. Any thread.
void RZ_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB);

// Fits a picture size into the engine limit of 16383 pixels per side by halving both
// sides (integer division) until both fit. When either side is 250 or more the image
// size mode setting becomes 1 and doubles per halving; smaller pictures leave it alone.
// Null outputs are skipped. GUI thread (writes a setting).
void RZ_UI_CalcImageSize(int width, int height, unsigned* fittedWidth, unsigned* fittedHeight);
void RZ_UI_CalcImageSizeSigned(int width, int height, int* fittedWidth, int* fittedHeight);

// How many picture jobs of width x height x bytesPerPixel bytes fit into memory at once:
// the largest n in 2..32 with n x picture + 65536 bytes not above the available memory,
// else 1; 0 bytes per pixel gives 32. Sizes are 64-bit. On Linux, which over-commits
// allocations, the probe compares against the memory the system reports as available
// (MemAvailable) instead of trying allocations; when that query fails it uses the usable
// memory of RZ_UI_GetMemoryInformation. Allocates nothing; any thread.
int RZ_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);

// ---- clock ----------------------------------------------------------------------------
// Wall clock in milliseconds (seconds x 1000 + microseconds / 1000). Any thread.
double RZ_UI_GetActualTime();
// Milliseconds since `start` (a value of RZ_UI_GetActualTime). Any thread.
double RZ_UI_CalcTimeDifference(double start);
// Starts the engine stopwatch (one process-wide start time: two threads timing at once
// overwrite each other's start).
void RZ_UI_SetTime();
// Milliseconds since the last RZ_UI_SetTime.
double RZ_UI_GetTimeDifference();

// ---- diagnostics ----------------------------------------------------------------------
// Sets c1..c9 to 0 / prints them as "c1:%lld\r\n" .. "c9:%lld\r\n".
void RZ_C1C9_CLEAR();
void RZ_C1C9_PRINT();

// Sets bit `bit` (0..31) of the test-mode word; other values are ignored.
void RZ_UI_SetTestMode(int bit);
// Replaces the whole test-mode word.
void RZ_UI_SetTestModeAbsolut(int word);
// The test-mode word masked with 1 << bit (the bit's value, not 1); 0 for bits outside 0..31.
int RZ_UI_GetTestMode(int bit);
