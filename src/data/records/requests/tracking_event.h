// The event that the server prepares in a sign-in reply, and that the client posts to the tracking service.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"

namespace wendle {

struct UserProperties {
  std::string shortId;
  std::string accountWalletId;
  std::string username;
  std::string nickname;
  std::string tavrinAddress;
  RECORD_FIELDS(shortId, accountWalletId, username, nickname, tavrinAddress)
};

struct IdentifyEvent {
  std::string uuid;
  std::string Event;  // the tag of the sign-in path
  std::string Ref;
  std::string session_id;
  int offset = 0;
  std::string user_id;
  std::string tavrin_address;
  std::string build_version;
  std::string device_name;
  std::string platform_name;
  std::string platform_version;
  wendle::Ref<UserProperties> user_properties;
  RECORD_FIELDS(uuid, Event, Ref, session_id, offset, user_id, tavrin_address, build_version, device_name,
                platform_name, platform_version, user_properties)
};

struct EventHolder {
  std::string type;
  Ref<IdentifyEvent> data;
  RECORD_FIELDS(type, data)
};

struct EventRequest {
  std::vector<EventHolder> events;
  RECORD_FIELDS(events)
};

struct EventResponse {
  std::string code;
  RECORD_FIELDS(code)
};

}  // namespace wendle
