// Geometry selections: distance tables, fall-off profiles and per-row set lists, and the
// per-pixel opacity read from them.
//
// Table entries are fixed point with 28 fraction bits: d^e x 2^28 for a normalised
// distance d <= 1 (e the set's shape exponent), or 2^29 outside the set. Every entry the
// passes write lies in 0..2^28 or is 2^29 (non-finite or negative intermediate values
// count as outside), and new tables are zero-filled, so the sum of a column and a row
// entry below 2^28 always indexes the 16384-entry profile in range.
#include "frame/RZ_geometry.h"

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kSets = RZ_MAX_GEOMETRYSETS;
constexpr int kProfileSize = 16384;
constexpr int32_t kInsideLimit = 1 << 28;  // entries below this lie inside the set
constexpr int32_t kOutside = 1 << 29;      // entry of a distance beyond the set

}  // namespace

// Per set: max(width, height) pairs (column entry of column i, row entry of row i).
static int32_t* RZ_geo_table[kSets];
static int64_t RZ_geo_size[kSets];  // pairs held by each table

// Fall-off profile of each set and the (power, shape exponent, intensity) it was built
// from. NaN never compares equal, so the first use of a set builds its profile, and a
// profile whose build did not complete is marked with NaN again.
static float RZ_geo_exponent2[kSets][kProfileSize];
static float RZ_geo_exponent2_par[kSets][3] = {};
static bool RZ_geo_par_initialised = false;
static std::atomic<long long> RZ_geo_profile_builds{0};
static std::atomic<int> RZ_geo_profile_done[kSets];  // entries written by the current build

// Per picture row: up to 32 set numbers touching the row, and their counts.
static int8_t* RZ_geo_lineaddidx = nullptr;
static int8_t* RZ_geo_linesubidx = nullptr;
static int32_t* RZ_geo_lineaddam = nullptr;
static int32_t* RZ_geo_linesubam = nullptr;
static int64_t RZ_geo_lineaddsize = 0;  // rows held by the four row-list arrays

// Picture the tables were last prepared for; the opacity of pixels outside is 0.
static int RZ_geo_width = 0;
static int RZ_geo_height = 0;

// Task record of this file and what the preparation's tasks read.
static TaskFuncParams TaskParams;
static struct {
    int width, height;
    int panorama;
    const float* sets;  // the prepared geometry row
    const RZ_Params* params;
} RZ_geo_v;

static void RZ_geoInitParCache()
{
    if (RZ_geo_par_initialised)
        return;
    for (int s = 0; s < kSets; ++s)
        for (int k = 0; k < 3; ++k)
            RZ_geo_exponent2_par[s][k] = std::numeric_limits<float>::quiet_NaN();
    RZ_geo_par_initialised = true;
}

// Fixed-point entry of a normalised distance d with shape exponent e.
static inline int32_t RZ_geoEntry(float d, float e)
{
    if (!(d >= 0.0f && d <= 1.0f))
        return kOutside;
    const float v = std::pow(d, e) * (float)kInsideLimit;
    if (!(v >= 0.0f && v <= (float)kInsideLimit))
        return kOutside;
    return (int32_t)v;
}

// Profile entries [xfrom, xto) of set pdata1.
static void RZ_TaskGeoProfile(TaskFuncParams tp)
{
    const int s = (int)(intptr_t)tp.pdata1;
    const float* P = RZ_geo_v.sets + 8 * s;
    const float power = P[3];
    const float root = 1.0f / (0.08f * P[4] + 0.92f);
    const float intensity = P[5];
    float* prof = RZ_geo_exponent2[s];
    for (int i = tp.xfrom; i < tp.xto; ++i) {
        const float m = (float)i / (float)(kProfileSize - 1);
        prof[i] = std::pow(1.0f - std::pow(m, root), power) * intensity;
    }
    RZ_geo_profile_done[s].fetch_add(tp.xto - tp.xfrom, std::memory_order_relaxed);
}

// Column entries [xfrom, xto) of set pdata1.
static void RZ_TaskGeoColumns(TaskFuncParams tp)
{
    const int s = (int)(intptr_t)tp.pdata1;
    const float* P = RZ_geo_v.sets + 8 * s;
    const float fx = P[1], e = P[4], cx = P[6];
    const float w = (float)RZ_geo_v.width;
    int32_t* t = RZ_geo_table[s];
    for (int x = tp.xfrom; x < tp.xto; ++x) {
        float dist = std::fabs((float)x - cx);
        if (RZ_geo_v.panorama) {
            dist = std::fmin(dist, std::fabs((float)x - w - cx));
            dist = std::fmin(dist, std::fabs((float)x + w - cx));
        }
        t[2 * (size_t)x] = RZ_geoEntry(dist * fx, e);
    }
}

// Row entries [yfrom, yto) of set pdata1. Rows never wrap.
static void RZ_TaskGeoRows(TaskFuncParams tp)
{
    const int s = (int)(intptr_t)tp.pdata1;
    const float* P = RZ_geo_v.sets + 8 * s;
    const float fy = P[2], e = P[4], cy = P[7];
    int32_t* t = RZ_geo_table[s];
    for (int y = tp.yfrom; y < tp.yto; ++y)
        t[2 * (size_t)y + 1] = RZ_geoEntry(std::fabs((float)y - cy) * fy, e);
}

