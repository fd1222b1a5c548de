// Snapshot of the load options: every value the loading of pictures reads (load scaling,
// the parallel loader, the load-time preparation chain of an exposure).
//
// The load-options dialog owns the widgets; the code that loads pictures never reads
// them. The caller (on the GUI thread) fills an SLoadOptions from the dialog and from the
// main window's mode, and hands it over as a plain value: to CImageLoader, to
// RescaleFreeImage, to each exposure (CExposure::m_LoadOptions, read by its preparation
// chain and Reload) and to IExposure::SetLoadOptions (the flat copy that the RAW
// re-exposure and other exposure code read). Load threads only ever see copies. The
// member defaults are the dialog's defaults ("rawdev.ini" without a file), so a
// default-built SLoadOptions loads as a first start of the program would.
#pragma once

struct SLoadOptions {
    // ---- scaling ("Skalierung") ---------------------------------------------------
    // Share of the pixel count a loaded picture keeps, in percent (25 to 400).
    // Settings key "m_pScaleSpinBox".
    double scalePercent = 100.0;
    // Scaling filter: 0 box, 1 bilinear, 2 B-spline, 3 bicubic, 4 Catmull-Rom,
    // 5 Lanczos (3 lobes); any other index is bilinear. Key "m_pScaleComboBox".
    int scaleFilterIndex = 4;
    // The program runs as a filter plug-in of a host application (the main window's
    // plug-in type reads "FILTER"): pictures keep their pixel count.
    bool filterPluginMode = false;

    // ---- RAW options --------------------------------------------------------------
    // Turn loaded pictures by their EXIF orientation ("automatische Drehung").
    // Key "m_pOrientationCheckBox".
    bool autoRotate = true;
    // "automatische Farb-Normalisierung", key "m_pRAWNormalizeCheckBox".
    bool rawNormalize = true;
    // "automatische Optimieren", key "m_pRAWOptimizeCheckBox".
    bool rawOptimize = false;

    // ---- colour space ("Farbraum") ------------------------------------------------
    bool colorspaceGroup = false;  // key "m_pColorspaceGroupBox"
    int colorspaceIndex = 1;       // 0..23, key "m_pColorspaceComboBox" (1 = Adobe RGB)

    // ---- white balance ("Weißabgleich") -------------------------------------------
    bool whiteBalanceGroup = false;  // key "m_pWhiteBalanceGroupBox"
    // Colour temperature in kelvin (1000 to 16500), or -1 while the list row
    // "automatisch" is chosen (the default at every program start; not stored).
    float whiteBalanceKelvin = -1.0f;

    // ---- de-noising ("Entrauschen") -----------------------------------------------
    bool denoiseGroup = false;  // key "m_pDenoiseGroupBox"
    // 0 normal, 1 high, 2 ultra: the highest checked quality button, 1 when none is
    // checked (keys "m_pDenoiseQualityButton1..3"; default "Qualität hoch").
    int denoiseQuality = 1;
    // Relative position 0..1 of the slider "Schärfe" (1 to 100, centre 25 = 24/99).
    // Key "m_pDenoiseSlider".
    float denoiseStrength = 24.0f / 99.0f;
    bool denoiseDark = true;       // "dunkle Bilder stärker entrauschen"
    bool denoiseHotPixel = false;  // "Hotpixel korrigieren"

    // ---- exposure optimisation ("Optimierung der Belichtung") ---------------------
    bool optimizeGroup = true;      // key "m_pOptimizeGroupBox"
    bool optimizeExposure = true;   // "Belichtung optimieren Nevko"
    bool optimizeDarkGrey = false;  // "dunkle Bereiche farblich optimieren"
    bool optimizeLights = false;    // "Details in Lichtern extrahieren"

    // ---- alignment ("Ausrichtung") ------------------------------------------------
    bool alignmentGroup = true;           // key "m_pAlignmentGroupBox"
    bool alignmentDisplacement = true;    // "Verschiebung korrigieren"
    bool alignmentRotate = false;         // "Kamerarotation korrigieren"
    bool alignmentZoom = true;            // "Kamerazoom korrigieren"
    bool alignmentDetail = false;         // "Bewegung/ Scherung/ Drehung korrigieren"
    bool alignmentMicroDetails = false;   // "Mikrodetails korrigieren"
    bool alignmentAutoCrop = true;        // "automatischer Zuschnitt"
    // 0 fast .. 3 ultra: the highest checked quality button, 1 when none is checked
    // (keys "m_pAlignmentQualityButton1..4"; default "Qualität normal").
    int alignmentQuality = 1;
    // Interpolation index 0..6, key "m_pAlignmentReduceArtifactsComboBox" (6 = S-curve cubic).
    int alignmentInterpolation = 6;
    bool alignmentGenetic = true;         // "genetischen Algorithmus verwenden"
    // Relative positions 0..1 of the hidden, unstored sliders "Suchradius" (0 to 100,
    // centre 50) and "Genauigkeit" (1 to 100, centre 50 = 49/99). Readers replace a value
    // below 0.5 by 0.2 + 0.6 * value.
    float alignmentSearchRadius = 0.5f;
    float alignmentAccuracy = 49.0f / 99.0f;

    // ---- de-ghosting ("Geisterbildkorrektur", mirrored with the fusion dock) -----------
    bool deGhostGroup = false;            // key "m_pDeGhostGroupBox"
    bool deGhostLocal = true;             // "use local MTB", key "m_pDeGhostLocalCheckBox"
    // Relative position of the slider "Intensität" (0 to 200, centre 100 = 0.5).
    float deGhostBlend = 0.5f;            // key "m_pDeGhostBlendSlider"
    // Relative position of the slider "Schärfe" (1 to 100, centre 50 = 49/99).
    float deGhostStrength = 49.0f / 99.0f;  // key "m_pDeGhostSlider"

    // Image type 1..9 of the first checked image-type button, 0 for none
    // (keys "Typ1Button" .. "Typ9Button"); counted in the usage statistics at every load.
    int imageTypeIndex = 0;

    // True when the alignment that follows the loading rebuilds the preview pictures:
    // the alignment group is on and at least one correction box is checked.
    bool AlignmentRebuildsPreview() const
    {
        return alignmentGroup && (alignmentDisplacement || alignmentRotate || alignmentZoom ||
                                  alignmentDetail || alignmentMicroDetails);
    }
};

// ---- Helpers of the load-time preparation (exposure_loading.cpp) ----------------------

// White reference temperature of the load-time white balance: the dialog's temperature
// K (1000 to 16500) mirrored around 6484.7 K, linearly on each side, so 1000 K gives
// 16500 K and 16500 K gives 1000 K. A negative K (the list row "automatisch") stays
// negative: the white reference is then measured on the picture.
float LoadWhiteBalanceTemperature(float kelvin);
