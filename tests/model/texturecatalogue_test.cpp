// System texture catalogue: the rows' totals, the family gates, the shared slots and the
// once-per-process load.
#include "model/texturecatalogue.h"

#include "engine/core/RZ_memory.h"
#include "model/texturecatalogue_rows.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace {

void ResetRegistry()
{
    RZ_UI_FreeTexturesData();
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
        RZ_UI_SetTextureNeeded(slot, 0);
}

// A raw file whose every 16-bit value is `value` (short files are zero-filled by the loader).
void WriteRaw(const QString& path, unsigned short value)
{
    const std::vector<unsigned short> data(3, value);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(data.data()), 6);
}

STextureGates Gates(std::initializer_list<ETextureGate> on)
{
    STextureGates gates;
    for (ETextureGate gate : on)
        gates.on[gate] = true;
    return gates;
}

std::set<int> HeldSlots()
{
    std::set<int> held;
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
        if (RZ_UI_GetTexturePointer(slot))
            held.insert(slot);
    return held;
}

TEST(TextureCatalogueRows, FileCountSlotsAndMemoryWithEverySlotFlagged)
{
    int calls = 0;
    std::map<int, long long> lastBytes;  // slot -> bytes of the file that ends in it
    std::set<std::string> names;
    int ungated = 0;
    for (const STextureRow& row : kSystemTextureRows) {
        for (int index = 0; index < row.count; ++index) {
            ++calls;
            names.insert(TextureRowFileName(row, index));
            lastBytes[row.firstSlot + index] = (long long)TextureRowWidth(row, index) *
                                               TextureRowHeight(row, index) * (row.convert ? 3 : 6);
            ungated += row.gate == kTextureGateNone ? 1 : 0;
        }
    }
    EXPECT_EQ(calls, 536);
    EXPECT_EQ(names.size(), 536u);
    EXPECT_EQ(lastBytes.size(), 519u);
    EXPECT_EQ(ungated, 65);
    long long total = 0;
    for (const auto& slot : lastBytes)
        total += slot.second;
    EXPECT_EQ(total, 617630070LL);

    // Names and sizes at the edges of the rows.
    EXPECT_EQ(TextureRowFileName(kSystemTextureRows[0], 0), "2d_structure.dat");
    EXPECT_EQ(TextureRowFileName(kSystemTextureRows[6], 6), "2d_puzzle7.dat");
    EXPECT_EQ(TextureRowHeight(kSystemTextureRows[6], 1), 1024);
    EXPECT_EQ(TextureRowFileName(kSystemTextureRows[15], 9), "cd0_motiv_10.dat");
    EXPECT_EQ(TextureRowFileName(kSystemTextureRows[38], 0), "3d_brush_01.dat");
    EXPECT_EQ(TextureRowWidth(kSystemTextureRows[31], 11), 600);
}

class TextureCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        m_Folders = {m_Dir.path() + "/a/", m_Dir.path() + "/u/", m_Dir.path() + "/s/"};
        QDir().mkpath(m_Folders.system);
        ResetRegistry();
    }
    void TearDown() override { ResetRegistry(); }

    QTemporaryDir m_Dir;
    STextureFolders m_Folders;
};

TEST_F(TextureCatalogueTest, WithoutAddonsOnlyTheUngatedRowsAreLoaded)
{
    for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
        RZ_UI_SetTextureNeeded(slot, 1);
    CSystemTextures textures;
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    std::set<int> expected;
    for (int slot = 900; slot <= 917; ++slot) expected.insert(slot);
    for (int slot = 180; slot <= 194; ++slot) expected.insert(slot);
    for (int slot = 550; slot <= 581; ++slot) expected.insert(slot);
    EXPECT_EQ(HeldSlots(), expected);
    EXPECT_TRUE(textures.TexturesLoaded());
}

TEST_F(TextureCatalogueTest, GrainSlotsAreFlaggedByTheCatalogueItself)
{
    CSystemTextures textures;
    textures.LoadAllTextures(m_Folders, STextureGates());
    std::set<int> expected;
    for (int slot = 900; slot <= 917; ++slot) expected.insert(slot);
    EXPECT_EQ(HeldSlots(), expected);
    EXPECT_EQ(RZ_UI_GetTextureSizeX(917), 64);
    EXPECT_EQ(RZ_UI_GetTextureItemsize(917), 6);
}

// The later family wins a shared slot; the fixed slots of a gate are loaded unflagged.
TEST_F(TextureCatalogueTest, LaterFamiliesReplaceEarlierOnesInSharedSlots)
{
    WriteRaw(m_Folders.system + "2d_paper03.dat", 1111);
    WriteRaw(m_Folders.system + "an_paper03.dat", 2222);
    WriteRaw(m_Folders.system + "an_lierr04.dat", 3333);
    WriteRaw(m_Folders.system + "li_lierr04.dat", 4444);
    RZ_UI_SetTextureNeeded(20, 1);
    RZ_UI_SetTextureNeeded(683, 1);
    struct Case {
        STextureGates gates;
        unsigned short slot20, slot683;  // first 16-bit value, as 8-bit high byte after conversion
    };
    const Case cases[] = {
        {Gates({kTextureGate2d}), 1111 >> 8, 0},
        {Gates({kTextureGate2d, kTextureGateAn}), 2222 >> 8, 3333 >> 8},
        {Gates({kTextureGateAn, kTextureGateLi}), 2222 >> 8, 4444 >> 8},
    };
    for (const Case& c : cases) {
        RZ_UI_FreeTexturesData();
        CSystemTextures textures;
        textures.LoadAllTextures(m_Folders, c.gates);
        const auto* slot20 = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(20));
        const auto* slot683 = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(683));
        EXPECT_EQ(slot20 ? slot20[0] : 0, c.slot20);
        EXPECT_EQ(slot683 ? slot683[0] : 0, c.slot683);
    }
    // Gate 2d flags its fixed slots itself.
    EXPECT_EQ(RZ_UI_GetTextureNeeded(2), 1);
    EXPECT_EQ(RZ_UI_GetTextureNeeded(45), 1);
    EXPECT_EQ(RZ_UI_GetTextureNeeded(1), 0);
}

