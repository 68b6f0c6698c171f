// Named actions on one object, carried to the peer that must run them: a client asks the server, and the server's
// handler tells every client when they must follow. The calling peer never runs the action through here.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/items/client_actions.h"
#include "net/items/item_calls.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

bool textSet(const std::string& text) {
    return !text.empty();
}

/// Exactly -999 means no number; anything else, -999.5 too, is one.
bool numberSet(float number) {
    // The marker is passed along unchanged and -999 has an exact float form, so a plain comparison
    // needs no tolerance.
    return number != kNoExtraFloat;
}

/// A command names an action that the game's client branches never send for that object: refused and logged. A
/// player deals with another player only through that player's ghost, never by an action on its agent, so an action
/// on another player's agent is refused too.
bool refusedFromClient(const ObjectMult& hub, const Ref<PlayfieldObject>& target, const std::string& action,
                       std::string_view command) {
    // The target is dereferenced here, so callers must test it for null first; they do so on the
    // left of the || that leads to this call. True means refuse. An action that fails this test is
    // logged and returns before senderMayActOn is consulted.
    if (!client_actions::mayAsk(*target, action)) {
        logWarning("Refused the action \"{}\" from a client for {}: no client asks for it on {}.", action,
                   item_calls::describe(target), hub.agent ? hub.agent->agentName() : std::string("nobody"));
        return true;
    }
    return !senderMayActOn(command, target.as<Agent>());
}

}  // namespace

void ObjectMult::ObjectAction(std::uint32_t objectID, std::string myAction, ObjectActionExtras extras) {
    if (!gc->multiplayerMode) {
        return;
    }
    // Each extra has a value that means it is absent: id 0, the number kNoExtraFloat and the empty
    // text. An extra that happens to equal its marker is therefore treated as not given, while the
    // number 0 counts as given.
    const bool hasObject = extras.extraObjectID != 0;
    const bool hasNumber = numberSet(extras.extraFloat);
    const bool hasText = textSet(extras.extraString);
    if (gc->serverPlayer) {
        // The combinations are tested before the single extras, because a later test such as
        // hasNumber alone would also match them. Object 7 with number 2.5 and no text fails the
        // first test and goes out through RpcObjectActionExtraObjectIDAndFloat; with a text as
        // well, it would go out through RpcObjectActionAll.
        if (hasObject && hasNumber && hasText) {
            RpcObjectActionAll(objectID, myAction, extras.extraString, extras.extraFloat, extras.extraObjectID);
        } else if (hasObject && hasNumber) {
            RpcObjectActionExtraObjectIDAndFloat(objectID, myAction, extras.extraObjectID, extras.extraFloat);
        } else if (hasNumber && hasText) {
            RpcObjectActionExtraFloatAndString(objectID, myAction, extras.extraFloat, extras.extraString);
        } else if (hasNumber) {
            RpcObjectActionExtraFloat(objectID, myAction, extras.extraFloat);
        } else if (hasText) {
            RpcObjectActionExtraString(objectID, myAction, extras.extraString);
        } else if (hasObject) {
            RpcObjectActionExtraObjectID(objectID, myAction, extras.extraObjectID);
        } else {
            RpcObjectAction(objectID, myAction);
        }
        // The server stops here, so it never sends a command as well as the client call.
        return;
    }
    // A command carries at most one extra, chosen in the order number, text, object.
    if (hasNumber) {
        CmdObjectActionExtraFloat(objectID, myAction, extras.extraFloat);
    } else if (hasText) {
        CmdObjectActionExtraString(objectID, myAction, extras.extraString);
    } else if (hasObject) {
        CmdObjectActionExtraObjectID(objectID, myAction, extras.extraObjectID);
    } else {
        CmdObjectAction(objectID, myAction);
    }
}

// Commands: the server runs the action with the sending client's player as the causer.

void ObjectMult::OnCmdObjectAction(std::uint32_t objectID, std::string myAction) {
    const Ref<PlayfieldObject> target = item_calls::serverObject(*this, objectID);
    // The null test must come first, since refusedFromClient dereferences the target. The
    // command's name is passed along for the sender check.
    if (!target || refusedFromClient(*this, target, myAction, "CmdObjectAction")) {
        return;
    }
    // The unused extras are filled with the same markers that the sending side reads as absent:
    // empty text, kNoExtraFloat and an empty object.
    target->ObjectAction(myAction, "", kNoExtraFloat, agent, {});
}

void ObjectMult::OnCmdObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString) {
    const Ref<PlayfieldObject> target = item_calls::serverObject(*this, objectID);
    if (!target || refusedFromClient(*this, target, myAction, "CmdObjectActionExtraString")) {
        return;
    }
    // Logged only once the target is found and the action has passed the refusal check, so a
    // refused command leaves no line of this kind.
    logInfo("CmdObjectActionExtraString - {} - {} - {}", item_calls::describe(target), myAction, extraString);
    target->ObjectAction(myAction, extraString, kNoExtraFloat, agent, {});
}

