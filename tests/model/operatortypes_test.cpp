// Operator and parameter records: defaults, copies, long parameter lists, appending an
// entry of the same chain, and the effect id.

#include "model/hdroperators.h"
#include "model/operatortypes.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVector>

#include <memory>

namespace {

TEST(OperatorRecords, Defaults)
{
    const std::unique_ptr<SParameter> p(new SParameter);
    EXPECT_EQ(p->eType, eSLIDER);
    // Checks every entry of pfValues, not just the first.
    for (float v : p->pfValues)
        ASSERT_EQ(v, 0.0f);
    const std::unique_ptr<SOperator> o(new SOperator);
    EXPECT_TRUE(o->bActive);
    EXPECT_TRUE(o->parameters.isEmpty());
    EXPECT_TRUE(o->sKernelName.isEmpty());
    EXPECT_EQ(o->uiHash, 0u);
    EXPECT_EQ(o->eType, 0);
    EXPECT_EQ(o->iprecalcSmooth, 0);
    EXPECT_FALSE(o->bReadBWPoint || o->bCalcBW || o->bCalcGradation || o->bPanorama);
}

TEST(OperatorRecords, CopiesAreIndependentAndComplete)
{
    std::unique_ptr<SOperator> a(new SOperator);
    a->sKernelName = QStringLiteral("RZ_calcPixelTMfattal");
    for (int i = 0; i < 11; ++i) {
        SParameter p;
        // eType cycles through 0..6, and each value i * 1000 + v is distinct; for example,
        // parameter 4 at index 255 holds 4255.
        p.eType = i % 7;
        for (int v = 0; v < SPARAMETER_VALUE_COUNT; ++v)
            p.pfValues[v] = (float)(i * 1000 + v);
        a->parameters.append(p);
    }
    std::unique_ptr<SOperator> b(new SOperator(*a));
    ASSERT_EQ(b->parameters.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(b->parameters[i] == a->parameters[i]) << i;
    // Changes made through b must not reach a: a keeps 4255, type 0 and its kernel name.
    b->parameters[4].pfValues[255] = -1.0f;
    b->parameters[0].eType = eGEO;
    b->sKernelName = QStringLiteral("other");
    EXPECT_EQ(a->parameters[4].pfValues[255], 4255.0f);
    EXPECT_EQ(a->parameters[0].eType, 0);
    EXPECT_EQ(a->sKernelName, QStringLiteral("RZ_calcPixelTMfattal"));
    EXPECT_TRUE(a->parameters[4] != b->parameters[4]);
}

TEST(OperatorRecords, LongParameterListsKeepTheirOrder)
{
    std::unique_ptr<SOperator> o(new SOperator);
    // 44 entries past SOPERATOR_INLINE_PARAMETERS; the first and last values of each entry mark
    // it, so reordering or loss shows up.
    const int count = SOPERATOR_INLINE_PARAMETERS + 44;
    for (int i = 0; i < count; ++i) {
        SParameter p;
        p.pfValues[0] = (float)i;
        p.pfValues[255] = (float)-i;
        o->parameters.append(p);
    }
    ASSERT_EQ(o->parameters.size(), count);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(o->parameters[i].pfValues[0], (float)i);
        ASSERT_EQ(o->parameters[i].pfValues[255], (float)-i);
    }
    const std::unique_ptr<SOperator> copy(new SOperator(*o));
    // The copy must hold the entries past the inline count as well.
    EXPECT_EQ(copy->parameters[count - 1].pfValues[0], (float)(count - 1));
}

TEST(OperatorRecords, AppendingAnEntryOfTheSameChainIsSafe)
{
    QVector<SOperator> chain;
    // With capacity equal to size, appending chain[0] reallocates while its argument still refers
    // into the old storage; the checks confirm the copy arrives intact.
    chain.reserve(1);
    SOperator first;
    first.sKernelName = QStringLiteral("RZ_calcPixelSharpen");
    SParameter p;
    p.pfValues[7] = 0.7f;
    first.parameters.append(p);
    chain.append(first);
    ASSERT_EQ(chain.capacity(), chain.size());  // the append below must grow the chain
    chain.append(chain[0]);
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain[1].sKernelName, QStringLiteral("RZ_calcPixelSharpen"));
    ASSERT_EQ(chain[1].parameters.size(), 1);
    EXPECT_EQ(chain[1].parameters[0].pfValues[7], 0.7f);
}

TEST(OperatorRecords, EffectIdIsTheHashOfTheKernelName)
{
    const QString kernel = QStringLiteral("RZ_calcPixelHDRfocusstack");
    // The id is qHash of the kernel name, narrowed to 32 bits.
    EXPECT_EQ(OperatorEffectId(kernel), static_cast<uint32_t>(qHash(kernel)));
    EXPECT_NE(OperatorEffectId(kernel), OperatorEffectId(QStringLiteral("RZ_calcPixelSharpen")));
    // The fusion operators' records carry the same id.
    SHDROperator op;
    op.sKernel = kernel;
    std::unique_ptr<SOperator> out(new SOperator);
    // The conversion from a fusion operator's record fills uiHash from its kernel.
    CHDROperatorDefinitions::ToOperator(op, *out);
    EXPECT_EQ(out->uiHash, OperatorEffectId(kernel));
}

}  // namespace
