#pragma once
// Multicast event. Handlers are called in subscription order over a snapshot of the list, so a
// handler added or removed during a raise does not change who receives that raise.
//
//   OnChange.Add(this, &Dentist::GameStateChanged);      // removed by object and member
//   auto token = OnChange.Add([](int s) { ... });        // removed by token
//
// A subscriber that is an engine object is watched: once it is destroyed it is no longer
// called, even within a raise that began before, and its subscription is dropped at the next
// raise or subscription.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Object.h"

namespace engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <typename... Args>
class Event {
public:
    Event() = default;
    explicit Event(bool oneShot) : oneShot_(oneShot) {}

    template <typename C>
    void Add(C* object, void (C::*member)(Args...)) {
        const Object* engineObject = AsObject(object);
        Push(object, Key(member), engineObject ? engineObject->aliveFlag() : nullptr,
             [object, member](Args... a) { (object->*member)(a...); });
    }
    template <typename C>
    void Remove(C* object, void (C::*member)(Args...)) {
        RemoveWhere([&](const Slot& s) { return s.object == object && s.member == Key(member); });
    }
    EventToken Add(std::function<void(Args...)> fn) {
        return Push(nullptr, {}, nullptr, std::move(fn));
    }
    void Remove(EventToken token) {
        RemoveWhere([&](const Slot& s) { return s.token == token.id; });
    }
    // Every handler of one object.
    void RemoveAll(const void* object) {
        std::erase_if(slots_, [&](const auto& s) { return s->object == object; });
    }
    void Clear() { slots_.clear(); }
    // Subscriptions held, a destroyed subscriber's included until it is dropped.
    bool empty() const { return slots_.empty(); }
    size_t count() const { return slots_.size(); }

    void Invoke(Args... args) {
        DropDestroyed();
        if (slots_.empty()) return;
        auto snapshot = slots_;
        if (oneShot_) slots_.clear();
        // Nothing touches the event after the calls: a handler may destroy its owner.
        for (auto& s : snapshot)
            if (s->Live()) s->fn(args...);
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Slot {
        const void* object;
        MemberKey member;
        uint64_t token;
        std::shared_ptr<bool> alive;  // the subscriber's own flag; none when it is no object
        std::function<void(Args...)> fn;
        bool Live() const { return !alive || *alive; }
    };
    template <typename M>
    static MemberKey Key(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey));
        MemberKey k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }
    EventToken Push(const void* object, MemberKey member, std::shared_ptr<bool> alive,
                    std::function<void(Args...)> fn) {
        DropDestroyed();
        uint64_t id = NextToken();
        slots_.push_back(
            std::make_shared<Slot>(Slot{object, member, id, std::move(alive), std::move(fn)}));
        return {id};
    }
    void DropDestroyed() {
        std::erase_if(slots_, [](const auto& s) { return !s->Live(); });
    }
    // Removes the most recent live match only, as delegate removal does; a destroyed object's
    // address may already belong to a new one.
    template <typename P>
    void RemoveWhere(P pred) {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if ((*it)->Live() && pred(**it)) {
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }
    static uint64_t NextToken() {
        static uint64_t next = 1;
        return next++;
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    bool oneShot_ = false;
};

}  // namespace engine
