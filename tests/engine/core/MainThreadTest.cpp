/*
 * Exercises the static work queue of MainThread: Post adds a callable, Drain runs what is queued
 * on the calling thread and returns how many it ran, and Clear drops the queue. One test posts
 * from several threads while the test's own thread drains; the others post and drain on a single
 * thread. As the queue is static, the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine {
namespace {

class MainThreadTest : public ::testing::Test {
protected:
    // Work left by an earlier test would add to Drain's counts and could run lambdas whose
    // captured locals are gone.
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override { MainThread::Clear(); }
};

// The main thread drains while the others are still posting, as the frame loop does.
TEST_F(MainThreadTest, PostsFromSeveralThreadsAllRunInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> ran(kThreads);  // touched on the main thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ran] {
            for (int i = 0; i < kPosts; ++i)
                MainThread::Post([t, i, &ran] { ran[t].push_back(i); });
        });
    }
    size_t total = 0;
    // Counting what ran, not how often Drain was called, lets the posts arrive in batches of any
    // size; the loop ends at 4 * 2000 = 8000.
    while (total < size_t(kThreads * kPosts)) {
        total += MainThread::Drain();
        std::this_thread::yield();
    }
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(total, size_t(kThreads * kPosts));
    EXPECT_EQ(MainThread::Drain(), 0u);
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[i] = i;
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(ran[t], expected) << "thread " << t;
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        // This runs inside the first Drain, which still returns 2 (first and second); the nested
        // post is the 1 of the second Drain.
        MainThread::Post([&] { ran.push_back("posted by first"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });

    EXPECT_EQ(MainThread::Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(ran.back(), "posted by first");
    EXPECT_EQ(MainThread::Drain(), 0u);
}

TEST_F(MainThreadTest, ClearDropsQueuedWorkUnrun) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    MainThread::Clear();
    EXPECT_EQ(MainThread::Drain(), 0u);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
