// Registry of the QtTest classes of one QtTest executable: each test file registers its class
// with NEVKO_REGISTER_QTEST and main.cpp runs them all.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>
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

// The shard of NEVKO_TEST_SHARD="i/n": a process runs only the classes whose registration
// index is i modulo n, so that the classes of one executable can run as n processes at
// once. Unset: shard 0 of 1. False (with a warning) when the text is not i/n with
// 0 <= i < n.
inline bool ReadTestShard(int* shard, int* shards)
{
    *shard = 0;
    *shards = 1;
    const QList<QByteArray> text = qgetenv("NEVKO_TEST_SHARD").split('/');
    if (text.size() != 2)
        return true;
    bool shardOk = false, shardsOk = false;
    *shard = text[0].toInt(&shardOk);
    *shards = text[1].toInt(&shardsOk);
    if (shardOk && shardsOk && *shards >= 1 && *shard >= 0 && *shard < *shards)
        return true;
    qWarning("NEVKO_TEST_SHARD must be i/n with 0 <= i < n");
    return false;
}
