// The system texture catalogue run: every row of kSystemTextureRows
// (model/texturecatalogue_rows.h) whose gate is on goes through LoadTexture, once per
// process. The main window owns one CSystemTextures and forwards to it.
//
// GUI thread only.
#pragma once

#include "model/addons.h"
#include "model/textureloader.h"

class CSystemTextures
{
public:
    // LoadAllTextures unless the catalogue is loaded already.
    void LoadAllTexturesIfNeeded(const STextureFolders& folders, const STextureGates& gates);
    // Inside a progress scope titled "Systemtexturen werden geladen...": sets the needed
    // flags of the fixed slots of each gate that is on (2d: 2, 3, 40..45; nat: 32, 1;
    // always: 900..917), loads every row of those gates in catalogue order, logs the time
    // and the texture memory while the engine's kernel output is on, and marks the
    // catalogue loaded.
    void LoadAllTextures(const STextureFolders& folders, const STextureGates& gates);
    // Frees all 1024 slots, marks the catalogue not loaded and logs
    // "FreeAllTextures - Texture Memory: <MiB> MB".
    void FreeAllTextures();
    bool TexturesLoaded() const { return m_bTexturesLoaded; }

private:
    bool m_bTexturesLoaded = false;
};
