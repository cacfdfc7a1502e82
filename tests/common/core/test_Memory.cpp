// The heap reserved in large pages: what is allocated after it lies in memory advised for large
// pages, and allocating, writing and freeing behave as before.
#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The flags of the mapping that holds the address, as /proc/self/smaps gives them ("" when none).
QByteArray flagsOfMappingHolding(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int blank = line.indexOf(' ');
        if (dash > 0 && blank > dash && line.left(dash).toULongLong(nullptr, 16) > 0) {
            bool okFrom = false, okTo = false;
            const auto from = line.left(dash).toULongLong(&okFrom, 16);
            const auto to = line.mid(dash + 1, blank - dash - 1).toULongLong(&okTo, 16);
            if (okFrom && okTo)
                inside = from <= at && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.mid(8).trimmed() + ' ';
        }
    }
    return {};
}

bool largePagesOnRequest()
{
    QFile f(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return f.open(QIODevice::ReadOnly) && !f.readAll().contains("[never]");
}

// What one thread checks: its reserve is advised, and its blocks behave as before.
void checkReserveOfThisThread()
{
    ASSERT_TRUE(platform::reserveHeapInLargePages());
    // Once per thread is enough: a second call changes nothing.
    EXPECT_FALSE(platform::reserveHeapInLargePages());

    // The next block starts on the advised part, not in the stretch of the heap below it.
    void* next = std::malloc(std::size_t(1) << 20);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(flagsOfMappingHolding(next).contains(" hg ")) << flagsOfMappingHolding(next).constData();

    // A window's backing store (3 MiB) would have been a mapping of its own, in small pages.
    void* store = std::malloc(std::size_t(3) << 20);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(flagsOfMappingHolding(store).contains(" hg ")) << flagsOfMappingHolding(store).constData();
    std::free(store);
    std::free(next);

    // Blocks of every size, the largest beyond the reserved part and beyond the mapping threshold,
    // keep what is written into them while others come and go.
    const QList<std::size_t> sizes { 16, 4096, 200 << 10, std::size_t(3) << 20, std::size_t(40) << 20, 24, 1 << 20 };
    QList<unsigned char*> blocks;
    for (int i = 0; i < sizes.size(); ++i) {
        auto* b = static_cast<unsigned char*>(std::malloc(sizes[i]));
        ASSERT_NE(b, nullptr) << sizes[i];
        std::memset(b, 0x30 + i, sizes[i]);
        blocks.append(b);
        if (i == 2) {
            std::free(blocks[1]);
            blocks[1] = nullptr;
        }
    }
    for (int i = 0; i < sizes.size(); ++i) {
        if (!blocks[i])
            continue;
        EXPECT_EQ(blocks[i][0], 0x30 + i) << sizes[i];
        EXPECT_EQ(blocks[i][sizes[i] - 1], 0x30 + i) << sizes[i];
        std::free(blocks[i]);
    }
}

} // namespace

// The main thread's heap and a second thread's own heap alike.
TEST(HeapLargePages, WhatEachThreadAllocatesAfterwardsLiesInAdvisedMemoryAndBehavesAsBefore)
{
    if (!largePagesOnRequest())
        GTEST_SKIP() << "no large pages on this system";
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "no large-page advice with this C library or allocator";
#endif
    // In a process of its own, started afresh, as the program calls it first thing in main: in this
    // one the heap already holds blocks the other tests freed, which the next allocation may take
    // before the reserved part.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            checkReserveOfThisThread();
            std::thread other(checkReserveOfThisThread);
            other.join();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The figures the import and its benchmark read: a figure set for testing stands in for the free
// memory until taken back; the peak resident size covers what was touched and comes down again
// when reset.
TEST(ProcessMemory, FreeMemoryForTestingAndThePeakAndItsReset)
{
    const long long sistema = platform::availableMemory();
    platform::setAvailableMemoryForTesting(12345);
    EXPECT_EQ(platform::availableMemory(), 12345);
    platform::setAvailableMemoryForTesting(-1);
    EXPECT_EQ(platform::availableMemory() < 0, sistema < 0);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's allocator keeps freed memory";
#endif
    if (platform::residentMemory() < 0 || !platform::resetPeakResidentMemory())
        GTEST_SKIP() << "the system does not tell the process's memory";
    const long long antes = platform::residentMemory();
    EXPECT_GE(platform::peakResidentMemory(), antes - (1 << 20));
    // 64 MiB touched and freed: the peak keeps them, a reset lets them go.
    constexpr std::size_t kBloque = std::size_t(64) << 20;
    char* volatile bloque = static_cast<char*>(std::malloc(kBloque));
    ASSERT_TRUE(bloque);
    std::memset(bloque, 1, kBloque);
    std::free(bloque);
    EXPECT_GE(platform::peakResidentMemory(), antes + static_cast<long long>(kBloque) - (4 << 20));
    ASSERT_TRUE(platform::resetPeakResidentMemory());
    EXPECT_LT(platform::peakResidentMemory(), antes + static_cast<long long>(kBloque) / 2);
}
