#include "backend/message.h"
#include "fuzz/fuzzing.h"

using namespace vh;

void Fuzz(ByteSpan input) {
    const MessageRun whole = Message::FindFullMessages(input);

    // Where a receive ends must make no difference.
    const std::size_t cut = input.size() / 2;
    MessageRun first = Message::FindFullMessages(input.first(cut));
    first.LeftOver.insert(first.LeftOver.end(), input.begin() + cut, input.end());
    const MessageRun second = Message::FindFullMessages(first.LeftOver);
    Require(first.Messages.size() + second.Messages.size() == whole.Messages.size());
    Require(second.LeftOver == whole.LeftOver);

    // Bytes are compared, because a NaN differs from itself.
    for (const Message& message : whole.Messages) {
        const Bytes wire = Message::Serialize(message);
        const MessageRun again = Message::FindFullMessages(wire);
        Require(again.Messages.size() == 1 && Message::Serialize(again.Messages[0]) == wire);
    }
}
