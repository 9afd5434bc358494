#include "outputs/orderedchunks.h"
#include "settings/errors.h"
#include "support/recordingfrontend.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {
// Row r's text: its number and the thread that made it does not show.
void formatRows(int first, int end, std::string& out)
{
    for (int row = first; row < end; ++row)
        out += std::to_string(row) + '\n';
}
std::string allRows(int rows)
{
    std::string text;
    formatRows(0, rows, text);
    return text;
}
} // namespace

// However many rows, with chunks made on two threads, the text comes out
// whole and in order, each chunk handed over once.
TEST(OrderedChunks, TheChunksComeInRowOrder)
{
    RecordingFrontend frontend;
    constexpr int Chunk = OrderedChunks::ChunkRows;
    for (const int rows : {0, 1, Chunk - 1, Chunk, Chunk + 1, 3 * Chunk, 4 * Chunk - 1, 4 * Chunk + 1, 25 * Chunk + 7}) {
        SCOPED_TRACE(rows);
        std::string written;
        int handedOver = 0;
        OrderedChunks::write(rows, formatRows, [&](const std::string& text) {
            written += text;
            ++handedOver;
        });
        EXPECT_TRUE(written == allRows(rows)) << written.size() << " bytes";
        EXPECT_EQ(handedOver, (rows + Chunk - 1) / Chunk);
    }
}

// A failure on either thread, or a stop asked for between chunks, ends the
// whole: it reaches the caller, and nothing after it is handed over.
TEST(OrderedChunks, AFailureOrAStopEndsTheWhole)
{
    RecordingFrontend frontend;
    constexpr int Chunk = OrderedChunks::ChunkRows;
    const int rows = 12 * Chunk;
    for (const int failingChunk : {2, 5}) { // the caller's, the other thread's
        SCOPED_TRACE(failingChunk);
        std::string written;
        const auto format = [&](int first, int end, std::string& out) {
            if (first == failingChunk * Chunk)
                throw std::runtime_error("no memory");
            formatRows(first, end, out);
        };
        EXPECT_THROW(OrderedChunks::write(rows, format, [&](const std::string& text) { written += text; }),
                     std::runtime_error);
        EXPECT_TRUE(written == allRows(failingChunk * Chunk)) << written.size() << " bytes";
    }

    // The writing fails: the other thread is stopped too.
    int handedOver = 0;
    EXPECT_THROW(OrderedChunks::write(rows, formatRows,
                                      [&](const std::string&) {
                                          if (++handedOver == 3)
                                              throw std::runtime_error("disk full");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(handedOver, 3);

    // The user stops the run at the fourth question.
    frontend.interruptQuestions = 0;
    frontend.interruptAt = 4;
    std::string written;
    EXPECT_THROW(OrderedChunks::write(rows, formatRows, [&](const std::string& text) { written += text; }),
                 QuitSignal);
    EXPECT_TRUE(written == allRows(3 * Chunk)) << written.size() << " bytes";
}
