// The RAW adjustment record: slot layout, clamping, names, equality and the profile
// validity test.
#include <gtest/gtest.h>

#include "model/rawadjustdata.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

using D = SRawModuleData;

// Slots that differ between two records, as a bit per slot.
std::string ChangedSlots(const RZ_RAWADJUST_DATA& a, const RZ_RAWADJUST_DATA& b)
{
    // Checks SRawModuleData, aliased D, against its raw slot array. ChangedSlots compares two
    // records slot by slot over 4 bytes and lists the differing indices, for example "70 " when
    // only the autofit flag was set; Captured collects stdout so the lines IsValid prints can be
    // compared. Setters must write exactly one slot, clamp floats to 0..1 and ignore unknown
    // enumerators. Equality is split: AreSettingsEqual compares slot values, operator== compares
    // the identity fields. IsValid checks its fields in a fixed order and prints one line for the
    // check that fails.
    std::string s;
    for (int i = 0; i < RZ_RAWADJUST_SLOTS; ++i)
        if (std::memcmp(&a.slot[i], &b.slot[i], 4) != 0)
            s += std::to_string(i) + " ";
    return s;
}

std::string Captured(const std::function<void()>& f)
{
    // gtest's internal capture: everything f writes to stdout between these calls is returned as
    // one string.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

TEST(RawAdjustRecord, ValuesLandInTheirSlotsOnly)
{
    struct Case {
        D::EValueFloat value;
        float v;
        int slot;
    } cases[] = {
        {D::eWHITEBALANCE_TEMPERATURE, 0.3f, 0}, {D::eDISTORTION_SCROLLV, 0.3f, 69},
        {D::eFX_FOG, 0.3f, 71},        {D::eFX_HIGHLIGHTS, 0.3f, 72},
        {D::eFX_GAUSS_BLUR, 0.2f, 75}, {D::eFX_AURA, 0.3f, 76},
        {D::eFX_SEPIA, 0.7f, 73},      {D::eFX_GRAIN, 0.3f, 74},
        {D::eFX_ND_TOP, 0.3f, 77},     {D::eFX_ND_RIGHT, 0.3f, 80},
    };
    // Each case starts from two fresh records, so any extra changed slot shows in the string;
    // eFX_SEPIA at 0.7 gives "73 ".
    for (const Case& c : cases) {
        D a, b;
        b.SetValue(c.value, c.v);
        EXPECT_EQ(ChangedSlots(a, b), std::to_string(c.slot) + " ") << D::GetValueName(c.value).toStdString();
        EXPECT_FLOAT_EQ(b.slot[c.slot].f, c.v);
        EXPECT_FLOAT_EQ(b.GetValue(c.value), c.v);
        // The pointer accessor points at the same slot the setter wrote.
        EXPECT_EQ(b.GetValuePtr(c.value), &b.slot[c.slot].f);
    }
    D a, b;
    b.SetValue(D::eDISTORTION_AUTOFIT, true);
    EXPECT_EQ(ChangedSlots(a, b), "70 ");
    EXPECT_EQ(b.slot[70].i, 1);
    b.SetValue(D::ePANORAMA_MODE, true);
    EXPECT_EQ(b.slot[81].i, 1);
    EXPECT_TRUE(b.GetValue(D::ePANORAMA_MODE));
}

TEST(RawAdjustRecord, ClampsAndToleratesUnknownEnumerators)
{
    D d;
    d.SetValue(D::eEXPOSE_CONTRAST, 1.5f);
    EXPECT_EQ(d.slot[26].f, 1.0f);
    d.SetValue(D::eEXPOSE_CONTRAST, -0.2f);
    EXPECT_EQ(d.slot[26].f, 0.0f);
    d.slot[26].f = 3.0f;  // written behind the accessor's back: clamped on reading
    EXPECT_EQ(d.GetValue(D::eEXPOSE_CONTRAST), 1.0f);

    // An enumerator with no slot: the setter changes nothing, the getter returns 0, the pointer is
    // null and the name falls back to "___UNKNOWN___".
    const auto unknown = static_cast<D::EValueFloat>(80);
    D before = d;
    d.SetValue(unknown, 0.5f);
    EXPECT_EQ(ChangedSlots(before, d), "");
    EXPECT_EQ(d.GetValue(unknown), 0.0f);
    EXPECT_EQ(d.GetValuePtr(unknown), nullptr);
    EXPECT_EQ(D::GetValueName(unknown), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(D::GetValueName(static_cast<D::EValueBool>(2)), QStringLiteral("___UNKNOWN___"));
    EXPECT_FALSE(d.GetValue(static_cast<D::EValueBool>(2)));
    EXPECT_EQ(d.GetValuePtr(static_cast<D::EValueBool>(5)), nullptr);

    EXPECT_EQ(D::GetValueName(D::eWHITEBALANCE_TEMPERATURE), QStringLiteral("eWHITEBALANCE_TEMPERATURE"));
    EXPECT_EQ(D::GetValueName(D::eFX_GAUSS_BLUR), QStringLiteral("eFX_GAUSS_BLUR"));
    EXPECT_EQ(D::GetValueName(D::eFX_ND_RIGHT), QStringLiteral("eFX_ND_RIGHT"));
    EXPECT_EQ(D::GetValueName(D::ePANORAMA_MODE), QStringLiteral("ePANORAMA_MODE"));
}

TEST(RawAdjustRecord, NewAndClearedRecordsHoldZeros)
{
    RZ_RAWADJUST_DATA zero;
    for (int i = 0; i < RZ_RAWADJUST_SLOTS; ++i)
        EXPECT_EQ(zero.slot[i].i, 0);
    D d;
    EXPECT_EQ(ChangedSlots(zero, d), "");
    // A new record's name is null, not just empty; Clr restores that too.
    EXPECT_TRUE(d.strName.isNull());
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
    d.SetValue(D::eCOLOR_LIGHTS, 0.4f);
    d.SetValue(D::ePANORAMA_MODE, true);
    d.strName = QStringLiteral("x");
    d.iType = 1;
    d.iVersionMajor = 3;
    // Clr resets slots, name, type and major version to their defaults.
    d.Clr();
    EXPECT_EQ(ChangedSlots(zero, d), "");
    EXPECT_TRUE(d.strName.isNull());
    EXPECT_EQ(d.iType, 0);
    EXPECT_EQ(d.iVersionMajor, 1);
}

TEST(RawAdjustRecord, SettingsEqualityAndIdentity)
{
    D a, b;
    a.SetValue(D::eCOLOR_SHADOWS, 0.5f);
    b.SetValue(D::eCOLOR_SHADOWS, 0.5f + 1e-6f);
    // 1e-6 apart counts as equal and 1e-5 apart does not, so the comparison tolerance lies between
    // the two.
    EXPECT_TRUE(a.AreSettingsEqual(b));
    b.SetValue(D::eCOLOR_SHADOWS, 0.5f + 1e-5f);
    EXPECT_FALSE(a.AreSettingsEqual(b));
    b = a;
    b.SetValue(D::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(a.AreSettingsEqual(b));

    D named = a;
    named.strName = QStringLiteral("Other");
    // AreSettingsEqual ignores the name while operator== sees it; valued below shows the reverse,
    // a slot change that leaves == true.
    EXPECT_TRUE(a.AreSettingsEqual(named));
    EXPECT_FALSE(a == named);
    D valued = a;
    valued.SetValue(D::eFX_GRAIN, 0.9f);
    EXPECT_TRUE(a == valued);
    // The unary + turns each captureless lambda into a function pointer, so the initializer list
    // has one element type.
    for (auto change : {+[](D& d) { d.iVersionMajor = 2; }, +[](D& d) { d.iVersionMinor = 7; },
                        +[](D& d) { d.strHash = QStringLiteral("h"); }, +[](D& d) { d.iType = 1; }}) {
        D c = a;
        change(c);
        EXPECT_FALSE(a == c);
    }

    D target;
    target.strName = QStringLiteral("T");
    target.strHash = QStringLiteral("H");
    target.iType = 1;
    target.iVersionMinor = 4;
    // CopySettings takes only the slot values; the target keeps its name, hash, type and minor
    // version.
    target.CopySettings(valued);
    EXPECT_TRUE(target.AreSettingsEqual(valued));
    EXPECT_EQ(target.strName, QStringLiteral("T"));
    EXPECT_EQ(target.strHash, QStringLiteral("H"));
    EXPECT_EQ(target.iType, 1);
    EXPECT_EQ(target.iVersionMinor, 4);
}

TEST(RawAdjustRecord, ValidityInItsOrderWithItsLines)
{
    D d;
    d.strName = QStringLiteral("Name");
    d.strHash = QStringLiteral("abc");
    d.iType = 1;
    struct Case {
        std::function<void(D&)> change;
        QString hash;
        int type;
        bool valid;
        std::string line;
    } cases[] = {
        {[](D&) {}, "abc", 1, true, ""},
        {[](D& x) { x.iVersionMinor = 0; x.iVersionMajor = 0; }, "abc", 1, false, "iVersionMajor isn't valid: 0\n"},
        {[](D& x) { x.strName.clear(); }, "abc", 1, false, "strName isn't valid: \n"},
        {[](D& x) { x.strHash.clear(); }, "abc", 1, false, "strName isn't valid: Name\n"},
        {[](D&) {}, "abc", 0, false, "iType isn't valid: 1 - Expected: 0\n"},
        // the type is tested before the hash
        {[](D&) {}, "xyz", 0, false, "iType isn't valid: 1 - Expected: 0\n"},
        {[](D&) {}, "xyz", 1, false, "strHash isn't valid: abc\n"},
        {[](D& x) { x.iVersionMinor = 99; }, "abc", 1, true, ""},
    };
    for (const Case& c : cases) {
        D x = d;
        c.change(x);
        bool valid = false;
        // Each case starts from a copy of d, so the changes do not accumulate from case to case.
        const std::string out = Captured([&] { valid = x.IsValid(c.hash, c.type); });
        EXPECT_EQ(valid, c.valid) << c.line;
        EXPECT_EQ(out, c.line);
    }
}

}  // namespace
