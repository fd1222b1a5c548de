// The crop record: what the crop window decides about the finished picture or the source
// series (crop rectangle relative to the picture, the aspect ratio it keeps, helper lines
// and the caption burned into a saved picture), with the 72 aspect ratios it offers.
//
// Plain copyable values. SCropData and CAspectRatio store themselves into a QSettings
// object inside a group named after the type, nested in whatever group the caller opened;
// enumerations go by their enumerator names (unknown text gives the default entry),
// floats as float-typed settings values. Load resets first, so a missing key keeps its
// default. The crop window and the image writer (model/imagefileoutput.h) take an
// SCropData*; null means neither crop nor caption. Plain values: any thread may hold its
// own copy; the crop window's shared record is used on the GUI thread only.
#pragma once

#include <QMetaType>
#include <QString>

#include "kit/helpertypes.h"

class QSettings;

class CAspectRatio
{
public:
    // Three free entries, then 69 fixed proportions in families: photo prints (3..18),
    // medium format (19..25), other films (26..31), portrait (32..37), DIN sizes
    // (38..45), golden ratio (46, 47), postcards (48..55), monitors (56..71).
    enum ERatios
    {
        eRATIO_FREE = 0,            // no constraint; Ratio() is -1
        eRATIO_FREE_AB_FIXED,       // the sides m_fFixedA : m_fFixedB (the picture's own)
        eRATIO_FREE_AB,             // sides the user types, starting at 1 : 1
        eRATIO_FOTO_00, eRATIO_FOTO_01, eRATIO_FOTO_02, eRATIO_FOTO_03, eRATIO_FOTO_04,
        eRATIO_FOTO_05, eRATIO_FOTO_06, eRATIO_FOTO_07, eRATIO_FOTO_08, eRATIO_FOTO_09,
        eRATIO_FOTO_10, eRATIO_FOTO_11, eRATIO_FOTO_12, eRATIO_FOTO_13, eRATIO_FOTO_14,
        eRATIO_FOTO_15,
        eRATIO_MITTELFORMAT_00, eRATIO_MITTELFORMAT_01, eRATIO_MITTELFORMAT_02,
        eRATIO_MITTELFORMAT_03, eRATIO_MITTELFORMAT_04, eRATIO_MITTELFORMAT_05,
        eRATIO_MITTELFORMAT_06,
        eRATIO_MISC_00, eRATIO_MISC_01, eRATIO_MISC_02, eRATIO_MISC_03, eRATIO_MISC_04,
        eRATIO_MISC_05,
        eRATIO_PORTRAIT_00, eRATIO_PORTRAIT_01, eRATIO_PORTRAIT_02, eRATIO_PORTRAIT_03,
        eRATIO_PORTRAIT_04, eRATIO_PORTRAIT_05,
        eRATIO_DIN_00, eRATIO_DIN_01, eRATIO_DIN_02, eRATIO_DIN_03, eRATIO_DIN_04,
        eRATIO_DIN_05, eRATIO_DIN_06, eRATIO_DIN_07,
        eRATIO_GOLDEN_RATIO_00, eRATIO_GOLDEN_RATIO_01,
        eRATIO_POSTCARD_00, eRATIO_POSTCARD_01, eRATIO_POSTCARD_02, eRATIO_POSTCARD_03,
        eRATIO_POSTCARD_04, eRATIO_POSTCARD_05, eRATIO_POSTCARD_06, eRATIO_POSTCARD_07,
        eRATIO_MONITOR_00, eRATIO_MONITOR_01, eRATIO_MONITOR_02, eRATIO_MONITOR_03,
        eRATIO_MONITOR_04, eRATIO_MONITOR_05, eRATIO_MONITOR_06, eRATIO_MONITOR_07,
        eRATIO_MONITOR_08, eRATIO_MONITOR_09, eRATIO_MONITOR_10, eRATIO_MONITOR_11,
        eRATIO_MONITOR_12, eRATIO_MONITOR_13, eRATIO_MONITOR_14, eRATIO_MONITOR_15
    };
    static constexpr int kRatioCount = 72;

    // Bounds of every side that SetValue stores.
    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    // eRATIO_FREE with sides (1, 1) and fixed sides (1, 1).
    CAspectRatio();

