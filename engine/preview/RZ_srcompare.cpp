// The accept-or-discard compare renderer. Each call hands its record to the row tasks in
// pdata1 and waits for them, so nothing of a call outlives it.
#include "preview/RZ_srcompare.h"

#include "RZ_interpol.h"
#include "core/RZ_settings.h"
#include "preview/RZ_display.h"

namespace {

// One of the two pictures as the tasks read it.
struct Picture {
    const unsigned short* pixels;
    int w, h;
    bool original;  // the original picture (its own bilinear sampler)
};

// Nearest pixel of the picture at the relative position (u, v), clamped into it.
inline uint32_t NearestWord(const Picture& p, const unsigned short* row, float u)
{
    int c = (int)((float)p.w * u);
    c = c < 0 ? 0 : (c >= p.w ? p.w - 1 : c);
    const unsigned short* s = row + (size_t)c * 3;
    return RZ_DisplayWordPlain(s[0], s[1], s[2]);
}

inline uint32_t BilinearWord(const Picture& p, float u, float v)
{
    float x = (float)p.w * u - 0.5f;
    float y = (float)p.h * v - 0.5f;
    x = x > 0.0f ? x : 0.0f;
    y = y > 0.0f ? y : 0.0f;
    if (p.original) {
        unsigned short r, g, b;
        RZ_tex2D16intBilinearToUShort(p.w, p.h, p.pixels, &r, &g, &b, x, y);
        return RZ_DisplayWordPlain(r, g, b);
    }
    int r, g, b;
    RZ_ui64_tex2D16intBilinearToInt(p.w, p.h, p.pixels, &r, &g, &b, x, y);
    return RZ_DisplayWordPlain((uint32_t)r, (uint32_t)g, (uint32_t)b);
}

// Columns from .. to - 1 of output row y (relative row v) from picture p, the relative x of
// column x being left + (x - origin) * xstep.
void RenderSpan(const RZ_SRCOMPARE_DATA& d, const Picture& p, uint32_t* out, int from, int to,
                int origin, float xstep, float v)
{
    if (from >= to)
        return;
    if (d.interpolation == 1) {
        for (int x = from; x < to; ++x)
            out[x] = BilinearWord(p, d.left + (float)(x - origin) * xstep, v);
        return;
    }
    int r = (int)((float)p.h * v);
    r = r < 0 ? 0 : (r >= p.h ? p.h - 1 : r);
    const unsigned short* row = p.pixels + (size_t)r * (size_t)p.w * 3;
    for (int x = from; x < to; ++x)
        out[x] = NearestWord(p, row, d.left + (float)(x - origin) * xstep);
}

}  // namespace

void RZ_task_CalcSRCompareViewBitmap(TaskFuncParams tp)
{
    const RZ_SRCOMPARE_DATA& d = *static_cast<const RZ_SRCOMPARE_DATA*>(tp.pdata1);
    if (d.displaymode < 0 || d.displaymode > 3)
        return;
    const float xstep = (d.right - d.left) / (float)d.bitmapwidth;
    const float ystep = (d.bottom - d.top) / (float)d.bitmapheight;
    const Picture original = {d.original, d.originalwidth, d.originalheight, true};
    const Picture processed = {d.processed, d.processedwidth, d.processedheight, false};
    // Modes 1 and 3 put the original picture first; modes 2 and 3 start the second half
    // again at the view's left edge.
    const bool originalFirst = d.displaymode == 1 || d.displaymode == 3;
    const Picture& first = originalFirst ? original : processed;
    const Picture& second = originalFirst ? processed : original;
    const int secondOrigin = d.displaymode >= 2 ? d.split : 0;
    const int w = d.bitmapwidth;
    const int split = d.split < 0 ? 0 : (d.split > w ? w : d.split);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float v = d.top + (float)y * ystep;
        uint32_t* out = d.bitmap + (size_t)y * (size_t)w;
        RenderSpan(d, first, out, 0, split, 0, xstep, v);
        RenderSpan(d, second, out, split, w, secondOrigin, xstep, v);
    }
}

int RZ_UI_CalcSRCompareViewBitmap(const RZ_SRCOMPARE_DATA* data)
{
    if (!data || !data->bitmap || !data->original || !data->processed)
        return -2;
    // A picture without pixels would be read before its buffer.
    if (data->originalwidth < 1 || data->originalheight < 1 || data->processedwidth < 1 ||
        data->processedheight < 1)
        return -2;
    if (data->displaymode < 0 || data->displaymode > 3 || data->bitmapwidth < 1 ||
        data->bitmapheight < 1)
        return 0;
    RZ_RunDisplayBands(RZ_task_CalcSRCompareViewBitmap, const_cast<RZ_SRCOMPARE_DATA*>(data),
                       data->bitmapheight);
    return 0;
}
