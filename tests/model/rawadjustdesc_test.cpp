// The RAW window's catalogue: the three descriptor tables against the record's relative
// defaults, look-ups, position conversion, the group lists and the register of available
// and active content.
#include <gtest/gtest.h>

#include "kit/helpermath.h"
#include "model/rawadjustdesc.h"
#include "modeltestsupport.h"
#include "rawadjusttestsupport.h"

#include <set>
#include <string>
#include <vector>

namespace {

using CM = CRawModuleContentManagement;
using G = CRawModuleGroupData;

// Each test gets a fresh value container, while the activation register is read through static
// members of CM, so the register's state is not owned by this fixture object.
class RawCatalogue : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    CRawModuleValueContainer values;
};

TEST_F(RawCatalogue, TablesCoverEveryValueOnceWithTheRecordsDefaults)
{
    // The tables must hold 77 slider rows, 3 spin box rows and 2 check box rows. The 80 float
    // values are split between the sliders and the spin boxes, and the 2 switches are the check
    // boxes.
    EXPECT_EQ(values.m_Sliders.GetCount(), 77);
    EXPECT_EQ(values.m_SpinBoxes.GetCount(), 3);
    EXPECT_EQ(values.m_CheckBoxes.GetCount(), 2);
    // Multisets count duplicates, so the loop at 44 can tell a value that is missing (count 0)
    // from one that appears in two rows (count 2).
    std::multiset<int> floats, items;
    auto check = [&](const SRawModuleValueFloatDesc& d) {
        floats.insert(d.eValue);
        items.insert(d.eItem);
        // Each row's relative default must match the neutral value for its value index. The
        // streamed value name identifies the failing row.
        EXPECT_NEAR(d.GetDefaultRel(), rawtest::NeutralValue(d.eValue), 1e-6)
            << SRawModuleData::GetValueName(d.Value()).toStdString();
    };
    for (int i = 0; i < 77; ++i)
        check(values.m_Sliders.Get(i));
    for (int i = 0; i < 3; ++i)
        check(values.m_SpinBoxes.Get(i));
    for (int v = 0; v < 80; ++v)
        EXPECT_EQ(floats.count(v), 1u) << v;
    // The first check box defaults on and drives the distortion autofit value. The second defaults
    // off and belongs to the panorama item.
    EXPECT_TRUE(values.m_CheckBoxes.Get(0).GetDefault());
    EXPECT_EQ(values.m_CheckBoxes.Get(0).eValue, SRawModuleData::eDISTORTION_AUTOFIT);
    EXPECT_FALSE(values.m_CheckBoxes.Get(1).GetDefault());
    EXPECT_EQ(values.m_CheckBoxes.Get(1).eItem, G::eITEM_PANORAMA_MODE);
    // The default record equals the neutral record the chain treats as no change.
    const SRawModuleData d = values.DefaultData();
    const RZ_RAWADJUST_DATA n = rawtest::Neutral();
    for (int v = 0; v < 80; ++v)
        EXPECT_NEAR(d.Value(v), n.Value(v), 1e-6) << v;
    EXPECT_TRUE(d.Switch(RZ_RAWSWITCH_DISTORTION_AUTOFIT));
    EXPECT_FALSE(d.Switch(RZ_RAWSWITCH_PANORAMA_MODE));
}

