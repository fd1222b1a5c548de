/*
 * Copies shapes between SGeometryData slots and a position picker. Each shape is unpacked into its
 * eight floats, which are passed as one picker geometry set; the bulk forms loop over every slot
 * in order.
 */
#include "gui/painters/geometryhandover.h"

#include "gui/windows/hdrpositionpicker.h"

void WriteGeometrySet(HDRPositionPicker* picker, unsigned slot, const SGeometryData& shape)
{
    if (!picker)
        return;
    float v[kGeometryFloatsPerSlot];
    shape.ToFloats(v);
    // v[0]..v[7] are passed in the order of the 8-float form, with the slot number last.
    picker->SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], slot);
}

void ReadGeometrySet(const HDRPositionPicker* picker, unsigned slot, SGeometryData* shape)
{
    shape->Reset();
    if (!picker)
        return;
    // Any value the picker does not write stays zero before FromFloats applies the read-back rule.
    float v[kGeometryFloatsPerSlot] = {0, 0, 0, 0, 0, 0, 0, 0};
    picker->GetGeometry(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], slot);
    shape->FromFloats(v);
}

void WriteGeometries(HDRPositionPicker* picker, const SGeometryData (&shapes)[kGeometrySlots])
{
    if (!picker)
        return;
    // Resetting first returns everything outside the written sets to its default value.
    picker->ResetToDefaultValues(true);
    for (unsigned slot = 0; slot < unsigned(kGeometrySlots); ++slot)
        WriteGeometrySet(picker, slot, shapes[slot]);
}

void ReadGeometries(const HDRPositionPicker* picker, SGeometryData (&shapes)[kGeometrySlots])
{
    if (!picker)
        return;
    for (unsigned slot = 0; slot < unsigned(kGeometrySlots); ++slot)
        ReadGeometrySet(picker, slot, &shapes[slot]);
}
