// Scene overlay and structure kernels: frame border, Mandelbrot picture, rain and stars,
// and the tasks the other overlay drivers start.
//
// Every overlay driver of this family fills the one overlay record (RZ_overlayV) and
// hands it to its tasks through RZ_overlayTaskParams; like every driver record it is an
// unguarded static, so only one overlay driver runs at a time (the launcher serialises
// kernel calls). Pictures are RGB16 (6 bytes per pixel); the drivers refuse other pixel
// sizes with -2. The drivers' own declarations are in RZ_kernels.h.
#pragma once

#include <cstdint>

#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"

// The overlay record: the frame's layer record (layer = the third picture: drawn picture,
// star or moon picture; base = the untouched picture of a layer pass) plus the slots of
// the overlay drivers. Each driver fills the slots it names; the rest start cleared.
struct RZ_OverlayV : RZ_FrameLayerV {
    // frame border
    float colour[3] = {0, 0, 0};  // frame colour, Mandelbrot colour (each + 0.001)
    float corner = 0;             // corner exponent k of the frame (0.1 .. 0.35)
    float border = 0;             // frame width b (0.001 .. 0.321)
    // Mandelbrot picture
    int iterations = 0;           // iteration limit 16 .. 10000
    float zoom = 1;               // 1 .. 100
    float colouroffset = 0;       // 0 .. 2
    float centre[2] = {0, 0};     // frame centre (Mandelbrot: complex plane; stars: horizon)
    // rain streaks
    float slant = 0;              // columns per row
    int first = 0, end = 0;       // streak indices of the batch [first, end)
    int active = 0;               // value of RZ_itemp_table that marks a streak as drawn
    uint16_t* canvas = nullptr;   // picture drawn into in place: rain streaks, moon glow
    // stars
    float exponent = 1;           // exponent of the sky table
    float sky[3] = {0, 0, 0};     // sky colour 0..1
    // moon
    float moonradius = 0;         // glow radius in pixels
    float light[3] = {0, 0, 0};   // light vector
    float phase = 0.5f;           // stored phase 0..1
    float glow = 0;               // glow strength
    float intensity = 0;          // moon intensity 0..1
    int panorama = 0;             // columns wrap (asked by the glow task once per row)
    // texture overlays (motifs, flags, film frames, structures)
    const void* texture = nullptr;  // texels of the tasks: 8-bit RGB, Stone 16-bit RGB
    int texwidth = 0, texheight = 0;
    float strength = 0;           // motif/flag/frame strength, vignette strength,
                                  // projection exposure, double-exposure mix amount
    float repeat = 1;             // texture repeats
    float relief = 0;             // shading relief
    float displacement = 0;       // displacement in pixels
    float tablevalue = 0;         // value of the Pre1 table task (puzzle relief p2,
                                  // vignette curvature exponent)
    float depthoffset = 0;        // projection perspective offset
    float mirror = 0;             // projection mirror switch (mirrored above 0.5)
    float contrast = 0;           // double exposure
    float saturation = 0;         // double exposure saturation shift
    float texpos[2] = {0, 0};     // texture position (vignette, double, light) or offset (stone)
    // lens glow, lens flare, rainbow (centre: light position or arc centre; colour: tint)
    float size = 0;               // glow and flare size
    float shape = 0;              // shape value (the drawing tasks turn it into an exponent)
    float rays = 0;               // ray count (the glow's may be fractional)
    float raystrength = 0;        // ray strength
    float radius = 0;             // rainbow radius
    float inner = 0;              // rainbow inner edge w0
    float arcstart = 0;           // rainbow arc start a0
    float arcend = 0;             // rainbow arc end value a1
    // polar light (colour: curtain colour; intensity: brightness factor 25 x "Intensität")
    float steps = 0;              // step count A along the line
    float freq[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};  // sine frequencies f1 .. f9
    float wobble = 0;             // e = 0.7 x "Fluktuation"
    float curtain = 0;            // curtain height factor hv
    float line[4] = {0, 0, 0, 0}; // line end points in pixels x1, y1, x2, y2
    // lightning: the add-glow factor k and the float light picture (3 floats per pixel)
    float glowfactor = 0;
    const float* lightpicture = nullptr;
    // light and tone structures
    float hueshift = 0;           // hue shift in turns
    float satshift = 0;           // saturation shift -1..1
    // strength: light strength s; exponent: power curve e (glow, firework) or spot
    // gradation g; layer: the light picture; texture: the light's 16-bit RGB texture;
    // colour: the spot colour
    // light[0..1]: light direction of puzzle, wave and metal; colour: paper colour
    // tone structure, light leaks and light frames (texture: the turned texture copy;
    // canvas: the light picture the placement writes; texpos: the tone window position)
    float shadows = 0, highlights = 0;  // tone pulls toward 0.5 of shadows and highlights
    float window = 1;                   // tone window: fraction of the texture spread over the picture
    int place[4] = {0, 0, 0, 0};        // light texture rectangle left, right, top, bottom
};

