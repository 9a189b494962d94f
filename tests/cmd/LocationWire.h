#pragma once

#include "message.pb.h"

// Locations and devices as the server sends them, for the tests of the location commands and of
// the account's location list.

inline qv::proto::legacy::Location* addLocation(
    qv::proto::legacy::LocationList* list, int id, const char* name, bool isStatic)
{
    auto* location = list->add_locations();
    location->set_id(id);
    location->set_name(name);
    location->set_isstatic(isStatic);
    location->set_username("alice");
    return location;
}

// A device of a location with its follow-me times, SIP credentials included unless told otherwise.
inline qv::proto::legacy::DeviceEntry* addDevice(
    qv::proto::legacy::Location* location, int id, const char* name, bool withCredentials = true)
{
    auto* entry = location->add_deviceentries();
    entry->set_delayinternal(2);
    entry->set_timeoutinternal(20);
    entry->set_delayexternal(5);
    entry->set_timeoutexternal(-25);
    entry->set_delayqueue(10);
    entry->set_timeoutqueue(30);
    entry->set_configurable(true);
    auto* device = entry->mutable_phonedevice();
    device->set_id(id);
    device->set_name(name);
    device->set_type("Integrated Softphone");
    if (withCredentials) {
        device->set_peeruser("sip-201");
        device->set_peerpass("s3cret");
    }
    device->add_capabilities("dial");
    device->set_srtp(true);
    device->set_paired(true);
    device->set_gsmnumber("+49170");
    return entry;
}
