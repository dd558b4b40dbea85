/*
 * Walks the system's list of interface addresses until one entry counts as a usable network.
 */
#include "platform/device/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace vashtel {

bool InterfaceReachability::IsReachable() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    // Stops at the first match, as a later entry would overwrite `found`.
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // An interface without an address is listed with a null one.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(entry->ifa_flags & IFF_UP) || !(entry->ifa_flags & IFF_RUNNING)) continue;
        int family = entry->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace vashtel
