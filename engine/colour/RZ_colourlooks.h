// Photo-style looks: one-slider styles, each a fixed list of other kernels (its steps) run
// on a scratch picture with settings derived from the look's sliders, then blended with the
// source through the look's combo and geometry rows (RZ_coloursteps.h). The record copy
// of the steps is made once and never refreshed. Each look divides progressdelta by its
// step count and advances progressstart by one share after each step (both stay so after
// the look returns). Windowed steps either prepare their own kernel shape (the first six
// looks) or use the one the launcher prepared for the look's kernel size (Cross's none,
// Lomo, Holga, Orton, Buttercream).
//
// Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a run (also a
// cancelled one: the destination is then untouched), -1 when the scratch picture cannot be
// had, a step kernel is not built yet (logged with its name) or a step fails (nothing
// written), -2 for a missing picture or record; a picture without pixels returns 0 at once.
//
//   RZ_calcPixelStyleLowKey        rows 0 "Intensität", 1 "Details", 2 "Farbe", 3 "Glättung",
//                                  4 combo, 5 geometry; 10 steps.
//   RZ_calcPixelStyleHighKey       as LowKey plus 4 "Bleichen", 5 combo, 6 geometry; 11 steps.
//   RZ_calcPixelStyleDodude        rows 0 "Intensität", 1 "Helligkeit", 2 "Detail", 3 "Farbe",
//                                  4 combo, 5 geometry; 9 steps (bleach, local contrast,
//                                  detail enhancement, sharpening, de-noise).
//   RZ_calcPixelStyleLithPrint     rows 0 "Intensität", 1 "Helligkeit", 2 "Körnung", 3 colour
//                                  "Farbton", 4 combo, 5 geometry; 7 steps (needs ImageBloom).
//   RZ_calcPixelStyleInfrared      rows 0 "Intensität", 1 "Helligkeit", 2 "Körnung", 3 combo,
//                                  4 geometry; 6 steps (needs ImageBloom).
//   RZ_calcPixelStyleIndianSummer  rows 0 "Intensität", 1 "Helligkeit", 2 "Sättigung",
//                                  3 "Körnung", 4 "Leuchten", 5 combo, 6 geometry; the autumn
//                                  colour map (row tasks), then glow (ImageBloom, only when
//                                  "Leuchten" > 0.001) and grain (only when "Körnung" > 0.001).
//   RZ_calcPixelStyleCross         rows 0..2 "Rot", "Grün", "Blau", 3 "Helligkeit",
//                                  4 "Körnung", 5 "Vignette", 6 combo, 7 geometry; 4 steps.
//   RZ_calcPixelStyleLomo          rows 0 "Intensität", 1 "Helligkeit", 2 "Körnung",
//                                  3 position "Zentrum", 4 combo, 5 geometry; 7 steps (needs
//                                  Focus).
//   RZ_calcPixelStyleHolga         as Lomo; 6 steps (needs ChromaticMove and Focus).
//   RZ_calcPixelStyleOrton         rows 0 "Intensität", 1 "Helligkeit", 2 "Körnung", 3 combo,
//                                  4 geometry; 6 steps (needs ImageSmooth, SoftRGBContrast).
//   RZ_calcPixelStyleButtercream   rows 0 "Intensität", 1 "Helligkeit", 2 "Körnung", 3 colour
//                                  "Farbton", 4 combo, 5 geometry; 7 steps.
#pragma once

#include <cstdint>

// The autumn colour map of IndianSummer over the rows first..end-1 of a picture: green and
// yellow-green pixels (hue 50..130 degrees, saturation above 0.1) turn toward red by
// strength x hue x weight x sqrt(1 - V) and take the saturation and value shifts; pixels
// whose blue channel leads, near-black and near-grey pixels are copied; all others pass
// through HSV unchanged. `channels` 16-bit values per pixel in each picture. Pure.
void RZ_AutumnMapRows(const uint16_t* source, int sourceChannels, uint16_t* destination,
                      int destinationChannels, int width, int first, int end, float strength,
                      float saturationShift, float valueShift);