extern RZ_OverlayV RZ_overlayV;
extern TaskFuncParams RZ_overlayTaskParams;

// Reads the common head of the overlay record from a driver's arguments (RZ_FrameInitRecord)
// and clears the family's slots. Returns false, filling nothing, when a picture or the
// record is missing or a pixel size is not 6 bytes: the driver returns -2.
bool RZ_OverlayInit(unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                    RZ_Params* params);

// Start of a driver that draws into a scratch copy: RZ_OverlayInit, then whether there is
// anything to do. Returns 1 to go on; RZ_OK (0) when the picture has no pixels or the run
// is already cancelled (the driver returns 0 at once); RZ_ERR_NOBUFFER for bad arguments.
int RZ_OverlayBegin(unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                    RZ_Params* params);

// ---------------------------------------------------------------------------------------
// Tasks of this half (a TaskFuncParams by value; rows or table entries [yfrom, yto))
// ---------------------------------------------------------------------------------------

// Frame border corner profile: RZ_temp_table[i] = powf(i / 65535, corner).
void RZ_TaskPre1_calcPixelBorder(TaskFuncParams tp);

// Rain: draws the streaks first..end-1 of the batch (tables filled by the driver) into
// the canvas in place; ignores the row range. One task per batch, run alone.
void RZ_Task_calcPixelRain(TaskFuncParams tp);

// Layer tasks of rain, snow and dust: the frame's layer task (base = untouched picture,
// layer = drawn picture, into the destination; blend type, opacity and the geometry row
// the driver prepared: 5, 4 and 7).
void RZ_TaskLayer_calcPixelRain(TaskFuncParams tp);
void RZ_TaskLayer_calcPixelSnow(TaskFuncParams tp);
void RZ_TaskLayer_calcPixelDust(TaskFuncParams tp);

// Dust: draws the parts of all particles that fall into the task's rows into the dust
// driver's target picture (its own record; rows [yfrom, yto)).
void RZ_Task_calcPixelDust(TaskFuncParams tp);

// Stamps the stars of density (0..1, stars while j < density^2 x 10000) and size factor
// ("Größe" x previewscalingfactor) into the W x H RGB16 star picture (each channel the
// larger of old and new), wrapping at all four edges; seeds the global generator with
// 305419896 and draws its numbers on the calling thread. Returns the number stamped.
int RZ_OverlayStampStars(uint16_t* stars, int W, int H, float density, float size);

// Star sky table: RZ_temp2_table[i] = powf(i / 65535, exponent).
void RZ_TaskPre1_calcPixelStars(TaskFuncParams tp);

// Moon: the glow into the moon picture (canvas slot; the task's rows are offsets from the
// moon's centre row) and the two blends of the moon picture over the source.
void RZ_Task_calcPixelMoonGlow(TaskFuncParams tp);
void RZ_Task_calcPixelMoon(TaskFuncParams tp);
void RZ_Task_calcPixelMoonReduced(TaskFuncParams tp);
// Moon disc: the lit side of the textured, phase-shaded disc of radius moonradius into the
// moon picture (canvas; rows are offsets from the centre row, columns wrap once with the
// record's panorama flag).
void RZ_Task_calcPixelMoonBase(TaskFuncParams tp);

