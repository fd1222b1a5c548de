// Frames of the depth-map animation: frame i of n is a fresh copy of the current result,
// transformed in place by up to three depth-map kernels (a moving light, a moving camera,
// a rotation or anaglyph), optionally reduced to two colour channels and resized to the
// output size. The web animation and the movie render their frames with it. No widgets;
// the kernels run through the post-processing chain's launcher (tests record them).
#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>

class IPostProcessingLauncher;

namespace nevko {

// The four animation options of the web-animation panel.
struct SDepthAnimationOptions
{
    int camera = 0;    // 1 left-right, 2 up-down, 4 depth (focal length)
    int light = 0;     // 1 left-right, 2 up-down, 4 depth, 8 shadow
    int rotation = 0;  // 1 X, 2 Y, 4 Z, 8 perspective; 0x10 surface, 0x20 block, 0x40 duplicated; 0x80 lit
    int anaglyph = 0;  // 0 none, 1 red-cyan, 2 red-blue, 3 red-green
};

// What a frame reads besides the result: the series' full size and its depth map (three
// 16-bit values per pixel; null with size 0 x 0 when the series has none).
struct SDepthAnimationSource
{
    const unsigned short* result = nullptr;  // w x h RGB16, read only
    int width = 0;
    int height = 0;
    int seriesWidth = 0;
    int seriesHeight = 0;
    uint16_t* depthMap = nullptr;
    int depthMapWidth = 0;
    int depthMapHeight = 0;
};

// Renders frame i (0 <= i < n) into frame (outW x outH RGB16) through work (w x h RGB16,
// the caller's, reused for every frame). margin cuts 3 % of the picture on every side
// before the resize. Kernel results are not looked at (a failing kernel leaves the copy).
// launcher: null runs the chain's launcher (CPostProcessing::Launcher()). GUI thread.
void RenderDepthAnimationFrame(int i, int n, const SDepthAnimationOptions& options,
                               const SDepthAnimationSource& source, unsigned short* work,
                               unsigned short* frame, int outW, int outH, bool margin,
                               IPostProcessingLauncher* launcher = nullptr);

// The web animation's frame size for a w x h result and a width argument (0 or less: the
// result's size, portrait pictures at most 1024 high, others at most 1280 wide).
QSize WebAnimationFrameSize(int w, int h, int width);

// The movie's frame size: the width argument (0 or less: 800) with the result's
// proportions, then fitted into 800 x 600.
QSize MovieFrameSize(int w, int h, int width);

// The movie's canvas: 800 x 600 pixels, 16-bit RGB.
constexpr int kMovieCanvasWidth = 800;
constexpr int kMovieCanvasHeight = 600;

// Clears canvas (kMovieCanvasWidth x kMovieCanvasHeight RGB16) to black and copies the
// frame (outW x outH RGB16, at most the canvas) into its middle, at column
// (800 - outW) / 2 and row (600 - outH) / 2; returns that place.
QPoint PlaceOnMovieCanvas(const unsigned short* frame, int outW, int outH, unsigned short* canvas);

}  // namespace nevko
