// Selective painter catalogue and parameter records: which masks exist and are offered,
// the settings groups the records name, their defaults, relative values and storage.
#include "model/sepamaskdescription.h"
#include "model/sepaparam.h"

#include "sepatestsupport.h"
#include "tests/shared/stdoutcapture.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

using D = CSePa_MaskDescription;

// For each mask type the row gives the slot count, the enabled count and how many "Mask not
// enabled" lines sNumEnabled prints. One line is printed per refused slot, so enabled plus
// refusals equals the slot count in every row: 9 + 5 = 14, 4 + 0 = 4, 0 + 16 = 16, 0 + 1 = 1 and 0
// + 0 = 0.
TEST(SePaCatalogue, TypesSlotsAndEnabledMasks)
{
    const struct {
        D::EType type;
        int nslots, lists, enabled, refusals;
    } rows[] = {{D::TYPE_STANDARD, 14, 9, 9, 5}, {D::TYPE_COMPOSITE, 4, 4, 4, 0}, {D::TYPE_TEXTURE, 16, 0, 0, 16},
                {D::TYPE_3D, 1, 0, 0, 1}, {D::TYPE_INVALID, 0, 0, 0, 0}};
    for (const auto& r : rows)
    {
        // A fresh capture per row is opened before sNumEnabled runs, so each count holds only the
        // lines that type printed.
        testshared::StdoutCapture out;
        EXPECT_EQ(D::sNumEnabled(r.type), r.enabled) << r.type;
        const std::string log = out.text().toStdString();
        int lines = 0;
        // Searching again from p + 1 moves past the current hit, so each printed refusal is
        // counted once.
        for (std::size_t p = log.find("Mask not enabled"); p != std::string::npos; p = log.find("Mask not enabled", p + 1))
            ++lines;
        EXPECT_EQ(lines, r.refusals) << r.type;
        EXPECT_EQ(D::sMaxSubTypes(r.type), r.nslots);
    }
    // Slot 12 of the standard type is red eyes, and the index maps back to 12. Index 4 is past the
    // four composite slots and gives SUBTYPE_NONE, composite 3 sits at index 2, and texture slot 0
    // is not enabled, so it also gives none.
    EXPECT_EQ(D::sSubType(D::TYPE_STANDARD, 12), D::SUBTYPE_REDEYES);
    EXPECT_EQ(D::sSubTypeIdx(D::TYPE_STANDARD, D::SUBTYPE_REDEYES), 12u);
    EXPECT_EQ(D::sSubType(D::TYPE_COMPOSITE, 4), D::SUBTYPE_NONE);
    EXPECT_EQ(D::sSubTypeIdx(D::TYPE_COMPOSITE, D::SUBTYPE_COMPOSITE_3), 2u);
    EXPECT_EQ(D::sSubType(D::TYPE_TEXTURE, 0), D::SUBTYPE_NONE);

    testshared::StdoutCapture out;
    // Building a description for disabled standard slot 5 logs the refusal and leaves an invalid
    // description.
    const D five(D::TYPE_STANDARD, 5u);
    EXPECT_NE(out.text().toStdString().find("Mask not enabled: 0 / 5"), std::string::npos);
    EXPECT_FALSE(five.IsValid());
    EXPECT_FALSE(D(D::TYPE_TEXTURE, 0u).IsValid());
    EXPECT_FALSE(D(D::TYPE_3D, 0u).IsValid());
    EXPECT_TRUE(D(D::TYPE_STANDARD, 11u).IsValid());
    EXPECT_EQ(D(D::TYPE_COMPOSITE, 3u).SubTypeIdx(), 3u);
    // A refused description compares equal to the default-constructed one, so the refusal falls
    // back to the default description.
    EXPECT_EQ(D(), five);
    EXPECT_NE(D(D::TYPE_STANDARD, 2u), D(D::TYPE_STANDARD, 1u));
}

