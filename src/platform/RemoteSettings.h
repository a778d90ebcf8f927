#pragma once

#include <map>
#include <string>

#include "platform/Pending.h"

namespace brumvale {

struct RemoteValues {
    enum class Origin { Default, Cached, Remote };

    Origin origin = Origin::Default;
    std::map<std::string, double> values;  ///< A switch is 0 or 1.
};

/// A service that hands out tuning values.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// These two answer with whether they succeeded.
    virtual Pending<bool> Initialize() = 0;
    virtual Pending<bool> SignInAnonymously() = 0;
    virtual bool IsSignedIn() const = 0;

    virtual Pending<RemoteValues> Fetch() = 0;
};

}  // namespace brumvale
