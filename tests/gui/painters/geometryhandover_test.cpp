// Shapes handed to and from a position picker in geometry mode: slot 3's new positive shape
// lands at floats 24 to 31, every other value comes from the shapes, and a picker's values
// survive reading and writing back.
#include <QtTest>

#include <vector>

#include "gui/painters/geometryhandover.h"
#include "gui/windows/hdrpositionpicker.h"
#include "test_registry.h"

class GeometryHandoverTest : public QObject
{
    Q_OBJECT

private slots:
    void newShapeInSlotThree()
    {
        HDRPositionPicker picker(HDRPositionPicker::eGEOMETRY, QString(), nullptr);
        SGeometryData shapes[kGeometrySlots];
        shapes[3].SetDefaults(true);
        shapes[5].SetDefaults(false);
        shapes[5].fCenterX = 0.2f;
        WriteGeometries(&picker, shapes);
        std::vector<float> values(kGeometryFloats, -1.0f);
        picker.GetValues(values.data());
        const float expected[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(values[24 + i], expected[i]);
        QCOMPARE(values[40], 2.0f);
        QCOMPARE(values[46], 0.2f);
        // Unused slots are written as zeros: nothing of the defaults stays.
        for (int i : {0, 7, 23, 32, 255})
            QCOMPARE(values[i], 0.0f);

        SGeometryData back[kGeometrySlots];
        back[0].SetDefaults(true);  // replaced by the picker's empty slot 0
        ReadGeometries(&picker, back);
        QVERIFY(!back[0].IsInUse());
        QCOMPARE(back[3].eType, int(SGeometryData::ePOSITIVE));
        QCOMPARE(back[5].eType, int(SGeometryData::eNEGATIVE));
        QCOMPARE(float(back[5].fCenterX), 0.2f);
        // A null picker: nothing written, the read slot empty.
        WriteGeometries(nullptr, shapes);
        SGeometryData one;
        one.SetDefaults(true);
        ReadGeometrySet(nullptr, 3, &one);
        QVERIFY(!one.IsInUse());
    }

    void picksValuesSurviveReadAndWrite()
    {
        HDRPositionPicker picker(HDRPositionPicker::eGEOMETRY, QString(), nullptr);
        for (unsigned set = 0; set < unsigned(kGeometrySlots); ++set) {
            const float t = float(set % 3);
            const float a = float(set) / 40.0f;
            picker.SetGeometry(t, a, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.0f - a, set);
        }
        std::vector<float> before(kGeometryFloats);
        picker.GetValues(before.data());
        SGeometryData shapes[kGeometrySlots];
        ReadGeometries(&picker, shapes);
        WriteGeometries(&picker, shapes);
        std::vector<float> after(kGeometryFloats);
        picker.GetValues(after.data());
        QCOMPARE(after, before);
    }
};

NEVKO_REGISTER_QTEST(GeometryHandoverTest)
#include "geometryhandover_test.moc"
