#pragma once
// Plain operator records shared by the operator catalogues, the effect chains, the preset
// files and the fusion operators. An operator's parameter i becomes parameter row p[i] of
// the engine's RZ_Params record, so the value layout here is the engine's row layout.

#include <QString>
#include <QVarLengthArray>

#include <cstdint>

// The effect id of an operator: qHash of its kernel name, as 32 bits. The catalogue and
// chain items carry it as their user-role data; it is computed here only and never
// stored in a file.
uint32_t OperatorEffectId(const QString& kernelName);

// Kinds of an operator parameter (the control that edits it).
enum EParameterType : int32_t {
    eSLIDER = 0,  // value 0: slider position normalised to 0..1
    ePOS = 1,     // x, y
    eSPLINE = 2,  // six (x, y) pairs, values 0..11
    eCOLOR = 3,   // picked x, y, then red, green, blue
    eLINE = 4,    // x1, y1, x2, y2
    eCOMBO = 5,   // layer blend mode id, opacity in percent
    eGEO = 6      // 32 geometry sets of 8 values each
};

// Number of floats of one parameter (one engine parameter row).
constexpr int SPARAMETER_VALUE_COUNT = 256;

// One parameter of an operator: its kind and 256 values. A default parameter is a slider
// with all values 0.
struct SParameter {
    int32_t eType = eSLIDER;
    float pfValues[SPARAMETER_VALUE_COUNT] = {};

    bool operator==(const SParameter& other) const
    {
        if (eType != other.eType)
            return false;
        for (int i = 0; i < SPARAMETER_VALUE_COUNT; ++i)
            if (pfValues[i] != other.pfValues[i])
                return false;
        return true;
    }
    bool operator!=(const SParameter& other) const { return !(*this == other); }
};

// Room for parameters kept inside an SOperator before its list moves to separate storage.
constexpr int SOPERATOR_INLINE_PARAMETERS = 256;

// One operator: a catalogue template or an entry of an effect chain. A value type; the
// parameter list keeps room for 256 parameters inside the record, so records are large
// and are best passed by reference.
struct SOperator {
    QString sKernelName;      // engine kernel name, e.g. "RZ_calcPixelTMfattal"
    uint32_t uiHash = 0;      // OperatorEffectId of the kernel name: key of the catalogue item
    QString sDisplayName;     // translated display name from the operator definition
    int32_t eType = 0;        // 0 tonemapping, 1 enhance, 2 geometry, 3 exposure, 4 color,
                              // 5 smooth, 6 artwork, 7 mask
    bool bActive = true;      // the entry takes part when the chain runs
    int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPanorama = false;   // the operator works on panoramas
    QVarLengthArray<SParameter, SOPERATOR_INLINE_PARAMETERS> parameters;
};
