#pragma once

namespace brumvale {

/// Makes root meet file permissions as any other player does, for its life. Tests run as root, which would otherwise
/// hide every fault of permissions.
class NoRootOverride {
public:
    NoRootOverride();
    ~NoRootOverride();
    NoRootOverride(const NoRootOverride&) = delete;
    NoRootOverride& operator=(const NoRootOverride&) = delete;
};

}  // namespace brumvale