TEST_F(RawCatalogue, LookUpsAndConversions)
{
    // Find looks rows up by item id, not by value index. Item 61 is the rotate slider, whose
    // minimum is -1200.
    const SRawModuleSliderDesc* rotate = values.m_Sliders.Find(61);
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->eValue, SRawModuleData::eDISTORTION_ROTATE);
    EXPECT_EQ(rotate->iMin, -1200);
    const SRawModuleSliderDesc* trapezV = values.m_Sliders.Find(66);
    ASSERT_NE(trapezV, nullptr);
    EXPECT_EQ(trapezV->eValue, SRawModuleData::eDISTORTION_TRAPEZV);
    EXPECT_EQ(trapezV->strLabel, QStringLiteral("Trapez L-R"));
    // The row for item 67 is dereferenced unchecked and only its label is compared. It pairs with
    // item 66 above.
    EXPECT_EQ(values.m_Sliders.Find(67)->strLabel, QStringLiteral("Trapez O-U"));
    // Items without a slider row answer null. Item 4 still appears in group 0's list at 109.
    EXPECT_EQ(values.m_Sliders.Find(1), nullptr);
    EXPECT_EQ(values.m_Sliders.Find(4), nullptr);
    // Asking one row past the last slider (index 77) returns a blank row. Its fields are -1 and
    // its range is zero, so its relative default comes out 0.
    const SRawModuleSliderDesc& none = values.m_Sliders.Get(77);
    EXPECT_EQ(none.eItem, -1);
    EXPECT_EQ(none.iMinImageSize, -1);
    EXPECT_EQ(none.eValue, -1);
    EXPECT_EQ(none.iMax, 0);
    EXPECT_EQ(none.GetDefaultRel(), 0.0f);

    const SRawModuleSliderDesc* quality = values.m_Sliders.Find(G::eITEM_DENOISE_QUALITY);
    EXPECT_FLOAT_EQ(quality->GetDefaultRel(), 2.0f / 9.0f);
    EXPECT_EQ(quality->strTextHigh, QStringLiteral("hoch "));
    // Interpolating the quality range at 0.5 must give 6.
    EXPECT_EQ(Helper::MathLerp(quality->iMin, quality->iMax, 0.5f), 6);
    const SRawModuleSliderDesc* temperature = values.m_Sliders.Find(0);
    // The temperature midpoint of 7750, read as a linear midpoint, together with the 13500-wide
    // span in NeutralValue, puts the range at 1000..14500. That makes the default 1000 + 4700 =
    // 5700 K.
    EXPECT_EQ(Helper::MathLerp(temperature->iMin, temperature->iMax, 0.5f), 7750);
    EXPECT_EQ(temperature->strUnit, QStringLiteral("K"));
    // The noise unit is the single per-mille sign, U+2030.
    EXPECT_EQ(values.m_Sliders.Find(G::eITEM_DENOISE_NOISE)->strUnit, QString(QChar(0x2030)));
    // Clarity needs a series side of at least 500. This is why Activate(300) in the last test
    // turns it off.
    EXPECT_EQ(values.m_Sliders.Find(G::eITEM_DETAIL_CLARITY)->iMinImageSize, 500);
    EXPECT_EQ(values.m_SpinBoxes.Get(0).GetDefaultRel(), 1.0f);
    EXPECT_EQ(values.m_SpinBoxes.Get(1).strStyleSheet,
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }"));
    // Rows with an empty range.
    SRawModuleValueFloatDesc flat({0, -1, SRawModuleData::eFX_FOG}, 5, 5, 5);
    // A row with minimum = maximum = default = 5 yields a relative default of 0 instead of
    // dividing by the zero span.
    EXPECT_EQ(flat.GetDefaultRel(), 0.0f);
}