void ObjectMult::OnCmdObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat) {
    const Ref<PlayfieldObject> target = item_calls::serverObject(*this, objectID);
    if (!target || refusedFromClient(*this, target, myAction, "CmdObjectActionExtraFloat")) {
        return;
    }
    logInfo("CmdObjectActionExtraFloat - {} - {} - {}", item_calls::describe(target), myAction, extraFloat);
    target->ObjectAction(myAction, "", extraFloat, agent, {});
}

void ObjectMult::OnCmdObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction,
                                                std::uint32_t extraObjectID) {
    const Ref<PlayfieldObject> target = item_calls::serverObject(*this, objectID);
    if (!target) {
        return;
    }
    // Both ids must resolve before the action runs: an extra object that the server cannot find
    // ends the command instead of reaching the action as an empty reference. The refusal check
    // looks at the target and the action, not at the extra.
    const Ref<PlayfieldObject> extra = item_calls::serverObject(*this, extraObjectID);
    if (!extra || refusedFromClient(*this, target, myAction, "CmdObjectActionExtraObjectID")) {
        return;
    }
    logInfo("CmdObjectActionExtraObjectID - {} - {} - {}", item_calls::describe(extra), myAction, extraObjectID);
    target->ObjectAction(myAction, "", kNoExtraFloat, agent, extra);
}

// Client calls: the server has run the action already; the causer is the agent whose hub carried the call.

namespace {

// All seven client handlers end here and differ only in which extras they fill in. The text comes
// before the number in this parameter list, while several of the calls carry them in another
// order.
void runOnClient(ObjectMult& hub, std::uint32_t objectID, const std::string& action, const std::string& text,
                 float number, std::optional<std::uint32_t> extraObjectID, std::string_view logPrefix) {
    // A host is server and client at once; without this return it would run the action a second
    // time.
    if (gc->serverPlayer) {
        return;
    }
    const Ref<PlayfieldObject> target = item_calls::clientObject(hub, objectID);
    if (!target) {
        return;
    }
    Ref<PlayfieldObject> extra;
    // An absent id and an id that cannot be found are different cases. With std::nullopt the
    // action runs with an empty extra; with an id that resolves to nothing it does not run at all.
    if (extraObjectID) {
        extra = item_calls::clientObject(hub, *extraObjectID);
        if (!extra) {
            return;
        }
    }
    // Only two of the calls are logged, and the others pass an empty prefix. The prefix is
    // compared as text, so it must match the literal in the handler exactly.
    if (logPrefix == "RpcObjectActionExtraFloatAndString") {
        logInfo("RpcObjectActionExtraFloatAndString - {} - {} - {} - {}", item_calls::describe(target), action, number,
                text);
    } else if (logPrefix == "RpcObjectActionAll") {
        // The id can be dereferenced because only OnRpcObjectActionAll passes this prefix, and it
        // always gives an id. A new caller using the prefix must do the same.
        logInfo("RpcObjectActionAll - {} - {} - {}", item_calls::describe(extra), action, *extraObjectID);
    }
    target->ObjectAction(action, text, number, hub.agent, extra);
}

}  // namespace

void ObjectMult::OnRpcObjectAction(std::uint32_t objectID, std::string myAction) {
    runOnClient(*this, objectID, myAction, "", kNoExtraFloat, std::nullopt, "");
}

void ObjectMult::OnRpcObjectActionExtraString(std::uint32_t objectID, std::string myAction, std::string extraString) {
    runOnClient(*this, objectID, myAction, extraString, kNoExtraFloat, std::nullopt, "");
}

void ObjectMult::OnRpcObjectActionExtraFloat(std::uint32_t objectID, std::string myAction, float extraFloat) {
    runOnClient(*this, objectID, myAction, "", extraFloat, std::nullopt, "");
}

void ObjectMult::OnRpcObjectActionExtraObjectID(std::uint32_t objectID, std::string myAction,
                                                std::uint32_t extraObjectID) {
    runOnClient(*this, objectID, myAction, "", kNoExtraFloat, extraObjectID, "");
}

void ObjectMult::OnRpcObjectActionExtraFloatAndString(std::uint32_t objectID, std::string myAction, float extraFloat,
                                                      std::string extraString) {
    // The call brings the number before the text, and they are swapped here to fit runOnClient.
    runOnClient(*this, objectID, myAction, extraString, extraFloat, std::nullopt, "RpcObjectActionExtraFloatAndString");
}

void ObjectMult::OnRpcObjectActionExtraObjectIDAndFloat(std::uint32_t objectID, std::string myAction,
                                                        std::uint32_t extraObjectID, float extraFloat) {
    // The call brings the id before the number, and runOnClient takes them the other way round.
    // Both are numeric and convert implicitly, so a mix-up could still compile.
    runOnClient(*this, objectID, myAction, "", extraFloat, extraObjectID, "");
}

void ObjectMult::OnRpcObjectActionAll(std::uint32_t objectID, std::string myAction, std::string extraString,
                                      float extraFloat, std::uint32_t extraObjectID) {
    runOnClient(*this, objectID, myAction, extraString, extraFloat, extraObjectID, "RpcObjectActionAll");
}

}  // namespace gorvanth
