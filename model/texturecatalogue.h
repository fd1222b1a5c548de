// The system texture catalogue run: every row of kSystemTextureRows
// (model/texturecatalogue_rows.h) whose gate is on goes into the texture registry, once per
// process. The main window owns one CSystemTextures and forwards to it.
//
// The files are read on several threads at once (one decoder each) into memory of their
// own, started early (StartReading, right after start-up) so that they are usually in by
// the time the first series is open; the reading gives way to running calculations. Only LoadAllTextures puts them into the registry, on
// the GUI thread under the engine's launch guard: no kernel ever sees a half-loaded slot,
// and the registry holds the textures from the same moment as before.
//
// Public functions: GUI thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "model/addons.h"
#include "model/textureloader.h"

class CTextureReader;

class CSystemTextures
{
public:
    CSystemTextures();
    ~CSystemTextures();  // waits for the reading threads and frees what they read
    CSystemTextures(const CSystemTextures&) = delete;
    CSystemTextures& operator=(const CSystemTextures&) = delete;

    // Sets the needed flags of the fixed slots of the gates that are on and starts reading
    // every file of those gates whose slot is needed, on `threads` threads (0: one per
    // core) in the background; returns at once. Does nothing while a reading runs or once
    // the catalogue is loaded.
    void StartReading(const STextureFolders& folders, const STextureGates& gates, int threads = 0);
    // True while files are being read (or read and not yet put into the registry).
    bool Reading() const;
    // Files read ahead so far (0 without a reading). The reading pauses between files while
    // any progress scope is open (HDRProgressThread::IsCalculating), so that opening a
    // series or running an effect is not slowed; LoadAllTextures lifts the pause.
    size_t FilesReadAhead() const;

    // LoadAllTextures unless the catalogue is loaded already.
    void LoadAllTexturesIfNeeded(const STextureFolders& folders, const STextureGates& gates);
    // Inside a progress scope titled "Systemtexturen werden geladen...": sets the needed
    // flags of the fixed slots of each gate that is on (2d: 2, 3, 40..45; nat: 32, 1;
    // always: 900..917), waits for the reading StartReading began (starting it when there
    // is none, or when it was started for other folders or gates), then puts every row of
    // those gates into the registry in catalogue order (a slot flagged only after the
    // reading began is read there and then), logs the time and the texture memory while
    // the engine's kernel output is on, and marks the catalogue loaded. Inside a running
    // engine launch it is refused with a log line and nothing changes; a call made while a
    // run is under way (from an event the run lets through) returns at once.
    void LoadAllTextures(const STextureFolders& folders, const STextureGates& gates);
    // Frees all 1024 slots, marks the catalogue not loaded and logs
    // "FreeAllTextures - Texture Memory: <MiB> MB".
    void FreeAllTextures();
    bool TexturesLoaded() const { return m_bTexturesLoaded; }

private:
    bool m_bTexturesLoaded = false;
    bool m_bLoading = false;  // a LoadAllTextures run is under way
    std::unique_ptr<CTextureReader> m_pReader;
};
