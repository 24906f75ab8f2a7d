#include "BlockPipeline.h"

namespace QelCnv::Cli {

BlockPipeline::BlockPipeline(int workers, size_t maxInFlight, ConverterFactory factory) : m_maxInFlight(maxInFlight)
{
    if (workers <= 0) {
        m_inlineConverter = factory();
        return;
    }
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this, factory] { work(factory); });
}

BlockPipeline::~BlockPipeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_workReady.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

std::unique_ptr<RowBlock> BlockPipeline::emptyBlock()
{
    if (m_spare.empty())
        return std::make_unique<RowBlock>();
    std::unique_ptr<RowBlock> block = std::move(m_spare.back());
    m_spare.pop_back();
    block->clear();
    return block;
}

void BlockPipeline::recycle(std::unique_ptr<RowBlock> block) { m_spare.push_back(std::move(block)); }

bool BlockPipeline::full() const
{
    const std::lock_guard lock(m_mutex);
    return m_inFlight >= m_maxInFlight;
}

void BlockPipeline::submit(std::unique_ptr<RowBlock> block)
{
    block->sequence = m_nextSequence++;
    if (m_inlineConverter) {
        m_inlineConverter(*block);
        const std::lock_guard lock(m_mutex);
        ++m_inFlight;
        m_done.emplace(block->sequence, std::move(block));
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        ++m_inFlight;
        m_queue.push_back(std::move(block));
    }
    m_workReady.notify_one();
}

std::unique_ptr<RowBlock> BlockPipeline::takeNext(bool wait)
{
    std::unique_lock lock(m_mutex);
    const auto ready = [this] { return m_inFlight == 0 || m_done.contains(m_nextToTake); };
    if (wait)
        m_blockDone.wait(lock, ready);
    const auto next = m_done.find(m_nextToTake);
    if (next == m_done.end())
        return nullptr;
    std::unique_ptr<RowBlock> block = std::move(next->second);
    m_done.erase(next);
    ++m_nextToTake;
    --m_inFlight;
    return block;
}

void BlockPipeline::work(const ConverterFactory &factory)
{
    const Converter convert = factory();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workReady.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        std::unique_ptr<RowBlock> block = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        convert(*block);
        lock.lock();
        m_done.emplace(block->sequence, std::move(block));
        m_blockDone.notify_all();
    }
}

} // namespace QelCnv::Cli