// Additive and subtractive set lists of rows [yfrom, yto).
static void RZ_TaskGeoRowLists(TaskFuncParams tp)
{
    const RZ_Params* params = RZ_geo_v.params;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y;
        int8_t* add = RZ_geo_lineaddidx + row * kSets;
        int8_t* sub = RZ_geo_linesubidx + row * kSets;
        int na = 0, ns = 0;
        for (int i = 0; i < params->geometry_addam; ++i) {
            const int s = params->geometry_addidx[i];
            if (RZ_geo_table[s][2 * row + 1] < kInsideLimit)
                add[na++] = (int8_t)s;
        }
        for (int i = 0; i < params->geometry_subam; ++i) {
            const int s = params->geometry_subidx[i];
            if (RZ_geo_table[s][2 * row + 1] < kInsideLimit)
                sub[ns++] = (int8_t)s;
        }
        RZ_geo_lineaddam[y] = na;
        RZ_geo_linesubam[y] = ns;
    }
}

static void RZ_geoFreeRowLists()
{
    std::free(RZ_geo_lineaddidx);
    std::free(RZ_geo_linesubidx);
    std::free(RZ_geo_lineaddam);
    std::free(RZ_geo_linesubam);
    RZ_geo_lineaddidx = RZ_geo_linesubidx = nullptr;
    RZ_geo_lineaddam = RZ_geo_linesubam = nullptr;
    RZ_geo_lineaddsize = 0;
}

int RZ_geometryAllocBuffers(int width, int height)
{
    const int64_t w = width > 0 ? width : 0;
    const int64_t h = height > 0 ? height : 0;
    const int64_t n = w > h ? w : h;
    int result = RZ_OK;
    for (int s = 0; s < kSets; ++s) {
        if (RZ_geo_size[s] >= n)
            continue;
        std::free(RZ_geo_table[s]);
        RZ_geo_table[s] = static_cast<int32_t*>(std::calloc((size_t)n, 2 * sizeof(int32_t)));
        RZ_geo_size[s] = RZ_geo_table[s] ? n : 0;
        if (!RZ_geo_table[s])
            result = RZ_ERR_NOMEMORY;
    }
    if (h > RZ_geo_lineaddsize) {
        RZ_geoFreeRowLists();
        RZ_geo_lineaddidx = static_cast<int8_t*>(std::calloc((size_t)h, kSets));
        RZ_geo_linesubidx = static_cast<int8_t*>(std::calloc((size_t)h, kSets));
        RZ_geo_lineaddam = static_cast<int32_t*>(std::calloc((size_t)h, sizeof(int32_t)));
        RZ_geo_linesubam = static_cast<int32_t*>(std::calloc((size_t)h, sizeof(int32_t)));
        if (RZ_geo_lineaddidx && RZ_geo_linesubidx && RZ_geo_lineaddam && RZ_geo_linesubam)
            RZ_geo_lineaddsize = h;
        else {
            RZ_geoFreeRowLists();
            result = RZ_ERR_NOMEMORY;
        }
    }
    return result;
}

void RZ_geometryFreeBuffers()
{
    for (int s = 0; s < kSets; ++s) {
        std::free(RZ_geo_table[s]);
        RZ_geo_table[s] = nullptr;
        RZ_geo_size[s] = 0;
    }
    RZ_geoFreeRowLists();
    RZ_geo_width = RZ_geo_height = 0;
}

long long RZ_geometryProfileBuildCount()
{
    return RZ_geo_profile_builds.load();
}

// Queues one task per band of `count` entries; the band runs over x (columns, profile
// entries) or y (rows).
static void RZ_geoQueueBands(RZ_TaskFunc task, int set, int count, int bands, bool rows)
{
    for (int j = 1; j <= bands; ++j) {
        const int from = RZ_BandEnd(j - 1, bands, count);
        const int to = RZ_BandEnd(j, bands, count);
        if (to <= from)
            continue;
        TaskParams.xfrom = rows ? 0 : from;
        TaskParams.xto = rows ? 0 : to;
        TaskParams.yfrom = rows ? from : 0;
        TaskParams.yto = rows ? to : 0;
        TaskParams.taskidx = j - 1;
        TaskParams.taskcount = bands;
        TaskParams.pdata1 = (void*)(intptr_t)set;
        TaskParams.pdata2 = nullptr;
        TaskParams.params = nullptr;
        TaskParams.pv = nullptr;
        C_AddTask(task, TaskParams);
    }
}