TEST_F(TextureCatalogueTest, SecondCallLoadsNothingUntilFreed)
{
    CSystemTextures textures;
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    RZ_UI_FreeTextureData(905);
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    EXPECT_EQ(RZ_UI_GetTexturePointer(905), nullptr);
    textures.FreeAllTextures();
    EXPECT_FALSE(textures.TexturesLoaded());
    EXPECT_TRUE(HeldSlots().empty());
    EXPECT_EQ(RZ_UI_GetTextureMemory(), 0.0);
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    EXPECT_NE(RZ_UI_GetTexturePointer(905), nullptr);
}

// The registry a catalogue run leaves: per held slot its size, item size, type and bytes.
std::map<int, std::vector<unsigned char>> RegistryContents()
{
    std::map<int, std::vector<unsigned char>> contents;
    for (int slot : HeldSlots()) {
        const size_t bytes = size_t(RZ_UI_GetTextureSizeX(slot)) * RZ_UI_GetTextureSizeY(slot) * RZ_UI_GetTextureItemsize(slot);
        const auto* data = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(slot));
        std::vector<unsigned char> entry(data, data + bytes);
        entry.push_back((unsigned char)RZ_UI_GetTextureItemsize(slot));
        entry.push_back((unsigned char)RZ_UI_GetTextureTyp(slot));
        contents[slot] = entry;
    }
    return contents;
}

// Reading ahead on several threads leaves the registry alone until the catalogue run, and
// then gives exactly what the run gives on its own, including a slot flagged in between
// and the later family of a shared slot.
TEST_F(TextureCatalogueTest, ReadingAheadGivesTheSameRegistryOnlyAtTheRun)
{
    WriteRaw(m_Folders.system + "gr_grain01.dat", 1234);
    WriteRaw(m_Folders.system + "2d_bubble2.dat", 2345);
    WriteRaw(m_Folders.system + "2d_paper03.dat", 1111);
    WriteRaw(m_Folders.system + "an_paper03.dat", 2222);
    WriteRaw(m_Folders.system + "2d_Fabric02.dat", 3456);
    const STextureGates gates = Gates({kTextureGate2d, kTextureGateAn});
    auto flagAtStart = [] {
        RZ_UI_SetTextureNeeded(20, 1);
        RZ_UI_SetTextureNeeded(181, 1);
    };

    flagAtStart();
    RZ_UI_SetTextureNeeded(5, 1);
    CSystemTextures alone;
    alone.LoadAllTextures(m_Folders, gates);
    const auto expected = RegistryContents();
    ASSERT_TRUE(expected.count(5) && expected.count(20) && expected.count(41) && expected.count(900));
    EXPECT_EQ(expected.at(20)[0], 2222 >> 8);

    ResetRegistry();
    flagAtStart();
    CSystemTextures ahead;
    ahead.StartReading(m_Folders, gates, 3);
    EXPECT_TRUE(ahead.Reading());
    RZ_UI_SetTextureNeeded(5, 1);  // an operator page flags its slots after the start
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(HeldSlots().empty());
    EXPECT_FALSE(ahead.TexturesLoaded());
    ahead.LoadAllTexturesIfNeeded(m_Folders, gates);
    EXPECT_FALSE(ahead.Reading());
    EXPECT_TRUE(ahead.TexturesLoaded());
    EXPECT_TRUE(RegistryContents() == expected);
}

// Reading ahead waits while a calculation runs (a progress scope is open) and goes on when it
// ends; the catalogue run does not wait for the calculation to end.
TEST_F(TextureCatalogueTest, ReadingAheadGivesWayToCalculations)
{
    for (int index = 1; index <= 18; ++index)
        WriteRaw(m_Folders.system + QString("gr_grain%1.dat").arg(index, 2, 10, QChar('0')), 500);
    CSystemTextures textures;
    {
        modeltest::ProgressCapture calculation;
        textures.StartReading(m_Folders, STextureGates(), 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(textures.FilesReadAhead(), 0u);
    }
    for (int wait = 0; wait < 500 && textures.FilesReadAhead() < 18; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(textures.FilesReadAhead(), 18u);
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    EXPECT_EQ(static_cast<const unsigned short*>(RZ_UI_GetTexturePointer(917))[0], 500);

    // Inside a calculation the catalogue run still gets its files.
    textures.FreeAllTextures();
    modeltest::ProgressCapture calculation;
    textures.StartReading(m_Folders, STextureGates(), 2);
    textures.LoadAllTexturesIfNeeded(m_Folders, STextureGates());
    EXPECT_TRUE(textures.TexturesLoaded());
    EXPECT_EQ(static_cast<const unsigned short*>(RZ_UI_GetTexturePointer(900))[0], 500);
}

}  // namespace
