// An exposure made from a picture in memory for the model and widget tests and the
// benchmarks: full and preview picture both the given RGB16 picture, weight maps allocated.
// Header only; needs the model layer.
#pragma once

#include <QString>

#include <cstring>
#include <vector>

#include "model/exposure.h"

namespace exposurefixture {

// A new exposure (the caller owns it) whose full and preview pictures are `picture`
// (w x h RGB16) and whose file name is `name`; null when the buffers cannot be allocated.
inline CExposure* MakeExposure(const std::vector<unsigned short>& picture, int w, int h,
                               const QString& name = QString())
{
    auto* e = new CExposure();
    e->m_uiWidth = e->m_uiPreviewWidth = (unsigned)w;
    e->m_uiHeight = e->m_uiPreviewHeight = (unsigned)h;
    e->m_bMetadataRead = true;
    e->m_strFileName = name;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    const size_t bytes = picture.size() * sizeof(unsigned short);
    std::memcpy(e->m_pBuffer, picture.data(), bytes);
    std::memcpy(e->m_pPreviewBuffer, picture.data(), bytes);
    return e;
}

}  // namespace exposurefixture