TEST(SePaRecords, GroupsDefaultsAndRelativeValues)
{
    // GroupName joins prefix, type name and a two-digit zero-padded index with underscores, so 7
    // becomes "07". With an index of -1 cast to unsigned, the number and its underscore are
    // dropped, as for 3D.
    EXPECT_EQ(SSePa_MaskBufferParam(SSePa_ParamBase::PB_MASK_STANDARD, 7).GroupName("Mask", "Standard"),
              QStringLiteral("Mask_Standard_07"));
    EXPECT_EQ(SSePa_MaskParam(SSePa_ParamBase::PB_TYPE_3D, static_cast<unsigned>(-1)).GroupName("Type", "3D"),
              QStringLiteral("Type_3D"));

    SSePa_MaskParam p(SSePa_ParamBase::PB_TYPE_TEXTURE, 0);
    EXPECT_FLOAT_EQ(p.TXT_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(p.TXT_Specularity(), 1.0f);
    // The texture image structure is stored as 0.2 relative, but its accessor reads 0.4; the other
    // accessors read 1.0 at their defaults.
    EXPECT_FLOAT_EQ(p.fTXT_ImageStructureRel, 0.2f);
    EXPECT_FLOAT_EQ(p.TXT_ImageStructure(), 0.4f);
    EXPECT_FLOAT_EQ(p.COM_Zoom(), 1.0f);
    EXPECT_FLOAT_EQ(p.COM_Luminance(), 1.0f);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
    p.fTXT_ContrastRel = 1.5f;  // stays, reads the maximum
    EXPECT_FLOAT_EQ(p.TXT_Contrast(), 1.0f);

    SSePa_MaskParam q = p;
    q.strCOM_ImagePath = "other.jpg";
    q.iTXT_TextureIdx = 7;
    // AreParamModified ignores the image path and the texture index, but a different texture
    // quality counts as a change.
    EXPECT_FALSE(p.AreParamModified(q));
    q.iTXT_TextureQuality = 2;
    EXPECT_TRUE(p.AreParamModified(q));

    SSePa_PaintParamDefaults defaults;
    defaults.SetBrushSizeRel(50.0f);
    defaults.SetToleranceRel(50.5f);
    // SetBrushSizeRel takes a percent and stores percent / 99 - 0.01, so 50 gives 0.50505 - 0.01 =
    // 0.49505. SetToleranceRel stores percent / 100, so 50.5 gives 0.505.
    EXPECT_NEAR(defaults.m_fBrushSizeRel, 0.49505f, 1e-5f);
    EXPECT_FLOAT_EQ(defaults.m_fToleranceRel, 0.505f);

    const struct {
        float init;
        int max;
    } inits[] = {{0.0005f, 2}, {1.0f, 1024}, {2.0f, 1024}};
    // The largest brush depends on the value given to Init: 0.0005 allows only 2, while 1.0 and
    // 2.0 both allow 1024. A relative size of 0 always reads the smallest brush, 2.
    for (const auto& i : inits)
    {
        // A new record per case makes each Init start from an uninitialised record.
        CSePa_PaintParam paint(SSePa_ParamBase::PB_PAINTPARAM_STANDARD, 0, defaults);
        paint.Init(i.init);
        paint.SetBrushSizeRel(1.0f);
        EXPECT_EQ(paint.GetBrushSize(), i.max) << i.init;
        paint.SetBrushSizeRel(0.0f);
        EXPECT_EQ(paint.GetBrushSize(), 2) << i.init;
    }
    CSePa_PaintParam paint(SSePa_ParamBase::PB_PAINTPARAM_STANDARD, 0, defaults);
    paint.Init(1.0f);
    paint.SetBrushSizeRel(0.5f);
    paint.SetRayCastEnabled(true);
    const CSePa_PaintParam::SParam s = paint.GetParam();
    // Relative 0.5 on the 2..1024 range gives 2 + 0.5 × 1022 = 513, and the fraction is 513 / 1024
    // = 0.500977.
    EXPECT_EQ(s.iBrushSize, 513);
    EXPECT_NEAR(s.fBrushFraction, 0.500977f, 1e-6f);
    EXPECT_EQ(s.iBrushType, 1);
    EXPECT_EQ(s.iPickMode, 1);
    // The tolerance is the 0.505 taken from the defaults the record was built with.
    EXPECT_FLOAT_EQ(s.fTolerance, 0.505f);
}

TEST(SePaRecords, StorageOfRecordsAndTheVersionOneConversion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("records.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        SSePa_MaskParam composite(SSePa_ParamBase::PB_TYPE_COMPOSITE, 2);
        composite.strCOM_ImagePath = "/pictures/sky.jpg";
        composite.bCOM_Tiling = true;
        composite.iCOM_OriginalWidth = 640;
        composite.fCOM_ZoomRel = 0.75f;
        composite.Save(s);
        SSePa_MaskBufferParam mask(SSePa_ParamBase::PB_MASK_STANDARD, 3);
        mask.bOccupied = true;
        mask.fIntensityRel = 0.25f;
        mask.iLayerFX = 4;
        mask.Save(s);
        // The texture and 3D records are stored as specified, though no such mask is offered.
        SSePa_MaskParam texture(SSePa_ParamBase::PB_TYPE_TEXTURE, 3);
        texture.iTXT_TextureIdx = 5;
        texture.iTXT_TextureQuality = 2;
        texture.fTXT_ScaleRel = 0.3f;
        texture.fTXT_ColorSourceRel = 0.9f;
        texture.Save(s);
        SSePa_MaskBufferParam depth(SSePa_ParamBase::PB_MASK_3D, 0);
        depth.bOccupied = true;
        depth.Save(s);
        CSePa_PaintParam never(SSePa_ParamBase::PB_PAINTPARAM_3D, 0, SSePa_PaintParamDefaults());
        never.Save(s);  // not initialised: no group
        // A version-1 record keeps bActive and the intensity in its Type group.
        s.setValue("Mask_Composite_01/bOccupied", true);
        s.setValue("Type_Composite_01/bActive", true);
        s.setValue("Type_Composite_01/fIntensityRel", 0.25f);
    }
    QSettings s(path, QSettings::IniFormat);
    EXPECT_FALSE(s.childGroups().contains("PaintParam_3D_00"));
    EXPECT_EQ(s.value("Type_Composite_02/fCOM_ZoomRel").typeId(), QMetaType::Float);
    QPair<int, int> v2(2, 0);
    SSePa_MaskParam composite(SSePa_ParamBase::PB_TYPE_COMPOSITE, 2);
    composite.Load(s, v2);
    EXPECT_EQ(composite.strCOM_ImagePath, QStringLiteral("/pictures/sky.jpg"));
    EXPECT_TRUE(composite.bCOM_Tiling);
    EXPECT_EQ(composite.iCOM_OriginalWidth, 640);
    EXPECT_FLOAT_EQ(composite.fCOM_ZoomRel, 0.75f);
    SSePa_MaskBufferParam mask(SSePa_ParamBase::PB_MASK_STANDARD, 3);
    mask.Load(s, v2);
    EXPECT_TRUE(mask.bOccupied);
    EXPECT_FLOAT_EQ(mask.fIntensityRel, 0.25f);
    EXPECT_EQ(mask.iLayerFX, 4);

    SSePa_MaskParam texture(SSePa_ParamBase::PB_TYPE_TEXTURE, 3);
    texture.Load(s, v2);
    EXPECT_EQ(texture.iTXT_TextureIdx, 5);
    EXPECT_EQ(texture.iTXT_TextureQuality, 2);
    EXPECT_FLOAT_EQ(texture.fTXT_ScaleRel, 0.3f);
    EXPECT_FLOAT_EQ(texture.fTXT_ColorSourceRel, 0.9f);
    EXPECT_FALSE(s.contains("Type_Texture_03/strCOM_ImagePath"));
    SSePa_MaskBufferParam depth(SSePa_ParamBase::PB_MASK_3D, 0);
    depth.Load(s, v2);
    EXPECT_TRUE(depth.bOccupied);
    EXPECT_TRUE(s.childGroups().contains("Mask_3D_00"));

    QPair<int, int> v1(1, 0);
    SSePa_MaskBufferParam old(SSePa_ParamBase::PB_MASK_COMPOSITE, 1);
    old.Load(s, v1);
    EXPECT_TRUE(old.bOccupied);
    EXPECT_TRUE(old.bActive);
    EXPECT_FLOAT_EQ(old.fIntensityRel, 0.25f);
    EXPECT_TRUE(s.group().isEmpty());
    SSePa_MaskBufferParam asV2(SSePa_ParamBase::PB_MASK_COMPOSITE, 1);
    asV2.Load(s, v2);
    EXPECT_FALSE(asV2.bActive);
}

}  // namespace
