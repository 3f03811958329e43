/*
 * A producer takes a free block with acquire, fills it, then publishes it to every lane still
 * running or gives it back. Each lane's thread consumes its queue in order and releases the block,
 * which goes back to the free list once its pending count reaches zero. One mutex and one
 * condition variable guard all shared state, and waits wake every WAIT_SLICE to check for a
 * cancel.
 */
#include "blockfanout.h"

#include <chrono>
#include <cstdlib>
#include <new>

namespace
{
// Waits are sliced so that a cancel is seen within a second.
constexpr auto WAIT_SLICE = std::chrono::milliseconds(200);
} // namespace

// Each buffer is allocated here and freed only in the destructor; _blocks is never resized, so the
// pointers held in the free list and queues stay valid.
BlockFanOut::BlockFanOut(size_t blockSize, int blockCount, const std::atomic<bool> &cancelled)
    : _blockSize(blockSize), _cancelled(cancelled), _blocks(size_t(blockCount))
{
    for (Block &block : _blocks) {
        void *p = nullptr;
        // Aligned for the unbuffered writes to a drive.
        if (posix_memalign(&p, 4096, blockSize) != 0)
            throw std::bad_alloc();
        block.data = static_cast<char *>(p);
        _free.push_back(&block);
    }
}

BlockFanOut::~BlockFanOut()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
        // A failure makes the lanes skip what is left in their queues, so the joins below don't
        // wait on the consumers; the buffers are freed only after every thread has ended.
        if (!_failure)
            _failure = JobError::cancelled();
    }
    _changed.notify_all();
    for (auto &lane : _lanes) {
        if (lane->thread.joinable())
            lane->thread.join();
    }
    for (Block &block : _blocks)
        std::free(block.data);
}

int BlockFanOut::addConsumer(Consumer consumer, OnFailure onFailure)
{
    auto lane = std::make_unique<Lane>();
    lane->consume = std::move(consumer);
    lane->onFailure = onFailure;
    _lanes.push_back(std::move(lane));
    return int(_lanes.size()) - 1;
}

void BlockFanOut::start()
{
    for (auto &lane : _lanes) {
        Lane *l = lane.get();
        l->thread = std::thread([this, l] { _runLane(*l); });
    }
}

BlockFanOut::Block *BlockFanOut::acquire()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        if (_failure || _cancelled)
            return nullptr;
        if (!_free.empty())
            break;
        _changed.wait_for(lock, WAIT_SLICE);
    }
    Block *block = _free.back();
    _free.pop_back();
    // Resets the fields the producer fills; data keeps its old bytes.
    block->length = block->imageLength = 0;
    block->offset = 0;
    return block;
}

void BlockFanOut::publish(Block *block)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        block->pending = 0;
        // A consumer that ended alone takes no more blocks.
        for (auto &lane : _lanes) {
            if (lane->failure)
                continue;
            lane->queue.push_back(block);
            ++block->pending;
        }
        // With no lane left to take it, the block goes straight back to the free list.
        if (block->pending == 0)
            _free.push_back(block);
    }
    _changed.notify_all();
}

void BlockFanOut::giveBack(Block *block)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _free.push_back(block);
    }
    _changed.notify_all();
}

JobError BlockFanOut::finish()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
    }
    _changed.notify_all();
    for (auto &lane : _lanes) {
        if (lane->thread.joinable())
            lane->thread.join();
    }
    std::lock_guard<std::mutex> lock(_mutex);
    return _failure;
}

JobError BlockFanOut::failureOf(int consumer) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lanes.at(size_t(consumer))->failure;
}

void BlockFanOut::_runLane(Lane &lane)
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        if (lane.queue.empty()) {
            if (_closed)
                return;
            _changed.wait_for(lock, WAIT_SLICE);
            continue;
        }
        Block *block = lane.queue.front();
        lane.queue.pop_front();
        // After a failure the lane still drains its queue without calling the consumer, so every
        // block is released.
        const bool skip = bool(_failure);
        lock.unlock();
        JobError error;
        if (!skip)
            error = lane.consume(*block);
        lock.lock();
        _release(block);
        if (error)
            _fail(lane, error);
        _changed.notify_all();
    }
}

// Under the lock.
void BlockFanOut::_fail(Lane &lane, const JobError &error)
{
    // A StopAll lane sets the shared failure, and its own loop still releases its queued blocks.
    // An EndAlone lane drops its queue at once; the shared failure is set only once every EndAlone
    // lane has failed, and then to the failure of the first such lane in the order they were
    // added.
    lane.failure = error;
    if (lane.onFailure == OnFailure::StopAll) {
        if (!_failure)
            _failure = error;
        return;
    }
    for (Block *block : lane.queue)
        _release(block);
    lane.queue.clear();
    JobError first;
    for (const auto &other : _lanes) {
        if (other->onFailure != OnFailure::EndAlone)
            continue;
        if (!other->failure)
            return;
        if (!first)
            first = other->failure;
    }
    if (!_failure)
        _failure = first;
}

void BlockFanOut::_release(Block *block)
{
    if (--block->pending == 0)
        _free.push_back(block);
}
