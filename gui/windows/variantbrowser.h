// The variant browser as its callers (the post-processing dock's launchers and the presets
// dock's preset browser) use it. GUI thread only.
#pragma once

#include <QStringList>

// The variants are handed in as 8-bit
// RGB pictures (width x height x 3 bytes) that stay the caller's and live until Exec has
// returned.
class IVariantBrowser
{
public:
    virtual ~IVariantBrowser() = default;
    // Variant v's picture; null leaves its tile empty.
    virtual void SetImageBufferPointer(const unsigned char* picture, int variant, int width, int height) = 0;
    // The variant of the choice in effect.
    virtual void SetCurrentVariant(int variant) = 0;
    virtual void SetImageAmount(int amount) = 0;
    virtual void SetOperatorNames(const QStringList& names) = 0;
    // Runs modally: the picked variant, -1 closed without a pick, -2 closed by the program.
    virtual int Exec() = 0;
};
