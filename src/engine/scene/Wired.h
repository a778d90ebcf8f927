#pragma once

#include <source_location>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace brumvale {

/// What a component's `Wired` links have in common, so that a tool can ask each whether it was set.
class WiredLink {
public:
    bool IsSet() const { return isSet_(*this); }
    /// The name of the class that it links to, as the compiler gives it.
    std::string_view Target() const;

    /// Gathers the links made while it lives: `Object::Add` takes those of a new component.
    class Collection {
    public:
        /// A component made while another is being made (in its constructor) gathers its own links; the outer one
        /// goes on gathering afterwards.
        explicit Collection(std::vector<const WiredLink*>& links) : outer_(collecting_) { collecting_ = &links; }
        ~Collection() { collecting_ = outer_; }
        Collection(const Collection&) = delete;
        Collection& operator=(const Collection&) = delete;

    private:
        std::vector<const WiredLink*>* outer_;
    };

protected:
    // Plain functions rather than virtual ones, so that a link may be declared to a class that is not complete yet.
    using IsSetOf = bool (*)(const WiredLink&);
    /// A name that holds the name of the target's class, so that the class may still be incomplete.
    using TargetOf = std::string_view (*)();

    WiredLink(IsSetOf isSet, TargetOf target) : isSet_(isSet), target_(target) {
        if (collecting_) collecting_->push_back(this);
    }

private:
    static inline std::vector<const WiredLink*>* collecting_ = nullptr;

    IsSetOf isSet_;
    TargetOf target_;
};

/// A link that the scene must set before play, because the component follows it without asking. Declaring a link so
/// lets the scene's wiring test find it left null, instead of it throwing in play. It reads as a `Handle`.
template <class T>
class Wired : public Handle<T>, public WiredLink {
public:
    Wired() : WiredLink(&IsSetOf, &TargetOf) {}
    Wired(const Handle<T>& link) : Handle<T>(link), WiredLink(&IsSetOf, &TargetOf) {}
    Wired(T& target) : Wired(Handle<T>(target)) {}
    Wired& operator=(const Handle<T>& link) {
        Handle<T>::operator=(link);
        return *this;
    }
    Wired& operator=(T& target) { return *this = Handle<T>(target); }

private:
    static bool IsSetOf(const WiredLink& link) { return static_cast<const Wired&>(link).Get() != nullptr; }
    static std::string_view TargetOf() { return std::source_location::current().function_name(); }
};

}  // namespace brumvale
