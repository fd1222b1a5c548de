// The caption of a crop record drawn into a rectangle of any paint device: the crop view
// previews it over the picture (with its background box), the image writer burns it into
// a saved picture (over its own raster, without the box). The output depends only on the
// painter and its device, the rectangle, the record and the background flag, so any
// thread may draw on a device of its own (a QImage; no widget is involved).
#pragma once

#include "kit/helpertypes.h"

class QPainter;
struct SCropData;

// Point size of the caption for a rectangle: min(height, width) / 40, 30 or 20 by the
// record's text size, at least 0.01; 0 for another text size (nothing is drawn).
float CropCaptionPointSize(const SCropData& data, int rectWidth, int rectHeight);

// Draws data's caption in white (source composition, no antialiasing) into rect (right
// and bottom one past the last column and row), horizontally centred, a margin of
// max(rect height / 20, 1) pixels below the top or above the bottom (bIsBottom). With
// withBackground, a non-empty caption and bHasBackground, a (64, 64, 64, 128) box lies
// behind the text. Nothing for an empty rectangle or an unknown text size. The painter's
// state is restored.
void DrawCropCaption(QPainter& painter, const Helper::SRangedRect<int>& rect,
                     const SCropData& data, bool withBackground);

// The caption over the painter's whole device, sized by its smaller side, without the
// background box; nothing on a device narrower or lower than 1 pixel.
void DrawCropCaptionOverDevice(QPainter& painter, const SCropData& data);
