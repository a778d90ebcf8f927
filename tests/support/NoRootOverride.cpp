/*
 * Takes CAP_DAC_OVERRIDE out of the calling thread's effective capabilities and puts it back
 * later.
 */
#include "support/NoRootOverride.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace brumvale {
namespace {

void LetRootOverride(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    // Only the effective set changes. The permitted set keeps the right, without which it could
    // not be raised again.
    rights[0].effective = rights[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

}  // namespace

NoRootOverride::NoRootOverride() {
    LetRootOverride(false);
}

NoRootOverride::~NoRootOverride() {
    LetRootOverride(true);
}

}  // namespace brumvale
