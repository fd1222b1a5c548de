// The paint records of the selective painter's masks: one CSePa_PaintParam per mask slot
// (14 standard, 4 composite, 16 texture, the 3D mask) and a fallback, each with its own
// defaults, so every mask keeps its own brush and pick settings. The paint controls own the
// set; the painter storage saves and loads it with the project. GUI thread only.
#pragma once

#include "kit/helpertypes.h"
#include "model/sepamaskdescription.h"
#include "model/sepaparam.h"

#include <QPair>

#include <array>
#include <memory>

class QSettings;

class CSePa_PaintParamSet
{
public:
    // Record positions: standard 0..13, composite 14..17, texture 18..33, 3D 34, fallback 35.
    static constexpr int NUM_STANDARD = 14;
    static constexpr int NUM_COMPOSITE = 4;
    static constexpr int NUM_TEXTURE = 16;
    static constexpr int IDX_COMPOSITE = NUM_STANDARD;
    static constexpr int IDX_TEXTURE = IDX_COMPOSITE + NUM_COMPOSITE;
    static constexpr int IDX_3D = IDX_TEXTURE + NUM_TEXTURE;
    static constexpr int IDX_FALLBACK = IDX_3D + 1;
    static constexpr int NUM_RECORDS = IDX_FALLBACK + 1;

    CSePa_PaintParamSet();
    CSePa_PaintParamSet(const CSePa_PaintParamSet&) = delete;
    CSePa_PaintParamSet& operator=(const CSePa_PaintParamSet&) = delete;

    // The defaults of the record at position idx (slider percent turned relative): brush
    // size, opacity, edge detection, softness and tolerance 50 except red eyes (15, 75, 0,
    // 50, 50.5), beauty (75, 50, 65, 100, 50) and the composite masks (100, 100, 50, 75, 50).
    static SSePa_PaintParamDefaults sDefaults(int idx);

    // The record of the mask; for an invalid description the fallback, reset to its defaults.
    CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& mask);
    const CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& mask) const;
    CSePa_PaintParam* Record(int idx) { return m_pRecords[static_cast<std::size_t>(idx)].get(); }
    const CSePa_PaintParam* Record(int idx) const { return m_pRecords[static_cast<std::size_t>(idx)].get(); }

    // Prepares the brush size ranges of every mask record (not the fallback) for the picture
    // painted on: the brush size matched to its size, or 0.5 without a valid picture.
    void Init(const Helper::SImageMetric& source);
    // Every mask record back to its defaults (not initialised).
    void Clear();

    // Saves or loads the records of every enabled mask, standard, composite, texture, 3D.
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings, QPair<int, int>& version);

private:
    // Position of the mask's record, or IDX_FALLBACK.
    static int IndexOf(const CSePa_MaskDescription& mask);
    // Calls visit(position) for every record whose slot the catalogue enables, in storage order.
    template <class Visit>
    static void ForEachEnabled(Visit visit);

    std::array<std::unique_ptr<CSePa_PaintParam>, NUM_RECORDS> m_pRecords;
};