TEST_F(RawCatalogue, GroupLists)
{
    // The group data prints a line from its destructor. Capturing starts before the inner scope so
    // that line can be checked at 130, after the object is gone.
    testing::internal::CaptureStdout();
    {
        G groups;
        ASSERT_EQ(groups.GetNumGroups(), 10);
        // The lambda renders one group as item ids, with spacers written as "gap" plus their
        // height, so each whole list can be compared as a single string.
        auto text = [&](int g) {
            std::string s;
            for (const G::SItem& e : groups.GetGroup(g))
                s += e.eItem == G::eITEM_SPACER ? "gap" + std::to_string(e.iSpacerHeight) + " "
                                                : std::to_string(e.eItem) + " ";
            return s;
        };
        EXPECT_EQ(text(0), "0 gap15 4 ");
        EXPECT_EQ(text(4), "34 gap5 35 36 37 gap20 38 gap5 39 40 41 ");
        EXPECT_EQ(text(6), "50 51 52 53 54 55 56 57 ");
        EXPECT_EQ(text(7), "gap10 58 gap15 59 gap15 60 62 63 64 65 gap15 66 67 68 69 gap15 70 gap15 71 "
                           "72 gap20 73 ");
        EXPECT_EQ(text(9), "gap15 84 ");
        // No list may contain item 61 or items 1..3. Every non-spacer entry must report, through
        // sGetItemGroup, the group it was found in.
        for (int g = 0; g < 10; ++g)
            for (const G::SItem& e : groups.GetGroup(g)) {
                EXPECT_NE(e.eItem, 61);
                EXPECT_FALSE(e.eItem >= 1 && e.eItem <= 3);
                if (e.eItem != G::eITEM_SPACER)
                    EXPECT_EQ(G::sGetItemGroup(e.eItem), g) << e.eItem;
            }
        // Group index 10 is out of range, so appending to it changes nothing, and the last group
        // (9) reads the same as before.
        groups.AppendItem(10, G::SItem());
        EXPECT_EQ(text(9), "gap15 84 ");
        EXPECT_EQ(G::sGetGroupName(7), QStringLiteral("Verzeichnung"));
        EXPECT_EQ(G::sGetGroupName(10), QStringLiteral("___UNKNOWN___"));
        // Indices on both sides of the 0..9 range give the same placeholder name.
        EXPECT_EQ(G::sGetGroupName(-1), QStringLiteral("___UNKNOWN___"));
        EXPECT_EQ(G::sGetItemGroup(G::eITEM_DISTORTION_ROTATE), 7);
        EXPECT_EQ(G::sGetItemGroup(G::eITEM_WHITEBALANCE_BLUE), 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}

TEST_F(RawCatalogue, ActivationBySeriesSize)
{
    values.SetAllAvailable();
    testing::internal::CaptureStdout();
    // 300 is the minimum side of the series. Every value whose minimum image size is above it is
    // deactivated.
    values.Activate(300);  // a 400 x 300 series
    const std::string lines = testing::internal::GetCapturedStdout();
    const char* inactive[] = {"eDENOISE_BANDING", "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS",
                              "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS"};
    for (int v = 0; v < 80; ++v) {
        const auto e = static_cast<SRawModuleData::EValueFloat>(v);
        bool expectedInactive = false;
        for (const char* n : inactive)
            expectedInactive = expectedInactive || SRawModuleData::GetValueName(e) == QLatin1String(n);
        // Each value must be active unless its name is one of the five listed, and all 80 must
        // stay available.
        EXPECT_EQ(CM::sIsValueActive(e), !expectedInactive) << v;
        EXPECT_TRUE(CM::sIsValueAvailable(e));
    }
    EXPECT_FALSE(CM::sIsItemActive(G::eITEM_DENOISE_BANDING));
    EXPECT_TRUE(CM::sIsItemActive(G::eITEM_DETAIL_MICRODETAIL));
    EXPECT_TRUE(CM::sIsItemActive(G::eITEM_ROTATE_PICKER));
    // The register prints its counts on each activation. Five items and five float values drop
    // out, while the bools and groups stay complete.
    EXPECT_EQ(lines,
              "CRawModuleContentManagement() -> Available items: 85/85\n"
              "CRawModuleContentManagement() -> Active items: 80/85\n"
              "CRawModuleContentManagement() -> Available float-values: 80/80\n"
              "CRawModuleContentManagement() -> Active float-values: 75/80\n"
              "CRawModuleContentManagement() -> Available bool-values: 2/2\n"
              "CRawModuleContentManagement() -> Active bool-values: 2/2\n"
              "CRawModuleContentManagement() -> Available groups: 10/10\n"
              "CRawModuleContentManagement() -> Active groups: 10/10\n");
    // Without a series only the values without a minimum side stay.
    testing::internal::CaptureStdout();
    // With side 0, any value that has a minimum side at all goes inactive. Quality has one (it was
    // active at 300), and hotpixel has none.
    values.Activate(0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(CM::sIsValueActive(SRawModuleData::eDENOISE_QUALITY));
    EXPECT_TRUE(CM::sIsValueActive(SRawModuleData::eDENOISE_HOTPIXEL));
    // Entered once; deactivating keeps the available lists.
    const int active = CM::vACTIVE_ITEMS.size();
    CM::sSetItemActive(G::eITEM_FX_SEPIA);
    values.m_Sliders.Find(G::eITEM_FX_SEPIA)->SetValueActive();
    values.m_Sliders.Find(G::eITEM_FX_SEPIA)->SetValueActive();
    EXPECT_EQ(CM::vACTIVE_ITEMS.size(), active);
    const int floats = CM::vACTIVE_FLOAT_VALUES.size();
    // A spacer row and a custom control row with value -1 have no float value, so activating them
    // must not grow the float list.
    SRawModuleSpacerDesc().SetValueActive();
    SRawModuleCustomControlDesc(G::eITEM_GRID, -1).SetValueActive();
    EXPECT_EQ(CM::vACTIVE_FLOAT_VALUES.size(), floats);
    // Deactivating empties only the active lists, so sepia is still reported as available.
    CM::sDeactivateContent();
    EXPECT_FALSE(CM::sIsValueActive(SRawModuleData::eFX_SEPIA));
    EXPECT_TRUE(CM::sIsValueAvailable(SRawModuleData::eFX_SEPIA));
    // A default-built spacer row carries item id 86.
    EXPECT_EQ(SRawModuleSpacerDesc().eItem, 86);
}

}  // namespace
