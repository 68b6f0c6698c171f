// A conversation's whole history as the messaging server answers it, a thousand messages newest first: turned into
// the chat's records, put oldest first and stored in the conversation. It must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include "social/chat_mgr.h"
#include "social/chat_sdk_agent.h"
#include "social/im_user_info.h"

namespace gorvanth {
namespace {

constexpr int kHistory = 1000;

void StoreAThousandMessageHistory(benchmark::State& state) {
    List<Shared<ImMessage>> newestFirst;
    for (int index = kHistory - 1; index >= 0; --index) {
        const auto record = makeShared<ImMessage>();
        record->convId = "friend";
        record->sender = index % 2 == 0 ? "friend" : "me";
        record->serverTime = 1'700'000'000U + static_cast<unsigned>(index);
        record->isRead = true;
        record->elements.add({.text = "message number " + std::to_string(index) + " of the evening"});
        newestFirst.add(record);
    }
    const auto partner = makeShared<IMUserInfo>();
    partner->UID = "friend";
    ChatMgr chats;
    chats.CreateChatInfo("friend", partner);
    for (auto _ : state) {
        chats.UpdateChatInfo("friend", ChatSDKAgent::HistoryOf(newestFirst, partner));
        benchmark::DoNotOptimize(chats.GetChatInfo("friend")->MessageInfos.size());
    }
}

}  // namespace
}  // namespace gorvanth

BENCHMARK(gorvanth::StoreAThousandMessageHistory)->Unit(benchmark::kMillisecond);