int RZ_calcPrepareGeometry(int width, int height, int row, RZ_Params* params)
{
    RZ_geoInitParCache();
    RZ_geo_width = RZ_geo_height = 0;
    if (!params)
        return RZ_ERR_NOBUFFER;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (row < 0 || row >= RZ_MAX_PARAMETER) {
        params->geometry_needed = 0;
        return RZ_ERR_NOBUFFER;
    }
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;

    float* sets = params->p[row];
    int active = 0;
    for (int s = 0; s < kSets; ++s)
        if (sets[8 * s] != 0.0f)
            ++active;
    params->geometry_needed = active;

    if (RZ_geometryAllocBuffers(width, height) != RZ_OK)
        return RZ_ERR_NOMEMORY;

    const int threads = RZ_UI_GetIdealThreadCount() > 0 ? RZ_UI_GetIdealThreadCount() : 1;
    RZ_geo_v.width = width;
    RZ_geo_v.height = height;
    RZ_geo_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    RZ_geo_v.sets = sets;
    RZ_geo_v.params = params;

    // Lists, in-place transform and the table passes of every active set. The sets'
    // tables are disjoint, so all their passes run together and share one wait.
    bool rebuilt[kSets] = {};
    const float fw = (float)width, fh = (float)height;
    for (int s = 0; s < kSets; ++s) {
        float* P = sets + 8 * s;
        if (P[0] == 0.0f)
            continue;
        if (P[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = s;
        else if (P[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = s;

        P[1] = 1.0f / ((0.999f * P[1] + 0.001f) * fw);
        P[2] = 1.0f / ((0.999f * P[2] + 0.001f) * fh);
        P[3] = (1.0f - P[3]) * 1.999f + 0.001f;
        const float g = 0.999f * P[4] + 0.001f;
        if (g < 0.5f)
            P[4] = 2.0f * g + 1.0f;
        else {
            const float q = (g - 0.5f) * 8.0f;
            P[4] = q * q + 2.0f;
        }
        P[6] = P[6] * fw;
        P[7] = P[7] * fh;

        float* par = RZ_geo_exponent2_par[s];
        if (P[3] != par[0] || P[4] != par[1] || P[5] != par[2]) {
            par[0] = P[3];
            par[1] = P[4];
            par[2] = P[5];
            rebuilt[s] = true;
            RZ_geo_profile_done[s].store(0, std::memory_order_relaxed);
            RZ_geoQueueBands(RZ_TaskGeoProfile, s, kProfileSize, threads, false);
        }
        RZ_geoQueueBands(RZ_TaskGeoColumns, s, width, threads, false);
        RZ_geoQueueBands(RZ_TaskGeoRows, s, height, threads, true);
    }
    C_WaitTasks();

    // A profile build that did not run completely (tasks are not queued while the engine
    // cancel request is set) must not be taken for a valid cache entry.
    for (int s = 0; s < kSets; ++s) {
        if (!rebuilt[s])
            continue;
        if (RZ_geo_profile_done[s].load(std::memory_order_relaxed) == kProfileSize)
            RZ_geo_profile_builds.fetch_add(1);
        else
            RZ_geo_exponent2_par[s][0] = std::numeric_limits<float>::quiet_NaN();
    }

    // Row lists start empty so that rows a cancelled pass never reached list no set.
    if (height > 0) {
        std::memset(RZ_geo_lineaddam, 0, (size_t)height * sizeof(int32_t));
        std::memset(RZ_geo_linesubam, 0, (size_t)height * sizeof(int32_t));
    }
    RZ_geoQueueBands(RZ_TaskGeoRowLists, 0, height, threads, true);
    C_WaitTasks();

    RZ_geo_width = width;
    RZ_geo_height = height;
    return RZ_OK;
}

// Largest profile value of the listed sets that cover column x of row y, or -1.
static inline float RZ_geoCover(const int8_t* list, int count, size_t x, size_t y)
{
    float best = -1.0f;
    for (int i = 0; i < count; ++i) {
        const int s = list[i];
        const int32_t* t = RZ_geo_table[s];
        const int32_t c = t[2 * x];
        if (c < kInsideLimit) {
            const int32_t sum = c + t[2 * y + 1];
            if (sum < kInsideLimit) {
                const float v = RZ_geo_exponent2[s][sum >> 14];
                if (v > best)
                    best = v;
            }
        }
    }
    return best;
}

float RZ_calcGeometryMethodOpacity(int x, int y, int /*width*/, int /*height*/, int /*row*/,
                                   const RZ_Params* params)
{
    if (x < 0 || y < 0 || x >= RZ_geo_width || y >= RZ_geo_height)
        return 0.0f;
    const size_t ux = (size_t)x, uy = (size_t)y;
    float a = RZ_geoCover(RZ_geo_lineaddidx + uy * kSets, RZ_geo_lineaddam[y], ux, uy);
    const float b = RZ_geoCover(RZ_geo_linesubidx + uy * kSets, RZ_geo_linesubam[y], ux, uy);
    if (a < 0.0f)
        a = params->geometry_addam > 0 ? 0.0f : 1.0f;
    const float o = b >= 0.0f ? a - b : a;
    if (!(o >= 0.0025f))  // also a NaN from an out-of-range intensity
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

RZ_float3 RZ_calcGeometryMethod(RZ_float3 base, RZ_float3 effect, int x, int y, int width,
                                int height, int row, const RZ_Params* params)
{
    return RZ_calcGeometryMethodBlend(
        base, effect, RZ_calcGeometryMethodOpacity(x, y, width, height, row, params));
}
