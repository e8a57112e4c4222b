// util::digest: a 128-bit digest of a sequence of words, to tell two contents
// apart without keeping them (a cache of what was made of a content): two
// lanes of multiply-and-fold mixing, each word entering both. Not a
// cryptographic hash; contents that differ give different digests but for a
// chance far below that of a hardware fault.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace util {

class digest
{
public:
    struct value
    {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        bool operator==(const value&) const = default;
    };

    void add(std::uint64_t word)
    {
        m_a = fold(m_a ^ word, 0x9E3779B97F4A7C15ull);
        m_b = fold(m_b + word, 0xC2B2AE3D27D4EB4Full);
        ++m_count;
    }
    void add(std::int64_t word) { add(static_cast<std::uint64_t>(word)); }
    void add(std::uint32_t word) { add(static_cast<std::uint64_t>(word)); }
    void add(std::int32_t word) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(word))); }
    void add(bool on) { add(static_cast<std::uint64_t>(on ? 1 : 0)); }
    // A double by its bits (0.0 and -0.0 differ).
    void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    // Its length, then its bytes.
    void add(std::string_view text)
    {
        add(static_cast<std::uint64_t>(text.size()));
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, text.data() + i, 8);
            add(w);
        }
        if (i < text.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, text.data() + i, text.size() - i);
            add(w);
        }
    }

    value result() const
    {
        // The count keeps a sequence apart from the same sequence and more zeros.
        return {fold(m_a ^ m_count, 0xD6E8FEB86659FD93ull), fold(m_b + m_count, 0xFF51AFD7ED558CCDull)};
    }

private:
    // The 128-bit product of the word and the odd constant, its halves folded.
    static std::uint64_t fold(std::uint64_t word, std::uint64_t constant)
    {
        const unsigned __int128 product =
            static_cast<unsigned __int128>(word ^ 0xA0761D6478BD642Full) * constant;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    std::uint64_t m_a = 0x243F6A8885A308D3ull;
    std::uint64_t m_b = 0x13198A2E03707344ull;
    std::uint64_t m_count = 0;
};

} // namespace util
