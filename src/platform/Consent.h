#pragma once

#include <functional>
#include <string>

namespace brumvale {

enum class ConsentStatus { Undetermined, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

/// Finds out whether the player's privacy consent is needed, and asks for it with a form of its own.
class Consent {
public:
    /// Called on the main thread; `error` is empty on success.
    using Done = std::function<void(const std::string& error)>;

    virtual ~Consent() = default;

    virtual void Update(const ConsentRequest& request, Done done) = 0;
    virtual ConsentStatus Status() const = 0;

    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    virtual void ShowForm(Done dismissed) = 0;
};

}  // namespace brumvale
