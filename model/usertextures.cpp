/*
 * Keeps the user texture files (sp_NNN.dat in the user folder's textures folder, number = slot -
 * kUserTextureFirstSlot), removes them, frees and reloads the engine's user slots, and fills every
 * missing number by blending loaded ones. Numbers sit on an 8 x 8 grid, and the blend weights each
 * source by its grid distance to the target. The blend first makes sure every slot has a full-size
 * buffer, writes the missing files, and only then frees and reloads all slots, so the engine sees
 * the new files.
 */
#include "model/usertextures.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_math.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_tasks.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"
#include "platform/checkedsave.h"

namespace {

// Distance of two numbers on the 8 x 8 grid, 1/7 per cell, clamped to 0..1.
float GridDistance(int a, int b)
{
    // Column a % 8, row a / 8: 0 and 9 are about 0.20 apart, 0 and 7 exactly 1, and 0 and 63 (sqrt
    // 98 / 7 ≈ 1.41) clamp to 1.
    const float dx = float(a % 8 - b % 8), dy = float(a / 8 - b / 8);
    return RZ_clamp(std::sqrt(dx * dx + dy * dy) / 7.f, 0.f, 1.f);
}

}  // namespace

QString CUserTextures::FileName(int number)
{
    // Three digits, zero-padded: 7 gives sp_007.dat.
    return QStringLiteral("sp_%1.dat").arg(number, 3, 10, QLatin1Char('0'));
}

QString CUserTextures::FilePath(int number) const
{
    return m_sUserFolder + QStringLiteral("textures/") + FileName(number);
}

bool CUserTextures::SelectivePainterIsUserTexture(int slot) const
{
    // Tells whether the file exists, not whether the slot is loaded.
    return IsUserTextureSlot(slot) && QFile::exists(FilePath(slot - kUserTextureFirstSlot));
}

int CUserTextures::SelectivePainterRemoveUserTexture(int slot)
{
    if (!IsUserTextureSlot(slot))
        return USERTEXTURE_BAD_SLOT;
    // A missing file or failed removal still yields USERTEXTURE_OK, and the loaded slot is left as
    // it is.
    QFile::remove(FilePath(slot - kUserTextureFirstSlot));
    return USERTEXTURE_OK;
}

int CUserTextures::SelectivePainterRemoveAllUserTextures()
{
    for (int slot = kUserTextureFirstSlot; slot < kUserTextureFirstSlot + kUserTextureCount; ++slot)
        SelectivePainterRemoveUserTexture(slot);
    return USERTEXTURE_OK;
}

void CUserTextures::SelectivePainterFreeTextures()
{
    RZ_LaunchGuard guard;
    for (int slot = kUserTextureFirstSlot; slot < kUserTextureFirstSlot + kUserTextureCount; ++slot)
        RZ_UI_FreeTextureData(slot);
}

void CUserTextures::SelectivePainterLoadTextures()
{
    for (int number = 0; number < kUserTextureCount; ++number) {
        const int slot = kUserTextureFirstSlot + number;
        // Marked needed, then loaded by file name through m_Folders rather than through FilePath.
        RZ_UI_SetTextureNeeded(slot, 1);
        LoadTexture(m_Folders, FileName(number), slot, kUserTextureSide, kUserTextureSide, 6, 1, 1, 1);
    }
}

void CUserTextures::SelectivePainterUpdateTextures()
{
    SelectivePainterFreeTextures();
    SelectivePainterLoadTextures();
}

void CUserTextures::EnsureSlotsLoaded()
{
    for (int slot = kUserTextureFirstSlot; slot < kUserTextureFirstSlot + kUserTextureCount; ++slot) {
        // The first slot without a 3-byte-item buffer of full size triggers one free and reload of
        // all slots.
        if (!RZ_UI_GetTexturePointer(slot) || RZ_UI_GetTextureItemsize(slot) != 3 ||
            RZ_UI_GetTextureSizeX(slot) != kUserTextureSide || RZ_UI_GetTextureSizeY(slot) != kUserTextureSide) {
            SelectivePainterUpdateTextures();
            return;
        }
    }
}

