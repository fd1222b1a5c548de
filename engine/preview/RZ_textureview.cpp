// Texture thumbnail view.
#include "preview/RZ_textureview.h"

#include "RZ_interpol.h"
#include "core/RZ_memory.h"
#include "frame/RZ_maskdetail.h"
#include "preview/RZ_viewcommon.h"

#include <cstddef>
#include <cstdint>

namespace {

// Record of one draw on the driver's stack, read by every band through pdata1. width is the
// thumbnail's row pitch in words, and area is the fitted picture area in thumbnail coordinates.
struct TextureViewJob {
    RZ_ViewArea area;
    int width;  // thumbnail
    int textureWidth, textureHeight, type;
    bool eightBit;
    const void* texture;
    uint32_t* thumbnail;
};

// Nearest texture pixel on the 16-bit scale.
inline void RZ_textureNearest(const TextureViewJob& job, float x, float y, int* r, int* g, int* b)
{
    if (job.eightBit)
        RZ_tex2D8intToInt(job.textureWidth, job.textureHeight,
                          static_cast<const unsigned char*>(job.texture), r, g, b, x, y);
    else
        RZ_tex2D16intToInt(job.textureWidth, job.textureHeight,
                           static_cast<const unsigned short*>(job.texture), r, g, b, x, y);
}

// Grey of the magenta checker board at thumbnail column c and row r.
inline int RZ_textureChecker(int c, int r)
{
    // col is bit 3 of the column and low means row mod 16 is in 0..7; exactly one of them gives
    // 0x2F, so (0, 0) is 0x2F and (8, 0) is 0x4F.
    const bool col = (c & 8) != 0, low = (r & 15) <= 7;
    return (col && !low) || (!col && low) ? 0x2f : 0x4f;
}

}  // namespace

static void RZ_task_previewTextureView(TaskFuncParams tp)
{
    const TextureViewJob& job = *static_cast<const TextureViewJob*>(tp.pdata1);
    const RZ_ViewArea& a = job.area;
    // Dividing by the area size plus one: a 49-column area over a 100-pixel texture gives fx 2, so
    // the area's last column reads x 96.
    const float fx = (float)job.textureWidth / (float)(a.Width() + 1);
    const float fy = (float)job.textureHeight / (float)(a.Height() + 1);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float y = (float)(i - a.top) * fy;
        // i is an absolute thumbnail row, since the bands run from area.top; only the sampling
        // position y is relative to the area.
        uint32_t* row = job.thumbnail + (size_t)i * (size_t)job.width;
        for (int j = a.left; j < a.right; ++j) {
            const float x = (float)(j - a.left) * fx;
            int r, g, b;
            switch (job.type) {
            case 0:
                g = job.eightBit
                        ? RZ_tex2D8intBilinearGreenToInt(job.textureWidth, job.textureHeight,
                              static_cast<const unsigned char*>(job.texture), x, y)
                        : RZ_tex2D16intBilinearGreenToInt(job.textureWidth, job.textureHeight,
                              static_cast<const unsigned short*>(job.texture), x, y);
                g >>= 8;
                row[j] = RZ_ViewWord8(g, g, g);
                break;
            case 1:
                RZ_textureNearest(job, x, y, &r, &g, &b);
                if (r > 65279 && b > 65279 && g == 0) {
                    const int k = RZ_textureChecker(j, i);
                    row[j] = RZ_ViewWord8(k, k, k);
                } else {
                    row[j] = RZ_ViewWord8(r >> 8, g >> 8, b >> 8);
                }
                break;
            case 2:
                RZ_textureNearest(job, x, y, &r, &g, &b);
                // Maps 0..65535 onto 63..191: 32767 >> 9 = 63 and 98302 >> 9 = 191.
                row[j] = RZ_ViewWord8((r + 32767) >> 9, (g + 32767) >> 9, (b + 32767) >> 9);
                break;
            case 3:
                RZ_textureNearest(job, x, y, &r, &g, &b);
                // (r + g) >> 9 is the high byte of their mean, at most 131070 >> 9 = 255.
                g = (r + g) >> 9;
                row[j] = RZ_ViewWord8(g, g, g);
                break;
            default:
                // Ends the whole band at once; the driver starts bands only for types 0..3.
                return;
            }
        }
    }
}

int RZ_UI_previewTextureView(int width, int height, unsigned int* thumbnail, int slot)
{
    const void* texture = RZ_UI_GetTexturePointer(slot);
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    // Returns before any write, so the thumbnail keeps its previous content.
    if (!thumbnail || !texture || width <= 0 || height <= 0 || tw <= 0 || th <= 0)
        return 0;
    TextureViewJob job;
    job.area = RZ_ViewFitArea(width, height, tw, th);
    job.width = width;
    job.textureWidth = tw;
    job.textureHeight = th;
    job.type = RZ_UI_GetTextureTyp(slot);
    job.eightBit = RZ_UI_GetTextureItemsize(slot) == 3;
    job.texture = texture;
    job.thumbnail = thumbnail;
    // The margins are filled before the bands run, so an unknown type or an empty area still gets
    // them.
    RZ_ViewFillOutside(thumbnail, width, height, job.area, RZ_ViewBackground());
    if (job.type >= 0 && job.type <= 3 && job.area.Width() > 0)
        RZ_ViewRunBands(RZ_task_previewTextureView, &job, job.area.top, job.area.bottom);
    return 1;
}
