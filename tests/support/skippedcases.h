#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The cases of a table that cannot run on this machine (a device node only
// root can make, an attribute the file system lacks). The rest run; when the
// test ends without a failure it is reported as skipped, naming each case,
// instead of passing as if everything had been checked:
//   SkippedCases skipped;
//   for (const Case& c : cases) {
//       if (!possible(c)) { skipped.add("read-only mount: ..."); continue; }
//       ...
//   }
class SkippedCases {
public:
    SkippedCases() = default;
    SkippedCases(const SkippedCases&) = delete;
    SkippedCases& operator=(const SkippedCases&) = delete;
    ~SkippedCases() { report(); }

    void add(std::string why) { m_why.push_back(std::move(why)); }

private:
    void report() const
    {
        if (m_why.empty())
            return;
        std::string text;
        for (const std::string& why : m_why)
            text += (text.empty() ? "" : "; ") + why;
        GTEST_SKIP() << m_why.size() << " case(s) not run: " << text;
    }

    std::vector<std::string> m_why;
};
