// texgen: draws the program's system textures procedurally and writes them as TIFF files
// under their base names ("2d_paper01.tif" for the catalogue's "2d_paper01.dat"), at the
// catalogue's exact sizes. Deterministic: the same file always gets the same pixels.
//
// Content follows the catalogue row's type code, as the kernels and the thumbnail view read
// it: 0 grey (red = green = blue), 1 colour with pure magenta (65535, 0, 65535) as
// transparent, 2 relief around middle grey, 3 two grey maps in red and green. Rows whose
// slot stays 16-bit are written as 16-bit TIFF, rows converted to 8-bit as 8-bit TIFF; both
// deflate-compressed.
//
// Usage: texgen <folder> (--all | --ungated) [file.dat ...] [--threads N]
//   --all      every catalogue file
//   --ungated  the rows every start loads (grain, 3D brushes, 3D bokeh)
//   file.dat   further catalogue files by name
#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/colour/RZ_colourhsv.h"
#include "model/texturecatalogue_rows.h"

namespace {

constexpr float kPi = 3.14159265f;

struct SJob {
    const STextureRow* row;
    int index;
    std::string name;  // with ".dat"
};

// ---- deterministic noise ---------------------------------------------------------------

uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

uint32_t Hash3(int x, int y, uint32_t seed)
{
    return Hash(uint32_t(x) * 0x9E3779B1U ^ Hash(uint32_t(y) * 0x85EBCA77U ^ seed));
}

float Rand01(int x, int y, uint32_t seed) { return float(Hash3(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }

float Smooth(float t) { return t * t * (3.f - 2.f * t); }

// Value noise over a lattice of `cells` x `cells` that wraps, so the texture tiles.
float PeriodicNoise(float u, float v, int cells, uint32_t seed)
{
    const float x = u * cells, y = v * cells;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = Smooth(x - x0), fy = Smooth(y - y0);
    auto at = [&](int i, int j) {
        return Rand01(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

// Fractal sum of octaves, 0..1.
float Fbm(float u, float v, int cells, int octaves, uint32_t seed)
{
    float sum = 0.f, amplitude = 0.5f, norm = 0.f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * PeriodicNoise(u, v, cells << octave, seed + 977U * octave);
        norm += amplitude;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

// Distances to the nearest and second-nearest of jittered points on a wrapping grid.
void Voronoi(float u, float v, int cells, uint32_t seed, float* f1, float* f2)
{
    const float x = u * cells, y = v * cells;
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    float d1 = 1e9f, d2 = 1e9f;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            const int wx = ((gx % cells) + cells) % cells, wy = ((gy % cells) + cells) % cells;
            const float px = gx + Rand01(wx, wy, seed), py = gy + Rand01(wx, wy, seed + 1);
            const float d = std::hypot(px - x, py - y);
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    *f1 = d1;
    *f2 = d2;
}

float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

// ---- one pixel of a family ----------------------------------------------------------------
//
// Each family gives a value 0..1 (`value`), a coverage 0..1 (`cover`: below 0.5 the pixel is
// transparent in colour textures), a hue 0..1 and a second value for two-grey textures.

struct SSample {
    float value = 0.f;
    float cover = 1.f;
    float hue = 0.f;
    float second = 0.f;
};

struct SContext {
    int width, height, index;
    uint32_t seed;
    float variant;  // 0..1, differs per file of a row
};

SSample Grain(const SContext& c, int x, int y, float u, float v)
{
    const float amount = 0.15f + 0.35f * c.variant;
    const float fine = Rand01(x, y, c.seed) - 0.5f;
    const float clump = Fbm(u, v, 8, 2, c.seed + 5) - 0.5f;
    SSample s;
    s.value = Clamp01(0.5f + amount * (fine + 0.6f * clump));
    s.second = Clamp01(0.5f + amount * (Rand01(x, y, c.seed + 3) - 0.5f));
    s.cover = Rand01(x, y, c.seed + 9) < 0.04f + 0.1f * c.variant ? 1.f : 0.f;  // flakes
    s.hue = 0.6f;
    return s;
}

SSample Paper(const SContext& c, int, int, float u, float v)
{
    const float blotch = Fbm(u, v, 4, 4, c.seed);
    const float fibre = PeriodicNoise(u * 1.f, v * 0.125f + u * 0.02f, 96, c.seed + 7);
    SSample s;
    s.value = Clamp01(0.55f + 0.35f * (blotch - 0.5f) + 0.18f * (fibre - 0.5f));
    s.second = Clamp01(blotch);
    s.cover = blotch > 0.35f ? 1.f : 0.f;
    s.hue = 0.08f + 0.5f * c.variant;
    return s;
}

SSample Weave(const SContext& c, int x, int y, float u, float v)
{
    const float threads = 24.f + 16.f * c.index;
    const float wu = std::sin(2.f * kPi * u * threads), wv = std::sin(2.f * kPi * v * threads);
    const bool over = (int(u * threads) + int(v * threads)) & 1;
    const float thread = over ? 0.5f + 0.5f * std::fabs(wv) : 0.5f + 0.5f * std::fabs(wu);
    SSample s;
    s.value = Clamp01(0.25f + 0.6f * thread + 0.15f * (Rand01(x, y, c.seed) - 0.5f));
    s.second = Clamp01(0.5f + 0.5f * wu * wv);
    return s;
}

SSample Cracks(const SContext& c, int, int, float u, float v)
{
    float f1, f2;
    const int cells = 4 + 3 * c.index;
    const float du = 0.03f * (Fbm(u, v, 6, 2, c.seed + 3) - 0.5f);
    Voronoi(u + du, v - du, cells, c.seed, &f1, &f2);
    const float edge = Clamp01((f2 - f1) * 6.f);
    SSample s;
    s.value = Clamp01(0.15f + 0.8f * Smooth(edge));
    s.second = f1;
    return s;
}

SSample Strokes(const SContext& c, int x, int y, float u, float v)
{
    // One mark across the tile, turned per file, with bristle lines along it.
    const float angle = kPi * c.variant;
    const float du = u - 0.5f, dv = v - 0.5f;
    const float along = du * std::cos(angle) + dv * std::sin(angle);
    const float across = -du * std::sin(angle) + dv * std::cos(angle);
    const float body = Clamp01(1.f - std::pow(std::fabs(along) / 0.45f, 4.f)) *
                       Clamp01(1.f - std::pow(std::fabs(across) / 0.2f, 2.f));
    const float bristle = PeriodicNoise(0.5f + across, 0.5f + along * 0.05f, 48, c.seed);
    SSample s;
    s.value = Clamp01(body * (0.55f + 0.45f * bristle));
    s.cover = s.value > 0.08f ? 1.f : 0.f;
    s.hue = c.variant;
    s.second = body;
    (void)x;
    (void)y;
    return s;
}

// Tile sheets (6 x 6 cells) for the theme mosaics, single shapes for motifs and flags.
SSample Motifs(const SContext& c, int, int, float u, float v)
{
    const bool sheet = c.width == 384 && c.height == 384;
    const int cellsPerSide = sheet ? 6 : 1;
    const int cx = std::min(int(u * cellsPerSide), cellsPerSide - 1);
    const int cy = std::min(int(v * cellsPerSide), cellsPerSide - 1);
    const float lu = u * cellsPerSide - cx - 0.5f, lv = v * cellsPerSide - cy - 0.5f;
    const uint32_t cellSeed = Hash3(cx, cy, c.seed);
    const int shape = int(cellSeed % 4);
    const float r = std::hypot(lu, lv);
    const float a = std::atan2(lv, lu);
    float inside = 0.f;
    switch (shape) {
    case 0: inside = r < 0.38f ? 1.f : 0.f; break;                                            // disc
    case 1: inside = r < 0.22f + 0.16f * std::fabs(std::cos(2.5f * a)) ? 1.f : 0.f; break;    // star
    case 2: inside = std::max(std::fabs(lu), std::fabs(lv)) < 0.34f ? 1.f : 0.f; break;       // square
    default: inside = std::fabs(lv) < 0.42f && std::fabs(lu) < 0.46f ? 1.f : 0.f; break;      // flag
    }
    SSample s;
    const float stripes = shape == 3 ? float(int((lv + 0.5f) * 3.f)) / 3.f : 0.f;
    s.hue = std::fmod(float(cellSeed % 1000) / 1000.f + stripes, 1.f);
    s.value = Clamp01(0.55f + 0.4f * (0.5f - r) + 0.1f * (Fbm(u, v, 16, 2, c.seed) - 0.5f));
    s.cover = sheet ? 1.f : inside;
    s.second = inside;
    return s;
}

SSample Frames(const SContext& c, int, int, float u, float v)
{
    const float edge = std::min(std::min(u, 1.f - u), std::min(v, 1.f - v));
    const float width = 0.04f + 0.08f * c.variant;
    const float radial = std::hypot(u - 0.5f, v - 0.5f) / 0.7071f;
    const bool vignette = c.width == 320;
    const float rough = 0.02f * (Fbm(u, v, 8, 3, c.seed) - 0.5f);
    SSample s;
    if (vignette) {
        s.value = Clamp01(1.f - std::pow(radial, 1.5f + 2.f * c.variant));
        s.cover = 1.f;
    } else {
        const float frame = Clamp01((width - edge + rough) * 40.f);
        s.value = Clamp01(0.2f + 0.6f * Fbm(u, v, 12, 3, c.seed));
        s.cover = frame > 0.5f ? 1.f : 0.f;
    }
    s.hue = c.variant;
    s.second = radial;
    return s;
}

SSample Glows(const SContext& c, int, int, float u, float v)
{
    // A soft centre with rays; fireworks and light leaks move the centre per file.
    const float cx = 0.5f + 0.25f * (Rand01(c.index, 1, c.seed) - 0.5f);
    const float cy = 0.5f + 0.25f * (Rand01(c.index, 2, c.seed) - 0.5f);
    const float du = u - cx, dv = v - cy;
    const float r = std::hypot(du, dv);
    const float a = std::atan2(dv, du);
    const float rays = 0.5f + 0.5f * std::cos(a * float(6 + 2 * (c.index % 5)));
    const float glow = std::exp(-r * r / (0.02f + 0.05f * c.variant));
    SSample s;
    s.value = Clamp01(glow * (0.7f + 0.3f * rays) + 0.15f * std::exp(-r * 6.f) * rays);
    s.cover = 1.f;
    s.hue = 0.05f + 0.9f * c.variant;
    s.second = glow;
    return s;
}

SSample Height(const SContext& c, int, int, float u, float v)
{
    SSample s;
    if (c.width == 512 && c.height == 512 && c.seed % 3 == 0) {
        // Cubes: raised squares with bevelled edges.
        const float fu = std::fmod(u * 8.f, 1.f), fv = std::fmod(v * 8.f, 1.f);
        s.value = Clamp01(4.f * std::min(std::min(fu, 1.f - fu), std::min(fv, 1.f - fv)));
    } else {
        const float waves = 0.5f + 0.5f * std::sin(2.f * kPi * (u * (2 + c.index) + 0.3f * Fbm(u, v, 4, 3, c.seed)));
        s.value = Clamp01(0.6f * Fbm(u, v, 6, 5, c.seed) + 0.4f * waves * c.variant + 0.2f * (1.f - c.variant));
    }
    s.second = Fbm(u, v, 3, 3, c.seed + 11);
    s.hue = c.variant;
    return s;
}

// Gentle relief around middle grey: the wave and metal kernels read the texture as slopes
// (8 - 16 x value) and as a brightness around 0.5, so a full-range texture would turn half
// the picture away from the light. Waves for the wave rows, fine streaks for the metals.
SSample Relief(const SContext& c, int, int, float u, float v)
{
    const bool metal = c.width == 512;
    float relief = 0.08f * (Fbm(u, v, 6, 4, c.seed) - 0.5f);
    if (metal)
        relief += 0.06f * (PeriodicNoise(u, v * 0.0625f + 0.1f * u, 128, c.seed + 5) - 0.5f);
    else
        relief += 0.05f * std::sin(2.f * kPi * (u * float(3 + c.index) + 0.3f * Fbm(u, v, 4, 3, c.seed + 9)));
    SSample s;
    s.value = Clamp01(0.5f + relief);
    s.second = s.value;
    s.hue = c.variant;
    return s;
}

SSample Apertures(const SContext& c, int, int, float u, float v)
{
    // Polygonal opening with 5 to 8 blades, a ring for every fourth file.
    const int blades = 5 + c.index % 4;
    const float du = u - 0.5f, dv = v - 0.5f;
    const float r = std::hypot(du, dv) * 2.f;
    const float a = std::atan2(dv, du) + kPi;
    const float sector = 2.f * kPi / blades;
    const float polygon = std::cos(kPi / blades) / std::cos(std::fmod(a, sector) - sector / 2.f);
    const float limit = 0.85f * polygon;
    float inside = Clamp01((limit - r) * 20.f);
    if (c.index % 4 == 3)
        inside *= Clamp01((r - 0.6f * limit) * 20.f);
    SSample s;
    s.value = inside * (0.8f + 0.2f * r);
    s.second = Clamp01(1.f - r);
    s.cover = inside > 0.5f ? 1.f : 0.f;
    s.hue = c.variant;
    return s;
}

// A soap bubble seen from the front: nearly clear film inside, a thin bright rim where the
// film is seen edge-on, one soft window highlight and a faint reflection opposite it. The
// bubble kernels add the texture as light and overlap hundreds of them, so the whole
// texture stays dim apart from the rim and the highlight.
SSample Bubble(const SContext& c, int, int, float u, float v)
{
    const float du = 2.f * u - 1.f, dv = 2.f * v - 1.f;  // -1..1 across the tile
    const float r = std::hypot(du, dv);
    const float rim = 0.9f - 0.02f * float(c.index % 3);       // radius of the film's edge
    const float width = 0.011f + 0.003f * float(c.index % 2);  // rim thickness
    const float edge = (r - rim) / width;
    float light = 0.15f * std::exp(-edge * edge);               // the rim
    if (r < rim)
        light += 0.012f * std::pow(r / rim, 12.f);              // film, brighter toward the rim
    // Window highlight up left (turned a little per file), stretched along the rim.
    const float angle = 1.3f + 0.35f * float(c.index);
    const float hx = std::cos(angle) * 0.62f * rim, hy = -std::sin(angle) * 0.62f * rim;
    const float along = ((du - hx) * -std::sin(angle) - (dv - hy) * std::cos(angle)) / 0.1f;
    const float across = ((du - hx) * std::cos(angle) - (dv - hy) * std::sin(angle)) / 0.045f;
    light += 0.45f * std::exp(-(along * along + across * across));
    // Faint reflection on the opposite side.
    const float o = std::hypot(du + 0.7f * hx, dv + 0.7f * hy) / 0.05f;
    light += 0.1f * std::exp(-o * o);
    SSample s;
    s.value = r > rim + 4.f * width ? 0.f : Clamp01(light);
    s.second = s.value;
    s.hue = c.variant;
    return s;
}

SSample Draw(ETextureFamily family, const SContext& c, int x, int y)
{
    const float u = (x + 0.5f) / c.width, v = (y + 0.5f) / c.height;
    switch (family) {
    case kFamilyGrain: return Grain(c, x, y, u, v);
    case kFamilyPaper: return Paper(c, x, y, u, v);
    case kFamilyWeave: return Weave(c, x, y, u, v);
    case kFamilyCracks: return Cracks(c, x, y, u, v);
    case kFamilyStrokes: return Strokes(c, x, y, u, v);
    case kFamilyMotifs: return Motifs(c, x, y, u, v);
    case kFamilyFrames: return Frames(c, x, y, u, v);
    case kFamilyGlows: return Glows(c, x, y, u, v);
    case kFamilyHeight: return Height(c, x, y, u, v);
    case kFamilyApertures: return Apertures(c, x, y, u, v);
    case kFamilyBubbles: return Bubble(c, x, y, u, v);
    case kFamilyRelief: return Relief(c, x, y, u, v);
    }
    return SSample();
}

// The pixel's 16-bit red, green and blue for the row's type code.
void Encode(int type, const SSample& s, uint16_t out[3])
{
    auto to16 = [](float v) { return uint16_t(Clamp01(v) * 65535.f + 0.5f); };
    switch (type) {
    case 1:
        if (s.cover < 0.5f) {
            out[0] = 65535;  // transparent: pure magenta
            out[1] = 0;
            out[2] = 65535;
        } else {
            float rgb[3] = {0.f, 0.f, 0.f};
            RZ_ColourFromHSV(std::fmod(s.hue, 1.f) * 360.f, 0.7f, 0.15f + 0.85f * s.value, rgb);
            out[0] = to16(rgb[0]);
            out[1] = std::max<uint16_t>(to16(rgb[1]), 257);  // never reads as transparent
            out[2] = to16(rgb[2]);
        }
        break;
    case 2: {
        const uint16_t relief = to16(0.5f + 0.5f * (s.value - 0.5f));
        out[0] = out[1] = out[2] = relief;
        break;
    }
    case 3:
        out[0] = to16(s.value);
        out[1] = to16(s.second);
        out[2] = 0;
        break;
    default:
        out[0] = out[1] = out[2] = to16(s.value);
        break;
    }
}

uint32_t NameSeed(const std::string& name)
{
    uint32_t h = 2166136261U;
    for (char ch : name)
        h = (h ^ uint8_t(ch)) * 16777619U;
    return h;
}

bool Generate(const SJob& job, const std::string& folder)
{
    const STextureRow& row = *job.row;
    const int width = TextureRowWidth(row, job.index), height = TextureRowHeight(row, job.index);
    const SContext context{width, height, job.index, NameSeed(job.name),
                           row.count > 1 ? float(job.index) / float(row.count - 1) : 0.5f};
    const bool eightBit = row.convert != 0;
    FIBITMAP* bitmap = eightBit ? FreeImage_Allocate(width, height, 24) : FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps rows bottom-up: texture row y is scan line height - 1 - y.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint16_t rgb[3];
            Encode(row.type, Draw(row.family, context, x, y), rgb);
            if (eightBit) {
                line[3 * x + FI_RGBA_RED] = BYTE(rgb[0] >> 8);
                line[3 * x + FI_RGBA_GREEN] = BYTE(rgb[1] >> 8);
                line[3 * x + FI_RGBA_BLUE] = BYTE(rgb[2] >> 8);
            } else {
                auto* pixel = reinterpret_cast<FIRGB16*>(line) + x;
                pixel->red = rgb[0];
                pixel->green = rgb[1];
                pixel->blue = rgb[2];
            }
        }
    }
    std::string base = job.name.substr(0, job.name.size() - 4);
    const std::string path = folder + "/" + base + ".tif";
    const std::string temporary = path + ".part";
    bool ok = FreeImage_Save(FIF_TIFF, bitmap, temporary.c_str(), TIFF_ADOBE_DEFLATE) != 0;
    FreeImage_Unload(bitmap);
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

int Usage()
{
    std::fprintf(stderr, "usage: texgen <folder> (--all | --ungated) [file.dat ...] [--threads N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string folder = argv[1];
    bool all = false, ungated = false;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> named;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--all")
            all = true;
        else if (arg == "--ungated")
            ungated = true;
        else if (arg == "--threads" && i + 1 < argc)
            threads = unsigned(std::max(1, std::atoi(argv[++i])));
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            named.push_back(arg);
    }

    std::vector<SJob> jobs;
    for (const STextureRow& row : kSystemTextureRows)
        for (int index = 0; index < row.count; ++index) {
            const std::string name = TextureRowFileName(row, index);
            const bool wanted = all || (ungated && row.gate == kTextureGateNone) ||
                                std::find(named.begin(), named.end(), name) != named.end();
            if (wanted)
                jobs.push_back({&row, index, name});
        }
    for (const std::string& name : named) {
        if (std::none_of(jobs.begin(), jobs.end(), [&](const SJob& job) { return job.name == name; })) {
            std::fprintf(stderr, "texgen: %s is no catalogue file\n", name.c_str());
            return 2;
        }
    }
    // Largest first, so the threads finish together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const SJob& a, const SJob& b) {
        return (long long)TextureRowWidth(*a.row, a.index) * TextureRowHeight(*a.row, a.index) >
               (long long)TextureRowWidth(*b.row, b.index) * TextureRowHeight(*b.row, b.index);
    });

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    FreeImage_Initialise(FALSE);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::min<unsigned>(threads, unsigned(jobs.size())); ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++)
                if (!Generate(jobs[i], folder)) {
                    std::fprintf(stderr, "texgen: cannot write %s\n", jobs[i].name.c_str());
                    ++failed;
                }
        });
    for (std::thread& worker : workers)
        worker.join();
    FreeImage_DeInitialise();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("texgen: %zu textures in %.1f s (%u threads)\n", jobs.size(), seconds, threads);
    return failed ? 1 : 0;
}
