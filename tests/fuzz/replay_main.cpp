// Runs a fuzz target without libFuzzer: every file of its seed corpus, then a
// fixed number of inputs made from the corpus by seeded random mutations (bit
// flips, bytes set, inserted or removed, ranges copied, dictionary tokens put
// in, two inputs spliced). The same seed gives the same inputs, so a failure
// is repeated by running again; the input that stopped the program is also
// written to "fuzz-crash-<run>" in the working folder.
//
// replay <corpus folder> [-dict=<file>] [-runs=<n>] [-seed=<n>] [-max_len=<bytes>]
//        [-max_total_time=<seconds>]
// With a time limit, the mutations stop when it has passed (the count run is reported).
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz_replay {

using bytes = std::vector<std::uint8_t>;

class rng
{
public:
    explicit rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t m_state;
};

bytes read_bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tokens of a libFuzzer dictionary: one quoted string a line, with \xNN,
// \\ and \" escapes; comments and names before "=" are skipped.
std::vector<bytes> read_dictionary(const std::filesystem::path& file)
{
    std::vector<bytes> tokens;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        bytes token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                if (line[i + 1] == 'x' && i + 3 < close) {
                    token.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
                    i += 3;
                } else {
                    token.push_back(static_cast<std::uint8_t>(line[++i]));
                }
            } else {
                token.push_back(static_cast<std::uint8_t>(line[i]));
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// Bytes that parsers of text and binary formats treat specially.
constexpr std::uint8_t special_bytes[] = {0,   1,   '\t', '\n', '\r', ' ', '"', '#',  '+',  '-',  '.',  '/',
                                          '0', '1', '9',  '<',  '>',  'e', 'E', 0x7F, 0x80, 0xBF, 0xEF, 0xFF};

void mutate(bytes& data, const std::vector<bytes>& corpus, const std::vector<bytes>& dictionary, rng& r,
            std::size_t max_len)
{
    const std::size_t steps = 1 + r.below(4);
    for (std::size_t step = 0; step < steps; ++step) {
        const std::size_t at = r.below(data.size() + 1);
        switch (r.below(8)) {
        case 0: // flip a bit
            if (!data.empty())
                data[r.below(data.size())] ^= static_cast<std::uint8_t>(1u << r.below(8));
            break;
        case 1: // set a byte
            if (!data.empty())
                data[r.below(data.size())] = r.below(2) ? special_bytes[r.below(sizeof special_bytes)]
                                                        : static_cast<std::uint8_t>(r.next());
            break;
        case 2: // insert bytes
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), 1 + r.below(4),
                        special_bytes[r.below(sizeof special_bytes)]);
            break;
        case 3: { // remove a range
            const std::size_t n = std::min(data.size() - std::min(at, data.size()), 1 + r.below(16));
            data.erase(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        case 4: { // copy a range elsewhere
            if (data.empty())
                break;
            const std::size_t from = r.below(data.size());
            const std::size_t n = std::min(data.size() - from, 1 + r.below(64));
            const bytes piece(data.begin() + static_cast<std::ptrdiff_t>(from),
                              data.begin() + static_cast<std::ptrdiff_t>(from + n));
            data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            break;
        }
        case 5: // a dictionary token
        case 6:
            if (!dictionary.empty()) {
                const bytes& token = dictionary[r.below(dictionary.size())];
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
            }
            break;
        default: { // splice with another corpus input
            const bytes& other = corpus[r.below(corpus.size())];
            const std::size_t from = r.below(other.size() + 1);
            data.resize(at);
            data.insert(data.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        }
    }
    if (data.size() > max_len)
        data.resize(max_len);
}

// The input being run, for the signal handler.
const bytes* current_input = nullptr;
char crash_file[64] = "fuzz-crash";

extern "C" void on_fatal_signal(int signal)
{
    if (current_input) {
        const int fd = ::open(crash_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written =
                ::write(fd, current_input->data(), current_input->size());
            ::close(fd);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

long option(int argc, char** argv, const char* name, long fallback)
{
    const std::size_t n = std::strlen(name);
    for (int i = 2; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0)
            return std::atol(argv[i] + n);
    return fallback;
}

std::string text_option(int argc, char** argv, const char* name)
{
    const std::size_t n = std::strlen(name);
    for (int i = 2; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0)
            return argv[i] + n;
    return {};
}

} // namespace fuzz_replay

int main(int argc, char** argv)
{
    using namespace fuzz_replay;
    if (argc < 2) {
        std::cerr << "usage: " << argv[0]
                  << " <corpus folder> [-dict=<file>] [-runs=<n>] [-seed=<n>] [-max_len=<n>]"
                     " [-max_total_time=<s>]\n";
        return 2;
    }
    const long runs = option(argc, argv, "-runs=", 10000);
    const auto seed = static_cast<std::uint64_t>(option(argc, argv, "-seed=", 1));
    const auto max_len = static_cast<std::size_t>(option(argc, argv, "-max_len=", 4096));
    const std::string dictionary_file = text_option(argc, argv, "-dict=");
    const long max_seconds = option(argc, argv, "-max_total_time=", 0);
    const auto started = std::chrono::steady_clock::now();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<bytes> corpus;
    for (const auto& file : files)
        corpus.push_back(read_bytes(file));
    std::size_t largest = 0;
    for (const bytes& input : corpus)
        largest = std::max(largest, input.size());
    if (corpus.empty()) {
        std::cerr << "no seed inputs in " << argv[1] << "\n";
        return 2;
    }
    // Mutations may grow an input to twice the largest seed.
    const std::size_t length_limit = std::max(max_len, 2 * largest);
    const std::vector<bytes> dictionary =
        dictionary_file.empty() ? std::vector<bytes>() : read_dictionary(dictionary_file);

    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, on_fatal_signal);

    for (const bytes& input : corpus) {
        current_input = &input;
        std::snprintf(crash_file, sizeof crash_file, "fuzz-crash-seed");
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    rng r(seed);
    bytes input;
    long run = 0;
    for (; run < runs; ++run) {
        if (max_seconds > 0 && run % 64 == 0 &&
            std::chrono::steady_clock::now() - started > std::chrono::seconds(max_seconds))
            break;
        // Mostly a fresh mutation of a seed; now and then one more of the last input.
        if (input.empty() || r.below(4) != 0)
            input = corpus[r.below(corpus.size())];
        mutate(input, corpus, dictionary, r, length_limit);
        current_input = &input;
        std::snprintf(crash_file, sizeof crash_file, "fuzz-crash-%ld", run);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    current_input = nullptr;
    std::cout << "ran " << corpus.size() << " seed inputs and " << run << " mutations (seed " << seed
              << ")\n";
    return 0;
}
