// Parameter records of the selective painter: the identity every record carries (and the
// settings group it names), the mask record of a composite or texture mask, the buffer
// records of masks and composite pictures, and the paint record a mask is painted with.
//
// Adjustable values are stored relative (0..1) and become absolute only when read, between
// the MIN and MAX constants of each parameter; defaults are absolute DEF constants. Records
// are plain values of the GUI thread; Load and Save read and write the open settings file.
#pragma once

#include "kit/helpertypes.h"

#include <QPair>
#include <QString>

class QSettings;

// First part of every record: its kind (which selects the settings group) and slot index.
struct SSePa_ParamBase
{
    enum EType : int
    {
        PB_NONE = 0,
        PB_TYPE_STANDARD,
        PB_TYPE_COMPOSITE,
        PB_TYPE_TEXTURE,
        PB_TYPE_3D,
        PB_PAINTPARAM_STANDARD,
        PB_PAINTPARAM_COMPOSITE,
        PB_PAINTPARAM_TEXTURE,
        PB_PAINTPARAM_3D,
        PB_MASK_STANDARD,
        PB_MASK_COMPOSITE,
        PB_MASK_TEXTURE,
        PB_MASK_3D,
        PB_IMAGE_COMPOSITE,
    };

    EType m_eType;
    unsigned int m_uiIndex;  // -1 (as unsigned): no index

    SSePa_ParamBase(EType type, unsigned int index) : m_eType(type), m_uiIndex(index) {}

    // "<kind>_<type>" for the index -1, else "<kind>_<type>_<NN>" (two digits).
    QString GroupName(const QString& kind, const QString& type) const;
    // Begins the group of the record's own kind (type 0) or of the given kind with the
    // record's index; false, doing nothing, for kind 0 or above 13.
    bool OpenGroup(QSettings& settings, EType type = PB_NONE) const;
    void CloseGroup(QSettings& settings) const;
};

// The relative fields of a mask record, in record and storage order: prefix, field name,
// absolute accessor, constant stem, minimum, maximum, default.
#define SEPA_COM_FIELDS(X)                                                     \
    X(COM, Zoom, COM_Zoom, ZOOM, 0.5f, 1.5f, 1.0f)                             \
    X(COM, ScrollH, COM_ScrollH, SCROLL_H, -1.0f, 1.0f, 0.0f)                  \
    X(COM, ScrollV, COM_ScrollV, SCROLL_V, -1.0f, 1.0f, 0.0f)                  \
    X(COM, Luminance, COM_Luminance, LUMINANCE, 0.1f, 1.9f, 1.0f)              \
    X(COM, Aspect, COM_Aspect, ASPECT, 0.1f, 1.9f, 1.0f)
#define SEPA_TXT_FIELDS(X)                                                     \
    X(TXT, Scale, TXT_Scale, SCALE, 1.0f, 20.0f, 1.0f)                         \
    X(TXT, ScaleH, TXT_Scale_H, SCALE_H, -1.0f, 1.0f, 0.0f)                    \
    X(TXT, ScaleV, TXT_Scale_V, SCALE_V, -1.0f, 1.0f, 0.0f)                    \
    X(TXT, OffsetH, TXT_Offset_H, OFFSET_H, -1.0f, 1.0f, 0.0f)                 \
    X(TXT, OffsetV, TXT_Offset_V, OFFSET_V, -1.0f, 1.0f, 0.0f)                 \
    X(TXT, PerspectiveH, TXT_Perspective_H, PERSPECTIVE_H, -1.0f, 1.0f, 0.0f)  \
    X(TXT, PerspectiveV, TXT_Perspective_V, PERSPECTIVE_V, -1.0f, 1.0f, 0.0f)  \
    X(TXT, Specularity, TXT_Specularity, SPECULARITY, 1.0f, 256.0f, 1.0f)      \
    X(TXT, Luminance, TXT_Luminance, LUMINANCE, 0.0f, 2.0f, 1.0f)              \
    X(TXT, Contrast, TXT_Contrast, CONTRAST, -1.0f, 1.0f, 0.0f)                \
    X(TXT, GammaR, TXT_GammaR, GAMMAR, 0.0f, 1.0f, 0.5f)                       \
    X(TXT, GammaG, TXT_GammaG, GAMMAG, 0.0f, 1.0f, 0.5f)                       \
    X(TXT, GammaB, TXT_GammaB, GAMMAB, 0.0f, 1.0f, 0.5f)                       \
    X(TXT, ImageStructure, TXT_ImageStructure, IMAGE_STRUCTURE, 0.0f, 2.0f, 0.4f) \
    X(TXT, DistortH, TXT_DistortH, DISTORT_H, -1.0f, 1.0f, 0.0f)               \
    X(TXT, DistortV, TXT_DistortV, DISTORT_V, -1.0f, 1.0f, 0.0f)               \
    X(TXT, ColorSource, TXT_ColorSource, COLOR_SOURCE, 0.0f, 1.0f, 0.5f)

