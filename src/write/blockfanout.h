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
// hash, the writer of each destination), each taking every block in order. The blocks are a
// fixed set of buffers allocated once: a block goes back into use when every consumer is done
// with it, so a slow consumer holds the decoder and the others back and memory stays bounded.
// A consumer that fails either stops the hand-out (the others skip the rest) or, when it ends
// alone, leaves the others going on; once every consumer that ends alone has failed, the
// hand-out stops with the first of their failures.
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
    enum class OnFailure { StopAll, EndAlone };

    BlockFanOut(size_t blockSize, int blockCount, const std::atomic<bool> &cancelled);
    ~BlockFanOut();
    BlockFanOut(const BlockFanOut &) = delete;
    BlockFanOut &operator=(const BlockFanOut &) = delete;

    size_t blockSize() const { return _blockSize; }
    // Before start(): one more consumer, with a thread of its own; returns its number.
    int addConsumer(Consumer consumer, OnFailure onFailure = OnFailure::StopAll);
    void start();
    // A free block to fill; nullptr once a consumer failed or the job was cancelled.
    Block *acquire();
    // Gives the filled block to every consumer.
    void publish(Block *block);
    // A block acquired but not published goes back.
    void giveBack(Block *block);
    // No more blocks: waits until every consumer is done and returns the first failure.
    JobError finish();
    // Why the consumer of that number failed; no error while it has not.
    JobError failureOf(int consumer) const;

private:
    struct Lane {
        Consumer consume;
        OnFailure onFailure = OnFailure::StopAll;
        std::deque<Block *> queue;
        std::thread thread;
        JobError failure;
    };

    void _runLane(Lane &lane);
    void _fail(Lane &lane, const JobError &error);
    void _release(Block *block);

    const size_t _blockSize;
    const std::atomic<bool> &_cancelled;
    std::vector<Block> _blocks;
    std::vector<Block *> _free;
    std::vector<std::unique_ptr<Lane>> _lanes;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _closed = false;
    JobError _failure;
};
