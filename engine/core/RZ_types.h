// Engine limits, calculation modes and the two records every kernel and task receives.
// The layout of RZ_Params is binding: the kernel source declares the same record, so
// field order and widths must not change (checked by the static_asserts below).
#pragma once

#include <cstddef>
#include <cstdint>

#define RZ_MAX_PARAMETER 11
#define RZ_MAX_PARAMETERSETS 256
#define RZ_MAX_GEOMETRYSETS 32
#define RZ_MAX_KERNEL_HEIGHT 500
#define RZ_KERNELSTRIPE_HEIGHT 500

// Values of the calculation-mode setting.
#define RZ_CALCMODE_NONE 0
#define RZ_CALCMODE_CPU 1
#define RZ_CALCMODE_OCL_CPU 2
#define RZ_CALCMODE_OCL_GPU 3

// Result codes of engine functions.
#define RZ_OK 0
#define RZ_ERR_NOMEMORY (-1)
#define RZ_ERR_NOBUFFER (-2)

// Parameter record of every effect kernel. Callers start from an all-zero record,
// fill the operator rows and their own fields; the launcher fills the rest.
struct RZ_Params {
    int loopstep;                    // 1 = every pixel of the window, larger values skip
    float lumr, lumg, lumb;          // luminance weights
    float lummin, lummax;            // black and white point, 0..1
    float previewscalingfactor;      // working picture / full picture, 0..1
    float kernel_exponent;           // superquadric window exponent
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;                // 1: columns wrap at the left and right edges
    int geometry_needed;             // 0, or 1 + index of the last active geometry set
    int geometry_addidx[RZ_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[RZ_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];  // natural cubic spline of the curve row
    float p[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS];
    int16_t lx[2 * RZ_MAX_KERNEL_HEIGHT + 1];  // window half-width of row dy at 500 + dy
    int16_t lx_max;                  // largest lx entry; 501 = window too tall
    int depthmapwidth;
    int depthmapheight;
    uint16_t* depthmap;              // RGB16 depth map, owned by the caller
};

struct TaskParamsV;  // per-source-file driver data of the effect frame

// Value record handed to every task (seven 64-bit words, copied per task).
struct TaskFuncParams {
    int xfrom, xto;          // column range, end excluded
    int yfrom, yto;          // row range, end excluded
    int taskidx, taskcount;  // band index and band count
    void* pdata1;            // free word for the driver
    void* pdata2;            // free word for the driver
    RZ_Params* params;       // record of the running kernel
    TaskParamsV* pv;         // driver data of the calling source file
};

typedef void (*RZ_TaskFunc)(TaskFuncParams);

static_assert(sizeof(RZ_Params) == 13768, "RZ_Params layout is shared with the kernel source");
static_assert(offsetof(RZ_Params, panoramamode) == 56, "RZ_Params layout");
static_assert(offsetof(RZ_Params, geometry_addidx) == 64, "RZ_Params layout");
static_assert(offsetof(RZ_Params, geometry_subam) == 324, "RZ_Params layout");
static_assert(offsetof(RZ_Params, a) == 340, "RZ_Params layout");
static_assert(offsetof(RZ_Params, p) == 480, "RZ_Params layout");
static_assert(offsetof(RZ_Params, lx) == 11744, "RZ_Params layout");
static_assert(offsetof(RZ_Params, lx_max) == 13746, "RZ_Params layout");
static_assert(offsetof(RZ_Params, depthmapwidth) == 13748, "RZ_Params layout");
static_assert(offsetof(RZ_Params, depthmap) == 13760, "RZ_Params layout");
static_assert(sizeof(TaskFuncParams) == 56, "TaskFuncParams is seven 64-bit words");
static_assert(offsetof(TaskFuncParams, params) == 40, "TaskFuncParams layout");
