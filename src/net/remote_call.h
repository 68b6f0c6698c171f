// Remote calls. Each call is one row of the call table, made from its receiver: `callRow<&Class::OnCmdX>("CmdX")`.
// The row's kind comes from the name's prefix, and its signature, from which the wire id is made, from the class,
// the name and the receiver's parameter types. The sender of the call is one line, `sendCall<&Class::OnCmdX>(this,
// args...)`, and the receiver runs on the other side with the same arguments.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/net/wire.h"
#include "net/network_component.h"

namespace gorvanth {

enum class CallKind : std::uint8_t {
    Command,     ///< `Cmd...`: a client to the server
    ClientCall,  ///< `Rpc...`: the server to every ready client, the host's own among them
    TargetCall,  ///< `Target...`: the server to one client, named by the first argument, which does not travel
};

/// Whose commands the server runs on a component.
enum class SenderClass : std::uint8_t {
    Own,        ///< the connection that owns the component's object
    Any,        ///< any connection
    Join,       ///< the owner, also before its identity is verified
    RoomOwner,  ///< the owner, whose verified platform user id is the room owner's
    Never,      ///< nothing in the game sends it, so no connection may
    Npc,        ///< the owner, naming a non-player agent by the first argument
    DrivenNpc,  ///< the owner, naming a non-player agent that its player drives
};

struct CallRow;
using CallInvoker = void (*)(const CallRow& row, NetworkComponent& component, WireReader& reader);
/// Reads a call's arguments as its invoker does and writes them again as its sender does.
using CallEcho = std::string (*)(const CallRow& row, WireReader& reader);

struct CallRow {
    CallKind kind = CallKind::Command;
    std::string name;       ///< as it is called: "CmdStopCombat"
    std::string signature;  ///< "ObjectMultPlayfield.CmdStopCombat(uint)"
    std::uint32_t id = 0;   ///< the signature's 32-bit FNV-1a, which is what travels
    bool requiresAuthority = true;
    SenderClass sender = SenderClass::Own;
    /// A command that changes nothing but what the server sends, which a joining client may make before the server
    /// knows who it is.
    bool beforeVerified = false;
    /// The most elements that each array or list parameter may hold, in parameter order.
    List<int> arrayCaps;
    /// Tells whether the component is of the receiver's class.
    bool (*accepts)(const NetworkComponent& component) = nullptr;
    CallInvoker invoke = nullptr;
    CallEcho echo = nullptr;
    /// Where the receiver's senders find the row once it is registered.
    const CallRow** link = nullptr;
};

/// What a row may say beyond what its receiver gives.
struct CallOptions {
    SenderClass sender = SenderClass::Own;
    bool beforeVerified = false;
    List<int> arrayCaps;
};

/// A group of rows, registered as the program starts.
class CallTable {
public:
    CallTable(std::initializer_list<CallRow> rows);
};

/// Every registered row, in registration order.
const std::deque<CallRow>& allCalls();
const CallRow* findCall(std::uint32_t id);
/// Stops the start, naming both signatures, when two calls have one id.
void checkCallTable();

/// The connection whose command is running on this server; none outside a command.
Shared<NetworkConnection> currentSender();

/// Whether the server runs that command from that connection, by the sender class of its row; logs each refusal
/// with the call's name. `arguments` are the command's own, of which a class that names an agent reads the first.
bool senderMayRun(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& from,
                  std::string_view arguments);

/// Whether the command that is running may act on the agent that its arguments name: a non-player agent, or the
/// sender's own player; any agent when the host's own client sent it. Logs each refusal with the command's name.
bool senderMayActOn(std::string_view command, const Ref<Agent>& named);
/// Whether the running command may set the place of that agent: the sender's own player, or a non-player agent that
/// its player drives, anywhere; any other agent, another player's among them, only at a place no farther from where
/// the host has it than a client's easing follows. Logs each refusal with the command's name.
bool senderMayPlace(std::string_view command, const Ref<Agent>& named, Vec2 place);
/// Whether the running command may report where that agent stands, as a client reports the people that it drives and
/// the bodies that it knocked down: by the rule above, and never of a person that another peer drives, whose word the
/// host follows instead. Logs each refusal with the command's name.
bool senderMayReportPlace(std::string_view command, const Ref<Agent>& named, Vec2 place);
/// Whether the running command may set the place of what it names: an agent by the rule above, an item or object
/// from a client no farther from where the host has it than a client's view of it may lag. Logs each refusal.
bool senderMayPlaceThing(std::string_view command, const Ref<PlayfieldObject>& thing, Vec2 place);
/// Whether the running command may reach for that thing with the taker, as a player interacts with what is next to
/// it and takes from a chest, a seller or a pocket there: no farther from where the host has the taker than a client's
/// view of it may lag. Logs each refusal with the command's name.
bool senderMayReach(std::string_view command, const Ref<Agent>& taker, const Ref<PlayfieldObject>& thing);
/// Whether the running command may give to that agent what the giver holds: a person within reach, as above, that
/// deals with the giver, as a gift follows an interaction: one that follows the giver or did, or one that is
/// mind-controlled, takes a thing handed over, and one that the giver is talking with takes food, a mugger's price or a
/// bribe. Never another player's agent. Logs each refusal with the command's name.
bool senderMayGiveTo(std::string_view command, const Ref<Agent>& giver, const Ref<Agent>& receiver);
/// Whether a hit that the running command reports of the sender's own player may land on `hit`: on another player's
/// agent only while the room lets players fight. Logs each refusal with the command's name.
bool senderMayHit(std::string_view command, const Ref<PlayfieldObject>& hit);

/// Whether the running command's player may leave the floor by its exit, as a player does that walks into it: the
/// floor has an exit, which is open (its missions done, or a floor open from the start). Logs each refusal with the
/// command's name. Where the player stands is `nearExit`'s to say.
bool senderMayLeaveByExit(std::string_view command);
/// Whether the host has the player no farther from the floor's exit than a client's view of itself may lag.
bool nearExit(const Ref<Agent>& player);

/// How often a client may send a repeatable kind of call: a burst of calls at once, then so many a second.
struct CallRate {
    std::string_view kind;  ///< calls of one kind share the allowance
    int burst = 1;
    float perSecond = 1;
};
/// A player's typed lines and emotes: a few at once, then about one a second, faster than anyone types.
inline constexpr CallRate kChatRate{.kind = "chat", .burst = 5, .perSecond = 1};
/// Lines that a player's game says on its own, as its arrival or a vote, and that its people say for it.
inline constexpr CallRate kAnnouncementRate{.kind = "announcement", .burst = 20, .perSecond = 5};
/// Whether the running command is within its sender's allowance for that kind of call, which it then uses up; logs
/// each refusal with the command's name. Any call of the host's own client is.
bool senderWithinRate(std::string_view command, const CallRate& rate);

/// The calls that crossed this process's network, for the run's report.
struct CallCounts {
    int sent = 0;
    int received = 0;
    int dropped = 0;
};
CallCounts& callCounts();
/// While `keep` is set, the name and written arguments of every call that this process sends, in order.
struct SentCalls {
    bool keep = false;
    List<std::string> names;
    List<std::string> arguments;
};
SentCalls& sentCalls();

namespace calls {

// The byte form of each type of argument. A game record or enumeration that travels adds its own specialization.
template <class T>
struct Wire;

template <>
struct Wire<bool> {
    static constexpr std::string_view name = "bool";
    static constexpr int leastBytes = 1;
    static void write(WireWriter& writer, bool value) { writer.boolean(value); }
    static bool read(WireReader& reader) { return reader.boolean(); }
};

template <>
struct Wire<std::uint8_t> {
    static constexpr std::string_view name = "byte";
    static constexpr int leastBytes = 1;
    static void write(WireWriter& writer, std::uint8_t value) { writer.u8(value); }
    static std::uint8_t read(WireReader& reader) { return reader.u8(); }
};

template <>
struct Wire<std::int16_t> {
    static constexpr std::string_view name = "short";
    static constexpr int leastBytes = 2;
    static void write(WireWriter& writer, std::int16_t value) { writer.i16(value); }
    static std::int16_t read(WireReader& reader) { return reader.i16(); }
};

template <>
struct Wire<int> {
    static constexpr std::string_view name = "int";
    static constexpr int leastBytes = 4;
    static void write(WireWriter& writer, int value) { writer.i32(value); }
    static int read(WireReader& reader) { return reader.i32(); }
};

template <>
struct Wire<std::uint32_t> {
    static constexpr std::string_view name = "uint";
    static constexpr int leastBytes = 4;
    static void write(WireWriter& writer, std::uint32_t value) { writer.u32(value); }
    static std::uint32_t read(WireReader& reader) { return reader.u32(); }
};

template <>
struct Wire<std::uint64_t> {
    static constexpr std::string_view name = "ulong";
    static constexpr int leastBytes = 8;
    static void write(WireWriter& writer, std::uint64_t value) { writer.u64(value); }
    static std::uint64_t read(WireReader& reader) { return reader.u64(); }
};

template <>
struct Wire<std::int64_t> {
    static constexpr std::string_view name = "long";
    static constexpr int leastBytes = 8;
    static void write(WireWriter& writer, std::int64_t value) { writer.i64(value); }
    static std::int64_t read(WireReader& reader) { return reader.i64(); }
};

template <>
struct Wire<float> {
    static constexpr std::string_view name = "float";
    static constexpr int leastBytes = 4;
    static void write(WireWriter& writer, float value) { writer.f32(value); }
    static float read(WireReader& reader) { return reader.f32(); }
};

template <>
struct Wire<Vec2> {
    static constexpr std::string_view name = "Vector2";
    static constexpr int leastBytes = 8;
    static void write(WireWriter& writer, Vec2 value) { writer.vec2(value); }
    static Vec2 read(WireReader& reader) { return reader.vec2(); }
};

template <>
struct Wire<Vec3> {
    static constexpr std::string_view name = "Vector3";
    static constexpr int leastBytes = 12;
    static void write(WireWriter& writer, Vec3 value) { writer.vec3(value); }
    static Vec3 read(WireReader& reader) { return reader.vec3(); }
};

/// An empty text travels as one, apart from a missing one.
template <>
struct Wire<std::string> {
    static constexpr std::string_view name = "string";
    static constexpr int leastBytes = 2;
    static void write(WireWriter& writer, const std::string& value) { writer.text(value); }
    static std::string read(WireReader& reader) { return reader.text(); }
};

template <>
struct Wire<std::optional<std::string>> {
    static constexpr std::string_view name = "string";
    static constexpr int leastBytes = 2;
    static void write(WireWriter& writer, const std::optional<std::string>& value) { writer.optionalText(value); }
    static std::optional<std::string> read(WireReader& reader) { return reader.optionalText(); }
};

/// An array or list argument, and what it holds.
template <class T>
struct ListOf : std::false_type {};
template <class E>
struct ListOf<List<E>> : std::true_type {
    using Element = E;
};

/// One that may also be absent, which travels as the count -1.
template <class T>
struct OptionalListOf : std::false_type {};
template <class E>
struct OptionalListOf<std::optional<List<E>>> : std::true_type {
    using Element = E;
};

/// A number from a client that is not finite is refused; every other value passes.
inline bool finiteValue(float value) {
    return std::isfinite(value);
}
inline bool finiteValue(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}
inline bool finiteValue(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}
template <class T>
bool finiteValue(const T&) {
    return true;
}

/// Reads the arguments of one call, and knows the caps of its arrays.
struct ArgumentReader {
    WireReader& reader;
    const CallRow& row;
    int nextArray = 0;

