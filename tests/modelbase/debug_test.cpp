// The debug log: channel filters, line format, failing streams.
#include "modelbase/debug.h"
#include "util/zel_exception.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace modelbase_debug_test {

// "YYYY-MM-DD hh:mm:ss " with digits where the pattern has 9.
bool starts_with_time_stamp(const std::string& line)
{
    // The pattern is 20 characters long, which is the offset at which another test starts reading
    // the text after the stamp. Only the shape is tested, so a month of 99 would pass.
    const std::string pattern = "9999-99-99 99:99:99 ";
    // Checked first, because the loop reads the line at each position of the pattern.
    if (line.size() < pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The cast is needed because isdigit() is undefined for negative values, which a plain
        // char can hold.
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

struct filter_case
{
    int channel;
    bool filtered;
    bool written;
};

TEST(Debug, FilterHoldsBackAChannelButNeverErrors)
{
    const filter_case cases[] = {
        {1, false, true}, {1, true, true}, // errors always reach the log
        {2, false, true}, {2, true, false}, {4, false, true}, {4, true, false}, {8, true, false},
    };
    for (const auto& c : cases) {
        // A new logger for each case, so that a filter set for one channel does not carry over to
        // the next.
        debug log;
        std::ostringstream out;
        log.set_stream(&out);
        log.set_filter(c.channel, c.filtered);
        log.log(c.channel, "line");
        EXPECT_EQ(!out.str().empty(), c.written) << "channel " << c.channel << " filtered " << c.filtered;
    }
}

TEST(Debug, ProgramSetupKeepsErrorsAndDropsTrace)
{
    debug log;
    std::ostringstream out;
    log.set_stream(&out);
    log.set_filter(1, false);
    log.set_filter(2, false);
    log.set_filter(4, true);
    log.log(DEBUG_TRACE, "trace");
    log.log(DEBUG_ERROR, "Unknown property type: PT_X\nused in leaf node 7");
    EXPECT_EQ(out.str().find("trace"), std::string::npos);
    EXPECT_TRUE(starts_with_time_stamp(out.str())) << out.str();
    // Position 20 is the end of the time stamp. A line break inside the message is kept and its
    // second line gets no stamp of its own; one line end is added after the whole message.
    EXPECT_EQ(out.str().substr(20), "[1] Unknown property type: PT_X\nused in leaf node 7\n");
}

TEST(Debug, LinesWithoutAStreamAreDiscarded)
{
    debug log;
    log.log(DEBUG_ERROR, "nowhere");
    std::ostringstream out;
    log.set_stream(&out);
    log.log(DEBUG_ERROR, "somewhere");
    log.set_stream(nullptr);
    log.log(DEBUG_ERROR, "nowhere again");
    // Lines logged without a stream are not stored up for a later one. The search also covers the
    // text nowhere again, logged after the stream was detached.
    EXPECT_EQ(out.str().find("nowhere"), std::string::npos);
    EXPECT_NE(out.str().find("somewhere"), std::string::npos);
}

TEST(Debug, ExceptionIsWrittenAsAnErrorWithItsOrigin)
{
    debug log;
    std::ostringstream out;
    log.set_stream(&out);
    // The filter on channel 1 is set on purpose: an exception goes out as an error and is written
    // regardless.
    log.set_filter(1, true);
    log.log(zel_msg_exception("dll::dll", "collection.cpp", 23, "Could not load"));
    EXPECT_NE(out.str().find("[1] Could not load (in dll::dll, collection.cpp:23)"), std::string::npos)
        << out.str();
}

TEST(Debug, AFailingStreamDoesNotThrow)
{
    // The buffer has no room of its own, so every character goes to overflow(), which reports
    // failure. With badbit in the exception mask the stream then throws, and log() must keep that
    // from its caller.
    struct full_disk : std::streambuf
    {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } buffer;
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    debug log;
    log.set_stream(&out);
    EXPECT_NO_THROW(log.log(DEBUG_ERROR, "lost"));
}

TEST(Debug, GetDebugIsOneLogger)
{
    // The same object each time, so a stream or filter set through one call holds for all users of
    // get_debug().
    EXPECT_EQ(&get_debug(), &get_debug());
}

} // namespace modelbase_debug_test
