#pragma once

#include "joberror.h"

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Hands blocks from the one thread that decodes them to consumers on threads of their own (the
// hash, a destination's writer; later several destinations), each taking every block in order.
// The blocks are a fixed set of buffers allocated once: a block goes back into use when every
// consumer is done with it, so a slow consumer holds the decoder back and memory stays bounded.
// A consumer that fails stops the hand-out; the others skip the rest.
class BlockFanOut
{
public:
    struct Block {
        char *data = nullptr;
        size_t length = 0;      // bytes to consume, with the zeros that complete a sector
        size_t imageLength = 0; // bytes of the image itself
        quint64 offset = 0;     // where in the image the block begins
        int pending = 0;
    };
    using Consumer = std::function<JobError(const Block &block)>;

    BlockFanOut(size_t blockSize, int blockCount, const std::atomic<bool> &cancelled);
    ~BlockFanOut();
    BlockFanOut(const BlockFanOut &) = delete;
    BlockFanOut &operator=(const BlockFanOut &) = delete;

    size_t blockSize() const { return _blockSize; }
    // Before start(): one more consumer, with a thread of its own.
    void addConsumer(Consumer consumer);
    void start();
    // A free block to fill; nullptr once a consumer failed or the job was cancelled.
    Block *acquire();
    // Gives the filled block to every consumer.
    void publish(Block *block);
    // A block acquired but not published goes back.
    void giveBack(Block *block);
    // No more blocks: waits until every consumer is done and returns the first failure.
    JobError finish();

private:
    struct Lane {
        Consumer consume;
        std::deque<Block *> queue;
        std::thread thread;
    };

    void _runLane(Lane &lane);
    void _release(Block *block);

    const size_t _blockSize;
    const std::atomic<bool> &_cancelled;
    std::vector<Block> _blocks;
    std::vector<Block *> _free;
    std::vector<std::unique_ptr<Lane>> _lanes;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _closed = false;
    JobError _failure;
};