// Texture overlays: the texture of a family's "Typ" row, slot base + int(n x p0 + 0.05)
// (single precision, truncated: p0 = 1 gives base + n).
int RZ_OverlayTextureSlot(int base, int n, float p0);

// Pre1 tables of the texture overlays (x = i / 65535): puzzle shading RZ_temp_table[i] =
// 1.2 x x^(4 x tablevalue); vignette curvature RZ_temp_table[i] = x^tablevalue; double
// exposure mask RZ_temp2_table[i] = the six-point curve of row 5 at x.
void RZ_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelStructureVignette(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelStructureDouble(TaskFuncParams tp);

// Stone's working texture: the tw x th 8-bit RGB texels widened to 16 bits (value x 256)
// into copy16, then turned by angle x 180 degrees about the centre with wrap-around into
// rotated (RZ_UI_RotateBuffer). Returns the rotation's result: 0, or -1 when its working
// picture cannot be had (rotated is then unchanged).
int RZ_OverlayStoneTexture(const uint8_t* texels, int tw, int th, float angle,
                           uint16_t* copy16, uint16_t* rotated);

// Lens glow and flare blend tasks: the frame's layer task (base = untouched picture, layer =
// drawn picture; geometry row 8). Rainbow table: RZ_temp2_table[i] = powf(i / 65535, 0.85).
void RZ_Task_blendPixelLensGlow(TaskFuncParams tp);
void RZ_Task_blendPixelLensFlare(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelRegenbogen(TaskFuncParams tp);

// Polar light: the curtain strips of the whole line, added into the rows [yfrom, yto) of
// the destination (every task walks the line); the layer task is the frame's (geometry row 7).
void RZ_Task_calcPixelPolarLight(TaskFuncParams tp);
void RZ_TaskLayer_calcPixelPolarLight(TaskFuncParams tp);

// Number of RZ_calcFlash calls in progress (the lightning driver sets it to 0 first).
extern int flashes;

// Number of RZ_calcFlash calls of the running bolt (the lightning driver sets it to 0
// first). Once it reaches RZ_FLASH_MAX_CALLS no further branch starts: with a large
// branch chance every branch forks again and again, and the bolt would never finish.
extern int flashcalls;
#define RZ_FLASH_MAX_CALLS 10000

// Lightning: a random walk from (x, y) in direction (dx, dy) that stamps soft discs of
// radius D (times the geometry weight of row 9 at the pixel) and strength from the energy E
// (falling by dE per step; the trunk, trunk 1, fades in over its first 5 %) in colour
// (r, g, b) into the W x H float light picture, and forks by chance b0 (growing by db per
// step) into branches drawn by nested calls, at most 300 calls deep and RZ_FLASH_MAX_CALLS
// calls in all (counted in flashcalls). Coordinates,
// direction and jitter J are in units of sqrt(previewscalingfactor) pixels; nothing is
// drawn when previewscalingfactor is not above 0, E is below 0.001 or D not above 0. Draws
// its random numbers from the global generator: driver thread only.
void RZ_calcFlash(float* light, int trunk, int width, int height, RZ_Params* params, float J,
                  float D, float E, float dE, float b0, float db, float x, float y, float dx,
                  float dy, float r, float g, float b);

// Lightning tasks: destination = min(1, source + glowfactor x light picture) per channel
// (source and destination may be one picture); layer task: RZ_calcLayerMethodOpacity of the
// source and the layer picture by layer type and opacity, without geometry weight.
void RZ_TaskAddGlow_calcPixelFlash(TaskFuncParams tp);
void RZ_TaskLayer_calcPixelFlash(TaskFuncParams tp);

// Hue and saturation shift of a colour (channels 0..1): HSV with the chroma floored at
// 0.001, S + satShift held to 0.001..1, hue turned by hueShift turns (wrapped once each
// way); with satShift above 0 and mixBack the result is mixed back toward c by c's mean.
// Pure.
RZ_float3 RZ_OverlayShiftColour(RZ_float3 c, float hueShift, float satShift, bool mixBack = true);

// The six-point curve of parameter row `row` (point k = p[row][2k], p[row][2k + 1]) into
// RZ_temp2_table for the task's entries.
void RZ_OverlayMaskCurve(TaskFuncParams tp, int row);

// Light structures. Pre1 tasks (entries [yfrom, yto), x = i / 65535): light the mask curve
// of row 5; glow the mask curve of row 7 and RZ_temp_table[i] = x^exponent; firework
// RZ_temp_table[i] = x^exponent; spot RZ_itemp_table[i] = int(x^exponent x 65535).
void RZ_TaskPre1_calcPixelStructureLight(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelStructureGlow(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelStructureFirework(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelStructureSpot(TaskFuncParams tp);

// Row tasks (full: blended by layer type, opacity and geometry row; reduced: written
// directly). Light adds the shifted texture by the mask curve; glow (masked) and firework
// brighten by the shifted light picture through the power curve; spot adds the light
// picture tinted by the colour. A pixel that gets no light keeps its value exactly in the
// reduced task. Each task reads a pixel before writing it: source and destination may be
// one picture.
void RZ_Task_calcPixelStructureLight(TaskFuncParams tp);
void RZ_Task_calcPixelStructureLightReduced(TaskFuncParams tp);
void RZ_Task_calcPixelStructureGlow(TaskFuncParams tp);
void RZ_Task_calcPixelStructureGlowReduced(TaskFuncParams tp);
void RZ_Task_calcPixelStructureFirework(TaskFuncParams tp);
void RZ_Task_calcPixelStructureFireworkReduced(TaskFuncParams tp);
void RZ_Task_calcPixelStructureSpot(TaskFuncParams tp);
void RZ_Task_calcPixelStructureSpotReduced(TaskFuncParams tp);

// ---------------------------------------------------------------------------------------
// Drawing tasks of the frame border and the Mandelbrot set (RZ_borderfractal.cpp), the star
// blend (RZ_nightsky.cpp), lens glow, lens flare and rainbow (RZ_lenslight.cpp)
// ---------------------------------------------------------------------------------------

void RZ_Task_calcPixelBorder(TaskFuncParams tp);
void RZ_Task_calcPixelBorderReduced(TaskFuncParams tp);
void RZ_Task_calcPixelMandelbrot(TaskFuncParams tp);
void RZ_Task_calcPixelMandelbrotReduced(TaskFuncParams tp);
void RZ_Task_calcPixelStars(TaskFuncParams tp);
void RZ_Task_calcPixelStarsReduced(TaskFuncParams tp);
void RZ_Task_calcPixelLensGlow(TaskFuncParams tp);
void RZ_Task_calcPixelLensFlare(TaskFuncParams tp);
void RZ_Task_calcPixelRegenbogen(TaskFuncParams tp);
void RZ_Task_calcPixelRegenbogenReduced(TaskFuncParams tp);
// Row tasks of the fifteen texture overlays (full and reduced; rows [yfrom, yto) of the
// scratch picture in the record's destination), defined in RZ_texturetasks.cpp.
#define RZ_OVERLAY_TEXTURE_TASKS(X) \
    X(HWMotiv) X(Motiv) X(Flags) X(StructureFilmframe) X(StructurePuzzle) X(StructureWave) \
    X(StructureMetal) X(StructurePaper) X(StructureCrack) X(StructureLinen) \
    X(StructureCloth) X(StructureVignette) X(StructureProjection) X(StructureStone) \
    X(StructureDouble)
#define RZ_OVERLAY_DECLARE_TASKS(name) \
    void RZ_Task_calcPixel##name(TaskFuncParams tp); \
    void RZ_Task_calcPixel##name##Reduced(TaskFuncParams tp);
RZ_OVERLAY_TEXTURE_TASKS(RZ_OVERLAY_DECLARE_TASKS)
#undef RZ_OVERLAY_DECLARE_TASKS

// ---------------------------------------------------------------------------------------
// Tone structure, light leaks ("Belichtungsfehler") and light frames ("Lichtrahmen")
// ---------------------------------------------------------------------------------------

// Pre1 tables: tone the mask curve of row 7 into RZ_temp2_table; light leak and light frame
// the same curve and RZ_temp_table[i] = (i / 65535)^exponent (the glow table).
void RZ_TaskPre1_calcPixelStructureTone(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelFaultExposure(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelLightBorder(TaskFuncParams tp);

// Tone row tasks: the turned texture (texture, texwidth x texheight, 16-bit RGB) sampled in
// a window of `window` of its size about texpos, shifted by hue and saturation, takes the
// picture pixel's luminance at strength `strength`; the mix is pulled toward 0.5 by
// `shadows` and `highlights` and weighed by the mask curve. Reduced writes the result
// clamped to 0..1; full blends it by layer type, opacity and geometry. Each pixel is read
// before it is written: source and destination may be one picture.
void RZ_Task_calcPixelStructureTone(TaskFuncParams tp);
void RZ_Task_calcPixelStructureToneReduced(TaskFuncParams tp);

// Light leak and light frame row tasks: the masked glow row tasks over the light picture
// in the record's layer slot (a black light pixel keeps the picture pixel).
void RZ_Task_calcPixelFaultExposure(TaskFuncParams tp);
void RZ_Task_calcPixelFaultExposureReduced(TaskFuncParams tp);
void RZ_Task_calcPixelLightBorder(TaskFuncParams tp);
void RZ_Task_calcPixelLightBorderReduced(TaskFuncParams tp);

// Light-leak placement: for the rows [yfrom, yto) and columns [xfrom, xto) of its band,
// each canvas pixel (x, y) whose texture row ty = (y - top) / (bottom - top) x texheight
// lies strictly inside 0 .. texheight - 1 becomes the clamped bilinear sample of the
// texture at ((x - left) x texwidth / (right - left), ty); other pixels are not written.
void RZ_TaskPre2_calcPixelFaultExposure(TaskFuncParams tp);

// Light-frame placement on the calling thread: clears the W x H canvas to black, then
// writes the sample of every pixel inside the rectangle whose texture column and row both
// lie strictly inside the texture.
void RZ_OverlayPlaceLightFrame(const RZ_OverlayV& v);
// Bubbles (RZ_bubbles.cpp)
// ---------------------------------------------------------------------------------------

// Layer tasks of the soap and air bubbles: the frame's layer task (base = untouched
// picture, layer = picture with the bubbles; geometry row 6).
void RZ_TaskLayer_calcPixelSoapBubbles(TaskFuncParams tp);
void RZ_TaskLayer_calcPixelAirBubbles(TaskFuncParams tp);

// Bubble tea over the whole W x H RGB16 picture on the calling thread: cells of cellWidth x
// cellHeight (at least 1) row after row; per cell the mean colour m and a dome of radius
// (m.r + m.g + m.b + 0.5) x 0.3333 x radiusFactor about the cell centre; a pixel of the dome
// is painted when its height beats the value in depth (W x H floats, cleared by the
// caller), which then holds that height; colour (P x structure + m x (1 - structure)) x
// (c^16 + z) with z the dome height's root and c the light term of the light vector.
// The full routine blends by layer type, opacity and geometry row 4 (a pixel of weight 0
// keeps the source and its depth); the reduced one writes the colour. Channels above 1 are
// written as 65535. Pixels no dome reaches are not written. Progress after every eighth
// cell row. Reads params only for the geometry (may be null in the reduced routine).
void RZ_Task_calcPixelBubble(int layerType, int width, int height, const uint16_t* source,
                             uint16_t* destination, float* depth, float opacity, float structure,
                             float lightX, float lightY, float lightZ, float radiusFactor,
                             int cellWidth, int cellHeight, const RZ_Params* params);
void RZ_Task_calcPixelBubbleReduced(int width, int height, const uint16_t* source,
                                    uint16_t* destination, float* depth, int cellWidth,
                                    float structure, float lightX, float lightY, float lightZ,
                                    float radiusFactor, int cellHeight);
