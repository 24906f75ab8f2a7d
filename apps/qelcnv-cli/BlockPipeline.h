#pragma once

#include "RowBlock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace QelCnv::Cli {

/*!
 * Converts blocks of rows on worker threads and hands them back in the order
 * they were submitted. Each worker makes its own converter in its own thread
 * (an engine is used from one thread at a time). With no workers, a block is
 * converted in the calling thread as it is submitted. At most `maxInFlight`
 * blocks are submitted and not yet taken back, which bounds the memory.
 */
class BlockPipeline {
public:
    using Converter = std::function<void(RowBlock &)>;
    using ConverterFactory = std::function<Converter()>;

    BlockPipeline(int workers, size_t maxInFlight, ConverterFactory factory);
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline &) = delete;
    BlockPipeline &operator=(const BlockPipeline &) = delete;

    // A cleared block to fill: one taken back earlier, or a new one.
    std::unique_ptr<RowBlock> emptyBlock();
    void recycle(std::unique_ptr<RowBlock> block);

    bool full() const;
    void submit(std::unique_ptr<RowBlock> block);
    // The next block in submission order once converted: waits for it when `wait`,
    // else nothing while it is not ready; nothing when no block is in flight.
    std::unique_ptr<RowBlock> takeNext(bool wait);

private:
    void work(const ConverterFactory &factory);

    const size_t m_maxInFlight;
    Converter m_inlineConverter;
    std::vector<std::thread> m_workers;
    mutable std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_blockDone;
    std::deque<std::unique_ptr<RowBlock>> m_queue;
    std::map<int64_t, std::unique_ptr<RowBlock>> m_done;
    std::vector<std::unique_ptr<RowBlock>> m_spare;
    int64_t m_nextSequence = 0;
    int64_t m_nextToTake = 0;
    size_t m_inFlight = 0;
    bool m_stopping = false;
};

} // namespace QelCnv::Cli
