// Registry of the QtTest classes of one QtTest executable: each test file registers its class
// with NEVKO_REGISTER_QTEST and main.cpp runs them all.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

using QTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<QTestFactory>& RegisteredQTests()
{
    static std::vector<QTestFactory> factories;
    return factories;
}

#define NEVKO_REGISTER_QTEST(Class)                                                 \
    static const bool nevko_registered_##Class = (RegisteredQTests().push_back(    \
        [] { return std::unique_ptr<QObject>(new Class); }), true);
