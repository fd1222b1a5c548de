// A variant browser that records what its caller hands over and answers with a scripted
// result, for the tests of the variant launchers and the preset browser.
#pragma once

#include <QStringList>
#include <QtTest>

#include <vector>

#include "gui/windows/variantbrowser.h"

namespace guitest {

struct SFakeVariantBrowser : IVariantBrowser {
    std::vector<int> firstBytes;  // per variant: its picture's first byte, -1 without one
    int current = -1;
    int amount = -1;
    QStringList names;
    int answer = -1;
    int runs = 0;
    void SetImageBufferPointer(const unsigned char* picture, int variant, int, int) override
    {
        // The variants arrive in order, each once.
        QCOMPARE(variant, int(firstBytes.size()));
        firstBytes.push_back(picture ? picture[0] : -1);
    }
    void SetCurrentVariant(int variant) override { current = variant; }
    void SetImageAmount(int n) override { amount = n; }
    void SetOperatorNames(const QStringList& n) override { names = n; }
    int Exec() override
    {
        ++runs;
        return answer;
    }
};

}  // namespace guitest