// The settings of one mask: a composite mask's picture and placement, a texture mask's
// texture slot, geometry, lighting and colour. Standard and 3D masks use none of them.
struct SSePa_MaskParam : public SSePa_ParamBase
{
#define SEPA_CONSTANTS(P, F, A, C, MIN, MAX, DEF)  \
    static constexpr float f##P##_##C##_MIN = MIN; \
    static constexpr float f##P##_##C##_MAX = MAX; \
    static constexpr float f##P##_##C##_DEF = DEF;
    SEPA_COM_FIELDS(SEPA_CONSTANTS)
    SEPA_TXT_FIELDS(SEPA_CONSTANTS)
#undef SEPA_CONSTANTS

    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
#define SEPA_FIELD(P, F, A, C, MIN, MAX, DEF) float f##P##_##F##Rel = 0.0f;
    SEPA_COM_FIELDS(SEPA_FIELD)
    int iTXT_TextureIdx = -1;
    int iTXT_TextureQuality = 0;
    SEPA_TXT_FIELDS(SEPA_FIELD)
#undef SEPA_FIELD

    SSePa_MaskParam(EType type, unsigned int index);

    // Empty path, switches off, original size 0 x 0, no texture, then SetParamDefaults.
    void Reset();
    // Every relative value to its default and the texture quality to 0.
    void SetParamDefaults();

#define SEPA_ACCESSORS(P, F, A, C, MIN, MAX, DEF) \
    float A() const;                              \
    static float sf##P##_Default##F##Rel();
    SEPA_COM_FIELDS(SEPA_ACCESSORS)
    SEPA_TXT_FIELDS(SEPA_ACCESSORS)
#undef SEPA_ACCESSORS

    // Any relative value or the texture quality differs (exactly; NaN counts as different).
    bool AreParamModified(const SSePa_MaskParam& other) const;

    // Reset, then a composite record reads its ten keys and a texture record its nineteen
    // from the record's group; other kinds read nothing.
    void Load(QSettings& settings, QPair<int, int>& version);
    void Save(QSettings& settings) const;
};

// The record of one buffer: whether it holds content that counts.
struct SSePa_BufferParam : public SSePa_ParamBase
{
    bool bOccupied = false;

    SSePa_BufferParam(EType type, unsigned int index);
    virtual ~SSePa_BufferParam() = default;

    virtual void Reset();
    virtual void SaveData(QSettings& settings) const;
    virtual void LoadData(QSettings& settings, QPair<int, int>& version);

    // Reset, then LoadData inside the record's group.
    void Load(QSettings& settings, QPair<int, int>& version);
    void Save(QSettings& settings) const;
};

// The record of one mask buffer: occupied, effect on, strength and layer blend effect.
struct SSePa_MaskBufferParam : public SSePa_BufferParam
{
    static constexpr float fINTENSITY_MIN = 0.0f;
    static constexpr float fINTENSITY_MAX = 1.0f;
    static constexpr float fINTENSITY_DEF = 1.0f;

    bool bActive = false;
    float fIntensityRel = 1.0f;
    int iLayerFX = 0;

    SSePa_MaskBufferParam(EType type, unsigned int index);

