// Texture thumbnails of the texture picker and the selective painter: one slot of the
// engine's texture registry fitted into a thumbnail and drawn by the texture's type.
//
// The driver keeps its values in a record on its own stack (pdata1 of its tasks) and
// waits for its tasks; it reads the registry slot (the caller must not change that slot
// meanwhile) and no other engine state besides the interface background colour.
#pragma once

// Draws texture `slot` into the packed width x height thumbnail (words 0xFFRRGGBB),
// fitted in whole pixels and centred (f = (int)(height x texture width / texture height);
// a thumbnail narrower than f is filled across its width, else down its height), the rest
// in the interface background colour. A thumbnail pixel at offset (v, u) in the dw x dh
// area samples the texture at (v tw / (dw + 1), u th / (dh + 1)). Slots of 3 bytes per
// pixel hold 8-bit RGB (scaled to 16 bits), any other size 16-bit RGB. By type:
//   0: bilinear green channel, shown as the grey of its high byte;
//   1: nearest pixel by its high bytes; pure magenta (red and blue above 65279, green 0)
//      shows an 8 x 8 checker board of 0x2F2F2F and 0x4F4F4F;
//   2: nearest pixel, each channel (c + 32767) >> 9;
//   3: nearest pixel, grey (red + green) >> 9;
//   other types leave the picture area as it was.
// Rows in RZ_idealThreadCount bands; same words for any thread count.
// Returns 1 after drawing; 0 without drawing for a null thumbnail, a size not above 0 or
// a slot without pixels (empty or outside the registry).
int RZ_UI_previewTextureView(int width, int height, unsigned int* thumbnail, int slot);
