// Geometry shapes: defaults, the 8-float form (slot layout, type codes read back with
// rounding, clamping) and the round trip of a picker's 256 values.
#include "model/geometryshape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Slot 3 starts at float 3 × 8 = 24; floats 23 and 32 keeping their -7 show that ToFloats writes
// exactly eight floats.
TEST(GeometryShape, NewPositiveShapeInSlotThree)
{
    std::vector<float> picker(kGeometryFloats, -7.0f);
    SGeometryData shape;
    shape.SetDefaults(true);
    shape.ToFloats(picker.data() + 3 * kGeometryFloatsPerSlot);
    // A new positive shape writes type code 1, then its radii, sharpness, exponent, intensity and
    // centre.
    const float expected[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(picker[24 + i], expected[i]) << "float " << 24 + i;
    EXPECT_EQ(picker[23], -7.0f);
    EXPECT_EQ(picker[32], -7.0f);
    SGeometryData negative;
    negative.SetDefaults(false);
    float values[8];
    negative.ToFloats(values);
    // A new negative shape writes type code 2 in the first float.
    EXPECT_EQ(values[0], 2.0f);
    // A reset slot writes eight zeros.
    negative.Reset();
    negative.ToFloats(values);
    for (float v : values)
        EXPECT_EQ(v, 0.0f);
}

TEST(GeometryShape, EightFloatsRoundTripInOrder)
{
    // Distinct values in every slot: a float read into the wrong field shows.
    const float in[8] = {2.0f, 0.11f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f};
    SGeometryData shape;
    shape.FromFloats(in);
    // The float code 2.0 reads back as the negative type.
    EXPECT_EQ(shape.eType, SGeometryData::eNEGATIVE);
    EXPECT_EQ(float(shape.fRadiusX), 0.11f);
    EXPECT_EQ(float(shape.fRadiusY), 0.22f);
    EXPECT_EQ(float(shape.fSharpness), 0.33f);
    EXPECT_EQ(float(shape.fExponent), 0.44f);
    EXPECT_EQ(float(shape.fIntensity), 0.55f);
    EXPECT_EQ(float(shape.fCenterX), 0.66f);
    EXPECT_EQ(float(shape.fCenterY), 0.77f);
    float out[8];
    shape.ToFloats(out);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out[i], in[i]) << "float " << i;
}

TEST(GeometryShape, TypeCodesReadWithRounding)
{
    const struct {
        float code;
        int type;
    } cases[] = {{0.4f, 0}, {1.4f, 1}, {1.5f, 2}, {2.4f, 2}, {2.5f, 0}, {3.0f, 0}, {-1.0f, 0}, {0.5f, 1}};
    for (const auto& c : cases) {
        const float in[8] = {c.code, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
        SGeometryData shape;
        shape.FromFloats(in);
        EXPECT_EQ(shape.eType, c.type) << "code " << c.code;
        // IsInUse is true exactly for a non-zero type.
        EXPECT_EQ(shape.IsInUse(), c.type != 0) << "code " << c.code;
    }
}

TEST(GeometryShape, ValuesOutsideTheUnitRangeAreClamped)
{
    // Every float after the type code is held in 0..1: -0.5 and -3 become 0, 1.5, 2 and 7 become
    // 1, -0.01 becomes 0, and 0.25 passes unchanged.
    const float in[8] = {1.0f, -0.5f, 1.5f, 2.0f, -3.0f, 0.25f, 7.0f, -0.01f};
    SGeometryData shape;
    shape.eType = SGeometryData::ePOSITIVE;
    shape.fIntensity = 0.9f;
    shape.FromFloats(in);
    float out[8];
    shape.ToFloats(out);
    const float expected[8] = {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.25f, 1.0f, 0.0f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out[i], expected[i]) << "float " << i;
    // Reading resets first: an unused code leaves nothing of the slot's earlier shape.
    const float unused[8] = {0.0f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    shape.SetDefaults(true);
    shape.FromFloats(unused);
    EXPECT_FALSE(shape.IsInUse());
    // With type 0 the other floats are still read in, so the radius comes out as 0.3.
    EXPECT_EQ(float(shape.fRadiusX), 0.3f);
}

TEST(GeometryShape, PickerValuesSurviveLoadAndWriteBack)
{
    std::vector<float> picker(kGeometryFloats);
    for (int i = 0; i < kGeometryFloats; ++i)
        picker[i] = (i % 8 == 0) ? float((i / 8) % 3) : float((i * 37) % 101) / 100.0f;
    std::vector<float> back(kGeometryFloats, -1.0f);
    for (int slot = 0; slot < kGeometrySlots; ++slot) {
        SGeometryData shape;
        shape.FromFloats(picker.data() + slot * kGeometryFloatsPerSlot);
        shape.ToFloats(back.data() + slot * kGeometryFloatsPerSlot);
    }
    EXPECT_EQ(back, picker);
}

TEST(GeometryShape, DefaultPositionKeepsTheShape)
{
    SGeometryData shape;
    shape.SetDefaults(false);
    shape.fRadiusX = 0.1f;
    shape.fExponent = 0.9f;
    shape.fCenterX = 0.2f;
    shape.fCenterY = 0.8f;
    // SetDefaultPosition moves only the centre to (0.5, 0.5); radius, exponent and type stay as
    // they were.
    shape.SetDefaultPosition();
    EXPECT_EQ(float(shape.fCenterX), 0.5f);
    EXPECT_EQ(float(shape.fCenterY), 0.5f);
    EXPECT_EQ(float(shape.fRadiusX), 0.1f);
    EXPECT_EQ(float(shape.fExponent), 0.9f);
    EXPECT_EQ(shape.eType, SGeometryData::eNEGATIVE);
}

}  // namespace