    void Reset() override;
    void SaveData(QSettings& settings) const override;
    // Data of major version 1 keeps bActive, fIntensityRel and iLayerFX of a standard,
    // composite or texture mask in its "Type" group; they are read from there.
    void LoadData(QSettings& settings, QPair<int, int>& version) override;

    float Intensity() const;
    static float sDefaultIntensityRel();
};

// The paint values of a mask: the two switches and five relative values.
struct SSePa_PaintValues
{
    bool m_bRayCastEnabled = false;
    bool m_bPickLuminanceEnabled = false;
    float m_fBrushSizeRel = 0.0f;
    float m_fOpacityRel = 0.0f;
    float m_fEdgeDetectRel = 0.0f;
    float m_fSoftnessRel = 0.0f;
    float m_fToleranceRel = 0.0f;
};

// A mask's paint defaults, set in percent.
struct SSePa_PaintParamDefaults : public SSePa_PaintValues
{
    void SetRayCastEnabled(bool on) { m_bRayCastEnabled = on; }
    void SetPickLuminanceEnabled(bool on) { m_bPickLuminanceEnabled = on; }
    void SetToleranceRel(float percent);
    void SetSoftnessRel(float percent);
    void SetEdgedetectRrel(float percent);
    void SetOpacityRel(float percent);
    // percent / 99 - 0.01, clamped to 0..1 (50 gives 0.49505).
    void SetBrushSizeRel(float percent);
};

// The brush and pick settings one mask is painted with.
class CSePa_PaintParam : public SSePa_ParamBase
{
public:
    // What the painter reads at each use.
    struct SParam
    {
        int iPickMode = 0;   // 1 by colour, 2 by luminance
        int iBrushType = 0;  // 1 ray cast, 2 region growing
        int iBrushSize = 0;  // pixels
        float fBrushFraction = 0.0f;  // iBrushSize / 1024, 0..1
        float fOpacity = 0.0f;
        float fEdgeDetect = 0.0f;
        float fSoftness = 0.0f;
        float fTolerance = 0.0f;

        void Reset() { *this = SParam(); }
    };

    struct SInternalParam
    {
        bool m_bInitialised = false;
        Helper::SRange<int> m_BrushSize{2, 2};
        Helper::SRange<float> m_Opacity{0.0f, 1.0f};
        Helper::SRange<float> m_EdgeDetect{0.0f, 1.0f};
        Helper::SRange<float> m_Softness{0.0f, 1.0f};
        Helper::SRange<float> m_Tolerance{0.0f, 1.0f};

        void Reset() { *this = SInternalParam(); }
        // Brush sizes 2 .. clamp(round(x * 1024), 2, 1024); initialised.
        void Init(float x);
    };

    // The user's current values and the mask's defaults.
    struct SUserParam : public SSePa_PaintValues
    {
        SSePa_PaintParamDefaults m_Defaults;

        void SetDefaults(const SSePa_PaintParamDefaults& defaults)
        {
            m_Defaults = defaults;
            Reset();
        }
        // Every current value from the defaults.
        void Reset() { static_cast<SSePa_PaintValues&>(*this) = m_Defaults; }
        void Load(QSettings& settings, QPair<int, int>& version);
        void Save(QSettings& settings) const;
    };

    CSePa_PaintParam(EType type, unsigned int index, const SSePa_PaintParamDefaults& defaults);

    void Reset();
    // Brush size range for a maximum relative size x; prints the range.
    void Init(float x);
    bool IsInitialised() const { return m_Internal.m_bInitialised; }

    void SetToleranceRel(float rel);
    void SetSoftnessRel(float rel);
    void SetEdgeDetectRel(float rel);
    void SetOpacityRel(float rel);
    void SetBrushSizeRel(float rel);
    void SetRayCastEnabled(bool on) { m_User.m_bRayCastEnabled = on; }
    void SetPickLuminanceEnabled(bool on) { m_User.m_bPickLuminanceEnabled = on; }

    int GetBrushSize() const;
    SParam GetParam() const;
    const SUserParam& User() const { return m_User; }

    void Load(QSettings& settings, QPair<int, int>& version);
    // Only an initialised record writes its group.
    void Save(QSettings& settings) const;

private:
    SInternalParam m_Internal;
    SUserParam m_User;
};