int CUserTextures::SelectivePainterCreateAllTexturesFromUserTextures()
{
    const size_t pixels = size_t(kUserTextureSide) * kUserTextureSide;
    // The sums of a pixel stay in registers: the output picture is the one work buffer.
    std::unique_ptr<uint16_t[]> output(new (std::nothrow) uint16_t[pixels * 3]);
    if (!output)
        return USERTEXTURE_FAILED;

    bool present[kUserTextureCount];
    for (int u = 0; u < kUserTextureCount; ++u)
        present[u] = SelectivePainterIsUserTexture(kUserTextureFirstSlot + u);
    // The blend reads the sources' slots: a slot never loaded is loaded first.
    EnsureSlotsLoaded();

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Texturen erzeugen"));
    HDRProgressThread::AddMessage(1, 0.f);

    std::vector<int> sources;
    // The corners 0, 7, 56 and 63 are sources even when absent, so there are always at least four.
    for (int u = 0; u < kUserTextureCount; ++u)
        if (present[u] || u == 0 || u == 7 || u == 56 || u == 63)
            sources.push_back(u);
    // closest starts above any clamped distance and ends at most 1, the corners' spacing. With
    // only the corners it is 1 and every exponent is 1; with neighbours present (1/7), a target
    // whose nearest source is 1/7 away gets 1 + 7 x 6/7 = 7, so nearer sources dominate more.
    float closest = 7.f;
    for (int a : sources)
        for (int b : sources)
            if (a != b)
                closest = std::min(closest, GridDistance(a, b));
    const float closestSquared = closest * closest;
    const float oneMinusClosest = 1.f - closest;

    int result = USERTEXTURE_OK;
    {
        RZ_LaunchGuard guard;
        if (!guard.acquired())
            return RZ_LaunchGuardRefuse("SelectivePainterCreateAllTexturesFromUserTextures", "blend");
        for (int s = 0; s < kUserTextureCount && result == USERTEXTURE_OK; ++s) {
            if (!present[s]) {
                float nearest = 7.f;
                for (int t : sources)
                    if (t != s)
                        nearest = std::min(nearest, GridDistance(t, s));
                const float exponent = 1.f + 7.f * (1.f - (nearest * oneMinusClosest + closestSquared));
                std::vector<std::pair<const unsigned char*, float>> parts;
                for (int l : sources) {
                    // Sources without a buffer drop out; an absent corner weighs 1 for itself, and
                    // (1 - d)^exponent is 0 at distance 1.
                    const auto* buffer = static_cast<const unsigned char*>(RZ_UI_GetTexturePointer(kUserTextureFirstSlot + l));
                    if (buffer)
                        parts.push_back({buffer, std::pow(1.f - (l == s ? 0.f : GridDistance(l, s)), exponent)});
                }
                // Values are scaled to 0..1, weight-averaged and spread to 0..65535: weights 1 and
                // 0.5 on 255 and 0 give 1 / 1.5 x 65535 ≈ 43690. A zero total leaves w at 1 and
                // the pixel at 0.
                const float scale = 1.f / 255.f;
                // Bands write disjoint parts of output; the sources are the buffers loaded before
                // the loop, so a file written here does not feed later numbers.
                RZ_ForRowBands(kUserTextureSide, RZ_UI_GetIdealThreadCount(), [&](int first, int end) {
                    for (size_t i = size_t(first) * kUserTextureSide; i < size_t(end) * kUserTextureSide; ++i) {
                        float r = 0.f, g = 0.f, b = 0.f, w = 0.f;
                        for (const auto& part : parts) {
                            const unsigned char* p = part.first + 3 * i;
                            r += p[0] * part.second * scale;
                            g += p[1] * part.second * scale;
                            b += p[2] * part.second * scale;
                            w += part.second;
                        }
                        if (w <= 0.f)
                            w = 1.f;
                        output[3 * i] = uint16_t(r / w * 65535.f);
                        output[3 * i + 1] = uint16_t(g / w * 65535.f);
                        output[3 * i + 2] = uint16_t(b / w * 65535.f);
                    }
                });
                QDir().mkpath(m_sUserFolder + QStringLiteral("textures"));
                // A failed write ends the loop through its condition, yet the slots are still
                // reloaded below.
                if (!nevko::platform::SaveFileChecked(FilePath(s),
                                                      reinterpret_cast<const char*>(output.get()),
                                                      kUserTextureFileBytes)) {
                    std::cout << "SelectivePainterCreateAllTexturesFromUserTextures -> cannot write "
                              << FilePath(s).toStdString() << std::endl;
                    result = USERTEXTURE_FAILED;
                }
            }
            HDRProgressThread::AddMessage(1, float(s + 1) / 64.f * 0.8f);
        }
    }
    // Runs after the guard's block ends; SelectivePainterFreeTextures takes a guard of its own.
    SelectivePainterFreeTextures();
    HDRProgressThread::AddMessage(1, 0.9f);
    SelectivePainterLoadTextures();
    HDRProgressThread::AddMessage(1, 1.f);
    return result;
}
