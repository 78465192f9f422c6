#include "Physics2D.h"

#include <algorithm>
#include <cstdint>

#include "Collider2D.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

using Hook = void (Component::*)(Collider2D*);

struct Contact {
    Collider2D* a;
    Collider2D* b;
    uint32_t seenInPass;
    // Each side that got its enter is owed an exit.
    bool enteredA = false, enteredB = false;
};

struct Call {
    Hook hook;
    Collider2D* a;
    Collider2D* b;
};

// Every buffer keeps its capacity, so a steady pass allocates nothing.
struct State {
    std::vector<Collider2D*> colliders;  // in the order they were enabled
    std::vector<Shape2D> shapes;         // world shapes of this pass, by collider
    std::vector<Contact> contacts;
    std::vector<Call> calls;  // of the pass being delivered
    uint32_t pass = 0;
};

State& S() {
    static State state;
    return state;
}

bool Receives(const Component* c) {
    GameObject* go = c->gameObject();
    return c->isActiveAndEnabled() && !c->destroyPending() && go->activeInHierarchy() &&
           !go->destroyPending();
}

// Components added by a handler wait for the next delivery.
void Notify(Collider2D* self, Collider2D* other, Hook hook) {
    auto& components = self->gameObject()->components();
    for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i)
        if (Component* c = components[i].get(); Receives(c)) (c->*hook)(other);
}

Contact* FindContact(Collider2D* a, Collider2D* b) {
    for (Contact& k : S().contacts)
        if (k.a == a && k.b == b) return &k;
    return nullptr;
}

// Takes the contact out of the list first, so handlers see it over.
void End(Contact* contact) {
    auto& contacts = S().contacts;
    Contact k = *contact;
    contacts.erase(contacts.begin() + (contact - contacts.data()));
    if (k.enteredA) Notify(k.a, k.b, &Component::OnTriggerExit2D);
    if (k.enteredB) Notify(k.b, k.a, &Component::OnTriggerExit2D);
}

// Enter or stay, side by side; a handler that ends the contact stops the rest.
void Continue(const Call& call) {
    bool enter = call.hook == &Component::OnTriggerEnter2D;
    for (bool sideB : {false, true}) {
        Contact* k = FindContact(call.a, call.b);
        if (!k) return;
        if (enter) (sideB ? k->enteredB : k->enteredA) = true;
        if (sideB)
            Notify(call.b, call.a, call.hook);
        else
            Notify(call.a, call.b, call.hook);
    }
}

bool Pairs(const Collider2D* a, const Collider2D* b) {
    return (a->isTrigger || b->isTrigger) && a->gameObject() != b->gameObject();
}

bool BoundsOverlap(const Shape2D& p, const Shape2D& q) {
    Vector2 pMin = p.min(), pMax = p.max(), qMin = q.min(), qMax = q.max();
    return pMin.x < qMax.x && qMin.x < pMax.x && pMin.y < qMax.y && qMin.y < pMax.y;
}

// Finds this pass's overlaps and queues their calls; runs no game code.
void Detect(State& s) {
    ++s.pass;
    size_t n = s.colliders.size();
    s.shapes.resize(n);
    for (size_t i = 0; i < n; ++i) s.shapes[i] = s.colliders[i]->worldShape();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            Collider2D *a = s.colliders[i], *b = s.colliders[j];
            if (!Pairs(a, b) || !BoundsOverlap(s.shapes[i], s.shapes[j]) ||
                !s.shapes[i].Overlaps(s.shapes[j]))
                continue;
            // A pair keeps the order of its first pass, whatever happens to the list since.
            Contact* k = FindContact(a, b);
            if (!k) k = FindContact(b, a);
            if (k) {
                k->seenInPass = s.pass;
                s.calls.push_back({&Component::OnTriggerStay2D, k->a, k->b});
            } else {
                s.contacts.push_back({a, b, s.pass});
                s.calls.push_back({&Component::OnTriggerEnter2D, a, b});
            }
        }
    }
    for (const Contact& k : s.contacts)
        if (k.seenInPass != s.pass) s.calls.push_back({&Component::OnTriggerExit2D, k.a, k.b});
}

}  // namespace

void Physics2D::RunTriggerPass() {
    State& s = S();
    Detect(s);
    // Handlers may end contacts (by disabling colliders) or enable new colliders.
    for (size_t i = 0; i < s.calls.size(); ++i) {
        Call call = s.calls[i];
        if (call.hook != &Component::OnTriggerExit2D) {
            Continue(call);
            continue;
        }
        if (Contact* k = FindContact(call.a, call.b)) End(k);
    }
    s.calls.clear();
}

void Physics2D::Reset() {
    State& s = S();
    s.colliders.clear();
    s.contacts.clear();
    s.calls.clear();
}

size_t Physics2D::contactCount() {
    return S().contacts.size();
}

void Physics2D::Add(Collider2D* collider) {
    S().colliders.push_back(collider);
}

void Physics2D::Remove(Collider2D* collider) {
    State& s = S();
    std::erase(s.colliders, collider);
    // An exit handler may end further contacts, so look again after each one.
    for (;;) {
        auto it = std::find_if(s.contacts.begin(), s.contacts.end(), [&](const Contact& k) {
            return k.a == collider || k.b == collider;
        });
        if (it == s.contacts.end()) return;
        End(&*it);
    }
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point) {
    std::vector<Collider2D*> out;
    OverlapPoint(point, out);
    return out;
}

void Physics2D::OverlapPoint(Vector2 point, std::vector<Collider2D*>& out) {
    out.clear();
    for (Collider2D* c : S().colliders)
        if (c->OverlapPoint(point)) out.push_back(c);
}

}  // namespace engine
