// Registry of the QtTest classes of one QtTest executable: each test file registers its class
// with NEVKO_REGISTER_QTEST and main.cpp runs them all.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

using QTestFactory = std::function<std::unique_ptr<QObject>()>;

// The factories keyed by the path of the file that registers them: the classes run in the
// order of their files' paths, and in registration order within one file, whatever order
// the linker gives the files' static initialisers (a unity build compiles several test
// files as one object).
inline std::multimap<std::string, QTestFactory>& RegisteredQTests()
{
    static std::multimap<std::string, QTestFactory> factories;
    return factories;
}

#define NEVKO_REGISTER_QTEST(Class)                                                 \
    static const bool nevko_registered_##Class = (RegisteredQTests().emplace(      \
        __FILE__, [] { return std::unique_ptr<QObject>(new Class); }), true);
