// The effect id of an operator.
#include "model/operatortypes.h"

#include <QHash>

uint32_t OperatorEffectId(const QString& kernelName)
{
    return static_cast<uint32_t>(qHash(kernelName));
}
