#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace Sorvane::Testing {

// Collects what is written to std::cout for as long as it lives.
class CapturedStdout
{
public:
    CapturedStdout()
        : previous_(std::cout.rdbuf(buffer_.rdbuf()))
    { }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;
    ~CapturedStdout() { std::cout.rdbuf(previous_); }

    std::string Text() const { return buffer_.str(); }

    // Complete lines only; text after the last newline is left out.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream text(buffer_.str());
        for (std::string line; std::getline(text, line);) {
            if (!text.eof())
                lines.push_back(line);
        }
        return lines;
    }

private:
    std::ostringstream buffer_;
    std::streambuf* previous_;
};

} // namespace Sorvane::Testing
