/*
 * Checks that a SharedAudioDriver::Scope makes its driver the one Get returns while the scope
 * lives and reinstates the previous driver when it ends. It also checks that Get throws
 * std::logic_error when no driver is installed.
 */
#include "Models/SharedAudioDriver.h"
#include "Support/RecordingAudioDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Sorvane {
namespace {

TEST(SharedAudioDriverTest, BorrowsTheInstalledDriverAndRestoresThePreviousOne)
{
    Testing::RecordingAudioDriver outer;
    Testing::RecordingAudioDriver inner;
    SharedAudioDriver::Scope outerScope(outer);
    {
        SharedAudioDriver::Scope innerScope(inner);
        SharedAudioDriver::Get().PlayNote(60);
    }
    SharedAudioDriver::Get().PlayNote(62);

    EXPECT_EQ(inner.Trace(), "0 PlayNote 60");
    EXPECT_EQ(outer.Trace(), "0 PlayNote 62");
}

TEST(SharedAudioDriverTest, NoDriverIsAClearErrorNotACrash)
{
    // Relies on no earlier scope being left open.
    ASSERT_FALSE(SharedAudioDriver::IsInstalled());
    EXPECT_THROW(SharedAudioDriver::Get(), std::logic_error);
}

} // namespace
} // namespace Sorvane
