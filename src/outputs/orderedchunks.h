#pragma once

#include <functional>
#include <string>

// Writes rows as text in chunks formatted on two threads at once, the
// caller's and one more, and handed over in row order on the caller's
// thread. An export of a large catalog spends most of its time making the
// text of its rows, which the two cores can share; the writing stays in
// order, on the thread that can tell the user about it.
namespace OrderedChunks {

// Rows in a chunk.
constexpr int ChunkRows = 4096;

// Calls `format(first, end, out)` for each chunk of rows [first, end) of
// `rows`, on either thread: it appends their text to `out` and must not
// touch anything the other thread changes. Calls `consume(text)` with
// each chunk's text in order, and App::checkInterrupt between chunks, on
// the calling thread. What either throws ends the whole and is thrown here,
// once the other thread has stopped.
void write(int rows, const std::function<void(int first, int end, std::string& out)>& format,
           const std::function<void(const std::string& text)>& consume);

} // namespace OrderedChunks
