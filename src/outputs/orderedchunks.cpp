#include "outputs/orderedchunks.h"

#include "settings/reporting.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace OrderedChunks {

namespace {

// Chunks the other thread may have made and not yet handed over.
constexpr int Ring = 4;
// Fewer chunks than this are made on the calling thread alone.
constexpr int MinimumChunks = 4;

// The other thread makes the odd chunks, the calling thread the even ones.
class OddChunks {
public:
    OddChunks(int rows, const std::function<void(int, int, std::string&)>& format)
        : m_rows(rows), m_chunks((rows + ChunkRows - 1) / ChunkRows), m_format(format), m_texts(Ring),
          m_made(Ring, -1)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~OddChunks()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_changed.notify_all();
        }
        m_thread.join();
    }

    // Waits for odd chunk `chunk` and hands its text to `consume`.
    void consume(int chunk, const std::function<void(const std::string&)>& consume)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_made[size_t(chunk % Ring)] == chunk || m_error; });
        // A failure on a later chunk leaves this one whole.
        if (m_made[size_t(chunk % Ring)] != chunk)
            std::rethrow_exception(m_error);
        std::string text;
        text.swap(m_texts[size_t(chunk % Ring)]);
        lock.unlock();
        consume(text);
        lock.lock();
        m_consumed = chunk + 1;
        m_changed.notify_all();
    }

private:
    void run()
    {
        try {
            for (int chunk = 1; chunk < m_chunks; chunk += 2) {
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_changed.wait(lock, [&] { return m_stop || chunk < m_consumed + Ring; });
                    if (m_stop)
                        return;
                }
                std::string text;
                const int first = chunk * ChunkRows;
                m_format(first, std::min(first + ChunkRows, m_rows), text);
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_texts[size_t(chunk % Ring)].swap(text);
                m_made[size_t(chunk % Ring)] = chunk;
                m_changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_error = std::current_exception();
            m_changed.notify_all();
        }
    }

    const int m_rows;
    const int m_chunks;
    const std::function<void(int, int, std::string&)>& m_format;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts; // by chunk % Ring
    std::vector<int> m_made;          // the chunk each holds, or -1
    int m_consumed = 0;               // chunks handed over so far
    bool m_stop = false;
    std::exception_ptr m_error;
    std::thread m_thread;
};

} // namespace

void write(int rows, const std::function<void(int first, int end, std::string& out)>& format,
           const std::function<void(const std::string& text)>& consume)
{
    const int chunks = (rows + ChunkRows - 1) / ChunkRows;
    std::unique_ptr<OddChunks> odd;
    if (chunks >= MinimumChunks) {
        try {
            odd = std::make_unique<OddChunks>(rows, format);
        } catch (const std::system_error&) {
            // No thread to be had: all of them here.
        }
    }
    std::string text;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        App::checkInterrupt();
        if (odd && chunk % 2 == 1) {
            odd->consume(chunk, consume);
            continue;
        }
        text.clear();
        const int first = chunk * ChunkRows;
        format(first, std::min(first + ChunkRows, rows), text);
        consume(text);
    }
}

} // namespace OrderedChunks
