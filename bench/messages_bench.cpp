#include "backend/connection.h"
#include "comparison.h"
#include "crowd.h"

// The room's messages for the crowd, cut and decoded as they arrive from the socket.
namespace vh::bench {
namespace {

constexpr std::size_t Megabyte = 1 << 20;
constexpr std::size_t ReadSize = Connection::ReceiveBufferSize / 2;

Bytes StreamOf(std::size_t size) {
    CrowdMessages crowd({});
    Bytes stream;
    const auto add = [&](const std::vector<Message>& messages) {
        for (const Message& message : messages) {
            const Bytes bytes = Message::Serialize(message);
            stream.insert(stream.end(), bytes.begin(), bytes.end());
        }
    };
    add(crowd.Arrivals());
    for (int frame = 0; stream.size() < size; ++frame) add(crowd.OfFrame(frame));
    stream.resize(size);
    return stream;
}

/// As a connection does: each read joins what was left over, and the whole messages are cut off its front.
template <std::size_t Megabytes>
void CutAndDecode(benchmark::State& state) {
    static const Bytes stream = StreamOf(Megabytes * Megabyte);
    for (auto _ : state) {
        Bytes unfinished;
        std::size_t count = 0;
        for (std::size_t start = 0; start < stream.size(); start += ReadSize) {
            const ByteSpan read = ByteSpan(stream).subspan(start, std::min(ReadSize, stream.size() - start));
            unfinished.insert(unfinished.end(), read.begin(), read.end());
            MessageRun run = Message::FindFullMessages(unfinished);
            unfinished = std::move(run.LeftOver);
            count += run.Messages.size();
        }
        benchmark::DoNotOptimize(count);
    }
}

const Comparison Cutting{"cutting and decoding 10 MB of room messages", "1 MB", 11, CutAndDecode<10>, CutAndDecode<1>};

}  // namespace
}  // namespace vh::bench
