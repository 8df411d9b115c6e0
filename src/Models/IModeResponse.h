#pragma once

#include <memory>

namespace Sorvane {

// An answer travelling between the answer controls and the game. Answers are immutable, shared,
// and have no value equality: compare their members, or compare pointers for identity.
class IModeResponse
{
public:
    virtual ~IModeResponse() = default;

protected:
    IModeResponse() = default;
    IModeResponse(const IModeResponse&) = default;
    IModeResponse& operator=(const IModeResponse&) = default;
};

using ModeResponsePtr = std::shared_ptr<const IModeResponse>;

} // namespace Sorvane