    // Set(eRATIO_FREE); the fixed sides stay.
    void Reset();
    // Loads the entry's sides (for eRATIO_FREE_AB_FIXED the fixed sides), clamped. A value
    // above 71 leaves m_eRatio as it was and both sides -1.
    void Set(ERatios ratio);
    // SetValue(0, a), SetValue(1, b), then the entry.
    void Set(float a, float b, ERatios ratio);
    // Side 0 (A, width) or 1 (B, height), clamped into [fASPECT_VALUE_MIN,
    // fASPECT_VALUE_MAX]; any other index does nothing. The entry is not changed.
    void SetValue(unsigned index, float value);
    // Side 0 or 1; -1 for any other index.
    float GetValue(unsigned index) const;
    // The sides of eRATIO_FREE_AB_FIXED, stored unclamped; the current sides stay.
    void SetFixedAB(float a, float b);
    float FixedA() const { return m_fFixedA; }
    float FixedB() const { return m_fFixedB; }
    ERatios Get() const { return m_eRatio; }

    // A / B; -1 for eRATIO_FREE or when a side is not above 0.
    float Ratio() const;
    // True for eRATIO_FREE_AB and every fixed entry: the user may edit the sides.
    bool InputAvailable() const;

    // The enumerator's name ("eRATIO_GOLDEN_RATIO_00"); above 71 "eRATIO_FREE".
    QString ToString(ERatios ratio) const;
    // The entry whose name equals text (case-sensitive); eRATIO_FREE when none does.
    ERatios FromString(const QString& text) const;

    // Group "CAspectRatio": "m_eRatio" (name), "m_fFixedA", "m_fFixedB" (floats). The
    // current sides are not stored; Load derives them again from the entry.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

    // Side A and B of row ratio of the table (for eRATIO_FREE_AB_FIXED the fixed sides of
    // this object, for eRATIO_FREE -1 and -1); false above 71.
    bool TableSides(ERatios ratio, float* a, float* b) const;

private:
    ERatios m_eRatio = eRATIO_FREE;
    float m_fFixedA = 1.0f;
    float m_fFixedB = 1.0f;
    float m_fValues[2] = {1.0f, 1.0f};
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

struct SCropData
{
    // Helper-line overlay of the crop window.
    enum EHelper : int
    {
        eHELPER_NONE = 0,    // no helper lines
        eHELPER_LINES = 1,   // two horizontal and two vertical lines at fHelperRatio
        eHELPER_SPIRAL = 2   // spiral, mirrored by bFlipHelperX / bFlipHelperY
    };
    // Caption size: the picture's smaller side divided by 40, 30 or 20, in points.
    // (A fixed underlying type: a stored record may hold any number; other values draw nothing.)
    enum ETextSize : int
    {
        eTXT_SMALL = 0,
        eTXT_NORMAL = 1,
        eTXT_LARGE = 2
    };

    bool bIsCropUsed;                     // a selection was taken over into rRectCropRel
    Helper::SRangedRectRel rRectCropRel;  // edges as fractions of the picture, each 0..1
    float fAspectRatio;                   // width / height kept; 0 or less: free crop
    float fHelperRatio;                   // helper-line position, -1 for none
    bool bCenterEnabled;                  // centre mark
    bool bFlipHelperX;                    // spiral mirrored left to right
    bool bFlipHelperY;                    // spiral mirrored top to bottom
    EHelper eHelper;
    CAspectRatio aspectRatio;             // the entry chosen in the crop window
    bool bIsBottom;                       // caption at the bottom edge, else at the top
    bool bHasBackground;                  // caption on a translucent dark box
    ETextSize eTextSize;
    QString strText;                      // caption; empty: none
    QString strFontName;                  // caption font family

    // A reset record.
    SCropData();

    // Writes "SCropData::Reset()" and sets the defaults: not in use, rectangle
    // (0, 0, 1, 1), both ratios -1, no helper, free aspect ratio (its fixed sides stay),
    // caption empty at the bottom without background, normal size, "Arial".
    void Reset();

    QString TextSizeToString(ETextSize size) const;  // other values: "eTXT_NORMAL"
    ETextSize TextSizeFromString(const QString& text) const;  // unknown: eTXT_NORMAL
    QString HelperToString(EHelper helper) const;     // other values: "eHELPER_NONE"
    EHelper HelperFromString(const QString& text) const;      // unknown: eHELPER_NONE

    // Group "SCropData" with its keys and the aspect ratio's sub-group. Load accepts float
    // keys written as float variants or as decimal text and clamps the edges into 0..1
    // (no order between opposite edges is enforced).
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

    // Whether the writer has anything to do with this record: a crop in use or a caption.
    bool NeedsBurnIn() const { return bIsCropUsed || !strText.isEmpty(); }
};

// One run of the crop dialog: the record at the moment it was accepted.
struct SCropResult
{
    bool bRejected;        // true until the dialog is accepted
    SCropData sCropData;

    SCropResult() { Reset(); }
    void Reset()
    {
        bRejected = true;
        sCropData.Reset();
    }
};
