// The shapes of the geometry painter handed to and from the operator's position picker in
// geometry mode: slot i is the picker's geometry set i (its points 4 i .. 4 i + 3), in the
// 8-float form of model/geometryshape.h. GUI thread (the picker is a widget).
#pragma once

#include "model/geometryshape.h"

class HDRPositionPicker;

// Writes one slot's 8-float form into geometry set `slot`; nothing for a null picker.
void WriteGeometrySet(HDRPositionPicker* picker, unsigned slot, const SGeometryData& shape);
// Resets the shape, then reads geometry set `slot` with the read-back rule (type rounded,
// values clamped); a null picker leaves the shape empty.
void ReadGeometrySet(const HDRPositionPicker* picker, unsigned slot, SGeometryData* shape);

// All 32 slots: the picker's values go back to their defaults (with redraw), then every
// set is written, so all 256 values come from the shapes. Nothing for a null picker.
void WriteGeometries(HDRPositionPicker* picker, const SGeometryData (&shapes)[kGeometrySlots]);
// All 32 slots read in slot order; nothing for a null picker.
void ReadGeometries(const HDRPositionPicker* picker, SGeometryData (&shapes)[kGeometrySlots]);
