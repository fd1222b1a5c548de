#include "model/texturecatalogue.h"

#include <QCoreApplication>

#include <iostream>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "model/texturecatalogue_rows.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Slots a gate's kernels read without an operator page flagging them.
void SetFixedNeededFlags(int gate)
{
    auto flag = [](int first, int last) {
        for (int slot = first; slot <= last; ++slot)
            RZ_UI_SetTextureNeeded(slot, 1);
    };
    if (gate == kTextureGate2d) {
        flag(2, 3);
        flag(40, 45);
    } else if (gate == kTextureGateNat) {
        flag(32, 32);
        flag(1, 1);
    } else if (gate == kTextureGateNone) {
        flag(900, 917);
    }
}

double TextureMemoryMiB() { return RZ_UI_GetTextureMemory() / 1048576.0; }

}  // namespace

void CSystemTextures::LoadAllTexturesIfNeeded(const STextureFolders& folders, const STextureGates& gates)
{
    if (!m_bTexturesLoaded)
        LoadAllTextures(folders, gates);
}

void CSystemTextures::LoadAllTextures(const STextureFolders& folders, const STextureGates& gates)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::AddMessage(1, 0.f);
    const double start = RZ_UI_GetActualTime();

    int previousGate = -1;
    for (const STextureRow& row : kSystemTextureRows) {
        if (!gates.on[row.gate])
            continue;
        if (row.gate != previousGate)
            SetFixedNeededFlags(row.gate);
        previousGate = row.gate;
        for (int index = 0; index < row.count; ++index) {
            LoadTexture(folders, QString::fromStdString(TextureRowFileName(row, index)),
                        row.firstSlot + index, TextureRowWidth(row, index), TextureRowHeight(row, index),
                        6, row.type, 1, row.convert);
        }
    }

    if (RZ_UI_GetShowExecuteKernelOutput()) {
        std::cout << int(RZ_UI_CalcTimeDifference(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << TextureMemoryMiB() << " MB" << std::endl;
    }
    m_bTexturesLoaded = true;
    HDRProgressThread::AddMessage(1, 1.f);
}

void CSystemTextures::FreeAllTextures()
{
    RZ_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << TextureMemoryMiB() << " MB" << std::endl;
}