    template <class T>
    T read();
    template <class T>
    T readOne();

    /// An array's count, checked against the bytes left and the parameter's cap.
    std::optional<int> arrayCount(int leastBytes);
};

template <class T>
T ArgumentReader::readOne() {
    T value = Wire<T>::read(reader);
    if (row.kind == CallKind::Command && !finiteValue(value)) {
        throw WireError("a number that is not finite");
    }
    return value;
}

template <class T>
T ArgumentReader::read() {
    if constexpr (ListOf<T>::value) {
        using Element = typename ListOf<T>::Element;
        const std::optional<int> count = arrayCount(Wire<Element>::leastBytes);
        T values;
        for (int index = 0; index < count.value_or(0); ++index) {
            values.add(readOne<Element>());
        }
        return values;
    } else if constexpr (OptionalListOf<T>::value) {
        using Element = typename OptionalListOf<T>::Element;
        const std::optional<int> count = arrayCount(Wire<Element>::leastBytes);
        if (!count) {
            return std::nullopt;
        }
        List<Element> values;
        for (int index = 0; index < *count; ++index) {
            values.add(readOne<Element>());
        }
        return values;
    } else {
        return readOne<T>();
    }
}

template <class T>
void writeArgument(WireWriter& writer, const T& value) {
    if constexpr (ListOf<T>::value) {
        writer.count(value.size());
        for (const auto& element : value.items()) {
            Wire<typename ListOf<T>::Element>::write(writer, element);
        }
    } else if constexpr (OptionalListOf<T>::value) {
        if (!value) {
            writer.count(-1);
            return;
        }
        writeArgument(writer, *value);
    } else {
        Wire<T>::write(writer, value);
    }
}

template <class T>
std::string typeName() {
    if constexpr (ListOf<T>::value) {
        return typeName<typename ListOf<T>::Element>() + "[]";
    } else if constexpr (OptionalListOf<T>::value) {
        return typeName<typename OptionalListOf<T>::Element>() + "[]";
    } else if constexpr (std::is_same_v<T, Shared<NetworkConnection>>) {
        return "NetworkConnection";
    } else {
        return std::string(Wire<T>::name);
    }
}

template <class T>
constexpr bool isArray() {
    return ListOf<T>::value || OptionalListOf<T>::value;
}

template <class Member>
struct Receiver;

template <class Class_, class... Parameters>
struct Receiver<void (Class_::*)(Parameters...)> {
    using Class = Class_;
    using Arguments = std::tuple<std::decay_t<Parameters>...>;
};

/// Whether a receiver's first parameter is the connection of a target call.
template <class Arguments>
struct TakesConnection : std::false_type {};
template <class... Rest>
struct TakesConnection<std::tuple<Shared<NetworkConnection>, Rest...>> : std::true_type {};

/// Where a receiver's row is found once it is registered.
template <auto Member>
struct RowOf {
    static inline const CallRow* row = nullptr;
};

CallKind kindOf(std::string_view name);
/// "ObjectMultPlayfield" for gorvanth::ObjectMultPlayfield.
std::string className(const std::type_info& type);
std::string signatureOf(const std::type_info& type, std::string_view name, const List<std::string>& parameters);

/// The client's own connection, which a target call's receiver is given.
Shared<NetworkConnection> ownConnection();

/// Runs a receiver whose arguments were read whole; an error in it is logged and counted like any other.
void runReceiver(const CallRow& row, const std::function<void()>& body);

template <auto Member, std::size_t... Index>
void invoke(NetworkComponent& component, WireReader& reader, const CallRow& row, std::index_sequence<Index...>) {
    using Traits = Receiver<decltype(Member)>;
    using Arguments = typename Traits::Arguments;
    auto& target = dynamic_cast<typename Traits::Class&>(component);
    ArgumentReader arguments{.reader = reader, .row = row};
    if constexpr (TakesConnection<Arguments>::value) {
        // Braces read the arguments left to right.
        Arguments values{ownConnection(), arguments.read<std::tuple_element_t<Index + 1, Arguments>>()...};
        reader.expectEnd();
        runReceiver(row, [&] { std::apply([&](auto&... value) { (target.*Member)(std::move(value)...); }, values); });
    } else {
        Arguments values{arguments.read<std::tuple_element_t<Index, Arguments>>()...};
        reader.expectEnd();
        runReceiver(row, [&] { std::apply([&](auto&... value) { (target.*Member)(std::move(value)...); }, values); });
    }
}

template <auto Member>
void invokeRow(const CallRow& row, NetworkComponent& component, WireReader& reader) {
    using Arguments = typename Receiver<decltype(Member)>::Arguments;
    constexpr std::size_t kCount = std::tuple_size_v<Arguments>;
    if constexpr (TakesConnection<Arguments>::value) {
        invoke<Member>(component, reader, row, std::make_index_sequence<kCount - 1>{});
    } else {
        invoke<Member>(component, reader, row, std::make_index_sequence<kCount>{});
    }
}

template <auto Member, std::size_t... Index>
std::string echo(const CallRow& row, WireReader& reader, std::index_sequence<Index...>) {
    using Arguments = typename Receiver<decltype(Member)>::Arguments;
    constexpr std::size_t kSkip = TakesConnection<Arguments>::value ? 1 : 0;
    ArgumentReader arguments{.reader = reader, .row = row};
    std::tuple<std::tuple_element_t<Index + kSkip, Arguments>...> values{
        arguments.read<std::tuple_element_t<Index + kSkip, Arguments>>()...};
    reader.expectEnd();
    WireWriter writer;
    std::apply([&](const auto&... value) { (writeArgument(writer, value), ...); }, values);
    return writer.take();
}

template <auto Member>
std::string echoRow(const CallRow& row, WireReader& reader) {
    using Arguments = typename Receiver<decltype(Member)>::Arguments;
    constexpr std::size_t kCount = std::tuple_size_v<Arguments> - (TakesConnection<Arguments>::value ? 1 : 0);
    return echo<Member>(row, reader, std::make_index_sequence<kCount>{});
}

template <class Arguments, std::size_t... Index>
List<std::string> parameterNames(std::index_sequence<Index...>) {
    return List<std::string>{typeName<std::tuple_element_t<Index, Arguments>>()...};
}

template <class Arguments, std::size_t... Index>
int arrayParameters(std::index_sequence<Index...>) {
    return (0 + ... + (isArray<std::tuple_element_t<Index, Arguments>>() ? 1 : 0));
}

/// Whether this peer may send the call on that component; logs why not.
bool maySend(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& target);
/// Hands the written arguments to the network.
void deliver(const CallRow& row, const NetworkComponent& component, const Shared<NetworkConnection>& target,
             std::string_view arguments);
[[noreturn]] void failUnregistered(std::string_view receiver);

template <class Parameter, class Argument>
void writeOne(WireWriter& writer, Argument&& argument) {
    if constexpr (!std::is_same_v<Parameter, Shared<NetworkConnection>>) {
        writeArgument<Parameter>(writer, Parameter(std::forward<Argument>(argument)));
    }
}

template <class Arguments, std::size_t... Index, class... Given>
void writeAll(WireWriter& writer, std::index_sequence<Index...>, Given&&... given) {
    (writeOne<std::tuple_element_t<Index, Arguments>>(writer, std::forward<Given>(given)), ...);
}

WireWriter& pooledWriter();

}  // namespace calls

template <auto Member>
CallRow callRow(std::string name, CallOptions options = {}) {
    using Traits = calls::Receiver<decltype(Member)>;
    using Arguments = typename Traits::Arguments;
    constexpr auto kIndexes = std::make_index_sequence<std::tuple_size_v<Arguments>>{};
    const List<std::string> parameters = calls::parameterNames<Arguments>(kIndexes);
    const int arrays = calls::arrayParameters<Arguments>(kIndexes);
    if (options.arrayCaps.size() != arrays) {
        fail(fmt::format("{} has {} array parameters and {} caps", name, arrays, options.arrayCaps.size()));
    }
    CallRow row{
        .kind = calls::kindOf(name),
        .name = name,
        .signature = calls::signatureOf(typeid(typename Traits::Class), name, parameters),
        .requiresAuthority = options.sender != SenderClass::Any,
        .sender = options.sender,
        .beforeVerified = options.beforeVerified,
        .arrayCaps = std::move(options.arrayCaps),
        .accepts =
            [](const NetworkComponent& component) {
                return dynamic_cast<const typename Traits::Class*>(&component) != nullptr;
            },
        .invoke = &calls::invokeRow<Member>,
        .echo = &calls::echoRow<Member>,
        .link = &calls::RowOf<Member>::row,
    };
    row.id = fnv1a(row.signature);
    return row;
}

/// The sender's one line. A target call's connection comes first, as in the receiver.
template <auto Member, class Component, class... Given>
void sendCall(Component* component, Given&&... given) {
    using Arguments = typename calls::Receiver<decltype(Member)>::Arguments;
    static_assert(sizeof...(Given) == std::tuple_size_v<Arguments>, "a sender passes every argument");
    const CallRow* row = calls::RowOf<Member>::row;
    if (row == nullptr) {
        calls::failUnregistered(typeid(Member).name());
    }
    Shared<NetworkConnection> target;
    if constexpr (calls::TakesConnection<Arguments>::value) {
        target = std::get<0>(std::forward_as_tuple(given...));
    }
    if (!calls::maySend(*row, *component, target)) {
        return;
    }
    WireWriter& writer = calls::pooledWriter();
    writer.clear();
    try {
        calls::writeAll<Arguments>(writer, std::make_index_sequence<sizeof...(Given)>{}, std::forward<Given>(given)...);
    } catch (const WireError& error) {
        logError("{} is not sent: {}", row->name, error.what());
        return;
    }
    calls::deliver(*row, *component, target, writer.bytes());
}

}  // namespace gorvanth
